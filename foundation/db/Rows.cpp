/*
 * Copies whole records between the psettings, exer and results tables and plain row structs, so
 * callers work with typed members instead of field names. The readers take the fields of the
 * current record one by one; the writers set them on a record the caller has already put in edit
 * or append. For psettings the writing runs through PupilSettingsWriter, which sets either all
 * fields of a group or, given the earlier row as well, only the changed ones. A new field must be
 * added to the struct, the reader and the writer alike, or its value is lost on the way.
 */
#include "foundation/db/Rows.h"

#include "foundation/db/FieldNames.h"
#include "platform/db/Table.h"

namespace vnt {

// Reader and writer both build the name here, so they cannot drift apart: level 2 gives
// Teruggezet2VanExerciseNo.
QString TeruggezetVanField(int level) {
    return QStringLiteral("Teruggezet%1VanExerciseNo").arg(level);
}

// Only reads: the table is const here and the cursor stays on its record. The row it returns can
// serve later as the before of WritePupilSettingsChanges.
PupilSettingsRow ReadPupilSettingsRow(const db::Table& t) {
    namespace f = fields::psettings;
    PupilSettingsRow row;
    row.pupilNo = t[f::PupilNo].asInteger();
    row.exerciseMapNo = t[f::ExerciseMapNo].asInteger();
    row.exerciseNo = t[f::ExerciseNo].asInteger();
    row.endExerciseNo = t[f::EndExerciseNo].asInteger();
    row.orgExerciseMapNo = t[f::OrgExerciseMapNo].asInteger();
    row.orgExerciseNo = t[f::OrgExerciseNo].asInteger();
    row.tag = t[f::Tag].asInteger();
    row.status = t[f::Status].asString();
    row.teruggezet = t[f::Teruggezet].asInteger();
    row.levelsCorrectCount = t[f::LevelsCorrectCount].asInteger();
    row.testLevelCount = t[f::TestLevelCount].asInteger();
    row.choiceCount = t[f::ChoiceCount].asInteger();
    row.lastChoice = t[f::LastChoice].asInteger();
    row.deltaThinkingTime = t[f::DeltaThinkingTime].asInteger();
    row.allenDenktijd = t[f::AllenDenktijd].asInteger();
    row.useAllenDenktijd = t[f::UseAllenDenktijd].asBoolean();
    // The field names count from 1 and the array from 0: level 5 fills element 4, the last one.
    for (int level = 1; level <= MaxSetBackDepth; ++level)
        row.teruggezetVan[level - 1] = t[TeruggezetVanField(level)].asInteger();
    row.isSpeedTesting = t[f::IsSpeedTesting].asBoolean();
    return row;
}

namespace {

// Sets the psettings fields of a row; given the row as it was read, only those that differ
// from it.
class PupilSettingsWriter {
public:
    // The writer keeps references to the table and the row and a pointer to before, no copies, so
    // all three must outlive it. Without before, each field counts as changed and is written.
    PupilSettingsWriter(db::Table& table, const PupilSettingsRow& row,
                        const PupilSettingsRow* before = nullptr)
        : t_(table), row_(row), before_(before) {}

    // The pupil and the thinking-time settings the teacher gives.
    void writePupil() {
        namespace f = fields::psettings;
        integer(f::PupilNo, &PupilSettingsRow::pupilNo);
        integer(f::LastChoice, &PupilSettingsRow::lastChoice);
        integer(f::AllenDenktijd, &PupilSettingsRow::allenDenktijd);
        boolean(f::UseAllenDenktijd, &PupilSettingsRow::useAllenDenktijd);
    }

