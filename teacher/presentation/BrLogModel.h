#pragma once

#include <QString>
#include <memory>

namespace vnt::db {
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// This product's entries of the central action log for the pupil chosen in a pupils
// cursor: a range on the pupil's key, narrowed to AppName "Vennolt" without regard to
// case, so the entries of sibling products are neither shown nor deleted.
class BrLogModel {
public:
    explicit BrLogModel(db::Table& pupils);
    ~BrLogModel();

    db::Table& tbLog() { return *log_; }
    static bool IsOwnEntry(const QString& appName);
    bool canDelete() const;
    // Asks first (every delete does) and deletes the pupil's entries of this product.
    // False when the user said No or there was nothing.
    bool deleteAllAfterConfirmation(const QString& fullName);
    static QString DeleteQuestion(const QString& fullName);

private:
    std::unique_ptr<db::Table> log_;
};

} // namespace vnt::teacher
