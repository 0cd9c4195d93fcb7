/*
 * Opens the real preview window on a small sheet and checks its result, size, menu and drawn
 * pixels. Preview() blocks while its window is up, so each test first queues a zero timer; that
 * fires inside the window's event loop, looks at the preview and then closes it. What the timer
 * saw is checked after Preview() returns.
 */
#include "platform/printwidgets/PrintPage.h"
#include "platform/printwidgets/PrintPreview.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <gtest/gtest.h>

namespace vnt::print {
namespace {

// Acts on the preview once it is up: grabs its page and chooses a menu command (or
// closes the window when the command is empty).
void WhenPreviewShows(const QString& command, QImage* page = nullptr, QString* caption = nullptr,
                      bool* menuVisible = nullptr, QSize* client = nullptr) {
    // Must be called before Preview(). The lambda copies the pointers, as this function has
    // returned by the time it runs; the variables they point to must live until Preview() is done.
    QTimer::singleShot(0, [=] {
        auto* preview = qobject_cast<TPrintPreview*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        if (caption)
            *caption = preview->windowTitle();
        if (menuVisible)
            *menuVisible = preview->Print1->isVisible() && preview->Cancel1->isVisible();
        if (client)
            *client = preview->ClientSize();
        if (page)
            *page = preview->grab().toImage();
        // Comes last, since the command ends the preview and the values above have to be taken
        // while it still shows.
        if (command == QStringLiteral("Af&drukken"))
            preview->Print1->trigger();
        else if (command == QStringLiteral("&Annuleren"))
            preview->Cancel1->trigger();
        else
            preview->close();
    });
}

class PreviewTest : public testing::Test {
protected:
    // The sheet has A4 proportions and its upper half, 424 of 848 pixels, is a block with a black
    // picture. The screen width is set by hand so that the preview's size does not depend on the
    // machine: 1024 gives 420 x 594.
    PreviewTest() {
        sheet.resize(600, 848);
        auto* block = new QLabel(&sheet);
        block->setGeometry(0, 0, 600, 424);
        QPixmap black(10, 10);
        black.fill(Qt::black);
        block->setPixmap(black);
        printer.PrintControl = &sheet;
        printer.PreviewCaption = QStringLiteral("Afdrukvoorbeeld");
        printer.PreviewMenu = true;
        printer.SetScreenWidth(1024);
    }
    QWidget sheet;
    TPrintPage printer;
};

TEST(PreviewSizeTest, APageOfA4ProportionsSizedByTheScreen) {
    // The larger size applies at 1024 but not yet at 1000.
    EXPECT_EQ(TPrintPage::PreviewClientSize(1024), QSize(420, 594));
    EXPECT_EQ(TPrintPage::PreviewClientSize(1000), QSize(210, 297));
    EXPECT_EQ(TPrintPage::PreviewClientSize(800), QSize(210, 297));
}

TEST_F(PreviewTest, PrintChosenGivesNineAndTheDrawnPageShows) {
    QImage page;
    QString caption;
    bool menu = false;
    QSize client;
    int reported = 0;
    // Counts the status reports; a preview alone must give none.
    printer.OnUpdatePrintStatus = [&](QWidget*) { ++reported; };
    WhenPreviewShows(QStringLiteral("Af&drukken"), &page, &caption, &menu, &client);
    EXPECT_EQ(printer.Preview(), TPrintPage::kPreviewPrint);
    EXPECT_EQ(caption, QStringLiteral("Afdrukvoorbeeld"));
    EXPECT_TRUE(menu);
    EXPECT_EQ(client, QSize(420, 594));
    EXPECT_EQ(reported, 0);
    EXPECT_FALSE(printer.Previewing());
    // The upper half of the sheet is a black picture, drawn at the preview's scale.
    const int menuHeight = page.height() - 594;
    // The grab includes the menu bar, so its height is what remains above the 594 pixels of the
    // page. The scale is 420 / 600 = 0.7, which puts the lower edge of the black block near 297:
    // 100 lies above it, 500 below.
    EXPECT_EQ(page.pixelColor(200, menuHeight + 100), QColor(Qt::black));
    EXPECT_EQ(page.pixelColor(200, menuHeight + 500), QColor(Qt::white));
}

TEST_F(PreviewTest, CancelClosingOrNoPanelGiveTwo) {
    WhenPreviewShows(QStringLiteral("&Annuleren"));
    EXPECT_EQ(printer.Preview(), TPrintPage::kPreviewCancel);
    WhenPreviewShows({});
    EXPECT_EQ(printer.Preview(), TPrintPage::kPreviewCancel);
    // Without a control to print no window is expected, so no timer is queued to close one.
    printer.PrintControl = nullptr;
    EXPECT_EQ(printer.Preview(), TPrintPage::kPreviewCancel);
}

TEST_F(PreviewTest, WithoutTheMenuOptionTheCommandsAreHidden) {
    printer.PreviewMenu = false;
    printer.SetScreenWidth(800);
    // Starts as true, so that false afterwards shows that the timer really read the menu.
    bool menu = true;
    QSize client;
    WhenPreviewShows({}, nullptr, nullptr, &menu, &client);
    EXPECT_EQ(printer.Preview(), TPrintPage::kPreviewCancel);
    EXPECT_FALSE(menu);
    EXPECT_EQ(client, QSize(210, 297));
}

// A drawing that fails stops the drawing in that preview, and the window still answers.
TEST_F(PreviewTest, AFailedPaintDrawsNothingMoreAndCancelStillWorks) {
    TPrintPage::RegisterControlClass(
        {&QProgressBar::staticMetaObject, nullptr,
         [](TPrintPage&, const QWidget*, const QPoint&) { throw std::runtime_error("kapot"); }});
    // Added after the block, so the black picture is already drawn when this control's paint
    // throws.
    new QProgressBar(&sheet);
    QImage first;
    QImage second;
    QTimer::singleShot(0, [&] {
        auto* preview = qobject_cast<TPrintPreview*>(QApplication::activeModalWidget());
        ASSERT_NE(preview, nullptr);
        // Each grab paints the page again. The first still holds the block drawn before the
        // failure; the second stays white because drawing has been stopped.
        first = preview->grab().toImage();
        second = preview->grab().toImage();
        preview->Cancel1->trigger();
    });
    EXPECT_EQ(printer.Preview(), TPrintPage::kPreviewCancel);
    const int menuHeight = first.height() - 594;
    EXPECT_EQ(first.pixelColor(200, menuHeight + 100), QColor(Qt::black));
    EXPECT_EQ(second.pixelColor(200, menuHeight + 100), QColor(Qt::white));
}

} // namespace
} // namespace vnt::print
