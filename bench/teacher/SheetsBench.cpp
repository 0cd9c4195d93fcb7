// The worksheets of a group of 30 pupils of the large school of the benchmarks (1,000
// pupils, 750 results rows each), each with its answer sheet, printed to PDF files as the
// teacher's "Afdrukken werkblad" does: the pupil's exercise and sum list read, sheet.txt
// written, the sheet form filled, the sheet and the answer sheet printed. Run by hand:
//
//   sheets_bench [--rows-per-pupil=N]
//
// Prints the median and the slowest time of one pupil's worksheet and the rows each table
// gave for one worksheet. The goal is under 100 ms a worksheet.
#include "bench/school/BenchArguments.h"
#include "common/sheets/forms/BrSheetsForm.h"
#include "common/sheets/presentation/SheetFile.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/printwidgets/PrintDialog.h"
#include "teacher/presentation/SheetByTeacherModel.h"
#include "teacher/presentation/TeacherSession.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

using namespace vnt;

namespace {

void append(db::Session& session, const QString& table, const QVariantMap& fields) {
    db::Table t(session, kProductAlias, table);
    t.open();
    t.append();
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        t[it.key()].setValue(it.value());
    t.post();
}

// An exercise of 40 sums on a sum screen; the pupils are put on it.
void putPupilsOnWorksheetExercise(db::Session& session, const QList<int>& pupils) {
    constexpr int kMap = 910000, kExercise = 910000, kList = 910000;
    append(session, QStringLiteral("emaps"),
           {{"ExerciseMapNo", kMap}, {"OrderNo", 98}, {"Name", "Werkbladen"}});
    QStringList sums;
    for (int s = 0; s < 40; ++s)
        sums << QStringLiteral("%1 + %2 = [%3]")
                    .arg(s % 9 + 1)
                    .arg(s / 9 + 3)
                    .arg(s % 9 + s / 9 + 4);
    append(session, QStringLiteral("lists"),
           {{"WordListNo", kList}, {"Name", "Plus"}, {"Lines", sums.join("\r\n")}});
    append(session, QStringLiteral("exer"),
           {{"ExerciseNo", kExercise},
            {"ExerciseMapNo", kMap},
            {"OrderNo", 1},
            {"Page", 1},
            {"Name", "Plus tot 20"},
            {"ExercisePageNo", 3},
            {"WordListNo", kList}});
    db::Table settings(session, kProductAlias, QStringLiteral("psettings"));
    settings.open();
    for (int pupilNo : pupils) {
        if (!settings.locate(QStringLiteral("PupilNo"), {pupilNo}))
            continue;
        settings.edit();
        settings[QStringLiteral("ExerciseMapNo")].setValue(kMap);
        settings[QStringLiteral("ExerciseNo")].setValue(kExercise);
        settings.post();
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rowsPerPupil = bench::RowsPerPupilArgument();
    QTemporaryDir dir;
    bench::LargeSchoolOptions options;
    options.root = dir.path();
    options.resultsPerPupil = rowsPerPupil;
    const bench::LargeSchool school = bench::MakeLargeSchoolSaying(options);
    SetMainDir(school.programFolder);
    InitMisc();
    db::Session& session = db::defaultSession();
    teacher::TeacherSession teacherSession(session);
    teacherSession.open({});
    const QList<int> group = school.pupilNos.mid(0, 30);
    putPupilsOnWorksheetExercise(session, group);

    QTemporaryDir out;
    print::PdfFileDialog dialog(out.filePath(QStringLiteral("blad.pdf")));
    QList<double> times;
    int printed = 0;
    for (int pupilNo : group) {
        session.database(kProductAlias).resetRowsRead();
        session.database(kCentralAlias).resetRowsRead();
        dialog.setFileName(out.filePath(QStringLiteral("blad-%1.pdf").arg(pupilNo)));
        QElapsedTimer clock;
        clock.start();
        const sheets::SheetHandOver handOver;
        const teacher::WorksheetPlan plan = teacher::PupilWorksheetPlan(session, pupilNo, handOver);
        if (plan.refusal || !teacher::WriteWorksheet(plan, handOver))
            continue;
        sheets::TBrSheetsForm form(nullptr, handOver.SheetPath());
        form.FooterName = QStringLiteral("Leerling %1").arg(pupilNo);
        form.show();
        form.PrintButtonClick();
        times << clock.nsecsElapsed() / 1e6;
        printed += form.Printed ? 1 : 0;
    }
    std::sort(times.begin(), times.end());
    if (times.isEmpty()) {
        std::printf("no worksheet was made\n");
        return 1;
    }
    std::printf("%d worksheets with answer sheets to PDF: %.1f ms median, %.1f ms slowest\n",
                printed, times[times.size() / 2], times.last());
    std::printf("rows read for one worksheet:");
    for (const char* table : {"psettings", "emaps", "exer", "lists", "results"})
        std::printf(" %s %lld", table,
                    static_cast<long long>(
                        session.database(kProductAlias).rowsRead(QString::fromLatin1(table))));
    std::printf("\n");
    teacherSession.closeSentinel();
    session.closeAll();
    return 0;
}
