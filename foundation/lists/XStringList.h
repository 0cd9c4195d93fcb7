#pragma once

#include <QString>
#include <QStringList>

namespace vnt {

class StagedFile;

// A small in-memory table kept as text: one record a line, every field followed by the
// separator (also the last), the fields named by a schema such as "SumStr|CAangeboden|".
// A record pointer walks the lines. The schema is not stored with the lines; the owner
// sets it when it creates the list. Saved to and loaded from files (Windows-1252, CRLF)
// and memo fields as plain text.
//
// Fields are split at the separator only: a field may start with a double quote and
// comes back exactly as it was written.
class TXStringList : public QStringList {
public:
    // Create: separator "|", the schema, RP 0, EOF and BOF set.
    explicit TXStringList(const QString& schema = {});

    // Copies the lines, the separator, the schema, RP, EOF and BOF.
    void Assign(const TXStringList& other);

    // Stores the schema, adding a separator at its end when it has none.
    void SetSchema(const QString& schema);
    const QString& Schema() const { return schema_; }
    const QString& SeparatorStr() const { return separator_; }
    void SetSeparatorStr(const QString& separator) { separator_ = separator; }

    // The record pointer: index of the current line, 0-based.
    int RP() const { return rp_; }
    void SetRP(int rp) { rp_ = rp; }
    // The pointer has run past the last record / before the first.
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }

    void First();
    void Last();
    void Next();
    void Previous();
    // Brings RP back into the list: past the end to the last line, before it to 0.
    void CheckRP();

    // Replaces one field of the current record; the other fields stay. A record with too
    // few fields is filled up with empty ones. A value holding the separator or a line
    // break would break the record and raises EListError.
    void SetValueByName(const QString& field, const QString& value);
    void SetValueByName(const QString& field, const char* value);
    void SetValueByName(const QString& field, qint64 value);
    void SetValueByName(const QString& field, int value);
    // The field read as a whole number (0 when it is not one) plus N, held within the
    // range of a whole number.
    void IncValueByName(const QString& field, int N);
    // One field of the current record; empty when the record has fewer fields.
    QString GetValueAsString(const QString& field);
    // The field read as a whole number; 0 when it is not one.
    int GetValueAsInteger(const QString& field);

    // Appends an empty record (one separator per field) and makes it current.
    void AddRecord();
    // Deletes the current line; RP stays where it was. Nothing on an empty list.
    void DeleteCurrent();
    // Makes current the first record whose field equals text without regard to case.
    bool Locate(const QString& field, const QString& text);
    // Index of the field in the schema, matched as a whole name without regard to case;
    // -1 when the schema lacks it.
    int GetFieldIndex(const QString& field) const;
    // Sorts all lines ascending by the field read as a whole number. A field that is not
    // a whole number raises EConvertError and leaves the order as it was. Lines with
    // equal keys keep their order.
    void SortList(const QString& field);
    void Reverse();
    int RecordCount() const { return static_cast<int>(size()); }

    // The text form: every line followed by CRLF. Setting it accepts CRLF, LF or CR.
    QString Text() const;
    void SetText(const QString& text);
    // Windows-1252 with CRLF; false when the file cannot be read or written. The lists live
    // in folders every pupil's account writes (lst/), so a name is never followed: a link,
    // or anything but a plain file, is not read, and saving replaces whatever stands under
    // the name by a fresh file (see platform/os/SharedFolderFile.h).
    bool LoadFromFile(const QString& path);
    bool SaveToFile(const QString& path) const;
    // Writes the list into a fresh file beside path, to be put in place by staged.commit().
    bool StageToFile(const QString& path, StagedFile& staged) const;

    // The fields of one record line, and a record line made of fields.
    QStringList fieldsOf(const QString& line) const;
    QString recordOf(const QStringList& fields) const;

private:
    // Checks the list, the schema and the field; the index of the field.
    int fieldForAccess(const QString& field);

    QString schema_;
    QString separator_ = "|";
    int rp_ = 0;
    bool eof_ = true;
    bool bof_ = true;
};

} // namespace vnt
