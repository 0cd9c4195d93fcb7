/*
 * Gathers a pupil's record, settings and latest turns into one snapshot and makes Dutch sentences
 * and a level chart from it. ReadProgressSnapshot comes first; the sentences and the chart work
 * from what it stored, without reading again. For the chart, ChartPoints lists the levels,
 * ChartAxisFor fits a scale to the highest one, and ChartMarkers combines the two into tagged
 * heights. The mistakes of a single turn take their own path: ReadTurnMistakes fetches the report
 * by result number and MistakeLines reduces it to readable lines.
 */
#include "pupil/presentation/ProgressView.h"

#include "foundation/MakeRtf.h"
#include "foundation/RouteStatus.h"
#include "foundation/automation/ModuleFacts.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/Rows.h"
#include "foundation/lists/PList.h"
#include "platform/db/Cursor.h"
#include "platform/db/FieldSelect.h"
#include "platform/db/Table.h"
#include "pupil/core/LevelRules.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vnt::pupil {

namespace {

int roundHalfEven(double value) {
    // In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<int>(std::nearbyint(value));
}

// The exercises the snapshot names, each read by its number once.
class ExerciseLookup {
public:
    explicit ExerciseLookup(db::Session& session) : session_(session) {}

    struct Exercise {
        int exerciseMapNo = 0;
        int page = 0;
        QString name;
    };
    // Numbers of 0 or less never reach the database. A miss is cached as an empty optional, so an
    // exercise that does not exist is not looked for again either.
    std::optional<Exercise> find(int exerciseNo) {
        if (const auto it = cache_.constFind(exerciseNo); it != cache_.constEnd())
            return *it;
        std::optional<Exercise> found;
        if (exerciseNo > 0)
            if (const auto exer = db::readRecord(session_, kProductAlias, tables::exer,
                                                 fields::exer::ExerciseNo, {exerciseNo}))
                found = Exercise{(*exer)[fields::exer::ExerciseMapNo].asInteger(),
                                 (*exer)[fields::exer::Page].asInteger(),
                                 (*exer)[fields::exer::Name].asString()};
        cache_.insert(exerciseNo, found);
        return found;
    }

private:
    db::Session& session_;
    QHash<int, std::optional<Exercise>> cache_;
};

// Each limit belongs to the lower band. With eight turns, 7 passed is 87.5 percent and still gives
// the line up to 90; only 8 out of 8 reaches the last one.
QString passRateSentence(int percent) {
    if (percent <= 20)
        return QStringLiteral("Je vindt de sommen heel moeilijk. ");
    if (percent <= 40)
        return QStringLiteral("Je vindt de sommen moeilijk. ");
    if (percent <= 60)
        return QStringLiteral("Je vindt de sommen soms moeilijk. ");
    if (percent <= 80)
        return QStringLiteral("Je kan de sommen goed maken. ");
    if (percent <= 90)
        return QStringLiteral("Je maakt de sommen heel goed. ");
    return QStringLiteral("Het gaat zeer goed. ");
}

// The diploma lines in the modules' order, with their leading blanks as they stand.
const QString kDiplomaLines[] = {
    QStringLiteral(" - sommen tot 5"),  QStringLiteral(" - sommen tot 10"),
    QStringLiteral("- sommen tot 20"),  QStringLiteral(" - sommen tot 20 (moeilijk)"),
    QStringLiteral("- sommen tot 100"), QStringLiteral(" - de tafels"),
};

const QString kQuote = QStringLiteral("\"");

// Writes the whole text for one snapshot. It keeps references to the snapshot and the output, so
// both must outlive it.
class Sentences {
public:
    Sentences(const ProgressSnapshot& s, bool adaptThinkingTime, TMakeRTF& out)
        : s_(s), adaptThinkingTime_(adaptThinkingTime), out_(out) {}

    // The order of the calls is the order of the text. A locked record or too few turns ends it
    // early, so the parts after that can count on a full set of last turns.
    void write() {
        out_.AddLine(QStringLiteral("Dag ") + s_.firstName + QStringLiteral(", "));
        if (s_.locked) {
            out_.AddText(s_.firstName + QStringLiteral(" is op het ogenblik aan het oefenen."));
            return;
        }
        if (s_.turnCount < kProgressTurns) {
            tooFew();
            return;
        }
        passRate();
        if (s_.tag == 1)
            out_.AddText(QStringLiteral("Je bent klaar met deze sommen. "));
        progress();
        time();
        setBack();
        brokenOff();
        diplomas();
        hardSums();
    }

private:
    // Ends the sentences written so far, so what follows stands on a line of its own.
    void startLine() {
        // Looks at the text itself rather than at which parts wrote something, so an empty text or
        // one that already ends a line gets no extra blank line.
        const QString text = out_.PlainText();
        if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')))
            out_.AddLine(QString());
    }

