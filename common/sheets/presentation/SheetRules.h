#pragma once

#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The rules of the sheet form "Oefenbladen" that need no window: which page a screen
// gets, how the sum and clock cells are filled, the header and footer texts, and how
// dropped pictures are sized and what they hide.
namespace vnt::sheets {

// The pages of the sheet form, in the order of its notebook.
enum SheetPage {
    pgSums5x4 = 0,
    pgSums5x2 = 1,
    pgAnalogueClocks = 2,
    pgDigitalClocks = 3,
    pgMoney = 4,
    pgAnswers5x4 = 5,
    pgAnswers5x2 = 6,
    pgNoSheet = 7,
    pgDiploma = 8,
    kSheetPageCount = 9
};

// How a page is filled: also the index of the sheet kind in the form's hidden list.
enum SheetMode {
    modeNone = -1,
    modeSums5x4 = 0,
    modeSums5x2 = 1,
    modeAnalogueHands = 2, // clocks with hands, blank lines
    modeAnalogueBlank = 3, // empty clocks, the times in words on the lines
    modeDigitalShown = 4,  // digital clocks showing the time, blank lines
    modeDigitalBlank = 5,  // blank digital clocks, the times on the lines
    modeMoney = 6,
};

inline const QString kPictureTip = QStringLiteral(
    "Sleep plaatjes van de lijst naar het oefenblad. Maak het plaatje dan groter of kleiner.");
inline const QString kNoPictureTip =
    QStringLiteral("Je kan nu geen plaatjes op het werkblad slepen.");
inline const QString kNoSheetTip =
    QStringLiteral("Voor deze oefening is geen werkblad beschikbaar.");

// What showing the form does for a screen number.
struct SheetChoice {
    SheetPage page = pgDiploma;
    SheetMode mode = modeNone;
    QString tip;
    bool narrowForm = false; // the form shrinks to 350 wide (no sheet, money)
};
SheetChoice SheetChoiceFor(int screenNo);

// The screens a worksheet can be made for (sums, clocks, the money and no-sheet pages).
bool OffersWorksheet(int screenNo);

// The page a sheet kind of the hidden list shows (0-6).
SheetPage PageOfSheetKind(int kind);

// The cells of a mode on the sum pages: 1-20 (5 x 4) or 21-30 (5 x 2); none otherwise.
struct CellRange {
    int first = 0;
    int last = -1;
    int count() const { return last - first + 1; }
};
CellRange SumCellsOf(SheetMode mode);

// The answer of an item: the text between its first "[" and first "]".
QString ItemAnswer(const QString& line);
// The trimmed item with its answer slot (brackets included) replaced by blanks two longer
// than the answer, at most maxBlanks.
QString BlankedItem(const QString& line, int maxBlanks);
inline constexpr int kSheetMaxBlanks = 75;
inline constexpr int kTestMaxBlanks = 58;

// One sum cell and its answer cell: five items a cell, one a line.
struct SumCellTexts {
    QString sheet;
    QString answers;
};
inline constexpr int kSumsPerCell = 5;
// The text of a cell of rows, one a line. A cell trims the text it is given, so a first row
// that is empty (an item without an answer) or starts with blanks, and an empty last row,
// are guarded: every row stays beside the row of the same number in the cell next to it.
QString CellTextOfRows(const QStringList& rows);
// Fills cellCount cells from the lines in file order; when the lines run out they are
// shuffled and read again, each round in a new order, so every cell is full. No lines: no
// cells.
QList<SumCellTexts> FillSumCells(QStringList lines, int cellCount);

// A time "h:mm": hours and minutes, each 0 when not a number.
struct ClockTime {
    int hours = 0;
    int minutes = 0;
};
ClockTime ParseClockTime(const QString& time);

inline constexpr int kMaxClockCells = 20;
inline const QString kClockAnswerLine = QStringLiteral("__________________________");

enum class ClockPicture { None, Analogue, Digital };

// One clock of a clock page.
struct ClockCellFill {
    ClockPicture picture = ClockPicture::None;
    bool drawHands = false;
    bool showTime = false; // the digital text
    QString time;          // the item's answer
    QString lineText;      // the line under the clock
};
// The clock cell of a clock mode for one item line.
ClockCellFill FillClockCell(SheetMode mode, const QString& line);
// The item without its answer slot, "_" as blanks and "#" removed.
QString ClockLineText(const QString& line);

// The footers of the sum sheets and of their answer sheets for a pupil's full name (or
// none).
struct SheetFooters {
    QString sheet;
    QString answers;
};
SheetFooters FooterTexts(const QString& footerName);
inline const QString kDesignFooter = QStringLiteral("Werkblad Vennolt 3");

// The title of a printout of a page, which names the file a printout to PDF proposes:
// the page's caption, and whom it is for when known ("Oefenblad 5 x 4 - Anna de Vries").
QString SheetDocumentTitle(const QString& pageCaption, const QString& forWhom);

// The header of a worksheet of an exercise: the teacher's sheet for a pupil marks itself
// with "!" after "oefeningenmap".
QString WorksheetHeader(const QString& mapName, int level, const QString& exerciseName,
                        bool forPupilByTeacher);
// The header of a test sheet from an exercise on.
QString TestSheetHeader(const QString& mapName, const QString& exerciseName);

// --- pictures on the sheet -----------------------------------------------------------------

inline constexpr QSize kDroppedPictureSize{80, 80};
// A dropped picture's size: scaled down to the sum cell when higher or wider than it (by
// the larger of the two factors), else the standard 80 x 80.
QSize DroppedPictureSize(const QSize& picture, const QSize& sumCell);
// "Plaatje groter": 1.2 times while it stays 100 pixels inside the panel both ways.
bool CanEnlarge(const QSize& picture, const QSize& panel);
QSize Enlarged(const QSize& picture);
// "Plaatje kleiner": 1.2 times smaller unless a side is 50 or less.
bool CanShrink(const QSize& picture);
QSize Shrunk(const QSize& picture);
// For each sum cell, whether a picture covers part of it (touching edges cover nothing).
QList<bool> CoveredCells(const QList<QRect>& sumCells, const QList<QRect>& pictures);
// Where a picture is drawn in an item of the picture list: scaled down to fit and centred.
QRect ListItemPictureRect(const QRect& item, const QSize& picture);
// The pictures that can be dragged onto a sheet: the ".bmp" and ".jpg" files of a folder,
// by name.
QStringList SheetPictureFiles(const QString& folder);

inline const QString kChooseRowText = QStringLiteral("Kies eerst een rijtje.");
inline const QString kChoosePictureText = QStringLiteral("Kies eerst een plaatje.");
inline const QString kDeletePictureText = QStringLiteral("Wilt u dit plaatje verwijderen?");

} // namespace vnt::sheets
