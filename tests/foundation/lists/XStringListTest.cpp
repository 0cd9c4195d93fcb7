/*
 * Checks a string list whose lines are records: fields divided by a separator, named by a schema,
 * with a record pointer and begin and end flags on top. The tests go from building and reading
 * records to walking, locating, sorting and copying them, and end with the files they are saved
 * in. Much of the attention goes to what happens at the edges: an empty list, a pointer past the
 * end, short lines, unknown fields and values that cannot be stored. Several tests depend on the
 * pointer position left by the call before.
 */
#include "foundation/lists/XStringList.h"
#include "foundation/lists/ListError.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;

namespace {

const QString StatusSchema = "SumStr|CCorrectInTime|UitkomstStr|IsPlanned|CAangeboden|";
const QString MistakesSchema = "ErrorCount|SumStr|Date|UitkomstStr|CAangeboden|";

// Returns the text of the list error, or a fixed text when nothing was raised, so that a missing
// error shows up as a plain difference of strings. Exceptions of another type pass through and
// fail the test.
QString raisedText(const std::function<void()>& action) {
    try {
        action();
    } catch (const EListError& e) {
        return e.text();
    }
    return "(nothing raised)";
}

} // namespace

TEST(XStringList, CreateAndAddRecordFollowTheSchema) {
    TXStringList single("SumStr");
    // The schema was given without a closing separator; the list adds it.
    EXPECT_EQ(single.Schema(), "SumStr|");
    EXPECT_EQ(single.RP(), 0);
    EXPECT_TRUE(single.Eof());
    EXPECT_TRUE(single.Bof());

    TXStringList status(StatusSchema);
    status.AddRecord();
    status.AddRecord();
    // One separator for each of the five fields, the last one included. The pointer moves along to
    // the newest record.
    EXPECT_EQ(status, QStringList({"|||||", "|||||"}));
    EXPECT_EQ(status.RP(), 1);
    EXPECT_EQ(status.RecordCount(), 2);
}

TEST(XStringList, FieldAccessReportsProblemsInOrder) {
    TXStringList noSchema;
    EXPECT_EQ(raisedText([&] { noSchema.AddRecord(); }), "Schema is onbekend");
    noSchema.append("a|");
    EXPECT_EQ(raisedText([&] { noSchema.GetValueAsString("SumStr"); }), "Schema is onbekend");
    EXPECT_EQ(raisedText([&] { noSchema.Locate("SumStr", "x"); }), "Schema is onbekend");

    TXStringList list(MistakesSchema);
    // SumStr is in the schema, but the list is empty. The checks come in a fixed order: first the
    // schema, then the record pointer, then the field name.
    EXPECT_EQ(raisedText([&] { list.GetValueAsString("SumStr"); }), "Recordindex buiten bereik");
    EXPECT_EQ(raisedText([&] { list.SetValueByName("SumStr", "x"); }), "Recordindex buiten bereik");
    list.AddRecord();
    EXPECT_EQ(raisedText([&] { list.GetValueAsString("Som"); }), "Veld Som niet gevonden");
    EXPECT_EQ(raisedText([&] { list.IncValueByName("Som", 1); }), "Veld Som niet gevonden");
    EXPECT_EQ(raisedText([&] { list.Locate("Som", "x"); }), "Veld Som niet gevonden");

    // The schema is still divided by "|", so after this change no separator is found in it and no
    // record can be made.
    list.SetSeparatorStr(";");
    EXPECT_EQ(raisedText([&] { list.AddRecord(); }), "Geen separator in schema gevonden");
}

