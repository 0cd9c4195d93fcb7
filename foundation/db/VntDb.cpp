#include "foundation/db/VntDb.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/VntSchema.h"
#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbError.h"
#include "platform/db/LockManager.h"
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

int GetNextNo() {
    return GetNextNo(db::defaultSession().database(kProductAlias));
}

int GetNextNo(db::Database& database) {
    const QString tableName = QStringLiteral("NEXTNO.DAT");
    for (;;) {
        // The counter is held to this program while it is raised; no cursor is needed,
        // so none is opened.
        std::unique_ptr<db::TableLock> held;
        try {
            const QString table = database.tableDef(tableName)->name;
            held = database.session().lockManager().openTable(database, table,
                                                              db::OpenMode::Exclusive);
        } catch (const DbError&) {
            const Button answer = messageDlg(QStringLiteral("Ik kan de tabel ") + tableName +
                                                 QStringLiteral(" niet openen. Nog eens proberen?"),
                                             MessageKind::Error, Button::Yes | Button::No);
            if (answer == Button::Yes)
                continue;
            throw;
        }
        return database.drawNumber(tableName, QStringLiteral("No"));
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
                                  return FullName(t[QStringLiteral("FirstName")].asString(),
                                                  t[QStringLiteral("InBetween")].asString(),
                                                  t[QStringLiteral("LastName")].asString())
                                      .left(kSize);
                              });
}

} // namespace vnt
