/*
 * Holds an ini file in memory as an ordered list of sections, each with ordered entries, and
 * answers reads and writes from there. The constructor loads the file through setLines; changes
 * reach the disk when updateFile writes the output of lines. Comments and other lines without a
 * key are stored as entries with an empty key, so they survive loading and saving, and lookups
 * pass over them. Names are compared without regard to case.
 */
#include "platform/ini/MemIniFile.h"

#include "platform/text/Win1252.h"

namespace vnt {

namespace {
bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

MemIniFile::MemIniFile(const QString& fileName) : fileName_(fileName) {
    // Without a file name the object works in memory alone, and updateFile gives false.
    if (!fileName_.isEmpty())
        setLines(readWin1252Lines(fileName_));
}

// The pointer leads into sections_ and holds until a section is added or removed.
const MemIniFile::Section* MemIniFile::findSection(const QString& section) const {
    for (const Section& s : sections_)
        if (sameName(s.name, section))
            return &s;
    return nullptr;
}

MemIniFile::Section* MemIniFile::findSection(const QString& section) {
    for (Section& s : sections_)
        if (sameName(s.name, section))
            return &s;
    return nullptr;
}

const MemIniFile::Entry* MemIniFile::findEntry(const Section& section, const QString& ident) {
    // The empty-key test keeps comment lines from being found, so an empty ident has no match.
    for (const Entry& e : section.entries)
        if (!e.key.isEmpty() && sameName(e.key, ident))
            return &e;
    return nullptr;
}

QString MemIniFile::readString(const QString& section, const QString& ident,
                               const QString& defaultValue) const {
    const Section* s = findSection(section);
    const Entry* e = s ? findEntry(*s, ident) : nullptr;
    // A key that is present with an empty value gives the empty text, not the default.
    return e ? e->value : defaultValue;
}

void MemIniFile::writeString(const QString& section, const QString& ident, const QString& value) {
    const QString key = ident.trimmed();
    // An entry with an empty key would be saved as a bare line without its "=", so such a write is
    // ignored.
    if (key.isEmpty())
        return;
    Section* s = findSection(section);
    if (!s) {
        sections_.append(Section{section.trimmed(), {}});
        // The pointer is taken after the append, which may move the list's storage.
        s = &sections_.last();
    }
    for (Entry& e : s->entries) {
        if (!e.key.isEmpty() && sameName(e.key, key)) {
            // Replacing in place keeps the entry's position and the existing spelling of its key.
            e.value = value;
            return;
        }
    }
    s->entries.append(Entry{key, value});
}

int MemIniFile::readInteger(const QString& section, const QString& ident, int defaultValue) const {
    bool ok = false;
    const int value = readString(section, ident, QString()).trimmed().toInt(&ok);
    // A missing key, an empty value and text such as "12a" all give the default.
    return ok ? value : defaultValue;
}

void MemIniFile::writeInteger(const QString& section, const QString& ident, int value) {
    writeString(section, ident, QString::number(value));
}

bool MemIniFile::readBool(const QString& section, const QString& ident, bool defaultValue) const {
    // Any number but 0 is true. A word such as "true" is not a number and gives the default.
    return readInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void MemIniFile::writeBool(const QString& section, const QString& ident, bool value) {
    writeString(section, ident, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool MemIniFile::sectionExists(const QString& section) const {
    return findSection(section) != nullptr;
}

bool MemIniFile::valueExists(const QString& section, const QString& ident) const {
    const Section* s = findSection(section);
    return s && findEntry(*s, ident);
}

QStringList MemIniFile::sections() const {
    QStringList names;
    // The nameless section is left out here, though its lines are still saved.
    for (const Section& s : sections_)
        if (!s.name.isEmpty())
            names.append(s.name);
    return names;
}

QStringList MemIniFile::keys(const QString& section) const {
    QStringList names;
    if (const Section* s = findSection(section))
        for (const Entry& e : s->entries)
            if (!e.key.isEmpty())
                names.append(e.key);
    return names;
}

void MemIniFile::eraseSection(const QString& section) {
    for (qsizetype i = 0; i < sections_.size(); ++i) {
        // An empty name erases nothing, which protects the lines before the first header.
        if (sameName(sections_.at(i).name, section) && !section.isEmpty()) {
            sections_.removeAt(i);
            return;
        }
    }
}

void MemIniFile::deleteKey(const QString& section, const QString& ident) {
    Section* s = findSection(section);
    if (!s)
        return;
    for (qsizetype i = 0; i < s->entries.size(); ++i) {
        const Entry& e = s->entries.at(i);
        if (!e.key.isEmpty() && sameName(e.key, ident)) {
            s->entries.removeAt(i);
            // Returning right after the removal matters, as e no longer refers to the removed
            // entry.
            return;
        }
    }
}

void MemIniFile::clear() {
    sections_.clear();
}

QStringList MemIniFile::lines() const {
    QStringList out;
    for (const Section& s : sections_) {
        // Lines before the first section header have no header of their own. A section
        // without a name anywhere else ("[]") keeps its header, or its keys would join the
        // section before it when the file is read again.
        if (!s.name.isEmpty() || &s != &sections_.first())
            out.append(QLatin1Char('[') + s.name + QLatin1Char(']'));
        // Entries without a key go out as they were stored. A section A with x=1 gives "[A]",
        // "x=1" and a blank line.
        for (const Entry& e : s.entries)
            out.append(e.key.isEmpty() ? e.value : e.key + QLatin1Char('=') + e.value);
        out.append(QString());
    }
    return out;
}

void MemIniFile::setLines(const QStringList& lines) {
    sections_.clear();
    // Points into sections_ and is set again after each append, so it does not outlive a move of
    // the storage.
    Section* current = nullptr;
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QString name = line.mid(1, line.size() - 2).trimmed();
            // A section that appears twice is one section.
            current = findSection(name);
            if (!current) {
                sections_.append(Section{name, {}});
                current = &sections_.last();
            }
            continue;
        }
        // Lines ahead of the first header go into a nameless section, which thereby becomes the
        // first one; lines relies on that to leave out its header.
        if (!current) {
            sections_.append(Section{QString(), {}});
            current = &sections_.last();
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // With no "=", or with "=" as the first character, there is no key and the trimmed line is
        // kept whole. A comment such as ";a=1" is kept the same way.
        const QString key = eq > 0 ? line.left(eq).trimmed() : QString();
        if (line.startsWith(QLatin1Char(';')) || key.isEmpty()) {
            current->entries.append(Entry{QString(), line});
            continue;
        }
        // Just the first "=" divides the line: "a=b=c" gives key "a" and value "b=c".
        const QString value = line.mid(eq + 1).trimmed();
        bool replaced = false;
        for (Entry& e : current->entries) {
            if (!e.key.isEmpty() && sameName(e.key, key)) {
                e.value = value; // the last of duplicate keys wins, at the first one's place
                replaced = true;
                break;
            }
        }
        if (!replaced)
            current->entries.append(Entry{key, value});
    }
}

bool MemIniFile::updateFile() const {
    if (fileName_.isEmpty())
        return false;
    // The whole file is written anew from memory, so changes made to it on disk since loading are
    // replaced.
    return writeWin1252Lines(fileName_, lines());
}

} // namespace vnt
