/*
 * Edits the mail account and the post office choice of this computer, and can send a test message
 * with the values on screen before they are saved. The constructor fills the fields through
 * LoadMailForm, and okClicked writes them back through SaveMailForm. Both okClicked and
 * testClicked gather the account through accountOf, so a test uses exactly what saving would
 * store. The stored password never goes into its field: a mask is shown, and passwordEdited_
 * records whether the teacher typed there. The test runs on a second thread while a local event
 * loop keeps the window painted.
 */
#include "teacher/forms/SetMailForm.h"

#include "foundation/XDos.h"
#include "platform/core/Prompter.h"
#include "platform/os/MailLibrary.h"
#include "teacher/forms/SetUpParts.h"
#include "teacher/presentation/SetUpModels.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>
#include <thread>

namespace vnt::teacher {

TSetMailForm::TSetMailForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Instellingen e-mail"));
    auto* layout = new QVBoxLayout(this);

    auto* account = new QGroupBox(QStringLiteral("Email account"), this);
    auto* form = new QFormLayout;
    edHost = new QLineEdit(this);
    edPort = new QLineEdit(QStringLiteral("25"), this);
    edUserName = new QLineEdit(this);
    edPassWord = new QLineEdit(this);
    edPassWord->setEchoMode(QLineEdit::Password);
    cbVerificatie =
        new QCheckBox(QStringLiteral("Voor deze server is verificatie verplicht"), this);
    // Makes the label the buddy of its field, so that Alt with the marked letter moves the focus
    // there. The password label has no marked letter.
    const auto buddy = [&](const QString& text, QLineEdit* edit) {
        auto* label = new QLabel(text, this);
        label->setBuddy(edit);
        form->addRow(label, edit);
    };
    buddy(QStringLiteral("&Host:"), edHost);
    buddy(QStringLiteral("&Poort:"), edPort);
    buddy(QStringLiteral("&Gebruikersnaam:"), edUserName);
    buddy(QStringLiteral("Wachtwoord:"), edPassWord);
    auto* accountLayout = new QVBoxLayout(account);
    accountLayout->addLayout(form);
    accountLayout->addWidget(cbVerificatie);
    accountLayout->addWidget(SettingsNote(
        QStringLiteral("Deze gegevens vult de systeembeheerder eenmalig in. Het e-mailadres "
                       "waarnaar de rapportage van een groep gaat, stelt u per groep in de "
                       "centrale leerlingendatabase in."),
        this));

    auto* postOffice = new QGroupBox(QStringLiteral("Postkantoor"), this);
    auto* postLayout = new QVBoxLayout(postOffice);
    cbUseAsPostOffice =
        new QCheckBox(QStringLiteral("Deze computer als postkantoor gebruiken"), this);
    postLayout->addWidget(cbUseAsPostOffice);
    postLayout->addWidget(SettingsNote(
        QStringLiteral("Minstens één computer van het netwerk moet als postkantoor dienen. Deze "
                       "computer verstuurt de rapportages en moet daarom regelmatig gebruikt "
                       "worden."),
        this));

    layout->addWidget(account);
    layout->addWidget(postOffice);
    QPushButton* ok = nullptr;
    btTest = new QPushButton(QStringLiteral("&Test"), this);
    // SettingsButtonRow creates the OK button and returns it through the pointer, so the
    // connection can only be made after this call.
    layout->addLayout(SettingsButtonRow(this, &ok, {btTest}));
    connect(ok, &QPushButton::clicked, this, &TSetMailForm::okClicked);
    connect(btTest, &QPushButton::clicked, this, &TSetMailForm::testClicked);

    const MailFormState state =
        LoadMailForm(MailIniFile(), SettingsIniFile(), GetComputerNameStr());
    edHost->setText(state.account.host);
    edPort->setText(state.account.port);
    edUserName->setText(state.account.userName);
    cbVerificatie->setChecked(state.account.verificatie);
    cbUseAsPostOffice->setChecked(state.useAsPostOffice);
    // The real password is kept here and only the mask is put in the field. An empty stored
    // password shows an empty field, so the teacher can see that none is set.
    storedPassword_ = state.account.password;
    if (!storedPassword_.isEmpty())
        edPassWord->setText(QString::fromLatin1(kKeptPasswordMask));
    // textEdited reports only what the user types, unlike textChanged, so setting the mask from
    // code does not count as an edit.
    connect(edPassWord, &QLineEdit::textEdited, this, [this] { passwordEdited_ = true; });
    // The size is fixed only now that all widgets are in the layout. The minimum applies to the
    // width alone: a hint of 390 by 520 becomes 440 by 520.
    setFixedSize(sizeHint().expandedTo(QSize(440, 0)));
    if (!state.readError.isEmpty()) {
        // Said once the dialog stands, so the teacher knows why its fields are empty.
        const QString text =
            QStringLiteral("Ik kan de e-mailinstellingen niet lezen. (%1)").arg(state.readError);
        // The zero timer fires when the event loop runs, after the constructor has returned, so
        // the text is captured by value. With the dialog as context the message is dropped if the
        // dialog is gone by then.
        QTimer::singleShot(0, this, [text] { SettingsError(text); });
    }
}

