#pragma once

#include <QList>
#include <QString>
#include <memory>

namespace vnt::db {
class Session;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// The group picker's cursors: the pupils of one group, and the map and exercise chosen
// for all of them.
class PickListGroupModel {
public:
    PickListGroupModel(db::Session& session, int pupilMapNo);
    ~PickListGroupModel();

    db::Table& Pupils() { return *pupils_; }

    // The exercise chosen in the exercise picker; the two texts follow it.
    void choose(int exerciseMapNo, int exerciseNo);
    int exerciseMapNo() const { return mapNo_; }
    int exerciseNo() const { return exerciseNo_; }
    QString mapText() const { return mapText_; }
    QString exerciseText() const { return exerciseText_; }
    // The pupils of the grid's rows, in the order given.
    QList<int> pupilNosOfRows(const QList<int>& rows) const;

private:
    std::unique_ptr<db::Table> pupils_, maps_, exercises_;
    int mapNo_ = 0, exerciseNo_ = 0;
    QString mapText_, exerciseText_;
};

} // namespace vnt::teacher
