/*
 * Shows a modal window around a white surface and leaves the drawing to the OnPaint callback,
 * which runs on each repaint. The surface's fixed size determines the window's size, and the menu
 * commands end the dialog, with the print choice kept for the caller to read after exec.
 */
#include "platform/printwidgets/PrintPreview.h"

#include <QMenuBar>
#include <QPainter>
#include <QVBoxLayout>

namespace vnt::print {

namespace {

class Surface final : public QWidget {
public:
    explicit Surface(TPrintPreview* preview) : QWidget(preview), preview_(preview) {
        // Qt fills the background with the Window colour before paintEvent, so each repaint starts
        // from white paper.
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Without a callback the page stays blank.
        if (preview_->OnPaint)
            preview_->OnPaint(painter);
    }

private:
    TPrintPreview* preview_;
};

} // namespace

TPrintPreview::TPrintPreview(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(QStringLiteral("Print Preview"));
    auto* menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("MainMenu1"));
    Print1 = menu->addAction(QStringLiteral("Af&drukken"));
    Print1->setObjectName(QStringLiteral("Print1"));
    Cancel1 = menu->addAction(QStringLiteral("&Annuleren"));
    Cancel1->setObjectName(QStringLiteral("Cancel1"));
    connect(Print1, &QAction::triggered, this, [this] {
        // Only this command sets the flag; cancelling or closing the window leaves it false.
        printChosen_ = true;
        accept();
    });
    connect(Cancel1, &QAction::triggered, this, &QDialog::reject);

    surface_ = new Surface(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menu);
    layout->addWidget(surface_);
    // Makes the dialog follow the surface whenever SetClientSize changes it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    SetClientSize({210, 297});
}

void TPrintPreview::SetClientSize(const QSize& size) {
    surface_->setFixedSize(size);
}

QSize TPrintPreview::ClientSize() const {
    return surface_->size();
}

void TPrintPreview::SetMenuVisible(bool visible) {
    Print1->setVisible(visible);
    Cancel1->setVisible(visible);
}

} // namespace vnt::print
