#include "pupil/forms/PupilMenuForms.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/VntDb.h"
#include "platform/db/Session.h"
#include "pupil/forms/MainFormVNTNETPupil.h"
#include "pupil/forms/PupilProgressForm.h"
#include "pupil/presentation/StartScreenModel.h"

namespace vnt::pupil {

namespace {

void ShowProgress(TMainFormVNTNETPupil& form) {
    StartScreenModel& model = form.model();
    const int pupilNo = model.currentPupilNo();
    {
        TPupilProgressForm progress(model.session(), &form);
        progress.setPupilNo(pupilNo);
        progress.exec();
    }
    AddLogRecord(model.session().database(kCentralAlias), pupilNo, kProgressLogAction);
}

} // namespace

void InstallMenuForms(TMainFormVNTNETPupil& form) {
    form.setMenuAction(Progress, ShowProgress);
}

} // namespace vnt::pupil
