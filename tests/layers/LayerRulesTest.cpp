// The layers of the tree, checked on the include lines of every source file. The whole
// repository shares one include path, so the linker cannot see a wrong include; this
// table can. A folder's files may include the project headers that one of its prefixes
// allows, and Qt's widget headers only where widgets belong.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

// Include prefixes that recur in the table.
#define PLATFORM_BASE "platform/(core|text|ini|os|lock|presence)/"
#define PLATFORM_LOGIC "platform/(core|text|ini|os|lock|presence|db|print|mail)/"
#define FOUNDATION_LOGIC "foundation/(?!widgets/)"
#define ENGINE_LOGIC "engine/(core|script)/"
#define LOGIC PLATFORM_LOGIC "|" FOUNDATION_LOGIC "|" ENGINE_LOGIC
#define LOWER "platform/|foundation/|engine/"
#define PROGRAM "(pupil|teacher|tools/[^/]+)"
#define PLUGIN_BASE "plugins/(contract|frame)/"
// The families that build on the list frame from a folder of their own.
#define ON_LIST_FRAME "(clock|money)"
// What both programs open: common/<area>/presentation and common/<area>/forms.
#define COMMON_LOGIC "common/[^/]+/presentation/"
#define COMMON "common/[^/]+/(presentation|forms)/"

struct LayerRule {
    // The folder of a file, relative to the root; the first rule that matches the whole
    // folder applies.
    const char* folder;
    // Alternatives for the start of an allowed project include; {1} stands for the
    // folder's first capture (the plug-in family, the program).
    const char* allowed;
    // Whether Qt's widget headers may be included.
    bool widgets;
};

constexpr LayerRule kRules[] = {
    {"platform/(core|text|ini|os|lock|presence)", PLATFORM_BASE, false},
    {"platform/db", PLATFORM_BASE "|platform/db/", false},
    {"platform/print", PLATFORM_BASE "|platform/print/", false},
    {"platform/mail(/mailit)?", PLATFORM_BASE "|platform/mail/", false},
    {"platform/ui", PLATFORM_BASE "|platform/ui/", true},
    {"platform/dbwidgets", PLATFORM_BASE "|platform/(db|ui|dbwidgets)/", true},
    {"platform/printwidgets", PLATFORM_BASE "|platform/(db|ui|dbwidgets|print|printwidgets)/",
     true},
    {"foundation(/(automation|db|lists|practice|password))?", PLATFORM_LOGIC "|" FOUNDATION_LOGIC,
     false},
    {"foundation/widgets", "platform/|foundation/", true},
    {"engine/(core|script)", LOGIC, false},
    {"engine/cell", "platform/|foundation/|engine/(core|script|cell)/", true},
    {"engine/print", LOWER, true},
    // The plug-in contract and frame: what the programs and every plug-in share.
    {"plugins/contract", PLATFORM_BASE, false},
    {"plugins/frame", LOGIC "|plugins/(contract|frame)/", false},
    // A family on the list frame: as any family, and the frame's core and ui besides.
    {"plugins/" ON_LIST_FRAME "/core", LOGIC "|" PLUGIN_BASE "|plugins/(lists|{1})/core/", false},
    {"plugins/" ON_LIST_FRAME "/ui", LOWER "|" PLUGIN_BASE "|plugins/(lists|{1})/(core|ui)/", true},
    {"plugins/" ON_LIST_FRAME, LOWER "|" PLUGIN_BASE "|plugins/lists/(core|ui)/|plugins/{1}/",
     true},
    // A plug-in family or frame: a core without widgets that never sees its ui, the ui, the
    // entry.
    {"plugins/([^/]+)/core", LOGIC "|" PLUGIN_BASE "|plugins/{1}/core/", false},
    {"plugins/([^/]+)/ui", LOWER "|" PLUGIN_BASE "|plugins/{1}/(core|ui)/", true},
    {"plugins/([^/]+)", LOWER "|" PLUGIN_BASE "|plugins/{1}/", true},
    // A game of the list frame: the frame's core under its core, the frame's core and ui
    // under its ui and entry; never another game.
    {"plugins/lists/([^/]+)/core", LOGIC "|" PLUGIN_BASE "|plugins/lists/(core|{1}/core)/", false},
    {"plugins/lists/([^/]+)/ui",
     LOWER "|" PLUGIN_BASE "|plugins/lists/(core|ui)/|plugins/lists/{1}/(core|ui)/", true},
    {"plugins/lists/([^/]+)", LOWER "|" PLUGIN_BASE "|plugins/lists/(core|ui)/|plugins/lists/{1}/",
     true},
    // Forms and logic both programs share: below the programs, never seeing one of them.
    {"common/[^/]+/presentation", LOGIC "|plugins/contract/|" COMMON_LOGIC, false},
    {"common/[^/]+/forms", LOWER "|plugins/contract/|" COMMON, true},
    // A program: core and presentation without widgets, the forms, the program itself. Each
    // may use common/ (a core only its logic), never another program.
    {PROGRAM "/core", LOGIC "|plugins/contract/|" COMMON_LOGIC "|{1}/core/", false},
    {PROGRAM "/presentation", LOGIC "|plugins/contract/|" COMMON_LOGIC "|{1}/(core|presentation)/",
     false},
    {PROGRAM "/forms", LOWER "|plugins/contract/|" COMMON "|{1}/(core|presentation|forms)/", true},
    {PROGRAM "(/.*)?", LOWER "|plugins/contract/|" COMMON "|{1}/", true},
    // The setup program seeds each plug-in's starting content from the plug-in's core, lays
    // out the demo routes by the file names the pupil program loads plug-ins by, and puts
    // the files both programs copy (the homework stick's identity) in the program folder.
    {"setup(/.*)?",
     LOWER "|plugins/(contract|template|[^/]+/core|lists/[^/]+/core)/|pupil/core/"
           "PluginFileName\\.h$|" COMMON_LOGIC "|setup/",
     true},
};

