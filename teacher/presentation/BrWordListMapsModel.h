#pragma once

#include "teacher/presentation/OrderedRowsEditor.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

namespace vnt::db {
class Database;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// The sum-list maps (lmaps) with the lists of the current map as detail.
class BrWordListMapsModel : public OrderedRowsEditor {
public:
    BrWordListMapsModel(db::Database& product, SingleUserCheck singleUser);
    ~BrWordListMapsModel();

    db::Table& WordListMaps() { return *maps_; }
    db::Table& WordLists() { return *lists_; }

    int WordListMapNo() const;
    void setWordListMapNo(int number); // from the last map backwards; the first without it
    bool hasMaps() const;

    void NewMap();
    bool DeleteMap();
    bool MoveUp();
    bool MoveDown();
    // Exercises of any exercise map that use the sum-list map.
    int UsageCount(int wordListMapNo);

    QStringList PrintLines(const QDate& today);
    QString PrintTitle() const;
    void StoreLast();

    static const QString kLockedText;

private:
    std::unique_ptr<db::Table> maps_, lists_;
};

} // namespace vnt::teacher
