#include "plugins/automation/core/AutomationModule.h"

#include <array>

namespace vnt::automation {

const QString PracticeStartText =
    QStringLiteral("Vul het antwoord in en druk dan op Enter. \r\nKlik hier om te beginnen.");

namespace {

QString testStart(const QString& what) {
    return QStringLiteral("Ik ga je toetsen om te kijken hoe ver je nu bent met de ") + what +
           QStringLiteral(". \r\nKlik hier om te beginnen.");
}

const QString kHelp = QStringLiteral("Vul het antwoord in en druk op Enter.");

AutomationModule module(int page, const QString& title, int total, const QString& prefix,
                        const QString& passed, const QString& denkTijdSpelling,
                        const QString& startText, const QString& help) {
    const QString ex = QStringLiteral("Ex%1").arg(page);
    return {page,
            title,
            total,
            prefix,
            passed,
            ex + QStringLiteral("PercCorrect"),
            ex + QStringLiteral("SkipWordCount"),
            ex + QStringLiteral("SumCorrectNorm"),
            ex + denkTijdSpelling,
            startText,
            help};
}

const std::array<AutomationModule, 6>& modules() {
    static const std::array<AutomationModule, 6> all = {
        module(44, QStringLiteral("optellen en aftrekken tot 5"), 42, QStringLiteral("sltot5"),
               QStringLiteral("Tot5Gehaald"), QStringLiteral("Denktijd"),
               testStart(QStringLiteral("sommen tot 5")), kHelp),
        module(39, QStringLiteral("optellen en aftrekken tot 10"), 132, QStringLiteral("sltot10"),
               QStringLiteral("Tot10Gehaald"), QStringLiteral("Denktijd"),
               testStart(QStringLiteral("sommen tot 10")), kHelp),
        module(40, QStringLiteral("optellen en aftrekken tot 20"), 100, QStringLiteral("sltot20"),
               QStringLiteral("Tot20Gehaald"), QStringLiteral("DenkTijd"),
               testStart(QStringLiteral("sommen tot 20")),
               kHelp + QStringLiteral("\rDoe je best.")),
        module(41, QStringLiteral("optellen en aftrekken tot 20 over het tiental"), 72,
               QStringLiteral("slover10"), QStringLiteral("Tot20Over10Gehaald"),
               QStringLiteral("Denktijd"), testStart(QStringLiteral("moeilijke sommen tot 20")),
               kHelp),
        module(45, QStringLiteral("optellen en aftrekken tot 100"), 100, QStringLiteral("sltot100"),
               QStringLiteral("Tot100Gehaald"), QStringLiteral("DenkTijd"),
               testStart(QStringLiteral("sommen tot 100")), kHelp),
        module(5, QStringLiteral("tafels"), 121, QStringLiteral("sltom"),
               QStringLiteral("TafelsGehaald"), QStringLiteral("Denktijd"),
               QStringLiteral("Ik ga je toetsen om te kijken hoe ver je bent met de tafels. "
                              "\r\nKlik hier om te beginnen."),
               kHelp),
    };
    return all;
}

QString addition(int a, int b) {
    return QStringLiteral("%1 + %2 = [%3]").arg(a).arg(b).arg(a + b);
}

QString subtraction(int a, int b) {
    return QStringLiteral("%1 - %2 = [%3]").arg(a).arg(b).arg(a - b);
}

// Within 20: the 50 additions of two numbers from 1 to 10 with an odd sum, and the 50
// subtractions that undo the additions of two such numbers with an even sum. Every pair of
// numbers from 1 to 10 appears once, so the matrix covers the whole range evenly.
QStringList sumsTo20() {
    QStringList additions;
    QStringList subtractions;
    for (int a = 1; a <= 10; ++a) {
        for (int b = 1; b <= 10; ++b) {
            if ((a + b) % 2 == 1)
                additions << addition(a, b);
            else
                subtractions << subtraction(a + b, b);
        }
    }
    return additions + subtractions;
}

// Within 100: 50 additions whose results are the even numbers 2 to 100 and 50
// subtractions whose first numbers are the odd numbers 1 to 99, so both run evenly over the
// whole range. The second number is a share of the result (or of the first number) that
// changes from sum to sum (a half, three tenths, seven tenths, a fifth, nine tenths), so
// small and large second numbers, with and without crossing a ten, all occur.
QStringList sumsTo100() {
    static const int tenths[] = {5, 3, 7, 2, 9};
    const auto share = [](int whole, int k) {
        const int part = (whole * tenths[k % 5] + 5) / 10;
        return qBound(1, part, whole);
    };
    QStringList sums;
    for (int k = 0; k < 50; ++k) {
        const int result = 2 * (k + 1);
        const int b = share(result, k);
        sums << addition(result - b, b);
    }
    for (int k = 0; k < 50; ++k) {
        const int first = 2 * k + 1;
        sums << subtraction(first, share(first, k));
    }
    return sums;
}

} // namespace

const AutomationModule* findAutomationModule(int page) {
    for (const AutomationModule& m : modules())
        if (m.page == page)
            return &m;
    return nullptr;
}

QString statusListFileName(const QString& programFolder, const AutomationModule& module,
                           int pupilNo) {
    return programFolder + QStringLiteral("/lst/") + module.statusFilePrefix +
           QString::number(pupilNo) + QStringLiteral(".lst");
}

QStringList defaultSumSet(int page) {
    switch (page) {
    case 40:
        return sumsTo20();
    case 45:
        return sumsTo100();
    default:
        return {};
    }
}

} // namespace vnt::automation
