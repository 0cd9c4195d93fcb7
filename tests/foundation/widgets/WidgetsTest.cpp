/*
 * Exercises the widget helpers on real widgets and images: the pause that keeps handling events,
 * the search by class and tag, the colouring of a grid cell, picture conversion and print
 * coordinates. The pause runs on a manual clock, so no real time has to pass. The other tests
 * build a small form, grid or image, call the helper and read the result back.
 */
#include "foundation/widgets/Components.h"
#include "foundation/widgets/Pause.h"
#include "foundation/widgets/Pictures.h"
#include "foundation/widgets/PrintCoords.h"

#include "tests/support/ManualClock.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vnt;

TEST(PauseWithMessages, SwallowsClicksButHandlesEverythingElse) {
    test::ManualClock clock;
    QWidget form;
    auto* button = new QPushButton("Klaar", &form);
    auto* edit = new QLineEdit(&form);
    edit->move(0, 40);
    form.resize(200, 100);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });

    bool ran = false;
    // PauseWithMessages does not return until the time is up, so the input and the clock steps
    // must come from inside its event handling. This zero timer is queued first and fires once the
    // pause handles events; without the clock steps in it the pause would not end.
    QTimer::singleShot(0, [&] {
        QTest::mouseDClick(button, Qt::LeftButton);
        QTest::mouseClick(button, Qt::LeftButton);
        edit->setFocus();
        QTest::keyClicks(edit, "12");
        ran = true;
        // 299 of the 300 ms leave the timer running; the one after it completes the pause.
        clock.advance(299);
        EXPECT_EQ(clock.activeTimerCount(), 1); // still waiting
        clock.advance(1);
    });
    PauseWithMessages(300);
    EXPECT_TRUE(ran);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(edit->text(), "12");

    QTest::mouseClick(button, Qt::LeftButton); // after the pause clicks count again
    EXPECT_EQ(clicks, 1);
}

namespace {
// Keeps its tag in a member with its own Tag(), unlike the plain label in the test, which gets its
// tag through SetComponentTag. Q_OBJECT in a .cpp file needs the moc include at the end.
class TaggedCell : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }

private:
    int tag_ = 0;
};
class SpecialCell : public TaggedCell {
    Q_OBJECT
public:
    using TaggedCell::TaggedCell;
};
} // namespace

TEST(Components, FindByClassAndTag) {
    QWidget form;
    auto* panel = new QWidget(&form);
    auto* plain = new QLabel("a", &form);
    SetComponentTag(plain, 3);
    // Its parent is the panel, not the form, so finding it shows that the search goes into nested
    // widgets.
    auto* cell = new TaggedCell("b", panel);
    cell->SetTag(3);
    auto* special = new SpecialCell("c", &form);
    special->SetTag(7);

    EXPECT_EQ(FindComponentByClassAndTag<QLabel>(&form, 3), plain);       // the property
    // The plain label has tag 3 as well, but it is no TaggedCell, so the class must decide too.
    EXPECT_EQ(FindComponentByClassAndTag<TaggedCell>(&form, 3), cell);    // its own Tag()
    EXPECT_EQ(FindComponentByClassAndTag<TaggedCell>(&form, 7), special); // derived class
    // The only SpecialCell has tag 7.
    EXPECT_EQ(FindComponentByClassAndTag<SpecialCell>(&form, 3), nullptr);
    EXPECT_EQ(FindComponentByClassAndTag<QPushButton>(&form, 3), nullptr);
    EXPECT_EQ(ComponentTag(panel), 0);
}

TEST(Components, SetCellColorColoursRowZeroAndClearsTheSelection) {
    QTableWidget grid(2, 4);
    grid.setCurrentCell(0, 1);
    SetCellColor(&grid, 2, QColor(Qt::green));
    // The grid starts without items, so the item that carries the colour must have been made by
    // the call.
    ASSERT_NE(grid.item(0, 2), nullptr);
    EXPECT_EQ(grid.item(0, 2)->background().color(), QColor(Qt::green));
    EXPECT_TRUE(grid.selectedItems().isEmpty());
    EXPECT_EQ(grid.currentRow(), -1);
    // The columns run from 0 to 3.
    SetCellColor(&grid, 9, QColor(Qt::red)); // outside the grid: nothing
}

TEST(Pictures, JpegIsDecodedTo24BitsAndSavedAsBitmap) {
    QTemporaryDir dir;
    QImage source(40, 30, QImage::Format_ARGB32);
    source.fill(QColor(200, 10, 10));
    // The upper case extension checks that the file type is recognised whatever the case.
    const QString jpeg = dir.filePath("foto.JPG");
    ASSERT_TRUE(source.save(jpeg, "JPEG"));

    QImage bitmap;
    ASSERT_TRUE(AssignGraphicFile(jpeg, bitmap));
    EXPECT_EQ(bitmap.format(), QImage::Format_RGB888);
    EXPECT_EQ(bitmap.size(), QSize(40, 30));

    const QString bmp = dir.filePath("foto.bmp");
    ASSERT_TRUE(JpegToBitmapFile(jpeg, bmp));
    QImage back(bmp, "BMP");
    EXPECT_EQ(back.size(), QSize(40, 30));
    QFile file(bmp);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // In a bitmap file the 16-bit colour depth starts at offset 28, so 30 bytes just cover it; for
    // 24 the low byte is enough.
    const QByteArray header = file.read(30);
    EXPECT_EQ(header.left(2), "BM");
    EXPECT_EQ(int(uchar(header.at(28))), 24); // bits per pixel
    ASSERT_TRUE(AssignGraphicFile(bmp, bitmap));
    EXPECT_FALSE(AssignGraphicFile(dir.filePath("missing.jpg"), bitmap));
    EXPECT_FALSE(JpegToBitmapFile(dir.filePath("missing.jpg"), dir.filePath("x.bmp")));
}

TEST(PrintCoords, LogicalToDevice) {
    QImage page(100, 100, QImage::Format_RGB32);
    QPainter painter(&page);
    // The painter scales first and then shifts, as the later call works within the earlier one: 10
    // * 2 + 5 = 25 and 10 * 3 + 7 = 37. With the two calls swapped, x would be (10 + 5) * 2 = 30.
    painter.translate(5, 7);
    painter.scale(2, 3);
    EXPECT_EQ(LogicalToDeviceX(painter, 10), 25);
    EXPECT_EQ(LogicalToDeviceY(painter, 10), 37);
}

#include "WidgetsTest.moc"
