#pragma once

#include "tests/platform/db/DbTestEnv.h"
#include "tests/support/ScriptedPrompter.h"

#include <QVariantList>

namespace vnt::test {

// A central pupils database with its empty tables, on each engine, and a scripted
// prompter for the questions of the tool.
class CentralTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends rows straight into a table: field names and one list of values per row.
    void addRows(const QString& table, const QStringList& fields, const QList<QVariantList>& rows);
    // Sets the counter so the next number handed out is next.
    void setNextNo(int next);
    // The values of one field of a table in the order of another field.
    QVariantList column(const QString& table, const QString& field,
                        const QString& order = QStringLiteral("PupilNo"));
    int rowCount(const QString& table);

    db::Database* central = nullptr;
    std::unique_ptr<ScriptedPrompter> prompts;
};

} // namespace vnt::test
