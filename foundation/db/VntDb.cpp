#include "foundation/db/VntDb.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/VntSchema.h"
#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbError.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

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

int takeNumber(Table& counter) {
    const QString no = QStringLiteral("No");
    if (!counter.hasField(no))
        throw DbError(DbError::Code::UnknownField,
                      QStringLiteral("De tabel \"%1\" heeft geen veld \"No\".")
                          .arg(counter.definition().name));
    if (const std::optional<int> number = counter.takeCounter(no))
        return *number;
    // A counter without its record starts at 1.
    counter.append();
    counter[no].setInteger(2);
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
