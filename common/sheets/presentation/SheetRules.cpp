/*
 * Turns a screen number into a page and a mode, and works out the cell texts, titles, sizes and
 * rectangles that go with them. The mode then picks the range of sum cells, or tells FillClockCell
 * what a clock shows. Item lines carry their answer between square brackets: ItemAnswer reads it,
 * while BlankedItem and ClockLineText take it out. Nothing is remembered here between calls, so a
 * caller hands on the mode, lines and sizes itself.
 */
#include "common/sheets/presentation/SheetRules.h"

#include "engine/core/StreamParser.h"
#include "foundation/XStr.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace vnt::sheets {

namespace {

bool IsSumScreen(int screenNo) {
    return (screenNo >= 1 && screenNo <= 5) || screenNo == 32 || (screenNo >= 38 && screenNo <= 53);
}

int Rounded(double value) {
    return int(std::lround(value));
}

} // namespace

// The sum screens are tested first, so the switch only sees the others. The cases 13 to 22 must
// stay in step with OffersWorksheet; a number outside both groups gets the diploma.
SheetChoice SheetChoiceFor(int screenNo) {
    if (IsSumScreen(screenNo))
        return {pgSums5x4, modeSums5x4, kPictureTip, false};
    switch (screenNo) {
    case 13:
        return {pgAnalogueClocks, modeAnalogueHands, kPictureTip, false};
    case 14:
        return {pgAnalogueClocks, modeAnalogueBlank, kPictureTip, false};
    case 15:
    case 17:
        return {pgDigitalClocks, modeDigitalShown, kPictureTip, false};
    case 16:
        return {pgDigitalClocks, modeDigitalBlank, kPictureTip, false};
    case 18:
        return {pgNoSheet, modeNone, kNoSheetTip, true};
    case 19:
    case 20:
    case 21:
    case 22:
        return {pgMoney, modeMoney, kNoPictureTip, true};
    default:
        return {pgDiploma, modeNone, kNoPictureTip, false};
    }
}

// Screen 18 counts as well, although SheetChoiceFor gives it the page that says there is no sheet.
bool OffersWorksheet(int screenNo) {
    return IsSumScreen(screenNo) || (screenNo >= 13 && screenNo <= 22);
}

// The table is indexed by the SheetMode values, so its order must follow that enum; the two
// analogue modes share a page, as do the two digital ones. A kind outside the table, such as
// modeNone (-1), gets the first sum page.
SheetPage PageOfSheetKind(int kind) {
    static constexpr SheetPage pages[] = {pgSums5x4,        pgSums5x2,       pgAnalogueClocks,
                                          pgAnalogueClocks, pgDigitalClocks, pgDigitalClocks,
                                          pgMoney};
    return kind >= 0 && kind < 7 ? pages[kind] : pgSums5x4;
}

CellRange SumCellsOf(SheetMode mode) {
    if (mode == modeSums5x4)
        return {1, 20};
    if (mode == modeSums5x2)
        return {21, 30};
    // The default range runs from 0 to -1, so its count is 0 and a loop from first to last does
    // nothing.
    return {};
}

QString ItemAnswer(const QString& line) {
    return GetMarkedText(line, QStringLiteral("[]"));
}

// For "7 + 5 = [12]" the answer has 2 characters, so 4 blanks take the place of the 4 characters
// of "[12]". An answer of 80 characters would need 82 and is held to maxBlanks.
QString BlankedItem(const QString& line, int maxBlanks) {
    const int blanks = std::min<int>(int(ItemAnswer(line).size()) + 2, maxBlanks);
    return ReplaceMarkedText(line.trimmed(), QString(blanks, QLatin1Char(' ')));
}

