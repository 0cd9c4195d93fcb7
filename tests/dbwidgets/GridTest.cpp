/*
 * Checks the table model and the grid built on it against the fixture's table: what the cells
 * show, how selection and cursor follow each other, how edits are posted or refused, and how rows
 * are deleted. A change is made on one side, grid or table, and its effect is looked for on the
 * other or in the stored records. Grid rows count from 0, while recNo and the keys given to
 * stored() and storedName() count from 1, so row 2 is record 3. Hooks on the table count or refuse
 * actions, and messages arrive at the scripted prompter.
 */
#include "platform/db/DbError.h"
#include "platform/dbwidgets/DbGrid.h"
#include "tests/dbwidgets/DbWidgetsFixture.h"

#include <QItemSelectionModel>
#include <QTest>

using namespace vnt::db;
using vnt::test::DbWidgetsTest;

namespace {

// Fills in field and title alone; a test that needs a read-only or unstyled column changes the
// returned copy before handing it to the grid.
TableModel::Column column(const QString& field, const QString& title = {}) {
    TableModel::Column c;
    c.field = field;
    c.title = title;
    return c;
}

using GridTest = DbWidgetsTest;

TEST_F(GridTest, ShowsTheChosenColumnsWithTheirTitles) {
    // Without setColumns the model shows every field of the table, titled with the field's name.
    TableModel all(*table);
    EXPECT_EQ(all.columnCount(), 7);
    EXPECT_EQ(all.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));

    TableModel model(*table);
    // The second field is written "name" while the table calls it "Name": fields are found
    // whatever their case.
    model.setColumns({column(QStringLiteral("OrderNo"), QStringLiteral("Page")),
                      column(QStringLiteral("name"), QStringLiteral("Oefeningen"))});
    ASSERT_EQ(model.columnCount(), 2);
    ASSERT_EQ(model.rowCount(), 5);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Oefeningen"));
    EXPECT_EQ(model.index(2, 1).data().toString(), QStringLiteral("Keer 2"));
    EXPECT_EQ(model.index(4, 0).data().toString(), QStringLiteral("5"));
    EXPECT_TRUE(model.index(0, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>() &
                Qt::AlignRight);
    // Reading rows never moved the cursor.
    EXPECT_EQ(table->recNo(), 1);
}

TEST_F(GridTest, DrawsRowsByTheirTag) {
    DbGrid grid(*table);
    auto name = column(QStringLiteral("Name"));
    auto page = column(QStringLiteral("OrderNo"));
    // Keeps this column in the plain font whatever the row's tag, which the check on column 0
    // below relies on.
    page.tagStyled = false;
    // The shown text depends on value and tag together: page 3 with tag 0 becomes "3.", and a row
    // with another tag shows nothing.
    page.text = [](const QVariant& value, int tag) {
        return tag == 0 ? value.toString() + QLatin1Char('.') : QString();
    };
    grid.setColumns({page, name});
    grid.setTagField(QStringLiteral("Tag"));
    const auto* delegate = qobject_cast<TagDelegate*>(grid.itemDelegate());
    ASSERT_NE(delegate, nullptr);
    const QFont base = grid.font();
    struct Case {
        int row;
        bool bold, underline;
        const char* pageText;
    };
    // Rows 0 and 1 carry a tag other than 0, so their page text is empty; the first is also
    // underlined. Row 2 has tag 0 and stays plain.
    for (const Case& c :
         {Case{0, true, true, ""}, Case{1, true, false, ""}, Case{2, false, false, "3."}}) {
        SCOPED_TRACE(c.row);
        const QFont font = delegate->cellFont(grid.model()->index(c.row, 1), base);
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.underline(), c.underline);
        EXPECT_FALSE(delegate->cellFont(grid.model()->index(c.row, 0), base).bold());
        EXPECT_EQ(grid.model()->index(c.row, 0).data().toString(), QString::fromUtf8(c.pageText));
    }
}