// Folders of tools for the tree itself: tests, benchmarks and developer programs may use
// every layer.
const QStringList kFree = {"tests", "bench", "devtools", "fuzz", "cmake", "scripts", "demo"};

struct Include {
    int line;
    QString path;
    bool angled;
};

QList<Include> includesOf(const QString& file) {
    static const QRegularExpression include(
        QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
    QList<Include> found;
    QFile source(file);
    if (!source.open(QIODevice::ReadOnly))
        return found;
    QTextStream in(&source);
    for (int line = 1; !in.atEnd(); ++line) {
        const QRegularExpressionMatch m = include.match(in.readLine());
        if (m.hasMatch())
            found.append({line, m.captured(2), m.captured(1) == QLatin1String("<")});
    }
    return found;
}

// A Qt header of the widget modules: <QDialog>, <QtWidgets/QLabel>, <QPrintDialog>.
bool isWidgetHeader(const QString& header) {
    static const QStringList moduleFolders = {QStringLiteral(VNT_QT_WIDGETS_DIR),
                                              QStringLiteral(VNT_QT_PRINTSUPPORT_DIR)};
    if (header.startsWith(QLatin1String("QtWidgets/")) ||
        header.startsWith(QLatin1String("QtPrintSupport/")))
        return true;
    if (!header.startsWith(QLatin1Char('Q')) || header.contains(QLatin1Char('/')))
        return false;
    for (const QString& folder : moduleFolders)
        if (!folder.isEmpty() && QFileInfo::exists(folder + QLatin1Char('/') + header))
            return true;
    return false;
}

const LayerRule* ruleFor(const QString& folder, QString& own) {
    for (const LayerRule& rule : kRules) {
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(QString::fromLatin1(rule.folder)));
        const QRegularExpressionMatch m = pattern.match(folder);
        if (m.hasMatch()) {
            own = m.captured(1);
            return &rule;
        }
    }
    return nullptr;
}

