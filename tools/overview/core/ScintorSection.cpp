#include "common/report/presentation/PupilSentences.h"
#include "engine/core/StreamParser.h"
#include "tools/overview/core/RichText.h"
#include "tools/overview/core/Sections.h"

#include <cstdlib>

namespace vnt::overview {

namespace {

using report::kReportQuote;
using report::ReportNumber;
using report::RoundHalfEven;

const QString kSentenceListTail1 =
    QStringLiteral("Als %1 de lijst een aantal malen geoefend heeft, dan kunt ");
const QString kSentenceListTail2 = QStringLiteral(" u %1 met de hand een lijst vooruit zetten. ");

class ScintorSection {
public:
    ScintorSection(const ScintorSnapshot& snapshot, TSyllables& syllables, TMakeRTF& out)
        : s_(snapshot), syllables_(syllables), out_(out), name_(snapshot.firstName) {}

    void write() {
        RichSetFont(out_, QStringLiteral("Arial"), 12, kRichDefault);
        RichAppendStyledLine(out_, QStringLiteral("Scintor"), fsBold);
        RichSetFont(out_, QStringLiteral("Arial"), 10, kRichDefault);
        if (s_.settingsRecords == 1)
            body();
        else
            RichAppendLine(out_,
                           QStringLiteral("Er is in Scintor nog geen niveau ingesteld voor ") +
                               name_ + QLatin1Char('.'));
        RichAppendLine(out_, QString());
    }

private:
    void text(const QString& t) { RichAppendText(out_, t); }
    void line(const QString& t) { RichAppendLine(out_, t); }
    QString quoted(const QString& t) const { return kReportQuote + t + kReportQuote; }

    int progress() const { return s_.currentListPage - s_.earlierListPage; }
    int rate() const { return RoundHalfEven(progress() / double(kTurnsInReport) * 100.0); }

    void body() {
        if (s_.locked) {
            text(name_ + QStringLiteral(" is op het ogenblik aan het oefenen."));
            return;
        }
        const int count = int(s_.turns.size());
        if (count > 0 && s_.turns.last().standardList == 2) {
            readingTextStatus();
        } else if (count > 0 && s_.turns.last().typeOver) {
            typingStatus();
            typeList();
        } else if (count >= kTurnsInReport) {
            status();
            difficulty();
            advice();
        } else if (count > 0) {
            RichAppendStyledText(out_,
                                 name_ + QStringLiteral(" heeft pas ") + ReportNumber(count) +
                                     QStringLiteral(" keer met de woordenlijstmap ") +
                                     quoted(s_.mapName.value_or(QString())) +
                                     QStringLiteral(" gewerkt. Daar kan ik nog niets over "
                                                    "zeggen."),
                                 fsItalic);
        } else {
            RichAppendStyledText(out_,
                                 QStringLiteral("%1 heeft nog niet met de woordenlijstmap \"%2\" "
                                                "gewerkt.")
                                     .arg(name_, s_.mapName.value_or(QString())),
                                 fsItalic);
        }
    }

    void readingTextStatus() {
        text(name_ + QStringLiteral(" heeft het laatst gewerkt met aan snellezen van teksten. "));
        text(name_ + QStringLiteral(" werkt nu aan de tekst: ") + s_.currentListName +
             QStringLiteral(". "));
    }

    void typingStatus() {
        text(name_ +
             QStringLiteral(" heeft het laatst gewerkt aan het natypen van de woordenlijst. "));
        text(name_ + QStringLiteral(" werkt nu aan de lijst: ") + s_.currentListName +
             QStringLiteral(". "));
        line(QStringLiteral("De toonwijze is ") + quoted(DisplayModeName(s_.displayMode)) +
             QStringLiteral(", de scintorduur ") + s_.typingDuration + QStringLiteral(" sec. "));
    }

