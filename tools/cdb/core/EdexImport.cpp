/*
 * Turns two fixed-column text files into groups and pupils, and adds a chosen group to the central
 * database. Bytes are decoded first, then cut into lines and columns; EdexExport::read() keeps
 * what is usable and reports what it skips or cannot fully read. Pupils are tied to groups by code
 * while callers ask by group name, so codeOf() stands between the two. ImportEdexGroup() does not
 * use that state: it takes a name and a pupil list and writes both in one transaction.
 */
#include "tools/cdb/core/EdexImport.h"

#include "foundation/XDos.h"
#include "foundation/XStr.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "platform/db/Cursor.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/text/Win1252.h"
#include "tools/cdb/core/CentralTables.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlError>
#include <QStringDecoder>
#include <algorithm>

namespace vnt::cdb {

namespace {

// Columns from..to (counted from 1) of a line, trimmed; empty beyond its end.
QString columns(const QString& line, int from, int to) {
    // Both ends belong to the field: columns 86 to 90 become mid(85, 5). mid() gives an empty
    // string when the start lies past the end, so short lines need no test of their own.
    return line.mid(from - 1, to - from + 1).trimmed();
}

QString simplifyBlanks(QString text) {
    static const QRegularExpression blanks(QStringLiteral(" {2,}"));
    return text.replace(blanks, QStringLiteral(" ")).trimmed();
}

QStringList splitLines(const QString& text) {
    // The pair \r\n must come before the lone \r in the pattern; otherwise a Windows line end
    // would count as two breaks and spoil the line numbers in the report.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = text.split(breaks);
    // Only the tail is cut; blank lines further up stay, so that index + 1 remains the line number
    // in the file.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

bool isValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    // The decoder works lazily: the conversion to QString is what runs it, and hasError() tells
    // nothing before that.
    const QString decoded = decoder(bytes);
    Q_UNUSED(decoded);
    return !decoder.hasError();
}

bool hasNonAscii(const QByteArray& bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) != 0; });
}

QString lineRef(const QString& file, int lineNo) {
    return QStringLiteral("Regel %1 van %2").arg(lineNo).arg(file);
}

} // namespace

EdexGroupLine ParseEdexGroupLine(const QString& line) {
    return {columns(line, 1, 30), columns(line, 32, 36)};
}

EdexPupil ParseEdexPupilLine(const QString& line, int lineNo) {
    EdexPupil p;
    p.lineNo = lineNo;
    p.lastName = columns(line, 1, 40);
    p.inBetween = columns(line, 41, 50);
    p.firstName = columns(line, 51, 70);
    p.birthDate = columns(line, 71, 78);
    p.groupCode = columns(line, 86, 90);
    p.street = columns(line, 91, 130);
    p.houseNo = columns(line, 131, 140);
    p.postCode = columns(line, 141, 147);
    p.city = columns(line, 148, 188);
    return p;
}

QString EdexPupil::shownName() const {
    QString name = firstName;
    if (!firstName.isEmpty())
        name += QLatin1Char(' ');
    name += inBetween;
    if (!inBetween.isEmpty())
        name += QLatin1Char(' ');
    name += lastName;
    // An empty last name leaves a trailing blank, which is trimmed here. Without any name part the
    // result is empty, and read() uses that to skip the line.
    return simplifyBlanks(name);
}

QString EdexPupil::address() const {
    if (houseNo.isEmpty())
        return street;
    return (street + QLatin1Char(' ') + houseNo).trimmed();
}

