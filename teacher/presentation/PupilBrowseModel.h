#pragma once

#include <memory>

namespace vnt::db {
class Session;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// A group and one of its pupils, as the teacher's browse forms choose them: the groups
// by their order, the group's pupils by first name that have a settings record of this
// product (with the calculated FullName), and the chosen pupil's settings record.
class PupilBrowseModel {
public:
    explicit PupilBrowseModel(db::Session& session);
    ~PupilBrowseModel();

    db::Table& tbGroups() { return *groups_; }
    db::Table& tbPupils() { return *pupils_; }
    // Follows the chosen pupil; empty when none is chosen.
    db::Table& tbPupilSettings() { return *settings_; }

    // Goes to a remembered group and pupil where they still exist.
    void locate(int pupilMapNo, int pupilNo);
    int groupNo();
    int pupilNo();

private:
    std::unique_ptr<db::Table> groups_;
    std::unique_ptr<db::Table> pupils_;
    std::unique_ptr<db::Table> settings_;
    class GroupSettings; // which pupils of the current group have a settings record
    std::unique_ptr<GroupSettings> withSettings_;
};

} // namespace vnt::teacher
