// The rules of the sheet form on plain values: pages by screen, filling of sum and clock
// cells, headers and footers, and the pictures dropped on a sheet.
#include "common/sheets/presentation/SheetRules.h"

#include "tests/support/SeededRandomSource.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::sheets;

// The table pairs each screen with its page, mode, tip and form width, and includes screens
// outside the offered groups (0, 6 and 54), which fall back to the diploma page without a mode.
TEST(SheetRules, ScreenChoosesPageModeAndTip) {
    const QString pictures = QStringLiteral(
        "Sleep plaatjes van de lijst naar het oefenblad. Maak het plaatje dan groter of kleiner.");
    const QString none = QStringLiteral("Je kan nu geen plaatjes op het werkblad slepen.");
    const struct {
        int screen;
        SheetPage page;
        SheetMode mode;
        QString tip;
        bool narrow;
    } cases[] = {
        {1, pgSums5x4, modeSums5x4, pictures, false},
        {5, pgSums5x4, modeSums5x4, pictures, false},
        {32, pgSums5x4, modeSums5x4, pictures, false},
        {38, pgSums5x4, modeSums5x4, pictures, false},
        {53, pgSums5x4, modeSums5x4, pictures, false},
        {13, pgAnalogueClocks, modeAnalogueHands, pictures, false},
        {14, pgAnalogueClocks, modeAnalogueBlank, pictures, false},
        {15, pgDigitalClocks, modeDigitalShown, pictures, false},
        {16, pgDigitalClocks, modeDigitalBlank, pictures, false},
        {17, pgDigitalClocks, modeDigitalShown, pictures, false},
        {18, pgNoSheet, modeNone,
         QStringLiteral("Voor deze oefening is geen werkblad beschikbaar."), true},
        {19, pgMoney, modeMoney, none, true},
        {22, pgMoney, modeMoney, none, true},
        {0, pgDiploma, modeNone, none, false},
        {6, pgDiploma, modeNone, none, false},
        {54, pgDiploma, modeNone, none, false},
    };
    for (const auto& c : cases) {
        const SheetChoice choice = SheetChoiceFor(c.screen);
        EXPECT_EQ(choice.page, c.page) << c.screen;
        EXPECT_EQ(choice.mode, c.mode) << c.screen;
        EXPECT_EQ(choice.tip, c.tip) << c.screen;
        EXPECT_EQ(choice.narrowForm, c.narrow) << c.screen;
    }
    // The two lists meet at the edges of the offered groups: 5 against 6, 12 against 13, 22
    // against 23, 32 between 31 and 33, 37 against 38, and 53 against 54. Screen 18 counts as
    // offered although its page is pgNoSheet.
    for (int screen : {1, 5, 13, 18, 20, 22, 32, 38, 53})
        EXPECT_TRUE(OffersWorksheet(screen)) << screen;
    for (int screen : {0, 6, 12, 23, 31, 33, 37, 54})
        EXPECT_FALSE(OffersWorksheet(screen)) << screen;
}

// The position in the array is the kind, so the order matters. Kinds 2 and 3 share the analogue
// page, kinds 4 and 5 the digital one.
TEST(SheetRules, HiddenListKindsShowTheirPages) {
    const SheetPage pages[] = {pgSums5x4,       pgSums5x2,       pgAnalogueClocks, pgAnalogueClocks,
                               pgDigitalClocks, pgDigitalClocks, pgMoney};
    for (int kind = 0; kind < 7; ++kind)
        EXPECT_EQ(PageOfSheetKind(kind), pages[kind]) << kind;
}

