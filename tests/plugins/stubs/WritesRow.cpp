#include "StubLog.h"

#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

#include <QDate>

// A turn that writes its results row, as every exercise plug-in does: through a session
// of its own, found by the plug-ins' location rule below the program folder. The folder
// is VNT_STUB_PROGRAM_DIR (a test's installation); without it the stub only logs the call.
// VNT_STUB_RESULTS_OK=0 makes the turn a failed one.
namespace {
void makeForm(std::int32_t aPupilNo, std::int32_t aExerciseNo) {
    logStubCall(aPupilNo, aExerciseNo, "row");
    const QString programDir = qEnvironmentVariable("VNT_STUB_PROGRAM_DIR");
    if (programDir.isEmpty())
        return;
    using namespace vnt;
    try {
        SetMainDir(programDir);
        db::Session session(QStringLiteral("StubPlugin"));
        ApplyDbLocation(session, ReadDbLocation(MainDir(), DbLocationVariant::Plugin()));
        db::Table settings(session, kProductAlias, QStringLiteral("psettings"));
        settings.open();
        if (!settings.locate(QStringLiteral("PupilNo"), {aPupilNo}))
            return;
        const int exerciseNo =
            aExerciseNo >= 0 ? aExerciseNo : settings[QStringLiteral("ExerciseNo")].asInteger();
        db::Table results(session, kProductAlias, QStringLiteral("results"));
        results.open();
        results.append();
        results[QStringLiteral("PupilNo")].setInteger(aPupilNo);
        results[QStringLiteral("ExerciseNo")].setInteger(exerciseNo);
        results[QStringLiteral("ExerciseMapNo")].setInteger(
            settings[QStringLiteral("ExerciseMapNo")].asInteger());
        results[QStringLiteral("ExercisePageNo")].setInteger(2);
        results[QStringLiteral("Status")].setString(settings[QStringLiteral("Status")].asString());
        results[QStringLiteral("ResultsOK")].setBoolean(
            qEnvironmentVariable("VNT_STUB_RESULTS_OK") != QLatin1String("0"));
        results[QStringLiteral("Date")].setDate(QDate::currentDate());
        results.post();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "stub exc_2: %s\n", e.what());
    }
}
} // namespace

VNT_EXPORT_MAKEFORM(makeForm);
