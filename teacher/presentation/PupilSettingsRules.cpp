/*
 * Turns a pupil's settings record into what the settings form shows and allows, and works out the
 * record each action leaves behind. StatusText and EnablingFor read a PupilView; the transitions
 * take a record by value and return a changed copy, which the caller must save. The refusal
 * functions return a message, or nothing when the action may go on, and the transitions do not
 * call them. The last part lists the settings per screen number and the values they accept.
 */
#include "teacher/presentation/PupilSettingsRules.h"

namespace vnt::teacher {

namespace {
const QString kQ = QStringLiteral("\"");
const QString kCrLf = QStringLiteral("\r\n");

bool IsSetBack(const PupilSettingsRow& r) {
    return r.teruggezet >= 1;
}
} // namespace

// The first match wins: no pupils gives an empty text, no record a fixed sentence, and a tag other
// than 0 reports the map as finished before status, speed testing or set-backs are looked at.
QString StatusText(const PupilView& v) {
    if (!v.groupHasPupils)
        return {};
    if (!v.hasRecord)
        return QStringLiteral("Er is nog geen niveau ingesteld voor ") + v.firstName;
    const PupilSettingsRow& r = v.record;
    if (r.tag != 0)
        return v.firstName + QStringLiteral(" is klaar met deze oefeningenmap.");
    QString text =
        r.isSpeedTesting
            ? QStringLiteral("Vennolt heeft %1 in de ").arg(v.firstName) + kQ +
                  QStringLiteral("snelstand") + kQ +
                  QStringLiteral(" gezet omdat de resultaten meerdere niveaus achtereen goed waren")
            : v.firstName + QStringLiteral(" staat nu in de stand ") + kQ + r.status + kQ;
    // A set-back pupil in test mode gets just the full stop here, but the Reset hint below still
    // follows. With teruggezet 2 in another mode the text reads "en is 2 keer tijdelijk
    // teruggezet".
    if (r.status != kTest && IsSetBack(r))
        text += QStringLiteral(" en is ") + QString::number(r.teruggezet) +
                QStringLiteral(" keer tijdelijk teruggezet naar een lager niveau, omdat de "
                               "resultaten meerdere niveaus achtereen onvoldoende waren.");
    else
        text += QStringLiteral(". ");
    if (r.status == kRepeat || r.status == kTest || IsSetBack(r)) {
        text += kCrLf + QStringLiteral("Om de instellingen van ") + v.firstName +
                QStringLiteral(" te wijzigen, moet u eerst op Reset klikken.") + kCrLf;
        // The status doubles as the name of the tab the user is sent to. A pupil set back while
        // practising has no such tab, so the hint ends at Reset.
        if (r.status == kRepeat || r.status == kTest)
            text +=
                QStringLiteral("Zie ok het tabblad ") + kQ + r.status + kQ + QStringLiteral(".");
    }
    return text;
}

// Flags that depend on the record are guarded by hasRecord, so the default row of a view without
// one has no effect. With pupils in the group but no record, just pick, print and remarks are on.
Enabling EnablingFor(const PupilView& v) {
    Enabling e;
    const PupilSettingsRow& r = v.record;
    const bool practising = v.hasRecord && r.status == kPractise;
    e.planningFields = practising;
    e.practiseSettings = practising && v.mapShown && v.exerciseShown;
    e.testMode = e.practiseSettings && r.tag == 0;
    e.repeatMode = e.testMode;
    e.repeatPanel = v.hasRecord && r.status == kRepeat;
    e.testPanel = v.hasRecord && r.status == kTest;
    e.pick = v.groupHasPupils && (!v.hasRecord || r.status == kPractise);
    e.reset = v.hasRecord &&
              (r.isSpeedTesting || r.status == kRepeat || r.status == kTest || IsSetBack(r));
    e.print = v.groupHasPupils;
    e.deleteSettings = v.hasRecord;
    e.remarks = v.groupHasPupils;
    return e;
}

QString CopyRightsReport(int notChanged, int groupSize) {
    return QStringLiteral("De instellingen zijn gekopieerd naar de andere leerlingen van deze "
                          "groep. \r\r") +
           QStringLiteral("Ik heb %1 van de %2 leerlingen niet aangepast omdat van die leerlingen "
                          "nog geen niveau is ingesteld.")
               .arg(notChanged)
               .arg(groupSize);
}

QString SelectedCountText(int selected) {
    return QStringLiteral("U heeft nu %1 leerlingen geselecteerd.").arg(selected);
}

QString GroupListTitle(const QString& groupName, const QString& shortDate) {
    return QStringLiteral("Overzicht leerlingengroep '") + groupName + QStringLiteral("', ") +
           shortDate;
}

QString ExerciseText(int page, const QString& name) {
    return QString::number(page) + QStringLiteral(". ") + name;
}

std::optional<QString> SetBackRefusal(PlanAction action, const PupilSettingsRow& record) {
    if (!IsSetBack(record))
        return std::nullopt;
    switch (action) {
    case PlanAction::Pick:
        return PupilSettingsTexts::kSetBackPick;
    case PlanAction::PractiseSettings:
        return PupilSettingsTexts::kSetBackPractise;
    case PlanAction::TestMode:
        return PupilSettingsTexts::kSetBackTest;
    case PlanAction::RepeatMode:
        return PupilSettingsTexts::kSetBackRepeat;
    }
    return std::nullopt;
}

std::optional<QString> PostRefusal(const PupilSettingsRow& record) {
    if (record.exerciseMapNo == 0 || record.exerciseNo == 0)
        return PupilSettingsTexts::kChooseScreen;
    return std::nullopt;
}

PupilSettingsRow NewPlanRecord() {
    return PupilSettingsRow{};
}

PupilSettingsRow PickExercise(PupilSettingsRow r, int mapNo, int exerciseNo) {
    // Compared before the new numbers are written, since afterwards nothing would differ. Picking
    // map 3, exercise 7 again keeps the counts and the finished tag; going from 7 to 8 clears
    // them.
    const bool changed = r.exerciseMapNo != mapNo || r.exerciseNo != exerciseNo;
    r.exerciseMapNo = mapNo;
    r.exerciseNo = exerciseNo;
    if (changed) {
        r.levelsCorrectCount = 0;
        r.choiceCount = 0;
        r.deltaThinkingTime = 0;
        r.tag = 0;
    }
    return r;
}

PupilSettingsRow EnterTestMode(PupilSettingsRow r) {
    // The exercise itself stays as it is: the org fields hold a copy, and Reset ends a test
    // without reading them back.
    r.orgExerciseMapNo = r.exerciseMapNo;
    r.orgExerciseNo = r.exerciseNo;
    r.levelsCorrectCount = 0;
    r.status = kTest;
    return r;
}

PupilSettingsRow EnterRepeatMode(PupilSettingsRow r, int mapNo, int startExerciseNo,
                                 int endExerciseNo) {
    // The old place has to be saved before the next lines overwrite it. On a record that is
    // already repeating, this would save the repeat exercise as the place to return to;
    // EnablingFor opens repeatMode only while practising.
    r.orgExerciseMapNo = r.exerciseMapNo;
    r.orgExerciseNo = r.exerciseNo;
    r.exerciseMapNo = mapNo;
    r.exerciseNo = startExerciseNo;
    r.endExerciseNo = endExerciseNo;
    r.levelsCorrectCount = 0;
    r.status = kRepeat;
    return r;
}

PupilSettingsRow Reset(PupilSettingsRow r) {
    r.levelsCorrectCount = 0;
    r.isSpeedTesting = false;
    r.testLevelCount = 0;
    // Entry 0 of teruggezetVan is the exercise to return to, so it is read before the array is
    // cleared. With exerciseNo 10, teruggezet 2 and entry 0 holding 12, the exercise becomes 12.
    if (r.teruggezet > 0) {
        r.exerciseNo = r.teruggezetVan[0];
        r.teruggezet = 0;
        r.teruggezetVan.fill(0);
    }
    // Comes after the set-back step so that the saved place wins when a repeating pupil was also
    // set back, and before the status is overwritten, or the repeat could no longer be recognised.
    if (r.status == kRepeat) {
        r.exerciseMapNo = r.orgExerciseMapNo;
        r.exerciseNo = r.orgExerciseNo;
    }
    r.status = kPractise;
    return r;
}

bool NeedsReset(const PupilSettingsRow& r) {
    return r.status == kRepeat || r.status == kTest || r.teruggezet > 0;
}

PupilSettingsRow AssignByGroup(PupilSettingsRow r, int mapNo, int exerciseNo) {
    // Reset may write the map and exercise itself, so running it later would undo the assignment.
    // The comparison below therefore sees the restored place: a pupil repeating exercise 4 with 9
    // saved, then assigned 9 in the saved map, keeps its tag.
    if (NeedsReset(r))
        r = Reset(r);
    // A pupil that had finished its map is given new work: it must be able to start it.
    if (r.exerciseMapNo != mapNo || r.exerciseNo != exerciseNo)
        r.tag = 0;
    r.exerciseNo = exerciseNo;
    r.exerciseMapNo = mapNo;
    return r;
}

// Works as a toggle: the first click sets the start, a second exercise the end, and clicking a
// marked exercise takes its mark away. While both marks stand, a third exercise is ignored.
void RepeatMarks::mark(int exerciseNo, int orderNo, int tag) {
    if (tag != 0)
        return;
    if (!startSet_) {
        start_ = exerciseNo;
        startOrder_ = orderNo;
        startSet_ = true;
    } else if (exerciseNo == start_) {
        // The end mark stays when the start goes; okRefusal then reports a missing start, and the
        // next click sets a new one.
        startSet_ = false;
        start_ = startOrder_ = 0;
        return;
    } else if (endSet_) {
        if (exerciseNo == end_) {
            endSet_ = false;
            end_ = endOrder_ = 0;
        }
        return;
    } else {
        end_ = exerciseNo;
        endOrder_ = orderNo;
        endSet_ = true;
    }
    // The order in the list decides, not the exercise number. Clicking order 8 and then order 3
    // makes the one at 3 the start; numbers and orders are swapped together so that they keep
    // belonging to each other.
    if (startSet_ && endSet_ && endOrder_ < startOrder_) {
        std::swap(start_, end_);
        std::swap(startOrder_, endOrder_);
    }
}

std::optional<QString> RepeatMarks::okRefusal() const {
    if (!startSet_ && !endSet_)
        return PupilSettingsTexts::kRepeatNeither;
    if (!endSet_)
        return PupilSettingsTexts::kRepeatNoEnd;
    if (!startSet_)
        return PupilSettingsTexts::kRepeatNoStart;
    return std::nullopt;
}

std::optional<QString> GroupPickRefusal(bool exerciseChosen, int selectedPupils) {
    if (!exerciseChosen)
        return PupilSettingsTexts::kGroupNeedsExercise;
    if (selectedPupils == 0)
        return PupilSettingsTexts::kGroupNeedsPupils;
    return std::nullopt;
}

const QStringList& SpeedTexts() {
    static const QStringList texts = {QStringLiteral("Heel langzaam"), QStringLiteral("Langzaam"),
                                      QStringLiteral("Normaal"), QStringLiteral("Snel"),
                                      QStringLiteral("Heel snel")};
    return texts;
}

// Paired with SpeedTexts by position: index 0, "Heel langzaam", stands for 5 and index 4, "Heel
// snel", for 1. Changing the order of one list alone would break the pairs.
const QList<int>& SpeedValues() {
    static const QList<int> values = {5, 4, 3, 2, 1};
    return values;
}

namespace {
QString Ex(int n, const char* name) {
    return QStringLiteral("Ex%1%2").arg(n).arg(QLatin1String(name));
}
ScreenSetting Perc(int n) {
    return {Ex(n, "PercCorrect"), QStringLiteral("Score voldoende bij:"), QStringLiteral("%")};
}
ScreenSetting Max(int n, const QString& unit = QStringLiteral("opdrachten per beurt")) {
    return {Ex(n, "MaxItems"), QStringLiteral("Maximaal:"), unit};
}
ScreenSetting Time(int n, const char* spelling = "DenkTijd") {
    return {Ex(n, spelling), QStringLiteral("Denktijd:"), QStringLiteral("sec.")};
}
ScreenSetting Skip(int n, const QString& label = QStringLiteral("Opdracht overslaan na:")) {
    return {Ex(n, "SkipWordCount"), label, QStringLiteral("fouten")};
}
ScreenSetting Speed(const QString& field) {
    return {field, QStringLiteral("Snelheid:"), QString(), true};
}
} // namespace

QList<ScreenSetting> ScreenSettingsFor(int n) {
    switch (n) {
    case 0:
        return {Perc(32), Max(32), Time(32, "Denktijd"), Skip(32)};
    case 1:
        return {Perc(1), Max(1)};
    case 2:
        return {Perc(2), Max(2), Time(2), Skip(2)};
    case 3:
        return {Perc(3), Skip(3), Max(3)};
    case 4:
        return {Perc(4), Skip(4), Max(4, QStringLiteral("sommen")), Time(4)};
    case 5:
    case 39:
    case 40:
    case 41:
    case 44:
    case 45:
        return {{Ex(n, "SumCorrectNorm"), QStringLiteral("Som voldoende na:"),
                 QStringLiteral("keer achtereen correct")},
                Max(n, QStringLiteral("sommen per beurt")),
                Skip(n, QStringLiteral("Som overslaan na:")),
                Perc(n),
                Time(n, "Denktijd")};
    case 10:
        return {Perc(10), Skip(10)};
    case 30:
        return {Perc(30),
                Max(30),
                {QStringLiteral("Ex30MaxMistakes"), QStringLiteral("Maximaal"),
                 QStringLiteral("fouten per opdracht")}};
    case 31:
        return {Max(31)};
    case 32:
    case 38:
        return {Perc(n), Max(n), Skip(n), Speed(Ex(n, "Denktijd"))};
    case 50:
    case 51:
        return {Perc(n), Max(n), Skip(n, QStringLiteral("Som overslaan na:"))};
    case 52:
    case 53:
        return {Max(n, QStringLiteral("sommen per beurt")), Perc(n), Time(n, "Denktijd"), Skip(n)};
    case 54:
        return {{QStringLiteral("Ex54MinimumCouples"), QStringLiteral("Voldoende bij minimaal:"),
                 QStringLiteral("paren")}};
    case 55:
        return {{QStringLiteral("Ex55MaxRows"), QStringLiteral("Aantal rijtjes"), QString()}};
    case 56:
        return {Max(56, QStringLiteral("opgaven per beurt")), Perc(56),
                Speed(QStringLiteral("Ex56Snelheid")), Skip(56)};
    default:
        // Screens 11 to 22 share one page layout. Numbers without a case give an empty list, 33
        // included; HasNothingToSet tells that screen apart.
        if (n >= 11 && n <= 22)
            return {Perc(n), Skip(n), Max(n)};
        return {};
    }
}

bool HasNothingToSet(int screenNo) {
    return screenNo == 33;
}

// The ending of the name decides, in upper or lower case, so Ex2DenkTijd and Ex52Denktijd both
// accept 1 to 999. Names that match no ending, such as Ex4SkipWordCount or Ex30MaxMistakes, may
// also be 0.
ValueRange RangeOfSetting(const QString& field) {
    if (field.endsWith(QStringLiteral("PercCorrect"), Qt::CaseInsensitive))
        return {0, 100};
    if (field.endsWith(QStringLiteral("MaxItems"), Qt::CaseInsensitive) ||
        field.endsWith(QStringLiteral("MaxRows"), Qt::CaseInsensitive) ||
        field.endsWith(QStringLiteral("MinimumCouples"), Qt::CaseInsensitive) ||
        field.endsWith(QStringLiteral("SumCorrectNorm"), Qt::CaseInsensitive) ||
        field.endsWith(QStringLiteral("denktijd"), Qt::CaseInsensitive))
        return {1, 999};
    return {0, 999};
}

// Both bounds are allowed: for Ex1PercCorrect 100 passes, and 101 is refused with 0 and 100 in the
// text.
std::optional<QString> RangeRefusal(const QString& field, int value) {
    const ValueRange range = RangeOfSetting(field);
    if (value >= range.low && value <= range.high)
        return std::nullopt;
    return QStringLiteral("Vul een getal van %1 tot en met %2 in.").arg(range.low).arg(range.high);
}

} // namespace vnt::teacher
