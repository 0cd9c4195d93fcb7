#pragma once

#include "common/homework/forms/InsertDiskParts.h"

namespace vnt::homework {

// The teacher program's drive dialog.
class TInsertDisk2Form : public TInsertDiskBase {
    Q_OBJECT
public:
    explicit TInsertDisk2Form(QWidget* parent = nullptr);
};

} // namespace vnt::homework
