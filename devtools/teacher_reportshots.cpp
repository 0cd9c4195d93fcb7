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
#include "teacher/forms/MakeReportForm.h"
#include "teacher/presentation/TeacherSession.h"

#include <QApplication>
#include <QListWidget>
#include <QThread>

using namespace vnt;
using namespace vnt::teacher;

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
        QWidget* detailShot = nullptr;
        QThread::msleep(10);
        TBrDetailsAutoForm* detail = nullptr;
        const int row = overview.DBGrid1->currentRow();
        if (row >= 0) {
            const int pupilNo =
                ReadGroupPupils(db::defaultSession(), CFG.LastPupilMap).value(row).pupilNo;
            QList<PupilModuleSettings> settings;
            ReadOverviewSettings(db::defaultSession(), pupilNo, settings);
            const OverviewModule& m = OverviewModules()[0];
            detail = new TBrDetailsAutoForm(m, StatusFileOf(MainDir(), m, pupilNo),
                                            settings.value(0).sumCorrectNorm,
                                            overview.DBGrid1->currentItem()->text(),
                                            overview.DBGrid1->currentItem()->text(), nullptr);
            detailShot = detail;
            save(*detailShot, out + "overviewdetail.png");
            delete detail;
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
