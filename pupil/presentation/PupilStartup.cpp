#include "pupil/presentation/PupilStartup.h"

#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntDb.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbError.h"
#include "pupil/presentation/StartScreenModel.h"

#include <QCursor>
#include <QGuiApplication>

namespace vnt::pupil {

namespace {
void showDbError(const db::DbError& error) {
    QString text = error.message();
    if (!error.detail().isEmpty())
        text += QLatin1Char('\n') + error.detail();
    messageDlg(text, MessageKind::Error, Button::Ok);
}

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
        showDbError(error);
        return false;
    }
    try {
        CheckPSettingsFields();
    } catch (const db::DbError& error) {
        // Another program holds the table; the check runs again at the next start.
        showDbError(error);
    }
    try {
        Hourglass hourglass;
        ReadCFG();
        model.open(CFG);
    } catch (const db::DbError& error) {
        showDbError(error);
        return false;
    }
    return true;
}

} // namespace vnt::pupil
