#pragma once

namespace vnt {

// Teaches the page printer to draw cells: the picture stretched into the cell's place
// when the image shows, and the text, wrapped, when the text shows. Call once before
// printing a form with cells; calling again does no harm.
void RegisterCellPrinting();

} // namespace vnt
