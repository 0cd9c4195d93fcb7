#pragma once

#include <QDateTime>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTime>

// Small routines every program shares: time and number helpers, waiting, rectangle
// overlap, one-shot ini access, message boxes and the RTF to HTML converter.
namespace vnt {

// Seconds since midnight.
int TimeToSeconds(const QTime& time);
int TimeToSeconds(const QDateTime& dateTime);
// A tick count in milliseconds as whole seconds.
qint64 GetSeconds(qint64 ticksMs);
int GetMax(int a, int b);
int GetMin(int a, int b);
bool InRange(int Value, int Low, int High);
// Waits ms milliseconds on the installed clock; with pump the application handles its
// events meanwhile, without it nothing is handled.
void PauseTicks(int ms, bool pump);
// Whole days of Date1 minus whole days of Date2; without Signed the absolute value.
int DayDiff(bool Signed, const QDateTime& Date1, const QDateTime& Date2);
// The area of the overlap of two rectangles; 0 when they only touch or lie apart.
int RectsIntersect(const QRect& a, const QRect& b);

// Reads one key of an ini file (DefStr when missing) and forgets the file again.
void ReadFromIni(const QString& FileName, const QString& Section, const QString& Ident,
                 QString& Value, const QString& DefStr);
QString ReadFromIni(const QString& FileName, const QString& Section, const QString& Ident,
                    const QString& DefStr);
// Writes one key of an ini file and saves the file at once; false when it could not be saved.
bool WriteToIni(const QString& FileName, const QString& Section, const QString& Ident,
                const QString& Value);
// database.ini [remotedatabase] pupils / cdbzaxo in the program folder.
QString ReadRemotePupilsDatabase();
QString ReadRemoteCentralDatabase();

// An information box with an OK button.
void ShowInfo(const QString& text);
// A confirmation box with Yes and No; true for Yes.
bool AskYesNo(const QString& text);

// Converts RTF text into HTML lines, one per paragraph, into lines (cleared first), and
// returns them joined by line breaks. Bold, italic, underline, superscript and subscript
// become tags; text is escaped for HTML; characters written as hex escapes become the
// characters themselves, except control codes, which stay as "[$XX]" for the report's
// table markers.
QString RtfToHtml(const QString& rtf, QStringList& lines);

} // namespace vnt
