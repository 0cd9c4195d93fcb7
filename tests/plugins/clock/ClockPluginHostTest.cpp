// The clock plug-in under the test host, as the pupil program meets it: each page a whole
// turn, its messages clicked away in their window, then the row and the settings record.
#include "tests/plugins/lists/ListPluginHostFixture.h"

#include <QDate>
#include <QRegularExpression>

using vnt::test::ListPluginHostTest;

namespace {

constexpr int kPupil = vnt::test::kHostPupil;

// Each test gives run() a script of clicks, waits and message steps for one exercise, then reads
// the pupil's stored row and PersonalSums from the install. The script needs one "message" step
// for each message window, at the point where it opens.
class ClockHostTest : public ListPluginHostTest {
protected:
    // The lists and exercises go into `install`, so the base SetUp runs first. The last two
    // arguments of exercise() tie a page to a sum list: 9301 opens page 13 on list 1301.
    void SetUp() override {
        ListPluginHostTest::SetUp();
        install->sumList(1301, {"Hoe laat is het? [3:30]", "En nu? [14:15]", "Laatste [11:55]"});
        // All three items ask 6:00, where the clock stands at the start, so the script can count
        // its clicks from a known position. List 1304 does the same with midnight.
        install->sumList(1302, {"Zet de klok op [6:00]", "En nu op [6:00]", "Tot slot [6:00]"});
        install->sumList(1303, {"Hoe laat vertrekt de trein? [20:45]", "En deze? [7:10]"});
        install->sumList(1304, {"Middernacht [0:00]", "Nog eens middernacht [0:00]"});
        install->sumList(1305, {"[3:15]", "[14:00]", "[21:30]"});
        install->exercise(9301, 91, 1, 1, "Klok lezen", 13, 1301);
        install->exercise(9302, 91, 2, 2, "Klok zetten", 14, 1302);
        install->exercise(9303, 91, 3, 3, "Digitale klok lezen", 15, 1303);
        install->exercise(9304, 91, 4, 4, "Digitale klok zetten", 16, 1304);
        install->exercise(9305, 91, 5, 5, "Dagdelen", 17, 1305);
        QVariantMap settings;
        for (int page = 13; page <= 17; ++page) {
            // Ten is more than the longest list holds, so the lists' own lengths decide the item
            // counts in the rows.
            settings[QString("Ex%1MaxItems").arg(page)] = 10;
            settings[QString("Ex%1PercCorrect").arg(page)] = 60;
            // Page 13 skips at the second wrong phrase. Pages 14 and 17 count a first wrong answer
            // as two tries, so their limit of 3 is also reached at the second one.
            settings[QString("Ex%1SkipWordCount").arg(page)] = page == 13 ? 2 : 3;
        }
        settings["ToetsPercCorrect"] = 100;
        settings["ToetsMaxItems"] = 1;
        settings["ToetsSkipWordCount"] = 1;
        install->updateSettings(kPupil, settings);
    }

    // The size check does not end the test, and value(0) gives an empty map when there is no row,
    // so a missing row fails the field checks without a crash.
    QVariantMap onlyRow() {
        const QList<QVariantMap> rows = install->resultsOf(kPupil);
        EXPECT_EQ(rows.size(), 1);
        return rows.value(0);
    }
    QString personalSums() { return install->settingsOf(kPupil)["PersonalSums"].toString(); }
};

// A word, and time for it to fly into the phrase.
QStringList word(const QString& button) {
    // The session ignores further words and the ready button while a word is in flight, so without
    // the wait the next click would be lost.
    return {"click:" + button, "wait:600"};
}

} // namespace