    int passedCount() const {
        return int(std::count_if(s_.lastTurns.cbegin(), s_.lastTurns.cend(),
                                 [](const ProgressTurn& t) { return t.passed; }));
    }

    // Between one turn and the minimum the child hears the number so far; with none at all, how
    // many turns are needed.
    void tooFew() {
        if (s_.turnCount > 0) {
            out_.AddText(QStringLiteral("Je hebt nu %1 keer aan je sommen gewerkt, daar kan ik nog "
                                        "niks over zeggen.")
                             .arg(s_.turnCount));
            return;
        }
        out_.AddText(QStringLiteral("Als je %1 keer of meer met Vennolt hebt gewerkt, kan ik je "
                                    "meer vertellen.")
                         .arg(kProgressTurns));
        out_.AddText(QStringLiteral(" "));
        out_.AddText(QStringLiteral("Kijk dus later nog eens."));
    }

    void passRate() {
        out_.AddText(passRateSentence(automation::RoundPercent(passedCount(), kProgressTurns)));
    }

    void progress() {
        // Without a map the rest of the paragraph, the advance included, is left out.
        if (!s_.mapName) {
            out_.AddLine(QStringLiteral("Ik kan je oefeningenmap niet vinden. "));
            return;
        }
        out_.AddText(QStringLiteral("Je hebt nu ") + QString::number(s_.turnCount) +
                     QStringLiteral(" keer gewerkt met ") + kQuote + *s_.mapName + kQuote +
                     QStringLiteral(". "));
        if (s_.status == StatusToetsen)
            out_.AddText(QStringLiteral("We gaan nu sneller door de niveaus, want de laatste "
                                        "keren ging het erg goed. "));
        // Passed turns stand for steps forward and failed ones are not subtracted: 5 passed and 3
        // failed reads as 5 levels.
        const int n = passedCount();
        QString advance;
        if (n == 0)
            advance = QStringLiteral("ben je niet vooruit gegaan");
        else if (n == 1)
            advance = QStringLiteral("ben je 1 oefening vooruit gegaan");
        else
            advance = QStringLiteral("ben je %1 niveaus vooruit gegaan").arg(n);
        // The progress ends its line: what follows starts on a line of its own.
        out_.AddLine(QStringLiteral("De laatste ") + QString::number(kProgressTurns) +
                     QStringLiteral(" beurten ") + advance + QStringLiteral(". "));
    }

    // Adds up bt and the items over the turns on thinking-time screens and compares the totals, so
    // a long turn weighs more than a short one. With 20 items a bt of 5 is 25 percent and gives
    // the sentence; 4 is exactly 20 and does not.
    void time() {
        qint64 bt = 0;
        qint64 items = 0;
        for (const ProgressTurn& turn : s_.lastTurns)
            if (isThinkingTimeScreen(turn.screen)) {
                bt += turn.bt;
                items += turn.itemCount;
            }
        // The test on items keeps a zero divisor away from the percentage.
        if (bt > 0 && items > 0 && automation::RoundPercent(bt, items) > 20)
            out_.AddText(QStringLiteral("Je komt soms tijd te kort voor moeilijke sommen, ") +
                         s_.firstName + QStringLiteral(". "));
        if (adaptThinkingTime_ && s_.deltaThinkingTime > 0)
            out_.AddText(QStringLiteral("Ik geef je meer tijd om te denken. Als het goed gaat "
                                        "gaan we weer wat sneller. "));
    }

