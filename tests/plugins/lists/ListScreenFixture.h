#pragma once

// The list screens bound to real runs in one process: each plug-in's body runs from a
// throw-away installation on a stepped clock, worked by keys and clicks through its window.
// The frame's tests and each game's share this installation.
#include "foundation/XDos.h"
#include "plugins/lists/core/ListSession.h"
#include "plugins/lists/ui/ListForm.h"
#include "plugins/lists/ui/RunListPlugin.h"
#include "tests/devtools/pluginhost/FormDriver.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SeededRandomSource.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace vnt::test {

inline constexpr int kListScreenPupil = 701;
// A game's plug-in body, as RunFillInPlugin.
using ListPluginBody =
    std::function<void(int aPupilNo, int aExerciseNo, const lists::ListFormShown&)>;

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
        install->pupil(kListScreenPupil, "Fleur")
            .settings(kListScreenPupil, {{"ExerciseMapNo", 71},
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

    // Runs a list plug-in's body (RunFillInPlugin, ...) with the driver's steps; the callback
    // "right" types the answer of the item on show, "advance:MS" steps the clock, "look" calls
    // look.
    QStringList drive(const ListPluginBody& body, int exercise, const QStringList& steps,
                      const std::function<void(lists::ListForm&, lists::ListSession&)>& look = {}) {
        lists::ListForm* form = nullptr;
        lists::ListSession* run = nullptr;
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
        const lists::ListFormShown shown = [&](lists::ListForm& f, lists::ListSession& s) {
            form = &f;
            run = &s;
            driver.start();
        };
        body(kListScreenPupil, exercise, shown);
        return driver.log();
    }

    QTemporaryDir dir;
    ManualClock clock{QDateTime(QDate(2026, 3, 2), QTime(9, 0))};
    SeededRandomSource random{7};
    std::unique_ptr<InstallationBuilder> install;
};

} // namespace vnt::test
