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

// The list of exercise maps: the maps in OrderNo order with the exercises of the current
// map as detail. New maps, deleting and moving ask the single-user test first.
class BrExerciseMapsModel : public OrderedRowsEditor {
public:
    BrExerciseMapsModel(db::Database& product, SingleUserCheck singleUser);
    ~BrExerciseMapsModel();

    db::Table& ExerciseMaps() { return *maps_; }
    db::Table& Exercises() { return *exercises_; }

    int ExerciseMapNo() const;
    // From the last map backwards to the one with this number; the first map without one.
    void setExerciseMapNo(int number);
    // Delete and export are offered while maps exist.
    bool hasMaps() const;

    // Appends a map for the teacher to name; false (after the message) when others work.
    bool NewMap();
    // With all its checks and questions; true when the map is gone.
    bool DeleteMap();
    bool MoveUp();
    bool MoveDown();

    // Pupils whose settings use the map: as their map, or as the map they return to after
    // repeating.
    int UsageCount(int exerciseMapNo);

    // The overview of the current map, in the printer's brace markup, and its title.
    QStringList PrintLines(const QDate& today);
    QString PrintTitle() const;

    bool Export(const QString& mainDir);
    // The import of a chosen file; the new map becomes current.
    bool Import(const QString& path);

    // Going away: the current map is remembered in the settings record.
    void StoreLast();

    static const QString kLockedText;
    static const QString kStillUsedText;

private:
    std::unique_ptr<db::Table> maps_, exercises_;
};

} // namespace vnt::teacher
