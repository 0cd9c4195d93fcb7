#pragma once

#include "teacher/presentation/ChartLevels.h"

#include <QList>
#include <memory>

namespace vnt::db {
class Session;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// The group histogram's groups, read only in their order, and the bars of the current group,
// read again only when another group became current: the window hears of a move of its
// group more than once while it opens.
class HistogramModel {
public:
    explicit HistogramModel(db::Session& session);
    ~HistogramModel();

    db::Table& Groups() { return *groups_; }
    // The current group's number; 0 without groups.
    int groupNo() const;
    // Makes the group with this number current; without it the cursor stays.
    void showGroup(int pupilMapNo);

    const QList<HistogramBar>& bars() const { return bars_; }
    // Whether the bars were read for another group than the current one.
    bool barsOfAnotherGroup() const { return groupNo() != barsGroupNo_; }
    // Reads the bars of the current group (none without groups).
    void readBars();

private:
    db::Session& session_;
    std::unique_ptr<db::Table> groups_;
    QList<HistogramBar> bars_;
    int barsGroupNo_ = -1; // the group the bars were read for
};

} // namespace vnt::teacher