TEST_F(GridTest, SelectionAndCursorFollowEachOther) {
    DbGrid grid(*table);
    grid.setRowSelect(true);
    grid.setColumns({column(QStringLiteral("Name"))});
    int scrolls = 0;
    table->afterScroll = [&](Table&) { ++scrolls; };
    EXPECT_EQ(grid.currentIndex().row(), 0);

    grid.selectionModel()->setCurrentIndex(grid.model()->index(3, 0),
                                           QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(currentName(), QStringLiteral("Keer 3"));
    // Exactly one scroll: a second would mean that the grid, following the cursor, had moved it
    // again.
    EXPECT_EQ(scrolls, 1);

    // Now the other way round: the table moves and the grid has to follow.
    table->first();
    EXPECT_EQ(grid.currentIndex().row(), 0);
    ASSERT_TRUE(table->locate(QStringLiteral("Name"), {QStringLiteral("Keer 2")}));
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_TRUE(grid.selectionModel()->isRowSelected(2, {}));

    // A new record shows as a row of its own, and the view follows it.
    table->append();
    EXPECT_EQ(grid.model()->rowCount(), 6);
    EXPECT_EQ(grid.currentIndex().row(), 5);
    // Order number 0 sorts before the existing 1, so posting takes the record from row 5 to row 0.
    table->fieldByName(QStringLiteral("OrderNo")).setInteger(0);
    table->fieldByName(QStringLiteral("Name")).setString(QStringLiteral("Eerst"));
    // The text shows while the record is still unposted.
    EXPECT_EQ(grid.model()->index(5, 0).data().toString(), QStringLiteral("Eerst"));
    table->post();
    EXPECT_EQ(grid.model()->rowCount(), 6);
    EXPECT_EQ(grid.currentIndex().row(), 0);
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), QStringLiteral("Eerst"));

    // Rows read again after a filter.
    table->setFilter(QStringLiteral("Tag = 0"));
    table->setFiltered(true);
    // Six rows less the two with another tag leave four; the new record, whose tag was not set, is
    // among them.
    EXPECT_EQ(grid.model()->rowCount(), 4);
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

TEST_F(GridTest, LeavingAnEditedRowPostsItOrStaysWhenRefused) {
    DbGrid grid(*table);
    grid.setRowSelect(true);
    grid.setColumns({column(QStringLiteral("Name"))});
    // Changes the current row through the selection model, the path by which the grid moves the
    // table's cursor.
    auto choose = [&](int row) {
        grid.selectionModel()->setCurrentIndex(grid.model()->index(row, 0),
                                               QItemSelectionModel::ClearAndSelect);
    };
    table->edit();
    table->fieldByName(QStringLiteral("Name")).setString(QStringLiteral("Tafels!"));
    EXPECT_EQ(grid.model()->index(0, 0).data().toString(), QStringLiteral("Tafels!"));
    // Leaving the row is what posts it; the test itself calls no post().
    choose(2);
    EXPECT_EQ(storedName(1), QStringLiteral("Tafels!"));
    EXPECT_EQ(currentName(), QStringLiteral("Keer 2"));

    // From here on each post is refused by an exception, which the grid has to catch and report.
    table->beforePost = [](Table&) {
        throw DbError(DbError::Code::Other, QStringLiteral("Nog niet."));
    };
    table->edit();
    choose(4);
    // The refused record stays in edit with its cursor, and the grid must come back from row 4 to
    // row 2, or selection and cursor would point at different records.
    EXPECT_EQ(table->state(), Table::State::Edit);
    EXPECT_EQ(currentName(), QStringLiteral("Keer 2"));
    EXPECT_EQ(grid.currentIndex().row(), 2);
    EXPECT_EQ(prompter.messageTexts(), QStringList{QStringLiteral("Nog niet.")});
}

TEST_F(GridTest, AnEditedCellIsPostedThroughTheCursor) {
    DbGrid grid(*table);
    grid.setColumns({column(QStringLiteral("Name")), column(QStringLiteral("Speed"))});
    int posts = 0;
    table->afterPost = [&](Table&) { ++posts; };
    QAbstractItemModel& model = *grid.model();

    // The cursor stands on row 0, so setData has to move it to row 3 before it edits and posts
    // there.
    EXPECT_TRUE(model.setData(model.index(3, 0), QStringLiteral("Keer drie")));
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(table->state(), Table::State::Browse);
    EXPECT_EQ(storedName(4), QStringLiteral("Keer drie"));
    EXPECT_EQ(grid.currentIndex().row(), 3);

    // The text "9" is turned into a number for the integer field.
    EXPECT_TRUE(model.setData(model.index(1, 1), QStringLiteral("9")));
    EXPECT_EQ(stored(2, QStringLiteral("Speed")).toInt(), 9);
    EXPECT_TRUE(prompter.messages().isEmpty());
}

