#include "foundation/Kesu.h"

#include "foundation/XDos.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedPrompter.h"

#include <QTimer>
#include <gtest/gtest.h>

using namespace vnt;

TEST(Kesu, NumbersTimesAndRectangles) {
    // 1 * 3600 + 2 * 60 + 3 = 3723.
    EXPECT_EQ(TimeToSeconds(QTime(1, 2, 3)), 3723);
    EXPECT_EQ(TimeToSeconds(QDateTime(QDate(2026, 1, 1), QTime(0, 0, 59))), 59);
    EXPECT_EQ(GetSeconds(1999), 1);
    EXPECT_EQ(GetMax(3, -4), 3);
    EXPECT_EQ(GetMin(3, -4), -4);
    EXPECT_TRUE(InRange(5, 5, 6));
    EXPECT_FALSE(InRange(7, 5, 6));

    const QDateTime morning(QDate(2026, 3, 1), QTime(8, 0));
    const QDateTime evening(QDate(2026, 3, 1), QTime(23, 59));
    const QDateTime feb28(QDate(2026, 2, 28), QTime(12, 0));
    // Calendar dates are compared, not spans of 24 hours, so 08:00 and 23:59 on one day differ by
    // 0. With false the sign is dropped; with true the result is the first date minus the second,
    // so 28 February against 1 March gives -1.
    EXPECT_EQ(DayDiff(false, morning, evening), 0);
    EXPECT_EQ(DayDiff(false, morning, feb28), 1);
    EXPECT_EQ(DayDiff(false, feb28, morning), 1);
    EXPECT_EQ(DayDiff(true, feb28, morning), -1);

    EXPECT_EQ(RectsIntersect(QRect(0, 0, 10, 10), QRect(10, 0, 10, 10)), 0); // touching
    // The result is the overlapping area: 10 - 5 = 5 wide and 10 - 6 = 4 high.
    EXPECT_EQ(RectsIntersect(QRect(0, 0, 10, 10), QRect(5, 6, 10, 10)), 5 * 4);
    EXPECT_EQ(RectsIntersect(QRect(0, 0, 10, 10), QRect(30, 30, 5, 5)), 0);
}

TEST(Kesu, PauseTicksRunsOnTheInstalledClock) {
    test::ManualClock clock;
    bool handled = false;
    QTimer::singleShot(0, [&] {
        handled = true;
        clock.advance(500);
    });
    // The pause has to handle events while it waits: the zero timer fires inside it and moves the
    // clock by the full 500, which lets the wait end.
    PauseTicks(500, true);
    EXPECT_TRUE(handled);
    PauseTicks(1000, false); // nothing can move a test clock during a busy wait: no hang
}

TEST(RtfToHtml, FormatsParagraphsAndCharacters) {
    struct {
        const char* rtf;
        QStringList lines;
    } cases[] = {
        {R"({\rtf1\ansi{\fonttbl{\f0\fswiss Arial;}}{\colortbl ;\red0\green0\blue0;})"
         R"(\f0 Dit is \b vet\b0 .\par Tweede\par})",
         {"Dit is <B>vet</B>.", "Tweede", ""}},
        {R"({\i schuin} en \ul onder\ulnone  en x\up2 2\up0  y\dn1 i\dn0)",
         {"<I>schuin</I> en <U>onder</U> en x<SUP>2</SUP> y<SUB>i</SUB>"}},
        {R"(\b\i\ul alles\plain niets)", {"<B><I><U>alles</B></U></I>niets"}},
        {R"(caf\'e9 \'c9\'e8 k\'f6nig \'80 \u8364? \'3c)",
         {"caf&eacute; &Eacute;&egrave; k\u00f6nig \u20ac \u20ac &lt;"}},
        {"a < b & c > d", {"a &lt; b &amp; c &gt; d"}},
        {R"(\'02\'05\'0ecel\'0f\'06\'03)", {"[$02][$05][$0E]cel[$0F][$06][$03]"}},
        {R"({\*\generator Riched20 10.0;}tekst \\ \{ \})", {"tekst \\ { }"}},
        {"regel\r\nnieuw", {"regel<br>nieuw"}},
        {"", {""}},
    };
    for (const auto& c : cases) {
        // The list starts filled, so a conversion that appended instead of replacing would leave
        // "old" in front.
        QStringList lines{"old"};
        const QString text = RtfToHtml(QString::fromUtf8(c.rtf), lines);
        EXPECT_EQ(lines, c.lines) << c.rtf;
        EXPECT_EQ(text, c.lines.join('\n')) << c.rtf;
    }
}

TEST(Kesu, MessageBoxesGoThroughThePrompter) {
    test::ScriptedPrompter prompter;
    // Answers are used up in the order of the boxes, so the first three Ok answers serve the Show
    // calls and the last two the questions.
    for (Button answer : {Button::Ok, Button::Ok, Button::Ok, Button::Yes, Button::No})
        prompter.answerMessage(answer);
    ShowStr("Klaar");
    ShowInt(42);
    ShowInfo("Opgeslagen");
    EXPECT_TRUE(AskYesNo("Doorgaan?"));
    EXPECT_FALSE(AskYesNo("Stoppen?"));
    EXPECT_EQ(prompter.messageTexts(),
              QStringList({"Klaar", "42", "Opgeslagen", "Doorgaan?", "Stoppen?"}));
    EXPECT_EQ(prompter.messages().at(2).kind, MessageKind::Information);
    EXPECT_EQ(prompter.messages().at(2).buttons, Buttons(Button::Ok));
    EXPECT_EQ(prompter.messages().at(3).kind, MessageKind::Confirmation);
    EXPECT_EQ(prompter.messages().at(3).buttons, Button::Yes | Button::No);
}
