#pragma once

#include <QString>
#include <stdexcept>

namespace vnt {

// An error of a record list (record index, schema or field); the text is Dutch and shown
// to the user as it stands. The list is unchanged when one is raised.
class EListError : public std::runtime_error {
public:
    explicit EListError(const QString& text)
        : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// A text that had to be a whole number was not one.
class EConvertError : public EListError {
public:
    using EListError::EListError;
};

} // namespace vnt
