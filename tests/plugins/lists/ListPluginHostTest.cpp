// The list plug-ins under the test host: what each exports, and Stop at once turn after
// turn (the frame's part, shown by the fill-in game).
#include "tests/plugins/lists/ListPluginHostFixture.h"

#include <QDate>

using vnt::test::ListPluginHostTest;

namespace {
constexpr int kPupil = vnt::test::kHostPupil;
const char* const kPlugins[] = {"exc_3.so",  "exc_4.so",  "exc_33.so", "exc_1.so",
                                "exc_30.so", "exc_52.so", "exc_53.so"};
} // namespace

// Lists the dynamic symbols of each built plug-in with nm and keeps the functions. Anything
// exported besides MakeForm, such as a C++ method that was not hidden, appears in the list and
// fails the comparison.
TEST_F(ListPluginHostTest, EachPlugInExportsOnlyMakeForm) {
    for (const char* plugin : kPlugins) {
        QProcess nm;
        nm.start("nm", {"-D", "--defined-only", QString(VNT_PROGRAM_DIR) + "/" + plugin});
        ASSERT_TRUE(nm.waitForFinished(30000)) << "nm from binutils";
        QStringList functions;
        // A line reads "address type name", so section 1 is the type and section 2 the name. "T"
        // marks a global function; data and weak symbols have other letters and are left out.
        for (const QString& line : QString::fromLocal8Bit(nm.readAllStandardOutput()).split('\n'))
            if (line.section(' ', 1, 1) == "T")
                functions << line.section(' ', 2);
        EXPECT_EQ(functions, QStringList{"MakeForm"}) << plugin;
    }
}

TEST_F(ListPluginHostTest, StoppingAtOnceAbortsTurnAfterTurn) {
    int exitCode = -1;
    const QStringList out = run("exc_4.so", 9101, {"--twice", "click:WordBankCell2"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    // Counts whole output lines, one for each of the two turns.
    EXPECT_EQ(out.count("still mapped: no"), 2);
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    // Each turn leaves its own row, even with nothing done.
    ASSERT_EQ(rows.size(), 2);
    for (const QVariantMap& row : rows) {
        EXPECT_EQ(row["Afgebroken"].toInt(), 1);
        EXPECT_EQ(row["ItemCount"].toInt(), 0);
        EXPECT_EQ(row["CorrectCount"].toInt(), 0);
        EXPECT_TRUE(row["Report"].toString().endsWith("{b}Oefening afgebroken!\r\n"));
    }
}
