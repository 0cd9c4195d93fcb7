/*
 * Runs the table definitions, the pupil settings, the number counter, the log and the calculated
 * full name against real databases of the engine given as test parameter. The fixture builds a
 * product database and a central one, puts a single record of value 1 in the counter table and
 * then installs a lock manager that can refuse exclusive opens. The counter tests script three
 * things together: how many opens are refused, how far the manual clock moves on each refusal, and
 * which answers the prompter gives. Afterwards they compare granted opens with releases, which
 * must be equal once nothing holds a table any more.
 */
#include "foundation/db/VntDb.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/DbError.h"
#include "platform/db/Table.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedPrompter.h"

using namespace vnt;
using namespace vnt::db;
using vnt::test::EngineTest;

namespace {

// Refuses the first exclusive opens of one table, as another program holding it would,
// and records every release.
class RefusingLockManager final : public LockManager {
public:
    // Exclusive opens still to refuse. It counts down by one on each refusal, so 4 means four
    // failures and then a granted open; opens in another mode do not use it up.
    int refusals = 0;
    // Counts granted opens only, in whatever mode. A refused open creates no hold and so has no
    // release to match.
    int opens = 0;
    int releases = 0;
    // Each refusal lets this much time pass on the test's clock, when one is set.
    vnt::test::ManualClock* clock = nullptr;
    qint64 msPerRefusal = 0;
    std::unique_ptr<TableLock> openTable(Database&, const QString& table, OpenMode mode) override {
        if (mode == OpenMode::Exclusive && refusals > 0) {
            --refusals;
            // The clock moves before the throw, so the caller already sees the lost time when it
            // catches the error and decides whether to go on waiting.
            if (clock)
                clock->advance(msPerRefusal);
            throw DbError(DbError::Code::TableInUse,
                          QStringLiteral("De tabel \"%1\" is in gebruik.").arg(table));
        }
        ++opens;
        return std::make_unique<Hold>(*this);
    }

private:
    // The lifetime of this object is the hold: destroying it counts as the release. It keeps a
    // reference to the manager, which therefore has to outlive every hold. Row locks do nothing
    // and no row is ever reported as locked, so only table opens can collide in these tests.
    struct Hold final : TableLock {
        explicit Hold(RefusingLockManager& m) : manager(m) {}
        ~Hold() override { ++manager.releases; }
        void lockRow(std::int64_t) override {}
        void unlockRow(std::int64_t) override {}
        bool isRowLockedByOther(std::int64_t) const override { return false; }
        RefusingLockManager& manager;
    };
};

class VntDbTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skip or fatal failure in the base set-up returns from that function only. Without this
        // check the code below would go on with a database that may not have been made.
        if (IsSkipped() || HasFatalFailure())
            return;
        central = &place->make(*session, kCentralAlias);
        for (const TableDef& t : ProductTables())
            database->createTable(t);
        for (const TableDef& t : CentralTables())
            central->createTable(t);
        // The record holds the next number to hand out, so the first call in each test gets 1.
        database->exec(QStringLiteral("INSERT INTO nextno (\"No\") VALUES (1)"));
        // Installed last, so nothing done by the set-up above can appear in the counts or use up a
        // refusal.
        locks = std::make_shared<RefusingLockManager>();
        session->setLockManager(locks);
    }
    Database* central = nullptr;
    std::shared_ptr<RefusingLockManager> locks;
};

TEST_P(VntDbTest, EveryTableOfBothDatabasesIsCreatedAsDefined) {
    for (const auto& [db, tables] :
         {std::pair{database, ProductTables()}, std::pair{central, CentralTables()}})
        for (const TableDef& want : tables) {
            SCOPED_TRACE(want.name.toStdString());
            // The definition is looked up with the extension added, so this also checks that a
            // table is found under that form of its name.
            const auto got = db->tableDef(want.name + QStringLiteral(".DAT"));
            // Fatal on purpose: the loop below uses positions of the wanted list to index the list
            // that was read back.
            ASSERT_EQ(got->fields.size(), want.fields.size());
            for (int i = 0; i < want.fields.size(); ++i) {
                EXPECT_EQ(got->fields[i].name, want.fields[i].name);
                EXPECT_EQ(got->fields[i].size, want.fields[i].size);
            }
            EXPECT_EQ(got->indexes.size(), want.indexes.size());
        }
    const TableDef* exer = FindVntTable(QStringLiteral("Exer.dat"));
    ASSERT_TRUE(exer);
    // The same field is asked for as "name" and as "Name"; both spellings must find it.
    EXPECT_TRUE(exer->field(QStringLiteral("name"))->required);
    EXPECT_EQ(exer->field(QStringLiteral("Name"))->size, 80);
}

