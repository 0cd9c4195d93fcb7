// The six automation modules: what each one is (a table of their differences), the sums
// of their matrices, and the few places where a module behaves differently in a session.
#include "foundation/Misc.h"
#include "foundation/lists/PList.h"
#include "plugins/automation/core/AutomationModule.h"
#include "plugins/automation/core/DrillSession.h"
#include "plugins/automation/core/MatrixLayout.h"
#include "plugins/automation/core/StatusList.h"
#include "tests/support/ManualClock.h"
#include "tests/support/SeededRandomSource.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::automation;

namespace {

// The five addition and subtraction modules share this text, including the space before the line
// break. The tables have their own wording without that space, so the two are not interchangeable.
const char* const kAdditionPractice =
    "Vul het antwoord in en druk dan op Enter. \r\nKlik hier om te beginnen.";
const char* const kHelp = "Vul het antwoord in en druk op Enter.";
const char* const kAllDone = "\rJe bent klaar.\rKlik op Stop.";
const char* const kAdditionKeys = "0123456789-><=+x:,";

} // namespace

// Pins the module table value by value. The rows are filled by position, so a new field has to go
// in the same place in the struct and in each row.
TEST(ModuleTable, EveryModuleAsItIsDescribed) {
    const struct {
        int page;
        const char* title;
        int total;
        const char* prefix;
        const char* passed;
        // Written out in full because the spelling varies: Ex40DenkTijd and Ex45DenkTijd have a
        // capital T, the other four do not. The three other Ex fields are built from the page
        // number.
        const char* denkTijd;
        const char* testStart;
        const char* practiceStart;
        const char* help;
        const char* allDone;
        const char* keys;
        bool keysOnlyWhileTiming;
        int interval;
        // The sum takes the place of %1. For the tables, 3 x 4 becomes "{w}3 x 4 = [12]  (buiten
        // de tijd)", with two spaces before the bracket.
        const char* lateTestLine;
        bool sumsWithAnswer;
        bool clickHidesCross;
        bool okByScore;
        const char* seedFile;
    } cases[] = {
        {44, "optellen en aftrekken tot 5", 42, "sltot5", "Tot5Gehaald", "Ex44Denktijd",
         "Ik ga je toetsen om te kijken hoe ver je nu bent met de sommen tot 5. \r\nKlik hier om "
         "te beginnen.",
         kAdditionPractice, kHelp, kAllDone, kAdditionKeys, true, 100, "%1 (buiten de tijd)", true,
         false, true, ""},
        {39, "optellen en aftrekken tot 10", 132, "sltot10", "Tot10Gehaald", "Ex39Denktijd",
         "Ik ga je toetsen om te kijken hoe ver je nu bent met de sommen tot 10. \r\nKlik hier "
         "om te beginnen.",
         kAdditionPractice, kHelp, kAllDone, kAdditionKeys, true, 100, "%1 (buiten de tijd)", true,
         true, false, ""},
        {40, "optellen en aftrekken tot 20", 100, "sltot20", "Tot20Gehaald", "Ex40DenkTijd",
         "Ik ga je toetsen om te kijken hoe ver je nu bent met de sommen tot 20. \r\nKlik hier "
         "om te beginnen.",
         kAdditionPractice, "Vul het antwoord in en druk op Enter.\rDoe je best.", kAllDone,
         kAdditionKeys, true, 100, "%1 (buiten de tijd)", true, false, false, ""},
        {41, "optellen en aftrekken tot 20 over het tiental", 72, "slover10", "Tot20Over10Gehaald",
         "Ex41Denktijd",
         "Ik ga je toetsen om te kijken hoe ver je nu bent met de moeilijke sommen tot 20. "
         "\r\nKlik hier om te beginnen.",
         kAdditionPractice, kHelp, kAllDone, kAdditionKeys, true, 100, "%1 (buiten de tijd)", true,
         false, false, ""},
        {45, "optellen en aftrekken tot 100", 100, "sltot100", "Tot100Gehaald", "Ex45DenkTijd",
         "Ik ga je toetsen om te kijken hoe ver je nu bent met de sommen tot 100. \r\nKlik hier "
         "om te beginnen.",
         kAdditionPractice, kHelp, kAllDone, kAdditionKeys, true, 100, "%1 (buiten de tijd)", true,
         false, false, ""},
        {5, "tafels", 121, "sltom", "TafelsGehaald", "Ex5Denktijd",
         "Ik ga je toetsen om te kijken hoe ver je bent met de tafels. \r\nKlik hier om te "
         "beginnen.",
         "Vul het antwoord in en druk dan op Enter.\r\nKlik hier om te beginnen.", kHelp,
         "\r\nKlik op de knop Stop.", "0123456789", false, 1000, "{w}%1  (buiten de tijd)", false,
         true, false, "tables.txt"},
    };
    // A set drops duplicates, so a size of 6 after six modules proves that no two share a
    // background or a motif.
    QSet<TColor> backgrounds;
    QSet<int> motifs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const AutomationModule* m = findAutomationModule(c.page);
        ASSERT_NE(m, nullptr);
        const QString ex = QStringLiteral("Ex%1").arg(c.page);
        EXPECT_EQ(m->title, c.title);
        EXPECT_EQ(m->totalSumCount, c.total);
        EXPECT_EQ(m->statusFilePrefix, c.prefix);
        EXPECT_EQ(m->passedField, c.passed);
        EXPECT_EQ(m->percCorrectField, ex + "PercCorrect");
        EXPECT_EQ(m->skipWordCountField, ex + "SkipWordCount");
        EXPECT_EQ(m->sumCorrectNormField, ex + "SumCorrectNorm");
        EXPECT_EQ(m->denkTijdField, c.denkTijd);
        EXPECT_EQ(m->testStartText, c.testStart);
        EXPECT_EQ(m->practiceStartText, c.practiceStart);
        EXPECT_EQ(m->helpText, c.help);
        EXPECT_EQ(m->allDoneHelpText, c.allDone);
        EXPECT_EQ(m->sumKeys, c.keys);
        EXPECT_EQ(m->keysOnlyWhileTiming, c.keysOnlyWhileTiming);
        EXPECT_EQ(m->timerInterval, c.interval);
        EXPECT_EQ(m->lateTestLine, c.lateTestLine);
        EXPECT_EQ(m->personalSumsWithAnswer, c.sumsWithAnswer);
        EXPECT_EQ(m->balloonClickHidesCross, c.clickHidesCross);
        EXPECT_EQ(m->plannedPracticeOkByScore, c.okByScore);
        EXPECT_EQ(m->seedFile, c.seedFile);
        backgrounds.insert(m->background);
        motifs.insert(int(m->motif));
    }
    // One look per module, so a child sees which drill it is in.
    EXPECT_EQ(backgrounds.size(), 6);
    EXPECT_EQ(motifs.size(), 6);
    // The list of modules has to come in rising page order, which is not the order of the cases
    // above.
    QList<int> order;
    for (const AutomationModule* m : automationModules())
        order << m->page;
    EXPECT_EQ(order, (QList<int>{5, 39, 40, 41, 44, 45}));
}

