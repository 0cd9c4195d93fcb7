/*
 * Turns the status files of the automation modules into what the teacher sees: a bar with texts
 * per module, and a detail table of sums. Module facts are joined with the overview's own texts
 * once, and the order of that list ties everything together, since settings and standings are
 * matched to modules by index. For the overview, ReadOverviewSettings comes first and its result
 * goes into PupilStandings. The detail window takes a separate path through LoadDetail and
 * DetailOf.
 */
#include "teacher/presentation/AutomationOverview.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/lists/XStringList.h"
#include "platform/db/Cursor.h"
#include "platform/db/FieldSelect.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vnt::teacher {

namespace {

// Drops blank lines, so they count neither in the percentage nor in the number of sums.
TXStringList statusList(const QStringList& lines) {
    TXStringList list(automation::StatusListSchema);
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            list.append(line);
    return list;
}

// Keeps a missing file apart from an unreadable one: if the file is there but cannot be loaded,
// exists is true and the result is empty. Callers then treat it as a list without sums, not as a
// missing file.
QStringList fileLines(const QString& fileName, bool& exists) {
    exists = QFileInfo::exists(fileName);
    TXStringList list(automation::StatusListSchema);
    if (!exists || !list.LoadFromFile(fileName))
        return {};
    return list;
}

// The overview's texts of a module: its page, the block's caption, the detail's title.
struct OverviewTexts {
    int page;
    const char* caption;
    const char* detailTitle;
};
// Matched to the modules by page number, so the order of these entries does not matter.
constexpr OverviewTexts kOverviewTexts[] = {
    {44, "Optellen en aftrekken tot 5", "Detailoverzicht optellen en aftrekken tot 5"},
    {39, "Optellen en aftrekken tot 10", "Detailoverzicht optellen en aftrekken tot 10"},
    {40, "Optellen en aftrekken tot 20", "Detailoverzicht optellen en aftrekken tot 20"},
    {41, "Optellen en aftrekken tot 20 (over het tiental)",
     "Detailoverzicht optellen en aftrekken tot 20 (over tiental)"},
    {45, "Optellen en aftrekken tot 100", "Detailoverzicht optellen en aftrekken tot 100"},
    {5, "Tafels", "Detailoverzicht tafels tot 10"},
};

OverviewModule overviewModule(const automation::ModuleFacts& facts) {
    OverviewModule m;
    // Copies all the shared facts in one assignment to the base part. A module whose page is not
    // in the table keeps an empty caption and title.
    static_cast<automation::ModuleFacts&>(m) = facts;
    for (const OverviewTexts& texts : kOverviewTexts)
        if (texts.page == facts.page) {
            m.caption = QString::fromUtf8(texts.caption);
            m.detailTitle = QString::fromUtf8(texts.detailTitle);
        }
    return m;
}

} // namespace

const QList<OverviewModule>& OverviewModules() {
    // Built at the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const QList<OverviewModule> modules = [] {
        QList<OverviewModule> list;
        for (const automation::ModuleFacts& facts : automation::AllModuleFacts())
            list << overviewModule(facts);
        return list;
    }();
    return modules;
}

bool ReadOverviewSettings(db::Session& session, int pupilNo, QList<PupilModuleSettings>& settings) {
    // Cleared first, so a pupil without a record leaves an empty list and no values of the
    // previous pupil.
    settings.clear();
    // The pupil's first settings record, with only the two fields of each module.
    QStringList wanted;
    for (const OverviewModule& m : OverviewModules())
        wanted << m.sumCorrectNormField << m.percCorrectField;
    const QList<db::Row> rows = db::selectFields(session.database(kProductAlias),
                                                 db::FieldSelect(tables::psettings, wanted)
                                                     .where(fields::psettings::PupilNo, pupilNo)
                                                     .limitTo(1));
    if (rows.isEmpty())
        return false;
    // The fields were asked for in pairs, norm before percentage, so module k has columns 2k and
    // 2k + 1: module 2 reads columns 4 and 5. Changing the order in which wanted is filled means
    // changing this loop too.
    for (int i = 0; i + 1 < wanted.size(); i += 2)
        settings.append({rows[0][i].toInt(), rows[0][i + 1].toInt()});
    return true;
}

// The inner bar has 304 - 4 = 300 pixels, so each percent is 3 pixels wide: 37 % gives 111.
// Reaching percCorrect exactly counts as done: with 80 asked, 79 is not ready and 80 is.
ModuleStanding StandingOf(const QStringList& statusLines, int norm, int percCorrect,
                          int totalSumCount) {
    ModuleStanding standing;
    standing.percent = automation::MasteryPercent(statusList(statusLines), norm, totalSumCount);
    // Rounded with halves to the even neighbour, as the percentage.
    standing.barWidth =
        static_cast<int>(std::nearbyint(standing.percent / 100.0 * (kBarOuterWidth - 4)));
    standing.percentText = QString::number(standing.percent) + QLatin1Char('%');
    standing.infoText = standing.percent < percCorrect ? kNotReadyText : kDoneText;
    return standing;
}