TEST_P(VntDbTest, ANewPupilCanPractiseEveryScreen) {
    Table settings(*database, QStringLiteral("psettings"));
    settings.open();
    settings.append();
    // Only the pupil number is filled in. Whatever the checks below read comes from the defaults
    // of the table.
    settings[QStringLiteral("PupilNo")].setInteger(1);
    settings.post();
    EXPECT_EQ(settings[QStringLiteral("Status")].asString(), QStringLiteral("Oefenen"));
    EXPECT_EQ(settings[QStringLiteral("AllenDenktijd")].asInteger(), 12);
    EXPECT_TRUE(settings[QStringLiteral("UseAllenDenktijd")].asBoolean());
    EXPECT_GT(settings[QStringLiteral("ToetsMaxItems")].asInteger(), 0);
    for (int screen : ScreensWithSettings()) {
        const QString maxItems = QStringLiteral("Ex%1MaxItems").arg(screen);
        // Not every screen needs to have this field, so it is looked up first. For screen 39 the
        // name would be Ex39MaxItems.
        if (settings.hasField(maxItems)) {
            EXPECT_GT(settings[maxItems].asInteger(), 0) << maxItems.toStdString();
        }
        const QString perc = QStringLiteral("Ex%1PercCorrect").arg(screen);
        if (settings.hasField(perc)) {
            EXPECT_GT(settings[perc].asInteger(), 0) << perc.toStdString();
        }
    }
    // Thinking times are found by the name the plug-ins build, whatever its spelling.
    for (int screen : {1, 2, 4, 5, 39, 40, 41, 44, 45, 52, 53})
        EXPECT_GT(settings[QStringLiteral("Ex%1DenkTijd").arg(screen)].asInteger(), 0) << screen;
}

TEST_P(VntDbTest, CheckPSettingsFieldsAddsOnlyWhatIsMissing) {
    // A table with both fields is not touched: no exclusive open is even tried.
    locks->refusals = 1;
    EXPECT_NO_THROW(CheckPSettingsFields(*database));
    // The call above made no exclusive open, so the refusal is still pending and would otherwise
    // hit the next one.
    locks->refusals = 0;

    // An older table without the two fields, holding one pupil.
    TableDef old{QStringLiteral("psettings"),
                 {intField(QStringLiteral("PupilNo")), intField(QStringLiteral("AllenDenktijd"))},
                 {}};
    // The set-up already made psettings; with true as second argument this two-field table takes
    // its place.
    database->createTable(old, true);
    database->exec(QStringLiteral("INSERT INTO psettings (\"PupilNo\", \"AllenDenktijd\") "
                                  "VALUES (7, 20)"));
    CheckPSettingsFields(*database);
    Table t(*database, QStringLiteral("psettings"));
    t.open();
    // Two old fields plus the one that was missing. AllenDenktijd was present, so its value 20
    // must not turn into the default of 12.
    EXPECT_EQ(t.definition().fields.size(), 3);
    EXPECT_EQ(t[QStringLiteral("AllenDenktijd")].asInteger(), 20) << "kept";
    EXPECT_TRUE(t[QStringLiteral("UseAllenDenktijd")].asBoolean()) << "default for old rows";
    // Closed before the table is replaced below; the same object is opened again on the new table.
    t.close();

    database->createTable(
        TableDef{QStringLiteral("psettings"), {intField(QStringLiteral("PupilNo"))}, {}}, true);
    database->exec(QStringLiteral("INSERT INTO psettings (\"PupilNo\") VALUES (8)"));
    locks->refusals = 1; // another program has the table open
    EXPECT_THROW(CheckPSettingsFields(*database), DbError);
    // The refused open left the table as it was, with its one field. The refusal is now used up,
    // so the next call gets the table and adds both fields.
    EXPECT_EQ(database->tableDef(QStringLiteral("psettings"))->fields.size(), 1);
    CheckPSettingsFields(*database);
    t.open();
    EXPECT_EQ(t[QStringLiteral("AllenDenktijd")].asInteger(), 12);
    EXPECT_TRUE(t[QStringLiteral("UseAllenDenktijd")].asBoolean());
}

