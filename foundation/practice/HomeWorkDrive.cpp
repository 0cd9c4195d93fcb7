/*
 * Asks the installed prompter for a folder and assigns Drive only when the answer is not empty, so
 * the starting folder also serves as the kept value.
 */
#include "foundation/practice/HomeWorkDrive.h"

#include "platform/core/Prompter.h"

namespace vnt {

bool AskHomeWorkDrive(QString& Drive, bool SecondForm, const QString& Prompt) {
    Q_UNUSED(SecondForm);
    FileRequest request;
    request.mode = FileRequest::Folder;
    request.caption = "Huiswerk usb-stick";
    request.directory = Drive;
    request.prompt = Prompt;
    const QString chosen = prompter().chooseFile(request);
    if (chosen.isEmpty())
        return false;
    Drive = chosen;
    return true;
}

} // namespace vnt
