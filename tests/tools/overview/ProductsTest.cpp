// The products beside the care overview: which are installed, what the menu starts, the
// demo note and the texts a click may open.
#include "tools/overview/core/Products.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace vnt::overview;

TEST(Products, InstalledProgramsAndWhatTheMenuStarts) {
    const QString main = QStringLiteral("/school/orvek");
    const QSet<QString> present = {main + "/../vntnet3/vntadmin",
                                   main + "/../demoscintornet3/scnadmin",
                                   main + "/../demokywnet3/kywadmin"};
    const FileExists exists = [&](const QString& path) { return present.contains(path); };
    struct {
        Product product;
        bool installed;
        QString started;
    } cases[] = {
        {Product::Vennolt, true, main + "/../vntnet3/vntadmin"},
        {Product::Scintor, true, main + "/../demoscintornet3/scnadmin"},
        {Product::Dralvenik, true, ""}, // the menu starts no demo copy of Dralvenik
        {Product::Morvane, false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsInstalled(main, c.product, exists), c.installed);
        EXPECT_EQ(ProgramToStart(main, c.product, exists), c.started);
    }
    const char* menu[] = {"Vennolt 3...", "Scintor 3...", "Dralvenik 3...", "Morvane 3..."};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(AllProducts()[i].menuText, menu[i]);
}

TEST(Products, TheDemoNoteNamesTheProductOfTheDemoFolder) {
    struct {
        const char* folder;
        const char* product;
    } cases[] = {{"/s/DemoVntNet3_orvek", "Vennolt 3"},
                 {"/s/demoscintornet3/orvek", "Scintor 3"},
                 {"/s/demokywnet3/orvek", "Dralvenik 3"},
                 {"/s/orvek", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(DemoProductName(c.folder), c.product) << c.folder;
    EXPECT_EQ(DemoText("Vennolt 3"),
              "<font color=\"red\">In deze demoversie ziet u <b>alleen </b>de resultaten van "
              "Vennolt 3. In de officiele versie ziet u de resultaten van alle programma's waarin "
              "de leerling heeft gewerkt.</font>");
}

TEST(Products, OnlyAListedTextOpensWithItsBlanksAsDollars) {
    EXPECT_EQ(PupilTextsFolder("/s/orvek", 12), "/s/orvek/../morvane3/gebruikers/12/teksten");
    const QStringList listed = {"/s/morvane3/gebruikers/12/teksten/mijn hond.txt"};
    EXPECT_EQ(TextArgumentForLine("  /s/morvane3/gebruikers/12/teksten/mijn hond.txt ", listed),
              "/s/morvane3/gebruikers/12/teksten/mijn$hond.txt");
    EXPECT_EQ(TextArgumentForLine("/s/morvane3/gebruikers/12/teksten/ander.txt", listed), "");
    EXPECT_EQ(TextArgumentForLine("Anna heeft de volgende teksten gemaakt.", listed), "");
    EXPECT_EQ(TextArgumentForLine("", listed), "");
}