    void status() {
        text(name_ + QStringLiteral(" heeft nu ") + ReportNumber(int(s_.turns.size())));
        text(QStringLiteral(" keer met de woordenlijstmap ") +
             quoted(s_.mapName.value_or(QString())) + QStringLiteral(" gewerkt. "));
        line(QStringLiteral("De toonwijze is ") + quoted(DisplayModeName(s_.displayMode)) +
             QStringLiteral(", de scintorduur ") + DecimalText(s_.flashDuration) +
             QStringLiteral(" sec. "));
        text(name_ + QStringLiteral(" is de laatste ") + ReportNumber(kTurnsInReport) +
             QStringLiteral(" beurten "));
        const int d = progress();
        if (d == 0)
            text(QStringLiteral("niet vooruit gegaan"));
        else if (d == 1)
            text(QStringLiteral("1 niveau vooruit gegegaan"));
        else if (d >= 2)
            text(ReportNumber(d) + QStringLiteral(" niveaus vooruit gegegaan"));
        else if (d == -1)
            text(QStringLiteral("1 niveau achteruitgegaan "));
        else
            text(ReportNumber(std::abs(d)) + QStringLiteral(" niveaus achteruit gegaan "));
        if (d > kTurnsInReport) {
            text(QStringLiteral(" (als de vooruitgang groter is dan het aantal beurten, "));
            text(QStringLiteral("dan is de leerling waarschijnlijk door de leerkracht vooruit "
                                "gezet)"));
        }
        if (d < 0) {
            text(QStringLiteral(" (als de leerling achteruit is gegaan, "));
            text(QStringLiteral("dan is de leerling waarschijnlijk door de leerkracht achteruit "
                                "gezet)"));
        }
        text(QStringLiteral(". "));
    }

    void difficulty() {
        const int r = rate();
        if (r < 0 || r > 100)
            return;
        if (r <= 20)
            text(QStringLiteral("De woordenlijsten of instellingen zijn te moeilijk voor ") +
                 name_ + QLatin1Char('.'));
        else if (r <= 30)
            text(QStringLiteral("De woordenlijsten zijn goed te doen voor ") + name_ +
                 QLatin1Char('.'));
        else if (r >= 40 && r <= 60)
            text(name_ + QStringLiteral(" kan de woordenlijsten goed aan."));
        else if (r > 60)
            text(QStringLiteral("De woordenlijsten of instellingen zijn te gemakkelijk voor ") +
                 name_ + QLatin1Char('.'));
    }

    bool sentenceList() const {
        return FirstWordOfList(s_.currentListLines).contains(QLatin1Char('_'));
    }

    bool multiSyllableList() const {
        const QString first = FirstWordOfList(s_.currentListLines);
        return !first.contains(QLatin1Char('_')) && syllables_.GetSyllableCount(first) > 1;
    }

    void advice() {
        const int r = rate();
        // A negative rate falls in no band: the teacher set the pupil back by hand.
        if (r >= 0 && r <= 20)
            slowAdvice();
        else if (r > 60 && r <= 100)
            fastAdvice();
    }

    void sentenceListTail() {
        text(kSentenceListTail1.arg(name_));
        text(kSentenceListTail2.arg(name_));
    }

