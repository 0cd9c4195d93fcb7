#include "teacher/presentation/AutomationOverview.h"

#include "foundation/lists/XStringList.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vnt::teacher {

namespace {

// The layout of a status list file as the drills write it.
const QString kStatusSchema =
    QStringLiteral("SumStr|CCorrectInTime|UitkomstStr|IsPlanned|CAangeboden|");

int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

TXStringList statusList(const QStringList& lines) {
    TXStringList list(kStatusSchema);
    for (const QString& line : lines)
        if (!line.trimmed().isEmpty())
            list.append(line);
    return list;
}

QStringList fileLines(const QString& fileName, bool& exists) {
    exists = QFileInfo::exists(fileName);
    TXStringList list(kStatusSchema);
    if (!exists || !list.LoadFromFile(fileName))
        return {};
    return list;
}

} // namespace

const QList<OverviewModule>& OverviewModules() {
    static const QList<OverviewModule> modules = {
        {QStringLiteral("Optellen en aftrekken tot 5"), QStringLiteral("sltot5"), 42, 44,
         QStringLiteral("Detailoverzicht optellen en aftrekken tot 5"),
         QStringLiteral("Tot5Gehaald"), QStringLiteral("sommen tot 5, ")},
        {QStringLiteral("Optellen en aftrekken tot 10"), QStringLiteral("sltot10"), 132, 39,
         QStringLiteral("Detailoverzicht optellen en aftrekken tot 10"),
         QStringLiteral("Tot10Gehaald"), QStringLiteral("sommen tot 10, ")},
        {QStringLiteral("Optellen en aftrekken tot 20"), QStringLiteral("sltot20"), 100, 40,
         QStringLiteral("Detailoverzicht optellen en aftrekken tot 20"),
         QStringLiteral("Tot20Gehaald"), QStringLiteral("sommen tot 20, ")},
        {QStringLiteral("Optellen en aftrekken tot 20 (over het tiental)"),
         QStringLiteral("slover10"), 72, 41,
         QStringLiteral("Detailoverzicht optellen en aftrekken tot 20 (over tiental)"),
         QStringLiteral("Tot20Over10Gehaald"),
         QStringLiteral("sommen tot 20 (over het tiental), ")},
        {QStringLiteral("Optellen en aftrekken tot 100"), QStringLiteral("sltot100"), 100, 45,
         QStringLiteral("Detailoverzicht optellen en aftrekken tot 100"),
         QStringLiteral("Tot100Gehaald"), QStringLiteral("sommen tot 100, ")},
        {QStringLiteral("Tafels"), QStringLiteral("sltom"), 121, 5,
         QStringLiteral("Detailoverzicht tafels tot 10"), QStringLiteral("TafelsGehaald"),
         QStringLiteral("tafels van 0 tot 10, ")},
    };
    return modules;
}

QString PercCorrectField(const OverviewModule& module) {
    return QStringLiteral("Ex%1PercCorrect").arg(module.exerciseScreen);
}

QString SumCorrectNormField(const OverviewModule& module) {
    return QStringLiteral("Ex%1SumCorrectNorm").arg(module.exerciseScreen);
}

QString StatusFileOf(const QString& mainDir, const OverviewModule& module, int pupilNo) {
    return mainDir + QStringLiteral("/lst/") + module.statusFilePrefix + QString::number(pupilNo) +
           QStringLiteral(".lst");
}

ModuleStanding StandingOf(const QStringList& statusLines, int norm, int percCorrect,
                          int totalSumCount) {
    TXStringList list = statusList(statusLines);
    int mastered = 0;
    for (int i = 0; i < list.RecordCount(); ++i) {
        list.SetRP(i);
        if (list.GetValueAsInteger(QStringLiteral("CCorrectInTime")) >= norm)
            ++mastered;
    }
    ModuleStanding standing;
    standing.percent =
        list.isEmpty() || totalSumCount <= 0 ? 0 : roundHalfEven(100.0 * mastered / totalSumCount);
    standing.barWidth = roundHalfEven(standing.percent / 100.0 * (kBarOuterWidth - 4));
    standing.percentText = QString::number(standing.percent) + QLatin1Char('%');
    standing.infoText = standing.percent < percCorrect ? kNotReadyText : kDoneText;
    return standing;
}

QList<ModuleStanding> PupilStandings(const QString& mainDir, int pupilNo, bool hasSettings,
                                     const QList<PupilModuleSettings>& settings) {
    QList<ModuleStanding> standings;
    const QList<OverviewModule>& modules = OverviewModules();
    for (qsizetype i = 0; i < modules.size(); ++i) {
        bool exists = false;
        const QStringList lines =
            hasSettings ? fileLines(StatusFileOf(mainDir, modules[i], pupilNo), exists)
                        : QStringList();
        if (!hasSettings || !exists) {
            standings.append(ModuleStanding{});
            continue;
        }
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

DetailColour DetailColourOf(const QString& count, int norm) {
    bool ok = false;
    int c = count.trimmed().toInt(&ok);
    if (!ok)
        c = 0;
    if (c >= norm)
        return DetailColour::Green;
    if (c > 0)
        return DetailColour::Yellow;
    return DetailColour::White;
}

AutomationDetail DetailOf(const QStringList& statusLines, int norm) {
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
        int offered = fields.value(4).trimmed().toInt(&ok);
        records.append({ok ? offered : 0, fields});
    }
    // Least offered first, then turned round: the most offered sums on top.
    std::stable_sort(records.begin(), records.end(),
                     [](const Keyed& a, const Keyed& b) { return a.offered < b.offered; });
    std::reverse(records.begin(), records.end());
    AutomationDetail detail;
    detail.countText = QStringLiteral("Aantal sommen: ") + QString::number(list.size());
    for (const Keyed& r : records) {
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
    if (!exists)
        return {};
    return DetailOf(lines, norm);
}

QString DetailExplanation(const QString& fullName, const QString& firstName, int norm) {
    return QStringLiteral(
               "Hier ziet u welke sommen %1 in de eindtrainingen van het automatiseren al "
               "heeft gehad. De kolom <b>Status</b> geeft aan hoe vaak %2 de som achter "
               "elkaar goed en binnen de tijd heeft gemaakt; bij %3 keer is de som "
               "geautomatiseerd (groen). De kolom <b>Antwoorden</b> toont de gegeven "
               "antwoorden en <b>Aangeboden</b> hoe vaak de som is gevraagd.")
        .arg(fullName, firstName, QString::number(norm));
}

} // namespace vnt::teacher