// What is wrong with one file's includes; empty when they keep the layers.
QStringList offences(const QString& root, const QString& file) {
    QStringList found;
    const QString relative = QDir(root).relativeFilePath(file);
    const QString folder = QFileInfo(relative).path();
    QString own;
    const LayerRule* rule = ruleFor(folder, own);
    if (!rule)
        return {relative + QStringLiteral(": no layer rule for the folder ") + folder};
    const QRegularExpression allowed(
        QStringLiteral("^(") +
        QString::fromLatin1(rule->allowed)
            .replace(QStringLiteral("{1}"), QRegularExpression::escape(own)) +
        QStringLiteral(")"));
    for (const Include& include : includesOf(file)) {
        const QString where = QStringLiteral("%1:%2 ").arg(relative).arg(include.line);
        if (include.angled) {
            if (!rule->widgets && isWidgetHeader(include.path))
                found << where + QStringLiteral("includes the widget header <") + include.path +
                             QStringLiteral("> in a folder without widgets");
            continue;
        }
        // A project header is named from the root ("platform/core/Clock.h").
        if (!include.path.contains(QLatin1Char('/')) || !allowed.match(include.path).hasMatch())
            found << where + QStringLiteral("includes \"") + include.path +
                         QStringLiteral("\", which its layer may not use");
    }
    return found;
}

QStringList offencesUnder(const QString& root) {
    QStringList found;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString top = QDir(root).relativeFilePath(file).section(QLatin1Char('/'), 0, 0);
        if (top.startsWith(QLatin1Char('.')) || top.startsWith(QLatin1String("build")) ||
            kFree.contains(top) || !QDir(root).relativeFilePath(file).contains(QLatin1Char('/')))
            continue;
        found << offences(root, file);
    }
    found.sort();
    return found;
}

// The offences of one line planted in one file of a throw-away tree of the same shape.
QStringList plantedOffences(const char* path, const char* line) {
    QTemporaryDir tree;
    const QString file = tree.filePath(QString::fromLatin1(path));
    QDir().mkpath(QFileInfo(file).path());
    QFile source(file);
    if (!source.open(QIODevice::WriteOnly))
        return {QStringLiteral("cannot plant ") + file};
    source.write(QByteArray(line) + "\n");
    source.close();
    return offencesUnder(tree.path());
}

