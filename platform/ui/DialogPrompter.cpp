/*
 * Shows messages, text questions and file choices as modal Qt dialogs and turns the outcome into a
 * plain return value. The DialogPrompter methods build their dialog on the stack over the parent
 * that dialogParent picks, fill it from the request, block in exec() and then read the answer.
 * Nothing is kept between calls. Closing without a choice gives false from input and an empty
 * string from chooseFile, while message looks up which of its buttons ended the box.
 */
#include "platform/ui/DialogPrompter.h"

#include "platform/core/Folders.h"

#include <QApplication>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace vnt {

namespace {

struct ButtonRole {
    Button button;
    QMessageBox::ButtonRole role;
};

// In the order the buttons stand in the box.
constexpr ButtonRole kButtons[] = {
    {Button::Yes, QMessageBox::YesRole},       {Button::No, QMessageBox::NoRole},
    {Button::Ok, QMessageBox::AcceptRole},     {Button::Cancel, QMessageBox::RejectRole},
    {Button::Abort, QMessageBox::RejectRole},  {Button::Retry, QMessageBox::AcceptRole},
    {Button::Ignore, QMessageBox::AcceptRole},
};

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

// An open modal dialog comes first: it blocks the other windows, so a new dialog parented
// elsewhere could end up behind it. With no active window the result is null and the dialog stands
// on its own.
QWidget* dialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

QString captionOr(const QString& caption) {
    return caption.isEmpty() ? defaultCaption() : caption;
}

// The file dialog has no place for a question of its own: the prompt becomes a line
// above everything else in it.
void addPromptAbove(QFileDialog& dialog, const QString& prompt) {
    // This grid belongs to Qt's own widget dialog, which chooseFile asks for; with another layout
    // the prompt is left out and the dialog still opens.
    auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
    if (!grid)
        return;
    struct Placed {
        QLayoutItem* item;
        int row, column, rowSpan, columnSpan;
    };
    // QGridLayout cannot insert a row, so the items are first taken out with their positions and
    // then put back one row lower. Emptying the grid before adding keeps moved items from being
    // taken again.
    QList<Placed> placed;
    while (grid->count() > 0) {
        Placed p{};
        // The position must be read before takeAt removes the item; the next item then has index
        // 0.
        grid->getItemPosition(0, &p.row, &p.column, &p.rowSpan, &p.columnSpan);
        p.item = grid->takeAt(0);
        placed.append(p);
    }
    // An emptied QGridLayout keeps its column count, so the label can span the full width.
    const int columns = std::max(1, grid->columnCount());
    for (const Placed& p : placed)
        grid->addItem(p.item, p.row + 1, p.column, p.rowSpan, p.columnSpan);
    auto* label = new QLabel(prompt, &dialog);
    label->setObjectName(QStringLiteral("promptLabel"));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    grid->addWidget(label, 0, 0, 1, columns);
}

} // namespace

QString dutchButtonText(Button button) {
    switch (button) {
    case Button::Ok:
        return QStringLiteral("OK");
    case Button::Cancel:
        return QStringLiteral("Annuleren");
    case Button::Yes:
        return QStringLiteral("&Ja");
    case Button::No:
        return QStringLiteral("&Nee");
    case Button::Abort:
        return QStringLiteral("&Afbreken");
    case Button::Retry:
        return QStringLiteral("&Opnieuw");
    case Button::Ignore:
        return QStringLiteral("&Negeren");
    case Button::None:
        break;
    }
    return {};
}

QString defaultCaption() {
    const QString title = QGuiApplication::applicationDisplayName();
    return title.isEmpty() ? QStringLiteral("Vennolt") : title;
}

// The buttons are made in table order and the first becomes the default: Yes, No and Cancel
// together give Yes for Enter and Cancel for Escape.
Button DialogPrompter::message(const MessageRequest& request) {
    QMessageBox box(dialogParent());
    box.setWindowTitle(captionOr(request.caption));
    box.setText(request.text);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(iconOf(request.kind));
    // A request that names no button gets OK, so the box can be answered.
    const Buttons wanted = request.buttons ? request.buttons : Buttons(Button::Ok);
    // Remembers which Button each widget stands for, since clickedButton() gives only the widget.
    QList<QPair<QAbstractButton*, Button>> made;
    for (const ButtonRole& b : kButtons) {
        if (!wanted.testFlag(b.button))
            continue;
        QPushButton* button = box.addButton(dutchButtonText(b.button), b.role);
        made.append({button, b.button});
    }
    // Escape answers Cancel, else No, else the only button there is.
    for (Button escape : {Button::Cancel, Button::No, Button::Abort, Button::Ok}) {
        // Abort, Retry and Ignore together pass Cancel and No without a match and end at Abort.
        auto it = std::find_if(made.cbegin(), made.cend(),
                               [escape](const auto& m) { return m.second == escape; });
        if (it != made.cend()) {
            box.setEscapeButton(it->first);
            break;
        }
    }
    if (!made.isEmpty())
        box.setDefaultButton(static_cast<QPushButton*>(made.first().first));
    box.exec();
    for (const auto& m : made)
        if (box.clickedButton() == m.first)
            return m.second;
    return Button::None;
}

// value changes only on OK; after a cancel the caller's text is untouched. OK on an empty field
// returns true with an empty value.
bool DialogPrompter::input(const InputRequest& request, QString& value) {
    QInputDialog dialog(dialogParent());
    dialog.setWindowTitle(captionOr(request.caption));
    dialog.setLabelText(request.prompt);
    dialog.setTextValue(request.value);
    dialog.setTextEchoMode(request.password ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText(dutchButtonText(Button::Ok));
    dialog.setCancelButtonText(dutchButtonText(Button::Cancel));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    value = dialog.textValue();
    return true;
}

QString DialogPrompter::chooseFile(const FileRequest& request) {
    // A dialog given no folder opens in the documents folder, never the working folder.
    const QString directory = request.directory.isEmpty() ? DocumentsFolder() : request.directory;
    QFileDialog dialog(dialogParent(), captionOr(request.caption), directory, request.filter);
    // Set before the labels and modes, as it makes Qt build its own widgets, whose grid
    // addPromptAbove needs.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("Zoeken in:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("Bestandsnaam:"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("Bestandstype:"));
    dialog.setLabelText(QFileDialog::Reject, dutchButtonText(Button::Cancel));
    switch (request.mode) {
    case FileRequest::Open:
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Openen"));
        break;
    case FileRequest::Save:
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Op&slaan"));
        break;
    case FileRequest::Folder:
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly);
        dialog.setLabelText(QFileDialog::Accept, QStringLiteral("&Kiezen"));
        break;
    }
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (!request.prompt.isEmpty())
        addPromptAbove(dialog, request.prompt);
    // A cancelled dialog gives an empty string, which is how a caller tells it from a choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

} // namespace vnt
