#include "common/report/presentation/TextReport.h"

#include "foundation/RouteStatus.h"
#include "foundation/automation/ModuleFacts.h"
#include "foundation/lists/PList.h"

#include <QChar>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vnt::report {

namespace {

const QString kQuote = QStringLiteral("\"");
const QString kShortDate = QStringLiteral("d-M-yyyy");

int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

QString num(int value) {
    return QString::number(value);
}

bool isTimedScreen(int page) {
    static const QList<int> timed = {2, 4, 5, 39, 40, 41, 44, 45, 52, 53, 56};
    return timed.contains(page);
}

// How the report names an automation module in its lists of modules.
QString modulePhrase(int page) {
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

const ReportExercise* findExercise(const ReportPupil& pupil, int exerciseNo) {
    for (const ReportExercise& e : pupil.exercises)
        if (e.exerciseNo == exerciseNo)
            return &e;
    for (const ReportExercise& e : pupil.otherExercises)
        if (e.exerciseNo == exerciseNo)
            return &e;
    return nullptr;
}

QString impressionOf(int percent) {
    if (percent <= 20)
        return QStringLiteral(" algemene indruk: zwak tot zeer zwak ");
    if (percent <= 40)
        return QStringLiteral(" algemene indruk: zwak ");
    if (percent <= 60)
        return QStringLiteral(" algemene indruk: matig tot voldoende ");
    if (percent <= 80)
        return QStringLiteral(" algemene indruk: voldoende tot goed ");
    if (percent <= 90)
        return QStringLiteral(" algemene indruk: goed tot zeer goed ");
    return QStringLiteral(" algemene indruk: zeer goed ");
}

class PupilSection {
public:
    PupilSection(const ReportPupil& pupil, const ReportSnapshot& snapshot, int average,
                 TMakeRTF& out)
        : p_(pupil), s_(pupil.settings), snap_(snapshot), average_(average), out_(out),
          name_(pupil.firstName) {
        const qsizetype from = std::max<qsizetype>(0, p_.results.size() - kReportTurns);
        last_ = p_.results.mid(from);
    }

    void write() {
        out_.AddStyledText(name_, fsUnderline);
        if (p_.locked) {
            out_.AddText(name_ + QStringLiteral(" is op het ogenblik aan het oefenen."));
            return;
        }
        if (!enoughData())
            return;
        impression();
        placeInMap();
        if (s_.tag == 1)
            out_.AddLine(name_ +
                         QStringLiteral(" is klaar met de oefeningen van deze oefeningenmap."));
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
    int okCount() const {
        return int(std::count_if(last_.cbegin(), last_.cend(),
                                 [](const ReportResult& r) { return r.resultsOk; }));
    }

    bool enoughData() {
        if (!p_.mapName) {
            out_.AddLine(QString());
            out_.AddText(QStringLiteral("Ik kan de oefeningenmap van %1 niet vinden, of er is "
                                        "nog geen niveau voor %1 ingesteld.")
                             .arg(name_));
            return false;
        }
        const int count = int(p_.results.size());
        if (count < kReportTurns) {
            out_.AddLine(QString());
            if (count == 0)
                out_.AddStyledLine(name_ + QStringLiteral(" heeft nog niet met de oefeningenmap ") +
                                       kQuote + *p_.mapName + kQuote + QStringLiteral(" gewerkt."),
                                   fsItalic);
            else
                out_.AddStyledText(name_ + QStringLiteral(" heeft pas ") + num(count) +
                                       QStringLiteral(" keer met de oefeningenmap ") + kQuote +
                                       *p_.mapName + kQuote +
                                       QStringLiteral(" gewerkt. Daar kan ik nog niets over "
                                                      "zeggen."),
                                   fsItalic);
            return false;
        }
        const int practised =
            int(std::count_if(last_.cbegin(), last_.cend(), [](const ReportResult& r) {
                return r.status == StatusOefenen || r.status == StatusToetsen;
            }));
        if (practised < kReportTurns) {
            out_.AddLine(QString());
            out_.AddLine(name_ + QStringLiteral(" heeft nog geen ") + num(kReportTurns) +
                         QStringLiteral(" keer met de instellingen gewerkt. Daar kan ik nog "
                                        "niks over zeggen."));
            return false;
        }
        return true;
    }

    void impression() {
        const int percent = roundHalfEven(100.0 * okCount() / kReportTurns);
        out_.AddStyledLine(impressionOf(percent), fsItalic);
    }

    void placeInMap() {
        qsizetype at = -1;
        for (qsizetype i = 0; i < p_.exercises.size(); ++i)
            if (p_.exercises[i].exerciseNo == s_.exerciseNo)
                at = i;
        if (at < 0)
            return;
        const ReportExercise* heading = nullptr;
        const ReportExercise* subheading = nullptr;
        for (qsizetype i = at; i >= 0; --i) {
            const ReportExercise& e = p_.exercises[i];
            if (e.tag == 2) {
                heading = &e;
                break;
            }
            if (e.tag == 1 && !subheading)
                subheading = &e;
        }
        if (!heading && !subheading)
            return;
        out_.AddText(QStringLiteral("Plaats binnen de oefeningenmap: "));
        if (heading)
            out_.AddText(heading->name + QStringLiteral(": "));
        if (subheading)
            out_.AddLine(subheading->name);
    }

    void turns() {
        out_.AddText(name_ + QStringLiteral(" heeft nu ") + num(int(p_.results.size())) +
                     QStringLiteral(" keer gewerkt in de "));
        out_.AddText(QStringLiteral("oefeningenmap ") + kQuote + *p_.mapName + kQuote +
                     QStringLiteral(". "));
        out_.AddText(QStringLiteral("De huidige status is ") + kQuote + s_.status + kQuote +
                     QStringLiteral(". "));
        if (s_.status == StatusToetsen)
            out_.AddText(name_ + QStringLiteral(" is in de toetsstand %1 oefeningen vooruit "
                                                "gegaan. ")
                                     .arg(s_.testLevelCount));
        if (s_.status == StatusHerhalen) {
            if (const ReportExercise* org = findExercise(p_, s_.orgExerciseNo))
                out_.AddText(QStringLiteral("Na het herhalen ga ik door met de oefening ") +
                             kQuote + org->name + kQuote + QLatin1Char(' '));
        }
        if (s_.status != StatusToetsen) {
            const int ok = okCount();
            out_.AddText(name_ + QStringLiteral(" heeft de laatste ") + num(kReportTurns) +
                         QStringLiteral(" beurten "));
            if (ok == 0)
                out_.AddText(QStringLiteral("geen oefeningen voldoende gemaakt"));
            else if (ok == 1)
                out_.AddText(QStringLiteral("1 oefening met voldoende resultaat gemaakt"));
            else
                out_.AddText(num(ok) +
                             QStringLiteral(" oefeningen met voldoende resultaat gemaakt"));
            out_.AddLine(QStringLiteral(". "));
        }
        out_.AddText(name_ + QStringLiteral(" heeft het laatst gewerkt op ") +
                     last_.last().date.toString(kShortDate) + QStringLiteral(". "));
    }

    void shortOfTime() {
        int items = 0;
        int late = 0;
        for (const ReportResult& r : last_)
            if (isTimedScreen(r.exercisePageNo)) {
                items += r.itemCount;
                late += r.bt;
            }
        if (items <= 0 || late <= 0 || roundHalfEven(100.0 * late / items) <= 25)
            return;
        out_.AddText(name_ + QStringLiteral(" komt regelmatig tijd te kort voor de sommen "));
        if (snap_.adaptThinkingTime) {
            out_.AddText(QStringLiteral(". "));
            if (s_.deltaThinkingTime > 0)
                out_.AddText(QStringLiteral("Ik heb ") + name_ +
                             QStringLiteral(" iets meer denktijd gegegeven. Als het goed gaat "
                                            "zet ik de denktijd weer normaal. "));
        } else {
            out_.AddText(QStringLiteral(
                " (Vennolt kan ook zelfstandig de denktijd aanpassen. Zie lerarenmodule: "
                "Instellingen aanpassen > Algemeen > Adaptieve aanpassing van de denktijd)"));
            out_.AddText(QStringLiteral(". "));
        }
    }

    void setBack() {
        if (s_.teruggezet <= 0)
            return;
        QString first;
        if (const ReportExercise* e = findExercise(p_, s_.teruggezet1VanExerciseNo))
            first = num(e->level) + QStringLiteral(". ") + e->name;
        const QString newest = last_.last().exerciseName;
        if (s_.teruggezet == 1) {
            out_.AddLine(QString());
            out_.AddText(QStringLiteral("Omdat ") + name_ +
                         QStringLiteral(" veel moeite heeft met oefening ") + kQuote + first +
                         kQuote + QStringLiteral(", "));
            out_.AddText(QStringLiteral("heb ik hem/haar tijdelijk naar oefening ") + kQuote +
                         newest + kQuote + QStringLiteral(" gezet. "));
            out_.AddText(QStringLiteral("Als dat goed gaat dan probeer ik oefening ") + kQuote +
                         first + kQuote + QLatin1Char(' '));
            out_.AddText(QStringLiteral("opnieuw. "));
        } else if (s_.teruggezet <= 5) {
            out_.AddLine(QString());
            out_.AddText(name_ + QStringLiteral(" heb ik nu ") + num(s_.teruggezet) +
                         QStringLiteral(" maal achtereen tijdelijk naar een lagere oefening "
                                        "gezet. "));
            out_.AddText(QStringLiteral("De eerste oefening waar ") + name_ +
                         QStringLiteral(" moeite mee had was oefening ") + kQuote + first + kQuote +
                         QStringLiteral(". "));
        }
    }

    void muchWork() {
        const ReportResult* chosen = nullptr;
        int chosenCount = 0;
        for (const ReportResult& r : last_) {
            const int count =
                int(std::count_if(last_.cbegin(), last_.cend(), [&](const ReportResult& o) {
                    return o.exerciseName == r.exerciseName;
                }));
            if (count > 3) {
                chosen = &r;
                chosenCount = count;
                break;
            }
        }
        if (!chosen)
            return;
        const QString exercise = chosen->exerciseName;
        const bool isNewest = exercise == last_.last().exerciseName;
        const QString count = num(chosenCount);
        out_.AddLine(QString());
        if (automation::IsAutomationPage(chosen->exercisePageNo)) {
            if (!isNewest) {
                out_.AddText(name_ + QStringLiteral(" heeft veel gewerkt gehad aan oefening ") +
                             kQuote + exercise + kQuote + QLatin1Char(' '));
                out_.AddLine(QStringLiteral("en is daar nu, na ") + count +
                             QStringLiteral(" oefenbeurten mee klaar. "));
            } else {
                out_.AddText(name_ + QStringLiteral(" heeft veel gewerkt aan oefening ") + kQuote +
                             exercise + kQuote + QStringLiteral(". "));
                out_.AddLine(QStringLiteral("Deze oefening is nu ") + count +
                             QStringLiteral(" gedaan, ") + name_ +
                             QStringLiteral(" is daar nu nog mee aan het werk. "));
            }
        } else if (!isNewest) {
            out_.AddText(name_ + QStringLiteral(" heeft erg veel moeite gehad met oefening ") +
                         kQuote + exercise + kQuote + QStringLiteral(", "));
            out_.AddText(QStringLiteral("maar is daar nu, na ") + count +
                         QStringLiteral(" oefenbeurten, "));
            out_.AddLine(QStringLiteral("doorheen. "));
        } else {
            out_.AddText(name_ + QStringLiteral(" heeft erg veel moeite met oefening ") + kQuote +
                         exercise + kQuote + QStringLiteral(". "));
            out_.AddText(QStringLiteral("Deze oefening is nu ") + count +
                         QStringLiteral(" keer geoefend, maar "));
            out_.AddLine(QStringLiteral("geeft nog steeds veel problemen. "));
        }
    }

    void testAdvice() {
        const int ok = okCount();
        if (s_.status == StatusOefenen && ok >= kReportTurns - 1) {
            const ReportExercise* current = findExercise(p_, s_.exerciseNo);
            if (!current || automation::IsAutomationPage(current->pageNo))
                return;
            out_.AddText(name_ + QStringLiteral(" heeft het laatste gewerkt met oefening ") +
                         kQuote + last_.last().exerciseName + kQuote + QStringLiteral(", "));
            out_.AddText(QStringLiteral("de resulaten zijn van dien aard dat ") + name_ +
                         QLatin1Char(' '));
            out_.AddText(QStringLiteral("wellicht in de toetsstand kan worden gezet "));
            if (snap_.minSpeedCorrect == 0)
                out_.AddText(QStringLiteral(
                    " (Vennolt kan dit ook zelfstandig beslissen. Zie lerarenmodule: "
                    "Instellingen aanpassen > Algemeen > Automatische toetsstand)"));
            out_.AddText(QStringLiteral(". "));
        } else if (s_.status == StatusHerhalen && ok == kReportTurns) {
            out_.AddText(name_ + QStringLiteral(" heeft weinig moeite met de "
                                                "herhalingsoefeningen. "));
        }
    }

    void fewTurns() {
        if (average_ <= 0 || roundHalfEven(100.0 * p_.results.size() / average_) > 60)
            return;
        out_.AddLine(QString());
        out_.AddText(name_ + QStringLiteral(" heeft erg weinig beurten "));
        out_.AddLine(QStringLiteral("gehad in vergelijking met de rest van de groep. "));
    }

    void aborted() {
        int sum = 0;
        for (const ReportResult& r : last_)
            sum += r.afgebroken;
        if (sum < 2)
            return;
        out_.AddText(QStringLiteral("Van de laatste ") + num(kReportTurns) +
                     QStringLiteral(" oefeningen, werd "));
        out_.AddText(num(sum) + QStringLiteral(" keer de beurt voortijdig afgebroken. "));
    }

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
        TXStringList list(PersonalSumsSchema);
        for (const QString& line :
             s_.personalSums.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
            if (!line.trimmed().isEmpty())
                list.append(line);
        struct Entry {
            int errors;
            QString sum;
        };
        QList<Entry> entries;
        for (const QString& line : std::as_const(list)) {
            const QStringList fields = list.fieldsOf(line);
            if (IsAgedOut(PersonalSumDate(fields.value(2)), snap_.today))
                continue;
            bool ok = false;
            const int errors = fields.value(0).trimmed().toInt(&ok);
            entries.append({ok ? errors : 0, fields.value(1)});
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const Entry& a, const Entry& b) { return a.errors < b.errors; });
        if (std::none_of(entries.cbegin(), entries.cend(),
                         [](const Entry& e) { return e.errors > 1; }))
            return;
        out_.AddLine(QString());
        out_.AddLine(QString());
        out_.AddLine(QStringLiteral("De moeilijkste sommen voor %1 in de afgelopen periode zijn:")
                         .arg(name_));
        out_.AddLine(QString());
        for (const Entry& e : entries)
            if (e.errors > 1)
                out_.AddLine(e.sum + QStringLiteral(" (") + num(e.errors) + QLatin1Char(')'));
        out_.AddLine(QString());
        out_.AddLine(QStringLiteral("Achter iedere som staat tussen haakjes hoe vaak de som is "
                                    "aangeboden en foutief is gemaakt."));
    }

    const ReportPupil& p_;
    const ReportSettings& s_;
    const ReportSnapshot& snap_;
    int average_;
    TMakeRTF& out_;
    QString name_;
    QList<ReportResult> last_;
};

} // namespace

int GroupAverage(const ReportSnapshot& snapshot) {
    if (snapshot.pupils.isEmpty())
        return 0;
    qint64 total = 0;
    for (const ReportPupil& p : snapshot.pupils)
        total += p.results.size();
    return roundHalfEven(double(total) / snapshot.pupils.size());
}

void WritePupilSection(const ReportPupil& pupil, const ReportSnapshot& snapshot, int groupAverage,
                       TMakeRTF& out) {
    PupilSection(pupil, snapshot, groupAverage, out).write();
}

void WriteTextReport(const ReportSnapshot& snapshot, TMakeRTF& out) {
    const int average = GroupAverage(snapshot);
    if (snapshot.wholeGroup) {
        out.Clear();
        out.AddStyledLine(QStringLiteral("Rapportage Vennolt 3. Groep ") + snapshot.groupName +
                              QLatin1Char(' ') + snapshot.today.toString(kShortDate),
                          fsBold);
        out.AddLine(QString());
        out.AddText(QStringLiteral("Dit rapport heeft steeds betrekking op de resultaten in de "
                                   "huidige sommenlijstmap van de leerling. "));
        out.AddText(QStringLiteral("Het betreft steeds de laatste ") + num(kReportTurns) +
                    QStringLiteral(" beurten ") + QStringLiteral("van de leerling. "));
        out.AddLine(QStringLiteral("Verder gaat de rapportage uit van de huidige "
                                   "leerlinginstellingen. "));
        out.AddLine(QStringLiteral("Het aantal leerlingen van deze groep: ") +
                    num(int(snapshot.pupils.size())));
        out.AddText(QStringLiteral("Het gemiddelde aantal beurten per leerling van deze groep: ") +
                    num(average));
    }
    out.AddLine(QString());
    for (const ReportPupil& pupil : snapshot.pupils) {
        out.AddLine(QString());
        if (pupil.settingsRecords == 1)
            WritePupilSection(pupil, snapshot, average, out);
        else
            out.AddLine(QStringLiteral("Er is nog geen niveau ingesteld voor ") + pupil.firstName +
                        QLatin1Char('.'));
        out.AddLine(QString());
    }
}

} // namespace vnt::report
