/*
 * Opens DialogPrompter's real Qt dialogs and answers them from inside. A prompter call blocks
 * until its dialog closes, so a test first hands whenShown a callback and then makes the call. The
 * callback reads and works the dialog while it is open and stores what it saw in the test's
 * locals, which are checked once the call has returned.
 */
#include "platform/ui/DialogPrompter.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using namespace vnt;

namespace {
// Runs act on the dialog as soon as it is shown.
void whenShown(std::function<void(QWidget*)> act) {
    // The timer fires in the event loop that the modal dialog runs, which is how act gets its turn
    // during the blocking call. It is stopped before act, so that one dialog is not answered
    // twice, and deleted later because its own signal is still being handled.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(dialog);
        }
    });
    poll->start(5);
}

QStringList buttonTexts(QWidget* dialog) {
    QStringList texts;
    for (auto* b : dialog->findChildren<QPushButton*>())
        texts.append(b->text());
    // Sorted, so that the expected lists do not depend on the order in which the dialog made its
    // buttons.
    texts.sort();
    return texts;
}
} // namespace

TEST(DialogPrompter, MessageBoxWithDutchButtonsAnswersThePressedOne) {
    DialogPrompter dialogs;
    QStringList seen;
    QString title;
    QString text;
    whenShown([&](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        seen = buttonTexts(box);
        title = box->windowTitle();
        text = box->text();
        for (auto* b : box->findChildren<QPushButton*>())
            if (b->text() == "&Nee")
                b->click();
    });
    const Button answer = dialogs.message(
        {"Wilt u <b>stoppen</b>?", "Vraag", MessageKind::Confirmation, Button::Yes | Button::No});
    EXPECT_EQ(answer, Button::No);
    EXPECT_EQ(seen, QStringList({"&Ja", "&Nee"}));
    EXPECT_EQ(title, "Vraag");
    EXPECT_EQ(text, "Wilt u <b>stoppen</b>?");

    whenShown([&](QWidget* dialog) {
        seen = buttonTexts(dialog);
        title = dialog->windowTitle();
        // Escape answers with the Cancel button. This request leaves its caption empty, and the
        // default caption is shown for it.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_EQ(dialogs.message({"Let op", {}, MessageKind::Warning, Button::Ok | Button::Cancel}),
              Button::Cancel);
    EXPECT_EQ(seen, QStringList({"Annuleren", "OK"}));
    EXPECT_EQ(title, defaultCaption());
}

TEST(DialogPrompter, InputBoxGivesTheTextOrCancel) {
    DialogPrompter dialogs;
    bool hidden = false;
    whenShown([&](QWidget* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        hidden = edit->echoMode() == QLineEdit::Password;
        edit->setText("geheim");
        static_cast<QInputDialog*>(dialog)->accept();
    });
    QString value;
    ASSERT_TRUE(dialogs.input({"Wachtwoord", "Geef het wachtwoord:", "", true}, value));
    EXPECT_EQ(value, "geheim");
    EXPECT_TRUE(hidden);

    whenShown([&](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    // A rejected dialog leaves the caller's value alone: neither the offered Piet nor an empty
    // text replaces it.
    value = "ongewijzigd";
    EXPECT_FALSE(dialogs.input({"Naam", "Naam:", "Piet", false}, value));
    EXPECT_EQ(value, "ongewijzigd");
}

TEST(DialogPrompter, AFolderChoiceShowsItsPromptAboveTheChoice) {
    DialogPrompter dialogs;
    QTemporaryDir stick;
    ASSERT_TRUE(stick.isValid());
    QString title;
    QString prompt;
    bool above = false;
    whenShown([&](QWidget* dialog) {
        title = dialog->windowTitle();
        auto* label = dialog->findChild<QLabel*>("promptLabel");
        auto* list = dialog->findChild<QListView*>();
        ASSERT_NE(label, nullptr);
        ASSERT_NE(list, nullptr);
        prompt = label->isVisible() ? label->text() : QString();
        // Both edges are mapped to the dialog's coordinates, as label and list may have different
        // parents. The label's bottom may touch the list's top but not pass it.
        above = label->mapTo(dialog, QPoint(0, label->height())).y() <=
                list->mapTo(dialog, QPoint(0, 0)).y();
        auto* files = static_cast<QFileDialog*>(dialog);
        files->selectFile(stick.path());
        // QFileDialog makes accept protected, so it is called by name through the meta object.
        QMetaObject::invokeMethod(files, "accept");
    });
    FileRequest request;
    request.mode = FileRequest::Folder;
    request.caption = "Huiswerk usb-stick";
    request.directory = stick.path();
    request.prompt = "Ik zet je huiswerk op:";
    EXPECT_EQ(dialogs.chooseFile(request), stick.path());
    EXPECT_EQ(title, "Huiswerk usb-stick");
    EXPECT_EQ(prompt, "Ik zet je huiswerk op:");
    EXPECT_TRUE(above);
}
