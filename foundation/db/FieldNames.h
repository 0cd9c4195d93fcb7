/*
 * Spells the table, field and index names of the database once, as macro lists, and expands them
 * into constants in tables, fields::<table> and indexes::<table>. NamedTables, NamedFields and
 * NamedIndexes expand the same lists at run time. A new field therefore needs one entry in its
 * table's list; a new table needs its name in VNT_TABLE_NAMES and, for its fields, a list with a
 * row in VNT_FIELD_LISTS. The lists stay defined after this header because those functions need
 * them, while the helper macros that make the constants are undefined again.
 */
#pragma once

#include <QLatin1StringView>
#include <QList>
#include <QString>
#include <initializer_list>

// The names of the tables and of the fields that many places read, beside the schema
// that defines them, so that a misspelt name fails to compile instead of failing at run
// time on one screen. Each list below makes both the constants and the table the schema
// test walks, so no constant can escape that check.

#define VNT_TABLE_NAMES(X)                                                                         \
    X(emaps)                                                                                       \
    X(exer)                                                                                        \
    X(EXERPAGE)                                                                                    \
    X(lmaps)                                                                                       \
    X(lists) X(psettings) X(results) X(images) X(gp) X(NEXTNO) X(pmaps) X(pupils) X(log)           \
        X(syllable)

// Each entry is a bare identifier that becomes both the constant's name and, letter for letter,
// its text. Changing the case of an entry changes the name sent to the database as well as every
// place that uses the constant.
#define VNT_PSETTINGS_FIELDS(X)                                                                    \
    X(PupilNo)                                                                                     \
    X(ExerciseMapNo)                                                                               \
    X(ExerciseNo)                                                                                  \
    X(EndExerciseNo)                                                                               \
    X(OrgExerciseMapNo) X(OrgExerciseNo) X(Tag) X(Status) X(Teruggezet) X(LevelsCorrectCount)      \
        X(TestLevelCount) X(ChoiceCount) X(LastChoice) X(DeltaThinkingTime) X(AllenDenktijd)       \
            X(UseAllenDenktijd) X(PersonalSums) X(ShowTimer) X(ToetsDenktijd)                      \
                X(ToetsSkipWordCount) X(ToetsMaxItems) X(ToetsPercCorrect) X(IsSpeedTesting)       \
                    X(CanCreateDisk) X(CanSeeProgress) X(CanPrintPaper) X(CanPrintDiplomas)        \
                        X(Tot5Gehaald) X(Tot10Gehaald) X(Tot20Gehaald) X(Tot20Over10Gehaald)       \
                            X(TafelsGehaald) X(Tot100Gehaald)

// Each line but the last must end in a backslash with nothing after it. A // comment inside the
// list would swallow the entries that follow, because the lines are joined before comments are
// removed.
#define VNT_EXER_FIELDS(X)                                                                         \
    X(ExerciseNo)                                                                                  \
    X(ExerciseMapNo)                                                                               \
    X(OrderNo)                                                                                     \
    X(Page)                                                                                        \
    X(Tag) X(Tag2) X(ExercisePageNo) X(WordListMapNo) X(WordListNo) X(TerugZettenNaarNo)           \
        X(TerugZettenNaarName) X(NameEndExercise) X(WillekeurigeVolgorde) X(Uitleg) X(Name)

// TerugGezet is spelt differently from Teruggezet in psettings. The two are separate constants
// with separate texts, so do not make one match the other without changing the schema too.
#define VNT_RESULTS_FIELDS(X)                                                                      \
    X(ResultNo)                                                                                    \
    X(PupilNo)                                                                                     \
    X(ExerciseMapNo)                                                                               \
    X(ExerciseNo)                                                                                  \
    X(ExercisePageNo) X(ExerciseName) X(Date) X(WorkedTime) X(ItemCount) X(CorrectCount)           \
        X(PercCorrect) X(ResultsOK) X(Status) X(TerugGezet) X(WillekeurigeVolgorde)                \
            X(Herkansingen) X(DenkTijd) X(BT) X(Afgebroken) X(Report)

// FullName is left out on purpose of this list: an entry here would also appear in NamedFields and
// be taken for a stored field.
#define VNT_PUPILS_FIELDS(X)                                                                       \
    X(PupilNo)                                                                                     \
    X(PupilMapNo)                                                                                  \
    X(FirstName) X(InBetween) X(LastName) X(BornDate) X(Address) X(PostCode) X(City) X(Telephone)

