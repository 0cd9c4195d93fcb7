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
// this module, or the given one. While another program holds the counter it is tried
// again for the busy time-out; then the user is asked, once, whether to try again
// (Yes waits as long once more); No passes the error on.
int GetNextNo();
int GetNextNo(db::Database& database);

// Numbers drawn from the counter at once, handed out in order.
class NumberBlock {
public:
    NumberBlock(int first, int count);
    // The next number of the block; asking for more than were drawn throws DbError.
    int next();
    int remaining() const { return end_ - next_; }

private:
    int next_;
    int end_;
};

// Draws count numbers (at least 1) in one raise of the counter, with the waiting and the
// question of GetNextNo. Work that needs many numbers inside one transaction (an import)
// draws them before the transaction begins, so the counter is never held across it and
// other programs go on drawing meanwhile.
NumberBlock DrawNumberBlock(db::Database& database, int count);

// Appends one row to the central action log: the pupil, the time of day and the action.
void AddLogRecord(int PupilNo, const QString& Action);
void AddLogRecord(db::Database& central, int PupilNo, const QString& Action);

// FirstName, InBetween and LastName with single blanks; no blank pair without InBetween.
QString FullName(const QString& firstName, const QString& inBetween, const QString& lastName);
// Adds the calculated field FullName (string 60) to a pupils table before it is opened.
void AddFullNameField(db::Table& pupils);

} // namespace vnt
