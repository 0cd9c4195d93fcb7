/*
 * Lays three grids side by side over tables that belong to CentralTables, and keeps no state or
 * signal connections of its own. The log table is opened by the main form when it shows this page,
 * not here.
 */
#include "tools/cdb/forms/LogPage.h"

#include "foundation/db/FieldNames.h"
#include "platform/dbwidgets/DbGrid.h"
#include "tools/cdb/core/CentralTables.h"
#include "tools/cdb/forms/CdbFormParts.h"

#include <QHeaderView>

namespace vnt::cdb {

LogPage::LogPage(CentralTables& tables) {
    AddLabel(QStringLiteral("Groepen:"), this, 10, 6, 130);
    AddGrid(tables.pupilMaps(), this,
            {ReadOnlyColumn(fields::pmaps::Name, QStringLiteral("Naam groep"))},
            QRect(10, 28, 130, 384));
    AddLabel(QStringLiteral("Leerlingen:"), this, 148, 6, 160);
    AddGrid(tables.pupils(), this,
            {ReadOnlyColumn(QStringLiteral("FullName"), QStringLiteral("Naam"))},
            QRect(148, 28, 160, 384));
    AddLabel(QStringLiteral("Log:"), this, 316, 6, 200);
    // AppName gets 12 characters and Datum 9; Action has no width of its own and takes the rest of
    // the 340 pixels.
    auto* log = AddGrid(tables.log(), this,
                        {ReadOnlyColumn(fields::log::AppName, QStringLiteral("Programma"), 12),
                         ReadOnlyColumn(fields::log::Datum, QStringLiteral("Tijd"), 9),
                         ReadOnlyColumn(fields::log::Action, QStringLiteral("Actie"))},
                        QRect(316, 28, 340, 384));
    log->horizontalHeader()->setStretchLastSection(true);
}

} // namespace vnt::cdb
