// The pupil record of a stick byte for byte, the list files and the walk over a map, on
// plain values.
#include "common/homework/presentation/HuiswerkRec.h"
#include "common/homework/presentation/StickLists.h"
#include "foundation/XDos.h"
#include "platform/core/Random.h"
#include "tests/common/homework/StickTestRoute.h"

#include <QtEndian>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::homework;
using vnt::test::ListRoute;

namespace {

// Writes the four bytes in little-endian order whatever the machine's own order is, so the
// expected record does not depend on where the test runs.
void putInt(QByteArray& bytes, int at, qint32 value) {
    qToLittleEndian<qint32>(value, bytes.data() + at);
}

// The record laid out by hand from its table of offsets.
QByteArray handMadeRecord() {
    QByteArray b(160, '\0');
    // In the record é is the single byte E9, so "René" takes 4 bytes and 46 more fill the field of
    // 50.
    const QByteArray first = QByteArray("Ren\xe9") + QByteArray(46, 'x'); // 50 characters
    b[0] = 50;
    b.replace(1, 50, first);
    // The second name starts with its length at byte 51 and has room up to byte 101. Bytes 102 and
    // 103 stay zero, so that the numbers start at 104, a multiple of four.
    b[51] = 5;
    b.replace(52, 5, "Tot 5");
    putInt(b, 104, 10);
    putInt(b, 108, -7);
    // Byte 120 is the random order, and bytes 121 to 130 are the ten list checksums, of which the
    // first and the last are filled. Byte 131 stays zero before the next number at 132.
    b[120] = 1;
    b[121] = char(65);
    b[130] = char(0xFF);
    putInt(b, 132, 2);
    putInt(b, 136, 25);
    putInt(b, 140, 12);
    putInt(b, 144, 80);
    putInt(b, 148, 10);
    putInt(b, 152, 1);
    putInt(b, 156, 3);
    return b;
}

// The same values as handMadeRecord, but with a first name one character too long, so that
// encoding has to cut it.
THuiswerkRec sample() {
    THuiswerkRec rec;
    rec.FirstName = QStringLiteral("René") + QString(47, 'x'); // 51: cut to 50
    rec.ExerciseMapName = QStringLiteral("Tot 5");
    rec.PupilMapNo = 10;
    rec.PupilNo = -7;
    rec.WillekeurigeVolgorde = true;
    rec.ListChecksums[0] = 65;
    rec.ListChecksums[9] = 0xFF;
    rec.SkipWordCount = 2;
    rec.MaxItems = 25;
    rec.DenkTijd = 12;
    rec.PercCorrect = 80;
    rec.ListCount = 10;
    rec.AllDone = 1;
    rec.DoneCount = 3;
    return rec;
}

TEST(HuiswerkRecTest, RecordByteForByte) {
    const QByteArray bytes = EncodeHuiswerkRec(sample());
    ASSERT_EQ(bytes.size(), 160);
    EXPECT_EQ(bytes.toHex(), handMadeRecord().toHex());

    const std::optional<THuiswerkRec> back = DecodeHuiswerkRec(bytes);
    ASSERT_TRUE(back);
    THuiswerkRec expected = sample();
    // The cut character cannot come back from the bytes, so the expected name is shortened before
    // the records are compared.
    expected.FirstName = expected.FirstName.left(50);
    EXPECT_EQ(*back, expected);
}

TEST(HuiswerkRecTest, NamesOutsideTheCodePageAndEmptyRecord) {
    THuiswerkRec rec;
    rec.FirstName = QStringLiteral("Łukasz");
    const QByteArray bytes = EncodeHuiswerkRec(rec);
    // The code page has no Ł, so a question mark takes its place and the length stays 6. Length
    // and name fill 7 bytes; the other 153 are zero.
    EXPECT_EQ(bytes.mid(0, 7), QByteArray("\x06?ukasz"));
    EXPECT_EQ(bytes.count('\0'), 160 - 7);
    EXPECT_EQ(DecodeHuiswerkRec(bytes)->FirstName, "?ukasz");
    EXPECT_EQ(EncodeHuiswerkRec(THuiswerkRec{}), QByteArray(160, '\0'));
}

TEST(HuiswerkRecTest, BytesThatAreNoRecordAreRefused) {
    const QByteArray good = handMadeRecord();
    QByteArray longName = good;
    longName[0] = 51;
    QByteArray longMap = good;
    // 200 does not fit a signed char, so this length is refused only when the byte is read as
    // unsigned.
    longMap[51] = char(200);
    for (const QByteArray& bad : {QByteArray(), good.left(159), good + '\0', longName, longMap})
        EXPECT_FALSE(DecodeHuiswerkRec(bad)) << bad.size();
}

TEST(StickListsTest, ListFileLines) {
    SeededRandom random(1);
    struct Case {
        const char* lines;
        QStringList expected;
    };
    // An underscore becomes a blank; lines that are then blank, and lines with a brace anywhere,
    // such as "b{", are dropped. Blanks around a sum stay. The closing line is added even when no
    // sum is left.
    const Case cases[] = {
        {"3 + 4 = [7]\r\n   \r\n{plaatje}\r\n5_+_1 = [6]",
         {"3 + 4 = [7]", "5 + 1 = [6]", "Oefening nummer 7 uit de map Tot 10"}},
        {"", {"Oefening nummer 7 uit de map Tot 10"}},
        {" 2 + 2 = [4] \n\n_\nb{", {" 2 + 2 = [4] ", "Oefening nummer 7 uit de map Tot 10"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StickListLines(c.lines, 7, "Tot 10", false, random), c.expected) << c.lines;

    // Each line, the last one included, ends in CR LF.
    EXPECT_EQ(EncodeListFile({"é 1", "Oefening"}), QByteArray("\xe9 1\r\nOefening\r\n"));
    // The checksum of a single "A" is its character code, 65; without lines it is 0.
    EXPECT_EQ(GetListChecksum({"A"}), 65);
    EXPECT_EQ(GetListChecksum({}), 0);
}

TEST(StickListsTest, ShuffleKeepsTheLastLineAndFollowsTheSeed) {
    const QString sums = QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8");
    // Two generators with the same seed, because one generator would have moved on after the first
    // call.
    SeededRandom a(42), b(42);
    const QStringList first = StickListLines(sums, 1, "M", true, a);
    EXPECT_EQ(first, StickListLines(sums, 1, "M", true, b));
    EXPECT_EQ(first.last(), "Oefening nummer 1 uit de map M");
    QStringList kept = first.mid(0, 8);
    // Guards against a shuffle that does nothing; the sorted comparison below then shows that no
    // sum was lost or doubled.
    EXPECT_NE(kept, QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
    kept.sort();
    EXPECT_EQ(kept, QStringList({"1", "2", "3", "4", "5", "6", "7", "8"}));
}

TEST(StickListsTest, ScreensTheHomeProgramPlays) {
    for (int screen : {1, 2, 3, 4, 5, 32, 38, 45, 53})
        EXPECT_TRUE(IsStickScreen(screen)) << screen;
    // Mostly the direct neighbours of accepted numbers, such as 6 after 5 and 31 and 33 around 32.
    for (int screen : {0, 6, 10, 30, 31, 33, 37, 54, 60})
        EXPECT_FALSE(IsStickScreen(screen)) << screen;
}

TEST(StickWalkTest, OnlyClockAndMoneyRowsGiveNoListAndAreAllSkipped) {
    // The second value is the screen. None of 60, 61 and 30 is a stick screen, so all three rows
    // count as skipped, the one starting with 2 included.
    ListRoute route({{0, 60, 1, 1}, {2, 61, 0, 0}, {0, 30, 2, 2}});
    SeededRandom random(1);
    const StickWalk walk = WalkStickRoute(route, "Klok", false, random);
    EXPECT_TRUE(walk.lists.isEmpty());
    EXPECT_EQ(walk.skipped, 3);
    EXPECT_TRUE(route.listsRead.isEmpty());
}

TEST(StickWalkTest, TwelveEligibleRowsGiveExactlyTenListsAndTheRestIsNotRead) {
    QList<StickExercise> rows;
    rows << StickExercise{2, 4, 0, 0}; // a heading on a stick screen: neither list nor skip
    rows << StickExercise{0, 60, 0, 0};
    for (int i = 1; i <= 12; ++i)
        rows << StickExercise{0, i % 2 ? 4 : 45, i, 100 + i};
    ListRoute route(rows);
    SeededRandom random(1);
    const StickWalk walk = WalkStickRoute(route, "Tot 20", false, random);
    ASSERT_EQ(walk.lists.size(), 10);
    EXPECT_EQ(walk.skipped, 1);
    // The heading, the skipped row and ten exercises make 12 of the 14 rows; the walk stops at the
    // tenth list without asking for the next row.
    EXPECT_EQ(route.rowsRead(), 12);
    EXPECT_EQ(walk.lists[0].lines, QStringList({"101 = [1]", "101 + 0 = [1]", "101 + 1 = [2]",
                                                "Oefening nummer 1 uit de map Tot 20"}));
    // The checksum covers the closing line too, not just the sums.
    EXPECT_EQ(walk.lists[0].checksum, GetListChecksum(walk.lists[0].lines));
    EXPECT_EQ(walk.lists[9].lines.last(), "Oefening nummer 10 uit de map Tot 20");
}

TEST(StickWalkTest, RandomOrderOfTheCurrentExerciseShufflesEveryList) {
    QList<StickExercise> rows;
    for (int i = 1; i <= 3; ++i)
        rows << StickExercise{0, 4, i, i};
    ListRoute plain(rows), mixed(rows);
    SeededRandom r1(3), r2(3);
    const StickWalk unshuffled = WalkStickRoute(plain, "M", false, r1);
    const StickWalk shuffled = WalkStickRoute(mixed, "M", true, r2);
    // Counts the lists whose order changed. One is enough, since a shuffle may by chance leave a
    // short list as it was.
    int differ = 0;
    for (int i = 0; i < 3; ++i) {
        QStringList a = unshuffled.lists[i].lines, b = shuffled.lists[i].lines;
        EXPECT_EQ(a.last(), b.last());
        // Compared before the sorting below, which would hide the difference in order.
        differ += a != b;
        a.sort();
        b.sort();
        EXPECT_EQ(a, b);
    }
    EXPECT_GT(differ, 0);
}

} // namespace
