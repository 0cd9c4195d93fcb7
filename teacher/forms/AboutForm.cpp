/*
 * Builds the fixed-size "about" dialog in its constructor and sends its clicks to the desktop. The
 * web and mail links report through linkActivated, while the path label, which has no click signal
 * of its own, is watched by the dialog's event filter. Both ways end in OpenOnDesktop.
 */
#include "teacher/forms/AboutForm.h"

#include "foundation/XDos.h"
#include "platform/ui/TitleFont.h"
#include "teacher/forms/PickerDialog.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::teacher {

namespace {
// With setOpenExternalLinks(true) Qt would open the link itself and not emit linkActivated. Both
// strings go into the rich text as they are, so an & or < in them would have to be escaped by the
// caller.
QLabel* linkTo(const QString& address, const QString& text, QWidget* parent) {
    auto* label = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>").arg(address, text), parent);
    label->setOpenExternalLinks(false);
    QObject::connect(label, &QLabel::linkActivated, label,
                     [](const QString& link) { OpenOnDesktop(link); });
    return label;
}
} // namespace

TAboutForm::TAboutForm(const QString& remoteDatabase, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Over Vennolt 3"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    auto* name = new QLabel(QStringLiteral("Vennolt 3"), this);
    name->setFont(TitleFont(name->font(), TitleSize::times(1.6)));
    lbVersion = new QLabel(QStringLiteral("Versie: ") + QStringLiteral(VNT_VERSION_TEXT), this);
    // The lower-case path is only for display; a click opens MainDir() and does not use this text.
    const QString path = QCoreApplication::applicationFilePath().toLower();
    lbPath = new QLabel(path, this);
    lbPath->setToolTip(path);
    lbPath->setCursor(Qt::PointingHandCursor);
    lbPath->installEventFilter(this);
    lbDatabase = new QLabel(remoteDatabase, this);
    // A hidden label takes no room in the layout, so without a server database no gap is left.
    lbDatabase->setVisible(!remoteDatabase.isEmpty());

    OKButton = new QPushButton(QStringLiteral("OK"), this);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

    layout->addWidget(name);
    layout->addWidget(lbVersion);
    layout->addWidget(lbPath);
    layout->addWidget(lbDatabase);
    layout->addSpacing(8);
    layout->addWidget(
        linkTo(QStringLiteral("https://www.vennolt.nl"), QStringLiteral("www.vennolt.nl"), this));
    layout->addWidget(
        linkTo(QStringLiteral("mailto:info@vennolt.nl"), QStringLiteral("info@vennolt.nl"), this));
    layout->addWidget(linkTo(QStringLiteral("https://www.vennolt.nl/illustraties"),
                             QStringLiteral("Illustraties"), this));
    layout->addSpacing(8);
    layout->addWidget(OKButton, 0, Qt::AlignHCenter);
    // Measured last, when all rows are in the layout. The width is at least 320 and the height is
    // left alone: a hint of 280 x 210 becomes 320 x 210.
    setFixedSize(sizeHint().expandedTo(QSize(320, 0)));
}

bool TAboutForm::eventFilter(QObject* watched, QEvent* event) {
    // The release is not swallowed: it goes on to the base class, so the label still handles it
    // too.
    if (watched == lbPath && event->type() == QEvent::MouseButtonRelease)
        OpenOnDesktop(MainDir());
    return QDialog::eventFilter(watched, event);
}

} // namespace vnt::teacher
