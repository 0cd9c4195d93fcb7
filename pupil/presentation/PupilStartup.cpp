#include "pupil/presentation/PupilStartup.h"

#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntDb.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbErrorReport.h"
#include "pupil/presentation/StartScreenModel.h"

#include <QCursor>
#include <QGuiApplication>

namespace vnt::pupil {

namespace {
// The hourglass while the tables open; the normal cursor comes back whatever happens.
class Hourglass {
public:
    Hourglass() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
};
} // namespace

bool OpenStartScreenData(StartScreenModel& model) {
    try {
        BindDatabases(DbLocationVariant::Vntpupil());
    } catch (const db::DbError& error) {
        db::reportDbError(error);
        return false;
    }
    try {
        CheckPSettingsFields();
    } catch (const db::DbError& error) {
        // Another program holds the table; the check runs again at the next start.
        db::reportDbError(error);
    }
    try {
        Hourglass hourglass;
        ReadCFG();
        model.open(CFG);
    } catch (const db::DbError& error) {
        db::reportDbError(error);
        return false;
    }
    return true;
}

} // namespace vnt::pupil
