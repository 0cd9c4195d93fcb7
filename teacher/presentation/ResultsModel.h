#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

namespace vnt::db {
class Session;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// The turns of one pupil in the exercise map the pupil works in now, in the order they
// were made: only that pupil's rows of that map are read (a range on the pupil and map
// key). Every field whose meaning depends on the screen has a display field beside it
// ("StatusText", ...) that reads "n.v.t." where the screen keeps no such value, so the
// grid, the printout and the export show the same texts.
class ResultsModel {
public:
    ResultsModel(db::Session& session, int pupilNo, const QString& firstName);
    ~ResultsModel();

    db::Table& tbResults() { return *results_; }
    int pupilNo() const { return pupilNo_; }
    int exerciseMapNo() const { return exerciseMapNo_; }
    const QString& firstName() const { return firstName_; }

    // The columns of the grid, the printout and the export: field and title.
    static QList<QPair<QString, QString>> Columns();

    bool hasTurns() const;
    // Makes the turn with this key current; false when it is not one of the shown turns.
    bool positionOn(qint64 resultNo);
    // The work report of the current turn, one entry a line; none without turns.
    QStringList reportLines() const;
    // Deletes every shown turn with its work report, all or none. The question comes
    // first (ResultsDeleteQuestion); false when the user said No or nothing was shown.
    bool deleteAllAfterConfirmation();

private:
    void addDisplayFields();

    std::unique_ptr<db::Table> results_;
    int pupilNo_;
    int exerciseMapNo_ = 0;
    QString firstName_;
};

} // namespace vnt::teacher
