#pragma once

#include "engine/core/Colors.h"
#include "foundation/automation/ModuleFacts.h"
#include "foundation/lists/XStringList.h"
#include "platform/os/SharedFolderFile.h"

#include <QHash>
#include <QString>
#include <QStringList>

namespace vnt::automation {

// A sum line of a sum list as the module keeps it: every "|" with its blanks one blank,
// trimmed, every "_" a blank and every double blank one blank. Empty when nothing but blanks
// is left.
QString normalizeSumLine(const QString& line);

// The matrix cell of a sum: the sum without blanks, without "=" and without its answer
// slot ("30 + 4 = [34]" -> "30+4").
QString matrixCellId(const QString& sumStr);
// The text a matrix cell shows: the sum with blanks, without "=" and its answer.
QString matrixCellText(const QString& sumStr);

// A pupil's mastery of one module: one record per sum seen (StatusListSchema). A sum is
// mastered by the rule of IsMastered: answered right within the thinking time at least
// SumCorrectNorm times in a row.
class TStatusList : public TXStringList {
public:
    explicit TStatusList(int sumCorrectNorm = 1);

    int SumCorrectNorm() const { return sumCorrectNorm_; }
    void SetSumCorrectNorm(int norm) { sumCorrectNorm_ = norm; }

    // A missing or unreadable file gives an empty list.
    void Load(const QString& fileName);
    // Saves the whole list, making the lst folder when it is missing; false on failure.
    bool Save(const QString& fileName) const;
    // The same into a fresh file beside fileName, put in place by staged.commit().
    bool Stage(const QString& fileName, StagedFile& staged) const;

    bool IsMastered(int record) const;
    int MasteredCount() const;
    // 100 x mastered / records, rounded; 0 without records.
    int CheckStatusList() const;
    // 100 x mastered / the sums of the whole module, rounded; 0 without records.
    int CheckTotalResults(int totalSumCount) const;

    // The items of a test: every sum-list line that is not blank, normalised, in list
    // order. Each sum's count is set back to 0; a sum not yet in the list is added.
    QStringList PrepareTest(const QStringList& listLines);
    // The items of a practice: every sum not yet mastered, in list order.
    QStringList PracticeItems() const;

    // Makes the record of the sum current; false when the list has none.
    bool LocateSum(const QString& sumStr);
    // A checked answer on the current record: counted as offered, added to the answers,
    // and the count raised (right within time) or set back to 0.
    void RecordAnswer(const QString& typed, bool rightInTime);
    // A miss without an answer (a time-out): the count goes back to 0.
    void ResetCurrent();

    // A count of a record (CCorrectInTime, CAangeboden) as CountValue reads it.
    int CountOf(int record, const QString& field) const;
    // Sorts the records ascending by a count, read as CountOf does (the record list's own
    // sort refuses an empty field); records with equal counts keep their order.
    void SortList(const QString& field);

    // The matrix colour of every sum in the list: green mastered, white never right in
    // time, yellow on its way. Keyed by matrixCellId.
    QHash<QString, TColor> MatrixColours() const;

private:
    int sumCorrectNorm_;
};

} // namespace vnt::automation
