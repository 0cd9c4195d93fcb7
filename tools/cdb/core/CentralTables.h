#pragma once

#include "platform/db/Table.h"

#include <QObject>
#include <QStringList>
#include <exception>
#include <memory>

namespace vnt::db {
class Database;
}

namespace vnt::cdb {

// A delete the user refused or a rule forbade; the message, when one was due, has been
// shown already.
class DeleteRefused : public std::exception {
public:
    const char* what() const noexcept override { return "delete refused"; }
};

// The texts of the periods 1 to 10 of a group's report, in the order of their values.
QStringList PeriodCaptions();
QStringList PeriodValues();

// The numbers a new record draws from the central counter: a group its number and then
// its order number; a pupil its number and the group that is current, when there is one.
void AssignNewGroupNumbers(db::Table& group);
void AssignNewPupilNumbers(db::Table& pupil, db::Table* currentGroup);

// The tables the central tool keeps and their rules: groups in their order, the pupils of
// the current group, another view of all groups for the group choice of a pupil, and the
// log of the current pupil. Every post is written through at once, so other programs see
// it.
class CentralTables : public QObject {
    Q_OBJECT
public:
    explicit CentralTables(db::Database& central, QObject* parent = nullptr);
    ~CentralTables() override;

    db::Database& database() const { return central_; }
    db::Table& pupilMaps() { return *pupilMaps_; }   // tbPupilMaps
    db::Table& pupilMaps2() { return *pupilMaps2_; } // tbPupilMaps2
    db::Table& pupils() { return *pupils_; }         // tbPupils
    db::Table& log() { return *log_; }               // tbLog

    // Opens groups, the second group view and pupils; the log waits for its page.
    void open();
    void openLog();
    void close();

    // Posts pending edits of groups and pupils (before a tab changes, a move, a close).
    void postPending();

    // "Nieuwe groep" and "Nieuwe leerling": post and start a new record.
    void newGroup();
    void newPupil();
    bool newPupilsAdded() const { return newPupilsAdded_; }

    // "Verwijder groep" and "Verwijder leerling" with their questions and refusals; true
    // when something was deleted or a new record cancelled.
    bool deleteGroup();
    bool deletePupil();

    // Exchanges the order of the current group with the one before (-1) or after (+1);
    // false when there is none. The cursor stays on the moved group.
    bool moveGroup(int direction);

    // After a pupil was given another group: post and read the pupils again, so a pupil
    // that left the group leaves the list.
    void pupilGroupChosen();

    // Reads the group list of the group choice again (its page is shown).
    void refreshGroupChoice();

private:
    void groupBeforeDelete(db::Table& group);
    void pupilBeforeDelete(db::Table& pupil);
    bool anyPupilOfGroupLocked();

    db::Database& central_;
    std::unique_ptr<db::Table> pupilMaps_;
    std::unique_ptr<db::Table> pupilMaps2_;
    std::unique_ptr<db::Table> pupils_;
    std::unique_ptr<db::Table> log_;
    bool newPupilsAdded_ = false;
    bool askPupilDelete_ = true;
};

} // namespace vnt::cdb