    void setBack() {
        // A value of 1 names both levels, 2 to 5 only gives the number of times, and any other
        // value writes nothing.
        if (s_.teruggezet == 1) {
            // Without the exercise the pupil was set back from there is nothing to name.
            if (!s_.setBackFromName)
                return;
            out_.AddLine(QString());
            out_.AddText(QStringLiteral("Je vindt niveau ") + kQuote + *s_.setBackFromName +
                         kQuote + QStringLiteral(" heel moeilijk. "));
            // When the current exercise was not found, the quotes stay empty.
            out_.AddText(QStringLiteral("Daarom heb ik je even teruggezet naar niveau ") + kQuote +
                         s_.currentExerciseName.value_or(QString()) + kQuote +
                         QStringLiteral(". "));
            out_.AddText(
                QStringLiteral("Als dat goed gaat dan probeer ik moeilijke niveau nog eens. "));
        } else if (s_.teruggezet >= 2 && s_.teruggezet <= 5) {
            out_.AddLine(QString());
            out_.AddText(QStringLiteral("Ik heb je nu ") + QString::number(s_.teruggezet) +
                         QStringLiteral(" keer naar een makkelijker niveau gezet. "));
        }
    }

    void brokenOff() {
        int stopped = 0;
        for (const ProgressTurn& turn : s_.lastTurns)
            stopped += turn.afgebroken;
        // The field is summed, not tested per turn, so the number is only a count of turns as long
        // as each holds 0 or 1.
        if (stopped > 0)
            out_.AddText(QStringLiteral("Bij de laatste ") + QString::number(kProgressTurns) +
                         QStringLiteral(" beurten, heb je ") + QString::number(stopped) +
                         QStringLiteral(" keer de beurt voor het einde gestopt. "));
    }

    void diplomas() {
        QStringList earned;
        // Lines and results are paired by index alone; the double bound stops at the shorter of
        // the two.
        for (qsizetype i = 0; i < s_.diplomas.size() && i < qsizetype(std::size(kDiplomaLines));
             ++i)
            if (s_.diplomas.at(i))
                earned << kDiplomaLines[i];
        // Leaving before startLine keeps an empty list from breaking the line.
        if (earned.isEmpty())
            return;
        startLine();
        out_.AddLine(QStringLiteral("Je hebt de volgende diploma's gehaald:"));
        for (const QString& line : earned)
            out_.AddLine(line);
    }

    void hardSums() {
        // Each stored line holds a number and then the sum. Only numbers above 1 are listed; text
        // that is not a number reads as 0 and drops out.
        TPList list(PersonalSumsSchema);
        list.SetText(s_.personalSums);
        QStringList hard;
        for (const QString& line : std::as_const(list)) {
            const QStringList fields = list.fieldsOf(line);
            if (fields.value(0).trimmed().toInt() > 1)
                hard << fields.value(1);
        }
        if (hard.isEmpty())
            return;
        startLine();
        out_.AddLine(QString());
        out_.AddLine(QStringLiteral("Deze sommen vind je moeilijk."));
        for (const QString& sum : hard)
            out_.AddLine(QStringLiteral("  ") + sum);
        out_.AddLine(QString());
    }

    const ProgressSnapshot& s_;
    bool adaptThinkingTime_;
    TMakeRTF& out_;
};

} // namespace

// --- reading ----------------------------------------------------------------------------------

