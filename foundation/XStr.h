#pragma once

#include <QString>
#include <QStringList>

// Text routines shared by every program and plug-in: counting, splitting at a separator,
// reading and writing the n-th field of a separated text, and the answer slot of a sum
// written between "[" and "]". Positions are 1-based; 0 means "not found".
namespace vnt {

// The letters the word scanner and cell scripts accept. InitMisc appends digits and the
// arithmetic signs, so in a program they count as letters too.
extern QString Letters;
// Punctuation the word scanner splits on.
extern const QString InterPunction;

// Non-overlapping occurrences of Karakters in Zin, left to right.
int CountChar(const QString& Karakters, const QString& Zin);
// The last N characters; the whole text when it is shorter.
QString GetRightStr(const QString& text, int N);
QString StripLast(const QString& text);
// The last character, or empty.
QString GetLastChar(const QString& text);

// Splits at the first AtStr; returns its 1-based position, or 0 (Left and Right untouched).
// A first field that starts with a double quote runs to its closing quote, so separators
// inside it do not split; its quotes are removed from Left.
int SplitStrAtChar(const QString& TextStr, const QString& AtStr, QString& Left, QString& Right);
// The two-part split with the right part dropped.
int SplitStrFirst(const QString& TextStr, const QString& AtStr, QString& Left);
// Appends every field of TextStr to list, as if the text ended in one more AtStr; so a
// text ending in AtStr yields an empty last field. An empty text adds nothing.
void SplitStrAtChar(const QString& TextStr, const QString& AtStr, QStringList& list);
// Field Index (0-based) of the list split; empty when there are fewer fields.
QString GetStrPartAt(const QString& TextStr, const QString& AtStr, int Index);
// The text with field Index replaced; a trailing AtStr stays. Unchanged when there are
// fewer fields.
QString SetStrPartAt(const QString& TextStr, const QString& AtStr, int Index,
                     const QString& NewText);
// Every occurrence of OldStr replaced, case-sensitive, in one pass.
QString ChangeInStr(const QString& TextStr, const QString& OldStr, const QString& NewStr);
// Parameter iParam (1-based) of a list separated by Separator. The first comes back as it
// stands, later ones trimmed; a missing one is empty.
QString GetParameter(const QString& Params, int iParam, QChar Separator);
// The text between the first Markers[0] and the first Markers[1].
QString GetMarkedText(const QString& TextStr, const QString& Markers);
// Replaces the text between the first Marker1 and the next Marker2 by InsertStr; with
// ClearMarkers the markers go as well. Unchanged when a marker is missing.
QString SetMarkedText2(const QString& TextStr, const QString& Marker1, const QString& Marker2,
                       bool ClearMarkers, const QString& InsertStr);
// The answer slot "[...]" (brackets included) replaced by InsertStr.
QString ReplaceMarkedText(const QString& TextStr, const QString& InsertStr);
// The text before the first FindStr; the whole text when it is absent.
QString GetLeftStrToChar(const QString& TextStr, const QString& FindStr);
// Puts a double quote at the start and the end where there is none yet.
QString QuoteStr(const QString& text);
// Position of the first Str at or after position From; 0 when none.
int PosFrom(const QString& Str, const QString& Text, int From);
// True for a non-empty text of the digits 0 to 9 only.
bool IsDigitStr(const QString& text);
// The text after the first StartStr up to the next EndStr; empty when either is missing.
QString GetTextBetween(const QString& Text, const QString& StartStr, const QString& EndStr);
QString StripLeadingZeros(const QString& text);

} // namespace vnt
