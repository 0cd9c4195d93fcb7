/*
 * Builds the Dutch sentences about one pupil for a report and writes them to the RTF output. The
 * constructor cuts the results to the last kReportTurns, and the sentence methods draw their
 * counts from that window and their wording from the settings and options. enoughData() has to
 * return true before the sentences that name the map or the newest turn, since these use both
 * without a check of their own. A method whose condition isn't met writes nothing.
 * RecentMistakes() stands apart: it reads a pupil's memo of sums into a sorted list.
 */
#include "common/report/presentation/PupilSentences.h"

#include "foundation/RouteStatus.h"
#include "foundation/automation/ModuleFacts.h"
#include "foundation/lists/PList.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vnt::report {

namespace {

bool isTimedScreen(int page) {
    static const QList<int> timed = {2, 4, 5, 39, 40, 41, 44, 45, 52, 53, 56};
    return timed.contains(page);
}

// Each upper bound belongs to its own band: 60 gives "matig tot voldoende", 61 "voldoende tot
// goed". Every text must keep its leading blank, because impression() may cut off the first
// character unseen.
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

} // namespace

// nearbyint follows the current rounding mode, which by default sends halves to the even
// neighbour: 62.5 becomes 62 and 37.5 becomes 38. std::round would give 63 for the first and could
// move a percentage across a limit.
int RoundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

QString ReportNumber(int value) {
    return QString::number(value);
}

