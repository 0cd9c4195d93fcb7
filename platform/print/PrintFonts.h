#pragma once

namespace vnt::print {

// The forms and printouts name Windows fonts ("MS Sans Serif", "Arial", "Times New Roman",
// "Courier New"). This maps each once to an installed font of the same metrics (the
// Liberation fonts), so text keeps the widths it was laid out for; the exercise screens'
// "Verdana", "Comic Sans MS" and "Century Gothic" to DejaVu Sans, Comic Neue and URW
// Gothic. Safe to call often.
void InstallPrintFonts();

} // namespace vnt::print
