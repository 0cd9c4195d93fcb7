/*
 * Answers the prompter's requests with Qt dialogs and translates between the program's own buttons
 * and message kinds and those of Qt. The dialogs lie over the active window, and a call returns
 * once its dialog is closed. message and input use the application's display name when the caption
 * is empty; chooseFile passes its caption on as it is.
 */
#include "pupil/app/DialogPrompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace vnt::pupil {

namespace {
QMessageBox::Icon iconOf(MessageKind kind) {
    switch (kind) {
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Plain:
        break;
    }
    return QMessageBox::NoIcon;
}

// Read in both directions by message(): from the requested flags to Qt buttons, and from Qt's
// answer back. A button missing here would be neither shown nor reported.
struct ButtonPair {
    Button ours;
    QMessageBox::StandardButton qt;
};
constexpr ButtonPair kButtons[] = {
    {Button::Ok, QMessageBox::Ok},         {Button::Cancel, QMessageBox::Cancel},
    {Button::Yes, QMessageBox::Yes},       {Button::No, QMessageBox::No},
    {Button::Abort, QMessageBox::Abort},   {Button::Retry, QMessageBox::Retry},
    {Button::Ignore, QMessageBox::Ignore},
};

QString captionOr(const QString& caption) {
    return caption.isEmpty() ? QApplication::applicationDisplayName() : caption;
}
} // namespace

Button DialogPrompter::message(const MessageRequest& request) {
    QMessageBox box(iconOf(request.kind), captionOr(request.caption), request.text,
                    QMessageBox::NoButton, QApplication::activeWindow());
    QMessageBox::StandardButtons buttons;
    for (const ButtonPair& pair : kButtons)
        if (request.buttons.testFlag(pair.ours))
            buttons |= pair.qt;
    // A request without known buttons gets OK, so there is a button to close the box with, and the
    // answer is then Button::Ok.
    box.setStandardButtons(buttons ? buttons : QMessageBox::StandardButtons(QMessageBox::Ok));
    const int answer = box.exec();
    for (const ButtonPair& pair : kButtons)
        if (answer == pair.qt)
            return pair.ours;
    return Button::None;
}

bool DialogPrompter::input(const InputRequest& request, QString& value) {
    bool ok = false;
    const QString answer = QInputDialog::getText(
        QApplication::activeWindow(), captionOr(request.caption), request.prompt,
        request.password ? QLineEdit::Password : QLineEdit::Normal, request.value, &ok);
    // On Cancel the caller's value stays as it was.
    if (ok)
        value = answer;
    return ok;
}

QString DialogPrompter::chooseFile(const FileRequest& request) {
    QWidget* parent = QApplication::activeWindow();
    // Directory lists and file name a.txt give lists/a.txt to start from. Folder mode below uses
    // the directory alone.
    const QString start = request.fileName.isEmpty()
                              ? request.directory
                              : request.directory + QLatin1Char('/') + request.fileName;
    // A cancelled dialog gives an empty string, the same as a mode not listed here.
    switch (request.mode) {
    case FileRequest::Open:
        return QFileDialog::getOpenFileName(parent, request.caption, start, request.filter);
    case FileRequest::Save:
        return QFileDialog::getSaveFileName(parent, request.caption, start, request.filter);
    case FileRequest::Folder:
        return QFileDialog::getExistingDirectory(parent, request.caption, request.directory);
    }
    return {};
}

} // namespace vnt::pupil
