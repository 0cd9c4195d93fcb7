/*
 * Keeps a table in the text lines themselves: fieldsOf splits a line on demand and recordOf joins
 * it again, so there is no parsed copy to keep in step. Reading and writing a field go through
 * fieldForAccess, which brings the record pointer into range and checks list, schema and field
 * name before a line changes. Locate and AddRecord set the pointer that later field calls use.
 * SetText, SortList and Reverse leave pointer and flags alone, so position the list again
 * afterwards.
 */
#include "foundation/lists/XStringList.h"

#include "foundation/XStr.h"
#include "foundation/lists/ListError.h"
#include "platform/os/SharedFolderFile.h"
#include "platform/text/Win1252.h"

#include <QCursor>
#include <QGuiApplication>
#include <QRegularExpression>
#include <algorithm>
#include <climits>

namespace vnt {

namespace {

const QString OutOfRange = "Recordindex buiten bereik";
const QString UnknownSchema = "Schema is onbekend";

EListError fieldNotFound(const QString& field) {
    return EListError(QString("Veld %1 niet gevonden").arg(field));
}

// The hourglass while a long list is sorted; nothing without a screen.
class WaitCursor {
public:
    // Override cursors stack, so the destructor must undo exactly the one set here, also when
    // sorting ends in an exception; shown_ remembers whether there is one.
    WaitCursor() : shown_(qGuiApp != nullptr) {
        if (shown_)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    ~WaitCursor() {
        if (shown_)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;

private:
    bool shown_;
};

int toIntOrZero(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

} // namespace

TXStringList::TXStringList(const QString& schema) {
    SetSchema(schema);
}

void TXStringList::Assign(const TXStringList& other) {
    *this = other;
}

// The separator in force at this moment is the one added, so a different separator has to be set
// before the schema.
void TXStringList::SetSchema(const QString& schema) {
    schema_ = schema;
    // An empty schema stays empty, so field access can still report it as unknown.
    if (!schema_.isEmpty() && !schema_.endsWith(separator_))
        schema_ += separator_;
}

void TXStringList::First() {
    rp_ = 0;
    bof_ = true;
    eof_ = isEmpty();
}

void TXStringList::Last() {
    if (isEmpty()) {
        rp_ = 0;
        bof_ = true;
    } else {
        rp_ = RecordCount() - 1;
        bof_ = false;
    }
    eof_ = true;
}

void TXStringList::Next() {
    if (isEmpty()) {
        eof_ = true;
        bof_ = true;
        return;
    }
    CheckRP();
    // On the last record the pointer stays and only Eof is set, so a loop from First that calls
    // Next until Eof handles that record once. With 3 records RP goes 0, 1, 2 and the third Next
    // sets Eof.
    if (rp_ == RecordCount() - 1) {
        eof_ = true;
    } else {
        ++rp_;
        eof_ = false;
    }
}

void TXStringList::Previous() {
    if (isEmpty()) {
        eof_ = true;
        bof_ = true;
        return;
    }
    CheckRP();
    if (rp_ > 0) {
        --rp_;
        bof_ = false;
    } else {
        bof_ = true;
    }
}

void TXStringList::CheckRP() {
    // The order matters for an empty list: the first test makes RP -1 and the second brings it
    // back to 0.
    if (rp_ > RecordCount() - 1)
        rp_ = RecordCount() - 1;
    if (rp_ < 0)
        rp_ = 0;
}

QStringList TXStringList::fieldsOf(const QString& line) const {
    if (line.isEmpty())
        return {};
    QString body = line;
    // Only one closing separator goes, so "4||" gives "4" and an empty field, which recordOf joins
    // to "4||" again.
    if (body.endsWith(separator_))
        body.chop(separator_.size());
    return body.split(separator_, Qt::KeepEmptyParts);
}

QString TXStringList::recordOf(const QStringList& fields) const {
    QString line;
    for (const QString& field : fields)
        line += field + separator_;
    return line;
}

int TXStringList::GetFieldIndex(const QString& field) const {
    // Whole names only: "Sum" must not find "SumStr".
    if (field.isEmpty())
        return -1;
    const QStringList names = fieldsOf(schema_);
    for (int i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(field, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

int TXStringList::fieldForAccess(const QString& field) {
    CheckRP();
    if (isEmpty())
        throw EListError(OutOfRange);
    if (schema_.isEmpty())
        throw EListError(UnknownSchema);
    const int index = GetFieldIndex(field);
    if (index < 0)
        throw fieldNotFound(field);
    return index;
}

void TXStringList::SetValueByName(const QString& field, const QString& value) {
    const int index = fieldForAccess(field);
    static const QRegularExpression lineBreak("[\r\n]");
    if (value.contains(separator_) || value.contains(lineBreak))
        throw EListError(
            QString("Waarde van veld %1 bevat een scheidingsteken of regeleinde").arg(field));
    QStringList fields = fieldsOf(at(rp_));
    // A value x for index 3 turns the short record "2|5+3|" into "2|5+3||x|". Without the filling,
    // the index below would lie outside the list.
    while (fields.size() <= index)
        fields.append(QString());
    fields[index] = value;
    (*this)[rp_] = recordOf(fields);
}

void TXStringList::SetValueByName(const QString& field, const char* value) {
    SetValueByName(field, QString::fromUtf8(value));
}

void TXStringList::SetValueByName(const QString& field, qint64 value) {
    SetValueByName(field, QString::number(value));
}

void TXStringList::SetValueByName(const QString& field, int value) {
    SetValueByName(field, QString::number(value));
}

// The sum is made in 64 bits, so it cannot overflow before it is bounded: 2147483647 plus 1 stays
// 2147483647. An empty field counts as 0 and becomes N.
void TXStringList::IncValueByName(const QString& field, int N) {
    // A count stops at the ends of the whole-number range instead of wrapping round.
    const qint64 sum = qint64(toIntOrZero(GetValueAsString(field))) + N;
    SetValueByName(field, qBound(qint64(INT_MIN), sum, qint64(INT_MAX)));
}

QString TXStringList::GetValueAsString(const QString& field) {
    const int index = fieldForAccess(field);
    return fieldsOf(at(rp_)).value(index);
}

int TXStringList::GetValueAsInteger(const QString& field) {
    return toIntOrZero(GetValueAsString(field));
}

void TXStringList::AddRecord() {
    if (schema_.isEmpty())
        throw EListError(UnknownSchema);
    const int fieldCount = CountChar(separator_, schema_);
    if (fieldCount == 0)
        throw EListError("Geen separator in schema gevonden");
    // A schema "a|b|c|" yields "|||", which fieldsOf reads as three empty fields.
    append(separator_.repeated(fieldCount));
    rp_ = RecordCount() - 1;
}

void TXStringList::DeleteCurrent() {
    if (isEmpty())
        return;
    // Field access pulls a stray RP back, but here that would delete a different record, so it is
    // an error. Deleting the last line leaves RP one past the end, and a second call then raises
    // the error unless the list has become empty.
    if (rp_ < 0 || rp_ > RecordCount() - 1)
        throw EListError(OutOfRange);
    removeAt(rp_);
}

bool TXStringList::Locate(const QString& field, const QString& text) {
    if (schema_.isEmpty())
        throw EListError(UnknownSchema);
    const int index = GetFieldIndex(field);
    if (index < 0)
        throw fieldNotFound(field);
    // The search starts at the first line on every call, so repeating it finds the same record.
    // Without a match, pointer and flags stay as they were. A record too short to have the field
    // matches an empty text.
    for (int line = 0; line < RecordCount(); ++line) {
        if (fieldsOf(at(line)).value(index).compare(text, Qt::CaseInsensitive) == 0) {
            rp_ = line;
            eof_ = false;
            bof_ = false;
            return true;
        }
    }
    return false;
}

void TXStringList::SortList(const QString& field) {
    const int index = GetFieldIndex(field);
    if (index < 0)
        return;
    const WaitCursor hourglass;
    // Every key is read before anything moves, so a bad key leaves the list as it was.
    QList<QPair<int, QString>> keyed;
    keyed.reserve(size());
    for (const QString& line : std::as_const(*this)) {
        const QString keyText = fieldsOf(line).value(index);
        bool ok = false;
        const int key = keyText.toInt(&ok);
        if (!ok)
            throw EConvertError(QString("'%1' is geen geldige integerwaarde").arg(keyText));
        keyed.append({key, line});
    }
    // Keys compare as numbers, so 9 comes before 10, which a text sort would turn round.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < keyed.size(); ++i)
        (*this)[i] = keyed.at(i).second;
}

void TXStringList::Reverse() {
    std::reverse(begin(), end());
}

QString TXStringList::Text() const {
    QString text;
    for (const QString& line : *this)
        text += line + "\r\n";
    return text;
}

void TXStringList::SetText(const QString& text) {
    // CRLF stands first in the pattern, otherwise it would count as two breaks and put an empty
    // line between records. Empty text splits into one empty line, which is removed below, so the
    // list ends up empty.
    static const QRegularExpression lineEnd("\r\n|\r|\n");
    QStringList lines = text.split(lineEnd);
    // A final line break ends the last line; it does not start an empty one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QStringList::operator=(lines);
}

bool TXStringList::LoadFromFile(const QString& path) {
    const std::optional<QByteArray> bytes = ReadPlainFile(path);
    if (!bytes)
        return false;
    // SetText is not virtual, so this is the one of this class even for a TPList, whose own
    // SetText also drops empty lines.
    SetText(decodeWin1252(*bytes));
    return true;
}

bool TXStringList::SaveToFile(const QString& path) const {
    return ReplaceFile(path, encodeWin1252(Text()));
}

bool TXStringList::StageToFile(const QString& path, StagedFile& staged) const {
    return staged.stage(path, encodeWin1252(Text()));
}

} // namespace vnt
