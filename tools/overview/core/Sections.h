#pragma once

#include "common/report/presentation/TextReport.h"
#include "foundation/MakeRtf.h"
#include "tools/overview/core/Syllables.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The care overview of one pupil: a header and one section per product, each written from
// a snapshot read beforehand, so the sentences are tested without databases.
namespace vnt::overview {

// The number of last turns every judgement looks at.
inline constexpr int kTurnsInReport = 8;

// "Zaxo Orvek <full name> <date>" and the paragraph on what the report covers.
void WriteReportHeader(const QString& fullName, const QDate& today, TMakeRTF& out);

// A number with a decimal comma: the shortest form ("0,2"), or with a fixed number of
// decimals ("1,00").
QString DecimalText(double value, int decimals = -1);

// --- Vennolt ---------------------------------------------------------------------------

// One automation set of the pupil: its status list and the norm and goal of its settings.
struct AutomationLevel {
    int page = 0; // the module's screen
    bool fileExists = false;
    int mastered = 0; // lines whose mastery count reaches the norm
    int norm = 0;
    int goal = 0; // the percentage that finishes the set
};

struct ArithmeticSnapshot {
    QDate today;
    // The pupil as the text report reads it; settingsRecords 0 without a settings record.
    report::ReportPupil pupil;
    QList<AutomationLevel> levels; // in the order of AllModuleFacts
};

void WriteArithmeticSection(const ArithmeticSnapshot& snapshot, TMakeRTF& out);

// --- Scintor ---------------------------------------------------------------------------

struct ScintorTurn {
    int wordListNo = 0;
    bool typeOver = false; // typing practice
    int standardList = 0;  // 2: a reading text
};

struct ScintorTypedWord {
    QString word;
    int typedCorrect = 0;
    int totalTyped = 0;
};

struct ScintorSnapshot {
    QString firstName;
    int settingsRecords = 0;
    bool locked = false;
    std::optional<QString> mapName;
    QList<ScintorTurn> turns; // in the current word-list map, oldest first
    // The current list and the list of the turn eight places before the newest.
    QString currentListName;
    QString currentListLines;
    int currentListPage = 0;
    int earlierListPage = 0;
    double flashDuration = 0; // ScintorDuurOplezen
    double pauseDuration = 0; // PauzeDuurOplezen
    QString typingDuration;   // ScintorDuurNaTypen as the field shows it
    int normReading = 0;      // NormOplezen
    int normTyping = 0;       // NormNatypen
    int displayMode = 0;      // ToonWijze
    int sticky = 0;
    int typeCorrectNorm = 0;
    QList<ScintorTypedWord> typeList; // the pupil's typing words in the table's order
};

// The name of a display mode in the texts; empty for an unknown value.
QString DisplayModeName(int mode);
// The first word of a word list, with punctuation counted as letters.
QString FirstWordOfList(const QString& lines);

void WriteScintorSection(const ScintorSnapshot& snapshot, TSyllables& syllables, TMakeRTF& out);

// --- Dralvenik -------------------------------------------------------------------------

struct DralvenikTurn {
    QString exerciseName;
    int itemCount = 0;
    int correctCount = 0;
    bool resultsOk = false;
};

struct DralvenikSnapshot {
    QDate today;
    QString firstName;
    int settingsRecords = 0;
    bool locked = false;
    QString mapName;
    int dictationNorm = 0; // Ex8PercCorrect
    QString personalWords;
    QList<DralvenikTurn> turns; // all in the current map
};

void WriteDralvenikSection(const DralvenikSnapshot& snapshot, TMakeRTF& out);

// A product whose database, table or field cannot be read: its heading and one line.
void WriteUnreadableSection(const QString& product, TMakeRTF& out);
// A product installed beside the overview that has no database yet: its heading and one line.
void WriteNoDataSection(const QString& product, TMakeRTF& out);

// --- Morvane ---------------------------------------------------------------------------

struct TextsSnapshot {
    QString firstName;
    bool folderExists = false;
    QStringList files; // full paths
};

void WriteTextsSection(const TextsSnapshot& snapshot, TMakeRTF& out);

} // namespace vnt::overview
