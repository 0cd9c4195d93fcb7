// The frame's message window: each message waits in a small modal window at the lower
// left of the exercise window until the pupil clicks its text.
#include "plugins/lists/ui/MessageWindow.h"
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/ui/ListForm.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vnt::lists;

// Shows a message through a ListForm and lets a queued timer act as the pupil, since showBalloon
// does not return until the message window closes. The timer callback notes the window's text,
// place and wrapping, then clicks the label to end the wait, and the checks follow afterwards. The
// second test builds MessageWindow directly and measures its label without showing it.
TEST(MessageWindow, AMessageWaitsUntilItsTextIsClicked) {
    ListForm form("Exercise", {1024, 768}, {{10, 10, 300, 100}, {0, 0}});
    form.useMessageWindow({.objectName = "Form1"});
    form.show();
    QString seen;
    QRect place;
    bool wrapped = false;
    // Must be queued before showBalloon: it fires inside the modal loop, where the window is the
    // active one.
    QTimer::singleShot(0, [&] {
        auto* window = qobject_cast<MessageWindow*>(QApplication::activeModalWidget());
        ASSERT_NE(window, nullptr);
        seen = window->label()->text();
        place = window->geometry();
        wrapped = window->label()->wordWrap();
        QTest::mouseClick(window->label(), Qt::LeftButton);
    });
    form.showBalloon("Dat is niet goed, probeer het nog eens.\r\n\r\nKlik hier om verder te gaan.");
    // The label shows plain line feeds, while messagesShown keeps the text with its original \r\n
    // pairs.
    EXPECT_EQ(seen, "Dat is niet goed, probeer het nog eens.\n\nKlik hier om verder te gaan.");
    EXPECT_TRUE(wrapped);
    EXPECT_EQ(place.size(), QSize(328, 116));
    const QPoint origin = form.mapToGlobal(QPoint(0, 0));
    // The window stands 30 from the left and 40 above the bottom of the form: 768 - 116 - 40 puts
    // its top at 612.
    EXPECT_EQ(place.topLeft() - origin, QPoint(30, 768 - 116 - 40));
    EXPECT_EQ(form.messagesShown(), QStringList{"Dat is niet goed, probeer het nog eens.\r\n\r\n"
                                                "Klik hier om verder te gaan."});
    EXPECT_FALSE(form.infoCell()->isVisible());
    // An empty text shows nothing, so nothing waits.
    form.showBalloon({});
    EXPECT_EQ(form.messagesShown().size(), 1);
}

TEST(MessageWindow, EveryClockAndMoneyTextFitsTheWindow) {
    const char* texts[] = {
        "Zet de klok op de juiste tijd. Klik op de vakjes om de wijzers te "
        "draaien.\r\n\r\nKlik hier om verder te gaan.",
        "Die tijd snap ik niet.\r\nKijk het nog eens na.\r\n\r\nKlik hier om verder te gaan.",
        "We proberen een andere opdracht.\r\n\r\nKlik hier om verder te gaan.",
    };
    for (const char* text : texts) {
        MessageWindow window({}, text, nullptr);
        QLabel* label = window.label();
        // The label may need no more height for the wrapped text than it has, or the line telling
        // the pupil to click would be cut off.
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << text;
    }
}
