// A map travels from one school to another and a pupil of the second school practises it:
// exported from one throw-away installation, imported into a second, planned for a pupil
// there and run with the real automation plug-in as the pupil program runs it.
#include "foundation/db/DbLocation.h"
#include "platform/db/Table.h"
#include "teacher/presentation/ExchangeFile.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ScriptedPrompter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using vnt::test::InstallationBuilder;

namespace {

constexpr int kPupil = 1001;

// The steps depend on each other: the file comes from the first installation, the new numbers from
// the import, and both the settings and the expected results use those new numbers.
TEST(ImportedMapRun, APupilPractisesAMapImportedFromAnotherSchool) {
    test::ScriptedPrompter prompts;
    QTemporaryDir carried;
    ASSERT_TRUE(carried.isValid());
    const QString file = carried.filePath("Tot 100.vntz");
    {
        // This installation lives only inside the block. By the time of the import its folder is
        // gone, so the second school can rely on nothing but the copied file.
        QTemporaryDir first;
        InstallationBuilder school(first.path());
        // All four sums have 10 as their answer. The run below can therefore answer 10 four times,
        // in whatever order the sums appear.
        school.sumList(901, {"5 + 5 = [10]", "20 - 10 = [10]", "3 + 7 = [10]", "15 - 5 = [10]"})
            .map(7077, "Tot 100")
            .exercise(9000, 7077, 1, 0, "Tot 100", 0, 0, 2)
            .exercise(9001, 7077, 2, 1, "Tot 100 deel 1", 45, 901)
            .exercise(9002, 7077, 3, 2, "Tot 100 deel 2", 45, 901);
        prompts.answerMessage(Button::Yes);
        ASSERT_TRUE(teacher::ExportExerciseMap(school.session().database(kProductAlias), 7077,
                                               school.programFolder()));
        ASSERT_TRUE(QFile::copy(school.programFolder() + "/export/Tot 100.vntz", file));
    }

    QTemporaryDir second;
    InstallationBuilder school(second.path());
    db::Database& product = school.session().database(kProductAlias);
    prompts.answerMessage(Button::Yes);
    const int mapNo = teacher::ImportExchangeFile(product, file);
    ASSERT_GT(mapNo, 0);
    QList<int> exercises;
    {
        db::Table rows(product, "exer");
        // The range below gives a value for the first field of this index, the map. The second
        // field sorts the rows, so that the list holds the heading first, then part 1 and part 2.
        rows.setIndexFieldNames("ExerciseMapNo;OrderNo");
        rows.setRange({mapNo}, {mapNo});
        rows.open();
        for (rows.first(); !rows.eof(); rows.next())
            exercises << rows["ExerciseNo"].asInteger();
    }
    ASSERT_EQ(exercises.size(), 3);

    school.pupil(kPupil, "Sanne")
        .settings(kPupil, {{"Status", "Toetsen"},
                           {"ExerciseMapNo", mapNo},
                           {"ExerciseNo", exercises[1]},
                           {"DeltaThinkingTime", 0},
                           {"Ex45PercCorrect", 80},
                           {"Ex45SumCorrectNorm", 1},
                           {"Ex45SkipWordCount", 2},
                           {"Ex45DenkTijd", 10},
                           {"UseAllenDenktijd", false}});
    // The host is started from the installation's own folder, so it and the plug-in are placed
    // there first.
    for (const char* program : {"vnt_runloophost", "exc_45.so"})
        ASSERT_TRUE(QFile::copy(QString(VNT_PROGRAM_DIR) + "/" + program,
                                school.programFolder() + "/" + program))
            << program;
    QProcess host;
    // Error output is joined to the normal output, so a failed check below shows both.
    host.setProcessChannelMode(QProcess::MergedChannels);
    // After the pupil number come the actions of the run, in order: a space, one answer for each
    // of the four sums, and the close.
    host.start(school.programFolder() + "/vnt_runloophost",
               {QString::number(kPupil), "space", "answer:10", "answer:10", "answer:10",
                "answer:10", "close"});
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString out = QString::fromLocal8Bit(host.readAll());
    EXPECT_EQ(host.exitCode(), 0) << out.toStdString();

    const QList<QVariantMap> results = school.resultsOf(kPupil);
    ASSERT_EQ(results.size(), 1) << out.toStdString();
    EXPECT_EQ(results[0]["ExerciseNo"].toInt(), exercises[1]);
    EXPECT_TRUE(results[0]["ResultsOK"].toBool());
    // Passing part 1 moves the pupil on to part 2, the next row of the imported map.
    EXPECT_EQ(school.settingsOf(kPupil)["ExerciseNo"].toInt(), exercises[2]);
}

} // namespace
