#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace vnt::db {
class Session;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// A picker's cursors are read-only: a picker never changes data. It is preset through its
// number property and read back the same way when the teacher chose OK.

// An exercise screen (a row of EXERPAGE), shown by its type group.
class PickPageModel {
public:
    explicit PickPageModel(db::Session& session);
    ~PickPageModel();

    db::Table& ExercisePages() { return *pages_; }

    // The chosen screen's ExercisePageNo.
    int ExerciseNo() const;
    // What the picker says of a screen whose plug-in is not in the program folder yet;
    // empty once it is there (or no screen is shown).
    QString availabilityText() const;
    static QString ScreenNotThereText(int screenNo);
    // Finds the screen among all, selects its type group and shows only that group.
    void setExerciseNo(int number);

    // The selected type item; -1 when the screens shown belong to no item.
    int typeItem() const { return typeItem_; }
    // Shows only the screens of the item's range.
    void selectTypeItem(int item);
    // Whether the item's range holds a screen: an item without any cannot be chosen.
    bool typeItemHasScreens(int item) const;

    // OK: the chosen screen is remembered in the settings record.
    void acceptChoice();

private:
    void showRange(int low, int high);
    std::unique_ptr<db::Table> pages_;
    int typeItem_ = 0;
    QList<bool> itemsWithScreens_; // per type item
};

} // namespace vnt::teacher