TEST(XStringList, WritingAFieldKeepsTheOthersAndTheTrailingSeparator) {
    TXStringList list(MistakesSchema);
    list.AddRecord();
    list.SetValueByName("SumStr", "3 + 4 = ");
    list.IncValueByName("ErrorCount", 1); // empty field counts as 0
    list.SetValueByName("CAangeboden", 7);
    list.SetValueByName("date", "2-3-2026"); // names match without regard to case
    // UitkomstStr was never written and stays as an empty place between two separators.
    EXPECT_EQ(list.at(0), "1|3 + 4 = |2-3-2026||7|");
    list.IncValueByName("ErrorCount", 2);
    EXPECT_EQ(list.GetValueAsInteger("ErrorCount"), 3);
    EXPECT_EQ(list.GetValueAsString("UitkomstStr"), "");

    // A short line (written by an older program) reads empty and is filled up on write.
    list.append("2|5 - 1 = ");
    list.Last();
    EXPECT_EQ(list.GetValueAsString("Date"), "");
    // The field holds "5 - 1 = ", which is not a number and reads as 0 without an error.
    EXPECT_EQ(list.GetValueAsInteger("SumStr"), 0);
    list.SetValueByName("UitkomstStr", "6");
    // The line had two fields. Writing the fourth adds an empty Date and a closing separator, but
    // does not fill up to the fifth field.
    EXPECT_EQ(list.at(1), "2|5 - 1 = ||6|");
}

TEST(XStringList, CountsStopAtTheEndsOfTheRange) {
    TXStringList list(MistakesSchema);
    list.AddRecord();
    struct Case {
        const char* before;
        // The last case steps by the lowest int, written as a subtraction because 2147483648 does
        // not fit in an int. 5 plus that step is -2147483643, within range, so it must come out
        // exact and not be held at the limit.
        int step;
        const char* after;
    } cases[] = {
        {"2147483647", 1, "2147483647"},
        {"2147483646", 1, "2147483647"},
        {"-2147483648", -1, "-2147483648"},
        {"5", -2147483647 - 1, "-2147483643"},
    };
    for (const auto& c : cases) {
        list.SetValueByName("ErrorCount", c.before);
        list.IncValueByName("ErrorCount", c.step);
        EXPECT_EQ(list.GetValueAsString("ErrorCount"), c.after) << c.before;
    }
}

TEST(XStringList, QuotedFieldsSurviveWriteAndRead) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TXStringList list(StatusSchema);
    // Quotes at the start, alone, inside and after a blank: they must be stored as ordinary
    // characters, not taken as marks around a field.
    const QStringList values = {"\"3 + 4\" = [7]", "\"", "\"a\"b\"", " \"x"};
    for (const QString& value : values) {
        list.AddRecord();
        list.SetValueByName("SumStr", value);
        list.SetValueByName("UitkomstStr", value);
        list.SetValueByName("CAangeboden", 2);
    }
    const QString path = dir.filePath("status.lst");
    ASSERT_TRUE(list.SaveToFile(path));

    TXStringList read(StatusSchema);
    ASSERT_TRUE(read.LoadFromFile(path));
    ASSERT_EQ(read.RecordCount(), values.size());
    for (int i = 0; i < values.size(); ++i) {
        read.SetRP(i);
        EXPECT_EQ(read.GetValueAsString("SumStr"), values[i]);
        EXPECT_EQ(read.GetValueAsString("UitkomstStr"), values[i]);
        EXPECT_EQ(read.GetValueAsInteger("CAangeboden"), 2);
    }
    // The search ignores case, so the capitals find the third value, at index 2.
    EXPECT_TRUE(read.Locate("SumStr", "\"A\"B\""));
    EXPECT_EQ(read.RP(), 2);
}

TEST(XStringList, ValuesThatWouldBreakARecordAreRefused) {
    TXStringList list(StatusSchema);
    list.AddRecord();
    list.SetValueByName("UitkomstStr", "8");
    for (const QString& bad : {QString("7|8"), QString("7\r\n8"), QString("7\n")}) {
        EXPECT_THROW(list.SetValueByName("UitkomstStr", bad), EListError);
        // A refused write changes nothing: the earlier 8 is still in the third field.
        EXPECT_EQ(list.at(0), "||8|||");
    }
}

