// The money window offscreen: the waits of the games are timers that keep clicks out while
// painting goes on.
#include "foundation/lists/PList.h"
#include "plugins/money/core/MoneyFigures.h"
#include "plugins/money/core/MoneyPictures.h"
#include "plugins/money/ui/MoneyForm.h"
#include "tests/plugins/lists/ListTestRuns.h"

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::money;
using namespace vnt::test;

namespace {

// The pictures of images.DAT: a square one for "pen", none for anything else.
class PenFigure final : public FigureSource {
public:
    // Gives "pen" a real 160 by 160 PNG, encoded in memory. Any other name gets a filled optional
    // holding an empty array, not nullopt.
    std::optional<QByteArray> figure(const QString& name) override {
        if (name != "pen")
            return QByteArray();
        QImage image(160, 160, QImage::Format_ARGB32);
        image.fill(Qt::darkBlue);
        QByteArray png;
        // The buffer writes straight into png and is declared after it, so it is destroyed first.
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return png;
    }
};

// One game with its real window. run is declared last and therefore destroyed first, before the
// form, list and store that were handed to it.
struct Screen {
    PenFigure figures;
    RecordingStore store;
    TPList personal{PersonalSumsSchema};
    TExercise14Form form{figures};
    std::unique_ptr<MoneySession> run;

    Screen(MoneyMode mode, QStringList items, int count) {
        lists::ListSettings settings = settingsFor(std::move(items), count);
        settings.screen = PageOfMode(mode);
        run = std::make_unique<MoneySession>(
            settings, MoneySession::Setup{mode, QString::fromUtf8("€"), true}, personal, form,
            store);
        form.bind(*run, 1);
        // Qt reports a child as visible only while its window is shown, so the isVisible checks
        // below depend on this call.
        form.show();
        run->begin();
    }
    void click(const QString& name) {
        QWidget* target = form.findChild<QWidget*>(name);
        // A failed ASSERT here leaves only click(); the calling test records the failure and runs
        // on.
        ASSERT_TRUE(target) << name.toStdString();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }
};

TEST(MoneyScreen, AFoundPairKeepsClicksOutForItsPause) {
    Screen screen(MoneyMode::Memory, {"1 euro", "2 euro"}, 2);
    // A fixed order makes the clicks predictable: cards 1 and 2 are one pair, 3 and 4 the other.
    screen.run->setUpMemory({1, 2, 3, 4});
    screen.click("image1");
    screen.click("image2");
    EXPECT_EQ(screen.run->pairsFound(), 1);
    EXPECT_TRUE(screen.form.isBusy());
    EXPECT_TRUE(screen.form.findChild<QWidget*>("image1")->isVisible()); // still in sight
    screen.click("image3");                                              // during the wait: ignored
    // The found pair has set the count back to 0. Had the click on image3 come through, it would
    // be 1, as it is after the wait.
    EXPECT_EQ(screen.run->turnClicks(), 0);
    // qWaitFor keeps the event loop running, so the timers of the form can fire; it gives up after
    // 5 seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen.form.isBusy(); }, 5000));
    EXPECT_FALSE(screen.form.findChild<QWidget*>("image1")->isVisible());
    screen.click("image3");
    EXPECT_EQ(screen.run->turnClicks(), 1);
}

TEST(MoneyScreen, ALineBreakInAnAmountBreaksTheTextOnItsCard) {
    // The text card of the one pair, open: "#" of the list is a carriage return.
    const auto openCard = [](const QString& amount) {
        Screen screen(MoneyMode::Memory, {amount}, 1);
        screen.run->setUpMemory({1, 2});
        screen.click("image2");
        // The image is returned by value, so it outlives the Screen that ends with this call.
        return screen.form.findChild<QLabel*>("image2")->pixmap().toImage();
    };
    const QImage broken = openCard("2\reuro");
    // Without this check an empty picture would also differ from the unbroken text and pass the
    // next line.
    ASSERT_FALSE(broken.isNull());
    EXPECT_NE(broken, openCard("2 euro"));
    EXPECT_EQ(broken, openCard("2\neuro"));
}

TEST(MoneyScreen, CountPiecesAreLaidOutOneByOne) {
    // Two coins and one note: the coins take the imSpaarMunt places, the 5,00 takes
    // imSpaarbriefje1.
    Screen screen(MoneyMode::Count, {"1,00+0,50+5,00"}, 1);
    EXPECT_TRUE(screen.form.isBusy());
    EXPECT_FALSE(screen.form.findChild<QWidget*>("imSpaarMunt1")->isVisible());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return screen.form.findChild<QWidget*>("imSpaarMunt1")->isVisible(); }, 5000));
    // The first coin is in sight while the note is not, which shows the pieces do not appear all
    // at once.
    EXPECT_FALSE(screen.form.findChild<QWidget*>("imSpaarbriefje1")->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen.form.isBusy(); }, 5000));
    EXPECT_TRUE(screen.form.findChild<QWidget*>("imSpaarbriefje1")->isVisible());
    screen.click("imSpaarMunt2");
    // Widget names count from 1 and the session from 0, so imSpaarMunt2 is coin 1. It lands on the
    // first place aside.
    EXPECT_EQ(screen.run->sortedCoins(), QList<int>({1}));
    EXPECT_TRUE(screen.form.findChild<QWidget*>("imMuntApart1")->isVisible());
}

