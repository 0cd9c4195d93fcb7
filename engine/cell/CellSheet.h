#pragma once

#include "engine/cell/WordBankCell.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QString>
#include <initializer_list>
#include <span>

namespace vnt {

// The one font rule of every form: one family and sizes in pixels, as the screen designs
// give them. The family has the metrics of the font the designs were drawn with, so a text
// fits where the design put it.
QFont FormFont(int pixels, bool bold = false);
// The family FormFont uses.
QString FormFontFamily();
// A font a screen design names by its own face ("Verdana", "Comic Sans MS", "Century
// Gothic"), through the substitution table of the installed look-alikes.
QFont DesignFont(const char* family, int pixels, bool bold = false);

// A recurring look of cells, named below. A cell spec refers to one; a screen with its own
// colours makes a copy with other colours.
struct CellStyle {
    TColor back = clWhite;
    TColor line = clBlack;
    int lineWidth = 1;
    int corner = 0; // width and height of rounded corners; 0 draws square corners
    TTextAlign align = taTopLeft;
    int textHMarge = 0;
    int textVMarge = 0;
    int fontPixels = 13; // a spec's own size overrides it
    bool bold = false;
    TColor fontColor = clWindowText;
    // The line colour while the mouse is over the cell, by the cell's script; clNone keeps
    // the line as it is.
    TColor hoverLine = clNone;
    // The cell moves a pixel right and down while held, so it looks pressed.
    bool sinksWhenPressed = false;
    bool textInput = false;

    // The same look in other colours (a screen's own palette, a legend swatch).
    constexpr CellStyle withColours(TColor newBack, TColor newLine) const {
        CellStyle copy = *this;
        copy.back = newBack;
        copy.line = newLine;
        return copy;
    }
};

namespace cellstyle {
// A cell that only paints its colour and frame (backgrounds, legend swatches).
inline constexpr CellStyle Plain{};
// The start screen's menu cells: white, rounded, green frame that deepens under the mouse.
inline constexpr CellStyle MenuButton{.back = clWhite,
                                      .line = 0x0069D200,
                                      .lineWidth = 2,
                                      .corner = 16,
                                      .textHMarge = 40,
                                      .textVMarge = 15,
                                      .fontPixels = 17,
                                      .bold = true,
                                      .hoverLine = clGreen,
                                      .sinksWhenPressed = true};
// The talking balloon of the exercise screens.
inline constexpr CellStyle Balloon{.back = clInfoBk,
                                   .line = clNavy,
                                   .lineWidth = 2,
                                   .corner = 30,
                                   .textHMarge = 10,
                                   .textVMarge = 10,
                                   .fontPixels = 16,
                                   .bold = true};
// A sum with its answer slot that takes typed input.
inline constexpr CellStyle SumInput{.back = clWhite,
                                    .line = clNavy,
                                    .lineWidth = 2,
                                    .align = taCenterCenter,
                                    .fontPixels = 35,
                                    .bold = true,
                                    .textInput = true};
// The swatches and texts that explain the colours of a matrix.
inline constexpr CellStyle Legend{.back = clWhite,
                                  .line = clBlack,
                                  .align = taCenterLeft,
                                  .fontPixels = 15,
                                  .bold = true,
                                  .fontColor = clBlack};
// Stop, Help and the other command cells along the bottom of an exercise screen.
inline constexpr CellStyle StopHelpButton{.back = clWhite,
                                          .line = clPurple,
                                          .lineWidth = 3,
                                          .corner = 12,
                                          .align = taCenterCenter,
                                          .fontPixels = 19,
                                          .bold = true,
                                          .hoverLine = 0x00D37AD0};
} // namespace cellstyle

// Gives the cell the style's look; fontPixels 0 takes the style's size.
void ApplyCellStyle(TWordBankCell& cell, const CellStyle& style, int fontPixels = 0);
// The cell script lines that change the line colour under the mouse.
QStringList HoverScript(TColor hoverLine, TColor line);

// One cell of a screen as a row of a table: its name (the object name that tests and
// scripts find it by), where it stands, its look, its font size in pixels (0: the style's)
// and its text.
struct CellSpec {
    const char* name;
    QRect geometry;
    const CellStyle* style = &cellstyle::Plain;
    int fontPixels = 0;
    const char* text = ""; // UTF-8
};

enum class CellEvent { Click, DblClick, MouseEnter, MouseLeave, TextFinished };

// One handler of one cell's event, as a row of a wiring table.
struct CellWiring {
    CellWiring(const char* cell, CellEvent event, TNotifyEvent handler)
        : cell(cell), event(event), notify(std::move(handler)) {}
    CellWiring(const char* cell, TTextFinishedEvent handler)
        : cell(cell), event(CellEvent::TextFinished), finished(std::move(handler)) {}
    const char* cell;
    CellEvent event;
    TNotifyEvent notify;
    TTextFinishedEvent finished;
};

// The cells of a screen, built from a table of specs as children of one widget in table
// order (a later row paints over an earlier one).
class CellSheet {
public:
    CellSheet() = default;
    CellSheet(QWidget* parent, std::span<const CellSpec> specs);
    CellSheet(QWidget* parent, std::initializer_list<CellSpec> specs)
        : CellSheet(parent, std::span<const CellSpec>(specs.begin(), specs.size())) {}

    // The cell of that name; a name the table does not hold is a programming error and
    // throws std::logic_error, so a mistyped name fails the first test that builds the screen.
    TWordBankCell* cell(const QString& name) const;
    TWordBankCell* operator[](const QString& name) const { return cell(name); }
    const QList<TWordBankCell*>& cells() const { return cells_; }

    // Sets the handlers of a wiring table.
    void wire(std::initializer_list<CellWiring> wiring) const;

private:
    QList<TWordBankCell*> cells_;
};

} // namespace vnt