QString CellTextOfRows(const QStringList& rows) {
    // A zero-width space is no blank: the cell's trimming stops at it, so a first row that
    // is empty or starts with blanks keeps its place, and an empty last row stays a row.
    static const QChar guard(0x200B);
    QString text = rows.join(QLatin1Char('\n'));
    // With more than one row, an empty last row leaves the text ending in a line break, which
    // trimming would take off. The guard is put behind it.
    if (rows.size() > 1 && rows.last().trimmed().isEmpty())
        text += guard;
    // An empty first row makes the text start with its line break, which counts as a space too:
    // rows "" and "5" become guard, line break, "5". A single empty row stays an empty text.
    if (!text.isEmpty() && text.front().isSpace())
        text.prepend(guard);
    return text;
}

// The lines come by value because the shuffle reorders them, and the caller's list must keep its
// order.
QList<SumCellTexts> FillSumCells(QStringList lines, int cellCount) {
    QList<SumCellTexts> cells;
    if (lines.isEmpty())
        return cells;
    int at = 0;
    for (int cell = 0; cell < cellCount; ++cell) {
        QStringList sheet;
        QStringList answers;
        for (int row = 0; row < kSumsPerCell; ++row) {
            sheet << BlankedItem(lines[at], kSheetMaxBlanks);
            answers << ItemAnswer(lines[at]);
            if (++at >= lines.size()) {
                RandomizeList(lines);
                at = 0;
            }
        }
        cells.append({CellTextOfRows(sheet), CellTextOfRows(answers)});
    }
    return cells;
}

// "3:05" gives 3 and 5, and "3" without a colon gives 3 and 0. Each part is converted on its own,
// so a bad one leaves the other intact. The numbers are not held to a clock's range.
ClockTime ParseClockTime(const QString& time) {
    const qsizetype colon = time.indexOf(QLatin1Char(':'));
    const QString hours = colon < 0 ? time : time.left(colon);
    const QString minutes = colon < 0 ? QString() : time.mid(colon + 1);
    bool ok = false;
    ClockTime parsed;
    parsed.hours = hours.trimmed().toInt(&ok);
    if (!ok)
        parsed.hours = 0;
    parsed.minutes = minutes.trimmed().toInt(&ok);
    if (!ok)
        parsed.minutes = 0;
    return parsed;
}

// Trimming comes last, because taking out the slot and turning "_" into blanks can leave blanks at
// the ends: "kwart_over_3 [3:15]" becomes "kwart over 3".
QString ClockLineText(const QString& line) {
    QString text = ReplaceMarkedText(line, QString());
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    text.remove(QLatin1Char('#'));
    return text.trimmed();
}

// The time is filled in for the blank modes too; only drawHands and showTime say whether it may
// appear. Where the clock shows the time, the line under it is left to write on.
ClockCellFill FillClockCell(SheetMode mode, const QString& line) {
    ClockCellFill fill;
    fill.time = ItemAnswer(line);
    const bool analogue = mode == modeAnalogueHands || mode == modeAnalogueBlank;
    fill.picture = analogue ? ClockPicture::Analogue : ClockPicture::Digital;
    fill.drawHands = mode == modeAnalogueHands;
    fill.showTime = mode == modeDigitalShown;
    fill.lineText = mode == modeAnalogueHands || mode == modeDigitalShown ? kClockAnswerLine
                                                                          : ClockLineText(line);
    return fill;
}

// The name is used as given, without trimming, and an empty one drops the dash as well.
SheetFooters FooterTexts(const QString& footerName) {
    const QString prefix = footerName.isEmpty() ? QString() : footerName + QStringLiteral(" - ");
    return {prefix + QStringLiteral("Vennolt 3"),
            prefix + QStringLiteral("Vennolt 3 uitkomstenblad ")};
}

// A name of blanks only counts as no name, so the title never ends in a loose dash.
QString SheetDocumentTitle(const QString& pageCaption, const QString& forWhom) {
    const QString who = forWhom.trimmed();
    return who.isEmpty() ? pageCaption : pageCaption + QStringLiteral(" - ") + who;
}

