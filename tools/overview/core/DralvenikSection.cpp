#include "common/report/presentation/PupilSentences.h"
#include "tools/overview/core/RichText.h"
#include "tools/overview/core/Sections.h"

#include <algorithm>

namespace vnt::overview {

namespace {

using report::kReportQuote;
using report::ReportNumber;
using report::RoundHalfEven;

bool isDictation(const DralvenikTurn& turn) {
    return turn.exerciseName.toLower().contains(QLatin1String("typ het woord"));
}

int scoreOf(const DralvenikTurn& turn) {
    return turn.itemCount == 0 ? 0 : RoundHalfEven(100.0 * turn.correctCount / turn.itemCount);
}

class DralvenikSection {
public:
    DralvenikSection(const DralvenikSnapshot& snapshot, TMakeRTF& out)
        : s_(snapshot), out_(out), name_(snapshot.firstName) {}

    void write() {
        RichSetFont(out_, QStringLiteral("Arial"), 12, kRichDefault);
        RichAppendStyledLine(out_, QStringLiteral("Dralvenik"), fsBold);
        RichSetFont(out_, QStringLiteral("Arial"), 10, kRichDefault);
        if (s_.settingsRecords == 1)
            body();
        else
            RichAppendLine(out_,
                           QStringLiteral("Er is in Dralvenik nog geen niveau ingesteld voor ") +
                               name_ + QLatin1Char('.'));
        RichAppendLine(out_, QString());
    }

private:
    void text(const QString& t) { RichAppendText(out_, t); }
    void line(const QString& t) { RichAppendLine(out_, t); }

    void body() {
        if (s_.locked) {
            text(name_ + QStringLiteral(" is op het ogenblik aan het oefenen."));
            return;
        }
        const int count = int(s_.turns.size());
        if (count == 0) {
            text(name_ + QStringLiteral(" heeft nog niet met de oefeningenmap ") + kReportQuote +
                 s_.mapName + kReportQuote + QStringLiteral(" gewerkt."));
            line(QString());
            return;
        }
        int sufficient = 0;
        for (const DralvenikTurn& turn : s_.turns)
            if (isDictation(turn) ? scoreOf(turn) >= s_.dictationNorm : turn.resultsOk)
                ++sufficient;
        text(name_ + QStringLiteral(" heeft de laatste ") + ReportNumber(count) +
             QStringLiteral(" beurten "));
        if (sufficient == 0)
            text(QStringLiteral("geen niveaus voldoende gemaakt"));
        else if (sufficient == 1)
            text(QStringLiteral("1 niveau voldoende gemaakt"));
        else
            text(ReportNumber(sufficient) + QStringLiteral(" niveaus voldoende gemaakt"));
        line(QStringLiteral(". "));
        if (count >= kTurnsInReport)
            difficulty(RoundHalfEven(100.0 * sufficient / count));
        dictationRemark();
        hardestWords();
        line(QString());
    }

    void difficulty(int q) {
        if (q <= 20)
            text(QStringLiteral("De oefeningen of instellingen zijn te moeilijk voor ") + name_ +
                 QStringLiteral(". "));
        else if (q <= 50)
            text(QStringLiteral("De oefeningen zijn moeilijk voor ") + name_ +
                 QStringLiteral(". "));
        else if (q <= 60)
            text(name_ + QStringLiteral(" kan de oefeningen met moeite aan. "));
        else if (q <= 80)
            text(name_ + QStringLiteral(" kan de oefeningen goed aan. "));
        else
            text(QStringLiteral("De oefeningen gaan ") + name_ +
                 QStringLiteral(" gemakkelijk af. "));
    }

    void dictationRemark() {
        int dictations = 0;
        int short_ = 0;
        for (const DralvenikTurn& turn : s_.turns)
            if (isDictation(turn)) {
                ++dictations;
                if (turn.itemCount <= 7)
                    ++short_;
            }
        if (dictations <= 5 || RoundHalfEven(100.0 * short_ / dictations) <= 40)
            return;
        text(name_ + QStringLiteral(" typt weining woorden bij de oefening: ") + kReportQuote +
             QStringLiteral("Typ het woord dat de juffrow zegt") + kReportQuote +
             QStringLiteral(". Dit is een dicteeoefening die de training van spellingscategorie "
                            "afrondt. "));
    }

    void hardestWords() {
        if (s_.personalWords.isEmpty())
            return;
        // The words list has the layout of the personal sums: count, word, date, answers.
        const QList<report::RecentMistake> words =
            report::RecentMistakes(s_.personalWords, s_.today);
        if (words.isEmpty())
            return;
        RichSetTabs(out_, {160, 230});
        QStringList entries;
        for (auto it = words.crbegin(); it != words.crend(); ++it)
            entries.append(it->item + QStringLiteral(" (") + it->answers + QStringLiteral(": ") +
                           ReportNumber(it->errors) + QLatin1Char(')'));
        if (entries.size() % 2 == 1)
            entries.append(QString());
        const qsizetype half = entries.size() / 2;
        text(QStringLiteral("De moeilijke-woordenlijst van ") + name_ +
             QStringLiteral(" bestaat uit "));
        text(ReportNumber(int(words.size())) + QStringLiteral(" woorden. "));
        text(QStringLiteral("De volgende woorden vindt ") + name_ +
             QStringLiteral(" het moeilijkst (van boven naar beneden en van links naar rechts)."));
        line(QString());
        line(QString());
        line(QString());
        for (qsizetype i = 0; i < half; ++i) {
            text(entries[i]);
            line(QLatin1Char('\t') + entries[i + half]);
        }
        line(QString());
        line(QStringLiteral("Achter ieder woord ziet u tussen haakjes hoe vaak het woord fout "
                            "gespeld is en welke fouten de leerling maakte. "));
    }

    const DralvenikSnapshot& s_;
    TMakeRTF& out_;
    QString name_;
};

} // namespace

void WriteDralvenikSection(const DralvenikSnapshot& snapshot, TMakeRTF& out) {
    DralvenikSection(snapshot, out).write();
}

} // namespace vnt::overview
