#include "platform/db/LockManager.h"

namespace vnt::db {

namespace {
class FreeTableLock final : public TableLock {
public:
    void lockRow(std::int64_t) override {}
    void unlockRow(std::int64_t) override {}
    bool isRowLockedByOther(std::int64_t) const override { return false; }
};
} // namespace

std::unique_ptr<TableLock> UncoordinatedLockManager::openTable(Database&, const QString&,
                                                               OpenMode) {
    return std::make_unique<FreeTableLock>();
}

} // namespace vnt::db
