/*
 * Gives the shared drive dialog its own prompt, cancel caption and object name; the behaviour is
 * inherited.
 */
#include "common/homework/forms/InsertDisk2Form.h"

namespace vnt::homework {

TInsertDisk2Form::TInsertDisk2Form(QWidget* parent)
    : TInsertDiskBase(QStringLiteral("Ik zet het huiswerk op station:"),
                      QStringLiteral("Annuleren"), parent) {
    setObjectName(QStringLiteral("InsertDisk2Form"));
}

} // namespace vnt::homework
