// The list screens bound to real runs in one process: each plug-in's body runs from a
// throw-away installation on a stepped clock, worked by keys and clicks through its window.
#include "engine/cell/ExerciseMarks.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "plugins/lists/column/core/ColumnSession.h"
#include "plugins/lists/column/ui/ColumnForm.h"
#include "plugins/lists/column/ui/ColumnPlugin.h"
#include "plugins/lists/core/ListSession.h"
#include "plugins/lists/fillin/core/FillInSession.h"
#include "plugins/lists/fillin/ui/FillInForm.h"
#include "plugins/lists/fillin/ui/FillInPlugin.h"
#include "plugins/lists/webpage/ui/WebPageForm.h"
#include "plugins/lists/webpage/ui/WebPagePlugin.h"
#include "tests/devtools/pluginhost/FormDriver.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SeededRandomSource.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::lists;
using vnt::test::FormDriver;
using vnt::test::InstallationBuilder;

namespace {

constexpr int kPupil = 701;

class ListScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        install = std::make_unique<InstallationBuilder>(dir.path());
        install->sumList(821, {"3 + [4] = 7", "9 - [4] = 5", "[6] + 2 = 8"});
        install->sumList(822, {"1 + 1 = [2]", "2 + 2 = [4]", "3 + 3 = [6]"});
        install->sumList(823, {"pagina/les.html"});
        install->sumList(824, {"file:///etc/passwd"});
        install->exercise(8101, 71, 1, 2, "Ontbrekend deel", 4, 821);
        install->exercise(8102, 71, 2, 3, "Tien sommen", 3, 822);
        install->exercise(8103, 71, 3, 4, "Internet", 33, 823);
        install->exercise(8104, 71, 4, 5, "Verboden", 33, 824);
        install->pupil(kPupil, "Fleur")
            .settings(kPupil, {{"ExerciseMapNo", 71},
                               {"ExerciseNo", 8101},
                               {"Ex4MaxItems", 20},
                               {"Ex4PercCorrect", 60},
                               {"Ex4SkipWordCount", 2},
                               {"Ex4DenkTijd", 10},
                               {"Ex3MaxItems", 10},
                               {"Ex3PercCorrect", 60},
                               {"Ex3SkipWordCount", 2},
                               {"UseAllenDenktijd", false},
                               {"ShowTimer", true},
                               {"PersonalSums", "2|9 - = 5|1-3-2026|3|2|\r\n"}});
        QDir(install->programFolder()).mkpath("pagina");
        QFile page(install->programFolder() + "/pagina/les.html");
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><body><h1>Rekenen met breuken</h1><p>Lees de les.</p></body></html>");
        page.close();
        // The balloon is shown and hidden at once, so typing never waits for a glide.
        QFile ini(install->programFolder() + "/vnt.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[options]\r\nflyinginfo=0\r\n");
        ini.close();
        SetMainDir(install->programFolder());
    }
    void TearDown() override { SetMainDir({}); }

    // Runs a list plug-in's body with the driver's steps; the callback "right" types the
    // answer of the item on show, "advance:MS" steps the clock, "look" calls look.
    QStringList drive(bool fillIn, int exercise, const QStringList& steps,
                      const std::function<void(ListForm&, ListSession&)>& look = {}) {
        ListForm* form = nullptr;
        ListSession* run = nullptr;
        FormDriver driver(steps, [&](const QString& call) {
            if (call.startsWith("advance:"))
                clock.advance(call.mid(8).toLongLong());
            else if (call == "look" && look)
                look(*form, *run);
            else if (call == "right") {
                const QString item = run->currentItem();
                for (QChar key : item.mid(item.indexOf('[') + 1).section(']', 0, 0) + QChar(13))
                    run->keyPressed(key);
            }
        });
        const ListFormShown shown = [&](ListForm& f, ListSession& s) {
            form = &f;
            run = &s;
            driver.start();
        };
        if (fillIn)
            RunFillInPlugin(kPupil, exercise, shown);
        else
            RunColumnPlugin(kPupil, exercise, shown);
        return driver.log();
    }

    QTemporaryDir dir;
    test::ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    test::SeededRandomSource random{7};
    std::unique_ptr<InstallationBuilder> install;
};

// Whether a balloon text fits the balloon as the cell wraps it.
bool fits(const TWordBankCell& balloon, const QString& text) {
    const QRect wrap(QPoint(balloon.CellTextHMarge() + 1, balloon.CellTextVMarge() + 1),
                     QPoint(balloon.width() - balloon.CellTextVMarge() - 4, balloon.height() - 4));
    const QRect needed = QFontMetrics(balloon.font())
                             .boundingRect(wrap, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                           CellDisplayText(text));
    return wrap.contains(needed);
}

} // namespace