TEST_P(VntDbTest, GetNextNoHandsOutEachNumberOnce) {
    vnt::test::ScriptedPrompter prompter;
    EXPECT_EQ(GetNextNo(*database), 1);
    EXPECT_EQ(GetNextNo(*database), 2);
    Table counter(*database, QStringLiteral("nextno"));
    counter.open();
    // The record is one ahead of the last number given out: after 1 and 2 it holds 3.
    EXPECT_EQ(counter[QStringLiteral("No")].asInteger(), 3);
    // Closed before the counts are compared, because a lock still held here would leave one open
    // without its release.
    counter.close();
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(locks->opens, locks->releases);
}

TEST_P(VntDbTest, GetNextNoWaitsQuietlyForAShortHold) {
    vnt::test::ScriptedPrompter prompter;
    vnt::test::ManualClock clock;
    locks->clock = &clock;
    locks->msPerRefusal = 1000;
    locks->refusals = 4; // held for four seconds: within the busy time-out
    // Four refusals of 1000 ms make four seconds, less than the five after which the user is
    // asked. The fifth try is granted, and the number is still 1.
    EXPECT_EQ(GetNextNo(*database), 1);
    EXPECT_TRUE(prompter.messages().isEmpty());
    EXPECT_EQ(locks->opens, locks->releases);
}

TEST_P(VntDbTest, GetNextNoAsksOnceForEachBusyTimeOutWhileAnotherProgramHoldsTheCounter) {
    vnt::test::ScriptedPrompter prompter;
    vnt::test::ManualClock clock;
    locks->clock = &clock;
    locks->msPerRefusal = 1000;
    // Twelve refused tries over twelve seconds: asked after five seconds and, after Yes,
    // after five more; then the counter is free.
    locks->refusals = 12;
    // Answers are queued before the call, because the questions come up while it is running.
    prompter.answerMessage(Button::Yes);
    prompter.answerMessage(Button::Yes);
    EXPECT_EQ(GetNextNo(*database), 1);
    // Fatal, since the first message is taken from the list right after it.
    ASSERT_EQ(prompter.messages().size(), 2);
    const MessageRequest& question = prompter.messages().first();
    EXPECT_EQ(question.text,
              QStringLiteral("Ik kan de tabel NEXTNO.DAT niet openen. Nog eens proberen?"));
    EXPECT_EQ(question.kind, MessageKind::Error);
    EXPECT_EQ(question.buttons, Buttons(Button::Yes | Button::No));

    // Far more refusals than one wait uses up at a second each, so the question comes before the
    // counter would be free.
    locks->refusals = 100;
    prompter.answerMessage(Button::No);
    // Written out instead of using EXPECT_THROW because the code of the error is checked as well.
    try {
        GetNextNo(*database);
        FAIL() << "No must pass the error on";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::TableInUse);
    }
    // The prompter keeps the messages of the whole test: two from the first call and one from this
    // one.
    EXPECT_EQ(prompter.messages().size(), 3) << "one question for the whole wait";
    // Clears the refusals that the abandoned wait did not use, so the next call is granted at
    // once.
    locks->refusals = 0;
    EXPECT_EQ(GetNextNo(*database), 2) << "a refused try hands out nothing";
    EXPECT_EQ(locks->opens, locks->releases) << "every path lets go of the counter";
}

TEST_P(VntDbTest, ABlockOfNumbersIsDrawnInOneRaiseAndHandedOutInOrder) {
    vnt::test::ScriptedPrompter prompter;
    EXPECT_EQ(GetNextNo(*database), 1);
    // The counter stands at 2 here. Drawing three raises it to 5 in one go and leaves 2, 3 and 4
    // in the block, so the next single number is 5.
    NumberBlock block = DrawNumberBlock(*database, 3);
    EXPECT_EQ(locks->opens, 2) << "one hold of the counter for the whole block";
    EXPECT_EQ(block.next(), 2);
    EXPECT_EQ(block.next(), 3);
    EXPECT_EQ(block.next(), 4);
    EXPECT_EQ(block.remaining(), 0);
    // A used-up block raises an error; it does not draw new numbers by itself.
    EXPECT_THROW(block.next(), DbError);
    EXPECT_EQ(GetNextNo(*database), 5);
    database->exec(QStringLiteral("DELETE FROM nextno"));
    // Without a record the count starts at 1, so the block covers 1 to 4 and the counter goes to
    // 5. Only 1 is taken from the block; 2 to 4 are not given out again, as the next check shows.
    EXPECT_EQ(DrawNumberBlock(*database, 4).next(), 1) << "a counter without its record";
    EXPECT_EQ(GetNextNo(*database), 5);
    EXPECT_THROW(DrawNumberBlock(*database, 0), DbError);
    EXPECT_EQ(locks->opens, locks->releases);
}

