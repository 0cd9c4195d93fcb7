/*
 * Describes the tables of the product and the central database in code: their fields, defaults and
 * indexes. The make functions build the two lists, with psettings put together from fixed fields,
 * a numbered series and the per-screen settings that perScreenFields derives from a compact table.
 * ProductTables and CentralTables hand out lists built once at the first call, and FindVntTable
 * searches both by name. Other code reaches fields by these same names, so a renamed field has to
 * be changed there too.
 */
#include "foundation/db/VntSchema.h"

#include "platform/db/Session.h"

namespace vnt {

using db::boolField;
using db::FieldDef;
using db::FieldType;
using db::IndexDef;
using db::intField;
using db::smallField;
using db::strField;
using db::TableDef;
using db::typedField;

namespace {

// Norms a new pupil starts with: a turn of 20 items, passed at 80 %, two retries per
// item and 12 seconds to think, unless a screen needs its own.
constexpr int kPercCorrect = 80;
// Goes for the screens whose line in the table of perScreenFields gives no number of its own.
constexpr int kMaxItems = 20;
constexpr int kSkipWordCount = 2;
constexpr int kDenkTijd = 12;
constexpr int kSumCorrectNorm = 2;
constexpr int kNormalSpeed = 3; // "Normaal" of the speed drop-downs (5 slow .. 1 fast)

// Shortens the index lists below. The fields stand in key order: ExerciseMapNo before OrderNo
// sorts by map first and by order within a map.
IndexDef index(const char* name, QStringList fields) {
    return {QString::fromLatin1(name), std::move(fields)};
}

// Builds a per-screen field name: screen 5 with MaxItems gives Ex5MaxItems. The number goes in
// first and holds digits only, so it cannot be taken for the second place marker.
QString ex(int screen, const char* suffix) {
    return QStringLiteral("Ex%1%2").arg(screen).arg(QString::fromLatin1(suffix));
}

// Per-screen settings: which fields each screen has, with their types.
struct ScreenFields {
    // The screens that share this line. A screen belongs in one line only, or its fields would
    // come into psettings twice.
    QList<int> screens;
    // Each true adds the field of that name for the screens of the line; false leaves it out of
    // the table altogether.
    bool percCorrect, maxItems, skipWordCount;
    // Picks both type and default of the time field: IntTime an integer of 12, SmallTime a small
    // integer of 12, SpeedTime an integer of 3, NoTime no field.
    enum { NoTime, IntTime, SmallTime, SpeedTime } denkTijd;
    // Must match the screen's field name letter for letter; it is not read with NoTime, so those
    // lines leave it empty.
    const char* denkTijdSpelling; // "DenkTijd" or "Denktijd", as the screens name them
    bool sumCorrectNorm;
    // Stands last and has a default, so a line may leave it out: screen 1 then gets 20 items,
    // while screen 3 names 10.
    int maxItems_ = kMaxItems;
};

// Turns each line of the table into fields for each of its screens. Screen 3 gives Ex3PercCorrect
// 80, Ex3MaxItems 10 and Ex3SkipWordCount 2, and no time field. Screen 39 gives 80, 20 and 2 for
// these, and also Ex39Denktijd 12 and Ex39SumCorrectNorm 2.
QList<FieldDef> perScreenFields() {
    // The values follow the order of the members of ScreenFields. The three booleans in a row look
    // alike, so a swap would compile and quietly create the wrong fields.
    const QList<ScreenFields> table = {
        {{1, 2}, true, true, true, ScreenFields::IntTime, "DenkTijd", false},
        {{3}, true, true, true, ScreenFields::NoTime, "", false, 10},
        {{4}, true, true, true, ScreenFields::IntTime, "DenkTijd", false},
        {{5}, true, true, true, ScreenFields::IntTime, "Denktijd", true},
        {{10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
         true,
         true,
         true,
         ScreenFields::NoTime,
         "",
         false,
         10},
        {{30}, true, true, false, ScreenFields::NoTime, "", false, 10},
        {{31}, false, true, false, ScreenFields::NoTime, "", false, 10},
        {{32, 38}, true, true, true, ScreenFields::SpeedTime, "Denktijd", false},
        {{37}, true, true, true, ScreenFields::NoTime, "", false},
        {{39, 41}, true, true, true, ScreenFields::SmallTime, "Denktijd", true},
        {{40}, true, true, true, ScreenFields::SmallTime, "DenkTijd", true},
        {{44}, true, true, true, ScreenFields::IntTime, "Denktijd", true},
        {{45}, true, true, true, ScreenFields::IntTime, "DenkTijd", true},
        {{50, 51}, true, true, true, ScreenFields::NoTime, "", false, 12},
        {{52, 53}, true, true, true, ScreenFields::IntTime, "Denktijd", false},
    };
    QList<FieldDef> fields;
    // The fields come in the order of the lines and of the screens within them, not by number:
    // those of 38 stand before those of 37.
    for (const ScreenFields& s : table)
        for (int n : s.screens) {
            // Screen 31 is the only one in the table without this norm.
            if (s.percCorrect)
                fields << smallField(ex(n, "PercCorrect"), kPercCorrect);
            if (s.maxItems)
                fields << smallField(ex(n, "MaxItems"), s.maxItems_);
            // Screens 30 and 31 have no such field.
            if (s.skipWordCount)
                fields << smallField(ex(n, "SkipWordCount"), kSkipWordCount);
            switch (s.denkTijd) {
            case ScreenFields::IntTime:
                fields << intField(ex(n, s.denkTijdSpelling), kDenkTijd);
                break;
            case ScreenFields::SmallTime:
                fields << smallField(ex(n, s.denkTijdSpelling), kDenkTijd);
                break;
            // The name is that of a thinking time, but the default is a step of the speed
            // drop-downs: Ex32Denktijd starts at 3, not at 12 seconds.
            case ScreenFields::SpeedTime:
                fields << intField(ex(n, s.denkTijdSpelling), kNormalSpeed);
                break;
            case ScreenFields::NoTime:
                break;
            }
            if (s.sumCorrectNorm)
                fields << smallField(ex(n, "SumCorrectNorm"), kSumCorrectNorm);
            // Settings that a single screen has are added in its own turn, so they follow directly
            // on its shared fields.
            if (n == 5)
                fields << smallField(QStringLiteral("Ex5MaxTafelsPlannen"), 3)
                       << smallField(QStringLiteral("Ex5MinNormTafel"), kPercCorrect);
            if (n == 30)
                fields << smallField(QStringLiteral("Ex30MaxMistakes"), 1);
        }
    // Screens 54 to 56 are written out because they do not fit the columns above: 54 and 55 have
    // one field each under a name of their own, and Ex56SkipWordCount is an integer where the
    // table makes small ones.
    fields << intField(QStringLiteral("Ex54MinimumCouples"), 10)
           << smallField(QStringLiteral("Ex55MaxRows"), 1)
           << smallField(QStringLiteral("Ex56PercCorrect"), kPercCorrect)
           << smallField(QStringLiteral("Ex56MaxItems"), 10)
           << intField(QStringLiteral("Ex56SkipWordCount"), kSkipWordCount)
           << intField(QStringLiteral("Ex56Snelheid"), kNormalSpeed);
    return fields;
}

// Builds the settings record of a pupil in steps: the route, the set-back fields, the general
// settings and flags, and last the fields per screen. PupilNo has no default, so whoever adds a
// record must fill it in; the route fields start at 0.
TableDef psettings() {
    TableDef t{QStringLiteral("psettings"),
               {intField(QStringLiteral("PupilNo")), intField(QStringLiteral("ExerciseMapNo"), 0),
                intField(QStringLiteral("ExerciseNo"), 0),
                intField(QStringLiteral("EndExerciseNo"), 0),
                intField(QStringLiteral("OrgExerciseMapNo"), 0),
                intField(QStringLiteral("OrgExerciseNo"), 0), intField(QStringLiteral("Tag"), 0),
                strField(QStringLiteral("Status"), 12, QStringLiteral("Oefenen")),
                intField(QStringLiteral("Teruggezet"), 0)},
               {index("ByPupilNo", {QStringLiteral("PupilNo")})}};
    // Runs to the same depth as MaxSetBackDepth in Rows.h, and the names are those
    // TeruggezetVanField builds. A greater depth has to be set in both places, or the reader asks
    // for a field the table lacks.
    for (int level = 1; level <= 5; ++level)
        t.fields << intField(QStringLiteral("Teruggezet%1VanExerciseNo").arg(level), 0);
    // The two AllenDenktijd fields come from the functions that CheckPSettingsFields also uses, so
    // a new table and one extended later get the same definition.
    t.fields << intField(QStringLiteral("LevelsCorrectCount"), 0)
             << intField(QStringLiteral("TestLevelCount"), 0)
             << intField(QStringLiteral("ChoiceCount"), 0)
             << intField(QStringLiteral("LastChoice"), 0)
             << intField(QStringLiteral("DeltaThinkingTime"), 0) << AllenDenktijdField()
             << UseAllenDenktijdField() << intField(QStringLiteral("ToetsDenktijd"), kDenkTijd)
             << smallField(QStringLiteral("ToetsSkipWordCount"), kSkipWordCount)
             << smallField(QStringLiteral("ToetsMaxItems"), kMaxItems)
             << smallField(QStringLiteral("ToetsPercCorrect"), kPercCorrect)
             << boolField(QStringLiteral("IsSpeedTesting"), false)
             << boolField(QStringLiteral("ShowTimer"), true)
             << boolField(QStringLiteral("CanCreateDisk"), false)
             << boolField(QStringLiteral("CanSeeProgress"), true)
             << boolField(QStringLiteral("CanPrintPaper"), false)
             << boolField(QStringLiteral("CanPrintDiplomas"), true);
    // The names come from an array of plain characters, not literals, so they are converted with
    // fromLatin1 instead of QStringLiteral.
    for (const char* flag : {"Tot5Gehaald", "Tot10Gehaald", "Tot20Gehaald", "Tot20Over10Gehaald",
                             "TafelsGehaald", "Tot100Gehaald"})
        t.fields << boolField(QString::fromLatin1(flag), false);
    t.fields << typedField(QStringLiteral("PersonalSums"), FieldType::Memo);
    // Appended last, so screens added to the table of perScreenFields do not shift the general
    // fields.
    t.fields << perScreenFields();
    return t;
}

// Both databases get this table, so each keeps a counter of its own. DrawFromCounter raises the
// field No, which is why the names must stay the same; there is no index, as no one looks up a row
// by number here.
TableDef nextNo() {
    return {QStringLiteral("NEXTNO"), {intField(QStringLiteral("No"))}, {}};
}

QList<TableDef> makeProductTables() {
    // Built ahead of the list, because required has to be set on the finished field and the list
    // below can only take values.
    FieldDef exerName = strField(QStringLiteral("Name"), 80);
    exerName.required = true;
    // The database numbers the results itself, so these numbers do not come from the NEXTNO
    // counter.
    FieldDef resultNo = typedField(QStringLiteral("ResultNo"), FieldType::AutoInc);
    // Each entry gives the name of the table, its fields and its indexes, in that order. An index
    // names its fields as text, so a renamed field must be changed in the index as well.
    return {
        {QStringLiteral("emaps"),
         {intField(QStringLiteral("ExerciseMapNo")), intField(QStringLiteral("OrderNo")),
          strField(QStringLiteral("Name"), 80), typedField(QStringLiteral("Memo"), FieldType::Memo),
          intField(QStringLiteral("MaxChoices"), 0), boolField(QStringLiteral("UserChoice"), false),
          intField(QStringLiteral("Tag"), 0)},
         {index("ind_ExerciseMapNo", {QStringLiteral("ExerciseMapNo")}),
          index("ind_OrderNo", {QStringLiteral("OrderNo")}),
          index("ind_Name", {QStringLiteral("Name")})}},
        {QStringLiteral("exer"),
         {intField(QStringLiteral("ExerciseNo")), intField(QStringLiteral("ExerciseMapNo")),
          intField(QStringLiteral("OrderNo")), intField(QStringLiteral("Page"), 0),
          intField(QStringLiteral("Tag"), 0), intField(QStringLiteral("Tag2"), 0),
          intField(QStringLiteral("ExercisePageNo"), 0),
          intField(QStringLiteral("WordListMapNo"), 0), intField(QStringLiteral("WordListNo"), 0),
          intField(QStringLiteral("TerugZettenNaarNo"), 0),
          strField(QStringLiteral("TerugZettenNaarName"), 80),
          strField(QStringLiteral("NameEndExercise"), 50),
          boolField(QStringLiteral("WillekeurigeVolgorde"), false),
          strField(QStringLiteral("Uitleg"), 80), exerName},
         {index("ind_ExerciseNo", {QStringLiteral("ExerciseNo")}),
          index("ind_ExerciseMap_OrderNo",
                {QStringLiteral("ExerciseMapNo"), QStringLiteral("OrderNo")}),
          index("ind_MapNo_ExerciseNo",
                {QStringLiteral("ExerciseMapNo"), QStringLiteral("ExerciseNo")}),
          index("ByPage", {QStringLiteral("Page"), QStringLiteral("OrderNo")})}},
        {QStringLiteral("EXERPAGE"),
         {intField(QStringLiteral("ExercisePageNo")), strField(QStringLiteral("Name"), 50),
          smallField(QStringLiteral("ExerciseType"), 0),
          typedField(QStringLiteral("Picture"), FieldType::Graphic),
          strField(QStringLiteral("Remark"), 128)},
         {index("ind_ExerciseType", {QStringLiteral("ExerciseType")}),
          index("ind_ExercisePageNo", {QStringLiteral("ExercisePageNo")})}},
        {QStringLiteral("lmaps"),
         {intField(QStringLiteral("WordListMapNo")), intField(QStringLiteral("OrderNo")),
          strField(QStringLiteral("Name"), 80)},
         {index("ind_OrderNo", {QStringLiteral("OrderNo")})}},
        {QStringLiteral("lists"),
         {intField(QStringLiteral("WordListNo")), intField(QStringLiteral("WordListMapNo")),
          intField(QStringLiteral("OrderNo")), strField(QStringLiteral("Name"), 80),
          typedField(QStringLiteral("Lines"), FieldType::Memo), intField(QStringLiteral("Tag"), 0)},
         {index("ind_WordListNo", {QStringLiteral("WordListNo")}),
          index("ind_MapNo_OrderNo",
                {QStringLiteral("WordListMapNo"), QStringLiteral("OrderNo")})}},
        psettings(),
        {QStringLiteral("results"),
         {resultNo,
          intField(QStringLiteral("PupilNo")),
          intField(QStringLiteral("ExerciseMapNo")),
          intField(QStringLiteral("ExerciseNo")),
          intField(QStringLiteral("ExercisePageNo")),
          strField(QStringLiteral("ExerciseName"), 80),
          typedField(QStringLiteral("Date"), FieldType::Date),
          typedField(QStringLiteral("WorkedTime"), FieldType::Time),
          smallField(QStringLiteral("ItemCount")),
          smallField(QStringLiteral("CorrectCount")),
          smallField(QStringLiteral("PercCorrect")),
          boolField(QStringLiteral("ResultsOK")),
          strField(QStringLiteral("Status"), 12),
          strField(QStringLiteral("TerugGezet"), 10),
          strField(QStringLiteral("WillekeurigeVolgorde"), 3),
          smallField(QStringLiteral("Herkansingen")),
          strField(QStringLiteral("DenkTijd"), 10),
          intField(QStringLiteral("BT")),
          smallField(QStringLiteral("Afgebroken"), 0),
          typedField(QStringLiteral("Report"), FieldType::Memo)},
         {index("ByPupilNo&ExerciseMapNo",
                {QStringLiteral("PupilNo"), QStringLiteral("ExerciseMapNo")}),
          index("ByPupilNo", {QStringLiteral("PupilNo")}),
          index("ByPupilNo_ResultNo", {QStringLiteral("PupilNo"), QStringLiteral("ResultNo")})}},
        {QStringLiteral("images"),
         {typedField(QStringLiteral("No"), FieldType::AutoInc),
          strField(QStringLiteral("Name"), 50),
          typedField(QStringLiteral("Figuur"), FieldType::Blob)},
         {index("ind_Name", {QStringLiteral("Name"), QStringLiteral("No")})}},
        // The sentinel: held open by the programs, its fields never read or written.
        {QStringLiteral("gp"), {intField(QStringLiteral("Id"))}, {}},
        nextNo(),
    };
}

// The tables of the central database: pupils, their groups, the action log and the syllable
// exceptions. The Datum field of log is a time without a date, which agrees with AddLogRecord
// storing only hours, minutes and seconds.
QList<TableDef> makeCentralTables() {
    return {
        {QStringLiteral("pmaps"),
         {intField(QStringLiteral("PupilMapNo")), intField(QStringLiteral("OrderNo")),
          strField(QStringLiteral("Name"), 50), strField(QStringLiteral("EMailAddress"), 100),
          intField(QStringLiteral("Frequency"), 0), intField(QStringLiteral("Period"), 1),
          typedField(QStringLiteral("LastSentVNT"), FieldType::Date),
          typedField(QStringLiteral("LastSentScintor"), FieldType::Date),
          typedField(QStringLiteral("LastSentKYW"), FieldType::Date),
          typedField(QStringLiteral("LastSentPellon"), FieldType::Date)},
         {index("ByOrderNo", {QStringLiteral("OrderNo")}),
          index("ind_PupilMapNo", {QStringLiteral("PupilMapNo")})}},
        {QStringLiteral("pupils"),
         {intField(QStringLiteral("PupilNo")), intField(QStringLiteral("PupilMapNo")),
          strField(QStringLiteral("FirstName"), 50), strField(QStringLiteral("InBetween"), 50),
          strField(QStringLiteral("LastName"), 50),
          typedField(QStringLiteral("BornDate"), FieldType::Date),
          strField(QStringLiteral("Address"), 60), strField(QStringLiteral("PostCode"), 7),
          strField(QStringLiteral("City"), 60), strField(QStringLiteral("Telephone"), 10)},
         {index("ind_PupilNo", {QStringLiteral("PupilNo")}),
          index("ind_PupilMapNo", {QStringLiteral("PupilMapNo")}),
          index("ind_FirstName", {QStringLiteral("FirstName")}),
          index("ind_Group", {QStringLiteral("PupilMapNo"), QStringLiteral("FirstName"),
                              QStringLiteral("PupilNo")})}},
        {QStringLiteral("log"),
         {strField(QStringLiteral("AppName"), 15),
          typedField(QStringLiteral("Datum"), FieldType::Time),
          strField(QStringLiteral("Action"), 40), intField(QStringLiteral("PupilNo"))},
         {index("ind_PupilNo", {QStringLiteral("PupilNo")})}},
        // Words the syllable rules would split wrongly, with their split form; the care
        // overview reads it, the installation leaves it empty for the school to fill.
        {QStringLiteral("syllable"),
         {strField(QStringLiteral("Word"), 60), strField(QStringLiteral("InSyllables"), 80)},
         {index("ind_Word", {QStringLiteral("Word")})}},
        nextNo(),
    };
}

} // namespace

// One definition for both uses: psettings puts it in a new table, and CheckPSettingsFields adds it
// to a table that lacks it. A change of the default here does not reach tables that already have
// the field.
FieldDef AllenDenktijdField() {
    return intField(QStringLiteral("AllenDenktijd"), 12);
}

// Shared in the same way as AllenDenktijdField.
FieldDef UseAllenDenktijdField() {
    return boolField(QStringLiteral("UseAllenDenktijd"), true);
}

// Built at the first call and kept; C++ lets only one thread build a static local. The caller gets
// a list of its own, and as QList shares its data until someone writes to it, the copy costs
// little.
QList<TableDef> ProductTables() {
    static const QList<TableDef> tables = makeProductTables();
    return tables;
}

// Kept in the same way as the product list, but separately: asking for one does not build the
// other.
QList<TableDef> CentralTables() {
    static const QList<TableDef> tables = makeCentralTables();
    return tables;
}

// The pointer leads into a static list that is never changed, so it stays valid while the program
// runs and the caller must not delete it. A returned value from ProductTables would not do, as
// that list is a temporary. An unknown name gives null, which the caller has to check.
const TableDef* FindVntTable(const QString& name) {
    static const QList<TableDef> all = makeProductTables() + makeCentralTables();
    const QString plain = db::Database::plainTableName(name);
    // NEXTNO occurs in both halves; the product one is found first, which makes no difference as
    // both come from nextNo. Case is ignored, so EXERPAGE is also found as exerpage.
    for (const TableDef& t : all)
        if (t.name.compare(plain, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// Must keep in step with perScreenFields: the screens of its table plus 54, 55 and 56, here in
// ascending order. A number added here alone would name a screen without fields in psettings.
QList<int> ScreensWithSettings() {
    return {1,  2,  3,  4,  5,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
            30, 31, 32, 37, 38, 39, 40, 41, 44, 45, 50, 51, 52, 53, 54, 55, 56};
}

} // namespace vnt
