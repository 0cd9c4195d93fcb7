/*
 * Shows a level's money sheet as a scaled bitmap with a note, and opens the matching PDF on
 * request. Both steps derive the file names from the level, under the program folder, and check
 * that the file exists first. The page keeps no level of its own, so callers pass the same one to
 * showLevel and openDocument.
 */
#include "common/sheets/forms/MoneySheetPage.h"

#include "common/sheets/forms/SheetPageParts.h"
#include "foundation/XDos.h"
#include "platform/core/Prompter.h"

#include <QDir>
#include <QLabel>

namespace vnt::sheets {

namespace {
constexpr QRect kImagePlace{6, 6, 420, 540};
constexpr QRect kMoneyNotePlace{6, 552, 420, 60};

QString DocumentOf(int level) {
    return QStringLiteral("geld/%1.pdf").arg(level);
}
} // namespace

MoneySheetPage::MoneySheetPage(const QString& caption) {
    setObjectName(caption);
    Image1 = MakeLabel(this, QStringLiteral("Image1"), kImagePlace, {}, FormFont(12));
    Image1->setAlignment(Qt::AlignCenter);
    MoneyNote = MakeLabel(this, QStringLiteral("MoneyNote"), kMoneyNotePlace, {}, FormFont(12));
    MoneyNote->setWordWrap(true);
}

void MoneySheetPage::showLevel(int level) {
    const QString picture = QDir(MainDir()).filePath(QStringLiteral("geld/%1.bmp").arg(level));
    // The pixmap is scaled once, to the size Image1 has at this moment, and fitNarrow does not
    // rescale it. Set the width before showing a level.
    if (IsFile(picture))
        Image1->setPixmap(
            QPixmap::fromImage(QImage(picture))
                .scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    const QString document = DocumentOf(level);
    MoneyNote->setText(
        IsFile(QDir(MainDir()).filePath(document))
            ? QStringLiteral("Klik op Afdrukken om het geldblad te openen en af te drukken.")
            : QStringLiteral("Het geldblad %1 staat niet op deze computer.").arg(document));
}

bool MoneySheetPage::openDocument(int level) {
    const QString document = DocumentOf(level);
    const QString path = QDir(MainDir()).filePath(document);
    if (!IsFile(path)) {
        messageDlg(QStringLiteral("Het geldblad %1 staat niet op deze computer.").arg(document),
                   MessageKind::Information, Button::Ok);
        return false;
    }
    // True means the document was opened, not that it was printed.
    if (ExecuteFile(path, {}, MainDir()))
        return true;
    messageDlg(QStringLiteral("Het geldblad %1 kon niet worden geopend.").arg(document),
               MessageKind::Warning, Button::Ok);
    return false;
}

void MoneySheetPage::fitNarrow(bool narrow, int inner) {
    // With inner = 350 both labels are 326 wide; the picture ends at y 406 and the note starts 6
    // below it.
    if (narrow) {
        Image1->setGeometry(6, 6, inner - 24, 400);
        MoneyNote->setGeometry(6, 412, inner - 24, 74);
    } else {
        Image1->setGeometry(kImagePlace);
        MoneyNote->setGeometry(kMoneyNotePlace);
    }
}

} // namespace vnt::sheets
