/*
 * Writes the Dutch text report into a TMakeRTF builder from a snapshot that was read beforehand,
 * so no database is needed here. WriteTextReport works out the group average once, writes the
 * heading for a whole group and then gives each pupil a section. PupilSection takes the judgement
 * of the last turns from PupilSentences and adds the sentences on few turns, automation modules
 * and hardest sums. The order of the calls in its write() is the order of the text.
 */
#include "common/report/presentation/TextReport.h"
#include "common/report/presentation/PupilSentences.h"

#include "foundation/RouteStatus.h"
#include "foundation/automation/ModuleFacts.h"

#include <QChar>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace vnt::report {

namespace {

// How the report names an automation module in its lists of modules.
QString modulePhrase(int page) {
    // Keyed by the page of a module. Each phrase ends in a comma and a blank, which finish() in
    // automation() cuts off after the last one. A page that is not in the table gives an empty
    // text, so that module is not named.
    static const QHash<int, QString> phrases = {
        {44, QStringLiteral("sommen tot 5, ")},
        {39, QStringLiteral("sommen tot 10, ")},
        {40, QStringLiteral("sommen tot 20, ")},
        {41, QStringLiteral("sommen tot 20 (over het tiental), ")},
        {45, QStringLiteral("sommen tot 100, ")},
        {5, QStringLiteral("tafels van 0 tot 10, ")},
    };
    return phrases.value(page);
}

// Adds the sentences that need more than the pupil alone: the group average and the day of the
// report. It keeps a reference to the snapshot, which therefore has to outlive it.
class PupilSection : public PupilSentences {
public:
    PupilSection(const ReportPupil& pupil, const ReportSnapshot& snapshot, int average,
                 TMakeRTF& out)
        : PupilSentences(pupil, optionsOf(snapshot), out), snap_(snapshot), average_(average) {}

    void write() {
        out_.AddStyledText(name_, fsUnderline);
        // A pupil whose record is held elsewhere gets this one sentence and no judgement.
        if (p_.locked) {
            out_.AddText(name_ + QStringLiteral(" is op het ogenblik aan het oefenen."));
            return;
        }
        // enoughData() has already written why there is no judgement, so nothing is added here.
        if (!enoughData())
            return;
        impression();
        placeInMap();
        mapFinished();
        turns();
        shortOfTime();
        setBack();
        muchWork();
        testAdvice();
        fewTurns();
        aborted();
        automation();
        hardestSums();
    }

private:
    // Static because it runs while the base class is being constructed, before snap_ and average_
    // are set. The options not named here keep their defaults.
    static SentenceOptions optionsOf(const ReportSnapshot& snapshot) {
        SentenceOptions options;
        options.adaptThinkingTime = snapshot.adaptThinkingTime;
        // Any value other than 0 counts as the automatic test mode being on.
        options.automaticTestMode = snapshot.minSpeedCorrect != 0;
        return options;
    }

    void fewTurns() {
        // The test on the average also prevents a division by zero. The limit of 60 percent is
        // included: with an average of 20, 12 turns give 60 and the sentence is written, while 13
        // give 65 and it is not. In a report on a single pupil the average is that pupil's own
        // count, so the sentence does not appear.
        if (average_ <= 0 || RoundHalfEven(100.0 * TurnCount(p_) / average_) > 60)
            return;
        out_.AddLine(QString());
        out_.AddText(name_ + QStringLiteral(" heeft erg weinig beurten "));
        out_.AddLine(QStringLiteral("gehad in vergelijking met de rest van de groep. "));
    }

    // A passed module is listed as done even if its status file exists; the file only counts for a
    // module not yet passed. value() gives false beyond the end of a list, so a list shorter than
    // the modules does no harm.
    void automation() {
        QString done;
        QString busy;
        const QList<automation::ModuleFacts>& modules = automation::AllModuleFacts();
        for (qsizetype i = 0; i < modules.size(); ++i) {
            if (s_.passed.value(i))
                done += modulePhrase(modules[i].page);
            else if (p_.statusFileExists.value(i))
                busy += modulePhrase(modules[i].page);
        }
        if (done.isEmpty() && busy.isEmpty())
            return;
        // Turns "sommen tot 5, sommen tot 10, " into "sommen tot 5, sommen tot 10. ". It is called
        // only for a list that is not empty.
        const auto finish = [](QString list) {
            list.chop(2);
            return list + QStringLiteral(". ");
        };
        out_.AddLine(QString());
        if (!done.isEmpty())
            out_.AddText(QStringLiteral("De volgende modules zijn geautomatiseerd: ") +
                         finish(done));
        if (!busy.isEmpty())
            out_.AddText(name_ +
                         QStringLiteral(" is bezig met de eindautomatisering van de volgende "
                                        "modules: ") +
                         finish(busy));
        out_.AddLine(QString());
    }

