/*
 * Free functions without shared state: arithmetic on times, numbers and rectangles, a wait,
 * single-key ini access and two message boxes. The ini functions build a new TXMemIniFile on each
 * call and keep nothing between calls. The wait can run a nested event loop, so other handlers of
 * the program may run before it returns.
 */
#include "foundation/Kesu.h"

#include "foundation/XDos.h"
#include "foundation/XMemIniFile.h"
#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace vnt {

int TimeToSeconds(const QTime& time) {
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

int TimeToSeconds(const QDateTime& dateTime) {
    return TimeToSeconds(dateTime.time());
}

qint64 GetSeconds(qint64 ticksMs) {
    return ticksMs / 1000;
}

int GetMax(int a, int b) {
    return a > b ? a : b;
}

int GetMin(int a, int b) {
    return a < b ? a : b;
}

bool InRange(int Value, int Low, int High) {
    return Low <= Value && Value <= High;
}

void PauseTicks(int ms, bool pump) {
    if (!pump) {
        DelayAndWait(ms);
        return;
    }
    // A wait of zero or less handles the pending events once; no timer is started.
    if (ms <= 0 || !QCoreApplication::instance()) {
        QCoreApplication::processEvents();
        return;
    }
    // The single-shot timer ends this nested loop. Handlers that run meanwhile may change the
    // caller's state or call PauseTicks again.
    QEventLoop loop;
    auto timer = makeTimer();
    timer->setSingleShot(true);
    QObject::connect(timer.get(), &Timer::timeout, &loop, &QEventLoop::quit);
    timer->start(ms);
    loop.exec();
}

int DayDiff(bool Signed, const QDateTime& Date1, const QDateTime& Date2) {
    // Counts calendar days, not spans of 24 hours: 23:59 and 00:01 the next day differ by 1.
    const qint64 days = Date1.date().toJulianDay() - Date2.date().toJulianDay();
    return int(Signed ? days : qAbs(days));
}

int RectsIntersect(const QRect& a, const QRect& b) {
    // With x, y, width and height, (0,0,10,10) and (5,5,10,10) overlap in 5 by 5, which gives 25.
    const QRect overlap = a.intersected(b);
    return overlap.isEmpty() ? 0 : overlap.width() * overlap.height();
}

void ReadFromIni(const QString& FileName, const QString& Section, const QString& Ident,
                 QString& Value, const QString& DefStr) {
    Value = TXMemIniFile(FileName).readString(Section, Ident, DefStr);
}

QString ReadFromIni(const QString& FileName, const QString& Section, const QString& Ident,
                    const QString& DefStr) {
    return TXMemIniFile(FileName).readString(Section, Ident, DefStr);
}

bool WriteToIni(const QString& FileName, const QString& Section, const QString& Ident,
                const QString& Value) {
    TXMemIniFile ini(FileName);
    ini.writeString(Section, Ident, Value);
    // writeString does not report a result; success is judged by this save alone.
    return ini.updateFile();
}

QString ReadRemotePupilsDatabase() {
    return ReadFromIni(MainDir() + QStringLiteral("/database.ini"),
                       QStringLiteral("remotedatabase"), QStringLiteral("pupils"),
                       QStringLiteral("local"));
}

QString ReadRemoteCentralDatabase() {
    return ReadFromIni(MainDir() + QStringLiteral("/database.ini"),
                       QStringLiteral("remotedatabase"), QStringLiteral("cdbzaxo"),
                       QStringLiteral("clocal"));
}

void ShowInfo(const QString& text) {
    messageDlg(text, MessageKind::Information, Button::Ok);
}

bool AskYesNo(const QString& text) {
    // An answer other than Yes counts as No.
    return messageDlg(text, MessageKind::Confirmation, Button::Yes | Button::No) == Button::Yes;
}

} // namespace vnt