ProgressSnapshot ReadProgressSnapshot(db::Session& session, int pupilNo) {
    // Fills the snapshot step by step. A record that is not found leaves its fields at their
    // defaults, so a partly filled snapshot is a normal result and not an error.
    ProgressSnapshot s;
    s.pupilNo = pupilNo;
    if (const auto pupils = db::readRecord(session, kCentralAlias, tables::pupils,
                                           fields::pupils::PupilNo, {pupilNo})) {
        s.firstName = (*pupils)[fields::pupils::FirstName].asString();
        // The lock on the pupil's record is what makes the sentences say that the child is
        // practising now.
        s.locked = pupils->isRecordLocked();
    }
    const auto settings = db::readRecord(session, kProductAlias, tables::psettings,
                                         fields::psettings::PupilNo, {pupilNo});
    // The settings name the map, and without it no turns can be selected.
    if (!settings)
        return s;
    s.hasSettings = true;
    const db::Table& st = *settings;
    s.exerciseMapNo = st[fields::psettings::ExerciseMapNo].asInteger();
    s.exerciseNo = st[fields::psettings::ExerciseNo].asInteger();
    s.tag = st[fields::psettings::Tag].asInteger();
    s.status = st[fields::psettings::Status].asString();
    s.deltaThinkingTime = st[fields::psettings::DeltaThinkingTime].asInteger();
    s.teruggezet = st[fields::psettings::Teruggezet].asInteger();
    s.personalSums = st[fields::psettings::PersonalSums].asString();
    // One entry is added for every module, false when the table lacks the field, so the positions
    // keep matching kDiplomaLines.
    for (const automation::ModuleFacts& m : automation::AllModuleFacts())
        s.diplomas.append(st.hasField(m.passedField) && st[m.passedField].asBoolean());
    const int setBackFrom = st[TeruggezetVanField(1)].asInteger();

    if (const auto map = db::readRecord(session, kProductAlias, tables::emaps,
                                        fields::emaps::ExerciseMapNo, {s.exerciseMapNo}))
        s.mapName = (*map)[fields::emaps::Name].asString();

    ExerciseLookup exercises(session);
    if (const auto current = exercises.find(s.exerciseNo)) {
        s.currentExerciseName = current->name;
        // A page only counts as a level within its own map. For an exercise from another map
        // currentLevel stays empty and the chart gets no point for it.
        if (current->exerciseMapNo == s.exerciseMapNo)
            s.currentLevel = current->page;
    }
    if (const auto from = exercises.find(setBackFrom))
        s.setBackFromName = from->name;

    db::Database& product = session.database(kProductAlias);
    // Counting and reading share this selection, so the count holds for the same rows. It uses the
    // map number, which must have been filled in before.
    const auto turnsInMap = [&](const QStringList& fieldNames) {
        return db::FieldSelect(tables::results, fieldNames)
            .where(fields::results::PupilNo, pupilNo)
            .where(fields::results::ExerciseMapNo, s.exerciseMapNo)
            .orderBy({fields::results::ResultNo});
    };
    s.turnCount = db::countRows(product, turnsInMap({}));
    // The chart shows every turn of a map with up to ten, else the last nine; the
    // sentences judge the last eight. Only those rows are read, and only these fields.
    const int chartTurns = s.turnCount <= kMaxMarkers ? s.turnCount : kMaxMarkers - 1;
    // One query serves both lists: 5 turns give max(5, 5) = 5 rows, 30 turns give max(9, 8) = 9.
    const int wanted = std::max(chartTurns, std::min(s.turnCount, kProgressTurns));
    QList<ProgressTurn> newest;
    if (wanted > 0) {
        namespace rs = fields::results;
        const db::FieldSelect last =
            turnsInMap({rs::ResultNo, rs::ExerciseNo, rs::ExercisePageNo, rs::ResultsOK,
                        rs::ItemCount, rs::BT, rs::Afgebroken, rs::Status, rs::ExerciseName})
                .lastFirst(wanted);
        for (const db::Row& row : db::selectFields(product, last)) {
            const auto field = [&](const QString& name) { return last.value(row, name); };
            ProgressTurn turn;
            turn.resultNo = field(rs::ResultNo).toInt();
            turn.exerciseNo = field(rs::ExerciseNo).toInt();
            turn.screen = field(rs::ExercisePageNo).toInt();
            turn.passed = field(rs::ResultsOK).toBool();
            turn.itemCount = field(rs::ItemCount).toInt();
            turn.bt = field(rs::BT).toInt();
            turn.afgebroken = field(rs::Afgebroken).toInt();
            turn.status = field(rs::Status).toString();
            turn.exerciseName = field(rs::ExerciseName).toString();
            // The rows arrive newest first; prepending puts them back in order of result number,
            // oldest in front.
            newest.prepend(turn);
        }
    }
    // Cuts from the end: of 9 rows read, the oldest is dropped and the sentences keep 8.
    s.lastTurns = newest.mid(std::max<qsizetype>(0, newest.size() - kProgressTurns));
    // Turns whose exercise is gone or now belongs to another map have no level here and are
    // skipped, so the chart can hold fewer points than turns. The result number goes along to lead
    // back to the turn's mistakes.
    for (const ProgressTurn& turn : newest.mid(std::max<qsizetype>(0, newest.size() - chartTurns)))
        if (const auto e = exercises.find(turn.exerciseNo);
            e && e->exerciseMapNo == s.exerciseMapNo)
            s.turnPoints.append({e->page, turn.resultNo, false});
    return s;
}

std::optional<TurnMistakes> ReadTurnMistakes(db::Session& session, int resultNo) {
    // The point of the current level carries result number 0, for which there is no turn to read.
    if (resultNo <= 0)
        return std::nullopt;
    const auto results = db::readRecord(session, kProductAlias, tables::results,
                                        fields::results::ResultNo, {resultNo});
    if (!results)
        return std::nullopt;
    const db::Table& r = *results;
    return TurnMistakes{r[fields::results::ExerciseName].asString(),
                        r[fields::results::Report].asString(),
                        r[fields::results::Afgebroken].asInteger()};
}