TEST(MoneyScreen, ATakenBackCoinLetsTheNextMoveUp) {
    Screen screen(MoneyMode::Pay, {"boek=9,00"}, 1);
    screen.click("Image32"); // 1 euro
    screen.click("Image33"); // 2 euro
    screen.click("Image31"); // 50 cent
    // The counter holds 100, 200 and 50. Taking away the middle one leaves 100 and 50, and the 50
    // moves from place 3 to place 2.
    screen.click("imMunt2");
    EXPECT_EQ(screen.run->counter().coins(), QList<int>({100, 50}));
    EXPECT_TRUE(screen.form.isBusy());
    screen.click("imMunt1"); // moving up: ignored
    EXPECT_EQ(screen.run->counter().coins().size(), 2);
    EXPECT_FALSE(screen.form.findChild<QWidget*>("imMunt3")->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen.form.isBusy(); }, 5000));
    // With the move over, the same click works: the 100 goes and 50 remains.
    screen.click("imMunt1");
    EXPECT_EQ(screen.run->counter().coins(), QList<int>({50}));
}

TEST(MoneyScreen, CounterCoinsStandInThreeRowsOfThree) {
    Screen screen(MoneyMode::Pay, {"fiets=100,00"}, 1);
    for (int i = 0; i < 7; ++i)
        screen.click("Image32"); // 1 euro
    const int height = MoneyPicture(100).height();
    // Places 1 to 3 have top 4, places 4 to 6 have top 88 and place 7 has top 168.
    const int rowTops[] = {4, 4, 4, 84 + 4, 84 + 4, 84 + 4, 164 + 4};
    for (int place = 1; place <= 7; ++place) {
        QWidget* coin = screen.form.findChild<QWidget*>(QString("imMunt%1").arg(place));
        // The first term centres the picture in a height of 68. A picture 60 high would add 4 and
        // stand at 8, 92 and 172.
        EXPECT_EQ(coin->y(), (68 - height) / 2 + rowTops[place - 1]) << place;
    }
}

TEST(MoneyScreen, TheNotesBoxScrollsNoFurtherThanItsStrip) {
    const struct {
        MoneyMode mode;
        const char* item;
        const char* box;
    } cases[] = {{MoneyMode::Pay, "boek=9,00", "ScrollBox3"},
                 {MoneyMode::Change, "pen=1,20:2,00", "ScrollBox2"}};
    for (const auto& c : cases) {
        Screen screen(c.mode, {c.item}, 1);
        QScrollBar* bar = screen.form.findChild<QScrollArea*>(c.box)->horizontalScrollBar();
        screen.run->scroll().direction = 2;
        // More steps than the scroll has positions, so the box is certainly pushed against its
        // end.
        for (int i = 0; i < 45; ++i)
            screen.form.scrollNotesOnce();
        // If there were nothing to scroll, value and maximum would both be 0 and the next check
        // would prove nothing.
        ASSERT_GT(bar->maximum(), 0) << c.box;
        EXPECT_EQ(bar->value(), bar->maximum()) << c.box;
        // The first step back moves the box at once.
        screen.run->scroll().direction = 1;
        // Steps made beyond the end must not pile up, or this step would only undo them and the
        // box would stand still.
        screen.form.scrollNotesOnce();
        EXPECT_LT(bar->value(), bar->maximum()) << c.box;
        EXPECT_GE(bar->value(), bar->maximum() - NotesScroll::kStepPixels) << c.box;
    }
}

TEST(MoneyScreen, TheArticleOfTheChangeGameEndsAtItsCorner) {
    Screen screen(MoneyMode::Change, {"pen=1,20:2,00"}, 1);
    auto* article = screen.form.findChild<QLabel*>("imArtikel");
    ASSERT_FALSE(article->pixmap().isNull());
    // Works out where the label draws its picture: the pixmap's size, placed in the label's
    // geometry by its alignment.
    const QRect shown = QStyle::alignedRect(Qt::LeftToRight, article->alignment(),
                                            article->pixmap().size(), article->geometry());
    // QRect's bottomRight is the last pixel inside, here (259, 197); adding one each way gives the
    // outer corner.
    EXPECT_EQ(shown.bottomRight() + QPoint(1, 1), QPoint(260, 198));
    for (const char* label : {"lbPrijs", "lbBetaald"})
        EXPECT_FALSE(shown.intersects(screen.form.findChild<QLabel*>(label)->geometry())) << label;
}

TEST(MoneyScreen, TheWindowIsAsLargeAsEveryExerciseWindowAndItsMessagesHaveATitle) {
    Screen screen(MoneyMode::Exchange, {"1,00+1,00=2,00"}, 1);
    EXPECT_EQ(screen.form.size(), QSize(1024, 768));
    QString title;
    bool seen = false;
    QTimer poll;
    // A modal message runs its own event loop inside the click. The timer still fires there, notes
    // the title and accepts the dialog, so the test can go on.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* message = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!message || message == &screen.form)
            return;
        seen = true;
        title = message->windowTitle();
        message->accept();
    });
    // The form ignores clicks while busy, so the message would not come if this wait were left
    // out.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !screen.form.isBusy(); }, 5000));
    // The timer must run before the click, because the click returns only once the message is
    // closed.
    poll.start(10);
    screen.click("SpeedButton2"); // no choice made: a message
    poll.stop();
    ASSERT_TRUE(seen);
    EXPECT_EQ(screen.form.messagesShown().size(), 1);
    EXPECT_EQ(title, screen.form.windowTitle());
    EXPECT_EQ(title, "Vennolt 3");
}

} // namespace