// The date is cleared first, so it stays null for Empty and NotADate. Digits alone are cut into
// two, two and the rest: 010299 becomes 01-02-99, is read as 1 February 2099 and then goes through
// CorrectCentury(). With separators, 1/2/2010 becomes 1-2-2010 and is split into its three parts.
BirthDate ParseEdexBirthDate(const QString& text, QDate& date) {
    date = QDate();
    QString value = text.trimmed();
    value.replace(QLatin1Char('/'), QLatin1Char('-'));
    QString rest = value;
    rest.remove(QLatin1Char('-'));
    if (rest.trimmed().isEmpty())
        return BirthDate::Empty;
    if (IsDigitStr(value)) {
        if (value.size() < 5)
            return BirthDate::NotADate;
        value =
            value.left(2) + QLatin1Char('-') + value.mid(2, 2) + QLatin1Char('-') + value.mid(4);
    }
    const QStringList parts = value.split(QLatin1Char('-'));
    if (parts.size() != 3)
        return BirthDate::NotADate;
    int numbers[3] = {};
    for (int i = 0; i < 3; ++i) {
        const QString part = parts[i].trimmed();
        // Day and month may have at most two digits and the year four, which also keeps toInt()
        // within range.
        if (!IsDigitStr(part) || part.size() > (i == 2 ? 4 : 2))
            return BirthDate::NotADate;
        numbers[i] = part.toInt();
    }
    int year = numbers[2];
    if (parts[2].trimmed().size() <= 2)
        year += 2000; // a two-digit year is read in this century, then corrected
    // QDate wants year, month, day while the text has the day first. A day the month does not
    // have, such as 31-02, fails isValid().
    const QDate read(year, numbers[1], numbers[0]);
    if (!read.isValid())
        return BirthDate::NotADate;
    date = CorrectCentury(read);
    return BirthDate::Valid;
}

EdexTextFile DecodeEdexText(const QByteArray& bytes) {
    EdexTextFile result;
    result.opened = true;
    QString text;
    // The order of these tests matters. UTF-16 goes first because its plain letters contain NUL
    // bytes, which the next test takes as the sign of a file that is no text. Pure ASCII falls
    // through to Windows-1252: the text comes out the same, and read() then reports no special
    // encoding.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringDecoder::Utf16);
        text = decoder.decode(bytes);
        result.encoding = QStringLiteral("UTF-16");
    } else if (bytes.contains('\0')) {
        result.text = false;
        return result;
    } else if (bytes.startsWith("\xEF\xBB\xBF") || (hasNonAscii(bytes) && isValidUtf8(bytes))) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = decoder.decode(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
        result.encoding = QStringLiteral("UTF-8");
    } else {
        text = decodeWin1252(bytes);
        result.encoding = QStringLiteral("Windows-1252");
    }
    // A byte order mark left in the text would shift the columns of the first line by one.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    result.lines = splitLines(text);
    return result;
}

EdexTextFile ReadEdexTextFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return DecodeEdexText(file.readAll());
}

// A file that cannot be opened does not stop the load: it counts as having no lines, and the other
// file is still read.
QStringList EdexExport::load(const QString& folder) {
    QStringList failures;
    const QString pupilsPath = folder + QLatin1Char('/') + kEdexPupilsFile;
    const EdexTextFile pupilsFile = ReadEdexTextFile(pupilsPath);
    if (!pupilsFile.opened)
        failures << QStringLiteral("Ik kan het edex-leerlingenbestand (") + pupilsPath +
                        QStringLiteral(") niet openen.");
    const QString groupsPath = folder + QLatin1Char('/') + kEdexGroupsFile;
    const EdexTextFile groupsFile = ReadEdexTextFile(groupsPath);
    if (!groupsFile.opened)
        failures << QStringLiteral("Ik kan het edex-groepenbestand (") + groupsPath +
                        QStringLiteral(") niet openen.");
    read(pupilsFile, groupsFile);
    // Set after read(), which clears the folder along with the rest.
    folder_ = folder;
    return failures;
}