QString WorksheetHeader(const QString& mapName, int level, const QString& exerciseName,
                        bool forPupilByTeacher) {
    const QString start = forPupilByTeacher ? QStringLiteral("Vennolt van oefeningenmap! ")
                                            : QStringLiteral("Vennolt van oefeningenmap ");
    return start + QLatin1Char('"') + mapName + QLatin1Char('"') + QStringLiteral(", oefening ") +
           QString::number(level) + QStringLiteral(". ") + exerciseName + QLatin1Char('.');
}

QString TestSheetHeader(const QString& mapName, const QString& exerciseName) {
    return QStringLiteral("Vennolt van oefeningenmap ") + QLatin1Char('"') + mapName +
           QLatin1Char('"') + QStringLiteral(", vanaf oefening  ") + QLatin1Char('"') +
           exerciseName + QStringLiteral("\".");
}

QSize DroppedPictureSize(const QSize& picture, const QSize& sumCell) {
    if (picture.isEmpty())
        return kDroppedPictureSize;
    // A factor of 0 means that this side already fits, so the maximum passes over it and two zeros
    // mean the standard size. A picture of 400 x 200 for a cell of 200 x 150 has factors 0.75 and
    // 0.5 and becomes 300 x 150: the height fits, the width stays larger.
    const double fh =
        picture.height() > sumCell.height() ? double(sumCell.height()) / picture.height() : 0;
    const double fw =
        picture.width() > sumCell.width() ? double(sumCell.width()) / picture.width() : 0;
    const double factor = std::max(fh, fw);
    if (factor == 0)
        return kDroppedPictureSize;
    return {Rounded(picture.width() * factor), Rounded(picture.height() * factor)};
}

// The size before the step is tested, and strictly: in a panel 800 wide a width of 699 passes and
// 700 does not.
bool CanEnlarge(const QSize& picture, const QSize& panel) {
    return picture.width() < panel.width() - 100 && picture.height() < panel.height() - 100;
}

QSize Enlarged(const QSize& picture) {
    return {Rounded(picture.width() * 1.2), Rounded(picture.height() * 1.2)};
}

// This too looks at the size before the step: a side of 54 passes and Shrunk makes it 45, after
// which the picture is refused.
bool CanShrink(const QSize& picture) {
    return picture.width() > 50 && picture.height() > 50;
}

QSize Shrunk(const QSize& picture) {
    return {Rounded(picture.width() / 1.2), Rounded(picture.height() / 1.2)};
}

// The result has one entry for each sum cell, in the same order, so the caller can match them by
// index.
QList<bool> CoveredCells(const QList<QRect>& sumCells, const QList<QRect>& pictures) {
    QList<bool> covered;
    for (const QRect& cell : sumCells)
        covered << std::any_of(pictures.begin(), pictures.end(), [&cell](const QRect& picture) {
            const QRect common = cell.intersected(picture);
            return common.width() > 0 && common.height() > 0;
        });
    return covered;
}

QRect ListItemPictureRect(const QRect& item, const QSize& picture) {
    if (picture.isEmpty())
        return {};
    // A side that fits has factor 1.0, so a small picture is never enlarged. The smaller factor
    // wins here, unlike in DroppedPictureSize, so both sides fit: 200 x 80 in an item of 100 x 80
    // becomes 100 x 40, placed 20 below the top.
    const double byHeight =
        picture.height() > item.height() ? double(item.height()) / picture.height() : 1.0;
    const double byWidth =
        picture.width() > item.width() ? double(item.width()) / picture.width() : 1.0;
    const double factor = std::min(byHeight, byWidth);
    const QSize size(Rounded(picture.width() * factor), Rounded(picture.height() * factor));
    return QRect(item.left() + (item.width() - size.width()) / 2,
                 item.top() + (item.height() - size.height()) / 2, size.width(), size.height());
}

QStringList SheetPictureFiles(const QString& folder) {
    QStringList files;
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        // The suffix is compared in lower case, so "KAT.BMP" counts, but ".jpeg" does not.
        const QString suffix = entry.suffix().toLower();
        if (suffix == QStringLiteral("bmp") || suffix == QStringLiteral("jpg"))
            files << entry.absoluteFilePath();
    }
    return files;
}

} // namespace vnt::sheets
