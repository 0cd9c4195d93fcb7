#pragma once

#include "common/homework/forms/InsertDiskParts.h"

namespace vnt::homework {

// The pupil program's drive dialog: the child cancels with "Oeps".
class TInsertDiskForm : public TInsertDiskBase {
    Q_OBJECT
public:
    explicit TInsertDiskForm(QWidget* parent = nullptr);
};

} // namespace vnt::homework
