/*
 * Checks the two decisions behind the start screen's menu without building a window.
 * PlaceOptionalCells turns a pupil's rights into the tops of the cells, and AnswerMenuCell decides
 * what a click does. Both are driven from tables of cases.
 */
#include "pupil/presentation/MenuLayout.h"

#include <gtest/gtest.h>

using namespace vnt::pupil;

namespace {
constexpr int H = MenuLayout::kHidden;

struct LayoutCase {
    const char* what;
    std::optional<PupilRights> rights;
    std::array<int, 4> tops; // home work, sheet, progress, diplomas
    int stopTop;
};
} // namespace

// Places lie 56 apart from 177 down, and a hidden cell leaves no gap. With sheet and diplomas
// visible they stand at 177 and 233, and the stop cell follows at 289.
TEST(MenuLayoutTest, VisibleCellsTakeTheFreePlacesFromTheTop) {
    const LayoutCase cases[] = {
        {"no settings record: every optional cell", std::nullopt, {177, 233, 289, 345}, 401},
        {"every right", PupilRights{true, true, true, true}, {177, 233, 289, 345}, 401},
        {"no right: only the stop cell",
         PupilRights{false, false, false, false},
         {H, H, H, H},
         177},
        {"sheet and diplomas", PupilRights{false, true, false, true}, {H, 177, H, 233}, 289},
        {"home work and progress", PupilRights{true, false, true, false}, {177, H, 233, H}, 289},
        {"diplomas only", PupilRights{false, false, false, true}, {H, H, H, 177}, 233},
    };
    for (const LayoutCase& c : cases) {
        const MenuLayout layout = PlaceOptionalCells(c.rights);
        EXPECT_EQ(layout.tops, c.tops) << c.what;
        EXPECT_EQ(layout.stopTop, c.stopTop) << c.what;
    }
}

// A missing pupil is decided first and silences even the worksheet. Without a settings record home
// work gets a box of its own, while progress and diplomas share a message.
TEST(AnswerMenuCell, EveryCellButTheWorksheetNeedsASettingsRecord) {
    const struct {
        OptionalCell cell;
        bool pupil;
        bool settings;
        MenuCellAnswer answer;
    } cases[] = {
        {HomeWork, false, false, MenuCellAnswer::Nothing},
        {Sheet, false, true, MenuCellAnswer::Nothing},
        {HomeWork, true, false, MenuCellAnswer::NoLevelBox},
        {Progress, true, false, MenuCellAnswer::NoLevelMessage},
        {Diplomas, true, false, MenuCellAnswer::NoLevelMessage},
        {Sheet, true, false, MenuCellAnswer::Run},
        {HomeWork, true, true, MenuCellAnswer::Run},
        {Diplomas, true, true, MenuCellAnswer::Run},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AnswerMenuCell(c.cell, c.pupil, c.settings), c.answer)
            << int(c.cell) << " " << c.pupil << " " << c.settings;
}
