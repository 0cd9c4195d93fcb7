#pragma once

#include "common/report/presentation/TextReport.h"

namespace vnt::report {

// The double quote the sentences put around map and exercise names, and the short date.
inline const QString kReportQuote = QStringLiteral("\"");
inline const QString kReportShortDate = QStringLiteral("d-M-yyyy");

// Rounds halves to the even neighbour, as every percentage of the reports does.
int RoundHalfEven(double value);
QString ReportNumber(int value);

// A record of a pupil's mistakes list (personal sums, or a spelling product's words).
struct RecentMistake {
    int errors = 0;
    QString item;    // the sum or the word
    QString answers; // the wrong answers given
};
// The records of a mistakes list not aged out by today, fewest mistakes first (equal counts
// keep their order). A count that is no number reads as 0; a date that cannot be read keeps
// its record, as the pupil's own list does.
QList<RecentMistake> RecentMistakes(const QString& memo, const QDate& today);

// What differs between the written report of the teacher program and the care overview,
// which judge a pupil's last turns with the same sentences.
struct SentenceOptions {
    bool adaptThinkingTime = false; // the adaptive thinking time is on: no hint to it
    bool automaticTestMode = false; // the automatic test mode is on: no hint to it
    bool impressionLeadingBlank = true;
    // A set-back sentence needs the exercise the pupil was set back from; without it the
    // sentence is left out instead of naming an empty exercise.
    bool setBackNeedsExercise = false;
};

// The sentences on one pupil's last turns in the current exercise map, written into the
// builder in the order the caller asks for them.
class PupilSentences {
public:
    PupilSentences(const ReportPupil& pupil, const SentenceOptions& options, TMakeRTF& out);

    // The gates: false (after saying why) when the turns are too few to judge.
    bool enoughData();
    void impression();
    void placeInMap();
    void mapFinished();
    void turns();
    void shortOfTime();
    void setBack();
    void muchWork();
    void testAdvice();
    void aborted();

protected:
    int okCount() const;
    const ReportExercise* findExercise(int exerciseNo) const;

    const ReportPupil& p_;
    const ReportSettings& s_;
    SentenceOptions options_;
    TMakeRTF& out_;
    QString name_;
    QList<ReportResult> last_; // the last turns, oldest first
};

} // namespace vnt::report
