#pragma once

#include "platform/print/PrintCanvas.h"

#include <QFont>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace vnt::print {

// Prints lines of text on a canvas page after page, with a small brace markup: "{b1}"/"{b0}"
// bold, "{i1}"/"{i0}" italic, "{u1}"/"{u0}" underline, "{pN}" to tab position N, "{zN}" leader
// dots up to tab position N, "{n}" a new page; line feed, form feed and carriage return act
// as on a printer. Positions are the canvas's pixels. Errors throw PrintError; a begun
// document is ended in every case.
//
// Styled text without markup: SetFont before each run and WriteRun it. With word wrap on,
// a run breaks between words, so a page of flowing text (a written report) needs no layout
// of its own.
class TPrintText {
public:
    static constexpr int kTabCount = 51;

    explicit TPrintText(PrintCanvas& canvas);
    virtual ~TPrintText() = default;
    TPrintText(const TPrintText&) = delete;
    TPrintText& operator=(const TPrintText&) = delete;

    // The lines joined by CR LF, with tab positions at every tenth of the page; nothing at
    // all for an empty list.
    void PrintLines(const QStringList& lines, const QString& title);

    void BeginPrint(const QString& title = {});
    void EndPrint();
    void NewLine();
    void NewPage();
    // Draws text without control characters, breaking it at the right edge: between any
    // two characters, or with word wrap on between words (a word wider than a whole line
    // still breaks between characters).
    void WriteRun(QStringView text);
    // Word wrap: a word, measured without its trailing blanks, that does not fit on the
    // line starts the next one. Off until set.
    void SetWordWrap(bool on) { wordWrap_ = on; }
    virtual void WriteText(QStringView text);

    // n centimetres from the paper edge, in pixels from the printable area's edge.
    int MarginX(int n) const;
    int MarginY(int n) const;

    int CursorX() const { return cursorX_; }
    int CursorY() const { return cursorY_; }
    int LineHeight() const { return lineHeight_; }
    int LeftMargin() const { return leftMargin_; }
    int TopMargin() const { return topMargin_; }
    int RightLimit() const { return rightLimit_; }
    int BottomLimit() const { return bottomLimit_; }
    // Where lines end; BeginPrint sets it to the page's right edge.
    void SetRightLimit(int x) { rightLimit_ = x; }
    int Tab(int index) const { return tabs_.at(index); }
    void SetTab(int index, int position) { tabs_.at(index) = position; }
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font);

protected:
    // The scan shared by both printers. With tabCounter set, a tab character moves to the
    // next tab position and brace codes are plain text.
    void ScanText(QStringView text, int* tabCounter);
    int TextWidth(QStringView text) const;
    void ResizeTabs(int count) { tabs_.assign(qMax(count, kTabCount), 0); }
    int TabCount() const { return static_cast<int>(tabs_.size()); }
    PrintCanvas& Canvas() { return canvas_; }

private:
    // Acts on the code at text[0] == '{'; returns how many characters it used.
    qsizetype BraceCode(QStringView text);
    void ApplyCode(QChar letter, const QString& argument);
    void LeaderDots(int target);
    int TextHeight() const;
    // WriteRun breaking between any two characters.
    void WriteBroken(QStringView text);
    // Draws text that fits at the cursor and moves the cursor behind it.
    void Draw(QStringView text);

    PrintCanvas& canvas_;
    QFont font_;
    std::vector<int> tabs_;
    int cursorX_ = 0;
    int cursorY_ = 0;
    int rightLimit_ = 0;
    int bottomLimit_ = 0;
    int lineHeight_ = 0;
    int leftMargin_ = 0;
    int topMargin_ = 0;
    bool printing_ = false;
    bool wordWrap_ = false;
};

} // namespace vnt::print
