/*
 * Checks how a combo box translates between a field's stored value and the item it shows, and how
 * a table or grid is exported to a text file. The combo tests share one box bound to the Speed
 * field and move the cursor or press keys, then compare the shown text, the two texts the box
 * reports and the stored value. The export tests change a few records first, then compare the file
 * as raw bytes or as lines. Both groups use the fixture's five records, so expected values depend
 * on their order.
 */
#include "platform/dbwidgets/DataSetExport.h"
#include "platform/dbwidgets/TXDBComboBox.h"
#include "platform/dbwidgets/TableModel.h"
#include "platform/text/Win1252.h"
#include "tests/platform/dbwidgets/DbWidgetsFixture.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>

using namespace vnt::db;
using vnt::test::DbWidgetsTest;

namespace {

const QStringList kSpeeds = {"Heel langzaam", "Langzaam", "Normaal", "Snel", "Heel snel"};
// Paired with kSpeeds by position. The codes run down as the index runs up, so index 0 stands for
// 5 and index 3 for 2; storing the index in place of the code would show up.
const QStringList kCodes = {"5", "4", "3", "2", "1"};

class ComboTest : public DbWidgetsTest {
protected:
    void SetUp() override {
        DbWidgetsTest::SetUp();
        box.setItems(kSpeeds);
        box.setValues(kCodes);
        box.setEnableValues(true);
        // Bound last, when the items and codes are already in place, so the current record's value
        // can be looked up straight away.
        box.bind(table.get(), QStringLiteral("Speed"));
    }
    TXDBComboBox box;
};

TEST_F(ComboTest, ShowsTheItemOfTheStoredValueAndStoresTheValueOfTheChoice) {
    // Record 1 holds 3.
    EXPECT_EQ(box.currentText(), QStringLiteral("Normaal"));
    // ReadComboText gives the value that belongs in the field, ReadPaintText the text that the
    // user sees.
    EXPECT_EQ(box.ReadComboText(), QStringLiteral("3"));
    EXPECT_EQ(box.ReadPaintText(), QStringLiteral("Normaal"));
    // Down goes from index 2 to index 3, whose code is 2. The choice is posted at once, which is
    // why the table is already back in Browse.
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.currentText(), QStringLiteral("Snel"));
    EXPECT_EQ(stored(1, QStringLiteral("Speed")).toInt(), 2);
    EXPECT_EQ(table->state(), Table::State::Browse);

    table->last(); // holds 2
    EXPECT_EQ(box.currentText(), QStringLiteral("Snel"));
}

TEST_F(ComboTest, AValueOutsideTheListShowsNoChoiceUntilOneIsMade) {
    table->next(); // holds 7
    EXPECT_EQ(box.currentIndex(), -1);
    EXPECT_EQ(box.ReadComboText(), QString());
    EXPECT_EQ(box.ReadPaintText(), QString());
    // Showing a value that is not in the list must not change it: the 7 stays stored until the
    // user chooses.
    EXPECT_EQ(stored(2, QStringLiteral("Speed")).toInt(), 7);
    // With no current item, Down lands on index 0, and its code 5 replaces the 7.
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.currentText(), QStringLiteral("Heel langzaam"));
    EXPECT_EQ(stored(2, QStringLiteral("Speed")).toInt(), 5);
}

TEST_F(ComboTest, ValuesForceADropDownListAndItemsAloneAreLookedUpByText) {
    TXDBComboBox plain;
    EXPECT_EQ(plain.comboStyle(), TXDBComboBox::Style::DropDown);
    EXPECT_TRUE(plain.isEditable());
    plain.setEnableValues(true);
    EXPECT_EQ(plain.comboStyle(), TXDBComboBox::Style::DropDownList);
    EXPECT_FALSE(plain.isEditable());
    // While values are in use the style stays a drop-down list, because free text would have no
    // code to store; asking for Simple has no effect.
    plain.setComboStyle(TXDBComboBox::Style::Simple);
    EXPECT_EQ(plain.comboStyle(), TXDBComboBox::Style::DropDownList);

    // Without values a list box shows the field's text when it is one of the items.
    TXDBComboBox names;
    names.setComboStyle(TXDBComboBox::Style::DropDownList);
    names.setItems({QStringLiteral("Keer 2"), QStringLiteral("Tafels")});
    names.bind(table.get(), QStringLiteral("Name"));
    EXPECT_EQ(names.currentText(), QStringLiteral("Tafels"));
    table->next();
    // The second record is "Tafel van 2", which is not one of the two items, so nothing is
    // selected; the third, "Keer 2", is found again.
    EXPECT_EQ(names.currentIndex(), -1);
    table->next();
    EXPECT_EQ(names.currentText(), QStringLiteral("Keer 2"));

    // A drop-down box shows the text in its edit part.
    TXDBComboBox edit;
    edit.bind(table.get(), QStringLiteral("Name"));
    EXPECT_EQ(edit.currentText(), QStringLiteral("Keer 2"));
}

