#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace vnt::plugin {

// The hourglass while a plug-in loads its session; gone again whatever happens, and
// earlier once the window is ready for the pupil.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { release(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
    void release() {
        if (shown_)
            QGuiApplication::restoreOverrideCursor();
        shown_ = false;
    }

private:
    bool shown_ = true;
};

} // namespace vnt::plugin