TEST(XStringList, GetFieldIndexMatchesWholeNamesOnly) {
    // Sum is the start of SumStr and Str is its end, so a plain search for the text would stop at
    // field 0 for both. The write to Sum at the end must land in the second field.
    TXStringList list("SumStr|Sum|Str|ErrorCount|");
    const QList<QPair<QString, int>> cases = {
        {"SumStr", 0}, {"Sum", 1},    {"sum", 1}, {"Str", 2},   {"ERRORCOUNT", 3},
        {"Error", -1}, {"Count", -1}, {"", -1},   {"Sum|", -1}, {"mStr", -1},
    };
    for (const auto& [name, index] : cases)
        EXPECT_EQ(list.GetFieldIndex(name), index) << name.toStdString();

    list.AddRecord();
    list.SetValueByName("Sum", "7");
    EXPECT_EQ(list.at(0), "|7|||");
}

TEST(XStringList, WalksTheRecords) {
    TXStringList list("SumStr|");
    list.First();
    EXPECT_TRUE(list.Eof());
    list.Next();
    EXPECT_TRUE(list.Eof() && list.Bof());
    list.Previous();
    EXPECT_TRUE(list.Eof() && list.Bof());

    list << "a|"
         << "b|"
         << "c|";
    QStringList seen;
    // Next on the last record sets the end flag without moving, so the loop body runs once for
    // each record, the last one included.
    for (list.First(); !list.Eof(); list.Next())
        seen << list.GetValueAsString("SumStr");
    EXPECT_EQ(seen, QStringList({"a", "b", "c"}));
    // Next on the last record sets EOF and stays on it.
    EXPECT_EQ(list.RP(), 2);
    list.Next();
    EXPECT_EQ(list.RP(), 2);

    seen.clear();
    list.Last();
    EXPECT_TRUE(list.Eof());
    EXPECT_FALSE(list.Bof());
    // Last sets the end flag at once, so walking back has to test Bof. Previous on the first
    // record sets that flag and leaves the pointer at 0.
    while (!list.Bof()) {
        seen << list.GetValueAsString("SumStr");
        list.Previous();
    }
    EXPECT_EQ(seen, QStringList({"c", "b", "a"}));
    EXPECT_EQ(list.RP(), 0);

    // A pointer past the end is brought back to the last line.
    list.SetRP(10);
    // Setting the pointer to 10 is accepted; it is the read that brings it back to 2.
    EXPECT_EQ(list.GetValueAsString("SumStr"), "c");
    EXPECT_EQ(list.RP(), 2);
}

TEST(XStringList, DeleteCurrentAndLocate) {
    TXStringList list("SumStr|CAangeboden|");
    list.DeleteCurrent(); // nothing on an empty list
    list << "3+4|1|"
         << "5+5|2|"
         << "6+1|3|";
    list.Last();
    list.Previous();
    EXPECT_FALSE(list.Locate("SumStr", "9+9"));
    // Last and Previous put the pointer on 1, and a search without result leaves it there.
    EXPECT_EQ(list.RP(), 1);

    list.First();
    EXPECT_TRUE(list.Locate("sumstr", "6+1"));
    EXPECT_EQ(list.RP(), 2);
    // A hit clears both flags, even though the record found is the last one.
    EXPECT_FALSE(list.Eof() || list.Bof());
    list.DeleteCurrent();
    EXPECT_EQ(list, QStringList({"3+4|1|", "5+5|2|"}));
    EXPECT_EQ(list.RP(), 2); // left as it was
    // The pointer is 2 and only two records are left. Unlike a read, a delete does not move it
    // back but raises an error and removes nothing.
    EXPECT_THROW(list.DeleteCurrent(), EListError);
    EXPECT_EQ(list.size(), 2);

    TXStringList letters("SumStr|");
    letters << "Aap|"
            << "aap|";
    EXPECT_TRUE(letters.Locate("SumStr", "AAP"));
    // Both lines match when case is ignored; the first one wins.
    EXPECT_EQ(letters.RP(), 0);
}

