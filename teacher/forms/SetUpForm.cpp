#include "teacher/forms/SetUpForm.h"

#include "foundation/Kesu.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/core/Prompter.h"
#include "platform/os/MailLibrary.h"
#include "platform/os/Shell.h"
#include "teacher/forms/DiplomaTextsForm.h"
#include "teacher/forms/LinkLabel.h"
#include "teacher/presentation/DashboardLinks.h"
#include "teacher/presentation/SetUpModels.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <stdexcept>
#include <thread>

namespace vnt::teacher {

namespace {

QString vntIni() {
    return MainDir() + QStringLiteral("/vnt.ini");
}

QString mailIni() {
    return CentralToolFile(MainDir(), QStringLiteral("mail.ini"));
}

QLabel* note(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

QLabel* titleCell(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont big = label->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.6);
    label->setFont(big);
    return label;
}

QPushButton* helpButton(QWidget* parent) {
    auto* help = new QPushButton(QStringLiteral("&Help"), parent);
    QObject::connect(help, &QPushButton::clicked, parent,
                     [] { openWithDesktop(ManualFile(MainDir())); });
    return help;
}

// OK, "&Annuleren" and "&Help" at the bottom right; extra buttons go first.
QHBoxLayout* buttonRow(QDialog* dialog, QPushButton** ok, QList<QPushButton*> extra = {}) {
    auto* row = new QHBoxLayout;
    row->addStretch();
    *ok = new QPushButton(QStringLiteral("OK"), dialog);
    (*ok)->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("&Annuleren"), dialog);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    row->addWidget(*ok);
    row->addWidget(cancel);
    row->addWidget(helpButton(dialog));
    for (QPushButton* button : extra)
        row->addWidget(button);
    return row;
}

void info(const QString& text) {
    prompter().message({text, {}, MessageKind::Information, Button::Ok});
}

void error(const QString& text) {
    prompter().message({text, {}, MessageKind::Error, Button::Ok});
}

template <typename Dialog> void runModal(QWidget* owner) {
    Dialog dialog(owner);
    dialog.exec();
}

} // namespace

TSetUpForm::TSetUpForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Instellingen Vennolt"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(titleCell(QStringLiteral("Instellingen"), this));

    const auto section = [&](const QString& heading, const QString& anchor, const QString& text,
                             const auto& open, bool clickAnywhere) {
        auto* label = new LinkLabel(QStringLiteral("<b>%1</b><br><a href=\"%2\">%3</a>")
                                        .arg(heading.toHtmlEscaped(),
                                             anchor.isEmpty() ? QStringLiteral("plaatje") : anchor,
                                             text.toHtmlEscaped()),
                                    this, clickAnywhere);
        connect(label, &LinkLabel::anchorClicked, this, [this, anchor, open](const QString& a) {
            if (anchor.isEmpty() || a.compare(anchor, Qt::CaseInsensitive) == 0)
                open(this);
        });
        layout->addWidget(label);
        return label;
    };
    auto* mail = section(QStringLiteral("E-mail account"), QStringLiteral("InstellingenMail"),
                         QStringLiteral("Instellingen voor het versturen van rapportages"),
                         runModal<TSetMailForm>, false);
    mail->setObjectName(QStringLiteral("HTMLabel5"));
    auto* picture = section(QStringLiteral("Plaatje bij rekendiploma's"), QString(),
                            QStringLiteral("Het plaatje op de rekendiploma's kiezen"),
                            runModal<TPickDiplomaForm>, true);
    picture->setObjectName(QStringLiteral("HTMLabel1"));
    auto* texts = section(kDiplomaTextsCaption, QStringLiteral("DiplomaTeksten"),
                          QStringLiteral("De naam van de school, de handtekeningen en de teksten "
                                         "op de diploma's"),
                          runModal<TDiplomaTextsForm>, false);
    texts->setObjectName(QStringLiteral("HTMLabel3"));
    auto* general = section(QStringLiteral("Algemeen"), QStringLiteral("OvrigeInstellingen"),
                            QStringLiteral("Verslagen, denktijd en toetsstand"),
                            runModal<TReportSettingsForm>, false);
    general->setObjectName(QStringLiteral("HTMLabel2"));

    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* close = new QPushButton(QStringLiteral("Afsluiten"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(close);
    row->addWidget(helpButton(this));
    layout->addSpacing(8);
    layout->addLayout(row);
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
}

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
    accountLayout->addWidget(
        note(QStringLiteral("Deze gegevens vult de systeembeheerder eenmalig in. Het e-mailadres "
                            "waarnaar de rapportage van een groep gaat, stelt u per groep in de "
                            "centrale leerlingendatabase in."),
             this));

    auto* postOffice = new QGroupBox(QStringLiteral("Postkantoor"), this);
    auto* postLayout = new QVBoxLayout(postOffice);
    cbUseAsPostOffice =
        new QCheckBox(QStringLiteral("Deze computer als postkantoor gebruiken"), this);
    postLayout->addWidget(cbUseAsPostOffice);
    postLayout->addWidget(note(
        QStringLiteral("Minstens één computer van het netwerk moet als postkantoor dienen. Deze "
                       "computer verstuurt de rapportages en moet daarom regelmatig gebruikt "
                       "worden."),
        this));

    layout->addWidget(account);
    layout->addWidget(postOffice);
    QPushButton* ok = nullptr;
    btTest = new QPushButton(QStringLiteral("&Test"), this);
    layout->addLayout(buttonRow(this, &ok, {btTest}));
    connect(ok, &QPushButton::clicked, this, &TSetMailForm::okClicked);
    connect(btTest, &QPushButton::clicked, this, &TSetMailForm::testClicked);

    const MailFormState state = LoadMailForm(mailIni(), vntIni(), GetComputerNameStr());
    edHost->setText(state.account.host);
    edPort->setText(state.account.port);
    edUserName->setText(state.account.userName);
    cbVerificatie->setChecked(state.account.verificatie);
    cbUseAsPostOffice->setChecked(state.useAsPostOffice);
    storedPassword_ = state.account.password;
    if (!storedPassword_.isEmpty())
        edPassWord->setText(QString::fromLatin1(kKeptPasswordMask));
    connect(edPassWord, &QLineEdit::textEdited, this, [this] { passwordEdited_ = true; });
    setFixedSize(sizeHint().expandedTo(QSize(440, 0)));
    if (!state.readError.isEmpty()) {
        // Said once the dialog stands, so the teacher knows why its fields are empty.
        const QString text =
            QStringLiteral("Ik kan de e-mailinstellingen niet lezen. (%1)").arg(state.readError);
        QTimer::singleShot(0, this, [text] { error(text); });
    }
}

