/*
 * Keeps a pupil's progress per sum as text records and derives test items, practice items,
 * percentages and matrix colours from it. Sum text is the key: normalizeSumLine brings sum lines
 * to one form before they are looked up or stored, and matrixCellId turns a stored sum into the
 * key of its cell. LocateSum and PrepareTest move the current record, and RecordAnswer and
 * ResetCurrent write to whichever record is current, so the right one must be located first.
 */
#include "plugins/automation/core/StatusList.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace vnt::automation {

namespace {
const QString kSumStr = QStringLiteral("SumStr");
const QString kUitkomst = QStringLiteral("UitkomstStr");
const QString kAangeboden = QStringLiteral("CAangeboden");

// Cuts from the first "[" to the next "]" and leaves text without such a pair as it is.
QString withoutAnswerSlot(const QString& text) {
    const qsizetype open = text.indexOf(QLatin1Char('['));
    if (open < 0)
        return text;
    const qsizetype close = text.indexOf(QLatin1Char(']'), open);
    if (close < 0)
        return text;
    return text.left(open) + text.mid(close + 1);
}
} // namespace

QString normalizeSumLine(const QString& line) {
    // The list's own separator cannot stand in a record: with the blanks around it, it
    // becomes one blank, as in the mistakes list.
    static const QRegularExpression separator(QStringLiteral("[ ]*\\|[ ]*"));
    QString text = line;
    text.replace(separator, QStringLiteral(" "));
    text = text.trimmed();
    // This comes after the trim, so a "_" at either end stays as a blank: "_3 + 4" becomes " 3 +
    // 4". The last trim below only tests for an empty line.
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text.trimmed().isEmpty() ? QString() : text;
}

QString matrixCellId(const QString& sumStr) {
    QString id = sumStr;
    id.remove(QLatin1Char(' '));
    id.remove(QLatin1Char('='));
    return withoutAnswerSlot(id);
}

QString matrixCellText(const QString& sumStr) {
    QString text = withoutAnswerSlot(sumStr);
    text.remove(QLatin1Char('='));
    return text.simplified();
}

TStatusList::TStatusList(int sumCorrectNorm)
    : TXStringList(StatusListSchema), sumCorrectNorm_(sumCorrectNorm) {
}

// The second clear drops whatever a failed load may have left behind.
void TStatusList::Load(const QString& fileName) {
    clear();
    if (!LoadFromFile(fileName))
        clear();
    First();
}

bool TStatusList::Save(const QString& fileName) const {
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    return SaveToFile(fileName);
}

bool TStatusList::Stage(const QString& fileName, StagedFile& staged) const {
    const QString folder = QFileInfo(fileName).absolutePath();
    if (!QDir().mkpath(folder))
        return false;
    return StageToFile(fileName, staged);
}

// An unknown field, a record number out of range and a record too short for the field are all
// tolerated; the first two give 0 at once.
int TStatusList::CountOf(int record, const QString& field) const {
    const int index = GetFieldIndex(field);
    if (record < 0 || record >= RecordCount() || index < 0)
        return 0;
    return CountValue(fieldsOf(at(record)).value(index));
}

// Each count is read once into a pair with its whole record line, then the sorted lines are
// written back in place. The current record is set to the first, because the old position may now
// hold another sum.
void TStatusList::SortList(const QString& field) {
    if (GetFieldIndex(field) < 0)
        return;
    QList<QPair<int, QString>> keyed;
    keyed.reserve(RecordCount());
    for (int i = 0; i < RecordCount(); ++i)
        keyed.append({CountOf(i, field), at(i)});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (int i = 0; i < keyed.size(); ++i)
        (*this)[i] = keyed.at(i).second;
    First();
}

bool TStatusList::IsMastered(int record) const {
    // The namespace must be named: the plain name would find this method itself, which takes no
    // norm.
    return automation::IsMastered(CountOf(record, CorrectInTimeField), sumCorrectNorm_);
}

