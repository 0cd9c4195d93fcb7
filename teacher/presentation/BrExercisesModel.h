#pragma once

#include "teacher/presentation/OrderedRowsEditor.h"

#include <QString>
#include <memory>
#include <utility>

class QObject;

namespace vnt::db {
class Database;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// Whether the current row of a cursor over exercises is an exercise (Tag 0 or empty), a new
// row being added included; a heading is not.
bool IsExerciseRow(const db::Table& exercises);

// The screen and the sum list of the current row of a cursor over exercises, as its fields
// stand now (a new row and a choice not yet posted included): each reads the one row it
// shows, and a heading shows neither.
class ExerciseScreenAndList {
public:
    ExerciseScreenAndList(db::Database& product, db::Table& exercises);
    ~ExerciseScreenAndList();

    db::Table& Screen() { return *pages_; }
    db::Table& List() { return *lists_; }

private:
    void follow();

    db::Table& exercises_;
    std::unique_ptr<db::Table> pages_, lists_;
    static constexpr int kNothingShown = -1; // no screen or list has this number
    int pageShown_ = kNothingShown;
    int listShown_ = kNothingShown;
    // Receives the row's changes; declared last, so it goes before the tables do.
    std::unique_ptr<QObject> follower_;
};

// The exercises of one exercise map, with headings between them (Tag 1 subheading, Tag 2
// heading). Keeps the set-back references sound: a target always stands earlier in the
// map and is an exercise. Level numbers (Page) follow the exercises' positions after
// RenumberPages.
class BrExercisesModel : public OrderedRowsEditor {
public:
    BrExercisesModel(db::Database& product, SingleUserCheck singleUser);
    ~BrExercisesModel();

    db::Table& ExerciseMaps() { return *maps_; }
    db::Table& Exercises() { return *exercises_; }
    db::Table& Exercisepages() { return shown_->Screen(); }
    db::Table& Lists() { return shown_->List(); }

    int ExerciseMapNo() const;
    // Walks the maps from the first to the one with this number (the end when absent).
    void setExerciseMapNo(int number);
    QString MapName() const;
    // "map - exercise" while exercises exist or one is being added, else the map's caption.
    QString CaptionText() const;

    // The maps whose exercises get no set-back target: number 35 and "keer op keer".
    bool setBackAllowed() const;
    bool hasRows() const;
    bool isExercise() const; // the current row (Tag 0 or empty)

    void NewExercise();
    // The pop-up's items: 1 heading, 2 subheading, 3 exercise. The new row lands directly
    // above the row that was current; when a step is refused it stops there.
    void Insert(int itemTag);
    bool MoveUp();
    bool MoveDown();
    bool DeleteExercise();
    int UsageCount(int exerciseNo);

    // Name := list name + ": " + screen name (exercises only).
    void NameExercise();
    // The first exercise with this level; stays put without one.
    bool FindLevel(int page);
    // Page 1, 2, 3 ... over the exercises of the map in order; headings are skipped.
    void RenumberPages();

    // The screen and list pickers' presets and the storing of their choice.
    int PagePreset() const;
    void ApplyPage(int exercisePageNo);
    std::pair<int, int> ListPreset() const; // map, list
    void ApplyList(int wordListMapNo, int wordListNo);

    // The set-back picker: the refusal for the chosen row (empty when it may be the target
    // of the exercise with order currentOrder).
    static QString SetBackRefusal(int currentOrder, int chosenOrder, int chosenTag);
    // Stores the chosen exercise as target of the exercise with that order.
    void SetSetBack(int currentOrder, int targetExerciseNo, const QString& targetName);
    void ClearSetBack();

    // The hand-over file of the test sheets, "sheet.txt" in the private temporary folder:
    // a title line, then from the current row on for at most 16 exercises a block of the
    // screen number, the level number and up to five of its sums in random order. The
    // cursor stays. Returns the file's path.
    QString WriteTestSheet();

    // Remembering the last edited exercise (by its ExerciseNo, as the other forms read it).
    void StoreLast();
    void RestoreLast();

    static const QString kLockedText;

private:
    bool move(bool up);
    bool findByOrder(int orderNo);

    std::unique_ptr<db::Table> maps_, exercises_;
    // The screen and the sums of the current row; declared last, so it goes before the
    // rows do.
    std::unique_ptr<ExerciseScreenAndList> shown_;
};

} // namespace vnt::teacher
