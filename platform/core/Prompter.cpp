/*
 * Hands requests for dialogs to one shared prompter, falling back on a built-in one that writes to
 * the log and answers as if the box were closed. The short helpers build a request and go through
 * prompter(), so an installed prompter sees their calls too.
 */
#include "platform/core/Prompter.h"

#include <QDebug>

namespace vnt {

namespace {
class LoggingPrompter final : public Prompter {
public:
    Button message(const MessageRequest& request) override {
        qWarning().noquote() << "[message]" << request.caption << request.text;
        return Button::None;
    }
    bool input(const InputRequest& request, QString&) override {
        qWarning().noquote() << "[input]" << request.caption << request.prompt;
        return false;
    }
    QString chooseFile(const FileRequest& request) override {
        qWarning().noquote() << "[file]" << request.caption;
        return {};
    }
};

LoggingPrompter loggingPrompter;
Prompter* installed = nullptr;
} // namespace

Prompter& prompter() {
    return installed ? *installed : loggingPrompter;
}
void setPrompter(Prompter* p) {
    // Not owned: the caller keeps the object alive while it is installed; nullptr brings the
    // logging prompter back.
    installed = p;
}

void showMessage(const QString& text) {
    prompter().message({text, {}, MessageKind::Plain, Button::Ok});
}

Button messageDlg(const QString& text, MessageKind kind, Buttons buttons) {
    return prompter().message({text, {}, kind, buttons});
}

bool askYesNo(const QString& text, const QString& caption) {
    return prompter().message(
               {text, caption, MessageKind::Confirmation, Button::Yes | Button::No}) == Button::Yes;
}

} // namespace vnt