// Name, OrderNo and Tag occur in other tables too; the namespace per table keeps these constants
// apart.
#define VNT_LISTS_FIELDS(X) X(WordListNo) X(WordListMapNo) X(OrderNo) X(Name) X(Lines) X(Tag)

#define VNT_EMAPS_FIELDS(X)                                                                        \
    X(ExerciseMapNo) X(OrderNo) X(Name) X(Memo) X(MaxChoices) X(UserChoice) X(Tag)

// The table's capitals carry over to its namespace, so these are reached as
// fields::EXERPAGE::Name.
#define VNT_EXERPAGE_FIELDS(X) X(ExercisePageNo) X(Name) X(ExerciseType) X(Picture) X(Remark)

#define VNT_LMAPS_FIELDS(X) X(WordListMapNo) X(OrderNo) X(Name)

#define VNT_IMAGES_FIELDS(X) X(No) X(Name) X(Figuur)

// A table with a single field still gets a list macro, because a row of VNT_FIELD_LISTS takes the
// name of one.
#define VNT_NEXTNO_FIELDS(X) X(No)

#define VNT_PMAPS_FIELDS(X)                                                                        \
    X(PupilMapNo)                                                                                  \
    X(OrderNo)                                                                                     \
    X(Name) X(EMailAddress) X(Frequency) X(Period) X(LastSentVNT) X(LastSentScintor)               \
        X(LastSentKYW) X(LastSentPellon)

// Like the table, the namespace is called log. Write fields::log in full: a using directive can
// make the short name clash with the log function of the maths library.
#define VNT_LOG_FIELDS(X) X(AppName) X(Datum) X(Action) X(PupilNo)

#define VNT_SYLLABLE_FIELDS(X) X(Word) X(InSyllables)

// Every table with its field list, for the walks over all named fields.
#define VNT_FIELD_LISTS(X)                                                                         \
    X(psettings, VNT_PSETTINGS_FIELDS)                                                             \
    X(exer, VNT_EXER_FIELDS)                                                                       \
    X(results, VNT_RESULTS_FIELDS)                                                                 \
    X(pupils, VNT_PUPILS_FIELDS)                                                                   \
    X(lists, VNT_LISTS_FIELDS)                                                                     \
    X(emaps, VNT_EMAPS_FIELDS)                                                                     \
    X(EXERPAGE, VNT_EXERPAGE_FIELDS)                                                               \
    X(lmaps, VNT_LMAPS_FIELDS)                                                                     \
    X(images, VNT_IMAGES_FIELDS)                                                                   \
    X(NEXTNO, VNT_NEXTNO_FIELDS)                                                                   \
    X(pmaps, VNT_PMAPS_FIELDS)                                                                     \
    X(log, VNT_LOG_FIELDS)                                                                         \
    X(syllable, VNT_SYLLABLE_FIELDS)

// The indexes of the schema, each with its table: X(table, constant, stored name). The
// constants live in indexes::<table>; a stored name that is no identifier is spelt out.
#define VNT_INDEX_NAMES(X)                                                                         \
    X(psettings, ByPupilNo, "ByPupilNo")                                                           \
    X(emaps, ind_ExerciseMapNo, "ind_ExerciseMapNo")                                               \
    X(emaps, ind_OrderNo, "ind_OrderNo")                                                           \
    X(emaps, ind_Name, "ind_Name")                                                                 \
    X(exer, ind_ExerciseNo, "ind_ExerciseNo")                                                      \
    X(exer, ind_ExerciseMap_OrderNo, "ind_ExerciseMap_OrderNo")                                    \
    X(exer, ind_MapNo_ExerciseNo, "ind_MapNo_ExerciseNo")                                          \
    X(exer, ByPage, "ByPage")                                                                      \
    X(EXERPAGE, ind_ExerciseType, "ind_ExerciseType")                                              \
    X(EXERPAGE, ind_ExercisePageNo, "ind_ExercisePageNo")                                          \
    X(lmaps, ind_OrderNo, "ind_OrderNo")                                                           \
    X(lists, ind_WordListNo, "ind_WordListNo")                                                     \
    X(lists, ind_MapNo_OrderNo, "ind_MapNo_OrderNo")                                               \
    X(results, ByPupilNoAndExerciseMapNo, "ByPupilNo&ExerciseMapNo")                               \
    X(results, ByPupilNo, "ByPupilNo")                                                             \
    X(results, ByPupilNo_ResultNo, "ByPupilNo_ResultNo")                                           \
    X(images, ind_Name, "ind_Name")                                                                \
    X(pmaps, ByOrderNo, "ByOrderNo")                                                               \
    X(pmaps, ind_PupilMapNo, "ind_PupilMapNo")                                                     \
    X(pupils, ind_PupilNo, "ind_PupilNo")                                                          \
    X(pupils, ind_PupilMapNo, "ind_PupilMapNo")                                                    \
    X(pupils, ind_FirstName, "ind_FirstName")                                                      \
    X(pupils, ind_Group, "ind_Group")                                                              \
    X(log, ind_PupilNo, "ind_PupilNo")                                                             \
    X(syllable, ind_Word, "ind_Word")

