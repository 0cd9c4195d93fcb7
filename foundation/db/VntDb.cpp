#include "foundation/db/VntDb.h"

#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntSchema.h"
#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbError.h"
#include "platform/db/LockManager.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

#include <QRandomGenerator>

namespace vnt {

using db::DbError;
using db::Table;

void CheckPSettingsFields() {
    CheckPSettingsFields(db::defaultSession().database(kProductAlias));
}

void CheckPSettingsFields(db::Database& product) {
    const QString table = QStringLiteral("psettings");
    const auto def = product.tableDef(table);
    const bool hasAllen = def->field(fields::psettings::AllenDenktijd) != nullptr;
    const bool hasUseAllen = def->field(fields::psettings::UseAllenDenktijd) != nullptr;
    if (hasAllen && hasUseAllen)
        return;
    // A change of structure needs the table to itself.
    Table exclusive(product, table);
    exclusive.setExclusive(true);
    exclusive.open();
    if (!hasAllen)
        product.addField(table, AllenDenktijdField());
    if (!hasUseAllen)
        product.addField(table, UseAllenDenktijdField());
}

int GetNextNo() {
    return GetNextNo(db::defaultSession().database(kProductAlias));
}

namespace {

// Raises the counter by count while it is held to this program and returns the first
// number. A counter another program holds is tried again, quietly, for the busy time-out
// (it is held for a moment per draw, so thirty programs drawing at once wait on each
// other briefly); only then is the user asked, once, whether to go on trying.
int DrawFromCounter(db::Database& database, int count) {
    const QString tableName = QStringLiteral("NEXTNO.DAT");
    qint64 deadline = currentClock().tickMs() + db::kBusyTimeoutMs;
    for (;;) {
        QString table;
        try {
            table = database.tableDef(tableName)->name;
            // The counter is held to this program while it is raised; no cursor is
            // needed, so none is opened.
            return database.session().lockManager().drawNumbers(database, table,
                                                                QStringLiteral("No"), count);
        } catch (const DbError& error) {
            const bool busy = error.code() == DbError::Code::TableInUse;
            // A raise that fails for any other reason (a full disk, a lost server) is no
            // refusal of the counter; it reaches the caller as it is.
            if (!busy && !table.isEmpty())
                throw;
            if (busy && currentClock().tickMs() < deadline) {
                DelayAndWait(QRandomGenerator::global()->bounded(5, 20));
                continue;
            }
            const Button answer = messageDlg(QStringLiteral("Ik kan de tabel ") + tableName +
                                                 QStringLiteral(" niet openen. Nog eens proberen?"),
                                             MessageKind::Error, Button::Yes | Button::No);
            if (answer != Button::Yes)
                throw;
            deadline = currentClock().tickMs() + db::kBusyTimeoutMs;
        }
    }
}

} // namespace

int GetNextNo(db::Database& database) {
    return DrawFromCounter(database, 1);
}

NumberBlock::NumberBlock(int first, int count) : next_(first), end_(first + count) {
}

int NumberBlock::next() {
    if (next_ >= end_)
        throw DbError(DbError::Code::Other,
                      QStringLiteral("Er zijn meer nummers nodig dan er zijn uitgedeeld."));
    return next_++;
}

NumberBlock DrawNumberBlock(db::Database& database, int count) {
    return NumberBlock(DrawFromCounter(database, count), count);
}

void AddLogRecord(int PupilNo, const QString& Action) {
    AddLogRecord(db::defaultSession().database(kCentralAlias), PupilNo, Action);
}

void AddLogRecord(db::Database& central, int PupilNo, const QString& Action) {
    Table log(central, QStringLiteral("log.dat"));
    log.open();
    log.append();
    const QTime now = currentClock().now().time();
    log[fields::log::PupilNo].setInteger(PupilNo);
    log[fields::log::Datum].setTime(QTime(now.hour(), now.minute(), now.second()));
    log[fields::log::Action].setString(Action);
    log[fields::log::AppName].setString(QStringLiteral("Vennolt"));
    log.post();
    log.close();
}

QString FullName(const QString& firstName, const QString& inBetween, const QString& lastName) {
    if (inBetween.isEmpty())
        return firstName + QLatin1Char(' ') + lastName;
    return firstName + QLatin1Char(' ') + inBetween + QLatin1Char(' ') + lastName;
}

void AddFullNameField(Table& pupils) {
    constexpr int kSize = 60;
    pupils.addCalculatedField(fields::pupils::FullName, db::FieldType::String, kSize,
                              [](const Table& t) {
                                  return FullName(t[fields::pupils::FirstName].asString(),
                                                  t[fields::pupils::InBetween].asString(),
                                                  t[fields::pupils::LastName].asString())
                                      .left(kSize);
                              });
}

} // namespace vnt