int TStatusList::MasteredCount() const {
    return automation::MasteredCount(*this, sumCorrectNorm_);
}

int TStatusList::CheckStatusList() const {
    return RecordCount() == 0 ? 0 : RoundPercent(MasteredCount(), RecordCount());
}

int TStatusList::CheckTotalResults(int totalSumCount) const {
    return MasteryPercent(*this, sumCorrectNorm_, totalSumCount);
}

QStringList TStatusList::PrepareTest(const QStringList& listLines) {
    // The records by their sum, matched without regard to case as Locate does, found once:
    // a list of many thousands of sums is then prepared in time linear in its length.
    // The first record of a sum is the one Locate would find.
    const int sumIndex = GetFieldIndex(kSumStr);
    QHash<QString, int> recordOfSum;
    recordOfSum.reserve(RecordCount() + listLines.size());
    // Runs backwards because insert replaces an earlier entry: if records 2 and 5 hold the same
    // sum, 2 is inserted last and stays.
    for (int i = RecordCount() - 1; i >= 0; --i)
        recordOfSum.insert(fieldsOf(at(i)).value(sumIndex).toCaseFolded(), i);

    QStringList items;
    items.reserve(listLines.size());
    for (const QString& line : listLines) {
        const QString sum = normalizeSumLine(line);
        if (sum.isEmpty())
            continue;
        // A line that occurs twice gives two items, but both share one record.
        items << sum;
        const QString key = sum.toCaseFolded();
        const auto found = recordOfSum.constFind(key);
        if (found != recordOfSum.constEnd()) {
            SetRP(*found);
            SetValueByName(CorrectInTimeField, 0);
        } else {
            AddRecord();
            SetValueByName(kSumStr, sum);
            // Without this a repeat of the new sum further down would add a second record.
            recordOfSum.insert(key, RP());
        }
    }
    return items;
}

QStringList TStatusList::PracticeItems() const {
    QStringList items;
    const int sumIndex = GetFieldIndex(kSumStr);
    for (int i = 0; i < RecordCount(); ++i) {
        if (IsMastered(i))
            continue;
        const QStringList fields = fieldsOf(at(i));
        if (sumIndex < fields.size())
            items << fields.at(sumIndex);
    }
    return items;
}

bool TStatusList::LocateSum(const QString& sumStr) {
    return Locate(kSumStr, sumStr);
}

// Answers pile up as "6, 7", while the count in time is a run: after two right answers one wrong
// or late one takes it back to 0.
void TStatusList::RecordAnswer(const QString& typed, bool rightInTime) {
    IncValueByName(kAangeboden, 1);
    const QString answers = GetValueAsString(kUitkomst);
    SetValueByName(kUitkomst, answers.isEmpty() ? typed : answers + QStringLiteral(", ") + typed);
    if (rightInTime)
        IncValueByName(CorrectInTimeField, 1);
    else
        SetValueByName(CorrectInTimeField, 0);
}

void TStatusList::ResetCurrent() {
    SetValueByName(CorrectInTimeField, 0);
}

// Mastery is tested first, so with a norm of 3 a count of 0 is white, 1 and 2 are yellow and 3 is
// green. If two records share a cell id, the later one decides the colour.
QHash<QString, TColor> TStatusList::MatrixColours() const {
    QHash<QString, TColor> colours;
    const int sumIndex = GetFieldIndex(kSumStr);
    for (int i = 0; i < RecordCount(); ++i) {
        const QStringList fields = fieldsOf(at(i));
        if (sumIndex >= fields.size())
            continue;
        const QString id = matrixCellId(fields.at(sumIndex));
        if (IsMastered(i))
            colours.insert(id, clGreen);
        else if (CountOf(i, CorrectInTimeField) <= 0)
            colours.insert(id, clWhite);
        else
            colours.insert(id, clYellow);
    }
    return colours;
}

} // namespace vnt::automation