// The answer and its brackets give way to spaces, two more than the answer has characters but at
// most max: "7" leaves 3 spaces, "144" leaves 5, and 80 characters would leave 82 but are cut to
// 75 or 58. The answer itself is not shortened. Outer spaces of the line go, yet the blanks at the
// end must stay, as they are the room to write in. A line without brackets is kept whole and has
// an empty answer.
TEST(SheetRules, ItemBecomesBlanksTwoLongerThanItsAnswer) {
    const struct {
        QString line;
        int max;
        QString sheet, answer;
    } cases[] = {
        {"3 + 4 = [7]", 75, "3 + 4 =    ", "7"},
        {"  12 x 12 = [144] ", 75, "12 x 12 =      ", "144"},
        {"[10] - 3 = 7", 75, "     - 3 = 7", "10"},
        {QStringLiteral("a = [") + QString(80, 'x') + "]", 75, "a = " + QString(75, ' '),
         QString(80, 'x')},
        {QStringLiteral("a = [") + QString(80, 'x') + "]", 58, "a = " + QString(58, ' '),
         QString(80, 'x')},
        {"geen antwoord", 75, "geen antwoord", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BlankedItem(c.line, c.max), c.sheet) << c.line.toStdString();
        EXPECT_EQ(ItemAnswer(c.line), c.answer);
    }
}

// Twenty cells of five rows give 100 places, so seven sums go round 14 times and two places
// remain. The first round keeps the file order, and each later full round must hold every sum
// once.
TEST(SheetRules, SevenSumsFillAHundredPlacesInFileOrderThenInShuffledRounds) {
    test::SeededRandomSource random(7);
    QStringList lines;
    for (int n = 1; n <= 7; ++n)
        lines << QStringLiteral("%1 + 1 = [%2]").arg(n).arg(n + 1);
    const QList<SumCellTexts> cells = FillSumCells(lines, 20);
    ASSERT_EQ(cells.size(), 20);
    QStringList places;
    QStringList answers;
    for (const SumCellTexts& cell : cells) {
        const QStringList rows = cell.sheet.split('\n');
        ASSERT_EQ(rows.size(), 5);
        places << rows;
        answers << cell.answers.split('\n');
    }
    ASSERT_EQ(places.size(), 100);
    for (int n = 0; n < 7; ++n)
        EXPECT_EQ(places[n], QStringLiteral("%1 + 1 =    ").arg(n + 1));
    bool someRoundShuffled = false;
    // Rounds 1 to 13 are checked, places 7 to 97. Places 98 and 99 belong to an unfinished round
    // and cannot hold all seven sums.
    for (int round = 1; round * 7 < 98; ++round) {
        const QStringList part = places.mid(round * 7, 7);
        QStringList sorted = part;
        std::sort(sorted.begin(), sorted.end());
        // Comparing with the unsorted first round works because its sums begin with 1 to 7 and are
        // already in text order. With ten sums or more "10" would sort before "2" and the
        // comparison would fail.
        EXPECT_EQ(sorted, places.mid(0, 7)) << "round " << round;
        someRoundShuffled = someRoundShuffled || part != places.mid(0, 7);
    }
    // One differing round is enough, since a fair shuffle of seven can by chance return the file
    // order, once in 5040 times.
    EXPECT_TRUE(someRoundShuffled);
    // Each answer belongs to the sum beside it.
    for (int place = 0; place < 100; ++place)
        EXPECT_EQ(places[place].section(' ', 0, 0).toInt() + 1, answers[place].toInt());
}

TEST(SheetRules, NoLinesFillNoCellsAndTheFiveByTwoSheetHasTen) {
    EXPECT_TRUE(FillSumCells({}, 20).isEmpty());
    // A single sum is repeated until the ten cells are full, while an empty list has nothing to
    // repeat and gives no cells at all.
    EXPECT_EQ(FillSumCells({"1 + 1 = [2]"}, SumCellsOf(modeSums5x2).count()).size(), 10);
    EXPECT_EQ(SumCellsOf(modeSums5x4).first, 1);
    // The cells of both sum sheets are numbered in one series, so the 5x2 sheet starts after the
    // 20 cells of the 5x4 sheet. A clock mode has no sum cells.
    EXPECT_EQ(SumCellsOf(modeSums5x2).first, 21);
    EXPECT_EQ(SumCellsOf(modeAnalogueHands).count(), 0);
}