    // The route and its state, apart from writePupil, so that WritePupilRoute can leave the
    // pupil's own fields alone.
    void writeRoute() {
        namespace f = fields::psettings;
        integer(f::ExerciseMapNo, &PupilSettingsRow::exerciseMapNo);
        integer(f::ExerciseNo, &PupilSettingsRow::exerciseNo);
        integer(f::EndExerciseNo, &PupilSettingsRow::endExerciseNo);
        integer(f::OrgExerciseMapNo, &PupilSettingsRow::orgExerciseMapNo);
        integer(f::OrgExerciseNo, &PupilSettingsRow::orgExerciseNo);
        integer(f::Tag, &PupilSettingsRow::tag);
        // Status is the one string among these fields, so it is compared and set here instead of
        // through a helper for its type.
        if (changed(&PupilSettingsRow::status))
            t_[f::Status].setString(row_.status);
        integer(f::Teruggezet, &PupilSettingsRow::teruggezet);
        integer(f::LevelsCorrectCount, &PupilSettingsRow::levelsCorrectCount);
        integer(f::TestLevelCount, &PupilSettingsRow::testLevelCount);
        integer(f::ChoiceCount, &PupilSettingsRow::choiceCount);
        integer(f::DeltaThinkingTime, &PupilSettingsRow::deltaThinkingTime);
        // The helpers take a pointer to a member, which cannot name one element of an array, so
        // the same comparison is written out per level. With before 0, 0, 0, 0, 0 and now 7, 0, 0,
        // 0, 0 only Teruggezet1VanExerciseNo is set.
        for (int level = 1; level <= MaxSetBackDepth; ++level) {
            const int now = row_.teruggezetVan[level - 1];
            if (!before_ || before_->teruggezetVan[level - 1] != now)
                t_[TeruggezetVanField(level)].setInteger(now);
        }
        boolean(f::IsSpeedTesting, &PupilSettingsRow::isSpeedTesting);
    }

private:
    // The pointer to member picks the same field out of both rows, whatever its type. With
    // lastChoice 3 before and 4 now the answer is true; with 4 in both it is false and the field
    // is not touched.
    template <typename T> bool changed(T PupilSettingsRow::*member) const {
        return !before_ || before_->*member != row_.*member;
    }
    // Comparing and setting go through the same member, so a value cannot be tested against one
    // field and stored from another.
    void integer(const QString& name, int PupilSettingsRow::*member) {
        if (changed(member))
            t_[name].setInteger(row_.*member);
    }
    void boolean(const QString& name, bool PupilSettingsRow::*member) {
        if (changed(member))
            t_[name].setBoolean(row_.*member);
    }

