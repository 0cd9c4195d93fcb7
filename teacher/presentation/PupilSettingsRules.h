#pragma once

#include "foundation/RouteStatus.h"
#include "foundation/db/Rows.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// What the pupil settings form decides, on plain values: the status text, which controls
// may be used, and how each action changes a pupil's settings record. The model applies
// these to the tables; the form only shows them.
namespace vnt::teacher {

inline const QString& kPractise = StatusOefenen;
inline const QString& kTest = StatusToetsen;
inline const QString& kRepeat = StatusHerhalen;

// What the form shows about the current pupil.
struct PupilView {
    bool groupHasPupils = false;
    bool hasRecord = false;
    QString firstName;
    PupilSettingsRow record;
    bool mapShown = false;      // the map field shows a name
    bool exerciseShown = false; // the exercise field shows a text
};

// The status text under "Algemeen"; empty when the group has no pupils.
QString StatusText(const PupilView& view);

struct Enabling {
    bool planningFields = false; // the map and exercise fields
    bool practiseSettings = false;
    bool testMode = false;
    bool repeatMode = false;
    bool repeatPanel = false;
    bool testPanel = false;
    bool pick = false; // also the group change
    bool reset = false;
    bool print = false;
    bool deleteSettings = false;
    bool remarks = false; // the "Opmerkingen" caption and its line
};
Enabling EnablingFor(const PupilView& view);

// The texts of the form and its dialogs.
namespace PupilSettingsTexts {
inline const QString kLocked =
    QStringLiteral("Deze leerling wordt op het ogenblik door een andere gebruiker bewerkt.");
inline const QString kChooseScreen =
    QStringLiteral("Kies een oefenscherm. Klik op de zaklantaarn om een oefenscherm te kiezen.");
inline const QString kSetBackPick =
    QStringLiteral("Deze leerling is teruggezet. U moet de leerlinggegevens eerst resetten "
                   "voordat u een ander niveau kunt instellen. ");
inline const QString kSetBackPractise =
    QStringLiteral("De leerling is teruggezet. U moet eerst de leerlinggegevens resetten. ");
inline const QString kSetBackTest =
    QStringLiteral("Deze leerling is teruggezet. U moet de leerlinggegevens eerst resetten "
                   "voordat u de leerling in de toetsstand kan zetten. ");
inline const QString kSetBackRepeat =
    QStringLiteral("De leerling is teruggezet. U moet eerst de leerlinggegevens resetten "
                   "voordat u de leerling in de herhaalstand kunt zetten. ");
inline const QString kCopyRightsQuestion =
    QStringLiteral("Wilt u de instellingen van deze pagina kopiëren naar de andere leerlingen "
                   "van deze groep?");
inline const QString kDeleteQuestion =
    QStringLiteral("Hiermee verwijdert u de instellingen van deze leerling in Vennolt. De "
                   "leerling blijft echter gewoon in de Centrale Database staan.");
inline const QString kGroupNeedsExercise =
    QStringLiteral("Kies een oefeningenmap en een oefening.");
inline const QString kGroupNeedsPupils = QStringLiteral("Kies één of meerdere leerlingen.");
inline const QString kRepeatNeither =
    QStringLiteral("Zowel het begin als het einde van het herhalen staat niet aangegeven.");
inline const QString kRepeatNoEnd =
    QStringLiteral("Het einde van het herhalen staat niet aangegeven.");
inline const QString kRepeatNoStart =
    QStringLiteral("Het begin van het herhalen staat niet aangegeven.");
} // namespace PupilSettingsTexts

// The information after copying the rights: count of pupils left unchanged of the group.
QString CopyRightsReport(int notChanged, int groupSize);
// "U heeft nu %d leerlingen geselecteerd."
QString SelectedCountText(int selected);
// The group list's title.
QString GroupListTitle(const QString& groupName, const QString& shortDate);

// An exercise shown in a field: Page + ". " + Name.
QString ExerciseText(int page, const QString& name);

// The actions that refuse a set-back pupil, each with its own warning.
enum class PlanAction { Pick, PractiseSettings, TestMode, RepeatMode };
std::optional<QString> SetBackRefusal(PlanAction action, const PupilSettingsRow& record);

// The check before a post: the text of the refusal, or none.
std::optional<QString> PostRefusal(const PupilSettingsRow& record);

// A new record: working, no map or exercise, practising.
PupilSettingsRow NewPlanRecord();

// The transitions. Each returns the record as it is to be saved.
PupilSettingsRow PickExercise(PupilSettingsRow record, int mapNo, int exerciseNo);
PupilSettingsRow EnterTestMode(PupilSettingsRow record);
PupilSettingsRow EnterRepeatMode(PupilSettingsRow record, int mapNo, int startExerciseNo,
                                 int endExerciseNo);
PupilSettingsRow Reset(PupilSettingsRow record);
bool NeedsReset(const PupilSettingsRow& record);
// The group change: a reset when needed, then the chosen map and exercise; the counts of
// the single pick stay, except that a finished pupil given another map works again.
PupilSettingsRow AssignByGroup(PupilSettingsRow record, int mapNo, int exerciseNo);

// The marks of the repeat picker.
class RepeatMarks {
public:
    // Marks or unmarks the exercise (a heading, tag not 0, is ignored).
    void mark(int exerciseNo, int orderNo, int tag);
    // Another map was chosen: the marks belonged to the old one.
    void clear() { *this = RepeatMarks{}; }
    bool hasStart() const { return startSet_; }
    bool hasEnd() const { return endSet_; }
    int start() const { return start_; }
    int end() const { return end_; }
    // The refusal of OK while a mark is missing.
    std::optional<QString> okRefusal() const;

private:
    int start_ = 0, startOrder_ = 0, end_ = 0, endOrder_ = 0;
    bool startSet_ = false, endSet_ = false;
};

// The group picker's check on OK.
std::optional<QString> GroupPickRefusal(bool exerciseChosen, int selectedPupils);

// The speed drop-downs: texts and the values stored.
const QStringList& SpeedTexts();
const QList<int>& SpeedValues();

// One setting of a screen's page in the per-screen dialog.
struct ScreenSetting {
    QString field;
    QString label;
    QString unit;
    bool speed = false; // a speed drop-down instead of an edit
};
// The settings shown for a screen number; empty for a screen without a page.
QList<ScreenSetting> ScreenSettingsFor(int screenNo);
// The page text of screen 33, which has nothing to set.
inline const QString kNothingToSet =
    QStringLiteral("Bij deze oefening kan niets worden ingesteld.");
bool HasNothingToSet(int screenNo);

// The range a numeric setting accepts, and the refusal of a value outside it.
struct ValueRange {
    int low, high;
};
ValueRange RangeOfSetting(const QString& field);
std::optional<QString> RangeRefusal(const QString& field, int value);

} // namespace vnt::teacher