// SpeedButton2 hands in the phrase and SpeedButton3 takes a word back. The hours used here sit on
// SpeedButton10 plus the hour, so 14 is "4". The run goes through one right item, one skipped
// after two wrong phrases, and one right again.
TEST_F(ClockHostTest, ReadingTheAnalogueClockRightInvalidWrongAndSkipped) {
    QStringList steps = word("SpeedButton10") + word("SpeedButton14"); // half 4
    // The window is asked to close while a phrase stands ready. That must be refused with the
    // phrase intact, because the next click still has to score 3:30.
    steps << "close"
          << "click:SpeedButton2";
    steps += word("SpeedButton10"); // "half" alone is no time
    steps << "click:SpeedButton2"
          << "message"
          << "click:SpeedButton3";
    // The item asks 14:15, "kwart over 2". This phrase means 1:45 and the next one 2:45; with a
    // limit of 2 the second one ends the item.
    steps += word("SpeedButton7") + word("SpeedButton8") + word("SpeedButton12"); // kwart voor 2
    steps << "click:SpeedButton2"
          << "message";
    steps += word("SpeedButton7") + word("SpeedButton8") + word("SpeedButton13"); // kwart voor 3
    steps << "click:SpeedButton2"
          << "message";
    steps += word("SpeedButton5") + word("SpeedButton8") + word("SpeedButton11") +
             word("SpeedButton12"); // "5 voor 1 2" is read as 5 voor 12
    steps << "click:SpeedButton2"
          << "message";
    int exitCode = -1;
    const QStringList out = run("exc_13.so", 9301, steps, &exitCode);
    const QString log = out.join('\n');
    EXPECT_EQ(exitCode, 0) << log.toStdString();
    EXPECT_FALSE(out.contains("forced")) << log.toStdString();
    EXPECT_TRUE(out.contains("close:refused")) << log.toStdString();
    EXPECT_TRUE(log.contains("message:Die tijd snap ik niet.\nKijk het nog eens na."))
        << log.toStdString();
    EXPECT_TRUE(log.contains("message:Dat is fout, probeer het nog eens.")) << log.toStdString();
    EXPECT_TRUE(log.contains("message:We proberen een andere opdracht.")) << log.toStdString();
    EXPECT_TRUE(log.contains("message:Je bent klaar met deze oefening.")) << log.toStdString();
    const QVariantMap row = onlyRow();
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 13);
    EXPECT_EQ(row["ExerciseName"].toString(), "1. Klok lezen");
    EXPECT_EQ(row["ItemCount"].toInt(), 3);
    EXPECT_EQ(row["CorrectCount"].toInt(), 2);
    // Two right out of three rounds to 67, which is above the page's norm of 60.
    EXPECT_EQ(row["PercCorrect"].toInt(), 67);
    EXPECT_TRUE(row["ResultsOK"].toBool());
    EXPECT_EQ(row["Afgebroken"].toInt(), 0);
    // The two wrong phrases count; the phrase that was no time does not.
    EXPECT_EQ(row["Herkansingen"].toInt(), 2);
    EXPECT_EQ(row["Status"].toString(), "Oefenen");
    const QString report = row["Report"].toString();
    EXPECT_TRUE(report.startsWith("{h}Klok lezen - ")) << report.toStdString();
    EXPECT_TRUE(report.contains("\r\nHoe laat is het? [3:30] \r\n")) << report.toStdString();
    EXPECT_TRUE(report.contains("{w}En nu? [14:15], kwart voor 2, kwart voor 3 (overgeslagen)"))
        << report.toStdString();
    EXPECT_FALSE(report.contains("{i}")) << "Help writes no line";
    // A reading page stores the wrong phrases themselves, while a setting page stores the item
    // asked.
    EXPECT_TRUE(personalSums().contains("|kwart voor 2|")) << personalSums().toStdString();
    EXPECT_TRUE(personalSums().contains("|kwart voor 3|")) << personalSums().toStdString();
}