TEST(XStringList, SortsByWholeNumbersAndRefusesOtherKeys) {
    TXStringList list(MistakesSchema);
    list << "12|a|"
         << "9|b|"
         << "-1|c|"
         << "9|d|";
    list.SortList("ErrorCount");
    // Compared as text, 12 would come before 9. The two records with key 9 keep their order.
    EXPECT_EQ(list, QStringList({"-1|c|", "9|b|", "9|d|", "12|a|"}));
    list.SortList("Onbekend"); // unknown field: nothing
    EXPECT_EQ(list.at(0), "-1|c|");

    list << "x|e|";
    const QStringList before = list;
    EXPECT_THROW(list.SortList("ErrorCount"), EConvertError);
    // A key that is no number stops the sort before the order has changed.
    EXPECT_EQ(list, before);
    // Takes out the line with x, so that the empty key added next is the only one that can make
    // the sort fail.
    list.removeLast();
    list << "|f|"; // an empty key is not a number either
    EXPECT_THROW(list.SortList("ErrorCount"), EConvertError);

    list.Reverse();
    EXPECT_EQ(list.first(), "|f|");
    EXPECT_EQ(list.last(), "-1|c|");
}

TEST(XStringList, TextFormAndAssign) {
    TXStringList list(MistakesSchema);
    list.SetText("1|3 + 4 = |2-3-2026|8|1|\r\n2|5 + 5 = |1-3-2026|9, 11|2|\r\n");
    ASSERT_EQ(list.RecordCount(), 2);
    EXPECT_EQ(list.Text(), "1|3 + 4 = |2-3-2026|8|1|\r\n2|5 + 5 = |1-3-2026|9, 11|2|\r\n");
    // A line may end in LF or CR alone, and the last one needs no line end.
    list.SetText("a|\nb|\rc|");
    EXPECT_EQ(list, QStringList({"a|", "b|", "c|"}));
    list.SetText("");
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.Text(), "");

    TXStringList source("SumStr|");
    source << "a|"
           << "b|";
    // Moves the source off its starting position, so the checks can tell a copied pointer and end
    // flag from fresh ones.
    source.Last();
    TXStringList copy(MistakesSchema);
    copy.Assign(source);
    EXPECT_EQ(copy, source);
    // The schema comes along with the lines and replaces the one the copy was made with.
    EXPECT_EQ(copy.Schema(), "SumStr|");
    EXPECT_EQ(copy.RP(), 1);
    EXPECT_TRUE(copy.Eof());
    EXPECT_FALSE(copy.Bof());
}

TEST(XStringList, FilesAreWindows1252WithCrLf) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TXStringList list("SumStr|UitkomstStr|");
    list.AddRecord();
    list.SetValueByName("SumStr", QString::fromUtf8("\u20AC 5 + \u20AC 2 = "));
    list.SetValueByName("UitkomstStr", QString::fromUtf8("caf\u00e9"));
    const QString path = dir.filePath("list.lst");
    ASSERT_TRUE(list.SaveToFile(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // In Windows-1252 the euro sign is the byte 80 and the e with acute accent is E9, both in
    // hexadecimal. In UTF-8 they would take three and two bytes.
    EXPECT_EQ(file.readAll(), QByteArray("\x80 5 + \x80 2 = |caf\xe9|\r\n"));

    TXStringList missing("SumStr|");
    // A file that is not there gives false, not an exception.
    EXPECT_FALSE(missing.LoadFromFile(dir.filePath("nope.lst")));
}

TEST(XStringList, AFileNameHoldingALinkIsNeitherReadNorWrittenThrough) {
    QTemporaryDir dir, elsewhere;
    const QString target = elsewhere.filePath("prive.txt");
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("geheim|\r\n");
    }
    const QString path = dir.filePath("sltot1007.lst");
    ASSERT_TRUE(QFile::link(target, path));
    TXStringList list("SumStr|");
    // The target exists and can be read, but the name is a link, so loading reports failure and
    // the list stays empty.
    EXPECT_FALSE(list.LoadFromFile(path));
    EXPECT_EQ(list.RecordCount(), 0);
    list.AddRecord();
    list.SetValueByName("SumStr", "3 + 4 = [7]");
    // Saving puts an ordinary file in the place of the link. The checks below show that the old
    // target keeps its contents and that the new file can be loaded.
    ASSERT_TRUE(list.SaveToFile(path));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "geheim|\r\n");
    TXStringList read("SumStr|");
    ASSERT_TRUE(read.LoadFromFile(path));
    EXPECT_EQ(read.Text(), "3 + 4 = [7]|\r\n");
}
