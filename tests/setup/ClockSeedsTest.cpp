// The clock pages' starter content: a list per page whose lines are clock items as the
// plug-in reads them, a route through the five pages, and the two backgrounds.
#include "engine/core/StreamParser.h"
#include "plugins/clock/core/ClockSession.h"
#include "plugins/clock/core/ClockSetting.h"
#include "plugins/clock/core/TimePhrases.h"
#include "plugins/lists/core/ListRules.h"
#include "setup/lib/SeedContent.h"
#include "setup/lib/SeedPages.h"

#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vnt;

namespace {
// Gathers the lines of each starter list whose key begins with "klok". QMap keeps its keys sorted,
// so the test can compare them with a fixed order whatever order the maps and lists have.
QMap<QString, QStringList> clockLists() {
    QMap<QString, QStringList> lists;
    for (const setup::SumListMap& map : setup::starterSumLists())
        for (const setup::SumList& list : map.lists)
            if (list.key.startsWith("klok"))
                lists[list.key] = list.lines;
    return lists;
}
// Splits a text into words as the stream parser sees them. FindFirst starts the scan and must come
// before Found is looked at; FindWord then moves on until nothing is found.
QStringList words(const QString& text, const QString& letterSymbols) {
    TStreamParser parser;
    // These characters count as part of a word. Without them an item that contains one would come
    // back in pieces.
    parser.AddLetterSymbols(letterSymbols);
    QStringList found;
    QString word;
    parser.FindFirst(text, word);
    while (parser.Found) {
        found << word;
        parser.FindWord(word);
    }
    return found;
}
} // namespace

TEST(ClockSeeds, EveryPageHasAListOfClockItemsThatTheScannerReadsWhole) {
    const QMap<QString, QStringList> lists = clockLists();
    ASSERT_EQ(lists.keys(), (QStringList{"klok13", "klok14", "klok15", "klok16", "klok17"}));
    for (auto it = lists.begin(); it != lists.end(); ++it) {
        ASSERT_FALSE(it.value().isEmpty()) << it.key().toStdString();
        lists::ListSettings settings;
        // The lines go through the scanner as one text, and the outcome must equal the lines
        // themselves. An item that is split, changed or dropped by KeepClockItems fails the
        // comparison.
        settings.items = lists::SumItems(words(
            it.value().join("\r\n"), lists::ListLetterSymbols(clock::ClockScreen.letterSymbols)));
        settings.itemCount = int(it.value().size());
        clock::KeepClockItems(settings);
        EXPECT_EQ(settings.items, it.value()) << it.key().toStdString();
    }
    // A set drops duplicates, so this asks that each of the parts 1 to 4 occurs and that no item
    // gives another value.
    QSet<int> parts;
    for (const QString& line : lists["klok17"])
        parts << clock::DayPartOfTime(clock::ParseClockItem(line).expected);
    EXPECT_EQ(parts, (QSet<int>{1, 2, 3, 4}));
    for (const QString& line : lists["klok14"]) {
        const clock::ClockItem item = clock::ParseClockItem(line);
        EXPECT_TRUE(item.question.endsWith(clock::TimeToPhrase(item.expected)))
            << line.toStdString();
    }
    // One item at 12 hours or later is enough.
    bool afternoon = false;
    for (const QString& line : lists["klok16"])
        afternoon |= clock::HourOf(clock::ParseClockItem(line).expected) >= 12;
    EXPECT_TRUE(afternoon);
}

TEST(ClockSeeds, ARouteThroughTheFivePagesAndTheBackgroundsAreWritten) {
    QList<int> screens;
    // The comparison covers order and duplicates too, as the screens are gathered in a list.
    for (const setup::StarterMap& map : setup::starterMaps())
        if (map.name == "Klokkijken")
            for (const setup::StarterExercise& exercise : map.exercises)
                screens << exercise.screen;
    EXPECT_EQ(screens, (QList<int>{13, 14, 15, 16, 17}));
    QTemporaryDir dir;
    ASSERT_TRUE(setup::WriteClockBackgrounds(dir.path()));
    // A missing or unreadable file gives a null image of size 0 x 0, so the size check catches
    // that as well.
    for (const char* name : {"klokTrein03.bmp", "klokbed03.bmp"}) {
        const QImage picture(dir.path() + "/schermen/" + name);
        EXPECT_EQ(picture.size(), QSize(1010, 695)) << name;
    }
}
