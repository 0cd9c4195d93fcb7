/*
 * Stacks the permitted menu cells without gaps and decides how a click on one is answered.
 */
#include "pupil/presentation/MenuLayout.h"

namespace vnt::pupil {

MenuLayout PlaceOptionalCells(const std::optional<PupilRights>& rights) {
    // The rights must stand in the order of OptionalCell, because the enum value is the index.
    const std::array<bool, kOptionalCellCount> shown =
        rights
            ? std::array<bool, kOptionalCellCount>{rights->CanCreateDisk, rights->CanPrintPaper,
                                                   rights->CanSeeProgress, rights->CanPrintDiplomas}
            : std::array<bool, kOptionalCellCount>{true, true, true, true};
    MenuLayout layout;
    int next = 0;
    for (int cell = 0; cell < kOptionalCellCount; ++cell) {
        if (shown[cell])
            layout.tops[cell] = MenuLayout::kTops[next++];
    }
    // With only Sheet and Diplomas shown, these stand at 177 and 233 and stop at 289; all four put
    // it at 401.
    layout.stopTop = MenuLayout::kTops[next];
    return layout;
}

MenuCellAnswer AnswerMenuCell(OptionalCell cell, bool pupilSelected, bool hasSettingsRecord) {
    if (!pupilSelected)
        return MenuCellAnswer::Nothing;
    if (cell != Sheet && !hasSettingsRecord)
        return cell == HomeWork ? MenuCellAnswer::NoLevelBox : MenuCellAnswer::NoLevelMessage;
    return MenuCellAnswer::Run;
}

} // namespace vnt::pupil