// Each mode gives one half of the exercise and leaves the other open: a clock that shows its time
// gets a line of underscores, a blank clock gets the words. The time is filled in for all four
// modes, so drawHands and showTime decide whether it appears on the sheet.
TEST(SheetRules, ClockCellsByMode) {
    // The underscore and the hash are there to be cleaned up: the printed words must read "kwart
    // over drie".
    const QString line = QStringLiteral("kwart over_drie# [3:15]");
    const QString underscores = QStringLiteral("__________________________");
    const struct {
        SheetMode mode;
        ClockPicture picture;
        bool hands, digital;
        QString lineText;
    } cases[] = {
        {modeAnalogueHands, ClockPicture::Analogue, true, false, underscores},
        {modeAnalogueBlank, ClockPicture::Analogue, false, false, "kwart over drie"},
        {modeDigitalShown, ClockPicture::Digital, false, true, underscores},
        {modeDigitalBlank, ClockPicture::Digital, false, false, "kwart over drie"},
    };
    for (const auto& c : cases) {
        const ClockCellFill fill = FillClockCell(c.mode, line);
        EXPECT_EQ(fill.picture, c.picture) << c.mode;
        EXPECT_EQ(fill.drawHands, c.hands) << c.mode;
        EXPECT_EQ(fill.showTime, c.digital) << c.mode;
        EXPECT_EQ(fill.time, QStringLiteral("3:15"));
        EXPECT_EQ(fill.lineText, c.lineText) << c.mode;
    }
}

// A part that is no number, or is not there, counts as 0. In "9:45:10" everything after the first
// colon is "45:10", which is no number, so the minutes are 0 and not 45.
TEST(SheetRules, ClockTimesSplitAtTheFirstColon) {
    const struct {
        QString time;
        int h, m;
    } cases[] = {{"3:15", 3, 15}, {"12:00", 12, 0}, {"x:30", 0, 30},
                 {"7", 7, 0},     {"", 0, 0},       {"9:45:10", 9, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParseClockTime(c.time).hours, c.h) << c.time.toStdString();
        EXPECT_EQ(ParseClockTime(c.time).minutes, c.m) << c.time.toStdString();
    }
}

// These texts are compared to the character, including the space that ends the answers footer and
// the two spaces after "vanaf oefening". The last argument of WorksheetHeader decides whether
// "oefeningenmap" gets an exclamation mark.
TEST(SheetRules, FootersAndHeadersOfTheCallers) {
    EXPECT_EQ(FooterTexts({}).sheet, QStringLiteral("Vennolt 3"));
    EXPECT_EQ(FooterTexts({}).answers, QStringLiteral("Vennolt 3 uitkomstenblad "));
    EXPECT_EQ(FooterTexts(QStringLiteral("Anna de Vries")).sheet,
              QStringLiteral("Anna de Vries - Vennolt 3"));
    EXPECT_EQ(FooterTexts(QStringLiteral("Anna de Vries")).answers,
              QStringLiteral("Anna de Vries - Vennolt 3 uitkomstenblad "));
    EXPECT_EQ(WorksheetHeader(QStringLiteral("Plus"), 4, QStringLiteral("Tot 10"), true),
              QStringLiteral("Vennolt van oefeningenmap! \"Plus\", oefening 4. Tot 10."));
    EXPECT_EQ(WorksheetHeader(QStringLiteral("Plus"), 4, QStringLiteral("Tot 10"), false),
              QStringLiteral("Vennolt van oefeningenmap \"Plus\", oefening 4. Tot 10."));
    EXPECT_EQ(TestSheetHeader(QStringLiteral("Plus"), QStringLiteral("Tot 10")),
              QStringLiteral("Vennolt van oefeningenmap \"Plus\", vanaf oefening  \"Tot 10\"."));
}