TEST(LayerRules, EveryIncludeKeepsTheLayers) {
    const QStringList found = offencesUnder(QStringLiteral(VNT_SOURCE_DIR));
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

// The table itself: a few includes that must fail, one per kind of fault, checked in a
// throw-away tree of the same shape.
TEST(LayerRules, TheFaultsTheTableIsForAreFound) {
    const struct {
        const char* file;
        const char* include;
    } faults[] = {
        {"platform/core/Clock.h", "#include \"foundation/Misc.h\""},      // lower on higher
        {"foundation/db/VntDb.cpp", "#include \"engine/core/Colors.h\""}, // lower on higher
        {"pupil/presentation/RunLoop.cpp",
         "#include \"pupil/forms/Pick.h\""},                      // presentation on forms
        {"pupil/presentation/RunLoop.cpp", "#include <QWidget>"}, // presentation on widgets
        {"pupil/presentation/RunLoop.cpp", "#include \"engine/cell/WordBankCell.h\""},
        {"plugins/automation/core/DrillSession.h",
         "#include \"plugins/automation/ui/DrillForm.h\""},
        {"plugins/automation/core/DrillSession.h", "#include <QLabel>"}, // core on widgets
        {"plugins/automation/ui/DrillForm.cpp",
         "#include \"pupil/core/RunPass.h\""}, // program code
        {"plugins/other/core/Game.h", "#include \"plugins/automation/core/StatusList.h\""},
        {"plugins/lists/column/core/ColumnSession.h", // a game on another game
         "#include \"plugins/lists/fillin/core/FillInSession.h\""},
        {"plugins/lists/column/ui/ColumnForm.h",
         "#include \"plugins/lists/fillin/ui/FillInForm.h\""},
        {"plugins/lists/column/Exc3.cpp", "#include \"plugins/lists/fillin/ui/FillInPlugin.h\""},
        {"plugins/lists/column/core/ColumnSession.h", // a game's core on the frame's ui
         "#include \"plugins/lists/ui/ListForm.h\""},
        {"plugins/lists/core/ListSession.h", // the frame on a game
         "#include \"plugins/lists/fillin/core/FillInSession.h\""},
        {"plugins/clock/core/Clock.h", // a family on the list frame: never its games
         "#include \"plugins/lists/fillin/core/FillInSession.h\""},
        {"plugins/clock/core/Clock.h", "#include \"plugins/lists/ui/ListForm.h\""},
        {"plugins/automation/core/DrillSession.h", // no family but those named builds on it
         "#include \"plugins/lists/core/ListSession.h\""},
        {"teacher/presentation/Form.cpp", "#include \"pupil/presentation/RunLoop.h\""},
        {"pupil/forms/Sheet.cpp",
         "#include \"teacher/presentation/AutomationOverview.h\""}, // another program
        {"common/report/presentation/TextReport.cpp",
         "#include \"teacher/presentation/TeacherNames.h\""}, // common on a program
        {"common/sheet/forms/SheetForm.cpp", "#include \"pupil/forms/Pick.h\""},
        {"common/sheet/presentation/Sheet.cpp",
         "#include \"common/sheet/forms/SheetForm.h\""}, // logic on forms
        {"common/sheet/presentation/Sheet.cpp", "#include <QWidget>"},
        {"platform/db/Table.h", "#include \"Local.h\""}, // not from the root
    };
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.include);
        EXPECT_EQ(plantedOffences(fault.file, fault.include).size(), 1) << fault.file;
    }
}

// What the list frame is for: its games and the families named to build on it may use it.
TEST(LayerRules, GamesAndFamiliesOnTheListFrameMayUseIt) {
    const struct {
        const char* file;
        const char* include;
    } allowed[] = {
        {"plugins/lists/column/core/ColumnSession.h",
         "#include \"plugins/lists/core/ListSession.h\""},
        {"plugins/lists/column/ui/ColumnForm.h", "#include \"plugins/lists/ui/ListForm.h\""},
        {"plugins/lists/column/Exc3.cpp", "#include \"plugins/lists/column/ui/ColumnPlugin.h\""},
        {"plugins/clock/core/Clock.h", "#include \"plugins/lists/core/ListSession.h\""},
        {"plugins/clock/ui/ClockForm.h", "#include \"plugins/lists/ui/ListForm.h\""},
        {"plugins/money/Exc90.cpp", "#include \"plugins/lists/ui/RunListPlugin.h\""},
        {"setup/lib/Seeds.cpp", "#include \"plugins/lists/column/core/ColumnSession.h\""},
    };
    for (const auto& include : allowed) {
        SCOPED_TRACE(include.include);
        EXPECT_EQ(plantedOffences(include.file, include.include), QStringList()) << include.file;
    }
}

TEST(LayerRules, AFolderWithoutARuleIsReported) {
    QTemporaryDir tree;
    ASSERT_TRUE(QDir().mkpath(tree.filePath("elsewhere")));
    QFile source(tree.filePath("elsewhere/Thing.h"));
    ASSERT_TRUE(source.open(QIODevice::WriteOnly));
    source.close();
    EXPECT_EQ(offencesUnder(tree.path()),
              QStringList{"elsewhere/Thing.h: no layer rule for the folder elsewhere"});
}

} // namespace
