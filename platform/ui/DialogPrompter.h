#pragma once

#include "platform/core/Prompter.h"

namespace vnt {

// The real dialogs: message boxes, input boxes and file or folder choosers, with Dutch
// button captions, over the window that is active at the time. A program installs one at
// start: `static DialogPrompter dialogs; setPrompter(&dialogs);`.
class DialogPrompter final : public Prompter {
public:
    Button message(const MessageRequest& request) override;
    bool input(const InputRequest& request, QString& value) override;
    QString chooseFile(const FileRequest& request) override;
};

// The Dutch caption of a dialog button, with its accelerator ("&Ja").
QString dutchButtonText(Button button);
// The window title of a dialog without a caption of its own: the program's title.
QString defaultCaption();

} // namespace vnt
