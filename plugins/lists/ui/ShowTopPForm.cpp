/*
 * Builds a fixed-size, frameless message window entirely in its constructor: a coloured outer
 * widget, a smaller panel on it, and on that panel a picture, a text and an OK button. Each widget
 * has a parent, so Qt deletes them with the dialog. Without a title bar, the OK button is the
 * visible way to close it.
 */
#include "plugins/lists/ui/ShowTopPForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/core/Colors.h"
#include "plugins/lists/core/HardestSums.h"
#include "plugins/lists/ui/ListForm.h"

#include <QLabel>
#include <QPushButton>

namespace vnt::lists {

TShowTopPForm::TShowTopPForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ShowTopPForm"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    setFixedSize(521, 150);
    auto* outer = new QWidget(this);
    outer->setObjectName(QStringLiteral("pnTopPSum"));
    outer->setGeometry(rect());
    outer->setAutoFillBackground(true);
    QPalette palette = outer->palette();
    palette.setColor(QPalette::Window, colorFromBgr(0x00FFB111));
    outer->setPalette(palette);
    auto* inner = new QWidget(outer);
    inner->setObjectName(QStringLiteral("Panel2"));
    // Three pixels in from each edge: 521 by 150 leaves 515 by 144, and the outer widget's colour
    // shows around it as a border.
    inner->setGeometry(3, 3, width() - 6, height() - 6);
    inner->setAutoFillBackground(true);
    // The palette is a copy, so changing it here leaves the outer widget's colour as it was.
    palette.setColor(QPalette::Window, colorFromBgr(0x00C08000));
    inner->setPalette(palette);
    auto* picture = new QLabel(inner);
    picture->setObjectName(QStringLiteral("Image3"));
    picture->setGeometry(20, 16, 48, 46);
    picture->setPixmap(QPixmap::fromImage(ListForm::pencilPicture()));
    picture->setScaledContents(true);
    auto* text = new QLabel(inner);
    text->setObjectName(QStringLiteral("HTMLabel1"));
    text->setGeometry(82, 10, 425, 74);
    text->setTextFormat(Qt::RichText);
    text->setWordWrap(true);
    text->setText(HardestSumsText);
    // The forms' font at a size whose two lines fit the label.
    text->setFont(FormFont(19));
    text->setStyleSheet(QStringLiteral("color: white"));
    auto* ok = new QPushButton(QStringLiteral("OK"), inner);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setGeometry(195, 94, 89, 29);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

} // namespace vnt::lists
