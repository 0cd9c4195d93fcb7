/*
 * Builds the rows of the printed group list completely in the constructor, so printing later needs
 * no database. The pupils of one group are read in name order, and for each the settings record
 * leads to the names of the exercise and the map. Each row holds its five texts in the order of
 * the labels.
 */
#include "teacher/presentation/GroupListRows.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "platform/db/Cursor.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "teacher/presentation/PickerRules.h"

namespace vnt::teacher {

GroupListRows::GroupListRows(db::Session& session, int pupilMapNo) {
    db::Table pupils(session, kCentralAlias, tables::pupils);
    // PupilNo comes last in the order so that pupils with the same name keep a fixed sequence.
    db::openWith(pupils, ReadingBy(FieldOrder({fields::pupils::LastName, fields::pupils::FirstName,
                                               fields::pupils::PupilNo}))
                             .where(QStringLiteral("PupilMapNo=%1").arg(pupilMapNo)));
    // These three tables serve as lookups: each is ordered by the very field that findKey searches
    // below.
    auto settings = db::openTable(session, kProductAlias, tables::psettings,
                                  ReadingBy(fields::psettings::PupilNo));
    auto exercises =
        db::openTable(session, kProductAlias, tables::exer, ReadingBy(fields::exer::ExerciseNo));
    auto maps = db::openTable(session, kProductAlias, tables::emaps,
                              ReadingBy(fields::emaps::ExerciseMapNo));
    for (int row = 0; row < pupils.recordCount(); ++row) {
        QStringList line;
        for (QLatin1StringView field :
             {fields::pupils::LastName, fields::pupils::FirstName, fields::pupils::InBetween})
            line << pupils.valueAt(row, field).toString();
        // Both names start empty, so a pupil without settings still gets a row. The two lookups
        // stand apart: an unknown exercise number blanks only its own column.
        QString exercise, map;
        if (settings->findKey({pupils.valueAt(row, fields::pupils::PupilNo)})) {
            if (exercises->findKey({(*settings)[fields::psettings::ExerciseNo].asInteger()}))
                exercise = (*exercises)[fields::exer::Name].asString();
            if (maps->findKey({(*settings)[fields::psettings::ExerciseMapNo].asInteger()}))
                map = (*maps)[fields::emaps::Name].asString();
        }
        rows_ << (line << exercise << map);
    }
}

// The order must stay that of the constructor's fields, because text() finds a cell by column
// position alone.
QStringList GroupListRows::labels() const {
    return {QStringLiteral("Achternaam"), QStringLiteral("Voornaam"),
            QStringLiteral("Tussenvoegsels"), QStringLiteral("Oefening"),
            QStringLiteral("Oefeningenmap")};
}

} // namespace vnt::teacher