    void slowAdvice() {
        if (s_.flashDuration < 1) {
            double proposed = s_.flashDuration + 0.2;
            if (proposed > 1)
                proposed = 1.0;
            line(QString());
            text(QStringLiteral("U kunt proberen om ") + name_ +
                 QStringLiteral(" wat meer tijd geven door de scintorduur "));
            text(QStringLiteral("in te stellen op ") + DecimalText(proposed, 2) +
                 QStringLiteral(". "));
            text(QStringLiteral("Later kunt u deze woordenlijsten dan nog eens oefenen met een "
                                "kortere scintorduur "));
            text(QStringLiteral("(tussen de 0,2 en 0,3 sec.). "));
        }
        const int norm = s_.normReading;
        if (norm > 30 && norm <= 60) {
            text(QStringLiteral("U kunt de norm voor de volgende lijst misschien verlagen naar ") +
                 ReportNumber(std::max(30, norm - 5)) + QStringLiteral(". "));
        } else if (norm > 60) {
            line(QString());
            text(QStringLiteral("De door u ingestelde norm voor de volgende lijst van "));
            text(ReportNumber(norm) + QStringLiteral(" woorden per minuut, ligt erg hoog."));
            text(QStringLiteral("Als vuistregel hanteert u als norm tot 45 als het om woorden "
                                "gaat en "));
            text(QStringLiteral("tot 60 als u letters scintort. Dit zijn richtlijnen, u moet ze "
                                "aanpassen "));
            text(QStringLiteral("aan de individuele leerling."));
        }
        switch (s_.displayMode) {
        case 0:
            if (multiSyllableList()) {
                line(QString());
                text(QStringLiteral("Ik zie dat de de huidige woordenlijst uit "
                                    "meerlettergrepige woorden "));
                text(QStringLiteral("bestaat. U kunt de woorden dan misschien beter eerst in "
                                    "lettergrepen oefenen. "));
                text(QStringLiteral("Als dat goed gaat, kunt u de woordenlijst nog eens oefenen "
                                    "zonder "));
                text(QStringLiteral("lettergrepen. "));
            }
            if (sentenceList()) {
                line(QString());
                text(QStringLiteral("Ik zie dat de huidige woordenlijst uit zinnen bestaat. "));
                text(QStringLiteral("Hierbij is het resultaat van miner belang. Het gaat om de "
                                    "oefening op zich. "));
                sentenceListTail();
            }
            break;
        case 1:
            line(QString());
            text(QStringLiteral("Bij het scintoren van woorden in letters is het al gauw moeilijk "
                                "om de norm "));
            text(QStringLiteral("te halen omdat het vrij langzaam gaat. Als u een lijst dus een "
                                "aantal keren in "));
            text(QStringLiteral("letters heeft geoefend, moet u daarom de lijst ook eens met "
                                "\"het gehele woord\" "));
            text(QStringLiteral("(het woord komt dan in één keer) proberen. "));
            break;
        case 3:
            line(QString());
            text(QStringLiteral("U kunt de woordenlijst misschien eerst beter scintoren met "
                                "\"het gehele woord\" "));
            text(QStringLiteral("en als dat goed gaat doet u de woordenlijst nog eens \"half\"."));
            break;
        case 4:
            line(QString());
            text(QStringLiteral("U kunt de woordenlijst misschien eerst beter scintoren met "
                                "\"het gehele woord\" "));
            text(QStringLiteral("en als dat goed gaat doet u de woordenlijst nog eens "));
            text(QStringLiteral("met \"alleen de medeklinkers\"."));
            break;
        case 5:
            if (s_.sticky == 0) {
                line(QString());
                text(name_ +
                     QStringLiteral(" scintort in clusters, u kunt het wat gemakkelijker "));
                text(QStringLiteral("maken door het cluster vast te zetten."));
            }
            break;
        case 7:
        case 8:
            line(QString());
            text(QStringLiteral("Bij het \"links of rechts scintoren\" is het aantal woorden "
                                "dat "));
            text(name_ + QStringLiteral(" per minuut leest "));
            text(QStringLiteral("van minder belang. Het gaat hierbij meer om de oefening op "
                                "zich. "));
            sentenceListTail();
            break;
        default:
            break;
        }
        const int mode = s_.displayMode;
        if ((mode == 1 || mode == 2 || mode == 5 || mode == 9) && s_.pauseDuration < 1) {
            double proposed = s_.pauseDuration + 0.2;
            if (proposed > 1)
                proposed = 1.0;
            text(QStringLiteral("U kunt proberen om de pauzeduur te verhogen naar ") +
                 DecimalText(proposed, 2) + QLatin1Char('.'));
        }
    }

