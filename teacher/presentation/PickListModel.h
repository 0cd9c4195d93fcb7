#pragma once

#include <QString>
#include <memory>

namespace vnt::db {
class Session;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// A picker's cursors are read-only: a picker never changes data. It is preset through its
// number properties (the map before the item) and read back the same way when the teacher
// chose OK.

// A sum-list map and a sum list in it.
class PickListModel {
public:
    explicit PickListModel(db::Session& session);
    ~PickListModel();

    db::Table& WordListMaps() { return *maps_; }
    db::Table& WordLists() { return *lists_; }

    int WordListMapNo() const;
    void setWordListMapNo(int number);
    int WordListNo() const;
    void setWordListNo(int number);

    bool acceptChoice();
    static const QString kNoValidChoiceText;

private:
    std::unique_ptr<db::Table> maps_, lists_;
};

} // namespace vnt::teacher
