#pragma once

#include "platform/db/Export.h"

#include <QString>
#include <stdexcept>

class QSqlError;

VNT_DB_API_BEGIN
namespace vnt::db {

// The one error type of the dataset layer. Callers branch on the code; the text is a
// Dutch message fit for an error box.
class DbError : public std::runtime_error {
public:
    enum class Code {
        TableInUse = 11013, // another program holds the table
        RecordLocked = 10258,
        TableMissing = 11010,
        Connection = 11050,
        NotEditing = 10261,
        ReadOnly = 10240,
        RequiredField = 10254,
        UnknownField = 10247,
        BadFilter = 10256,
        NoCurrentRecord = 10244,
        TableExists = 11011,
        NoDatabase = 11009, // a database opened only to read that is not there
        DiskFull = 2,       // the disk that holds the database has no room left
        Other = 1,
    };

    DbError(Code code, const QString& message, const QString& detail = {});

    Code code() const { return code_; }
    int number() const { return int(code_); }
    // The Dutch message without the engine detail.
    QString message() const { return message_; }
    // What the database engine itself said, when it said anything.
    QString detail() const { return detail_; }

private:
    Code code_;
    QString message_;
    QString detail_;
};

// Where a statement ran, for the message of its failure.
struct StatementPlace {
    QString location; // the database's folder or server database name
    QString table;    // empty: the database as a whole
    bool server = false;
    QString host;
    int port = 0;
};

// "De databaseserver <host> (poort <port>) is niet bereikbaar."
QString ServerUnreachableText(const QString& host, int port);

// The layer's error for a statement the engine refused: a table another program holds, a
// full disk, a server that went away (also in the middle of a statement), a connection
// that broke, or another fault of the database, each with its own Dutch message and the
// engine's text as the detail.
DbError StatementError(const QSqlError& error, const StatementPlace& place);

} // namespace vnt::db
VNT_DB_API_END
