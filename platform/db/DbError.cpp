/*
 * Turns an engine's refusal of a statement into the layer's own error, with a code to branch on
 * and a Dutch message. StatementError() tries the causes from specific to general: a lock, a full
 * disk, a lost server, a broken connection, then anything else. The small tests above it look at
 * the native code, and some also at the engine's wording. The engine's text travels along as the
 * detail in each case.
 */
#include "platform/db/DbError.h"

#include <QSqlError>

namespace vnt::db {

namespace {
std::string fullText(const QString& message, const QString& detail) {
    if (detail.isEmpty())
        return message.toStdString();
    return (message + QStringLiteral(" (") + detail + QStringLiteral(")")).toStdString();
}
} // namespace

// what() carries message and detail together, as in "message (detail)", in UTF-8; the two are also
// kept apart so that an error box can lay them out itself.
DbError::DbError(Code code, const QString& message, const QString& detail)
    : std::runtime_error(fullText(message, detail)), code_(code), message_(message),
      detail_(detail) {
}

namespace {

bool saysAny(const QString& text, std::initializer_list<const char*> parts) {
    for (const char* part : parts)
        if (text.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    return false;
}

// One test serves both engines, because SQLite's short numbers cannot equal PostgreSQL's
// five-character codes. The comparison is on the whole code.
bool isBusy(const QString& native) {
    // SQLite: 5 busy, 6 locked; PostgreSQL: lock not available, deadlock.
    return native == QLatin1String("5") || native == QLatin1String("6") ||
           native == QLatin1String("55P03") || native == QLatin1String("40P01");
}

bool isDiskFull(const QString& native, const QString& text) {
    // SQLite 13 (SQLITE_FULL); PostgreSQL 53100 (disk_full).
    return native == QLatin1String("13") || native == QLatin1String("53100") ||
           saysAny(text, {"database or disk is full", "No space left on device"});
}

bool isServerGone(const QString& native, const QString& text) {
    // PostgreSQL's connection exceptions (class 08) and a server shutting down (57P01 to
    // 57P03); a server that died in the middle of a statement leaves no code, only the
    // client library's words.
    return native.startsWith(QLatin1String("08")) || native == QLatin1String("57P01") ||
           native == QLatin1String("57P02") || native == QLatin1String("57P03") ||
           saysAny(text, {"server closed the connection", "no connection to the server",
                          "could not receive data from server", "could not send data to server",
                          "terminating connection", "connection to server was lost"});
}

} // namespace

QString ServerUnreachableText(const QString& host, int port) {
    return QStringLiteral("De databaseserver %1 (poort %2) is niet bereikbaar.")
        .arg(host)
        .arg(port);
}

DbError StatementError(const QSqlError& error, const StatementPlace& place) {
    const QString native = error.nativeErrorCode();
    const QString text = error.text();
    // This comes first because a lock usually passes: callers can tell from TableInUse that the
    // same statement may succeed later. When no table is known, the message names the location
    // instead.
    if (isBusy(native))
        return DbError(DbError::Code::TableInUse,
                       QStringLiteral("De tabel \"%1\" is in gebruik door een ander programma.")
                           .arg(place.table.isEmpty() ? place.location : place.table),
                       text);
    if (isDiskFull(native, text))
        return DbError(DbError::Code::DiskFull,
                       QStringLiteral("De schijf van de database \"%1\" is vol: wat nu bewaard "
                                      "moest worden, is niet bewaard. Maak ruimte vrij op de "
                                      "schijf en probeer het nog eens.")
                           .arg(place.location),
                       text);
    // Only a server place has a host and port to name, so a local database skips this test.
    if (place.server && isServerGone(native, text))
        return DbError(DbError::Code::Connection, ServerUnreachableText(place.host, place.port),
                       text);
    // Qt's own classification catches the connection errors that the codes and phrases above did
    // not recognise.
    if (error.type() == QSqlError::ConnectionError)
        return DbError(DbError::Code::Connection,
                       QStringLiteral("De verbinding met de database \"%1\" is verbroken.")
                           .arg(place.location),
                       text);
    return DbError(DbError::Code::Other,
                   QStringLiteral("Fout in de database \"%1\".").arg(place.location), text);
}

} // namespace vnt::db