// --- chart --------------------------------------------------------------------------------------

QString ChartTitle(int turnCount) {
    if (turnCount <= 0)
        return QStringLiteral("Je hebt nog niet geoefend.");
    if (turnCount == 1)
        return QStringLiteral("Je laatste niveau.");
    return QStringLiteral("Je laatste %1 niveaus.").arg(std::min(kMaxMarkers, turnCount));
}

QList<ChartPoint> ChartPoints(const ProgressSnapshot& snapshot) {
    QList<ChartPoint> points = snapshot.turnPoints;
    // The current level comes after the turns, with the flag that gives its marker a tag of its
    // own.
    if (snapshot.currentLevel)
        points.append({*snapshot.currentLevel, 0, true});
    return points;
}

int ChartAxis::heightOf(int level) const {
    // Guards the division for an axis that has no range.
    if (top <= 0)
        return 0;
    return roundHalfEven(double(pixelsPerStep) * steps * level / top);
}

// Chooses a step in whole tens and a top just above the highest level. For level 100 and a box 240
// high: 100 / 7 + 10 rounds to 24 and gives step 20, top 20 * (120 / 20) = 120, 6 steps of 200 /
// 6, rounded to 33 pixels. Level 100 then stands at 33 * 6 * 100 / 120 = 165.
ChartAxis ChartAxisFor(int maxLevel, int paintBoxHeight) {
    ChartAxis axis;
    const int m = std::max(0, maxLevel);
    axis.step = std::max(10, roundHalfEven(m / 7.0 + 10) / 10 * 10);
    // The integer division makes this the first multiple of step above the level, even when the
    // level is a multiple itself: 40 gives 50 and 0 gives 10. So there is at least one step to
    // divide by below.
    axis.top = axis.step * ((axis.step + m) / axis.step);
    axis.steps = std::min(7, axis.top / axis.step);
    axis.pixelsPerStep = roundHalfEven(double(paintBoxHeight - 40) / axis.steps);
    return axis;
}

QList<ChartMarker> ChartMarkers(const QList<ChartPoint>& points, const ChartAxis& axis) {
    QList<ChartMarker> markers;
    for (qsizetype i = 0; i < points.size() && i < kMaxMarkers; ++i) {
        const ChartPoint& point = points.at(i);
        // The tag is the position counted from 1, so the point at index 2 gets tag 3; the current
        // level gets -1 wherever it stands.
        markers.append({point, point.current ? -1 : int(i) + 1, axis.heightOf(point.level)});
    }
    return markers;
}

// --- sentences ------------------------------------------------------------------------------

void WriteProgressSentences(const ProgressSnapshot& snapshot, bool adaptThinkingTime,
                            TMakeRTF& out) {
    Sentences(snapshot, adaptThinkingTime, out).write();
}

// --- mistakes ---------------------------------------------------------------------------------

QStringList MistakeLines(const QString& report, int afgebroken) {
    // Keeps the lines marked {w} and strips their marks: "{w}[3]4 + 5 = 8" first loses "[3]" and
    // then "{w}", leaving "4 + 5 = 8".
    QStringList lines;
    for (QString line : report.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")))) {
        if (!line.startsWith(QStringLiteral("{w}")))
            continue;
        for (const auto& [open, close] : {std::pair{u'[', u']'}, std::pair{u'{', u'}'}}) {
            const qsizetype from = line.indexOf(QChar(open));
            const qsizetype to = from < 0 ? -1 : line.indexOf(QChar(close), from);
            // Only the first pair of each kind goes, and an opening bracket without its closing
            // one stays in the text.
            if (to >= 0)
                line.remove(from, to - from + 1);
        }
        lines << line;
    }
    // A turn that was broken off gets its line after any mistakes. The praise for no mistakes
    // needs a finished turn, since an early stop says nothing about the sums not made.
    if (afgebroken > 0)
        lines << QStringLiteral("Je bent voor het einde van de oefening gestopt.");
    else if (lines.isEmpty())
        lines << QStringLiteral("Je hebt geen fouten gemaakt.");
    return lines;
}

} // namespace vnt::pupil
