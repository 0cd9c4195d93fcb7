/*
 * Turns text with control characters and brace codes into drawing calls on a PrintCanvas, tracking
 * the cursor in pixels. ScanText cuts the text into runs and actions; runs go through WriteRun,
 * which breaks them at the right edge, to Draw, which moves the cursor. NewLine moves down by the
 * line height Draw has noted and calls NewPage near the bottom. BeginPrint comes first and sets
 * margins, limits and font; it also clears the tab positions, so SetTab has to follow it.
 */
#include "platform/print/PrintText.h"

#include "platform/print/PrintError.h"

#include <QRegularExpression>

#include <cstdlib>

namespace vnt::print {

namespace {

// A brace code is "{", a letter, an argument and "}" within five characters.
constexpr qsizetype kCodeWindow = 5;

int CodeNumber(const QString& argument) {
    bool ok = false;
    const int value = argument.trimmed().toInt(&ok);
    if (!ok)
        throw PrintError(QStringLiteral("'%1' is geen geldig geheel getal.").arg(argument));
    return value;
}

} // namespace

TPrintText::TPrintText(PrintCanvas& canvas) : canvas_(canvas), tabs_(kTabCount, 0) {
}

// Text is measured with font_ but drawn with the canvas's font, so both must change together.
void TPrintText::SetFont(const QFont& font) {
    font_ = font;
    canvas_.setFont(font_);
}

int TPrintText::TextWidth(QStringView text) const {
    return canvas_.measurer().textWidth(font_, text.toString());
}

int TPrintText::TextHeight() const {
    return canvas_.measurer().textHeight(font_);
}

int TPrintText::MarginX(int n) const {
    // At 254 dpi this gives 100 pixels a centimetre, so with a print offset of 30 MarginX(2) is 2
    // * 100 - 30 = 170.
    const int tenMm = std::abs(qRound(canvas_.dpiX() * 100 / 254.0));
    return n * tenMm - canvas_.printOffset().x();
}

int TPrintText::MarginY(int n) const {
    const int tenMm = std::abs(qRound(canvas_.dpiY() * 100 / 254.0));
    return n * tenMm - canvas_.printOffset().y();
}

void TPrintText::BeginPrint(const QString& title) {
    std::fill(tabs_.begin(), tabs_.end(), 0);
    if (!canvas_.beginDocument(title))
        throw PrintError(QStringLiteral("Het afdrukken kon niet worden gestart."));
    printing_ = true;
    leftMargin_ = MarginX(2);
    topMargin_ = MarginY(2);
    cursorX_ = leftMargin_;
    cursorY_ = topMargin_;
    rightLimit_ = canvas_.pageSize().width();
    bottomLimit_ = canvas_.pageSize().height() - MarginY(1);
    lineHeight_ = 0;
    canvas_.setPen(QPen(Qt::black));
    canvas_.setBrush(Qt::NoBrush);
    SetFont(QFont(QString::fromLatin1("MS Sans Serif"), 10));
}

void TPrintText::EndPrint() {
    if (!printing_)
        return;
    // Cleared before the call, so a second EndPrint cannot end the document again.
    printing_ = false;
    canvas_.endDocument();
}

void TPrintText::PrintLines(const QStringList& lines, const QString& title) {
    if (lines.isEmpty())
        return;
    BeginPrint(title);
    try {
        const int tenth = canvas_.pageSize().width() / 10;
        // On a page 2100 wide the positions run 210, 420 and so on to 2310; "{p3}" takes tabs_[3],
        // 840, plus the left margin.
        for (int i = 0; i <= 10; ++i)
            tabs_[i] = (i + 1) * tenth;
        WriteText(lines.join(QStringLiteral("\r\n")));
    } catch (...) {
        EndPrint();
        throw;
    }
    EndPrint();
}

void TPrintText::NewPage() {
    cursorX_ = leftMargin_;
    cursorY_ = topMargin_;
    if (!canvas_.newPage())
        throw PrintError(QStringLiteral("Er kon geen nieuwe bladzijde worden begonnen."));
}

void TPrintText::NewLine() {
    cursorX_ = leftMargin_;
    cursorY_ += lineHeight_ != 0 ? lineHeight_ : TextHeight();
    // With a limit of 2870 and lines of 22, a new page starts once the cursor passes 2826.
    // lineHeight_ is cleared afterwards because this test still needs it.
    if (cursorY_ > bottomLimit_ - 2 * lineHeight_)
        NewPage();
    lineHeight_ = 0;
}

void TPrintText::Draw(QStringView text) {
    const int height = TextHeight();
    if (lineHeight_ < height)
        lineHeight_ = height + 2;
    if (!text.isEmpty())
        canvas_.drawText(QPoint(cursorX_, cursorY_), text.toString());
    cursorX_ += TextWidth(text);
}

void TPrintText::WriteBroken(QStringView text) {
    while (!text.isEmpty()) {
        const int room = rightLimit_ - cursorX_;
        qsizetype fits = 0;
        if (TextWidth(text) <= room) {
            fits = text.size();
        } else {
            // Widths grow with the length, so the longest part that fits is found by halving.
            qsizetype low = 0;
            // The whole text is known not to fit, so the search ends one short of it. With 10
            // pixels a character, 8 characters and room 35, mid goes 4 (too wide), 2, 3, and 3
            // characters fit.
            qsizetype high = text.size() - 1;
            while (low < high) {
                // Rounded up, or low would stay put when high is low + 1 and the loop would not
                // end.
                const qsizetype mid = (low + high + 1) / 2;
                if (TextWidth(text.left(mid)) <= room)
                    low = mid;
                else
                    high = mid - 1;
            }
            fits = low;
        }
        // A character wider than the whole line still goes on its own line, or the text
        // would never end.
        if (fits == 0 && cursorX_ <= leftMargin_)
            fits = 1;
        Draw(text.left(fits));
        text = text.mid(fits);
        if (!text.isEmpty())
            NewLine();
    }
}

void TPrintText::WriteRun(QStringView text) {
    if (!wordWrap_) {
        WriteBroken(text);
        return;
    }
    // Each word with the blanks behind it; the blanks may reach past the right edge.
    static const QRegularExpression word(QStringLiteral("\\S*\\s*"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QStringView piece = it.next().capturedView();
        if (piece.isEmpty())
            continue;
        const int width = TextWidth(piece.trimmed());
        // No new line at the left margin: a word too wide for a whole line would only leave an
        // empty line above it.
        if (cursorX_ > leftMargin_ && cursorX_ + width > rightLimit_)
            NewLine();
        if (cursorX_ + width > rightLimit_)
            WriteBroken(piece);
        else
            Draw(piece);
    }
}

void TPrintText::WriteText(QStringView text) {
    ScanText(text, nullptr);
}

// runStart marks the first character not yet written. Each action flushes the run before it, so
// that text is still drawn at the old position and in the old font.
void TPrintText::ScanText(QStringView text, int* tabCounter) {
    qsizetype runStart = 0;
    auto flush = [&](qsizetype end) {
        if (end > runStart)
            WriteRun(text.mid(runStart, end - runStart));
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        qsizetype used = 1;
        if (c == u'\n') {
            flush(i);
            NewLine();
        } else if (c == u'\f') {
            flush(i);
            NewPage();
        } else if (c == u'\r') {
            // Only ends the run; in CR LF the line feed makes the new line.
            flush(i);
        } else if (c == u'\t' && tabCounter) {
            flush(i);
            const int index = (*tabCounter)++;
            if (index < TabCount())
                cursorX_ = tabs_[index];
            if (cursorX_ > rightLimit_)
                NewLine();
        } else if (c == u'{' && !tabCounter) {
            flush(i);
            used = BraceCode(text.mid(i));
        } else {
            ++i;
            continue;
        }
        // "{n}" at the very end reports one character more than there is, hence the limit.
        i = qMin(text.size(), i + used);
        runStart = i;
    }
    flush(text.size());
}

qsizetype TPrintText::BraceCode(QStringView text) {
    const qsizetype close = text.left(kCodeWindow).indexOf(u'}');
    // Without a "}" in the window, "{" and the character behind it are dropped: "{abcdef" prints
    // "bcdef".
    if (close < 0)
        return 2;
    const QChar letter = close >= 1 ? text[1] : QChar();
    const QString argument = close >= 2 ? text.mid(2, close - 2).toString() : QString();
    ApplyCode(letter, argument);
    return letter == u'n' ? close + 2 : close + 1;
}

void TPrintText::ApplyCode(QChar letter, const QString& argument) {
    // Values other than 0 and 1, as in "{b2}", change nothing, while an argument that is no number
    // throws.
    auto style = [&](auto setter) {
        const int value = CodeNumber(argument);
        if (value == 1 || value == 0) {
            setter(value == 1);
            canvas_.setFont(font_);
        }
    };
    switch (letter.unicode()) {
    case u'p': {
        const int index = CodeNumber(argument);
        if (index < 0 || index >= TabCount())
            return; // no such tab position: the code does nothing
        cursorX_ = tabs_[index] + leftMargin_;
        if (cursorX_ > rightLimit_)
            NewLine();
        return;
    }
    case u'z': {
        const int index = CodeNumber(argument);
        if (index >= 0 && index < TabCount())
            LeaderDots(tabs_[index] + leftMargin_);
        return;
    }
    case u'b':
        style([this](bool on) { font_.setBold(on); });
        return;
    case u'u':
        style([this](bool on) { font_.setUnderline(on); });
        return;
    case u'i':
        style([this](bool on) { font_.setItalic(on); });
        return;
    case u'n':
        NewPage();
        return;
    default:
        return;
    }
}

// The last dot may reach past the target by less than its width. The check against the right limit
// also keeps WriteRun from starting a new line, and the check on width prevents an endless loop.
void TPrintText::LeaderDots(int target) {
    const QString dot = QStringLiteral(".");
    const int width = TextWidth(dot);
    // Dots stop at the right edge: a target beyond it is never reached on this line.
    while (width > 0 && cursorX_ < target && cursorX_ + width <= rightLimit_)
        WriteRun(dot);
}

} // namespace vnt::print
