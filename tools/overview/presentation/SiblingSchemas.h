#pragma once

#include "platform/db/Schema.h"

#include <QLatin1StringView>
#include <QList>

// The tables and fields of the flash-reading product Scintor and the spelling product
// Dralvenik that the care overview reads, and nothing more of them: those products are
// not part of this system and keep the rest of their databases to themselves. Each list
// makes the constants and a description of just these tables (for the tests' fixtures).
#define VNT_SIBLING_NAME(name) inline constexpr QLatin1StringView name{#name};

namespace vnt::overview {

namespace scintor {
inline const QString kAlias = QStringLiteral("Scintor");
namespace tables {
VNT_SIBLING_NAME(psettings)
VNT_SIBLING_NAME(RESULTS)
VNT_SIBLING_NAME(LMAPS)
VNT_SIBLING_NAME(LISTS)
VNT_SIBLING_NAME(TYPELIST)
} // namespace tables
namespace fields {
VNT_SIBLING_NAME(PupilNo)
VNT_SIBLING_NAME(WordListMapNo)
VNT_SIBLING_NAME(WordListNo)
VNT_SIBLING_NAME(ScintorDuurOplezen)
VNT_SIBLING_NAME(PauzeDuurOplezen)
VNT_SIBLING_NAME(ScintorDuurNaTypen)
VNT_SIBLING_NAME(NormOplezen)
VNT_SIBLING_NAME(NormNatypen)
VNT_SIBLING_NAME(ToonWijze)
VNT_SIBLING_NAME(Sticky)
VNT_SIBLING_NAME(TypeCorrectNorm)
VNT_SIBLING_NAME(ResultNo) // the turn order
VNT_SIBLING_NAME(TypeOver)
VNT_SIBLING_NAME(StandardList)
VNT_SIBLING_NAME(Name)
VNT_SIBLING_NAME(Page)
VNT_SIBLING_NAME(Lines)
VNT_SIBLING_NAME(WordStr)
VNT_SIBLING_NAME(WordNo)
VNT_SIBLING_NAME(CTypedCorrect)
VNT_SIBLING_NAME(CTotalTyped)
} // namespace fields
QList<db::TableDef> Tables();
} // namespace scintor

namespace dralvenik {
inline const QString kAlias = QStringLiteral("Dralvenik");
namespace tables {
VNT_SIBLING_NAME(PSettings)
VNT_SIBLING_NAME(Results)
VNT_SIBLING_NAME(EMAPS)
} // namespace tables
namespace fields {
VNT_SIBLING_NAME(PupilNo)
VNT_SIBLING_NAME(ExerciseMapNo)
VNT_SIBLING_NAME(PersonalWords)
VNT_SIBLING_NAME(Ex8PercCorrect)
VNT_SIBLING_NAME(ResultNo) // the turn order
VNT_SIBLING_NAME(ExerciseName)
VNT_SIBLING_NAME(ItemCount)
VNT_SIBLING_NAME(CorrectCount)
VNT_SIBLING_NAME(ResultsOK)
VNT_SIBLING_NAME(Name)
} // namespace fields
QList<db::TableDef> Tables();
} // namespace dralvenik

} // namespace vnt::overview

#undef VNT_SIBLING_NAME
