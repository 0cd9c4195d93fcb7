// The sheets' own drawings and the times drawn on their clocks.
#include "common/sheets/presentation/SheetPictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt::sheets;

// The tests below rely on these sizes: in a face of 345 by 345 the middle pixel is (172, 172),
// which is where they look for the hub.
TEST(SheetPictures, DrawingsHaveTheSizesTheSheetsExpect) {
    EXPECT_EQ(SheetClockFace().size(), QSize(345, 345));
    EXPECT_EQ(SheetAlarmClock().size(), QSize(253, 80));
    EXPECT_EQ(DiplomaDrawing().size(), QSize(170, 340));
    EXPECT_GE(SheetPlaatjes().size(), 3);
}

TEST(SheetPictures, SetupWritesThemIntoTheProgramFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(WriteSheetDrawings(dir.path()));
    for (const char* name :
         {"schermen/klok.bmp", "schermen/wekker.bmp", "diploma.bmp", "plaatjes/ster.bmp"})
        EXPECT_TRUE(QFile::exists(QDir(dir.path()).filePath(name))) << name;
    // Reading the picture back shows that the file holds a BMP that can be loaded, not just that a
    // file of that name exists.
    EXPECT_EQ(QImage(QDir(dir.path()).filePath("schermen/klok.bmp")).size(), QSize(345, 345));
}

TEST(SheetPictures, HandsOfQuarterPastThreeAreRedRightAndBlueNearlyRight) {
    QImage face = SheetClockFace();
    DrawAnalogueTime(face, QStringLiteral("3:15"));
    // The minute hand points right (to 262,172), the hour hand a little below it.
    EXPECT_EQ(face.pixelColor(240, 172), QColor(255, 0, 0));
    // Straight above the hub lies neither hand at 3:15, so this pixel must still be that of an
    // undrawn face.
    EXPECT_EQ(face.pixelColor(172, 100), SheetClockFace().pixelColor(172, 100));
    EXPECT_EQ(face.pixelColor(172, 172), QColor(Qt::white)); // the white hub
    QImage noon = SheetClockFace();
    DrawAnalogueTime(noon, QStringLiteral("12:00"));
    // At twelve both hands point up. The pixel 32 above the hub is blue and the one 72 above it
    // red, so the hour hand must be the shorter one and lie on top, or it would be hidden.
    EXPECT_EQ(noon.pixelColor(172, 140), QColor(0, 0, 255)); // hour hand over the minute hand
    EXPECT_EQ(noon.pixelColor(172, 100), QColor(255, 0, 0));
}

TEST(SheetPictures, DigitalTimeIsWrittenOnTheRightOfTheDisplay) {
    QImage clock = SheetAlarmClock();
    // QImage shares its pixels until one copy is changed, so drawing on clock leaves this one as
    // it was.
    const QImage empty = clock;
    DrawDigitalTime(clock, QStringLiteral("6:30"));
    int changedLeft = 0;
    int changedRight = 0;
    for (int y = 14; y < 70; ++y)
        for (int x = 20; x < 234; ++x)
            if (clock.pixel(x, y) != empty.pixel(x, y))
                ++(x < 100 ? changedLeft : changedRight);
    EXPECT_GT(changedRight, 100);
    EXPECT_LT(changedLeft, changedRight);
}