// SpeedButton4 hands in the setting, 25 turns the clock five minutes on and 24 five minutes back.
// The hands are not reset between items, so the clicks for an item count from where the last one
// left them: 6:00, 6:05, 6:10 and back to 6:00.
TEST_F(ClockHostTest, SettingTheAnalogueClockWithClicksAndAHeldButton) {
    const QStringList steps = {"click:WordBankCell1",
                               "message",            // Help
                               "click:SpeedButton4", // 6:00 is right at once
                               "hold:SpeedButton25:100",
                               "click:SpeedButton4", // held shorter than a repeat: 6:05
                               "message",
                               "click:SpeedButton25", // 6:10
                               "click:SpeedButton4",
                               "message", // the second wrong setting skips
                               "click:SpeedButton24",
                               "click:SpeedButton24", // back to 6:00
                               "click:SpeedButton4",
                               "message"};
    int exitCode = -1;
    const QStringList out = run("exc_13.so", 9302, steps, &exitCode);
    const QString log = out.join('\n');
    EXPECT_EQ(exitCode, 0) << log.toStdString();
    EXPECT_TRUE(log.contains("message:Zet de klok op de juiste tijd. Klik op de vakjes om de "
                             "wijzers te draaien."))
        << log.toStdString();
    EXPECT_TRUE(log.contains("message:Dat is niet goed, probeer het nog eens."))
        << log.toStdString();
    const QVariantMap row = onlyRow();
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 14);
    EXPECT_EQ(row["ItemCount"].toInt(), 3);
    EXPECT_EQ(row["CorrectCount"].toInt(), 2);
    // One failed item gives all three: its first wrong setting already makes two tries.
    EXPECT_EQ(row["Herkansingen"].toInt(), 3);
    EXPECT_TRUE(
        row["Report"].toString().contains("{w}En nu op [6:00], 06:05, 06:10 (overgeslagen)"))
        << row["Report"].toString().toStdString();
    // The personal sums keep the item asked, counted for both wrong settings, never the
    // times the clock was left at.
    EXPECT_TRUE(personalSums().contains("2|En nu op 6:00|")) << personalSums().toStdString();
    // Kept as words, 6:05 would read "5 over 6"; kept as clock text it would hold "06:". Neither
    // may appear.
    EXPECT_FALSE(personalSums().contains("over 6")) << personalSums().toStdString();
    EXPECT_FALSE(personalSums().contains("06:")) << personalSums().toStdString();
}

TEST_F(ClockHostTest, ReadingTheDigitalClockAndAStopHalfWay) {
    QStringList steps =
        word("SpeedButton7") + word("SpeedButton8") + word("SpeedButton19"); // kwart voor 9
    steps << "click:SpeedButton2"
          << "click:WordBankCell2"
          << "message"; // Stop half-way: advice
    // The advice window has to be clicked away first; the run then goes on with the second item,
    // 7:10.
    steps += word("SpeedButton6") + word("SpeedButton9") + word("SpeedButton17"); // 10 over 7
    steps << "click:SpeedButton2"
          << "message";
    int exitCode = -1;
    const QStringList out = run("exc_13.so", 9303, steps, &exitCode);
    const QString log = out.join('\n');
    EXPECT_EQ(exitCode, 0) << log.toStdString();
    const QVariantMap row = onlyRow();
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 15);
    EXPECT_EQ(row["ItemCount"].toInt(), 2);
    EXPECT_EQ(row["CorrectCount"].toInt(), 2);
    EXPECT_EQ(row["PercCorrect"].toInt(), 100);
    EXPECT_EQ(row["Afgebroken"].toInt(), 0);
}