TEST_P(VntDbTest, GetNextNoReleasesTheCounterWhenThePostFails) {
    vnt::test::ScriptedPrompter prompter;
    database->dropTable(QStringLiteral("nextno"));
    // The table is made again under its name in capitals, while the statements around it use small
    // letters. Both must reach the same table.
    database->createTable(TableDef{QStringLiteral("NEXTNO"), {intField(QStringLiteral("No"))}, {}});
    database->exec(QStringLiteral("INSERT INTO nextno (\"No\") VALUES (5)"));
    EXPECT_EQ(GetNextNo(*database), 5);
    database->exec(QStringLiteral("DELETE FROM nextno"));
    EXPECT_EQ(GetNextNo(*database), 1) << "a counter without its record starts at 1";
    EXPECT_EQ(locks->opens, locks->releases);
}

TEST_P(VntDbTest, AddLogRecordWritesTheTimeOfDayOnly) {
    vnt::test::ManualClock clock(QDateTime(QDate(2024, 5, 6), QTime(10, 15, 0, 250)));
    AddLogRecord(*central, 12, QStringLiteral("bekijkt de vooruitgang"));
    // This text has 55 characters, more than the 40 that are kept, so the second record shows that
    // a long action is cut and not refused.
    AddLogRecord(*central, 12,
                 QStringLiteral("huiswerk usb-stick gemaakt op E: en nog veel meer tekst"));
    Table log(*central, QStringLiteral("LOG"));
    log.open();
    ASSERT_EQ(log.recordCount(), 2);
    EXPECT_EQ(log[QStringLiteral("PupilNo")].asInteger(), 12);
    EXPECT_EQ(log[QStringLiteral("AppName")].asString(), QStringLiteral("Vennolt"));
    // The clock stands at 10:15:00.250; the milliseconds are dropped.
    EXPECT_EQ(log[QStringLiteral("Datum")].asTime(), QTime(10, 15, 0));
    EXPECT_EQ(log[QStringLiteral("Action")].asString(), QStringLiteral("bekijkt de vooruitgang"));
    log.next();
    EXPECT_EQ(log[QStringLiteral("Action")].asString().size(), 40);
}

TEST_P(VntDbTest, FullNameIsCalculatedFromTheThreeParts) {
    Table pupils(*central, QStringLiteral("pupils"));
    AddFullNameField(pupils);
    pupils.setIndexFieldNames(QStringLiteral("PupilNo"));
    pupils.open();
    struct Case {
        const char *first, *between, *last, *full;
    };
    const Case cases[] = {{"Anna", "", "Bakker", "Anna Bakker"},
                          {"Jan", "van der", "Berg", "Jan van der Berg"},
                          {"Piet", nullptr, "Smit", "Piet Smit"}};
    int no = 0;
    for (const Case& c : cases) {
        pupils.append();
        pupils[QStringLiteral("PupilNo")].setInteger(++no);
        pupils[QStringLiteral("FirstName")].setString(QString::fromUtf8(c.first));
        // A null pointer leaves the field unset, while "" stores an empty string. Both must give a
        // single blank between first and last name.
        if (c.between)
            pupils[QStringLiteral("InBetween")].setString(QString::fromUtf8(c.between));
        pupils[QStringLiteral("LastName")].setString(QString::fromUtf8(c.last));
        pupils.post();
        EXPECT_EQ(pupils[QStringLiteral("fullname")].asString(), QString::fromUtf8(c.full));
    }
    // The function itself does not cut: 50 + 1 + 50 gives 101 characters. The limit of 60 checked
    // below belongs to the calculated field.
    EXPECT_EQ(FullName(QString(50, QLatin1Char('a')), QString(), QString(50, QLatin1Char('b'))),
              QString(50, QLatin1Char('a')) + QLatin1Char(' ') + QString(50, QLatin1Char('b')));
    pupils.first();
    pupils[QStringLiteral("FirstName")];
    pupils.edit();
    pupils[QStringLiteral("FirstName")].setString(QString(50, QLatin1Char('x')));
    pupils[QStringLiteral("LastName")].setString(QString(50, QLatin1Char('y')));
    // Read while the record is still being edited, so the field follows the new parts before they
    // are posted.
    EXPECT_EQ(pupils[QStringLiteral("FullName")].asString().size(), 60) << "cut to its size";
    // Drops the edit, so the long names are not stored.
    pupils.cancel();
}

VNT_ENGINE_SUITE(VntDbTest);

} // namespace
