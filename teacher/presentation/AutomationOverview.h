#pragma once

#include "foundation/automation/ModuleFacts.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace vnt::db {
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// One automation module as the teacher's overview shows it: the shared facts (its status
// list, total and settings fields) and the overview's own texts.
struct OverviewModule : automation::ModuleFacts {
    QString caption;     // the block's caption
    QString detailTitle; // the title cell of the detail window
};

// The six modules top to bottom on the panel, in the order of AllModuleFacts.
const QList<OverviewModule>& OverviewModules();

// The bar: outer panel 304 pixels, dark green; the inner one grows to 300 at 100 %.
inline constexpr int kBarOuterWidth = 304;
inline constexpr unsigned kBarOuterColour = 0x408000; // written $BBGGRR: blue in the high byte
inline constexpr unsigned kBarInnerColour = 0x00FF80;

inline const QString kNotBegunText =
    QStringLiteral("De leerling is nog niet aan de eindtraining begonnen.");
inline const QString kNotReadyText =
    QStringLiteral("De leerling is nog niet klaar met de eindtraining.");
inline const QString kDoneText = QStringLiteral("Deze sommen zijn afgerond.");

// What one module's block shows for the current pupil.
struct ModuleStanding {
    int percent = 0;
    int barWidth = 0;
    QString percentText = QStringLiteral("0%");
    QString infoText = kNotBegunText;
    bool operator==(const ModuleStanding&) const = default;
};

// The module's MasteryPercent of the status lines; the bar and the texts follow. A pupil
// below percCorrect is not ready yet.
ModuleStanding StandingOf(const QStringList& statusLines, int norm, int percCorrect,
                          int totalSumCount);

// The settings of a pupil the overview reads, per module in panel order.
struct PupilModuleSettings {
    int sumCorrectNorm = 0;
    int percCorrect = 0;
};

// The overview's settings of a pupil, per module in panel order; false without a record.
bool ReadOverviewSettings(db::Session& session, int pupilNo, QList<PupilModuleSettings>& settings);

// The six blocks for a pupil: from the status files that exist; a missing file (or a pupil
// without settings, hasSettings false) shows as not begun.
QList<ModuleStanding> PupilStandings(const QString& mainDir, int pupilNo, bool hasSettings,
                                     const QList<PupilModuleSettings>& settings);

// The detail window of one module.
enum class DetailColour { White, Yellow, Green };
struct DetailRow {
    QString status;  // CCorrectInTime as written
    QString sum;     // SumStr without its bracketed answer
    QString answers; // UitkomstStr
    QString offered; // CAangeboden
    DetailColour colour = DetailColour::White;
    bool operator==(const DetailRow&) const = default;
};
struct AutomationDetail {
    QString countText; // "Aantal sommen: n"; empty without a file
    QList<DetailRow> rows;
};

inline const QString kDetailWindowTitle = QStringLiteral("Overzicht resultaten automatiseren");
// The grid's header row.
QStringList DetailHeader();
// The colour of a mastery count against the norm: green mastered, yellow on its way, white
// never right in time.
DetailColour DetailColourOf(const QString& count, int norm);
// The sums of the status lines, those offered most often first.
AutomationDetail DetailOf(const QStringList& statusLines, int norm);
// The same from the file; a missing file gives no rows.
AutomationDetail LoadDetail(const QString& fileName, int norm);
// The explanation above the grid, for the pupil and the norm.
QString DetailExplanation(const QString& fullName, const QString& firstName, int norm);

} // namespace vnt::teacher
