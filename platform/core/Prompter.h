#pragma once

#include <QFlags>
#include <QString>
#include <QStringList>

namespace vnt {

// Every message box, input box and file or folder dialog of the system goes through
// the installed prompter. Programs install the real dialogs; tests install a scripted
// prompter that answers and records the exact texts.
enum class MessageKind { Information, Warning, Error, Confirmation, Plain };

enum class Button {
    None = 0,
    Ok = 0x1,
    Cancel = 0x2,
    Yes = 0x4,
    No = 0x8,
    Abort = 0x10,
    Retry = 0x20,
    Ignore = 0x40,
};
Q_DECLARE_FLAGS(Buttons, Button)
Q_DECLARE_OPERATORS_FOR_FLAGS(Buttons)

struct MessageRequest {
    QString text;
    QString caption; // empty: the program's title
    MessageKind kind = MessageKind::Information;
    Buttons buttons = Button::Ok;
};

struct InputRequest {
    QString caption;
    QString prompt;
    QString value; // shown at first
    bool password = false;
};

struct FileRequest {
    enum Mode { Open, Save, Folder };
    Mode mode = Open;
    QString caption;
    QString directory;
    QString fileName;
    QString filter; // "Tekstbestanden (*.txt);;Alle bestanden (*)"
    QString prompt; // a line shown above the choice, e.g. "Ik zet je huiswerk op:"
};

class Prompter {
public:
    virtual ~Prompter() = default;
    // Shows a message and returns the button pressed (None when closed otherwise).
    virtual Button message(const MessageRequest& request) = 0;
    // Asks for a text; false when cancelled. On true, value holds the answer.
    virtual bool input(const InputRequest& request, QString& value) = 0;
    // Asks for a file or folder; empty when cancelled.
    virtual QString chooseFile(const FileRequest& request) = 0;
};

// Never null. Until a program installs its dialogs the fallback prompter writes each
// message to the log and answers as if the box were closed.
Prompter& prompter();
void setPrompter(Prompter* prompter);

// ShowMessage: a plain message with an OK button.
void showMessage(const QString& text);
// MessageDlg with the given kind and buttons.
Button messageDlg(const QString& text, MessageKind kind, Buttons buttons);
// A yes/no question; true on Yes.
bool askYesNo(const QString& text, const QString& caption = {});

} // namespace vnt
