#include "foundation/db/VntDb.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/VntSchema.h"
#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbError.h"
#include "platform/db/Dialect.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

#include <QSqlQuery>

namespace vnt {

using db::DbError;
using db::Table;

void CheckPSettingsFields() {
    CheckPSettingsFields(db::defaultSession().database(kProductAlias));
}

void CheckPSettingsFields(db::Database& product) {
    const QString table = QStringLiteral("psettings");
    const auto def = product.tableDef(table);
    const bool hasAllen = def->field(QStringLiteral("AllenDenktijd")) != nullptr;
    const bool hasUseAllen = def->field(QStringLiteral("UseAllenDenktijd")) != nullptr;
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

namespace {

// Reads and raises the counter in one statement, so that the database itself orders two
// programs that both believe they hold the counter (a lock file on a share that does not
// pass locks on, say): no number is handed out twice even then.
int takeNumber(Table& counter) {
    db::Database& database = counter.database();
    const db::Dialect& d = database.dialect();
    const db::TableDef& def = counter.definition();
    const db::FieldDef* field = def.field(QStringLiteral("No"));
    if (!field)
        throw DbError(DbError::Code::UnknownField,
                      QStringLiteral("De tabel \"%1\" heeft geen veld \"No\".").arg(def.name));
    const QString table = d.quote(def.name);
    const QString no = d.quote(field->name);
    const QString key = d.quote(QString::fromLatin1(db::Dialect::kRowKey));
    // A counter below 1 starts at 1. The statement is kept prepared: numbers are drawn
    // often.
    QSqlQuery& raise = database.statement(
        QStringLiteral("UPDATE %1 SET %2 = CASE WHEN %2 IS NULL OR %2 < 1 THEN 2 "
                       "ELSE %2 + 1 END WHERE %3 = (SELECT MIN(%3) FROM %1) "
                       "RETURNING %2 - 1")
            .arg(table, no, key));
    if (!raise.exec())
        database.fail(raise, def.name);
    if (raise.next()) {
        const int number = raise.value(0).toInt();
        // Handed out only once the raised counter is committed.
        database.finishWrite(raise, def.name);
        return number;
    }
    database.finishWrite(raise, def.name);
    // A counter without its record starts at 1.
    counter.append();
    counter[field->name].setInteger(2);
    counter.post();
    return 1;
}

} // namespace

int GetNextNo() {
    return GetNextNo(db::defaultSession().database(kProductAlias));
}

int GetNextNo(db::Database& database) {
    const QString tableName = QStringLiteral("NEXTNO.DAT");
    for (;;) {
        Table counter(database, tableName);
        counter.setExclusive(true);
        try {
            counter.open();
        } catch (const DbError&) {
            const Button answer = messageDlg(QStringLiteral("Ik kan de tabel ") + tableName +
                                                 QStringLiteral(" niet openen. Nog eens proberen?"),
                                             MessageKind::Error, Button::Yes | Button::No);
            if (answer == Button::Yes)
                continue;
            throw;
        }
        // The table closes (and lets go of the counter) when it goes out of scope, also
        // when a step below fails.
        const int number = takeNumber(counter);
        counter.close();
        return number;
    }
}

void AddLogRecord(int PupilNo, const QString& Action) {
    AddLogRecord(db::defaultSession().database(kCentralAlias), PupilNo, Action);
}

void AddLogRecord(db::Database& central, int PupilNo, const QString& Action) {
    Table log(central, QStringLiteral("log.dat"));
    log.open();
    log.append();
    const QTime now = currentClock().now().time();
    log[QStringLiteral("PupilNo")].setInteger(PupilNo);
    log[QStringLiteral("Datum")].setTime(QTime(now.hour(), now.minute(), now.second()));
    log[QStringLiteral("Action")].setString(Action);
    log[QStringLiteral("AppName")].setString(QStringLiteral("Vennolt"));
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
    pupils.addCalculatedField(QStringLiteral("FullName"), db::FieldType::String, kSize,
                              [](const Table& t) {
                                  auto& row = const_cast<Table&>(t);
                                  return FullName(row[QStringLiteral("FirstName")].asString(),
                                                  row[QStringLiteral("InBetween")].asString(),
                                                  row[QStringLiteral("LastName")].asString())
                                      .left(kSize);
                              });
}

} // namespace vnt
