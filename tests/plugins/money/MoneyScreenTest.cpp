// The money window offscreen: the waits of the games are timers that keep clicks out while
// painting goes on.
#include "foundation/lists/PList.h"
#include "plugins/money/core/MoneyFigures.h"
#include "plugins/money/ui/MoneyForm.h"
#include "tests/plugins/lists/ListTestRuns.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::money;
using namespace vnt::test;

namespace {

class NoFigures final : public FigureSource {
public:
    std::optional<QByteArray> figure(const QString&) override { return QByteArray(); }
};

struct Screen {
    NoFigures figures;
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
        form.show();
        run->begin();
    }
    void click(const QString& name) {
        QWidget* target = form.findChild<QWidget*>(name);
        ASSERT_TRUE(target) << name.toStdString();
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
    }
};

TEST(MoneyScreen, AFoundPairKeepsClicksOutForItsPause) {
    Screen screen(MoneyMode::Memory, {"1 euro", "2 euro"}, 2);
    screen.run->setUpMemory({1, 2, 3, 4});
    screen.click("image1");
    screen.click("image2");
    EXPECT_EQ(screen.run->pairsFound(), 1);
    EXPECT_TRUE(screen.form.isBusy());
    EXPECT_TRUE(screen.form.findChild<QWidget*>("image1")->isVisible()); // still in sight
    screen.click("image3");                                              // during the wait: ignored
    EXPECT_EQ(screen.run->turnClicks(), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen.form.isBusy(); }, 5000));
    EXPECT_FALSE(screen.form.findChild<QWidget*>("image1")->isVisible());
    screen.click("image3");
    EXPECT_EQ(screen.run->turnClicks(), 1);
}

TEST(MoneyScreen, CountPiecesAreLaidOutOneByOne) {
    Screen screen(MoneyMode::Count, {"1,00+0,50+5,00"}, 1);
    EXPECT_TRUE(screen.form.isBusy());
    EXPECT_FALSE(screen.form.findChild<QWidget*>("imSpaarMunt1")->isVisible());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return screen.form.findChild<QWidget*>("imSpaarMunt1")->isVisible(); }, 5000));
    EXPECT_FALSE(screen.form.findChild<QWidget*>("imSpaarbriefje1")->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen.form.isBusy(); }, 5000));
    EXPECT_TRUE(screen.form.findChild<QWidget*>("imSpaarbriefje1")->isVisible());
    screen.click("imSpaarMunt2");
    EXPECT_EQ(screen.run->sortedCoins(), QList<int>({1}));
    EXPECT_TRUE(screen.form.findChild<QWidget*>("imMuntApart1")->isVisible());
}

TEST(MoneyScreen, ATakenBackCoinLetsTheNextMoveUp) {
    Screen screen(MoneyMode::Pay, {"boek=9,00"}, 1);
    screen.click("Image32"); // 1 euro
    screen.click("Image33"); // 2 euro
    screen.click("Image31"); // 50 cent
    screen.click("imMunt2");
    EXPECT_EQ(screen.run->counter().coins(), QList<int>({100, 50}));
    EXPECT_TRUE(screen.form.isBusy());
    screen.click("imMunt1"); // moving up: ignored
    EXPECT_EQ(screen.run->counter().coins().size(), 2);
    EXPECT_FALSE(screen.form.findChild<QWidget*>("imMunt3")->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !screen.form.isBusy(); }, 5000));
    screen.click("imMunt1");
    EXPECT_EQ(screen.run->counter().coins(), QList<int>({50}));
}

} // namespace