TEST_F(ListScreenTest, FillInAWholeTurnThroughTheWindow) {
    int hardestShown = -1;
    QStringList seen;
    const QStringList log = drive(true, 8101,
                                  {"click:BitBtn1", "close", "call:look", "call:right", "answer:1",
                                   "space", "answer:2", "space", "call:look", "call:advance:10000",
                                   "call:look", "space", "call:right", "click:WordBankCell2"},
                                  [&](ListForm& form, ListSession& run) {
                                      auto& screen = static_cast<TExercise4Form&>(form);
                                      hardestShown = form.hardestSumsShown();
                                      seen << QString("%1 pencil:%2 balloon:%3 bar:%4")
                                                  .arg(run.done())
                                                  .arg(screen.pencil()->isVisible())
                                                  .arg(form.infoCell()->isVisible())
                                                  .arg(screen.thinkingTimePanel()->isVisible());
                                  });
    EXPECT_TRUE(log.contains("close:refused")) << log.join("\n").toStdString();
    EXPECT_EQ(hardestShown, 1);
    ASSERT_EQ(seen.size(), 3) << log.join("\n").toStdString();
    EXPECT_EQ(seen.at(0), "0 pencil:0 balloon:0 bar:1") << "OK started the first sum";
    EXPECT_EQ(seen.at(1), "2 pencil:0 balloon:0 bar:1");
    EXPECT_EQ(seen.at(2), "3 pencil:0 balloon:1 bar:1") << "the time ran out";

    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["ItemCount"].toInt(), 3);
    EXPECT_EQ(rows.first()["CorrectCount"].toInt(), 1);
    EXPECT_EQ(rows.first()["BT"].toInt(), 1);
    EXPECT_EQ(rows.first()["PercCorrect"].toInt(), 33);
}

TEST_F(ListScreenTest, ColumnCellsPencilsAndRightAnswersTurnGreen) {
    install->updateSettings(kPupil, {{"PersonalSums", "1|2 + 2 = |1-3-2026|5|1|\r\n"}});
    QStringList seen;
    const QStringList log =
        drive(false, 8102,
              {"click:BitBtn1", "call:right", "call:look", "call:right", "call:right", "call:look",
               "click:WordBankCell2"},
              [&](ListForm& form, ListSession& run) {
                  auto& screen = static_cast<TExercise3Form&>(form);
                  seen << QString("%1 cell1:%2 cell2:%3 cell4:%4 pencil2:%5 score0:%6")
                              .arg(run.done())
                              .arg(screen.sumCell(0)->isEnabled())
                              .arg(screen.sumCell(1)->isVisible())
                              .arg(screen.sumCell(3)->isVisible())
                              .arg(screen.pencil(1)->isVisible())
                              .arg(form.scoreColumn(0) == clGreen);
              });
    ASSERT_EQ(seen.size(), 2) << log.join("\n").toStdString();
    EXPECT_EQ(seen.at(0), "1 cell1:0 cell2:1 cell4:0 pencil2:1 score0:1");
    EXPECT_EQ(seen.at(1), "3 cell1:0 cell2:1 cell4:0 pencil2:0 score0:1");
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["CorrectCount"].toInt(), 3);
    EXPECT_EQ(rows.first()["DenkTijd"].toString(), "-");
    EXPECT_EQ(install->settingsOf(kPupil)["PersonalSums"].toString(), "");
}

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
        EXPECT_TRUE(fits(*fillInForm.infoCell(), text)) << text.toStdString();
    TExercise3Form columnForm;
    for (const QString& text : column)
        EXPECT_TRUE(fits(*columnForm.infoCell(), text)) << text.toStdString();
}

TEST_F(ListScreenTest, TheWebPageShowsAPageOfTheProgramFolderAndKeepsTheVisit) {
    QString shown;
    FormDriver driver({"close", "call:look", "click:WordBankCell2"}, [&](const QString&) {
        auto* form = qobject_cast<TExercise33Form*>(QApplication::activeModalWidget());
        shown = form->browser()->toPlainText();
    });
    RunWebPagePlugin(kPupil, 8103, [&](QWidget& form) {
        EXPECT_EQ(form.size(), QSize(800, 600));
        driver.start();
    });
    EXPECT_TRUE(shown.contains("Rekenen met breuken")) << shown.toStdString();
    EXPECT_TRUE(driver.log().contains("close:refused"));
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first()["ExerciseNo"].toInt(), 8103);
    EXPECT_EQ(rows.first()["ExercisePageNo"].toInt(), 33);
}

TEST_F(ListScreenTest, TheWebPageRefusesAFileOutsideTheProgramFolder) {
    QString shown;
    FormDriver driver({"call:look", "click:WordBankCell2"}, [&](const QString&) {
        auto* form = qobject_cast<TExercise33Form*>(QApplication::activeModalWidget());
        shown = form->browser()->toPlainText();
    });
    RunWebPagePlugin(kPupil, 8104, [&](QWidget&) { driver.start(); });
    EXPECT_EQ(shown, "Deze pagina kan niet worden getoond: file:///etc/passwd");
    EXPECT_EQ(install->resultCount(), 1) << "the visit is kept all the same";
}

TEST_F(ListScreenTest, AnUnknownPupilIsToldAndNoRowIsWritten) {
    QString balloon;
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
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
}

// An http page on a small server on the loopback address: fetched, shown, and its links
// followed only under the address rule.
TEST_F(ListScreenTest, AnHttpPageIsFetchedAndShown) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [&server] {
        QTcpSocket* socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            const QByteArray body = "<html><body><h1>Tafels op het web</h1>"
                                    "<a href=\"file:///etc/passwd\">weg</a></body></html>";
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\n"
                          "Connection: close\r\nContent-Length: " +
                          QByteArray::number(body.size()) + "\r\n\r\n" + body);
            socket->disconnectFromHost();
        });
    });
    PageBrowser browser(install->programFolder());
    const QUrl page(QString("http://127.0.0.1:%1/les.html").arg(server.serverPort()));
    browser.showPage(page);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !browser.pending(); }, 10000));
    EXPECT_TRUE(browser.toPlainText().contains("Tafels op het web"))
        << browser.toPlainText().toStdString();
    emit browser.anchorClicked(QUrl("file:///etc/passwd"));
    EXPECT_EQ(browser.shownUrl(), page) << "a link outside the rule is not followed";
}
