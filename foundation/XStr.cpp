/*
 * Cuts, searches and rebuilds texts; the only state is the letter and punctuation tables, filled
 * at program start. The field routines rest on one two-part split: the list split repeats it until
 * it reports 0, GetStrPartAt and SetStrPartAt work on the resulting list, and GetParameter walks
 * the text with it directly. A change in its quote handling therefore reaches all of them. QString
 * counts from 0, so routines that report a position add 1, which leaves 0 free for no match.
 */
#include "foundation/XStr.h"

namespace vnt {

namespace {

QString makeLetters() {
    QString lower = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    auto addRange = [&lower](int from, int to) {
        for (int c = from; c <= to; ++c)
            lower.append(QChar(char16_t(c)));
    };
    // Accented lower-case letters of Windows-1252 (the same code points in Unicode).
    addRange(224, 239);
    // The ranges step over 240, 247, 248 and 254; 247, for one, is the division sign and not a
    // letter.
    addRange(241, 246);
    addRange(249, 253);
    lower.append(QChar(char16_t(255)));
    lower.append(QChar(char16_t(255)));
    QString upper = lower;
    for (QChar& c : upper)
        if (c >= u'a' && c <= u'z')
            c = c.toUpper();
    return lower + upper + QStringLiteral("_-'");
}

} // namespace

// Filled during static initialisation. The order between source files is not fixed, so a static
// object elsewhere must not read it while it is being built itself.
QString Letters = makeLetters();

const QString InterPunction = QString::fromUtf16(u"`!&():;\",.?\u00BF");

int CountChar(const QString& Karakters, const QString& Zin) {
    // An empty search text matches at every position and would never move the search forward, so
    // the loop below would not end.
    if (Karakters.isEmpty() || Zin.size() < Karakters.size())
        return 0;
    int count = 0;
    qsizetype at = Zin.indexOf(Karakters);
    while (at >= 0) {
        ++count;
        // Stepping over the whole match keeps the hits apart: "aa" in "aaaa" counts 2, in "aaa" 1.
        at = Zin.indexOf(Karakters, at + Karakters.size());
    }
    return count;
}

QString GetRightStr(const QString& text, int N) {
    // QString::right returns the whole text for a negative count, so zero and below are handled
    // here.
    if (N <= 0)
        return {};
    return text.size() <= N ? text : text.right(N);
}

QString StripLast(const QString& text) {
    return text.isEmpty() ? text : text.left(text.size() - 1);
}

QString GetLastChar(const QString& text) {
    return text.isEmpty() ? QString() : text.right(1);
}

// Left is written before Right is cut from TextStr, so neither output may be the same object as
// TextStr. Callers that loop use separate variables and copy the rest back afterwards.
int SplitStrAtChar(const QString& TextStr, const QString& AtStr, QString& Left, QString& Right) {
    if (AtStr.isEmpty())
        return 0;
    qsizetype at = TextStr.indexOf(AtStr);
    if (at < 0)
        return 0;
    // Leading blanks do not hide the opening quote. A separator that itself holds a quote switches
    // the quote rule off.
    const bool quoted = TextStr.trimmed().startsWith(u'"') && !AtStr.contains(u'"');
    if (!quoted) {
        Left = TextStr.left(at);
        Right = TextStr.mid(at + AtStr.size());
        return int(at + 1);
    }
    // A quoted first field ends at its closing quote; the separator after that splits.
    // Without a closing quote the first separator is taken as inside the field and the
    // next one splits; when there is none the text is not split and both parts stay.
    const qsizetype open = TextStr.indexOf(u'"');
    const qsizetype close = TextStr.indexOf(u'"', open + 1);
    // With ";" the text "a;b";c, quotes included, has its closing quote at index 4, so the search
    // starts at 5 and finds the separator there: Left becomes a;b, Right becomes c and the result
    // is 6.
    at = close >= 0 ? TextStr.indexOf(AtStr, close + 1) : TextStr.indexOf(AtStr, at + 1);
    if (at < 0)
        return 0;
    Left = TextStr.left(at);
    Left.remove(u'"');
    Right = TextStr.mid(at + AtStr.size());
    return int(at + 1);
}

// Left keeps its old value when the result is 0, so test the result before using it.
int SplitStrFirst(const QString& TextStr, const QString& AtStr, QString& Left) {
    QString right;
    return SplitStrAtChar(TextStr, AtStr, Left, right);
}

void SplitStrAtChar(const QString& TextStr, const QString& AtStr, QStringList& list) {
    if (TextStr.isEmpty() || AtStr.isEmpty())
        return;
    // The parts before each separator, then what is left as the last part (the same as
    // splitting with one separator appended, except that a separator whose start overlaps
    // its own end, such as "aa" in "xa", cannot run into the appended one and eat the tail).
    QString rest = TextStr;
    QString left;
    QString right;
    // Each pass takes off at least one separator, so the loop ends. "a;b;" gives "a", then "b",
    // and leaves an empty rest that becomes the third field.
    while (SplitStrAtChar(rest, AtStr, left, right) > 0) {
        list.append(left);
        rest = right;
    }
    // The last field never passes through a successful split, so its quotes are taken off here by
    // the same test.
    if (rest.trimmed().startsWith(u'"') && !AtStr.contains(u'"'))
        rest.remove(u'"');
    list.append(rest);
}

// An index out of range and an empty field both give an empty text; a caller cannot tell them
// apart by isEmpty.
QString GetStrPartAt(const QString& TextStr, const QString& AtStr, int Index) {
    QStringList parts;
    SplitStrAtChar(TextStr, AtStr, parts);
    return Index >= 0 && Index < parts.size() ? parts.at(Index) : QString();
}

QString SetStrPartAt(const QString& TextStr, const QString& AtStr, int Index,
                     const QString& NewText) {
    QStringList parts;
    SplitStrAtChar(TextStr, AtStr, parts);
    if (Index < 0 || Index >= parts.size())
        return TextStr;
    parts[Index] = NewText;
    // The empty last field of the split brings a trailing separator back: "a;b;" with field 1 set
    // to "x" becomes "a;x;".
    return parts.join(AtStr);
}

QString ChangeInStr(const QString& TextStr, const QString& OldStr, const QString& NewStr) {
    // QString::replace would insert NewStr around every character for an empty OldStr.
    if (OldStr.isEmpty())
        return TextStr;
    QString result = TextStr;
    return result.replace(OldStr, NewStr, Qt::CaseSensitive);
}

QString GetParameter(const QString& Params, int iParam, QChar Separator) {
    const QString sep(Separator);
    QString text = Params;
    // Enough separators are added for the asked field to exist, so a missing one reads as empty:
    // "a;b" with iParam 4 becomes "a;b;;;;".
    if (text.count(Separator) < iParam)
        text += sep.repeated(qMax(iParam, 0));
    QString result;
    QString rest;
    if (SplitStrAtChar(text, sep, result, rest) == 0)
        return {};
    for (int i = 1; i < iParam; ++i) {
        QString left;
        QString right;
        // The extra separator closes the field that stands last in rest, which would otherwise not
        // split.
        if (SplitStrAtChar(rest + sep, sep, left, right) == 0)
            break;
        result = left.trimmed();
        rest = right;
    }
    return result;
}

// Both searches start at the beginning of the text, so a second marker that also occurs before the
// first one, or two equal markers, give an empty result.
QString GetMarkedText(const QString& TextStr, const QString& Markers) {
    if (Markers.size() < 2)
        return {};
    const qsizetype first = TextStr.indexOf(Markers.at(0));
    const qsizetype second = TextStr.indexOf(Markers.at(1));
    if (first < 0 || second <= first)
        return {};
    return TextStr.mid(first + 1, second - first - 1);
}

QString SetMarkedText2(const QString& TextStr, const QString& Marker1, const QString& Marker2,
                       bool ClearMarkers, const QString& InsertStr) {
    if (Marker1.isEmpty() || Marker2.isEmpty())
        return TextStr;
    const qsizetype first = TextStr.indexOf(Marker1);
    if (first < 0)
        return TextStr;
    // Searching from one past the first marker lets both markers be the same character.
    const qsizetype second = TextStr.indexOf(Marker2, first + 1);
    if (second < 0)
        return TextStr;
    if (ClearMarkers)
        return TextStr.left(first) + InsertStr + TextStr.mid(second + Marker2.size());
    // The closing marker may overlap the opening one; nothing lies between them then.
    const qsizetype inner = qMax(first + Marker1.size(), second);
    // "a[x]b" with "5" keeps "a[" and goes on from "]b", giving "a[5]b"; with ClearMarkers it
    // becomes "a5b".
    return TextStr.left(first + Marker1.size()) + InsertStr + TextStr.mid(inner);
}

QString ReplaceMarkedText(const QString& TextStr, const QString& InsertStr) {
    const qsizetype open = TextStr.indexOf(u'[');
    const qsizetype close = TextStr.indexOf(u']');
    // A missing "]" is -1 and so also lies before open. "3+[.]=8" with "5" becomes "3+5=8".
    if (open < 0 || close < open)
        return TextStr;
    return TextStr.left(open) + InsertStr + TextStr.mid(close + 1);
}

QString GetLeftStrToChar(const QString& TextStr, const QString& FindStr) {
    // An empty FindStr would match at 0 and give an empty text; it counts as absent instead.
    const qsizetype at = FindStr.isEmpty() ? -1 : TextStr.indexOf(FindStr);
    return at < 0 ? TextStr : TextStr.left(at);
}

QString QuoteStr(const QString& text) {
    if (text.isEmpty())
        return text;
    QString result = text;
    if (!result.startsWith(u'"'))
        result.prepend(u'"');
    if (!result.endsWith(u'"'))
        result.append(u'"');
    return result;
}

int PosFrom(const QString& Str, const QString& Text, int From) {
    if (Str.isEmpty())
        return 0;
    // Turns the 1-based From into a QString index and the hit back: "a" in "banana" from 3
    // searches at index 2, hits 3 and returns 4.
    const qsizetype at = Text.indexOf(Str, qMax(From, 1) - 1);
    return at < 0 ? 0 : int(at + 1);
}

bool IsDigitStr(const QString& text) {
    if (text.isEmpty())
        return false;
    // Compared by range because QChar::isDigit also accepts the digits of other scripts.
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString GetTextBetween(const QString& Text, const QString& StartStr, const QString& EndStr) {
    const int start = PosFrom(StartStr, Text, 1);
    if (start == 0)
        return {};
    const int end = PosFrom(EndStr, Text, start + 1);
    if (end == 0)
        return {};
    const int from = start + int(StartStr.size()); // 1-based first character after StartStr
    // In "x<a>y" start is 2, end 4 and from 3, so one character, "a", is taken. An end that
    // overlaps StartStr lies before from and gives an empty text.
    return end > from ? Text.mid(from - 1, end - from) : QString();
}

// A text of zeros only becomes empty, not "0".
QString StripLeadingZeros(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == u'0')
        ++i;
    return text.mid(i);
}

} // namespace vnt
