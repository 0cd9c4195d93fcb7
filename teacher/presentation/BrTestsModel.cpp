#include "teacher/presentation/BrTestsModel.h"

#include "common/sheets/presentation/SheetMoney.h"
#include "common/sheets/presentation/SheetRules.h"
#include "common/sheets/presentation/SheetSource.h"
#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "foundation/db/Rows.h"
#include "foundation/practice/Shuffle.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"

#include <algorithm>

namespace vnt::teacher {

namespace {

bool HasAnswerSlot(const QString& line) {
    const qsizetype open = line.indexOf(QLatin1Char('['));
    return open >= 0 && line.indexOf(QLatin1Char(']'), open) > open;
}

bool IsClockScreen(int screen) {
    return screen >= 13 && screen <= 17;
}

TestGrid SumsGrid(const sheets::TestBlock& block, bool printNumbers) {
    TestGrid grid;
    const QString level =
        printNumbers ? QString::number(block.Level) + QLatin1Char('.') : QString();
    grid.sheetRows << level;
    grid.answerRows << level;
    for (int item = 0; item < sheets::kTestBlockItems; ++item) {
        const QString line = item < block.Items.size() ? block.Items[item] : QString();
        grid.sheetRows << sheets::BlankedItem(line, sheets::kTestMaxBlanks);
        grid.answerRows << sheets::ItemAnswer(line);
    }
    return grid;
}

TestGrid ClockGrid(int screen, const QString& item) {
    TestGrid grid;
    grid.clockItem = true;
    grid.time = sheets::ItemAnswer(item);
    const QString withoutAnswer = sheets::ClockLineText(item);
    const QString underscores(kClockLineUnderscores, QLatin1Char('_'));
    grid.picture = screen <= 14 ? TestClock::Analogue : TestClock::Digital;
    grid.drawHands = screen == 13;
    grid.drawTime = screen == 15 || screen == 17;
    grid.lineText = screen == 13 || screen == 15 ? underscores
                    : screen == 17               ? kDayPartQuestion
                                                 : withoutAnswer;
    grid.sheetRows << QString();
    // Under a clock that shows its time the child writes that time: it is the answer.
    // Elsewhere the item's words are (the time asked, the part of the day).
    grid.answerRows << (screen == 13 || screen == 15 ? grid.time : withoutAnswer);
    return grid;
}

// A money block: its questions in one grid and, beside it, a grid of empty rows where the
// child writes the amounts (the answer sheet has them there), since an amount does not fit
// behind its question in a row.
QList<TestGrid> MoneyGrids(const sheets::TestBlock& block, bool printNumbers) {
    TestGrid questions;
    TestGrid answers;
    const QString level =
        printNumbers ? QString::number(block.Level) + QLatin1Char('.') : QString();
    questions.sheetRows << level;
    answers.sheetRows << QString();
    for (int item = 0; item < sheets::kTestBlockItems; ++item) {
        const QString line = item < block.Items.size() ? block.Items[item] : QString();
        questions.sheetRows << sheets::ClockLineText(line);
        answers.sheetRows << QString();
        answers.answerRows << sheets::ItemAnswer(line);
    }
    // The answer sheet repeats the questions beside their answers.
    questions.answerRows = questions.sheetRows;
    answers.answerRows.prepend(QString());
    return {questions, answers};
}

} // namespace

int MaxTestGrids(TestSheetKind kind) {
    return kind == TestSheetKind::Grid4x4 ? 16 : 8;
}

int ClampTestBlockCount(int count, TestSheetKind kind) {
    return std::clamp(count, 1, MaxTestGrids(kind));
}

TestSheetLayout LayoutTestSheet(const QList<sheets::TestBlock>& blocks, TestSheetKind kind,
                                int blockCount, bool printNumbers) {
    TestSheetLayout layout;
    const int maxGrids = MaxTestGrids(kind);
    int pictures = 0;
    for (const sheets::TestBlock& block : blocks) {
        if (layout.blocks >= blockCount || layout.grids.size() >= maxGrids)
            break;
        if (sheets::IsMoneyScreen(block.ScreenNo)) {
            // Questions and answers side by side: the pair starts in an even column.
            const qsizetype first = layout.grids.size() + layout.grids.size() % 2;
            if (first + 2 > maxGrids)
                break;
            while (layout.grids.size() < first)
                layout.grids << TestGrid{};
            layout.grids << MoneyGrids(block, printNumbers);
            ++layout.blocks;
            continue;
        }
        ++layout.blocks;
        if (kind == TestSheetKind::Grid4x2 || !IsClockScreen(block.ScreenNo)) {
            layout.grids << SumsGrid(block, printNumbers);
            continue;
        }
        bool first = true;
        for (const QString& item : block.Items) {
            if (item.trimmed().isEmpty())
                continue;
            // The sheet has no room for the rest of this block.
            if (layout.grids.size() >= maxGrids)
                break;
            TestGrid grid = ClockGrid(block.ScreenNo, item);
            grid.pictureNo = ++pictures;
            if (first && printNumbers)
                grid.sheetRows[0] = QString::number(block.Level) + QLatin1Char('.');
            first = false;
            layout.grids << grid;
        }
    }
    return layout;
}

QString TestSheetTitle(const QString& header) {
    return QStringLiteral("Uitkomstenblad ") + header;
}

QList<sheets::TestBlock> ReadTestBlocks(db::Session& session, int exerciseMapNo, int orderNo,
                                        const sheets::SheetHandOver& handOver) {
    QList<sheets::TestBlock> blocks;
    auto exercises = db::openTable(
        session, kProductAlias, tables::exer,
        db::OpenOptions()
            .forReading()
            .byFields(FieldOrder({fields::exer::ExerciseMapNo, fields::exer::OrderNo}))
            .inRange({exerciseMapNo, orderNo}, {exerciseMapNo}));
    int counted = 0;
    for (exercises->first(); !exercises->eof() && counted < sheets::kMaxTestBlocks;
         exercises->next(), ++counted) {
        const ExerRow row = ReadExerRow(*exercises);
        const auto list = db::readRecord(session, kProductAlias, tables::lists,
                                         fields::lists::WordListNo, {row.wordListNo});
        if (!list)
            continue;
        const QString text = (*list)[fields::lists::Lines].asMemo();
        // A money list holds amounts: its items are written as what its game asks.
        QStringList lines = sheets::IsMoneyScreen(row.exercisePageNo)
                                ? sheets::MoneyTestItems(row.exercisePageNo, text)
                                : sheets::CleanedSumLines(text, handOver);
        // A list without a single answer slot has nothing to answer on paper: it gives no
        // block.
        if (std::none_of(lines.cbegin(), lines.cend(), HasAnswerSlot))
            continue;
        MixList(lines);
        while (lines.size() > sheets::kTestBlockItems)
            lines.removeFirst();
        blocks << sheets::TestBlock{row.exercisePageNo, row.page, lines};
    }
    return blocks;
}

} // namespace vnt::teacher
