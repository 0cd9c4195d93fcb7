// teacher_reportshots: pictures of the automation overview, its detail window and the
// written report of a group, to look at them as a teacher would (run it under Xvfb).
//
//   teacher_reportshots PROGRAMFOLDER OUTFOLDER [PUPILNO]
//
// Saves overview.png, overviewdetail.png and report.png. With PUPILNO the overview and
// its detail show that pupil (the first one of the first group otherwise). Nothing in the
// installation is changed.
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/db/Session.h"
#include "teacher/forms/BrAutomationLevelForm.h"
#include "teacher/forms/BrDetailsAutoForm.h"
#include "teacher/forms/MakeReportForm.h"
#include "teacher/presentation/TeacherSession.h"

#include <QApplication>
#include <QListWidget>
#include <QThread>

using namespace vnt;
using namespace vnt::teacher;
using namespace vnt::report;

namespace {
void save(QWidget& form, const QString& file) {
    form.show();
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
    form.grab().save(file);
    form.hide();
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3)
        return 2;
    SetMainDir(args[1]);
    InitMisc();
    const QString out = args[2] + QLatin1Char('/');
    TeacherSession session(db::defaultSession());
    session.open({});
    {
        if (args.size() > 3) {
            // The group of the pupil, remembered as the overview reads it.
            const int pupilNo = args[3].toInt();
            for (const GroupItem& g : ReadGroups(db::defaultSession()))
                for (const PupilItem& p : ReadGroupPupils(db::defaultSession(), g.pupilMapNo))
                    if (p.pupilNo == pupilNo) {
                        CFG.LastPupilMap = g.pupilMapNo;
                        CFG.LastPupil = pupilNo;
                    }
        }
        TBrAutomationLevelForm overview;
        save(overview, out + "overview.png");
        overview.show();
        const int row = overview.DBGrid1->currentRow();
        const QList<GroupItem> groups = ReadGroups(db::defaultSession());
        const int group = overview.DBGrid2->currentRow();
        const QList<PupilItem> pupils =
            group >= 0 && group < groups.size()
                ? ReadGroupPupils(db::defaultSession(), groups[group].pupilMapNo)
                : QList<PupilItem>();
        if (row >= 0 && row < pupils.size()) {
            const PupilItem& pupil = pupils[row];
            QList<PupilModuleSettings> settings;
            ReadOverviewSettings(db::defaultSession(), pupil.pupilNo, settings);
            const OverviewModule& m = OverviewModules()[0];
            TBrDetailsAutoForm detail(m, automation::StatusListPath(MainDir(), m, pupil.pupilNo),
                                      settings.value(0).sumCorrectNorm, pupil.fullName,
                                      pupil.firstName, nullptr);
            save(detail, out + "overviewdetail.png");
        }
        overview.hide();
        TMakeReportForm report;
        save(report, out + "report.png");
        report.hide();
    }
    session.closeSentinel();
    db::defaultSession().closeAll();
    return 0;
}
