#pragma once

#include "foundation/MakeRtf.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace vnt::report {

// The number of last turns every judgement of the report looks at.
inline constexpr int kReportTurns = 8;

// One results row of a pupil in the pupil's current exercise map.
struct ReportResult {
    QString status; // one of the route's status values (foundation/RouteStatus.h)
    bool resultsOk = false;
    int exercisePageNo = 0;
    int itemCount = 0;
    int bt = 0; // items answered too late
    int afgebroken = 0;
    QString exerciseName;
    QDate date;
};

// An exercise of the pupil's map, in the map's order.
struct ReportExercise {
    int exerciseNo = 0;
    int orderNo = 0;
    int tag = 0; // 2 heading, 1 subheading
    int level = 0;
    int pageNo = 0;
    QString name;
};

// The settings record of a pupil, as far as the report reads it.
struct ReportSettings {
    int exerciseMapNo = 0;
    int exerciseNo = 0;
    int tag = 0;
    QString status;
    int testLevelCount = 0;
    int orgExerciseNo = 0;
    int deltaThinkingTime = 0;
    int teruggezet = 0;
    int teruggezet1VanExerciseNo = 0;
    QList<bool> passed; // per automation module, in the order of AllModuleFacts
    QString personalSums;
};

struct ReportPupil {
    int pupilNo = 0;
    QString firstName;
    bool locked = false;     // the pupils record is held by another program now
    int settingsRecords = 1; // the report needs exactly one
    ReportSettings settings;
    std::optional<QString> mapName; // empty when the current map is not found
    // The newest turns in the current map (at least the last kReportTurns), oldest first,
    // and how many turns the map holds in all when more were counted than read.
    QList<ReportResult> results;
    int turnCount = 0;
    QList<ReportExercise> exercises; // of the current map, in order
    // Exercises anywhere by number (the set-back and repeat exercises), for their names.
    QList<ReportExercise> otherExercises;
    QList<bool> statusFileExists; // per automation module, in the order of AllModuleFacts
};

// Everything the report is made of, read beforehand.
struct ReportSnapshot {
    QString groupName;
    QDate today;
    bool wholeGroup = true; // with the group heading
    bool adaptThinkingTime = false;
    int minSpeedCorrect = 0;
    QList<ReportPupil> pupils;
};

// The turns of the pupil in the current map.
int TurnCount(const ReportPupil& pupil);
// The group average of turns: total / pupils, rounded; 0 without pupils.
int GroupAverage(const ReportSnapshot& snapshot);
// Writes the report into the builder (cleared first for a whole group).
void WriteTextReport(const ReportSnapshot& snapshot, TMakeRTF& out);
// The section of one pupil (after the name, which it writes too).
void WritePupilSection(const ReportPupil& pupil, const ReportSnapshot& snapshot, int groupAverage,
                       TMakeRTF& out);

inline const QString kReportWindowTitle = QStringLiteral("Tekstrapportage");
inline const QString kReportTitle = QStringLiteral("Tekstverslag Vennolt");
inline const QString kReportDocumentTitle = QStringLiteral("Rapportage Vennolt 3");

} // namespace vnt::report
