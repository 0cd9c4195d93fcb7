#pragma once

#include "foundation/Misc.h"
#include "foundation/db/VntSchema.h"
#include "platform/db/Table.h"
#include "tests/platform/db/DbTestEnv.h"
#include "tests/support/ScriptedPrompter.h"

#include <QVariantMap>

namespace vnt::test {

// The product tables on a throw-away database, with small adders for maps, exercises,
// lists and settings, and a single-user test the case decides.
class RoutesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const db::TableDef& def : ProductTables())
            database->createTable(def);
        CFG = TCFG{};
        // The counter stands above the fixtures' own numbers.
        add("NEXTNO", {{"No", 1000}});
    }

    std::function<bool()> singleUserCheck() {
        return [this] {
            ++singleUserAsked;
            return !othersWork;
        };
    }

    void add(const QString& table, const QVariantMap& fields) {
        db::Table t(*database, table);
        t.open();
        t.append();
        for (auto it = fields.begin(); it != fields.end(); ++it)
            t[it.key()].setValue(it.value());
        t.post();
    }
    void map(int no, int order, const char* name) {
        add("emaps", {{"ExerciseMapNo", no}, {"OrderNo", order}, {"Name", name}});
    }
    // Page equals the order; a set-back target by number and name.
    void exercise(int no, int map, int order, const char* name, int tag = 0, int screen = 4,
                  int listNo = 100, int backNo = 0, const char* backName = "") {
        QVariantMap fields = {{"ExerciseNo", no},
                              {"ExerciseMapNo", map},
                              {"OrderNo", order},
                              {"Page", order},
                              {"Tag", tag},
                              {"Name", name},
                              {"ExercisePageNo", tag ? 0 : screen},
                              {"WordListMapNo", tag || !listNo ? 0 : 1},
                              {"WordListNo", tag ? 0 : listNo},
                              {"TerugZettenNaarNo", backNo}};
        if (*backName)
            fields.insert("TerugZettenNaarName", backName);
        add("exer", fields);
    }
    void listMap(int no, int order, const char* name) {
        add("lmaps", {{"WordListMapNo", no}, {"OrderNo", order}, {"Name", name}});
    }
    void list(int no, int map, int order, const char* name, const QString& lines = {},
              int tag = 0) {
        add("lists", {{"WordListNo", no},
                      {"WordListMapNo", map},
                      {"OrderNo", order},
                      {"Name", name},
                      {"Lines", lines},
                      {"Tag", tag}});
    }
    void screen(int no, const char* name) {
        add("EXERPAGE", {{"ExercisePageNo", no}, {"ExerciseType", 400}, {"Name", name}});
    }
    void settings(int pupil, int mapNo, int exerciseNo, const char* status = "Oefenen",
                  int orgMap = 0, int orgExercise = 0) {
        add("psettings", {{"PupilNo", pupil},
                          {"ExerciseMapNo", mapNo},
                          {"ExerciseNo", exerciseNo},
                          {"Status", status},
                          {"OrgExerciseMapNo", orgMap},
                          {"OrgExerciseNo", orgExercise}});
    }

    // A column of a table's view, first row first.
    static QStringList texts(db::Table& table, const QString& field) {
        QStringList values;
        for (int row = 0; row < table.recordCount(); ++row)
            values << table.valueAt(row, field).toString();
        return values;
    }

    // Every row of a table as field name to value, in the given order (within the range).
    static QList<QVariantMap> rowsOf(db::Database& db, const QString& table, const QString& order,
                                     const QVariantList& range) {
        db::Table t(db, table);
        t.setReadOnly(true);
        t.setIndexFieldNames(order);
        if (!range.isEmpty())
            t.setRange(range, range);
        t.open();
        QList<QVariantMap> all;
        for (t.first(); !t.eof(); t.next()) {
            QVariantMap row;
            for (const QString& field : t.fieldNames())
                row.insert(field, t[field].value());
            all << row;
        }
        return all;
    }
    QList<QVariantMap> rows(const QString& table, const QString& order, const QVariantList& range) {
        return rowsOf(*database, table, order, range);
    }

    ScriptedPrompter prompts;
    bool othersWork = false;
    int singleUserAsked = 0;
};

} // namespace vnt::test
