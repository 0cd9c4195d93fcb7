#pragma once

#include <QString>

namespace vnt::assistant {

// Where a run tells what it does: the status line, the progress bar, and a moment for
// the window to repaint between tables and between pupils.
class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual void status(const QString& text) = 0;
    // A new bar: position 0 of maximum.
    virtual void startProgress(int maximum) = 0;
    virtual void advance() = 0;
    // Lets pending window messages run.
    virtual void pump() = 0;
};

} // namespace vnt::assistant
