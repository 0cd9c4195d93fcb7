/*
 * Lays out the diploma on one panel from a table of cells, then adjusts single cells once the
 * table has made them. Text cells get the row click handlers, the banners are painted as images,
 * and the picture cell gets its image when showDiplomaPicture is called. The signature captions
 * are kept as members so that code outside the class can reach them.
 */
#include "common/sheets/forms/DiplomaSheetPage.h"

#include "engine/cell/WordBankCell.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"

#include <QDir>
#include <QLabel>
#include <QPainter>

namespace vnt::sheets {

namespace {
inline constexpr CellStyle kCentredCell{
    .back = clWhite, .line = clMoneyGreen, .align = taTopCenter, .fontPixels = 14};
inline constexpr CellStyle kBannerCell{.back = 0x00D7A64A, .line = clNavy, .lineWidth = 2};
inline constexpr CellStyle kExplanationCell{
    .back = clWhite, .line = clMoneyGreen, .fontPixels = 13};
} // namespace

DiplomaSheetPage::DiplomaSheetPage(const QString& caption, const SheetPageHooks& hooks) {
    setObjectName(caption);
    auto* panel = new SheetPanel(this, QStringLiteral("pnSheet9"), nullptr);
    // Must follow the construction, because SheetPanel turns drops on. With a null picture list
    // its source test would match a drag from another program, whose source is null too.
    panel->setAcceptDrops(false);
    const CellSheet sheet(
        panel,
        {
            {"WordBankCell1", QRect(10, 10, 400, 36), &kBannerCell},
            {"FelicitatiesText", QRect(10, 64, 400, 40), &kCentredCell, 24, "Gefeliciteerd!"},
            {"AanhefText", QRect(30, 118, 360, 50), &kExplanationCell, 14,
             "Vandaag @datum verklaart de @school verklaart dat"},
            {"NaamText", QRect(10, 178, 400, 30), &kCentredCell, 16, "@naam"},
            {"Uitleg1Text", QRect(30, 226, 250, 70), &kExplanationCell, 13, "@uitleg1"},
            {"Uitleg2Text", QRect(30, 306, 250, 70), &kExplanationCell, 13, "@uitleg2"},
            {"WordBankCell5", QRect(300, 220, 85, 170), &kSheetCell},
            {"WordBankCell11", QRect(10, 548, 400, 36), &kBannerCell},
        });
    // Cells whose names start with WordBankCell are the banners and the picture; they get no click
    // handlers, and the banners keep their frame.
    for (TWordBankCell* cell : sheet.cells()) {
        if (cell->objectName().startsWith(QStringLiteral("WordBankCell")))
            continue;
        HideFrame(cell);
        WireRowCell(cell, hooks);
    }
    // The banners print as pictures: the page printer draws a cell's picture and text only.
    for (const char* banner : {"WordBankCell1", "WordBankCell11"}) {
        // As large as the banner cell, 400 by 36. The band is 8 high at y 14, which leaves 14
        // above and below it.
        QImage ribbon(400, 36, QImage::Format_RGB32);
        ribbon.fill(QColor(0x4A, 0xA6, 0xD7));
        QPainter painter(&ribbon);
        painter.fillRect(QRect(0, 14, 400, 8), QColor(0xF2, 0xC2, 0x2E));
        painter.end();
        sheet[QString::fromLatin1(banner)]->SetPicture(ribbon);
        sheet[QString::fromLatin1(banner)]->SetStretchPicture(true);
    }
    picture_ = sheet[QStringLiteral("WordBankCell5")];
    HideFrame(picture_);
    picture_->SetStretchPicture(true);
    QFont naam(QStringLiteral("Times New Roman"));
    naam.setPixelSize(16);
    sheet[QStringLiteral("NaamText")]->setFont(naam);
    const QFont font = FormFont(12);
    SignatureTeacher = MakeLabel(panel, QStringLiteral("Label1"), QRect(30, 430, 180, 18),
                                 QStringLiteral("Handtekening leerkracht:"), font);
    SignatureHead = MakeLabel(panel, QStringLiteral("Label2"), QRect(230, 430, 180, 18),
                              QStringLiteral("Handtekening directeur:"), font);
    // The dots share the x of the captions above them. A caption ends at 430 + 18 = 448 and the
    // dots start at 490, leaving 42 pixels to sign in.
    const QString dots = QStringLiteral("...........................................");
    MakeLabel(panel, QStringLiteral("Label3"), QRect(30, 490, 180, 18), dots, font);
    MakeLabel(panel, QStringLiteral("Label4"), QRect(230, 490, 180, 18), dots, font);
}

void DiplomaSheetPage::showDiplomaPicture() {
    const QString programDiploma = QDir(MainDir()).filePath(QStringLiteral("diploma.bmp"));
    // The named picture wins if its file exists, then diploma.bmp; with neither, the cell keeps
    // what it had.
    if (!DiplomaPicture.isEmpty() && IsFile(DiplomaPicture))
        picture_->SetImageFileName(DiplomaPicture);
    else if (IsFile(programDiploma))
        picture_->SetImageFileName(programDiploma);
}

} // namespace vnt::sheets
