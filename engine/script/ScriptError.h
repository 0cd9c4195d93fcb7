#pragma once

#include <QString>
#include <functional>
#include <stdexcept>

namespace vnt {

// An error of a cell script or of its expression evaluator. It ends the statement and the
// rest of the section; the event that started the script shows its message to the user.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const QString& message);
    QString message() const { return message_; }

private:
    QString message_;
};

// Runs the body of an event (a mouse event, a timer tick, a key) so that any exception it
// raises is shown in a message box instead of ending the program.
void guardEvent(const std::function<void()>& body) noexcept;

} // namespace vnt
