#pragma once

#include "common/homework/presentation/HuiswerkRec.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

namespace vnt::homework {

inline const QString kStickNotAvailableText = QStringLiteral("De usb-stick is niet beschikbaar.");
inline const QString kNotPractisedText =
    QStringLiteral("Er is nog niet geoefend met deze huiswerk usb-stick");

// What reading a stick back comes to.
struct StickReportDecision {
    enum class Step {
        ShowReport,       // a stick of this system with its pupil record: rec is filled
        PupilDataMissing, // kPupilDataMissingText
        NotAvailable,     // no identity: kStickNotAvailableText
        Foreign,          // a stick of another product: nothing happens
    };
    Step step = Step::NotAvailable;
    THuiswerkRec rec;
    QDateTime written; // the modification time of pupil.dat
};

// Reads the identity and, on a stick of this system, pupil.dat; never writes.
StickReportDecision DecideStickReport(const QString& mount);

// The value labels of the report form.
struct HuiswerkVerslagLabels {
    QString naam;
    QString datum;
    QString vooruitgang;
    QString mapNaam;
    QString aantalOef;
    QString aantalSom;
    QString maxDenktijd;
    QString herkansing;
    QString norm7;
};
// The stick is written by the home program and may hold anything: a number of the pupil
// record is shown only when it is one the programs could have written (a percentage from 0
// to 100, at most ten lists, the other settings and the count of exercises from 0 to 999);
// any other leaves its label empty.
HuiswerkVerslagLabels ReportLabels(const THuiswerkRec& rec, const QDateTime& written);
// How far the pupil came at home: no exercise yet, all done (AllDone 1 wins), or the count;
// empty when the count is not one a pupil could have made.
QString ProgressSentence(const THuiswerkRec& rec);

// results.txt holds at most this many lines for the report; the rest is left out.
inline constexpr int kMaxResultLines = 10000;
// A line of results.txt is a sum with its answer or a heading; a longer one is cut here.
inline constexpr int kMaxResultLineLength = 500;
// The lines of results.txt (Windows-1252; CR LF, LF or CR), at most kMaxResultLines of at
// most kMaxResultLineLength characters each, with control characters shown as blanks;
// nothing when the file is missing or not a plain file.
std::optional<QStringList> ReadResultLines(const QString& mount);

} // namespace vnt::homework
