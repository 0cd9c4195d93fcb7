#pragma once

#include <QString>

namespace vnt {

namespace db {
class Database;
class Table;
} // namespace db

// Makes sure psettings has AllenDenktijd (integer, default 12) and UseAllenDenktijd
// (boolean, default true); existing records take the defaults. Needs the table to
// itself only when a field must be added; a DbError reaches the caller.
void CheckPSettingsFields();
void CheckPSettingsFields(db::Database& product);

// Hands out the next number of a database's counter (NEXTNO): the product database of
// this module, or the given one. While another program holds the counter, the user is
// asked whether to try again; No passes the error on.
int GetNextNo();
int GetNextNo(db::Database& database);

// Appends one row to the central action log: the pupil, the time of day and the action.
void AddLogRecord(int PupilNo, const QString& Action);
void AddLogRecord(db::Database& central, int PupilNo, const QString& Action);

// FirstName, InBetween and LastName with single blanks; no blank pair without InBetween.
QString FullName(const QString& firstName, const QString& inBetween, const QString& lastName);
// Adds the calculated field FullName (string 60) to a pupils table before it is opened.
void AddFullNameField(db::Table& pupils);

} // namespace vnt