// A picture no larger than the cell in either direction gets 80 by 80, and so does an empty one,
// which leaves no division by zero. Otherwise both sides are divided by the same number to keep
// the shape: 140 wide in a cell of 70 halves both, giving 70 by 29.
TEST(SheetRules, DroppedPictureScalesDownToTheSumCell) {
    const QSize cell(70, 58);
    const struct {
        QSize picture, size;
    } cases[] = {
        {{40, 40}, {80, 80}},    // smaller: the standard size
        {{70, 58}, {80, 80}},    // exactly the cell
        {{140, 58}, {70, 29}},   // wider only
        {{70, 116}, {35, 58}},   // higher only
        {{140, 232}, {70, 116}}, // both: the larger factor (width) decides
        {{0, 0}, {80, 80}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DroppedPictureSize(c.picture, cell), c.size) << c.picture.width();
}

// Growing needs both sides to be more than 100 below the panel's, here under 500 and under 700.
// Shrinking needs both sides above 50. That limit looks at the size before the step, so a side of
// 51 may still become smaller than 50.
TEST(SheetRules, PictureGrowsAndShrinksWithinItsLimits) {
    const QSize panel(600, 800);
    EXPECT_TRUE(CanEnlarge({499, 699}, panel));
    EXPECT_FALSE(CanEnlarge({500, 100}, panel));
    EXPECT_FALSE(CanEnlarge({100, 700}, panel));
    EXPECT_EQ(Enlarged({80, 80}), QSize(96, 96));
    // The factor is 1.2 with rounding to the nearest pixel: 71 gives 85.2 and so 85, 29 gives 34.8
    // and so 35. Shrinking divides by the same factor: 61 gives 50.8 and so 51.
    EXPECT_EQ(Enlarged({71, 29}), QSize(85, 35));
    EXPECT_TRUE(CanShrink({51, 51}));
    EXPECT_FALSE(CanShrink({50, 200}));
    EXPECT_FALSE(CanShrink({200, 50}));
    EXPECT_EQ(Shrunk({96, 96}), QSize(80, 80));
    EXPECT_EQ(Shrunk({100, 61}), QSize(83, 51));
}

// The result has one value per cell, in the order of the cells, and a cell is covered as soon as
// one picture shares a pixel with it. A cell at 0 with width 70 ends at pixel 69, so a picture
// starting at 70 only touches it. The picture at (69, 57) of 32 by 44 reaches pixel 100 both ways
// and so takes just one corner pixel of each cell.
TEST(SheetRules, PictureHidesOnlyTheCellsItOverlaps) {
    const QList<QRect> cells{QRect(0, 0, 70, 58), QRect(100, 0, 70, 58), QRect(0, 100, 70, 58)};
    const struct {
        QList<QRect> pictures;
        QList<bool> covered;
    } cases[] = {
        {{}, {false, false, false}},
        {{QRect(60, 50, 20, 20)}, {true, false, false}},
        {{QRect(70, 0, 30, 58)}, {false, false, false}}, // touching edges hide nothing
        {{QRect(0, 58, 70, 42)}, {false, false, false}},
        {{QRect(69, 57, 32, 44)}, {true, true, true}},
        {{QRect(150, 40, 5, 5), QRect(10, 110, 5, 5)}, {false, true, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CoveredCells(cells, c.pictures), c.covered);
}

// A picture that fits keeps its size: 60 by 40 lands at x = (120 - 60) / 2 = 30 and y = 70 + (70 -
// 40) / 2 = 85. A larger one shrinks in proportion first: 240 by 35 is halved to 120 by 18,
// rounded up from 17.5, and is then centred at y = 96.
TEST(SheetRules, ListItemPictureIsScaledDownAndCentred) {
    const QRect item(0, 70, 120, 70);
    EXPECT_EQ(ListItemPictureRect(item, {60, 40}), QRect(30, 85, 60, 40));
    EXPECT_EQ(ListItemPictureRect(item, {140, 140}), QRect(25, 70, 70, 70));
    EXPECT_EQ(ListItemPictureRect(item, {240, 35}), QRect(0, 96, 120, 18));
}

TEST(SheetRules, OnlyBmpAndJpgFilesAreSheetPictures) {
    QTemporaryDir dir;
    for (const char* name : {"b.BMP", "a.jpg", "c.png", "d.txt", "e.Jpg"}) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A folder with a picture's name must not be listed, so only three of the six entries count.
    // The extension is matched whatever its case, and the checks below expect the result in order
    // of name, not of creation.
    QDir(dir.path()).mkdir("f.bmp");
    const QStringList files = SheetPictureFiles(dir.path());
    ASSERT_EQ(files.size(), 3);
    EXPECT_TRUE(files[0].endsWith("a.jpg"));
    EXPECT_TRUE(files[1].endsWith("b.BMP"));
    EXPECT_TRUE(files[2].endsWith("e.Jpg"));
}
