// The assistant's rules on plain values: the start-up messages, the settings in vnt.ini,
// the silent-run argument and the number of results kept.
#include "platform/db/DbError.h"
#include "platform/ini/MemIniFile.h"
#include "tools/assistant/core/AssistantSettings.h"
#include "tools/assistant/presentation/AssistantSession.h"
#include "tools/assistant/presentation/AssistantTexts.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::assistant;

namespace {

TEST(AssistantRules, StartUpMessagePerKindOfError) {
    const struct {
        std::exception_ptr error;
        QString text;
    } cases[] = {
        {std::make_exception_ptr(db::DbError(db::DbError::Code::TableInUse, "in gebruik")),
         "Er zijn andere gebruikers aan het werk met Vennolt. Sluit deze af en probeer opnieuw."},
        {std::make_exception_ptr(db::DbError(db::DbError::Code::Connection, "weg")),
         "Onbekende of onverwachte fout engine error # 11050"},
        {std::make_exception_ptr(db::DbError(db::DbError::Code::TableMissing, "geen gp")),
         "Onbekende of onverwachte fout engine error # 11010"},
        {std::make_exception_ptr(ConversionError("veertig")),
         "Er is een onbekende fout opgetreden 'veertig' is geen geldig geheel getal."},
        {std::make_exception_ptr(std::runtime_error("schijf vol")),
         "Er is een onbekende fout opgetreden schijf vol"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(StartUpMessage(c.error), c.text);
    }
}

TEST(AssistantRules, SettingsAreReadWithoutRegardToCaseAndWrittenBackUnderTheirOwnNames) {
    const struct {
        QStringList ini;
        bool trim;
        QString keep;
    } cases[] = {
        {{}, true, "40"},
        {{"[optimalisatie]", "maxresults=25", "resize results=false"}, false, "25"},
        {{"[OPTIMALISATIE]", "MaxResults=80", "Resize Results=TRUE"}, true, "80"},
        {{"[Optimalisatie]", "MaxResults=veertig", "Resize results=0"}, false, "veertig"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ini.join(' ').toStdString());
        QTemporaryDir dir;
        const QString file = dir.filePath("vnt.ini");
        MemIniFile ini(file);
        ini.setLines(c.ini);
        ASSERT_TRUE(ini.updateFile());
        const AssistantSettings read = ReadAssistantSettings(file);
        EXPECT_EQ(read.trimResults, c.trim);
        EXPECT_EQ(read.keepText, c.keep);

        ASSERT_TRUE(WriteAssistantSettings(file, {!c.trim, "12"}));
        const MemIniFile written(file);
        EXPECT_EQ(written.readString("Optimalisatie", "MaxResults", {}), "12");
        EXPECT_EQ(written.readString("Optimalisatie", "Resize results", {}),
                  c.trim ? "false" : "true");
        EXPECT_EQ(written.sections().size(), 1);
    }
}

TEST(AssistantRules, OnlyTheExactWordStilAsFirstArgumentRunsSilently) {
    const struct {
        QStringList arguments;
        bool silent;
    } cases[] = {
        {{"stil"}, true},   {{"Stil"}, false},         {{"STIL"}, false},      {{}, false},
        {{"/stil"}, false}, {{"stil", "extra"}, true}, {{"x", "stil"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(IsSilentRun(c.arguments), c.silent);
    }
}

TEST(AssistantRules, TheNumberToKeepIsAtMostFiftyAndBelowOneIsRefused) {
    const struct {
        int typed, kept;
    } cases[] = {{80, 50}, {51, 50}, {50, 50}, {40, 40}, {1, 1}, {0, 0}, {-5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(ResultsToKeep(c.typed), c.kept);
    }
    EXPECT_EQ(WholeNumber("45"), 45);
    EXPECT_EQ(WholeNumber("-5"), -5);
    for (const char* text : {"", "veertig", "4O", "40,5"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(WholeNumber(text), ConversionError);
    }
}

} // namespace
