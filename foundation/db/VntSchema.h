#pragma once

#include "platform/db/Schema.h"

#include <QList>

namespace vnt {

// Every table of the product database with its fields, sizes, defaults and indexes.
QList<db::TableDef> ProductTables();
// Every table of the central pupils database.
QList<db::TableDef> CentralTables();
// One table of either database by name (without regard to case, ".dat" allowed);
// nullptr when it is not one of ours.
const db::TableDef* FindVntTable(const QString& name);

// The fields that CheckPSettingsFields adds to an older psettings table.
db::FieldDef AllenDenktijdField();
db::FieldDef UseAllenDenktijdField();

// The screens that have their own settings fields in psettings.
QList<int> ScreensWithSettings();

} // namespace vnt