// Clears the earlier state first, so one object can load folder after folder. Report lines follow
// the order of the work: files, group lines, pupil lines, then pupils whose code has no group.
void EdexExport::read(const EdexTextFile& pupilsFile, const EdexTextFile& groupsFile) {
    folder_.clear();
    groups_.clear();
    pupils_.clear();
    report_.clear();
    pupilReport_.clear();

    auto noteFile = [this](const QString& name, const EdexTextFile& file) {
        if (!file.text)
            report_ << QStringLiteral("Het bestand %1 is geen tekstbestand en is niet gelezen.")
                           .arg(name);
        else if (file.encoding != QLatin1String("Windows-1252"))
            report_ << QStringLiteral("Het bestand %1 is als %2 gelezen.").arg(name, file.encoding);
        else if (file.lines.isEmpty())
            report_ << QStringLiteral("Het bestand %1 is leeg.").arg(name);
    };

    // A file that was not opened has an empty encoding, which noteFile would report as an unusual
    // one; load() returns its own message for such a file.
    if (pupilsFile.opened)
        noteFile(kEdexPupilsFile, pupilsFile);
    if (groupsFile.opened)
        noteFile(kEdexGroupsFile, groupsFile);

    auto addGroup = [this](const EdexGroupLine& group) {
        const bool known = std::any_of(groups_.begin(), groups_.end(), [&](const auto& g) {
            return g.name.compare(group.name, Qt::CaseInsensitive) == 0 &&
                   g.code.compare(group.code, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            groups_ << group;
    };

    for (int i = 0; i < groupsFile.lines.size(); ++i) {
        const QString& line = groupsFile.lines[i];
        if (line.trimmed().isEmpty())
            continue;
        EdexGroupLine group = ParseEdexGroupLine(line);
        if (group.code.isEmpty()) {
            report_ << lineRef(kEdexGroupsFile, i + 1) +
                           QStringLiteral(" heeft geen groepcode en is overgeslagen.");
            continue;
        }
        // Callers choose a group by name, so one without a name goes under its code.
        if (group.name.isEmpty())
            group.name = group.code;
        addGroup(group);
    }

    for (int i = 0; i < pupilsFile.lines.size(); ++i) {
        const QString& line = pupilsFile.lines[i];
        if (line.trimmed().isEmpty())
            continue;
        const int lineNo = i + 1;
        const EdexPupil pupil = ParseEdexPupilLine(line, lineNo);
        const QString ref = lineRef(kEdexPupilsFile, lineNo);
        if (pupil.groupCode.isEmpty()) {
            // A line of 85 characters or fewer ends before the code column; a longer one reaches
            // it, but the column is blank.
            report_ << ref + (line.size() < kEdexGroupCodeStart
                                  ? QStringLiteral(" is te kort: er staat geen groepcode in. "
                                                   "De regel is overgeslagen.")
                                  : QStringLiteral(" heeft geen groepcode en is overgeslagen."));
            continue;
        }
        if (pupil.shownName().isEmpty()) {
            report_ << ref + QStringLiteral(" heeft geen naam en is overgeslagen.");
            continue;
        }
        const QString named = ref + QStringLiteral(" (") + pupil.shownName() + QLatin1Char(')');
        if (line.size() > kEdexPupilLineLength) {
            // arg() works on the literal alone, before the join, so a percent sign in a pupil's
            // name stays as it is.
            const QString text =
                named + QStringLiteral(" is langer dan %1 tekens; wat na kolom %1 staat, is "
                                       "niet gelezen.")
                            .arg(kEdexPupilLineLength);
            report_ << text;
            // The group code goes along so that reportFor() can pick out the lines of one group.
            pupilReport_.append({pupil.groupCode, text});
        }
        QDate born;
        // An empty date passes without a report line. Text that is no date is reported, but the
        // pupil is kept.
        if (ParseEdexBirthDate(pupil.birthDate, born) == BirthDate::NotADate) {
            const QString text = named + QStringLiteral(": de geboortedatum \"") + pupil.birthDate +
                                 QStringLiteral("\" is geen datum; de leerling wordt zonder "
                                                "geboortedatum ingelezen.");
            report_ << text;
            pupilReport_.append({pupil.groupCode, text});
        }
        pupils_ << pupil;
    }

    // Without groups the codes of the pupils name the groups.
    if (groups_.isEmpty() && !pupils_.isEmpty()) {
        // This line is for a readable file without usable groups; a file that is not text was
        // already reported by noteFile.
        if (groupsFile.opened && groupsFile.text)
            report_ << QStringLiteral("In %1 staan geen groepen; de groepen zijn gemaakt uit de "
                                      "groepcodes van de leerlingen.")
                           .arg(kEdexGroupsFile);
        for (const EdexPupil& pupil : std::as_const(pupils_))
            addGroup({pupil.groupCode, pupil.groupCode});
    } else {
        // These pupils stay in pupils_, but pupilsOf() starts from the code of a known group and
        // so does not return them; that is how they are skipped.
        for (const EdexPupil& pupil : std::as_const(pupils_)) {
            const bool known = std::any_of(groups_.begin(), groups_.end(), [&](const auto& g) {
                return g.code == pupil.groupCode;
            });
            if (!known)
                report_ << lineRef(kEdexPupilsFile, pupil.lineNo) + QStringLiteral(" (") +
                               pupil.shownName() + QStringLiteral("): de groepcode \"") +
                               pupil.groupCode +
                               QStringLiteral("\" staat niet in edexgr.txt; de leerling is "
                                              "overgeslagen.");
        }
    }
    // The sort ignores case; names that are equal in that sense keep the order in which they were
    // added.
    std::stable_sort(groups_.begin(), groups_.end(), [](const auto& a, const auto& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
}

QStringList EdexExport::groupNames() const {
    QStringList names;
    for (const EdexGroupLine& group : groups_)
        names << group.name;
    return names;
}

// read() stores no group without a code, so an empty result means that the name is unknown. Both
// callers test for that before they compare codes.
QString EdexExport::codeOf(const QString& groupName) const {
    for (const EdexGroupLine& group : groups_)
        if (group.name == groupName)
            return group.code;
    return {};
}

QList<EdexPupil> EdexExport::pupilsOf(const QString& groupName) const {
    const QString code = codeOf(groupName);
    QList<EdexPupil> pupils;
    if (code.isEmpty())
        return pupils;
    for (const EdexPupil& pupil : pupils_)
        if (pupil.groupCode == code)
            pupils << pupil;
    return pupils;
}

// Covers lines that were too long and dates that could not be read; skipped pupils appear in
// report() alone.
QStringList EdexExport::reportFor(const QString& groupName) const {
    const QString code = codeOf(groupName);
    QStringList lines;
    for (const auto& [groupCode, line] : pupilReport_)
        if (!code.isEmpty() && groupCode == code)
            lines << line;
    return lines;
}

EdexImportResult ImportEdexGroup(db::Database& central, const QString& groupName,
                                 const QList<EdexPupil>& pupils) {
    using db::DbError;
    // The numbers are drawn before the transaction: a counter raised inside it would stay
    // held until the commit, and every other program drawing a number would wait on it.
    NumberBlock numbers = DrawNumberBlock(central, 2 + int(pupils.size()));
    QSqlDatabase& connection = central.connection();
    // A failed begin throws before the try block, as there is nothing to roll back yet.
    if (const QSqlError error = central.beginWriteTransaction(); error.type() != QSqlError::NoError)
        throw DbError(DbError::Code::Other,
                      QStringLiteral("Ik kan de import in de centrale database niet beginnen."),
                      error.text());
    EdexImportResult result;
    try {
        db::Table group(central, tables::pmaps);
        db::openWith(group, db::OpenOptions());
        group.append();
        // The block holds two numbers plus one for each pupil, so 27 for 25 pupils, used in the
        // order group, order number, pupils. Another next() in this function needs a larger block.
        group[fields::pmaps::PupilMapNo].setInteger(numbers.next());
        group[fields::pmaps::OrderNo].setInteger(numbers.next());
        group[fields::pmaps::Name].setString(groupName);
        group.post();
        result.pupilMapNo = group[fields::pmaps::PupilMapNo].asInteger();

        db::Table table(central, tables::pupils);
        db::openWith(table, db::OpenOptions()
                                .byFields(fields::pupils::PupilMapNo)
                                .inRange({result.pupilMapNo}, {result.pupilMapNo}));
        for (const EdexPupil& pupil : pupils) {
            table.append();
            table[fields::pupils::PupilNo].setInteger(numbers.next());
            table[fields::pupils::PupilMapNo].setInteger(result.pupilMapNo);
            table[fields::pupils::LastName].setString(pupil.lastName);
            table[fields::pupils::InBetween].setString(pupil.inBetween);
            table[fields::pupils::FirstName].setString(pupil.firstName);
            table[fields::pupils::Address].setString(pupil.address());
            table[fields::pupils::PostCode].setString(pupil.postCode);
            table[fields::pupils::City].setString(pupil.city);
            QDate born;
            // The raw text is parsed again here; for Empty and NotADate the field is not set, and
            // the pupil is still added.
            if (ParseEdexBirthDate(pupil.birthDate, born) == BirthDate::Valid)
                table[fields::pupils::BornDate].setDate(born);
            table.post();
            ++result.imported;
        }
        table.close();
        group.close();
        if (!connection.commit())
            throw DbError(DbError::Code::Other,
                          QStringLiteral("De import kon niet worden opgeslagen."),
                          connection.lastError().text());
    } catch (...) {
        // A failed commit lands here too. Both tables belong to the try block, so they are
        // destroyed before the rollback runs. The numbers were drawn before the transaction, so
        // the rollback does not return them.
        connection.rollback();
        throw;
    }
    return result;
}

} // namespace vnt::cdb