// The sums of each matrix: how many additions, subtractions or products, each one right,
// every number in the module's range, no cell twice, and how many cross the ten.
TEST(ModuleSums, EachMatrixHoldsTheSumsOfItsModule) {
    // The counts follow from the ranges. To 5 there are 6+5+4+3+2+1 = 21 pairs whose sum is at
    // most 5, and to 10 there are 11+10+...+1 = 66. The tables have 11 x 11 = 121 products.
    // Additions, subtractions and products together must equal the module's total, such as 66 + 66
    // = 132.
    const struct {
        int page;
        int additions;
        int subtractions;
        int products;
        int smallest; // of every number in a sum
        int largest;
        // -1 means that crossings are not checked for that module.
        int crossing; // additions and subtractions that cross the ten
    } cases[] = {
        {44, 21, 21, 0, 0, 5, 0},   {39, 66, 66, 0, 0, 10, 0},   {40, 50, 50, 0, 1, 20, 36},
        {41, 36, 36, 0, 2, 18, 72}, {45, 50, 50, 0, 0, 100, -1}, {5, 0, 0, 121, 0, 100, -1},
    };
    // The anchors refuse stray characters around the sum. The hyphen stands last in its class, so
    // it means a minus sign and not a range. For "12 - 7 = [5]" the groups are 12, -, 7 and 5.
    const QRegularExpression form(R"(^(\d+) ([+x-]) (\d+) = \[(\d+)\]$)");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const QStringList sums = defaultSumSet(c.page);
        EXPECT_EQ(sums.size(), findAutomationModule(c.page)->totalSumCount);
        int plus = 0, minus = 0, times = 0, crossing = 0;
        // Both start outside the range of the matrices, so the first sum replaces them.
        int smallest = 1000, largest = -1;
        QSet<QString> cells;
        for (const QString& sum : sums) {
            const auto m = form.match(sum);
            ASSERT_TRUE(m.hasMatch()) << sum.toStdString();
            const int a = m.captured(1).toInt(), b = m.captured(3).toInt();
            const int answer = m.captured(4).toInt();
            const QString op = m.captured(2);
            if (op == "+") {
                ++plus;
                EXPECT_EQ(answer, a + b) << sum.toStdString();
                // The condition adds 0 or 1. 7 + 6 counts, with both below ten and 13 above it; 6
                // + 4 does not, because it stops at ten.
                crossing += a < 10 && b < 10 && a + b > 10;
            } else if (op == "-") {
                ++minus;
                EXPECT_EQ(answer, a - b) << sum.toStdString();
                // Crossing means that the units are too few: 12 - 7 counts since 2 < 7, while 15 -
                // 3 does not since 5 is not below 3. Starting from 10 or 20 does not count either.
                crossing += a > 10 && a < 20 && a % 10 < b && b < 10;
            } else {
                ++times;
                EXPECT_EQ(answer, a * b) << sum.toStdString();
            }
            // The answer is included, so a sum whose result leaves the module's range is caught
            // too.
            smallest = std::min({smallest, a, b, answer});
            largest = std::max({largest, a, b, answer});
            cells.insert(matrixCellId(sum));
        }
        EXPECT_EQ(plus, c.additions);
        EXPECT_EQ(minus, c.subtractions);
        EXPECT_EQ(times, c.products);
        EXPECT_EQ(smallest, c.smallest);
        EXPECT_EQ(largest, c.largest);
        if (c.crossing >= 0) {
            EXPECT_EQ(crossing, c.crossing);
        }
        // Two sums with the same cell id would make the set smaller than the list.
        EXPECT_EQ(cells.size(), sums.size());
    }
    // A page without a module gives an empty list rather than an error.
    EXPECT_TRUE(defaultSumSet(3).isEmpty());
}