    void hardestSums() {
        if (s_.personalSums.trimmed().isEmpty())
            return;
        const QList<RecentMistake> entries = RecentMistakes(s_.personalSums, snap_.today);
        // Checked before anything is written, so that no heading appears above an empty list.
        if (std::none_of(entries.cbegin(), entries.cend(),
                         [](const RecentMistake& e) { return e.errors > 1; }))
            return;
        out_.AddLine(QString());
        out_.AddLine(QString());
        out_.AddLine(QStringLiteral("De moeilijkste sommen voor %1 in de afgelopen periode zijn:")
                         .arg(name_));
        out_.AddLine(QString());
        // Sums with a single mistake are passed over, and the order is that of RecentMistakes,
        // fewest first. Counts of 1, 3 and 5 print the sum with 3 and then the one with 5.
        for (const RecentMistake& e : entries)
            if (e.errors > 1)
                out_.AddLine(e.item + QStringLiteral(" (") + ReportNumber(e.errors) +
                             QLatin1Char(')'));
        out_.AddLine(QString());
        out_.AddLine(QStringLiteral("Achter iedere som staat tussen haakjes hoe vaak de som is "
                                    "aangeboden en foutief is gemaakt."));
    }

    const ReportSnapshot& snap_;
    int average_;
};

} // namespace

// The larger of the two is taken because turnCount may be left at 0 when only results were filled
// in: 20 counted and 8 read gives 20, 0 counted and 5 read gives 5.
int TurnCount(const ReportPupil& pupil) {
    return std::max(pupil.turnCount, int(pupil.results.size()));
}

int GroupAverage(const ReportSnapshot& snapshot) {
    if (snapshot.pupils.isEmpty())
        return 0;
    qint64 total = 0;
    for (const ReportPupil& p : snapshot.pupils)
        total += TurnCount(p);
    // Divided as doubles so that the half survives until the rounding: 21 turns over 2 pupils is
    // 10.5 and becomes 10, the even neighbour.
    return RoundHalfEven(double(total) / snapshot.pupils.size());
}

void WritePupilSection(const ReportPupil& pupil, const ReportSnapshot& snapshot, int groupAverage,
                       TMakeRTF& out) {
    PupilSection(pupil, snapshot, groupAverage, out).write();
}

void WriteTextReport(const ReportSnapshot& snapshot, TMakeRTF& out) {
    const int average = GroupAverage(snapshot);
    // Only a whole group clears the builder. The report on one pupil is added to what the builder
    // already holds.
    if (snapshot.wholeGroup) {
        out.Clear();
        out.AddStyledLine(QStringLiteral("Rapportage Vennolt 3. Groep ") + snapshot.groupName +
                              QLatin1Char(' ') + snapshot.today.toString(kReportShortDate),
                          fsBold);
        out.AddLine(QString());
        out.AddText(QStringLiteral("Dit rapport heeft steeds betrekking op de resultaten in de "
                                   "huidige sommenlijstmap van de leerling. "));
        out.AddText(QStringLiteral("Het betreft steeds de laatste ") + ReportNumber(kReportTurns) +
                    QStringLiteral(" beurten ") + QStringLiteral("van de leerling. "));
        out.AddLine(QStringLiteral("Verder gaat de rapportage uit van de huidige "
                                   "leerlinginstellingen. "));
        out.AddLine(QStringLiteral("Het aantal leerlingen van deze groep: ") +
                    ReportNumber(int(snapshot.pupils.size())));
        out.AddText(QStringLiteral("Het gemiddelde aantal beurten per leerling van deze groep: ") +
                    ReportNumber(average));
    }
    out.AddLine(QString());
    for (const ReportPupil& pupil : snapshot.pupils) {
        out.AddLine(QString());
        // A section needs exactly one settings record; with any other number the pupil gets a
        // single sentence.
        if (pupil.settingsRecords == 1)
            WritePupilSection(pupil, snapshot, average, out);
        else
            out.AddLine(QStringLiteral("Er is nog geen niveau ingesteld voor ") + pupil.firstName +
                        QLatin1Char('.'));
        out.AddLine(QString());
    }
}

} // namespace vnt::report