TEST_F(ComboTest, AChoiceOnAReadOnlyBoxIsUndone) {
    box.setReadOnly(true);
    // The key press moves the selection, but the write is refused and the box returns to the item
    // of the stored 3.
    QTest::keyClick(&box, Qt::Key_Down);
    EXPECT_EQ(box.currentText(), QStringLiteral("Normaal"));
    EXPECT_EQ(stored(1, QStringLiteral("Speed")).toInt(), 3);
}

TEST_F(ComboTest, ReadWriteAndPaintTextsPerStyle) {
    using Style = TXDBComboBox::Style;
    // The third case is the odd one: a list without values looks for "3" among the item texts and
    // finds nothing, so it shows and reads empty, yet the paint text still gives the field's own
    // "3". Styles with an edit part show the field text even though no item matches.
    const struct {
        Style style;
        bool values;
        int row; // 1: Speed 3, 2: Speed 7
        int index;
        const char* shown;
        const char* read;
        const char* paint;
    } cases[] = {
        {Style::DropDownList, true, 1, 2, "Normaal", "3", "Normaal"},
        {Style::DropDownList, true, 2, -1, "", "", ""},
        {Style::DropDownList, false, 1, -1, "", "", "3"},
        {Style::DropDown, false, 1, -1, "3", "3", "3"},
        {Style::Simple, false, 2, -1, "7", "7", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.style) << c.values << c.row);
        TXDBComboBox combo;
        combo.setItems(kSpeeds);
        combo.setValues(kCodes);
        combo.setComboStyle(c.style);
        combo.setEnableValues(c.values);
        combo.bind(table.get(), QStringLiteral("Speed"));
        // The table may still be on the second record from the case before, so each case starts
        // from the first one; moveBy(0) then stays there for row 1.
        table->first();
        table->moveBy(c.row - 1);
        EXPECT_EQ(combo.currentIndex(), c.index);
        EXPECT_EQ(combo.currentText(), QString::fromUtf8(c.shown));
        EXPECT_EQ(combo.ReadComboText(), QString::fromUtf8(c.read));
        EXPECT_EQ(combo.ReadPaintText(), QString::fromUtf8(c.paint));
    }

    // Items are looked up without regard to case; fewer values than items read as empty.
    TXDBComboBox names;
    names.setComboStyle(Style::DropDownList);
    names.setItems(kSpeeds);
    names.WriteComboText(QStringLiteral("heel snel"));
    EXPECT_EQ(names.currentIndex(), 4);
    EXPECT_EQ(names.ReadComboText(), QStringLiteral("Heel snel"));
    names.setValues({QStringLiteral("5"), QStringLiteral("4")});
    names.setEnableValues(true);
    // Only two values exist for five items, so index 3 has none and reads as empty. "4" is the
    // second value and therefore selects the second item.
    names.setCurrentIndex(3);
    EXPECT_EQ(names.ReadComboText(), QString());
    names.WriteComboText(QStringLiteral("4"));
    EXPECT_EQ(names.currentText(), QStringLiteral("Langzaam"));
}

TEST_F(ComboTest, AnEditPartRefusesCharactersItsFieldCannotHold) {
    TXDBComboBox typed;
    typed.bind(table.get(), QStringLiteral("Speed"));
    // Selecting the old text lets the typed 4 replace the 3. The letter is dropped because Speed
    // holds a number, and Return writes the 4 to the record.
    typed.lineEdit()->selectAll();
    QTest::keyClicks(&typed, QStringLiteral("4a"));
    EXPECT_EQ(typed.currentText(), QStringLiteral("4"));
    QTest::keyClick(&typed, Qt::Key_Return);
    EXPECT_EQ(stored(1, QStringLiteral("Speed")).toInt(), 4);
}

