/*
 * Builds plain descriptions of the Scintor and Dralvenik tables from the name constants in the
 * header, so a table or field name is spelled in one place and only its type and width are set
 * here. Small helpers turn each constant into a field definition, and the two list functions
 * assemble these into a fresh list per call, with no shared state. A new field needs both a
 * constant and an entry here, or tables built from the list will lack that column.
 */
#include "tools/overview/presentation/SiblingSchemas.h"

namespace vnt::overview {

namespace {

// Copies the Latin-1 constant into a QString that owns its text.
QString n(QLatin1StringView name) {
    return QString(name);
}

db::FieldDef integer(QLatin1StringView name) {
    return db::intField(n(name));
}

db::FieldDef typed(QLatin1StringView name, db::FieldType type) {
    return db::typedField(n(name), type);
}

// Only these fields carry a width; long text such as Lines goes through typed() as a Memo without
// one.
db::FieldDef text(QLatin1StringView name, int size) {
    return db::strField(n(name), size);
}

} // namespace

// The using-directive stays inside the function because both products declare PupilNo, ResultNo
// and Name; at file scope those names would be ambiguous.
QList<db::TableDef> scintor::Tables() {
    using namespace scintor::fields;
    namespace t = scintor::tables;
    return {
        {n(t::psettings),
         {integer(PupilNo), integer(WordListMapNo), integer(WordListNo),
          typed(ScintorDuurOplezen, db::FieldType::Float),
          typed(PauzeDuurOplezen, db::FieldType::Float),
          typed(ScintorDuurNaTypen, db::FieldType::Float), integer(NormOplezen),
          integer(NormNatypen), integer(ToonWijze), integer(Sticky), integer(TypeCorrectNorm)},
         {}},
        {n(t::RESULTS),
         {integer(ResultNo), integer(PupilNo), integer(WordListMapNo), integer(WordListNo),
          typed(TypeOver, db::FieldType::Boolean), integer(StandardList)},
         {}},
        {n(t::LMAPS), {integer(WordListMapNo), text(Name, 50)}, {}},
        {n(t::LISTS),
         {integer(WordListNo), text(Name, 50), integer(Page), typed(Lines, db::FieldType::Memo)},
         {}},
        {n(t::TYPELIST),
         {integer(PupilNo), text(WordStr, 50), integer(WordNo), integer(CTypedCorrect),
          integer(CTotalTyped)},
         {}},
    };
}

// Table names keep their exact case from the constants: PSettings here, psettings in Scintor.
QList<db::TableDef> dralvenik::Tables() {
    using namespace dralvenik::fields;
    namespace t = dralvenik::tables;
    // ExerciseMapNo is an integer in all three tables, so its values compare directly between
    // them.
    return {
        {n(t::PSettings),
         {integer(PupilNo), integer(ExerciseMapNo), typed(PersonalWords, db::FieldType::Memo),
          integer(Ex8PercCorrect)},
         {}},
        {n(t::Results),
         {integer(ResultNo), integer(PupilNo), integer(ExerciseMapNo), text(ExerciseName, 80),
          integer(ItemCount), integer(CorrectCount), typed(ResultsOK, db::FieldType::Boolean)},
         {}},
        {n(t::EMAPS), {integer(ExerciseMapNo), text(Name, 50)}, {}},
    };
}

} // namespace vnt::overview
