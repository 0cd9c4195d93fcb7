/*
 * Ties a transaction to the lifetime of an object: the constructor begins it, commit() ends it,
 * and the destructor rolls back one still open. connection_ remembers the connection it was begun
 * on, so that neither end touches a later one.
 */
#include "platform/db/Transaction.h"

#include "platform/db/DbError.h"
#include "platform/db/Session.h"

namespace vnt::db {

WriteTransaction::WriteTransaction(Database& database)
    : database_(database), connection_(database.connectionId()) {
    const QSqlError error = database_.beginWriteTransaction();
    if (error.type() != QSqlError::NoError)
        database_.fail(error, {});
    connection_ = database_.connectionId();
    open_ = true;
}

WriteTransaction::~WriteTransaction() {
    if (open_ && database_.isConnected() && database_.connectionId() == connection_)
        database_.connection().rollback();
}

void WriteTransaction::commit() {
    if (!open_)
        return;
    // Cleared before anything can throw, so that the destructor does not roll back again after a
    // failed commit.
    open_ = false;
    if (!database_.isConnected() || database_.connectionId() != connection_)
        throw DbError(DbError::Code::Connection,
                      QStringLiteral("De verbinding met de database is verbroken."));
    QSqlDatabase& connection = database_.connection();
    if (!connection.commit()) {
        const QSqlError error = connection.lastError();
        connection.rollback();
        database_.fail(error, {});
    }
}

} // namespace vnt::db
