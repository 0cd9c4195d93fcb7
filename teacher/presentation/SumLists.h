#pragma once

#include "teacher/presentation/OrderedRowsEditor.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace vnt::db {
class Database;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// The sum-list maps (lmaps) with the lists of the current map as detail.
class SumListMapsModel : public OrderedRowsEditor {
public:
    SumListMapsModel(db::Database& product, SingleUserCheck singleUser);
    ~SumListMapsModel();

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

// The lists of one sum-list map: typed directly, or imported from text files.
class SumListsModel : public OrderedRowsEditor {
public:
    SumListsModel(db::Database& product, SingleUserCheck singleUser);
    ~SumListsModel();

    db::Table& WordListMaps() { return *maps_; }
    db::Table& WordLists() { return *lists_; }

    int GroupNo() const;
    void setGroupNo(int wordListMapNo); // walks from the first map
    bool hasLists() const;
    QString CaptionText() const;

    void NewList();
    // 1 heading, 2 subheading, 3 sum list; lands directly above the current row.
    void Insert(int itemTag);
    bool DeleteList();
    bool MoveUp();
    bool MoveDown();
    int UsageCount(int wordListNo);

    // One text file as a new list of the current map (the teacher's file is left as it
    // is); false after a message when the file holds no sums or is no text.
    bool Omwerken(const QString& path);

    void StoreLast();
    void RestoreLast();

    static const QString kLockedText;

private:
    std::unique_ptr<db::Table> maps_, lists_;
};

// The sums of an imported text file as they are stored: "«" removed, blank lines left
// out, sorted and without duplicates (both without regard to case). Nothing when the
// bytes are no text.
std::optional<QStringList> SumsOfTextFile(const QByteArray& bytes);
// The list's name from the file name: without folder, lower case, without ".txt".
QString SumListNameOf(const QString& path);

} // namespace vnt::teacher