// X(PupilNo) becomes a constant PupilNo holding "PupilNo". Being inline, it is one object shared
// by all files that include this header. The view points at a literal, so it costs no allocation
// and stays valid throughout the program. The # operator takes the entry unexpanded, but the
// constant's name is expanded: a macro elsewhere with the same name as a field, defined before
// this header, would change the constant and not its text.
#define VNT_NAME_CONSTANT(name) inline constexpr QLatin1StringView name{#name};

namespace vnt {

namespace tables {
// Makes tables::pupils hold "pupils", and so on for the other entries.
VNT_TABLE_NAMES(VNT_NAME_CONSTANT)
} // namespace tables

namespace fields {
// The second argument is the name of a list macro. Without parentheses behind it, it passes
// through as plain text, and it expands only at list(...) here. The row of log thus becomes a
// namespace log with AppName, Datum, Action and PupilNo. Opening the namespaces of two tables with
// using directives makes shared names such as PupilNo ambiguous.
#define VNT_FIELD_NAMESPACE(table, list)                                                           \
    namespace table {                                                                              \
    list(VNT_NAME_CONSTANT)                                                                        \
    }
// VNT_NAME_CONSTANT must still be defined here, since the field lists are expanded with it at this
// point.
VNT_FIELD_LISTS(VNT_FIELD_NAMESPACE)
#undef VNT_FIELD_NAMESPACE

namespace pupils {
// Not stored: the pupil's whole name, which AddFullNameField (VntDb.h) calculates on a
// pupils table opened with it.
inline constexpr QLatin1StringView FullName{"FullName"};
} // namespace pupils
} // namespace fields

namespace indexes {
// Takes the stored name as a string of its own, because an index name may hold characters that no
// identifier can. Each row opens its table's namespace again, so a table may have several rows,
// but the same constant twice for one table does not compile.
#define VNT_INDEX_CONSTANT(table, name, stored)                                                    \
    namespace table {                                                                              \
    inline constexpr QLatin1StringView name{stored};                                               \
    }
// One result is indexes::results::ByPupilNoAndExerciseMapNo, which holds
// "ByPupilNo&ExerciseMapNo". ind_OrderNo exists for both emaps and lmaps without a clash.
VNT_INDEX_NAMES(VNT_INDEX_CONSTANT)
#undef VNT_INDEX_CONSTANT
} // namespace indexes

// One named field: the table it belongs to and its name, as the constants spell them.
struct NamedField {
    // NamedFields and NamedIndexes fill the two members by position, table first. Both are
    // QString, so swapping them would still compile and exchange the names unnoticed.
    QString table;
    QString field;
};

// An order or key of several fields as the dataset layer takes it: "Field1;Field2".
QString FieldOrder(std::initializer_list<QLatin1StringView> fields);

// Every table-name constant and every field-name constant above.
QStringList NamedTables();
// Ordered by the rows of VNT_FIELD_LISTS and, within a table, by its own list. The calculated
// fields::pupils::FullName is not among them.
QList<NamedField> NamedFields();

// Every index constant above: its table and its stored name (in `field`).
QList<NamedField> NamedIndexes();

} // namespace vnt

#undef VNT_NAME_CONSTANT