    db::Table& t_;
    const PupilSettingsRow& row_;
    // Null when there is no earlier row to compare with; test it before use, as changed does.
    const PupilSettingsRow* before_;
};

} // namespace

// Sets the fields of both groups, also those still at their struct default, so nothing of an
// earlier value remains in them.
void WritePupilSettingsRow(db::Table& t, const PupilSettingsRow& row) {
    PupilSettingsWriter writer(t, row);
    writer.writePupil();
    writer.writeRoute();
}

// The pupil number, last choice and thinking-time members of row are ignored here, so the caller
// need not fill them.
void WritePupilRoute(db::Table& t, const PupilSettingsRow& row) {
    PupilSettingsWriter(t, row).writeRoute();
}

// before has to be the row as the record holds it. A field that differs from the record but is
// equal in before and after is not written.
void WritePupilSettingsChanges(db::Table& t, const PupilSettingsRow& before,
                               const PupilSettingsRow& after) {
    PupilSettingsWriter writer(t, after, &before);
    writer.writePupil();
    writer.writeRoute();
}

// Takes the fields by name, so their order in the table does not matter.
ExerRow ReadExerRow(db::Table& t) {
    namespace f = fields::exer;
    ExerRow row;
    row.exerciseNo = t[f::ExerciseNo].asInteger();
    row.exerciseMapNo = t[f::ExerciseMapNo].asInteger();
    row.orderNo = t[f::OrderNo].asInteger();
    row.page = t[f::Page].asInteger();
    row.tag = t[f::Tag].asInteger();
    row.tag2 = t[f::Tag2].asInteger();
    row.exercisePageNo = t[f::ExercisePageNo].asInteger();
    row.wordListMapNo = t[f::WordListMapNo].asInteger();
    row.wordListNo = t[f::WordListNo].asInteger();
    row.terugZettenNaarNo = t[f::TerugZettenNaarNo].asInteger();
    row.terugZettenNaarName = t[f::TerugZettenNaarName].asString();
    row.nameEndExercise = t[f::NameEndExercise].asString();
    row.willekeurigeVolgorde = t[f::WillekeurigeVolgorde].asBoolean();
    row.uitleg = t[f::Uitleg].asString();
    row.name = t[f::Name].asString();
    return row;
}

// ExerciseNo is written as well: in the schema it is a plain integer, so the caller must have
// given the row its number, unlike the ResultNo of results.
void WriteExerRow(db::Table& t, const ExerRow& row) {
    namespace f = fields::exer;
    t[f::ExerciseNo].setInteger(row.exerciseNo);
    t[f::ExerciseMapNo].setInteger(row.exerciseMapNo);
    t[f::OrderNo].setInteger(row.orderNo);
    t[f::Page].setInteger(row.page);
    t[f::Tag].setInteger(row.tag);
    t[f::Tag2].setInteger(row.tag2);
    t[f::ExercisePageNo].setInteger(row.exercisePageNo);
    t[f::WordListMapNo].setInteger(row.wordListMapNo);
    t[f::WordListNo].setInteger(row.wordListNo);
    t[f::TerugZettenNaarNo].setInteger(row.terugZettenNaarNo);
    t[f::TerugZettenNaarName].setString(row.terugZettenNaarName);
    t[f::NameEndExercise].setString(row.nameEndExercise);
    t[f::WillekeurigeVolgorde].setBoolean(row.willekeurigeVolgorde);
    t[f::Uitleg].setString(row.uitleg);
    t[f::Name].setString(row.name);
}

// Also reads ResultNo, which WriteResultsRow leaves out. Writing this row to a second record
// therefore does not carry the number along.
ResultsRow ReadResultsRow(db::Table& t) {
    namespace f = fields::results;
    ResultsRow row;
    row.resultNo = t[f::ResultNo].asInteger();
    row.pupilNo = t[f::PupilNo].asInteger();
    row.exerciseMapNo = t[f::ExerciseMapNo].asInteger();
    row.exerciseNo = t[f::ExerciseNo].asInteger();
    row.exercisePageNo = t[f::ExercisePageNo].asInteger();
    row.exerciseName = t[f::ExerciseName].asString();
    row.date = t[f::Date].asDate();
    row.workedTime = t[f::WorkedTime].asTime();
    row.itemCount = t[f::ItemCount].asInteger();
    row.correctCount = t[f::CorrectCount].asInteger();
    row.percCorrect = t[f::PercCorrect].asInteger();
    row.resultsOK = t[f::ResultsOK].asBoolean();
    row.status = t[f::Status].asString();
    row.terugGezet = t[f::TerugGezet].asString();
    row.willekeurigeVolgorde = t[f::WillekeurigeVolgorde].asString();
    row.herkansingen = t[f::Herkansingen].asInteger();
    row.denkTijd = t[f::DenkTijd].asString();
    row.bt = t[f::BT].asInteger();
    row.afgebroken = t[f::Afgebroken].asInteger();
    row.report = t[f::Report].asMemo();
    return row;
}

void WriteResultsRow(db::Table& t, const ResultsRow& row) {
    namespace f = fields::results;
    // ResultNo is an AutoInc field in the schema, so the writing starts at PupilNo.
    t[f::PupilNo].setInteger(row.pupilNo);
    t[f::ExerciseMapNo].setInteger(row.exerciseMapNo);
    t[f::ExerciseNo].setInteger(row.exerciseNo);
    t[f::ExercisePageNo].setInteger(row.exercisePageNo);
    t[f::ExerciseName].setString(row.exerciseName);
    t[f::Date].setDate(row.date);
    t[f::WorkedTime].setTime(row.workedTime);
    t[f::ItemCount].setInteger(row.itemCount);
    t[f::CorrectCount].setInteger(row.correctCount);
    t[f::PercCorrect].setInteger(row.percCorrect);
    t[f::ResultsOK].setBoolean(row.resultsOK);
    t[f::Status].setString(row.status);
    if (row.terugGezet.isEmpty())
        t[f::TerugGezet].clear();
    else
        t[f::TerugGezet].setString(row.terugGezet);
    t[f::WillekeurigeVolgorde].setString(row.willekeurigeVolgorde);
    t[f::Herkansingen].setInteger(row.herkansingen);
    t[f::DenkTijd].setString(row.denkTijd);
    // btEmpty decides, not the value of bt: a bt of 0 with btEmpty false is stored as 0, a real
    // count, while btEmpty true stores null whatever bt holds.
    if (row.btEmpty)
        t[f::BT].clear();
    else
        t[f::BT].setInteger(row.bt);
    t[f::Afgebroken].setInteger(row.afgebroken);
    if (row.report.isEmpty())
        t[f::Report].clear();
    else
        t[f::Report].setMemo(row.report);
}

} // namespace vnt