TEST_F(GridTest, ARefusedPostKeepsTheOldValueAndIsReported) {
    DbGrid grid(*table);
    grid.setColumns({column(QStringLiteral("Name")), column(QStringLiteral("Speed"))});
    // Refuses an empty name only; the bad speed below leaves the name filled, so its message has
    // to come from the number conversion.
    table->beforePost = [](Table& t) {
        if (t.fieldByName(QStringLiteral("Name")).asString().isEmpty())
            throw DbError(DbError::Code::Other, QStringLiteral("Geef de oefening een naam."));
    };
    QAbstractItemModel& model = *grid.model();
    struct Case {
        int column;
        const char* text;
        const char* message;
    };
    for (const Case& c :
         {Case{0, "", "Geef de oefening een naam."},
          Case{1, "snel", "\"snel\" is geen geldige gehele waarde voor het veld \"Speed\"."}}) {
        SCOPED_TRACE(c.text);
        // Each case counts exactly one message, so those of the case before are dropped.
        prompter.clear();
        EXPECT_FALSE(model.setData(model.index(2, c.column), QString::fromUtf8(c.text)));
        // A refused cell edit is undone and the table goes back to browsing, unlike a refused row
        // change, which stays in edit.
        EXPECT_EQ(table->state(), Table::State::Browse);
        EXPECT_EQ(storedName(3), QStringLiteral("Keer 2"));
        EXPECT_EQ(model.index(2, 0).data().toString(), QStringLiteral("Keer 2"));
        EXPECT_EQ(model.index(2, 1).data().toString(), QStringLiteral("1"));
        ASSERT_EQ(prompter.messages().size(), 1);
        EXPECT_EQ(prompter.messages()[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(prompter.messages()[0].kind, vnt::MessageKind::Error);
    }
}

TEST_F(GridTest, ReadOnlyGridsColumnsAndCalculatedFieldsAreNotEdited) {
    // The table is closed while the calculated field is added and opened again to show it.
    table->close();
    // Works from the table it is handed, so row 2 gives "Keer 2!" although the cursor stays on
    // record 1.
    table->addCalculatedField(QStringLiteral("Label"), FieldType::String, 30, [](const Table& t) {
        return QVariant(t.fieldByName(QStringLiteral("Name")).asString() + QStringLiteral("!"));
    });
    table->open();
    DbGrid grid(*table);
    auto speed = column(QStringLiteral("Speed"));
    speed.readOnly = true;
    grid.setColumns({column(QStringLiteral("Name")), speed, column(QStringLiteral("Label"))});
    const QAbstractItemModel& model = *grid.model();
    EXPECT_EQ(model.index(2, 2).data().toString(), QStringLiteral("Keer 2!"));
    EXPECT_EQ(table->recNo(), 1);
    EXPECT_TRUE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model.flags(model.index(0, 2)) & Qt::ItemIsEditable);
    grid.setReadOnly(true);
    EXPECT_FALSE(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);
    // The model itself refuses the change; the missing editable flag is not the only barrier.
    EXPECT_FALSE(grid.model()->setData(grid.model()->index(0, 0), QStringLiteral("x")));
}

TEST_F(GridTest, CtrlDeleteAsksAndEscapeUndoes) {
    DbGrid grid(*table);
    grid.setColumns({column(QStringLiteral("Name"))});
    table->last();
    // Answers are queued before the key press, since the question is asked while the key is
    // handled.
    prompter.answerMessage(vnt::Button::No);
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(grid.model()->rowCount(), 5);
    prompter.answerMessage(vnt::Button::Yes);
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(grid.model()->rowCount(), 4);
    EXPECT_EQ(storedName(5), QStringLiteral("<none>"));
    EXPECT_EQ(prompter.messageTexts(), QStringList(2, QStringLiteral("Record verwijderen?")));

    // After the deletion the cursor stands on the new last record, row 3, and that is the one
    // edited here.
    table->edit();
    table->fieldByName(QStringLiteral("Name")).setString(QStringLiteral("Weg"));
    QTest::keyClick(&grid, Qt::Key_Escape);
    EXPECT_EQ(table->state(), Table::State::Browse);
    EXPECT_EQ(grid.model()->index(3, 0).data().toString(), QStringLiteral("Keer 3"));

    grid.setReadOnly(true);
    QTest::keyClick(&grid, Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_EQ(grid.model()->rowCount(), 4);
    // Still the two questions from before: a read-only grid does not even ask.
    EXPECT_EQ(prompter.messages().size(), 2);
}

TEST_F(GridTest, ClosingTheTableEmptiesTheGrid) {
    DbGrid grid(*table);
    table->close();
    EXPECT_EQ(grid.model()->rowCount(), 0);
    // The same grid fills again when the table opens, with no need to build a new one.
    table->open();
    EXPECT_EQ(grid.model()->rowCount(), 5);
    EXPECT_EQ(grid.currentIndex().row(), 0);
}

} // namespace