// Gives one standing per module, also for modules not begun, so the result can be matched to the
// panel by index.
QList<ModuleStanding> PupilStandings(const QString& mainDir, int pupilNo, bool hasSettings,
                                     const QList<PupilModuleSettings>& settings) {
    QList<ModuleStanding> standings;
    const QList<OverviewModule>& modules = OverviewModules();
    for (qsizetype i = 0; i < modules.size(); ++i) {
        bool exists = false;
        const QStringList lines =
            hasSettings
                ? fileLines(automation::StatusListPath(mainDir, modules[i], pupilNo), exists)
                : QStringList();
        // A default ModuleStanding already holds 0%, an empty bar and the text for not begun.
        if (!hasSettings || !exists) {
            standings.append(ModuleStanding{});
            continue;
        }
        // value() gives zeros when the list is shorter than the modules, where indexing would run
        // past its end.
        const PupilModuleSettings s = settings.value(i);
        standings.append(
            StandingOf(lines, s.sumCorrectNorm, s.percCorrect, modules[i].totalSumCount));
    }
    return standings;
}

QStringList DetailHeader() {
    return {QStringLiteral("Status"), QStringLiteral("Som"), QStringLiteral("Antwoorden"),
            QStringLiteral("Aantal keren aangeboden")};
}

// Mastery is tested first, so yellow is left for counts above 0 that have not met the norm.
DetailColour DetailColourOf(const QString& count, int norm) {
    const int c = automation::CountValue(count);
    if (automation::IsMastered(c, norm))
        return DetailColour::Green;
    if (c > 0)
        return DetailColour::Yellow;
    return DetailColour::White;
}

AutomationDetail DetailOf(const QStringList& statusLines, int norm) {
    // Matches a bracketed part with the blanks before it: "3 + 4 = [7]" becomes "3 + 4 =".
    static const QRegularExpression answerSlot(QStringLiteral("\\s*\\[[^\\]]*\\]"));
    TXStringList list = statusList(statusLines);
    struct Keyed {
        int offered;
        QStringList fields;
    };
    QList<Keyed> records;
    for (const QString& line : std::as_const(list)) {
        const QStringList fields = list.fieldsOf(line);
        bool ok = false;
        // Text that is no number sorts as 0, but the row still shows it as written.
        int offered = fields.value(4).trimmed().toInt(&ok);
        records.append({ok ? offered : 0, fields});
    }
    // Least offered first, then turned round: the most offered sums on top.
    std::stable_sort(records.begin(), records.end(),
                     [](const Keyed& a, const Keyed& b) { return a.offered < b.offered; });
    // Turning the list round also reverses ties: sums A, B, C offered 3, 7 and 3 times come out as
    // B, C, A.
    std::reverse(records.begin(), records.end());
    AutomationDetail detail;
    detail.countText = QStringLiteral("Aantal sommen: ") + QString::number(list.size());
    for (const Keyed& r : records) {
        // value() gives an empty text for a field the line does not have, so a short line still
        // yields a row. The colour follows from field 1, the sort order from field 4.
        DetailRow row;
        row.status = r.fields.value(1);
        row.sum = r.fields.value(0).remove(answerSlot).trimmed();
        row.answers = r.fields.value(2);
        row.offered = r.fields.value(4);
        row.colour = DetailColourOf(row.status, norm);
        detail.rows.append(row);
    }
    return detail;
}

AutomationDetail LoadDetail(const QString& fileName, int norm) {
    bool exists = false;
    const QStringList lines = fileLines(fileName, exists);
    // A missing file leaves even countText empty, whereas an existing file without sums gives
    // "Aantal sommen: 0".
    if (!exists)
        return {};
    return DetailOf(lines, norm);
}

QString DetailExplanation(const QString& fullName, const QString& firstName, int norm) {
    // The three texts go into one arg() call, which fills the places in a single pass. With
    // chained calls, a name containing "%2" would itself be replaced.
    return QStringLiteral(
               "Hier ziet u welke sommen %1 in de eindtrainingen van het automatiseren al "
               "heeft gehad. De kolom <b>Status</b> geeft aan hoe vaak %2 de som achter "
               "elkaar goed en binnen de tijd heeft gemaakt; bij %3 keer is de som "
               "geautomatiseerd (groen). De kolom <b>Antwoorden</b> toont de gegeven "
               "antwoorden en <b>Aangeboden</b> hoe vaak de som is gevraagd.")
        .arg(fullName, firstName, QString::number(norm));
}

} // namespace vnt::teacher