namespace {
// Starts from the account on file so that settings without a field in this form survive a save.
// Surrounding spaces are trimmed from host, port and user name but not from the password, where
// they may be meant. The stored password and the edited flag come in as arguments because they are
// private to the form.
MailAccount accountOf(const TSetMailForm& form, const QString& stored, bool edited) {
    MailAccount account = readMailSettings(MailIniFile()); // keeps CAFile
    account.host = form.edHost->text().trimmed();
    account.port = form.edPort->text().trimmed();
    account.userName = form.edUserName->text().trimmed();
    account.verificatie = form.cbVerificatie->isChecked();
    account.password = PasswordFromEdit(stored, form.edPassWord->text(), edited);
    return account;
}
} // namespace

// Saving can fail in two ways, by returning false with a reason or by throwing. Either way the
// dialog stays open with its fields intact, and it closes only after a successful save.
void TSetMailForm::okClicked() {
    MailFormState state;
    state.account = accountOf(*this, storedPassword_, passwordEdited_);
    state.useAsPostOffice = cbUseAsPostOffice->isChecked();
    QString why;
    try {
        if (!SaveMailForm(MailIniFile(), SettingsIniFile(), GetComputerNameStr(), state, &why)) {
            SettingsError(QStringLiteral("Ik kan de instellingen niet bewaren. (%1)").arg(why));
            return;
        }
    } catch (const std::exception& e) {
        SettingsError(QStringLiteral("Ik kan de instellingen niet bewaren. (%1)")
                          .arg(QString::fromLocal8Bit(e.what())));
        return;
    }
    accept();
}

void TSetMailForm::testClicked() {
    // Asks until there is an address or the teacher cancels. An answer of only spaces is trimmed
    // to nothing and asked again. testAddress_ changes only after a usable answer, so the next
    // test offers the last good address.
    QString address = testAddress_;
    do {
        if (!prompter().input({QString::fromLatin1(kTestMailCaption),
                               QString::fromLatin1(kTestMailPrompt), testAddress_, false},
                              address))
            return;
        address = address.trimmed();
    } while (address.isEmpty());
    testAddress_ = address;
    const QString library = MainDir() + QLatin1Char('/') + QLatin1String(kMailLibraryFileName);
    // The account is read from the widgets here, on the GUI thread, because widgets may not be
    // used from another one. The sender thread sees only these local values, which stay alive
    // until it is joined.
    const MailAccount account = accountOf(*this, storedPassword_, passwordEdited_);

    // A server can take its time to answer: the window says it is busy and keeps drawing
    // while the message goes out on a thread of its own.
    const QString caption = btTest->text();
    btTest->setEnabled(false);
    btTest->setText(QString::fromLatin1(kTestMailBusy));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Written by the sender thread and read only after join(), which is what makes the sharing
    // free of a lock.
    MailOutcome outcome;
    QEventLoop waiting;
    std::thread sender([&] {
        outcome = SendTestMail(library, account, address);
        // The quit is queued to the loop and therefore handled only once exec() is running. A
        // direct call could come before exec() when sending fails at once, and the loop would then
        // wait forever.
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // Clicks and keys are held back while repainting continues, so no second test can be started
    // from the window during the first.
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop ends just before the thread does. Joining is required in any case, because
    // destroying a std::thread that is still joinable terminates the program.
    sender.join();
    // The cursor and the button are restored before the result is shown, so the message does not
    // appear under a wait cursor.
    QApplication::restoreOverrideCursor();
    btTest->setText(caption);
    btTest->setEnabled(true);
    (outcome.sent ? SettingsInfo : SettingsError)(outcome.message);
}

} // namespace vnt::teacher
