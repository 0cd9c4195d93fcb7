#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace vnt {

// An ini file held in memory: sections and keys are found without regard to case, their
// order and spelling are kept, and the file is read and written as Windows-1252 with CRLF.
// A missing file reads as empty. Changes reach the disk only through updateFile().
class MemIniFile {
public:
    explicit MemIniFile(const QString& fileName = {});
    virtual ~MemIniFile() = default;

    const QString& fileName() const { return fileName_; }

    QString readString(const QString& section, const QString& ident,
                       const QString& defaultValue) const;
    void writeString(const QString& section, const QString& ident, const QString& value);
    // A value that is not a whole number gives the default.
    int readInteger(const QString& section, const QString& ident, int defaultValue) const;
    void writeInteger(const QString& section, const QString& ident, int value);
    // Stored as a number: "0" is false, any other number true.
    bool readBool(const QString& section, const QString& ident, bool defaultValue) const;
    void writeBool(const QString& section, const QString& ident, bool value);

    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& ident) const;
    QStringList sections() const;
    // The keys of a section in file order.
    QStringList keys(const QString& section) const;
    void eraseSection(const QString& section);
    void deleteKey(const QString& section, const QString& ident);
    void clear();

    // The whole file as it would be written, one entry a line.
    QStringList lines() const;
    // Replaces the content by the given lines, as if read from a file.
    void setLines(const QStringList& lines);
    // Writes the file; false when it could not be written completely.
    bool updateFile() const;

private:
    struct Entry {
        QString key; // empty for a line that is kept as it stands (a comment)
        QString value;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
    };

    const Section* findSection(const QString& section) const;
    Section* findSection(const QString& section);
    static const Entry* findEntry(const Section& section, const QString& ident);

    QString fileName_;
    QList<Section> sections_;
};

} // namespace vnt