// Field 0 of a line is the error count, field 2 the date that decides whether it is too old;
// fields 1 and 3 are passed on as they are. A count that isn't a number becomes 0, so such a line
// is kept and sorts to the front.
QList<RecentMistake> RecentMistakes(const QString& memo, const QDate& today) {
    TXStringList list(PersonalSumsSchema);
    // "\r\n" comes first in the pattern so that it is taken as one line break. Blank lines are
    // dropped before they can be read as sums with empty fields.
    for (const QString& line : memo.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        if (!line.trimmed().isEmpty())
            list.append(line);
    QList<RecentMistake> mistakes;
    for (const QString& line : std::as_const(list)) {
        const QStringList fields = list.fieldsOf(line);
        if (IsAgedOut(PersonalSumDate(fields.value(2)), today))
            continue;
        bool ok = false;
        const int errors = fields.value(0).trimmed().toInt(&ok);
        mistakes.append({ok ? errors : 0, fields.value(1), fields.value(3)});
    }
    // Fewest errors first; the stable sort keeps the memo's order among equal counts.
    std::stable_sort(
        mistakes.begin(), mistakes.end(),
        [](const RecentMistake& a, const RecentMistake& b) { return a.errors < b.errors; });
    return mistakes;
}

PupilSentences::PupilSentences(const ReportPupil& pupil, const SentenceOptions& options,
                               TMakeRTF& out)
    : p_(pupil), s_(pupil.settings), options_(options), out_(out), name_(pupil.firstName) {
    // With fewer results than kReportTurns the difference is negative, and the 0 makes the window
    // all there is.
    const qsizetype from = std::max<qsizetype>(0, p_.results.size() - kReportTurns);
    last_ = p_.results.mid(from);
}

int PupilSentences::okCount() const {
    return int(std::count_if(last_.cbegin(), last_.cend(),
                             [](const ReportResult& r) { return r.resultsOk; }));
}

// Searches the map's own exercises before the others, so a number present in both gives the one of
// the map. The pointer refers to an element of the pupil's lists, not to a copy; callers must
// handle null.
const ReportExercise* PupilSentences::findExercise(int exerciseNo) const {
    for (const ReportExercise& e : p_.exercises)
        if (e.exerciseNo == exerciseNo)
            return &e;
    for (const ReportExercise& e : p_.otherExercises)
        if (e.exerciseNo == exerciseNo)
            return &e;
    return nullptr;
}

void PupilSentences::mapFinished() {
    if (s_.tag == 1)
        out_.AddLine(name_ + QStringLiteral(" is klaar met de oefeningen van deze oefeningenmap."));
}

// Three checks in order, each with its own explanation to the reader: a map must be known, enough
// turns must have been made, and those turns must count as practice or test. The later texts
// dereference mapName, so the first check can't be moved down.
bool PupilSentences::enoughData() {
    if (!p_.mapName) {
        out_.AddLine(QString());
        out_.AddText(QStringLiteral("Ik kan de oefeningenmap van %1 niet vinden, of er is "
                                    "nog geen niveau voor %1 ingesteld.")
                         .arg(name_));
        return false;
    }
    const int count = TurnCount(p_);
    if (count < kReportTurns) {
        out_.AddLine(QString());
        if (count == 0)
            out_.AddStyledLine(name_ + QStringLiteral(" heeft nog niet met de oefeningenmap ") +
                                   kReportQuote + *p_.mapName + kReportQuote +
                                   QStringLiteral(" gewerkt."),
                               fsItalic);
        else
            out_.AddStyledText(name_ + QStringLiteral(" heeft pas ") + ReportNumber(count) +
                                   QStringLiteral(" keer met de oefeningenmap ") + kReportQuote +
                                   *p_.mapName + kReportQuote +
                                   QStringLiteral(" gewerkt. Daar kan ik nog niets over "
                                                  "zeggen."),
                               fsItalic);
        return false;
    }
    const int practised =
        int(std::count_if(last_.cbegin(), last_.cend(), [](const ReportResult& r) {
            return r.status == StatusOefenen || r.status == StatusToetsen;
        }));
    // The window never holds more than kReportTurns results, so passing means that it is full and
    // that every turn in it has one of the two statuses. A single turn with another status is
    // enough to stop here.
    if (practised < kReportTurns) {
        out_.AddLine(QString());
        out_.AddLine(name_ + QStringLiteral(" heeft nog geen ") + ReportNumber(kReportTurns) +
                     QStringLiteral(" keer met de instellingen gewerkt. Daar kan ik nog "
                                    "niks over zeggen."));
        return false;
    }
    return true;
}

void PupilSentences::impression() {
    // Divides by kReportTurns and not by the window's size, so the percentage is right only for a
    // full window, as enoughData() ensures.
    const int percent = RoundHalfEven(100.0 * okCount() / kReportTurns);
    QString text = impressionOf(percent);
    if (!options_.impressionLeadingBlank)
        text.remove(0, 1);
    out_.AddStyledLine(text, fsItalic);
}

// Finds the headings above the current exercise by walking back through the map, where tag 2 marks
// a heading and tag 1 a subheading. For the rows A (2), B (1), x, C (1), y with y current, it
// gives "A: " and then C.
void PupilSentences::placeInMap() {
    qsizetype at = -1;
    for (qsizetype i = 0; i < p_.exercises.size(); ++i)
        if (p_.exercises[i].exerciseNo == s_.exerciseNo)
            at = i;
    if (at < 0)
        return;
    const ReportExercise* heading = nullptr;
    const ReportExercise* subheading = nullptr;
    // Starts at the exercise itself, so a row that is its own heading counts too. Stopping at the
    // first tag 2 keeps subheadings of an earlier heading out.
    for (qsizetype i = at; i >= 0; --i) {
        const ReportExercise& e = p_.exercises[i];
        if (e.tag == 2) {
            heading = &e;
            break;
        }
        // Only the nearest subheading is kept; those further up belong to earlier groups.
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

// Needs a known map name and at least one result in the window: both are used here unchecked.
void PupilSentences::turns() {
    out_.AddText(name_ + QStringLiteral(" heeft nu ") + ReportNumber(TurnCount(p_)) +
                 QStringLiteral(" keer gewerkt in de "));
    out_.AddText(QStringLiteral("oefeningenmap ") + kReportQuote + *p_.mapName + kReportQuote +
                 QStringLiteral(". "));
    out_.AddText(QStringLiteral("De huidige status is ") + kReportQuote + s_.status + kReportQuote +
                 QStringLiteral(". "));
    if (s_.status == StatusToetsen)
        out_.AddText(name_ + QStringLiteral(" is in de toetsstand %1 oefeningen vooruit "
                                            "gegaan. ")
                                 .arg(s_.testLevelCount));
    // The sentence is left out when the exercise to return to is in neither list.
    if (s_.status == StatusHerhalen) {
        if (const ReportExercise* org = findExercise(s_.orgExerciseNo))
            out_.AddText(QStringLiteral("Na het herhalen ga ik door met de oefening ") +
                         kReportQuote + org->name + kReportQuote + QLatin1Char(' '));
    }
    // In the test status the number of exercises advanced, told above, takes the place of this
    // count.
    if (s_.status != StatusToetsen) {
        const int ok = okCount();
        out_.AddText(name_ + QStringLiteral(" heeft de laatste ") + ReportNumber(kReportTurns) +
                     QStringLiteral(" beurten "));
        if (ok == 0)
            out_.AddText(QStringLiteral("geen oefeningen voldoende gemaakt"));
        else if (ok == 1)
            out_.AddText(QStringLiteral("1 oefening met voldoende resultaat gemaakt"));
        else
            out_.AddText(ReportNumber(ok) +
                         QStringLiteral(" oefeningen met voldoende resultaat gemaakt"));
        out_.AddLine(QStringLiteral(". "));
    }
    out_.AddText(name_ + QStringLiteral(" heeft het laatst gewerkt op ") +
                 last_.last().date.toString(kReportShortDate) + QStringLiteral(". "));
}

// Adds up items and late answers over the timed screens only, so other work in the window doesn't
// thin out the share. bt is the late count of a turn.
void PupilSentences::shortOfTime() {
    int items = 0;
    int late = 0;
    for (const ReportResult& r : last_)
        if (isTimedScreen(r.exercisePageNo)) {
            items += r.itemCount;
            late += r.bt;
        }
    // The share must be above 25 after rounding: 10 late of 40 is 25 and says nothing, 11 of 40 is
    // 27.5, rounded to 28, and does. Testing items first also avoids a division by zero.
    if (items <= 0 || late <= 0 || RoundHalfEven(100.0 * late / items) <= 25)
        return;
    out_.AddText(name_ + QStringLiteral(" komt regelmatig tijd te kort voor de sommen "));
    if (options_.adaptThinkingTime) {
        out_.AddText(QStringLiteral(". "));
        if (s_.deltaThinkingTime > 0)
            out_.AddText(QStringLiteral("Ik heb ") + name_ +
                         QStringLiteral(" iets meer denktijd gegegeven. Als het goed gaat "
                                        "zet ik de denktijd weer normaal. "));
    } else {
        // The hint goes before the full stop, as part of the sentence begun above.
        out_.AddText(QStringLiteral(
            " (Vennolt kan ook zelfstandig de denktijd aanpassen. Zie lerarenmodule: "
            "Instellingen aanpassen > Algemeen > Adaptieve aanpassing van de denktijd)"));
        out_.AddText(QStringLiteral(". "));
    }
}

// The counter picks the text: 1 names both exercises, 2 to 5 give the number of times and the
// first exercise, and from 6 on nothing is written. An exercise that can't be found ends it early
// only when the option asks for that; otherwise its name stays empty.
void PupilSentences::setBack() {
    if (s_.teruggezet <= 0)
        return;
    QString first;
    const ReportExercise* from = findExercise(s_.teruggezet1VanExerciseNo);
    if (from)
        first = ReportNumber(from->level) + QStringLiteral(". ") + from->name;
    else if (options_.setBackNeedsExercise)
        return;
    // The newest turn's exercise stands for the one the pupil was moved to, so the window must not
    // be empty here.
    const QString newest = last_.last().exerciseName;
    if (s_.teruggezet == 1) {
        out_.AddLine(QString());
        out_.AddText(QStringLiteral("Omdat ") + name_ +
                     QStringLiteral(" veel moeite heeft met oefening ") + kReportQuote + first +
                     kReportQuote + QStringLiteral(", "));
        out_.AddText(QStringLiteral("heb ik hem/haar tijdelijk naar oefening ") + kReportQuote +
                     newest + kReportQuote + QStringLiteral(" gezet. "));
        out_.AddText(QStringLiteral("Als dat goed gaat dan probeer ik oefening ") + kReportQuote +
                     first + kReportQuote + QLatin1Char(' '));
        out_.AddText(QStringLiteral("opnieuw. "));
    } else if (s_.teruggezet <= 5) {
        out_.AddLine(QString());
        out_.AddText(name_ + QStringLiteral(" heb ik nu ") + ReportNumber(s_.teruggezet) +
                     QStringLiteral(" maal achtereen tijdelijk naar een lagere oefening "
                                    "gezet. "));
        out_.AddText(QStringLiteral("De eerste oefening waar ") + name_ +
                     QStringLiteral(" moeite mee had was oefening ") + kReportQuote + first +
                     kReportQuote + QStringLiteral(". "));
    }
}

// Looks for an exercise done at least four times in the window, comparing by name. The search runs
// from the oldest turn and stops at the first match. With turns A, A, A, A, B it picks A with
// count 4, and as B is the newest, A is told as finished.
void PupilSentences::muchWork() {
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
    const QString count = ReportNumber(chosenCount);
    out_.AddLine(QString());
    // On automation pages many turns are told as work done, on other pages as difficulty; the two
    // wordings must stay apart.
    if (automation::IsAutomationPage(chosen->exercisePageNo)) {
        if (!isNewest) {
            out_.AddText(name_ + QStringLiteral(" heeft veel gewerkt gehad aan oefening ") +
                         kReportQuote + exercise + kReportQuote + QLatin1Char(' '));
            out_.AddLine(QStringLiteral("en is daar nu, na ") + count +
                         QStringLiteral(" oefenbeurten mee klaar. "));
        } else {
            out_.AddText(name_ + QStringLiteral(" heeft veel gewerkt aan oefening ") +
                         kReportQuote + exercise + kReportQuote + QStringLiteral(". "));
            out_.AddLine(QStringLiteral("Deze oefening is nu ") + count +
                         QStringLiteral(" gedaan, ") + name_ +
                         QStringLiteral(" is daar nu nog mee aan het werk. "));
        }
    } else if (!isNewest) {
        out_.AddText(name_ + QStringLiteral(" heeft erg veel moeite gehad met oefening ") +
                     kReportQuote + exercise + kReportQuote + QStringLiteral(", "));
        out_.AddText(QStringLiteral("maar is daar nu, na ") + count +
                     QStringLiteral(" oefenbeurten, "));
        out_.AddLine(QStringLiteral("doorheen. "));
    } else {
        out_.AddText(name_ + QStringLiteral(" heeft erg veel moeite met oefening ") + kReportQuote +
                     exercise + kReportQuote + QStringLiteral(". "));
        out_.AddText(QStringLiteral("Deze oefening is nu ") + count +
                     QStringLiteral(" keer geoefend, maar "));
        out_.AddLine(QStringLiteral("geeft nog steeds veel problemen. "));
    }
}

// Practice allows one insufficient turn in the window, repetition none. The advice for practice is
// also withheld when the current exercise is unknown or on an automation page.
void PupilSentences::testAdvice() {
    const int ok = okCount();
    if (s_.status == StatusOefenen && ok >= kReportTurns - 1) {
        const ReportExercise* current = findExercise(s_.exerciseNo);
        if (!current || automation::IsAutomationPage(current->pageNo))
            return;
        out_.AddText(name_ + QStringLiteral(" heeft het laatste gewerkt met oefening ") +
                     kReportQuote + last_.last().exerciseName + kReportQuote +
                     QStringLiteral(", "));
        out_.AddText(QStringLiteral("de resulaten zijn van dien aard dat ") + name_ +
                     QLatin1Char(' '));
        // Left without a full stop, because the hint may still follow; the stop is added after it
        // in either case.
        out_.AddText(QStringLiteral("wellicht in de toetsstand kan worden gezet "));
        if (!options_.automaticTestMode)
            out_.AddText(
                QStringLiteral(" (Vennolt kan dit ook zelfstandig beslissen. Zie lerarenmodule: "
                               "Instellingen aanpassen > Algemeen > Automatische toetsstand)"));
        out_.AddText(QStringLiteral(". "));
    } else if (s_.status == StatusHerhalen && ok == kReportTurns) {
        out_.AddText(name_ + QStringLiteral(" heeft weinig moeite met de "
                                            "herhalingsoefeningen. "));
    }
}

// Adds the afgebroken values of the window; a total of 0 or 1 is passed over in silence.
void PupilSentences::aborted() {
    int sum = 0;
    for (const ReportResult& r : last_)
        sum += r.afgebroken;
    if (sum < 2)
        return;
    out_.AddText(QStringLiteral("Van de laatste ") + ReportNumber(kReportTurns) +
                 QStringLiteral(" oefeningen, werd "));
    out_.AddText(ReportNumber(sum) + QStringLiteral(" keer de beurt voortijdig afgebroken. "));
}

} // namespace vnt::report
