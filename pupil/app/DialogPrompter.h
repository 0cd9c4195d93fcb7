#pragma once

#include "platform/core/Prompter.h"

namespace vnt::pupil {

// The real dialogs of the program: message boxes, the input box and the file dialogs.
class DialogPrompter final : public Prompter {
public:
    Button message(const MessageRequest& request) override;
    bool input(const InputRequest& request, QString& value) override;
    QString chooseFile(const FileRequest& request) override;
};

} // namespace vnt::pupil
