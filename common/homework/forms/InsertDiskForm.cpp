/*
 * Supplies only wording and an object name; listing and choosing drives is inherited.
 */
#include "common/homework/forms/InsertDiskForm.h"

namespace vnt::homework {

TInsertDiskForm::TInsertDiskForm(QWidget* parent)
    : TInsertDiskBase(QStringLiteral("Ik zet je huiswerk op:"), QStringLiteral("Oeps"), parent) {
    setObjectName(QStringLiteral("InsertDiskForm"));
}

} // namespace vnt::homework