using ExportTest = DbWidgetsTest;

TEST_F(ExportTest, WritesExactlyTheseBytes) {
    table->edit();
    table->fieldByName(QStringLiteral("Name")).setString(QStringLiteral("Café; plein"));
    table->post();
    const QString file = place->root() + QStringLiteral("/bytes.txt");
    ASSERT_TRUE(ExportDataSet(*table,
                              {{QStringLiteral("Notes"), QStringLiteral("Opmerking")},
                               {QStringLiteral("Name"), QStringLiteral("Naam")},
                               {QStringLiteral("Done"), QStringLiteral("Klaar")},
                               {QStringLiteral("Speed"), QStringLiteral("Snelheid")}},
                              file));
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The semicolon separates columns, so the one in the name is left out of the text. The
    // accented letter is the single Windows-1252 byte E9, an empty memo leaves an empty first
    // column, and every line, the last included, ends in CR LF.
    EXPECT_EQ(raw.readAll(), QByteArray("Opmerking;Naam;Klaar;Snelheid\r\n"
                                        ";Caf\xe9 plein;nee;3\r\n"
                                        ";Tafel van 2;nee;7\r\n"
                                        ";Keer 2;nee;1\r\n"
                                        ";Keer 3;nee;5\r\n"
                                        ";O'Brien rekent;nee;2\r\n"));
}

TEST_F(ExportTest, WritesTheVisibleFieldsOfEveryRecord) {
    table->edit();
    table->fieldByName(QStringLiteral("Done")).setBoolean(true);
    table->post();
    table->locate(QStringLiteral("OrderNo"), {4});
    table->edit();
    // A memo that holds the text TRUE comes out as "ja", just like a true Done field, so the
    // translation is not limited to boolean fields.
    table->fieldByName(QStringLiteral("Notes")).setMemo(QStringLiteral("TRUE"));
    table->post();
    table->locate(QStringLiteral("OrderNo"), {2});
    int scrolls = 0;
    // Hooked up after the locate calls, so that only scroll events caused by the export itself
    // would be counted.
    table->afterScroll = [&](Table&) { ++scrolls; };

    const QString file = place->root() + QStringLiteral("/export.txt");
    ASSERT_TRUE(ExportDataSet(*table,
                              {{QStringLiteral("Notes"), QStringLiteral("Opmerking")},
                               {QStringLiteral("Name"), QStringLiteral("Naam;")},
                               {QStringLiteral("Done"), QStringLiteral("Klaar")}},
                              file));
    const QStringList expected = {
        "Opmerking;Naam;Klaar", ";Tafels;ja",    ";Tafel van 2;nee",
        ";Keer 2;nee",          "ja;Keer 3;nee", ";O'Brien rekent;nee",
    };
    EXPECT_EQ(vnt::readWin1252Lines(file), expected);
    // The line reader does not show the line endings, so the start of the file is compared again
    // as bytes.
    QFile raw(file);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_TRUE(raw.readAll().startsWith("Opmerking;Naam;Klaar\r\n;Tafels;ja\r\n"));
    // The export visits all five records but must return to the second one without a scroll event,
    // or bound forms would react to a walk the user never made.
    EXPECT_EQ(table->recNo(), 2);
    EXPECT_EQ(scrolls, 0);
}

TEST_F(ExportTest, AGridExportsItsColumnsAndAnEmptyViewWritesNoFile) {
    TableModel grid(*table);
    TableModel::Column name;
    name.field = QStringLiteral("Name");
    name.title = QStringLiteral("Oefeningen");
    grid.setColumns({name});
    const QString file = place->root() + QStringLiteral("/grid.txt");
    ASSERT_TRUE(ExportDataSet(grid, file));
    EXPECT_EQ(vnt::readWin1252Lines(file).mid(0, 3),
              (QStringList{"Oefeningen", "Tafels", "Tafel van 2"}));

    const QString none = place->root() + QStringLiteral("/none.txt");
    // No record has an order number above 99, so the view is empty. The export still returns true,
    // which means that success alone does not tell a caller that there is a file.
    table->setFilter(QStringLiteral("OrderNo > 99"));
    table->setFiltered(true);
    EXPECT_TRUE(ExportDataSet(grid, none));
    EXPECT_FALSE(QFile::exists(none));
}

} // namespace
