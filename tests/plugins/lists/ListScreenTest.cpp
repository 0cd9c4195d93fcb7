// The list frame's screen bound to real runs in one process (the fill-in and column games
// show it): the balloon texts, a missing pupil and the hardest-sums window.
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/column/ui/ColumnForm.h"
#include "plugins/lists/fillin/ui/FillInForm.h"
#include "plugins/lists/fillin/ui/FillInPlugin.h"
#include "plugins/lists/ui/ShowTopPForm.h"
#include "tests/plugins/lists/BalloonFits.h"
#include "tests/plugins/lists/ListScreenFixture.h"

#include <QApplication>
#include <QLabel>

using namespace vnt;
using namespace vnt::lists;
using vnt::test::BalloonFits;
using vnt::test::FormDriver;
using vnt::test::ListScreenTest;

namespace {
// Opens the list forms without a run to measure their texts, and runs the fill-in body for a pupil
// who is not in the installation. Fit is judged by layout: the balloon texts go through
// BalloonFits on each form's own balloon cell, and the label's wrapped height is compared with its
// real height. In the run, the shown callback starts the driver, whose steps then read and close
// the window.
constexpr int kPupil = test::kListScreenPupil;

} // namespace

// The texts carry long values where a run fills something in, such as the answer 1000000 or the
// name Maximiliaan, so shorter values fit too.
TEST_F(ListScreenTest, EveryBalloonTextFitsItsBalloon) {
    const QStringList fillIn = {
        "Vul het goede antwoord in en druk dan op Enter.\rKlik hier om te beginnen.",
        "Dat is niet goed.\rProbeer nog eens.\rKlik hier om verder te gaan.",
        "Die som slaan we over. Het antwoord moet zijn: 1000000\rKlik hier om verder te gaan.",
        "Je denktijd is om, Maximiliaan, het moet zijn 1000000.\rKlik hier om verder te gaan.",
        "Je bent klaar, je hebt er 20 goed. Je mag stoppen.",
        "Je resultaten konden niet worden bewaard. Vertel het aan je juf of meester.\r\nKlik op "
        "de knop Stop.",
        MissingText(Missing::ItemCount),
    };
    const QStringList column = {
        "Reken de som uit en klik op Enter. Klik hier om verder te gaan.\r\nKlik hier om te "
        "beginnen.",
        "Dat is niet goed, probeer opnieuw.\rKlik hier om verder te gaan.",
        "Die som slaan we over.\rHet antwoord moet zijn: 1000000\rKlik hier om verder te gaan.",
        "Je bent klaar, je hebt er 10 goed. Je mag stoppen.",
        MissingText(Missing::Sums),
    };
    TExercise4Form fillInForm;
    for (const QString& text : fillIn)
        EXPECT_TRUE(BalloonFits(*fillInForm.infoCell(), text)) << text.toStdString();
    TExercise3Form columnForm;
    for (const QString& text : column)
        EXPECT_TRUE(BalloonFits(*columnForm.infoCell(), text)) << text.toStdString();
}

TEST_F(ListScreenTest, AnUnknownPupilIsToldAndNoRowIsWritten) {
    QString balloon;
    // The callback ignores its argument because look is the one call in the steps. It reads the
    // balloon before the click on WordBankCell2, while the window is still the active modal one.
    FormDriver driver({"call:look", "click:WordBankCell2"}, [&](const QString&) {
        auto* form = qobject_cast<ListForm*>(QApplication::activeModalWidget());
        balloon = form->infoCell()->CellText();
    });
    RunFillInPlugin(4242, -1, [&](ListForm&, ListSession&) { driver.start(); });
    EXPECT_EQ(balloon, "Je naam is niet gevonden. Vertel het aan je juf of meester.\n"
                       "Klik op de knop Stop.");
    EXPECT_FALSE(driver.forced());
    EXPECT_EQ(install->resultCount(), 0);
}

TEST_F(ListScreenTest, TheHardestSumsWindowShowsItsWholeText) {
    TShowTopPForm window;
    EXPECT_EQ(window.size(), QSize(521, 150));
    auto* label = window.findChild<QLabel*>("HTMLabel1");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(),
              "Sommige sommen vind je nog erg moeilijk.<br>Let goed op bij deze sommen.");
    // heightForWidth gives the height the text needs once wrapped at the label's width; more than
    // the label's own height would cut off the last line.
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
}
