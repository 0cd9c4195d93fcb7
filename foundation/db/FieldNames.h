#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>

// The names of the tables and of the fields that many places read, beside the schema
// that defines them, so that a misspelt name fails to compile instead of failing at run
// time on one screen. Each list below makes both the constants and the table the schema
// test walks, so no constant can escape that check.

#define VNT_TABLE_NAMES(X)                                                                         \
    X(emaps)                                                                                       \
    X(exer)                                                                                        \
    X(EXERPAGE) X(lmaps) X(lists) X(psettings) X(results) X(images) X(gp) X(NEXTNO) X(pmaps)       \
        X(pupils) X(log)

#define VNT_PSETTINGS_FIELDS(X)                                                                    \
    X(PupilNo)                                                                                     \
    X(ExerciseMapNo)                                                                               \
    X(ExerciseNo) X(EndExerciseNo) X(OrgExerciseMapNo) X(OrgExerciseNo) X(Tag) X(Status)           \
        X(Teruggezet) X(LevelsCorrectCount) X(TestLevelCount) X(ChoiceCount) X(LastChoice)         \
            X(DeltaThinkingTime) X(AllenDenktijd) X(UseAllenDenktijd) X(PersonalSums) X(ShowTimer)

#define VNT_EXER_FIELDS(X)                                                                         \
    X(ExerciseNo)                                                                                  \
    X(ExerciseMapNo)                                                                               \
    X(OrderNo) X(Page) X(Tag) X(Tag2) X(ExercisePageNo) X(WordListMapNo) X(WordListNo)             \
        X(TerugZettenNaarNo) X(TerugZettenNaarName) X(NameEndExercise) X(WillekeurigeVolgorde)     \
            X(Uitleg) X(Name)

#define VNT_RESULTS_FIELDS(X)                                                                      \
    X(ResultNo)                                                                                    \
    X(PupilNo)                                                                                     \
    X(ExerciseMapNo) X(ExerciseNo) X(ExercisePageNo) X(ExerciseName) X(Date) X(WorkedTime)         \
        X(ItemCount) X(CorrectCount) X(PercCorrect) X(ResultsOK) X(Status) X(TerugGezet)           \
            X(WillekeurigeVolgorde) X(Herkansingen) X(DenkTijd) X(BT) X(Afgebroken) X(Report)

#define VNT_PUPILS_FIELDS(X)                                                                       \
    X(PupilNo) X(PupilMapNo) X(FirstName) X(InBetween) X(LastName) X(BornDate)

#define VNT_LISTS_FIELDS(X) X(WordListNo) X(WordListMapNo) X(OrderNo) X(Name) X(Lines) X(Tag)

#define VNT_NAME_CONSTANT(name) inline constexpr QLatin1StringView name{#name};

namespace vnt {

namespace tables {
VNT_TABLE_NAMES(VNT_NAME_CONSTANT)
} // namespace tables

namespace fields {
namespace psettings {
VNT_PSETTINGS_FIELDS(VNT_NAME_CONSTANT)
}
namespace exer {
VNT_EXER_FIELDS(VNT_NAME_CONSTANT)
}
namespace results {
VNT_RESULTS_FIELDS(VNT_NAME_CONSTANT)
}
namespace pupils {
VNT_PUPILS_FIELDS(VNT_NAME_CONSTANT)
}
namespace lists {
VNT_LISTS_FIELDS(VNT_NAME_CONSTANT)
}
} // namespace fields

// One named field: the table it belongs to and its name, as the constants spell them.
struct NamedField {
    QString table;
    QString field;
};

// Every table-name constant and every field-name constant above.
QStringList NamedTables();
QList<NamedField> NamedFields();

} // namespace vnt

#undef VNT_NAME_CONSTANT
