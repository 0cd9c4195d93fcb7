#pragma once

#include <QString>
#include <stdexcept>

namespace vnt::print {

// A printout that could not go on; the message is the Dutch text for the user.
class PrintError : public std::runtime_error {
public:
    explicit PrintError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

} // namespace vnt::print