// SpeedButton26 hands in, 28 and 29 step the hour back and on, 27 and 30 step the minutes by five.
// Three hours back from 02:00 give 23:00 and one on gives 00:00, so the hour wraps both ways.
TEST_F(ClockHostTest, TheTwentyFourHourClockInATestTellsNoonFromMidnight) {
    install->updateSettings(kPupil, {{"Status", "Toetsen"}});
    const QStringList steps = {"click:SpeedButton26",  // 00:00 right at once
                               "click:SpeedButton29",  // an hour on: 01:00
                               "hold:SpeedButton29:0", // ... 02:00
                               "click:SpeedButton28",  "click:SpeedButton28",
                               "click:SpeedButton28",             // back to 23:00
                               "click:SpeedButton29",             // 00:00
                               "click:SpeedButton30",             // 00:05
                               "click:SpeedButton26",  "message", // wrong
                               "click:SpeedButton27",             // 00:00
                               "click:SpeedButton26",  "message"};
    int exitCode = -1;
    const QStringList out = run("exc_13.so", 9304, steps, &exitCode);
    const QString log = out.join('\n');
    EXPECT_EQ(exitCode, 0) << log.toStdString();
    const QVariantMap row = onlyRow();
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 16);
    // A test keeps the page's item count and tries and takes only its norm.
    EXPECT_EQ(row["ItemCount"].toInt(), 2);
    // One wrong setting followed by a right one gives 3 here, so this is no plain count of wrong
    // answers.
    EXPECT_EQ(row["Herkansingen"].toInt(), 3);
    // With the limit of 1 from ToetsSkipWordCount, 00:05 would have skipped the second item and
    // left one right.
    EXPECT_EQ(row["CorrectCount"].toInt(), 2);
    EXPECT_EQ(row["Status"].toString(), "Toetsen");
    EXPECT_TRUE(row["ResultsOK"].toBool());
    EXPECT_TRUE(row["Report"].toString().contains("Nog eens middernacht [0:00] , 00:05"))
        << row["Report"].toString().toStdString();
}

// Image6, Image7 and Image8 answer morning, evening and night. In the second run 3:15 is night,
// 14:00 gets morning and evening and is skipped, and 21:30 is evening.
TEST_F(ClockHostTest, PartsOfTheDayAndAStopAtOnce) {
    int exitCode = -1;
    QStringList out = run("exc_13.so", 9305, {"click:WordBankCell2"}, &exitCode);
    EXPECT_EQ(exitCode, 0) << out.join('\n').toStdString();
    QVariantMap row = onlyRow();
    EXPECT_EQ(row["Afgebroken"].toInt(), 1);
    // ItemCount holds the items done, not the three in the list.
    EXPECT_EQ(row["ItemCount"].toInt(), 0);
    EXPECT_EQ(row["CorrectCount"].toInt(), 0);
    EXPECT_TRUE(row["Report"].toString().endsWith("{b}Oefening afgebroken!\r\n"));

    out = run("exc_13.so", 9305,
              {"click:Image8", "click:Image6", "message", "click:Image7", "message", "click:Image7",
               "message"},
              &exitCode);
    const QString log = out.join('\n');
    EXPECT_EQ(exitCode, 0) << log.toStdString();
    EXPECT_TRUE(log.contains("message:Je bent klaar met deze oefening.\nKlik op Stop."))
        << log.toStdString();
    const QList<QVariantMap> rows = install->resultsOf(kPupil);
    ASSERT_EQ(rows.size(), 2);
    // The finished run is picked by its Afgebroken of 0, so the order of the rows does not matter.
    // The fatal size check above keeps first() and last() off an empty list.
    row = rows.last()["Afgebroken"].toInt() == 0 ? rows.last() : rows.first();
    EXPECT_EQ(row["ExercisePageNo"].toInt(), 17);
    EXPECT_EQ(row["ItemCount"].toInt(), 3);
    EXPECT_EQ(row["CorrectCount"].toInt(), 3 - 1);
    // A right line on this page carries the bare time; a failed one keeps the item with its
    // brackets.
    EXPECT_TRUE(
        row["Report"].toString().contains("3:15 \r\n{w}[14:00], ochtend, avond (overgeslagen)"))
        << row["Report"].toString().toStdString();
    // A list without question texts keeps the time asked as the personal sum, never an
    // empty one.
    EXPECT_TRUE(personalSums().contains("1|14:00|")) << personalSums().toStdString();
    // Matches a line with a count and nothing between its first two bars, such as "1||".
    EXPECT_FALSE(personalSums().contains(QRegularExpression("(^|\n)\\d+\\|\\|")))
        << personalSums().toStdString();
}