// Every sum of a module has its cell in the panel, in rows of the module's columns; the
// tables put the multiplier in the row and the table in the column.
TEST(ModuleMatrix, EverySumHasItsCellInsideThePanel) {
    // Columns times rows is the module's total, for example 11 x 12 = 132 and 9 x 8 = 72.
    const struct {
        int page;
        int columns;
        int rows;
    } cases[] = {{44, 7, 6}, {39, 11, 12}, {40, 10, 10}, {41, 9, 8}, {45, 10, 10}, {5, 11, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        const QList<MatrixCellPlace> places = matrixLayout(*findAutomationModule(c.page));
        ASSERT_EQ(places.size(), findAutomationModule(c.page)->totalSumCount);
        // Counting distinct edges checks the grid: a cell one pixel out of line would add an extra
        // column or row.
        QSet<int> lefts, tops;
        for (const MatrixCellPlace& place : places) {
            EXPECT_TRUE(QRect(QPoint(0, 0), MatrixPanelSize).contains(place.geometry));
            lefts.insert(place.geometry.left());
            tops.insert(place.geometry.top());
        }
        EXPECT_EQ(lefts.size(), c.columns);
        EXPECT_EQ(tops.size(), c.rows);
    }
    const QList<MatrixCellPlace> tables = matrixLayout(*findAutomationModule(5));
    // Rows are 11 cells long and both factors start at 0, so 3 x 4 is at 3 * 11 + 4 = 37.
    const MatrixCellPlace& threeFours = tables.at(3 * 11 + 4);
    EXPECT_EQ(threeFours.cellId, "3x4");
    EXPECT_EQ(threeFours.text, "3 x 4");
    EXPECT_EQ(tables.first().cellId, "0x0");
    EXPECT_EQ(tables.last().text, "10 x 10");
}

namespace {

// Stands in for the window. The session passes accepted keys to passKeyToSum(), which collects
// them and on Enter hands the typed text back through answer(), so a test can play a whole session
// with keys alone.
class ModuleView final : public DrillView {
public:
    // Must be set before the first Enter, which dereferences it. The session needs the view to be
    // constructed, so begin() fills this in afterwards.
    DrillSession* session = nullptr;
    QString typed;
    bool entering = false;
    bool cross = false;
    QStringList balloons;
    void showBalloon(const QString& text) override { balloons << text; }
    void showSum(const QString&) override {
        typed.clear();
        entering = true;
    }
    void retrySum() override {
        typed.clear();
        entering = true;
    }
    void endInput() override { entering = false; }
    void showCross(bool shown) override { cross = shown; }
    void passKeyToSum(QChar key) override {
        // Keys that arrive while no sum is open are dropped.
        if (!entering)
            return;
        if (key == QChar(13)) {
            // Input is closed before the answer goes in. The session may call showSum() or
            // retrySum() from within answer(), and closing afterwards would shut the entry that
            // was just opened.
            entering = false;
            session->answer(typed);
        } else {
            typed += key;
        }
    }
    QString typedText() const override { return typed; }
};

class ModuleStore final : public DrillStore {
public:
    // Stays empty until the session writes its outcome, so checking it also tells whether the
    // session reached its end.
    std::optional<DrillOutcome> written;
    QString write(const DrillOutcome& outcome, const TStatusList&) override {
        written = outcome;
        return {};
    }
};

// One session of a module on the given sums, driven by keys.
class ModuleSessionTest : public ::testing::Test {
protected:
    // May be called again within one test, but it adds to the shared status list, so the caller
    // clears that first. The default thinking time of 5 is in seconds.
    void begin(int page, bool testing, const QStringList& sums, int norm = 80, int sumNorm = 2,
               int denkTijd = 5) {
        statusList.SetSumCorrectNorm(sumNorm);
        DrillSettings s;
        s.module = findAutomationModule(page);
        s.testing = testing;
        // A test gets its items straight from the given sums. Practice first puts them in the
        // status list as records and then asks the list what to practise.
        if (testing) {
            s.items = statusList.PrepareTest(sums);
        } else {
            for (const QString& sum : sums) {
                statusList.AddRecord();
                statusList.SetValueByName("SumStr", sum);
            }
            s.items = statusList.PracticeItems();
        }
        s.denkTijd = denkTijd;
        s.skipWordCount = 2;
        s.percCorrect = norm;
        s.firstName = "Sanne";
        s.header = "{h}kop";
        session = std::make_unique<DrillSession>(s, statusList, plist, view, store);
        // Points the view at the new session before start(), as a second begin() destroys the
        // earlier one.
        view.session = session.get();
        session->start();
    }
    // One string plays several actions: a space clicks the balloon, digits fill in the sum and
    // "\r" is Enter. So "9\r 9\r" is a wrong answer, the retry click and a second answer.
    void type(const QString& keys) {
        for (QChar key : keys)
            session->keyPressed(key);
    }
    // From "3 x 4 = [12]" the part after the bracket is "12]", and dropping the last character
    // leaves "12". The item must end in its closing bracket.
    QString answerOf(const QString& item) const {
        return item.mid(item.indexOf('[') + 1).chopped(1);
    }

    test::ManualClock clock;
    test::SeededRandomSource random{5};
    TStatusList statusList;
    TPList plist{"ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|"};
    ModuleView view;
    ModuleStore store;
    // Declared last so that it is destroyed first, while the lists, view and store it was given
    // still exist.
    std::unique_ptr<DrillSession> session;
};

// The answers lie between 1 and 5, so a 9 is wrong for whichever sum comes up.
QStringList tenSums() {
    return {"1 + 1 = [2]", "1 + 2 = [3]", "1 + 3 = [4]", "1 + 4 = [5]", "2 + 2 = [4]",
            "2 + 3 = [5]", "2 - 1 = [1]", "3 - 1 = [2]", "4 - 1 = [3]", "5 - 1 = [4]"};
}

} // namespace

// A completed test of 10 with 8 right, while nothing is mastered yet (a norm of 2 times in a
// row): practice is planned in every module, yet the module to 5 marks the row right since
// its own score reaches the norm of 80.
TEST_F(ModuleSessionTest, PlannedPracticeAfterAGoodTestIsRightOnlyInTheModuleToFive) {
    for (const auto& [page, ok] : {std::pair{44, true}, std::pair{39, false}}) {
        SCOPED_TRACE(page);
        // The second module must start with an empty list, and without the first one's outcome,
        // which would otherwise satisfy the check on written.
        statusList.clear();
        store.written.reset();
        begin(page, true, tenSums());
        type(" ");
        for (int i = 0; i < 10; ++i) {
            const QString item = session->currentItem();
            // Two wrong answers out of ten give 80 percent, exactly the norm, so this also pins
            // that reaching the norm is enough. The answer is read from the current item because
            // the session chooses the order.
            type((i < 2 ? QString("9") : answerOf(item)) + QChar(13));
        }
        ASSERT_TRUE(store.written);
        EXPECT_EQ(store.written->percCorrect, 80);
        EXPECT_EQ(store.written->resultsOK, ok);
        EXPECT_TRUE(session->balloonText().startsWith(
            "Dat is al prima, maar we oefenen de sommen nog eens kort, Sanne."));
        EXPECT_TRUE(store.written->reportLines.contains(
            "Ik heb sommen gepland uit deze automatiseringsmodule voor Sanne om te "
            "automatiseren. "));
    }
}

// Practice with 1 of 2 sums right: the module to 5 still marks the row wrong (50 < 80).
TEST_F(ModuleSessionTest, PlannedPracticeWithALowScoreStaysWrongInTheModuleToFive) {
    begin(44, false, {"1 + 1 = [2]", "2 + 2 = [4]"});
    type(" ");
    type("9\r 9\r"); // wrong, retry, wrong again: skipped
    // The space leaves the skipped sum and brings up the other one. Answering that right makes 1
    // of 2, or 50 percent.
    type(" ");
    type(answerOf(session->currentItem()) + "\r");
    ASSERT_TRUE(store.written);
    EXPECT_FALSE(store.written->resultsOK);
}

// After a wrong try, the click on the retry balloon takes the cross away in the modules to
// 10 and of the tables; the others keep it until the next sum.
TEST_F(ModuleSessionTest, TheRetryClickTakesTheCrossAwayWhereTheModuleDoes) {
    for (const auto& [page, crossAfterClick] :
         {std::pair{39, false}, std::pair{5, false}, std::pair{45, true}, std::pair{44, true}}) {
        SCOPED_TRACE(page);
        statusList.clear();
        // The answer 1 typed below is wrong for both 12 and 7, so one key sequence serves all four
        // modules.
        begin(page, false, {page == 5 ? "3 x 4 = [12]" : "3 + 4 = [7]"});
        type(" ");
        type("1\r");
        // Makes sure that the next space is the retry click. Otherwise the state of the cross
        // would say nothing about it.
        ASSERT_EQ(session->balloonAction(), DrillSession::ActionRetry);
        EXPECT_TRUE(view.cross);
        type(" ");
        EXPECT_EQ(view.cross, crossAfterClick);
    }
}

// The tables: only digits reach the sum, a late right test answer is marked wrong in the
// report, the personal sums keep the sum without the answer, the bar moves once a second,
// and Help at the end says to press Stop.
TEST_F(ModuleSessionTest, TheTablesTakeDigitsOnlyAndMarkLateAnswers) {
    DoSavePSums = true;
    begin(5, true, {"3 x 4 = [12]", "2 x 5 = [10]"});
    EXPECT_EQ(view.balloons.last(), findAutomationModule(5)->testStartText);
    type(" ");
    // The view takes whatever it is handed, so the 12 that remains shows that the session filtered
    // the other characters.
    type("1+-x,2");
    EXPECT_EQ(view.typed, "12");
    // Emptied by hand, or the real answer would be typed behind the 12.
    view.typed.clear();
    const QString first = session->currentItem();
    // 6000 milliseconds is past the thinking time of 5 seconds, so the answer that follows is
    // right but late.
    clock.advance(6000);
    type(answerOf(first) + "\r");
    const QString second = session->currentItem();
    type("77\r");
    ASSERT_TRUE(store.written);
    EXPECT_TRUE(store.written->reportLines.contains("{w}" + first + "  (buiten de tijd)"));
    EXPECT_TRUE(store.written->reportLines.contains("{w}" + second + " 77"));
    // Both sums are kept: the one answered late as well as the one answered wrongly.
    EXPECT_EQ(plist.RecordCount(), 2);
    EXPECT_FALSE(plist.Text().contains("77")) << plist.Text().toStdString();
}

TEST_F(ModuleSessionTest, TheTablesPracticeAndHelpTexts) {
    begin(5, false, {"3 x 4 = [12]"});
    EXPECT_EQ(view.balloons.last(),
              "Vul het antwoord in en druk dan op Enter.\r\nKlik hier om te beginnen.");
    type(" ");
    session->helpClicked();
    EXPECT_EQ(view.balloons.last(), "Vul het antwoord in en druk op Enter.");
    // The single sum is now done, so the same Help click gives the closing text in place of the
    // instruction.
    type("12\r");
    session->helpClicked();
    EXPECT_EQ(view.balloons.last(), "\r\nKlik op de knop Stop.");
}
