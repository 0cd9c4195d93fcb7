#include "common/homework/presentation/StickReport.h"

#include "common/homework/presentation/StickFiles.h"
#include "foundation/XDos.h"
#include "platform/text/Win1252.h"

namespace vnt::homework {

namespace {
// Room for the 10,000 lines of a busy stick; a larger file is read up to here.
constexpr qint64 kMaxResultBytes = 4 * 1024 * 1024;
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
    const std::optional<QByteArray> bytes = ReadStickFile(mount, kResultsName, kMaxResultBytes);
    if (!bytes)
        return std::nullopt;
    QString text = decodeWin1252(*bytes);
    QStringList lines;
    QString line;
    auto flush = [&] {
        lines << line;
        line.clear();
    };
    for (qsizetype i = 0; i < text.size() && lines.size() < kMaxResultLines; ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            flush();
        } else if (c == QLatin1Char('\n')) {
            flush();
        } else if (line.size() < kMaxResultLineLength) {
            line += c.unicode() < 0x20 || c.unicode() == 0x7F ? QChar(QLatin1Char(' ')) : c;
        }
    }
    if (!line.isEmpty() && lines.size() < kMaxResultLines)
        lines << line;
    return lines;
}

} // namespace vnt::homework