namespace {
MailAccount accountOf(const TSetMailForm& form, const QString& stored, bool edited) {
    MailAccount account = readMailSettings(mailIni()); // keeps CAFile
    account.host = form.edHost->text().trimmed();
    account.port = form.edPort->text().trimmed();
    account.userName = form.edUserName->text().trimmed();
    account.verificatie = form.cbVerificatie->isChecked();
    account.password = PasswordFromEdit(stored, form.edPassWord->text(), edited);
    return account;
}
} // namespace

void TSetMailForm::okClicked() {
    MailFormState state;
    state.account = accountOf(*this, storedPassword_, passwordEdited_);
    state.useAsPostOffice = cbUseAsPostOffice->isChecked();
    QString why;
    try {
        if (!SaveMailForm(mailIni(), vntIni(), GetComputerNameStr(), state, &why)) {
            error(QStringLiteral("Ik kan de instellingen niet bewaren. (%1)").arg(why));
            return;
        }
    } catch (const std::exception& e) {
        error(QStringLiteral("Ik kan de instellingen niet bewaren. (%1)")
                  .arg(QString::fromLocal8Bit(e.what())));
        return;
    }
    accept();
}

void TSetMailForm::testClicked() {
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
    const MailAccount account = accountOf(*this, storedPassword_, passwordEdited_);

    // A server can take its time to answer: the window says it is busy and keeps drawing
    // while the message goes out on a thread of its own.
    const QString caption = btTest->text();
    btTest->setEnabled(false);
    btTest->setText(QString::fromLatin1(kTestMailBusy));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MailOutcome outcome;
    QEventLoop waiting;
    std::thread sender([&] {
        outcome = SendTestMail(library, account, address);
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    sender.join();
    QApplication::restoreOverrideCursor();
    btTest->setText(caption);
    btTest->setEnabled(true);
    (outcome.sent ? info : error)(outcome.message);
}

TPickDiplomaForm::TPickDiplomaForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Plaatje bij diploma"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titleCell(QStringLiteral("Plaatje op de rekendiploma's"), this));
    cellPicture = new QLabel(this);
    // The diploma's picture place is one wide and two high: so is its preview.
    cellPicture->setFixedSize(90, 180);
    cellPicture->setFrameShape(QFrame::Box);
    cellPicture->setAlignment(Qt::AlignCenter);
    layout->addWidget(cellPicture, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral("Kies een plaatje"), this));
    auto* fileRow = new QHBoxLayout;
    edFileName = new QLineEdit(this);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    fileRow->addWidget(edFileName);
    fileRow->addWidget(browse);
    layout->addLayout(fileRow);
    layout->addWidget(note(QStringLiteral("Een plaatje met een verhouding van 1:2 (breedte : "
                                          "hoogte) past het best. Het plaatje wordt "
                                          "automatisch passend gemaakt."),
                           this));
    QPushButton* ok = nullptr;
    layout->addLayout(buttonRow(this, &ok));
    connect(ok, &QPushButton::clicked, this, &TPickDiplomaForm::okClicked);
    connect(edFileName, &QLineEdit::textChanged, this, &TPickDiplomaForm::showPicture);
    connect(browse, &QPushButton::clicked, this, [this] {
        FileRequest request;
        request.caption = QStringLiteral("Kies een plaatje");
        request.fileName = edFileName->text();
        request.filter = QStringLiteral("Plaatjes (*.bmp *.png *.jpg *.jpeg);;Alle bestanden (*)");
        const QString chosen = prompter().chooseFile(request);
        if (!chosen.isEmpty())
            edFileName->setText(chosen);
    });
    edFileName->setText(InitialDiplomaPicture(MainDir(), DiplomaPicture));
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

void TPickDiplomaForm::showPicture(const QString& fileName) {
    if (!QFileInfo(fileName).isFile())
        return;
    const QPixmap picture(fileName);
    // Stretched into the place as the diploma stretches it: a picture of the shape asked
    // for keeps its shape, another shows what the diploma will make of it.
    cellPicture->setPixmap(picture.scaled(cellPicture->contentsRect().size(), Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation));
}

void TPickDiplomaForm::okClicked() {
    const QString message = ApplyDiplomaPicture(vntIni(), edFileName->text());
    if (!message.isEmpty())
        info(message);
    accept();
}

TReportSettingsForm::TReportSettingsForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Instellingen "));
    auto* layout = new QVBoxLayout(this);
    const QString forAll = QStringLiteral("Deze instellingen gelden voor alle groepen.");
    const auto group = [&](const QString& title) {
        auto* box = new QGroupBox(title, this);
        auto* boxLayout = new QVBoxLayout(box);
        layout->addWidget(box);
        return boxLayout;
    };
    auto* reports = group(QStringLiteral("Verslagen"));
    cbWorkReports = new QCheckBox(QStringLiteral("Beurtenverslag aanleggen"), this);
    cbPSums = new QCheckBox(QStringLiteral("Moeilijke sommen bewaren"), this);
    reports->addWidget(cbWorkReports);
    reports->addWidget(cbPSums);
    reports->addWidget(note(forAll, this));
    auto* thinking = group(QStringLiteral("Denktijd"));
    cbAdaptThinkingTime = new QCheckBox(QStringLiteral("Denktijd adaptief aanpassen"), this);
    thinking->addWidget(cbAdaptThinkingTime);
    thinking->addWidget(note(forAll, this));
    auto* test = group(QStringLiteral("Toetsstand"));
    test->addWidget(note(QStringLiteral("Automatisch in de versnellingsstand zetten na minimaal "
                                        "aantal voldoende beurten"),
                         this));
    seMinSpeedCorrect = new QSpinBox(this);
    seMinSpeedCorrect->setRange(0, kMinSpeedCorrectMaximum);
    test->addWidget(seMinSpeedCorrect, 0, Qt::AlignLeft);
    test->addWidget(
        note(QStringLiteral("Stel in op 0 als u hier geen gebruik van wilt maken."), this));
    test->addWidget(note(forAll, this));
    QPushButton* ok = nullptr;
    layout->addLayout(buttonRow(this, &ok));
    connect(ok, &QPushButton::clicked, this, &TReportSettingsForm::okClicked);

    const ReportSettingsValues values = CurrentReportSettings();
    cbWorkReports->setChecked(values.workReports);
    cbPSums->setChecked(values.pSums);
    cbAdaptThinkingTime->setChecked(values.adaptThinkingTime);
    seMinSpeedCorrect->setValue(values.minSpeedCorrect);
    setFixedSize(sizeHint().expandedTo(QSize(420, 0)));
}

void TReportSettingsForm::okClicked() {
    const ReportSettingsValues values{cbWorkReports->isChecked(), cbPSums->isChecked(),
                                      cbAdaptThinkingTime->isChecked(), seMinSpeedCorrect->value()};
    if (!SaveReportSettings(vntIni(), values)) {
        error(QStringLiteral("Ik kan %1 niet bewaren.").arg(vntIni()));
        return;
    }
    accept();
}

} // namespace vnt::teacher
