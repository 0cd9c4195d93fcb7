/*
 * Builds the fixed table of automation modules and looks entries up by screen number. addition()
 * fills a module from the shared facts and the common texts; tables() and some single entries then
 * override the fields in which they differ. modules() owns the finished list, and the lookup
 * functions hand out pointers into it, which stay valid because the list is not changed once
 * built.
 */
#include "plugins/automation/core/AutomationModule.h"

namespace vnt::automation {

const QString PracticeStartText =
    QStringLiteral("Vul het antwoord in en druk dan op Enter. \r\nKlik hier om te beginnen.");

namespace {

// The name of the sums lands in mid-sentence: "sommen tot 5" gives "met de sommen tot 5." followed
// by the line that asks for a click.
QString testStart(const QString& what) {
    return QStringLiteral("Ik ga je toetsen om te kijken hoe ver je nu bent met de ") + what +
           QStringLiteral(". \r\nKlik hier om te beginnen.");
}

const QString kHelp = QStringLiteral("Vul het antwoord in en druk op Enter.");

// An addition and subtraction module: the template with its own constants.
AutomationModule addition(int page, const QString& title, const QString& startText,
                          const QString& help, TColor background, ModuleMotif motif, int columns) {
    AutomationModule m;
    // Assigns only the ModuleFacts part; the module's own fields keep their header defaults until
    // set below. page must be one that FindModuleFacts knows, as its result is dereferenced here.
    static_cast<ModuleFacts&>(m) = *FindModuleFacts(page);
    m.title = title;
    m.testStartText = startText;
    m.practiceStartText = PracticeStartText;
    m.helpText = help;
    m.allDoneHelpText = QStringLiteral("\rJe bent klaar.\rKlik op Stop.");
    m.sumKeys = QStringLiteral("0123456789-><=+x:,");
    m.lateTestLine = QStringLiteral("%1 (buiten de tijd)");
    m.background = background;
    m.motif = motif;
    m.matrixColumns = columns;
    return m;
}

// The calm colours of the modules ($BBGGRR): each module its own, all light enough for
// dark text.
constexpr TColor kMeadow = 0x00D0EED8; // to 5: a soft green
// Read from the right: red F7, green EC, blue C4; the weaker blue makes it yellow.
constexpr TColor kSand = 0x00C4ECF7;   // to 10: a soft yellow
constexpr TColor kLilac = 0x00F2DAE4;  // to 20: a soft lilac
constexpr TColor kPeach = 0x00CEDEF7;  // over the ten: a soft peach
constexpr TColor kSky = 0x00E8D8B8;    // to 100: a soft blue
constexpr TColor kMint = 0x00E0ECC8;   // the tables: a soft sea green

AutomationModule tables() {
    AutomationModule m =
        addition(5, QStringLiteral("tafels"),
                 QStringLiteral("Ik ga je toetsen om te kijken hoe ver je bent met de tafels. "
                                "\r\nKlik hier om te beginnen."),
                 kHelp, kMint, ModuleMotif::Grid, 11);
    // addition() has already filled these texts, so the tables' own values must come after it.
    m.practiceStartText =
        QStringLiteral("Vul het antwoord in en druk dan op Enter.\r\nKlik hier om te beginnen.");
    m.allDoneHelpText = QStringLiteral("\r\nKlik op de knop Stop.");
    m.sumKeys = QStringLiteral("0123456789");
    m.keysOnlyWhileTiming = false;
    // One tick a second, against the default of 100 ms.
    m.timerInterval = 1000;
    m.lateTestLine = QStringLiteral("{w}%1  (buiten de tijd)");
    m.personalSumsWithAnswer = false;
    m.balloonClickHidesCross = true;
    m.sumDisabledAtTimeOut = true;
    m.seedFile = QStringLiteral("tables.txt");
    return m;
}

const QList<AutomationModule>& modules() {
    // Built once, at the first call. That call must come after PracticeStartText and kHelp are
    // constructed, since the entries copy them.
    static const QList<AutomationModule> all = [] {
        QList<AutomationModule> list;
        AutomationModule to5 = addition(44, QStringLiteral("optellen en aftrekken tot 5"),
                                        testStart(QStringLiteral("sommen tot 5")), kHelp, kMeadow,
                                        ModuleMotif::Dots, 7);
        to5.plannedPracticeOkByScore = true;
        AutomationModule to10 = addition(39, QStringLiteral("optellen en aftrekken tot 10"),
                                         testStart(QStringLiteral("sommen tot 10")), kHelp, kSand,
                                         ModuleMotif::Blocks, 11);
        to10.balloonClickHidesCross = true;
        // The order is by page: 5, 39, 40, 41, 44, 45. That is why to5, though built first, goes
        // in as the fifth entry.
        list << tables() << to10
             << addition(40, QStringLiteral("optellen en aftrekken tot 20"),
                         testStart(QStringLiteral("sommen tot 20")),
                         kHelp + QStringLiteral("\rDoe je best."), kLilac, ModuleMotif::Ladder, 10)
             << addition(41, QStringLiteral("optellen en aftrekken tot 20 over het tiental"),
                         testStart(QStringLiteral("moeilijke sommen tot 20")), kHelp, kPeach,
                         ModuleMotif::Bridge, 9)
             << to5
             << addition(45, QStringLiteral("optellen en aftrekken tot 100"),
                         testStart(QStringLiteral("sommen tot 100")), kHelp, kSky,
                         ModuleMotif::Hundred, 10);
        return list;
    }();
    return all;
}

} // namespace

const QList<const AutomationModule*>& automationModules() {
    static const QList<const AutomationModule*> all = [] {
        QList<const AutomationModule*> list;
        // The loop must go by reference: a copy would leave the list with pointers to a dead loop
        // variable.
        for (const AutomationModule& m : modules())
            list << &m;
        return list;
    }();
    return all;
}

// Compares the pages in turn, so 44 finds the module to 5 and 42 gives nullptr.
const AutomationModule* findAutomationModule(int page) {
    for (const AutomationModule& m : modules())
        if (m.page == page)
            return &m;
    return nullptr;
}

QString statusListFileName(const QString& programFolder, const AutomationModule& module,
                           int pupilNo) {
    return StatusListPath(programFolder, module, pupilNo);
}

} // namespace vnt::automation
