#pragma once

#include "teacher/presentation/OrderedRowsEditor.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace vnt::db {
class Database;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// The lists of one sum-list map: typed directly, or imported from text files.
class BrWordListsModel : public OrderedRowsEditor {
public:
    BrWordListsModel(db::Database& product, SingleUserCheck singleUser);
    ~BrWordListsModel();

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
