/*
 * Exports the exercises of a map, with their sum lists, to a text file and imports such a file as
 * a new map. Each exercise is one line of fields separated by bars, and the export writes only
 * what the parser can read back unchanged. Both directions are all or nothing: one text that
 * cannot be carried refuses the whole export, and one bad line refuses the whole import before
 * anything is written. The import checks every line, draws the new numbers and then adds all the
 * rows in a single transaction. The file-level functions put the questions and messages to the
 * teacher around this.
 */
#include "teacher/presentation/ExchangeFile.h"

#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "platform/core/Prompter.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/os/SharedFolderFile.h"
#include "platform/text/Win1252.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>

namespace vnt::teacher {

namespace {

// A line has 11 fields for a heading or an exercise without a list. Four more follow for a list:
// its name, order number, tag and sums. The parser accepts only these two counts.
constexpr int kPlainFields = 11;
constexpr int kListFields = 15;
const QString kLineBreak = QStringLiteral("\r\n");
// Stands for a line break between two sums, because a real one would end the record.
const QString kBreakMark = QStringLiteral("##");

// Null becomes an empty field, so that the import can tell it from 0.
QString numberText(db::Table& table, const QString& field) {
    return table[field].isNull() ? QString() : QString::number(table[field].asInteger());
}

QString boolText(db::Table& table, const QString& field) {
    if (table[field].isNull())
        return {};
    return table[field].asBoolean() ? QStringLiteral("True") : QStringLiteral("False");
}

// Why a text cannot travel in the file unchanged; empty when it can.
QString carryProblem(const QString& text) {
    // The bar separates the fields, so one inside a text would shift all the fields after it.
    if (text.contains(u'|'))
        return QStringLiteral("het teken |");
    // The parser removes every @ from the texts, so the sign would be lost on the way back.
    if (text.contains(u'@'))
        return QStringLiteral("het teken @");
    if (text.contains(u'\r') || text.contains(u'\n'))
        return QStringLiteral("een regeleinde");
    // Readers elsewhere join a field that begins with a double quote with the next one.
    if (text.startsWith(u'"'))
        return QStringLiteral("een aanhalingsteken aan het begin");
    // Encodes and decodes the text as a trial; a character outside Windows-1252 does not come back
    // the same.
    if (decodeWin1252(encodeWin1252(text)) != text)
        return QStringLiteral("een teken dat een Windows-tekstbestand niet kent");
    return {};
}

// The sums of a list as one field; the problem when they cannot be carried.
QString linesField(const QString& memo, QString* problem) {
    // On failure the reason is put in problem, and that, not the returned text, is what the caller
    // must test.
    QString text = memo;
    // The pair is replaced before the single carriage return; the other way round, each CR LF
    // would count as two line breaks and add an empty sum.
    text.replace(kLineBreak, QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList sums = text.split(u'\n');
    for (const QString& sum : sums) {
        const QString found = carryProblem(sum);
        if (!found.isEmpty()) {
            *problem = found;
            return {};
        }
    }
    // Splitting the joined text must give the same sums back. This also catches a mark that arises
    // at a seam: "1#" and "2" join to "1###2", which splits into "1" and "#2".
    const QString joined = sums.join(kBreakMark);
    if (joined.split(kBreakMark) != sums)
        *problem = QStringLiteral("## in een som");
    return joined;
}

// Both values go into one arg() call, so a %2 inside the exercise name is not taken for a
// placeholder.
QString refusalText(const QString& exerciseName, const QString& problem) {
    return QStringLiteral("De oefening '%1' bevat %2. Dat kan niet in een exportbestand. Pas de "
                          "oefening of haar sommenlijst eerst aan; er is niets geëxporteerd.")
        .arg(exerciseName, problem);
}

// A number field: empty is null; anything but a whole number does not convert.
bool numberValue(const QString& text, QVariant* value) {
    if (text.isEmpty()) {
        *value = QVariant();
        return true;
    }
    // When the text does not convert, the caller's value is left as it was.
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok)
        return false;
    *value = number;
    return true;
}

// "@123@", or "@@" (and an empty field) for no number: a null.
bool markedNumber(const QString& text, QVariant* number) {
    if (text.isEmpty()) {
        *number = QVariant();
        return true;
    }
    // The length is tested because a lone @ both starts and ends with the mark, yet encloses
    // nothing.
    if (text.size() < 2 || !text.startsWith(u'@') || !text.endsWith(u'@'))
        return false;
    return numberValue(text.mid(1, text.size() - 2), number);
}

// For a number that must be an int: a null, such as from "@@", becomes 0.
bool markedNumber(const QString& text, int* number) {
    QVariant value;
    if (!markedNumber(text, &value))
        return false;
    *number = value.toInt();
    return true;
}

QString withoutMarks(QString text) {
    return text.remove(u'@');
}

} // namespace

// Gives no record at all when a field does not convert, so a caller never sees one that is half
// filled.
std::optional<ExchangeRecord> ParseExchangeLine(const QString& line) {
    QStringList fields = line.split(u'|');
    // An exported line ends with a bar, which leaves one empty piece after the split. Only that
    // piece is dropped, so a last field that is itself empty, as in "||", survives.
    if (fields.size() > 1 && fields.last().isEmpty())
        fields.removeLast();
    if (fields.size() != kPlainFields && fields.size() != kListFields)
        return std::nullopt;
    ExchangeRecord record;
    record.name = withoutMarks(fields[0]);
    if (!markedNumber(fields[1], &record.exerciseNo) ||
        !numberValue(fields[2], &record.exercisePageNo) ||
        !numberValue(fields[3], &record.orderNo) || !numberValue(fields[4], &record.page) ||
        !numberValue(fields[5], &record.tag) || !numberValue(fields[6], &record.tag2) ||
        !markedNumber(fields[7], &record.terugZettenNaarNo))
        return std::nullopt;
    record.terugZettenNaarName = withoutMarks(fields[8]);
    record.nameEndExercise = withoutMarks(fields[9]);
    // True and False are accepted in any case, and an empty field leaves the record's initial
    // value. Any other text makes the line invalid.
    const QString random = fields[10];
    if (random.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        record.willekeurigeVolgorde = true;
    else if (random.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        record.willekeurigeVolgorde = false;
    else if (!random.isEmpty())
        return std::nullopt;
    // With an empty list name the record counts as having no list, and the three fields after it
    // are not even checked.
    if (fields.size() == kListFields && !fields[11].isEmpty()) {
        record.hasList = true;
        record.listName = withoutMarks(fields[11]);
        if (!numberValue(fields[12], &record.listOrderNo) ||
            !numberValue(fields[13], &record.listTag))
            return std::nullopt;
        // The @ signs go first, then each ## becomes a line break again: "3+4##5+6" turns into two
        // sums.
        record.listLines = withoutMarks(fields[14]).replace(kBreakMark, kLineBreak);
    }
    return record;
}

// The result has three forms: lines, a refusal without lines, or neither when the map has no
// exercises.
ExchangeExport BuildExchangeLines(db::Database& product, int exerciseMapNo) {
    ExchangeExport result;
    db::Table exercises(product, tables::exer);
    db::openWith(exercises,
                 db::OpenOptions()
                     .forReading()
                     .byFields(FieldOrder({fields::exer::ExerciseMapNo, fields::exer::OrderNo}))
                     .inRange({exerciseMapNo}, {exerciseMapNo}));
    db::Table lists(product, tables::lists);
    db::openWith(lists, db::OpenOptions().forReading());
    for (exercises.first(); !exercises.eof(); exercises.next()) {
        const QString name = exercises[fields::exer::Name].asString();
        QString problem;
        // Only the first problem found is kept, since the refusal names just one.
        for (QLatin1StringView field :
             {fields::exer::Name, fields::exer::TerugZettenNaarName, fields::exer::NameEndExercise})
            if (problem.isEmpty())
                problem = carryProblem(exercises[field].asString());
        QStringList fields = {name,
                              u'@' + numberText(exercises, fields::exer::ExerciseNo) + u'@',
                              numberText(exercises, fields::exer::ExercisePageNo),
                              numberText(exercises, fields::exer::OrderNo),
                              numberText(exercises, fields::exer::Page),
                              numberText(exercises, fields::exer::Tag),
                              numberText(exercises, fields::exer::Tag2),
                              u'@' + numberText(exercises, fields::exer::TerugZettenNaarNo) + u'@',
                              exercises[fields::exer::TerugZettenNaarName].asString(),
                              exercises[fields::exer::NameEndExercise].asString(),
                              boolText(exercises, fields::exer::WillekeurigeVolgorde)};
        // A Tag above 0 marks a heading, which never carries a list. An exercise whose list number
        // is not found is written as a plain line of 11 fields.
        const bool isExercise = exercises[fields::exer::Tag].asInteger() <= 0;
        const int listNo = exercises[fields::exer::WordListNo].asInteger();
        if (isExercise && lists.locate(fields::lists::WordListNo, {listNo})) {
            const QString listName = lists[fields::lists::Name].asString();
            if (problem.isEmpty())
                problem = carryProblem(listName);
            QString sums;
            if (problem.isEmpty())
                sums = linesField(lists[fields::lists::Lines].asString(), &problem);
            fields << listName << numberText(lists, fields::lists::OrderNo)
                   << numberText(lists, fields::lists::Tag) << sums;
        }
        // The lines gathered from earlier exercises are thrown away, so that a refusal never comes
        // with part of a map.
        if (!problem.isEmpty()) {
            result.lines.clear();
            result.refusal = refusalText(name, problem);
            return result;
        }
        // The closing bar keeps an empty last field apart from the end of the line; the parser
        // takes it off again.
        result.lines << fields.join(u'|') + u'|';
    }
    return result;
}

// Makes a file name of a map name: "Tafels: 1/2..." becomes "Tafels- 1-2". The colon and slash
// turn into hyphens, and the dots are first reduced to one, which is then trimmed from the end.
QString SafeExportFileName(const QString& mapName) {
    QString name;
    for (const QChar c : mapName) {
        if (c.unicode() < 32 || c.category() == QChar::Other_Control)
            continue;
        if (QStringLiteral("/\\:*?\"<>|").contains(c))
            name += u'-';
        else
            name += c;
    }
    // One pass is not enough: it turns three dots into two, so the replacement repeats until no
    // pair is left.
    while (name.contains(QStringLiteral("..")))
        name.replace(QStringLiteral(".."), QStringLiteral("."));
    while (!name.isEmpty() && (name.front() == u' ' || name.front() == u'.'))
        name.remove(0, 1);
    while (!name.isEmpty() && (name.back() == u' ' || name.back() == u'.'))
        name.chop(1);
    // A name made up only of dots, spaces or control characters is empty by now and gets a fixed
    // name instead.
    return name.isEmpty() ? QStringLiteral("oefeningenmap") : name;
}

QString ExchangeFilePath(const QString& mainDir, const QString& mapName) {
    return QDir(QDir(mainDir).filePath(QStringLiteral("export")))
        .filePath(SafeExportFileName(mapName) + QLatin1String(kExchangeExtension));
}

// Returns true only when the file has been written. An unknown map number returns false without a
// message; an empty map, a refusal and a failed write each show one.
bool ExportExerciseMap(db::Database& product, int exerciseMapNo, const QString& mainDir) {
    db::Table maps(product, tables::emaps);
    db::openWith(maps, db::OpenOptions().forReading());
    if (!maps.locate(fields::emaps::ExerciseMapNo, {exerciseMapNo}))
        return false;
    const QString mapName = maps[fields::emaps::Name].asString();
    const ExchangeExport exported = BuildExchangeLines(product, exerciseMapNo);
    if (exported.lines.isEmpty() && exported.refusal.isEmpty()) {
        messageDlg(QStringLiteral("Er zijn geen oefeningen beschikbaar in deze map."),
                   MessageKind::Information, Button::Ok);
        return false;
    }
    // A map that cannot be carried is refused before the teacher is asked anything.
    if (!exported.refusal.isEmpty()) {
        messageDlg(exported.refusal, MessageKind::Warning, Button::Ok);
        return false;
    }
    if (messageDlg(QStringLiteral("Wilt u het oefeningenbestand %1 exporteren?").arg(mapName),
                   MessageKind::Confirmation, Button::Yes | Button::No) != Button::Yes)
        return false;
    const QString folder = QDir(mainDir).filePath(QStringLiteral("export"));
    const QString path = ExchangeFilePath(mainDir, mapName);
    // exists() follows a link and is false when its target is gone, so a link is tested for
    // separately and the teacher is asked in that case too.
    if ((QFileInfo::exists(path) || QFileInfo(path).isSymLink()) &&
        messageDlg(QStringLiteral("Het bestand %1 bestaat al in de map %2. Wilt u het vervangen?")
                       .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(folder)),
                   MessageKind::Confirmation, Button::Yes | Button::No) != Button::Yes)
        return false;
    // export/ may be written by other accounts: a link planted under the file's name is
    // replaced by the file, never written through.
    QByteArray bytes;
    // Encoding loses nothing here, because every text passed the round trip in carryProblem before
    // it became part of a line.
    for (const QString& line : exported.lines)
        bytes += encodeWin1252(line) + "\r\n";
    // The folder is created first, since the file is to be placed in it; mkpath also succeeds when
    // the folder already exists.
    if (!QDir().mkpath(folder) || !ReplaceFile(path, bytes)) {
        messageDlg(QStringLiteral("Ik kan het exportbestand %1 niet schrijven.")
                       .arg(QDir::toNativeSeparators(path)),
                   MessageKind::Error, Button::Ok);
        return false;
    }
    messageDlg(QStringLiteral("Ik heb het exportbestand %1 geplaatst in de map %2.")
                   .arg(mapName, QDir::toNativeSeparators(folder)),
               MessageKind::Information, Button::Ok);
    return true;
}

namespace {

// An empty field is a null, for texts as for numbers.
void setText(db::Table& table, const QString& field, const QString& text) {
    if (text.isEmpty())
        table[field].clear();
    else
        table[field].setString(text);
}

// A text longer than its column does not convert either.
bool fits(db::Table& table, const QString& field, const QString& text) {
    // A size of 0 or less is taken as a column without a limit.
    const int size = table[field].size();
    return size <= 0 || text.size() <= size;
}

// Holds a record against the columns it will be stored in. An exercise without a name is refused
// as well, whereas an empty set-back name or end name is allowed and stored as null.
bool recordFits(db::Table& exercises, db::Table& lists, const ExchangeRecord& record) {
    return fits(exercises, fields::exer::Name, record.name) && !record.name.isEmpty() &&
           fits(exercises, fields::exer::TerugZettenNaarName, record.terugZettenNaarName) &&
           fits(exercises, fields::exer::NameEndExercise, record.nameEndExercise) &&
           (!record.hasList || fits(lists, fields::lists::Name, record.listName));
}

// Undoes everything written since the constructor unless commit() succeeded, so an exception
// halfway through the import leaves no partial map. It holds a reference to the connection, so the
// database must outlive it.
class Transaction {
public:
    explicit Transaction(db::Database& database) : connection_(database.connection()) {
        // If the transaction cannot begin, the constructor throws and the destructor does not run,
        // so there is no rollback of something that never started.
        const QSqlError error = database.beginWriteTransaction();
        if (error.type() != QSqlError::NoError)
            throw db::DbError(db::DbError::Code::Other,
                              QStringLiteral("Ik kan de import niet beginnen."), error.text());
    }
    ~Transaction() {
        if (!done_)
            connection_.rollback();
    }
    void commit() {
        if (!connection_.commit())
            throw db::DbError(db::DbError::Code::Other,
                              QStringLiteral("De import kon niet worden opgeslagen."),
                              connection_.lastError().text());
        // Set only after a successful commit; when the commit fails, the destructor still rolls
        // back.
        done_ = true;
    }

private:
    QSqlDatabase& connection_;
    bool done_ = false;
};

} // namespace

// Bad lines are reported through failedLine, counted from 1, with ok left false; database trouble
// in the transaction is thrown as a DbError. Both checking passes come before the first write, so
// a bad line leaves the tables unchanged.
ExchangeImport ImportExchangeLines(db::Database& product, const QString& name,
                                   const QStringList& lines) {
    ExchangeImport result;
    QList<ExchangeRecord> records;
    for (int i = 0; i < lines.size(); ++i) {
        // Empty lines give no record but do count in the line number, so that the message points
        // at the right line of the file.
        if (lines[i].isEmpty())
            continue;
        const std::optional<ExchangeRecord> record = ParseExchangeLine(lines[i]);
        if (!record) {
            result.failedLine = i + 1;
            return result;
        }
        records << *record;
    }

    db::Table maps(product, tables::emaps);
    db::Table listMaps(product, tables::lmaps);
    db::Table lists(product, tables::lists);
    db::Table exercises(product, tables::exer);
    for (db::Table* table : {&maps, &listMaps, &lists, &exercises})
        db::openWith(*table, db::OpenOptions());
    for (int i = 0, row = 0; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        if (!recordFits(exercises, lists, records[row++])) {
            result.failedLine = i + 1;
            return result;
        }
    }

    // The numbers are drawn before the transaction: a counter raised inside it would stay
    // held until the commit, and every other program drawing a number would wait on it.
    int wanted = 4 + int(records.size());
    // The fixed four are a number and an order number for the exercise map, and the same for the
    // sum-list map. Three exercises of which two have a list need 4 + 3 + 2 = 9. A new call to
    // next() further down must be counted here as well.
    for (const ExchangeRecord& record : records)
        wanted += record.hasList ? 1 : 0;
    NumberBlock numbers = DrawNumberBlock(product, wanted);

    // Declared after the tables, so when an exception leaves the function the rollback runs before
    // the tables are destroyed.
    Transaction transaction(product);
    maps.append();
    result.exerciseMapNo = numbers.next();
    maps[fields::emaps::ExerciseMapNo].setInteger(result.exerciseMapNo);
    maps[fields::emaps::OrderNo].setInteger(numbers.next());
    // The map name is cut to the width of its column, unlike the texts of the exercises, which are
    // refused when they are too long.
    maps[fields::emaps::Name].setString(name.left(maps[fields::emaps::Name].size()));
    maps.post();

    listMaps.append();
    listMaps[fields::lmaps::OrderNo].setInteger(numbers.next());
    result.wordListMapNo = numbers.next();
    listMaps[fields::lmaps::WordListMapNo].setInteger(result.wordListMapNo);
    listMaps[fields::lmaps::Name].setString(name.left(listMaps[fields::lmaps::Name].size()));
    listMaps.post();

    // Every exercise gets a fresh number; a set-back target inside the file follows it, one
    // outside the file keeps its number.
    QList<int> fresh;
    // Maps the exercise numbers in the file to the fresh ones. It must be complete before the
    // first exercise is written, because a set-back target may stand further down in the file.
    QHash<int, int> renumbered;
    for (const ExchangeRecord& record : records) {
        fresh << numbers.next();
        // When a number occurs twice, set-back references go to the first exercise that has it;
        // the second still gets a fresh number of its own.
        if (!renumbered.contains(record.exerciseNo))
            renumbered.insert(record.exerciseNo, fresh.last());
    }

    for (qsizetype i = 0; i < records.size(); ++i) {
        const ExchangeRecord& record = records[i];
        // Stays 0 for an exercise that brought no list, and is stored as such in WordListNo below.
        int listNo = 0;
        if (record.hasList) {
            lists.append();
            listNo = numbers.next();
            lists[fields::lists::WordListNo].setInteger(listNo);
            lists[fields::lists::WordListMapNo].setInteger(result.wordListMapNo);
            lists[fields::lists::Name].setString(record.listName);
            // The order number and tag are handed over as variants, so an empty field in the file
            // is stored as null and not as 0.
            lists[fields::lists::OrderNo].setValue(record.listOrderNo);
            lists[fields::lists::Tag].setValue(record.listTag);
            setText(lists, fields::lists::Lines, record.listLines);
            lists.post();
        }
        exercises.append();
        exercises[fields::exer::ExerciseMapNo].setInteger(result.exerciseMapNo);
        exercises[fields::exer::Name].setString(record.name);
        exercises[fields::exer::ExerciseNo].setInteger(fresh[i]);
        exercises[fields::exer::ExercisePageNo].setValue(record.exercisePageNo);
        exercises[fields::exer::OrderNo].setValue(record.orderNo);
        exercises[fields::exer::Page].setValue(record.page);
        exercises[fields::exer::Tag].setValue(record.tag);
        exercises[fields::exer::Tag2].setValue(record.tag2);
        if (record.terugZettenNaarNo.isNull()) {
            exercises[fields::exer::TerugZettenNaarNo].clear();
        } else {
            const int back = record.terugZettenNaarNo.toInt();
            // The second argument is the fallback. If exercise 12 of the file became 501, a target
            // of 12 turns into 501, while a target of 99 that is not in the file stays 99.
            exercises[fields::exer::TerugZettenNaarNo].setInteger(renumbered.value(back, back));
        }
        setText(exercises, fields::exer::TerugZettenNaarName, record.terugZettenNaarName);
        setText(exercises, fields::exer::NameEndExercise, record.nameEndExercise);
        exercises[fields::exer::WillekeurigeVolgorde].setValue(record.willekeurigeVolgorde);
        // Every row belongs to the new sum-list map, so the list picker opens there; only
        // an exercise that brought its own list refers to a list.
        exercises[fields::exer::WordListMapNo].setInteger(result.wordListMapNo);
        exercises[fields::exer::WordListNo].setInteger(listNo);
        exercises.post();
        ++result.exercises;
    }
    maps.close();
    listMaps.close();
    lists.close();
    exercises.close();
    transaction.commit();
    // Reached only after the commit went through, since a failed one throws.
    result.ok = true;
    return result;
}

// Returns the number of the new exercise map, or 0 when nothing was imported: no such file, the
// teacher said no, or the file could not be read or holds a bad line. A DbError from the import is
// not caught here and goes on to the caller.
int ImportExchangeFile(db::Database& product, const QString& path) {
    const QFileInfo file(path);
    if (path.isEmpty() || !file.exists())
        return 0;
    if (messageDlg(
            QStringLiteral("Wilt u het oefeningenbestand %1 importeren?").arg(file.fileName()),
            MessageKind::Confirmation, Button::Yes | Button::No) != Button::Yes)
        return 0;
    bool readable = false;
    const QStringList lines = readWin1252Lines(path, &readable);
    // The flag, not the number of lines, decides whether reading failed, because a file can also
    // be empty.
    if (!readable) {
        messageDlg(QStringLiteral("Ik kan het bestand %1 niet lezen.").arg(file.fileName()),
                   MessageKind::Error, Button::Ok);
        return 0;
    }
    // The new map is named after the file. Only the part after the last dot is taken off, so a
    // name such as "Groep 5.a" in front of the extension stays whole.
    const ExchangeImport imported = ImportExchangeLines(product, file.completeBaseName(), lines);
    if (!imported.ok) {
        messageDlg(QStringLiteral("Regel %1 van het bestand %2 is geen regel van een "
                                  "oefeningenbestand. Er is niets geïmporteerd.")
                       .arg(imported.failedLine)
                       .arg(file.fileName()),
                   MessageKind::Error, Button::Ok);
        return 0;
    }
    messageDlg(QStringLiteral("Ik heb %1 oefeningen geïmporteerd.").arg(imported.exercises),
               MessageKind::Information, Button::Ok);
    return imported.exerciseMapNo;
}

} // namespace vnt::teacher
