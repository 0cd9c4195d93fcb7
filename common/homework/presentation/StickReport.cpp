#include "common/homework/presentation/StickReport.h"

#include "common/homework/presentation/StickFiles.h"
#include "foundation/XDos.h"
#include "platform/text/Win1252.h"

#include <QFile>
#include <algorithm>

namespace vnt::homework {

namespace {
// A busy stick's 10,000 lines take about a megabyte; a larger file is read up to here, so
// a few huge lines do not hide the lines after them and a file of any size ends the read.
constexpr qint64 kMaxResultBytes = 64 * 1024 * 1024;
constexpr qint64 kResultPieceBytes = 64 * 1024;
// The bounds the teacher program sets on a pupil's settings.
constexpr std::int32_t kMaxSetting = 999;

// The number as text when it lies within [low, high]; empty otherwise.
QString saneNumber(std::int32_t value, std::int32_t low, std::int32_t high,
                   const QString& unit = {}) {
    return value >= low && value <= high ? QString::number(value) + unit : QString();
}
} // namespace

StickReportDecision DecideStickReport(const QString& mount) {
    using Step = StickReportDecision::Step;
    StickReportDecision decision;
    const QString identity = ReadStickIdentity(mount);
    if (identity.isEmpty()) {
        decision.step = Step::NotAvailable;
        return decision;
    }
    if (identity != kOwnIdentity) {
        decision.step = Step::Foreign;
        return decision;
    }
    try {
        ReadPupilDat(mount, decision.rec);
    } catch (const StickError&) {
        decision.step = Step::PupilDataMissing;
        return decision;
    }
    decision.written = GetFileDate(StickFile(mount, kPupilDatName));
    decision.step = Step::ShowReport;
    return decision;
}

QString ProgressSentence(const THuiswerkRec& rec) {
    if (rec.DoneCount == 0)
        return rec.FirstName + QStringLiteral(" heeft nog geen oefening afgemaakt");
    if (rec.AllDone == 1)
        return rec.FirstName + QStringLiteral(" is klaar met alle oefeningen");
    if (rec.DoneCount < 0 || rec.DoneCount > kMaxSetting)
        return {};
    return rec.FirstName + QStringLiteral(" heeft %1 oefeningen gemaakt").arg(rec.DoneCount);
}

HuiswerkVerslagLabels ReportLabels(const THuiswerkRec& rec, const QDateTime& written) {
    HuiswerkVerslagLabels labels;
    labels.naam = rec.FirstName;
    labels.datum = written.toString(QStringLiteral("d-M-yyyy H:mm:ss"));
    labels.vooruitgang = ProgressSentence(rec);
    labels.mapNaam = rec.ExerciseMapName;
    labels.aantalOef = saneNumber(rec.ListCount, 0, kMaxStickLists);
    labels.aantalSom = saneNumber(rec.MaxItems, 0, kMaxSetting);
    labels.maxDenktijd = saneNumber(rec.DenkTijd, 0, kMaxSetting, QStringLiteral(" sec"));
    labels.herkansing = saneNumber(rec.SkipWordCount, 0, kMaxSetting);
    labels.norm7 = saneNumber(rec.PercCorrect, 0, 100, QStringLiteral("%"));
    return labels;
}

std::optional<QStringList> ReadResultLines(const QString& mount) {
    QFile file;
    if (!OpenStickFile(mount, kResultsName, file))
        return std::nullopt;
    // Read in pieces, so a huge line costs time to pass over but no memory, and the lines
    // after it are still found.
    QStringList lines;
    QString line;
    bool lastWasCr = false;
    qint64 total = 0;
    while (lines.size() < kMaxResultLines && total < kMaxResultBytes) {
        const QByteArray piece = file.read(std::min(kResultPieceBytes, kMaxResultBytes - total));
        if (piece.isEmpty())
            break;
        total += piece.size();
        const QString text = decodeWin1252(piece);
        for (qsizetype i = 0; i < text.size() && lines.size() < kMaxResultLines; ++i) {
            const QChar c = text[i];
            const bool afterCr = lastWasCr;
            lastWasCr = c == QLatin1Char('\r');
            if (c == QLatin1Char('\n') && afterCr)
                continue; // the second half of CR LF
            if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                lines << line;
                line.clear();
            } else if (line.size() < kMaxResultLineLength) {
                line += c.unicode() < 0x20 || c.unicode() == 0x7F ? QChar(QLatin1Char(' ')) : c;
            }
        }
    }
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    if (!line.isEmpty() && lines.size() < kMaxResultLines)
        lines << line;
    return lines;
}

} // namespace vnt::homework
