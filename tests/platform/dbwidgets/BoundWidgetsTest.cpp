/*
 * Binds edit controls and a navigator to the fixture's table and checks the traffic both ways.
 * Moves of the cursor and changes to its fields must show in the controls, while a change made in
 * a control goes through edit and post into the stored row. Refusals are provoked with a throwing
 * beforePost hook or a read-only setting, and the scripted prompter collects the messages and
 * answers the questions that follow. All controls of a test share one cursor, so its state and
 * position carry over from step to step.
 */
#include "platform/dbwidgets/BoundWidgets.h"
#include "platform/db/DbError.h"
#include "platform/dbwidgets/DbNavigator.h"
#include "tests/platform/dbwidgets/DbWidgetsFixture.h"

#include <QTest>

using namespace vnt::db;
using vnt::test::DbWidgetsTest;

namespace {

using BoundWidgetsTest = DbWidgetsTest;

TEST_F(BoundWidgetsTest, ControlsFollowTheCurrentRecord) {
    DbLineEdit name;
    name.bind(table.get(), QStringLiteral("Name"));
    DbCheckBox done;
    // Bound in lower case on purpose or not, the name must find the field that the rest of the
    // test calls "Done".
    done.bind(table.get(), QStringLiteral("done"));
    DbMemo notes;
    notes.bind(table.get(), QStringLiteral("Notes"));
    DbText speed;
    speed.bind(table.get(), QStringLiteral("Speed"));
    EXPECT_EQ(name.text(), QStringLiteral("Tafels"));
    // Binding also takes over the length limit of the field, so no longer text can be typed.
    EXPECT_EQ(name.maxLength(), 20);
    EXPECT_EQ(speed.text(), QStringLiteral("3"));

    table->next();
    EXPECT_EQ(name.text(), QStringLiteral("Tafel van 2"));
    EXPECT_EQ(speed.text(), QStringLiteral("7"));
    // Field changes show in the controls before any post, and cancel must bring the old values
    // back into them.
    table->edit();
    table->fieldByName(QStringLiteral("Done")).setBoolean(true);
    table->fieldByName(QStringLiteral("Notes")).setMemo(QStringLiteral("regel 1\nregel 2"));
    EXPECT_TRUE(done.isChecked());
    EXPECT_EQ(notes.toPlainText(), QStringLiteral("regel 1\nregel 2"));
    table->cancel();
    EXPECT_FALSE(done.isChecked());
    EXPECT_EQ(notes.toPlainText(), QString());

    table->close();
    // A closed table has no record, so the control empties itself and refuses typing.
    EXPECT_EQ(name.text(), QString());
    EXPECT_TRUE(name.isReadOnly());
}

TEST_F(BoundWidgetsTest, ControlsWriteThroughEditAndPost) {
    int posts = 0;
    table->afterPost = [&](Table&) { ++posts; };
    table->last();
    DbLineEdit name;
    name.bind(table.get(), QStringLiteral("Name"));
    DbCheckBox done;
    done.bind(table.get(), QStringLiteral("Done"));
    DbMemo notes;
    notes.bind(table.get(), QStringLiteral("Notes"));
    DbImage picture;
    picture.bind(table.get(), QStringLiteral("Picture"));

    name.setText(QStringLiteral("Plus 5"));
    // QLineEdit::setText clears the modified flag, so it is set by hand to make the text count as
    // typed.
    name.setModified(true);
    EXPECT_TRUE(name.commit());
    EXPECT_EQ(storedName(5), QStringLiteral("Plus 5"));

    // A check box has no separate commit step: the click itself edits and posts.
    done.click();
    EXPECT_EQ(stored(5, QStringLiteral("Done")).toBool(), true);

    QTest::keyClicks(&notes, QStringLiteral("Let op"));
    EXPECT_TRUE(notes.commit());
    EXPECT_EQ(stored(5, QStringLiteral("Notes")).toString(), QStringLiteral("Let op"));

    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_TRUE(picture.setPicture(image));
    // The field holds an encoded image that QImage can decode again, so its size is compared
    // rather than its bytes.
    EXPECT_EQ(QImage::fromData(stored(5, QStringLiteral("Picture")).toByteArray()).size(),
              QSize(4, 3));
    // Leaving the record and coming back makes the control load the picture from the table; the
    // first record has none, which gives a null image.
    table->first();
    EXPECT_TRUE(picture.picture().isNull());
    table->last();
    EXPECT_EQ(picture.picture().pixelColor(0, 0), QColor(Qt::red));

    // One post each for the name, the check box, the memo and the picture.
    EXPECT_EQ(posts, 4);
    EXPECT_EQ(table->state(), Table::State::Browse);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(BoundWidgetsTest, ARecordInInsertIsLeftToItsForm) {
    DbLineEdit name;
    name.bind(table.get(), QStringLiteral("Name"));
    table->append();
    table->fieldByName(QStringLiteral("OrderNo")).setInteger(9);
    EXPECT_EQ(name.text(), QString());
    name.setText(QStringLiteral("Nieuw"));
    name.setModified(true);
    // During an insert the commit only puts the text in the field. Posting here would store a
    // record that its form has not finished, so the state must stay Insert until the explicit
    // post.
    EXPECT_TRUE(name.commit());
    EXPECT_EQ(table->state(), Table::State::Insert);
    table->post();
    EXPECT_EQ(storedName(9), QStringLiteral("Nieuw"));
}

TEST_F(BoundWidgetsTest, ARefusedWriteShowsTheFieldAgainAndIsReported) {
    // Throwing before the post makes the table refuse every write, whichever control starts it.
    table->beforePost = [](Table&) {
        throw DbError(DbError::Code::Other, QStringLiteral("Dit record mag niet veranderen."));
    };
    DbLineEdit name;
    name.bind(table.get(), QStringLiteral("Name"));
    DbCheckBox done;
    done.bind(table.get(), QStringLiteral("Done"));
    name.setText(QStringLiteral("Anders"));
    name.setModified(true);
    EXPECT_FALSE(name.commit());
    // After a refusal the control shows the stored value again and the table is back in Browse, so
    // the failed edit does not linger.
    EXPECT_EQ(name.text(), QStringLiteral("Tafels"));
    done.click();
    EXPECT_FALSE(done.isChecked());
    EXPECT_EQ(table->state(), Table::State::Browse);
    EXPECT_EQ(storedName(1), QStringLiteral("Tafels"));
    // Two copies of the message: one from the line edit and one from the check box.
    EXPECT_EQ(prompter.messageTexts(),
              QStringList(2, QStringLiteral("Dit record mag niet veranderen.")));
}

TEST_F(BoundWidgetsTest, ReadOnlyLinksAndTablesDoNotWrite) {
    DbLineEdit name;
    name.bind(table.get(), QStringLiteral("Name"));
    name.link().setReadOnly(true);
    EXPECT_TRUE(name.isReadOnly());
    // The link itself turns the write down, so code that bypasses the widget's read-only state is
    // refused too.
    EXPECT_FALSE(name.link().write(QStringLiteral("x")));
    table->close();
    table->setReadOnly(true);
    table->open();
    DbCheckBox done;
    done.bind(table.get(), QStringLiteral("Done"));
    done.click();
    EXPECT_FALSE(done.isChecked());
    EXPECT_EQ(stored(1, QStringLiteral("Done")).toBool(), false);
}

TEST_F(BoundWidgetsTest, NavigatorButtonsMoveAndChangeTheCursor) {
    using A = DbNavigator::Action;
    DbNavigator nav;
    nav.setTable(table.get());
    // Gives one character per button in the order of the actions. "11001100" means that first,
    // prior, insert and delete are enabled while next, last, post and cancel are not.
    auto enabled = [&] {
        QString s;
        for (int i = 0; i < DbNavigator::kActions; ++i)
            s += nav.button(A(i))->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
        return s;
    };
    // Buttons: first, prior, next, last, insert, delete, post, cancel.
    struct Step {
        A action;
        int recNo;
        const char* buttons;
    };
    // Each step starts where the one before it left the cursor: record 1 to 2, 5, 4 and 1 again,
    // then an insert. On record 5 of 5 next and last go off; the insert adds post and cancel to
    // the buttons of the first record.
    const QList<Step> steps = {
        {A::Next, 2, "11111100"},  {A::Last, 5, "11001100"},   {A::Prior, 4, "11111100"},
        {A::First, 1, "00111100"}, {A::Insert, 1, "00111111"},
    };
    EXPECT_EQ(enabled(), QStringLiteral("00111100"));
    for (const Step& s : steps) {
        SCOPED_TRACE(int(s.action));
        QTest::mouseClick(nav.button(s.action), Qt::LeftButton);
        EXPECT_EQ(table->recNo(), s.recNo);
        EXPECT_EQ(enabled(), QString::fromLatin1(s.buttons));
    }
    // Completes the insert that the last step began, which brings the table from 5 to 6 records.
    table->fieldByName(QStringLiteral("OrderNo")).setInteger(0);
    table->fieldByName(QStringLiteral("Name")).setString(QStringLiteral("Begin"));
    EXPECT_TRUE(nav.trigger(A::Post));
    EXPECT_EQ(currentName(), QStringLiteral("Begin"));
    EXPECT_EQ(table->recordCount(), 6);

    table->edit();
    table->fieldByName(QStringLiteral("Name")).setString(QStringLiteral("Weg"));
    EXPECT_TRUE(nav.trigger(A::Cancel));
    EXPECT_EQ(currentName(), QStringLiteral("Begin"));

    // Answers are queued before the button is triggered, since the question is asked during the
    // call. After No, trigger returns false and the count stays 6; after Yes it drops to 5.
    prompter.answerMessage(vnt::Button::No);
    EXPECT_FALSE(nav.trigger(A::Delete));
    EXPECT_EQ(table->recordCount(), 6);
    prompter.answerMessage(vnt::Button::Yes);
    EXPECT_TRUE(nav.trigger(A::Delete));
    EXPECT_EQ(table->recordCount(), 5);
    EXPECT_EQ(storedName(0), QStringLiteral("<none>"));
    EXPECT_EQ(prompter.messageTexts(), QStringList(2, QStringLiteral("Record verwijderen?")));

    nav.setVisibleActions({A::Prior, A::Next});
    // The navigator is never shown here, so isVisible() would be false for every button;
    // isVisibleTo() asks only whether the button itself is hidden.
    EXPECT_FALSE(nav.button(A::First)->isVisibleTo(&nav));
    EXPECT_TRUE(nav.button(A::Next)->isVisibleTo(&nav));
}

TEST_F(BoundWidgetsTest, NavigatorReportsARefusedPost) {
    DbNavigator nav;
    nav.setTable(table.get());
    table->beforePost = [](Table&) {
        throw DbError(DbError::Code::Other, QStringLiteral("Nog niet klaar."));
    };
    table->edit();
    EXPECT_FALSE(nav.trigger(DbNavigator::Action::Post));
    // Unlike the bound controls, the navigator leaves the record in Edit after a refused post, so
    // the user can correct it or press cancel.
    EXPECT_EQ(table->state(), Table::State::Edit);
    EXPECT_EQ(prompter.messageTexts(), QStringList{QStringLiteral("Nog niet klaar.")});
    EXPECT_TRUE(nav.button(DbNavigator::Action::Cancel)->isEnabled());
}

} // namespace
