#pragma once

namespace vnt::print {

// The forms and printouts name Windows fonts ("MS Sans Serif", "Arial", "Times New Roman",
// "Courier New"). This maps each once to an installed font of the same metrics (the
// Liberation fonts), so text keeps the widths it was laid out for. Safe to call often.
void InstallPrintFonts();

} // namespace vnt::print
