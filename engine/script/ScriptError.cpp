/*
 * Carries script failures as exceptions and turns whatever escapes an event body into an error
 * box. ScriptError is caught before its base std::exception, so its text comes straight from
 * message() instead of through what().
 */
#include "engine/script/ScriptError.h"

#include "platform/core/Prompter.h"

namespace vnt {

ScriptError::ScriptError(const QString& message)
    : std::runtime_error(message.toStdString()), message_(message) {
}

void guardEvent(const std::function<void()>& body) noexcept {
    QString text;
    try {
        body();
        return;
    } catch (const ScriptError& e) {
        text = e.message();
    } catch (const std::exception& e) {
        text = QString::fromUtf8(e.what());
    } catch (...) {
        text = QStringLiteral("Onbekende fout");
    }
    try {
        messageDlg(text, MessageKind::Error, Button::Ok);
    } catch (...) {
        // A failing message box must not end the program either.
    }
}

} // namespace vnt