    void fastAdvice() {
        if (s_.flashDuration >= 0.2) {
            double proposed = s_.flashDuration - 0.2;
            if (proposed < 0.1)
                proposed = 0.1;
            line(QString());
            text(QStringLiteral("U zou de scintorduur kunnen verlagen naar "));
            text(DecimalText(proposed, 2) + QStringLiteral(". "));
        }
        const int norm = s_.normReading;
        if (norm >= 45) {
            if (s_.displayMode == 0) {
                line(QString());
                text(QStringLiteral("U kunt de leerling een aantal lijsten vooruit zetten of een "
                                    "andere "));
                text(QStringLiteral("woordenlijstmap kiezen."));
                if (!sentenceList()) {
                    text(QStringLiteral("Verder zou u zinnen kunnen gaan scintoren met ") + name_ +
                         QStringLiteral(", "));
                    text(QStringLiteral("of wijzigt u de toonwijze in \"half\" of \"alleen de "
                                        "medeklinkers\"."));
                }
            }
        } else if (norm >= 35) {
            text(QStringLiteral("U kunt de norm voor de volgende lijst wellicht verhogen naar "));
            text(ReportNumber(std::min(45, norm + 10)) + QStringLiteral(". "));
        } else {
            line(QString());
            text(QStringLiteral("De door u ingestelde norm voor de volgende lijst van "));
            text(ReportNumber(norm) + QStringLiteral(" woorden per minuut, is erg laag."));
            text(QStringLiteral("Als vuistregel hanteert u als norm tot 45 als het om woorden "
                                "gaat en "));
            text(QStringLiteral("tot 60 als u letters scintort. Deze richtlijnen moet u "
                                "aanpassen "));
            text(QStringLiteral("aan de individuele leerling."));
        }
    }

    void typeList() {
        QList<ScintorTypedWord> open;
        for (const ScintorTypedWord& w : s_.typeList)
            if (w.typedCorrect < s_.typeCorrectNorm)
                open.append(w);
        if (s_.typeList.isEmpty())
            return;
        line(QString());
        line(QString());
        RichAppendStyledLine(out_, QStringLiteral("Typlijst"), fsBold);
        line(QStringLiteral("Hier ziet u de woorden waar ") + name_ +
             QStringLiteral(" nog aan werkt. Ieder woord moet ") +
             ReportNumber(s_.typeCorrectNorm) +
             QStringLiteral(" achter elkaar goed zijn geschreven voor het wordt afgevinkt. "));
        line(name_ + QStringLiteral(" moet zo ") + ReportNumber(s_.normTyping) +
             QStringLiteral("% goed hebben geschreven voordat Scintor de volgende lijst "
                            "aanbiedt. "));
        line(QString());
        line(name_ + QStringLiteral(" is nog bezig met de volgende woorden in de lijst:"));
        line(QString());
        RichSetTabs(out_, {110, 230, 360});
        RichAppendStyledText(out_, QStringLiteral("Woord"), fsBold | fsUnderline);
        RichAppendStyledText(out_, QStringLiteral("\tAchtereen correct"), fsBold | fsUnderline);
        RichAppendStyledLine(out_, QStringLiteral("\tTotaal nagetypt"), fsBold | fsUnderline);
        for (const ScintorTypedWord& w : open) {
            text(w.word);
            text(QLatin1Char('\t') + ReportNumber(w.typedCorrect));
            text(QLatin1Char('\t') + ReportNumber(w.totalTyped));
            line(QString());
        }
    }

    const ScintorSnapshot& s_;
    TSyllables& syllables_;
    TMakeRTF& out_;
    QString name_;
};

} // namespace

QString DisplayModeName(int mode) {
    static const QStringList names = {
        QStringLiteral("het gehele woord"),
        QStringLiteral("in letters"),
        QStringLiteral("in lettergrepen"),
        QStringLiteral("half"),
        QStringLiteral("alleen de medeklinkers"),
        QStringLiteral("in clusters"),
        QStringLiteral("klank gebaren"),
        QStringLiteral("links scintoren"),
        QStringLiteral("rechts scintoren"),
        QStringLiteral("clusters van rechts naar links"),
        QStringLiteral("letters in willekeurige volgorde"),
        QStringLiteral("Lettergrepen in willekeurige volgorde"),
        QStringLiteral("Woorden in willekeurige volgorde"),
    };
    return names.value(mode);
}

QString FirstWordOfList(const QString& lines) {
    TStreamParser parser;
    parser.AddLetterSymbols(QStringLiteral("!&()-:;\",.\""));
    QString word;
    parser.FindFirst(lines, word);
    return word;
}

void WriteScintorSection(const ScintorSnapshot& snapshot, TSyllables& syllables, TMakeRTF& out) {
    ScintorSection(snapshot, syllables, out).write();
}

} // namespace vnt::overview
