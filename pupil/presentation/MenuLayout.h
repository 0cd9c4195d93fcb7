#pragma once

#include <array>
#include <optional>

namespace vnt::pupil {

// The rights in a pupil's settings record that place the optional menu cells.
struct PupilRights {
    bool CanCreateDisk = false;
    bool CanPrintPaper = false;
    bool CanSeeProgress = false;
    bool CanPrintDiplomas = false;
};

// The optional menu cells, in the order they take the free places.
enum OptionalCell { HomeWork = 0, Sheet = 1, Progress = 2, Diplomas = 3 };
inline constexpr int kOptionalCellCount = 4;

// Where the optional cells and the stop cell stand.
struct MenuLayout {
    static constexpr int kHidden = -1;
    static constexpr std::array<int, 5> kTops = {177, 233, 289, 345, 401};

    // The top of each optional cell, kHidden when it is not shown.
    std::array<int, kOptionalCellCount> tops = {kHidden, kHidden, kHidden, kHidden};
    int stopTop = kTops[0];

    bool isShown(OptionalCell cell) const { return tops[cell] != kHidden; }
};

// The visible optional cells take the free places from the top, the stop cell the next
// one. A pupil without a settings record sees every optional cell (their handlers then
// say that no level has been set).
MenuLayout PlaceOptionalCells(const std::optional<PupilRights>& rights);

// What a click on an optional cell does.
enum class MenuCellAnswer {
    Nothing,        // no pupil is selected
    NoLevelBox,     // "no level set" in an information box (the homework stick)
    NoLevelMessage, // "no level set" in a plain message box
    Run,            // the cell's form runs
};
// Every optional cell but the worksheet needs the pupil's settings record.
MenuCellAnswer AnswerMenuCell(OptionalCell cell, bool pupilSelected, bool hasSettingsRecord);

} // namespace vnt::pupil
