#include "common/report/presentation/PupilSentences.h"
#include "foundation/automation/ModuleFacts.h"
#include "tools/overview/core/RichText.h"
#include "tools/overview/core/Sections.h"

#include <algorithm>

namespace vnt::overview {

namespace {

using report::kReportQuote;
using report::ReportNumber;
using report::RoundHalfEven;

// How the texts name each automation set.
QString setName(int page) {
    switch (page) {
    case 44:
        return QStringLiteral("sommen tot 5");
    case 39:
        return QStringLiteral("sommen tot 10");
    case 40:
        return QStringLiteral("sommen tot 20");
    case 41:
        return QStringLiteral("sommen tot 20 (over het tiental)");
    case 45:
        return QStringLiteral("sommen tot 100");
    case 5:
        return QStringLiteral("tafels");
    }
    return {};
}

class ArithmeticSection : public report::PupilSentences {
public:
    ArithmeticSection(const ArithmeticSnapshot& snapshot, TMakeRTF& out)
        : PupilSentences(snapshot.pupil, optionsOf(), out), snap_(snapshot) {}

    void write() {
        RichSetFont(out_, QStringLiteral("Arial"), 12, kRichDefault);
        RichAppendStyledLine(out_, QStringLiteral("Vennolt"), fsBold);
        RichSetFont(out_, QStringLiteral("Arial"), 10, kRichDefault);
        if (p_.settingsRecords == 1)
            body();
        else
            RichAppendLine(out_,
                           QStringLiteral("Er is in Vennolt nog geen niveau ingesteld voor ") +
                               name_ + QLatin1Char('.'));
        RichAppendLine(out_, QString());
    }

private:
    static report::SentenceOptions optionsOf() {
        report::SentenceOptions options;
        options.impressionLeadingBlank = false;
        options.setBackNeedsExercise = true;
        return options;
    }

    void body() {
        if (p_.locked) {
            RichAppendText(out_, name_ + QStringLiteral(" is op het ogenblik aan het oefenen."));
            return;
        }
        if (!enoughData())
            return;
        impression();
        placeInMap();
        mapFinished();
        turns();
        shortOfTime();
        setBack();
        muchWork();
        testAdvice();
        aborted();
        automationLevels();
        hardestSums();
    }

    void automationLevels() {
        RichAppendLine(out_, QString());
        RichAppendLine(out_, QString());
        RichAppendStyledLine(out_, QStringLiteral("Automatiseringsniveaus"), fsBold);
        RichAppendText(out_, QStringLiteral("De leerling komt de automatiseringstrainingen "
                                            "automatisch tegen als hij/zij werkt in de "
                                            "oefeningenmap ") +
                                 kReportQuote + QStringLiteral("Vennolt groep 3-8") + kReportQuote +
                                 QStringLiteral(". "));
        RichAppendLine(out_, QStringLiteral("U kunt de automatiseringstrainingen ook apart "
                                            "toewijzen aan een kind."));
        RichAppendLine(out_, QString());
        for (const AutomationLevel& level : snap_.levels) {
            const automation::ModuleFacts* module = automation::FindModuleFacts(level.page);
            if (!module)
                continue;
            const QString name = setName(level.page);
            if (!level.fileExists) {
                RichAppendLine(out_,
                               name_ + QStringLiteral(" is nog niet aan de eindtraining van de ") +
                                   name +
                                   QStringLiteral(" begonnen (of de leerkracht heeft dit "
                                                  "niveau overgeslagen)."));
                continue;
            }
            const int percent = automation::RoundPercent(level.mastered, module->totalSumCount);
            if (percent < level.goal)
                RichAppendLine(out_, QStringLiteral("Van de ") + name + QStringLiteral(" is nu ") +
                                         ReportNumber(percent) +
                                         QStringLiteral("% klaar. Het doel is ") +
                                         ReportNumber(level.goal) + QStringLiteral("%."));
            else
                RichAppendLine(out_, QStringLiteral("De automatisering van de ") + name +
                                         QStringLiteral(" is afgerond."));
        }
    }

    void hardestSums() {
        const QString memo = s_.personalSums;
        if (memo.isEmpty())
            return;
        const QList<report::RecentMistake> lines = report::RecentMistakes(memo, snap_.today);
        if (lines.isEmpty())
            return;
        RichSetTabs(out_, {160, 230});
        QStringList entries;
        for (const report::RecentMistake& line : lines)
            if (line.errors > 1)
                entries.append(line.item + QStringLiteral(" (") + ReportNumber(line.errors) +
                               QLatin1Char(')'));
        if (entries.isEmpty())
            return;
        if (entries.size() % 2 == 1)
            entries.append(QString());
        const qsizetype half = entries.size() / 2;
        RichAppendLine(out_, QString());
        RichAppendLine(out_, QString());
        RichAppendLine(out_,
                       QStringLiteral("De moeilijkste sommen voor %1 in de afgelopen periode zijn:")
                           .arg(name_));
        RichAppendLine(out_, QString());
        for (qsizetype i = 0; i < half; ++i) {
            RichAppendLine(out_, entries[i]);
            RichAppendLine(out_, QLatin1Char('\t') + entries[i + half]);
            RichAppendLine(out_, QString());
        }
        RichAppendLine(out_, QString());
        RichAppendLine(out_, QStringLiteral("Achter iedere som staat tussen haakjes hoe vaak de "
                                            "som is aangeboden en foutief is gemaakt."));
    }

    const ArithmeticSnapshot& snap_;
};

} // namespace

void WriteArithmeticSection(const ArithmeticSnapshot& snapshot, TMakeRTF& out) {
    ArithmeticSection(snapshot, out).write();
}

} // namespace vnt::overview
