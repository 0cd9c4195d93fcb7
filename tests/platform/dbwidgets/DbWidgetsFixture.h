/*
 * Gives each widget test its own database and leaves it on the first of five rows. SetUp builds
 * from the outside in: a place for the databases, a session, a database in it, the table
 * definition and then an open table. Tests work through that shared table, while the helpers that
 * look up stored values open a table object of their own, so the shared cursor stays where it is.
 */
#pragma once

#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/support/ScriptedPrompter.h"

#include <gtest/gtest.h>
#include <memory>

namespace vnt::test {

// A throw-away SQLite database with a small exercise table: a heading, a subheading and
// three exercises, in OrderNo order.
class DbWidgetsTest : public testing::Test {
protected:
    void SetUp() override {
        place = std::make_unique<ThrowAwayDatabases>(DbEngine::Sqlite);
        session = std::make_unique<db::Session>(QStringLiteral("Widgets"));
        database = &place->make(*session, QStringLiteral("Vennolt"));
        db::TableDef def;
        def.name = QStringLiteral("Exer");
        def.fields = {db::intField(QStringLiteral("OrderNo")),
                      db::strField(QStringLiteral("Name"), 20),
                      db::intField(QStringLiteral("Tag"), 0),
                      db::boolField(QStringLiteral("Done"), false),
                      db::typedField(QStringLiteral("Notes"), db::FieldType::Memo),
                      db::typedField(QStringLiteral("Picture"), db::FieldType::Graphic),
                      db::intField(QStringLiteral("Speed"))};
        database->createTable(def);
        // Created as "Exer" and opened as "exer", so the whole fixture also relies on table names
        // being found without regard to case.
        table = std::make_unique<db::Table>(*database, QStringLiteral("exer"));
        table->setIndexFieldNames(QStringLiteral("OrderNo"));
        table->open();
        add(1, "Tafels", 2, 3);
        add(2, "Tafel van 2", 1, 7);
        add(3, "Keer 2", 0, 1);
        add(4, "Keer 3", 0, 5);
        // The apostrophe and semicolon have a meaning in SQL, so this name shows whether text
        // reaches the engine as plain data.
        add(5, "O'Brien; rekent", 0, 2);
        // Appending leaves the cursor on the last row added; tests count on starting at order 1,
        // "Tafels".
        table->first();
    }

    // Leaves Done, Notes and Picture unset. The row is posted at once, so the next append starts
    // from a finished one.
    void add(int order, const char* name, int tag, int speed) {
        table->append();
        table->fieldByName(QStringLiteral("OrderNo")).setInteger(order);
        table->fieldByName(QStringLiteral("Name")).setString(QString::fromUtf8(name));
        table->fieldByName(QStringLiteral("Tag")).setInteger(tag);
        table->fieldByName(QStringLiteral("Speed")).setInteger(speed);
        table->post();
    }

    // What another program reads from the table now.
    QString storedName(int order) {
        db::Table other(*database, QStringLiteral("exer"));
        other.open();
        if (!other.locate(QStringLiteral("OrderNo"), {order}))
            return QStringLiteral("<none>");
        return other.fieldByName(QStringLiteral("Name")).asString();
    }

    // Gives an invalid QVariant when no row has this order number.
    QVariant stored(int order, const QString& field) {
        db::Table other(*database, QStringLiteral("exer"));
        other.open();
        if (!other.locate(QStringLiteral("OrderNo"), {order}))
            return {};
        return other.fieldByName(field).value();
    }

    QString currentName() { return table->fieldByName(QStringLiteral("Name")).asString(); }

    // Members go in reverse order: the table is closed before the session, and the session before
    // the place that holds its database. The plain pointer owns nothing.
    ScriptedPrompter prompter;
    std::unique_ptr<ThrowAwayDatabases> place;
    std::unique_ptr<db::Session> session;
    db::Database* database = nullptr;
    std::unique_ptr<db::Table> table;
};

} // namespace vnt::test
