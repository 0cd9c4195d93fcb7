// The settings hub and its three dialogs, offscreen on a throw-away installation: their
// fixed texts, what OK writes and that "&Annuleren" writes nothing.
#include "foundation/Kesu.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/mail/MailSettings.h"
#include "teacher/forms/DiplomaTextsForm.h"
#include "teacher/forms/MainFormVNTNET.h"
#include "teacher/forms/PickDiplomaForm.h"
#include "teacher/forms/ReportSettingsForm.h"
#include "teacher/forms/SetMailForm.h"
#include "teacher/forms/SetUpForm.h"
#include "teacher/presentation/TeacherSession.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScriptedPrompter.h"
#include "tests/teacher/support/TeacherInstallation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::teacher;

namespace {

// Gathers captions from the whole widget tree, with "&" marks as they stand. Check boxes come
// along with the push buttons, as both are abstract buttons.
QStringList labelTexts(const QWidget& form) {
    QStringList texts;
    for (const QLabel* label : form.findChildren<QLabel*>())
        texts << label->text();
    for (const QGroupBox* box : form.findChildren<QGroupBox*>())
        texts << box->title();
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>())
        texts << button->text();
    return texts;
}

// The match is on the exact caption, "&" included, so the cancel button is found only as
// "&Annuleren". No match gives nullptr.
QPushButton* button(const QWidget& form, const QString& text) {
    for (QPushButton* b : form.findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// A file that cannot be opened reads as empty, so the checks that a key was not written also hold
// when there is no file yet.
QByteArray readBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SetUpFormsTest : public testing::Test {
protected:
    // CFG is a global that outlives a test, so it starts afresh each time. The installation is a
    // member and therefore already exists when InitMisc runs.
    void SetUp() override {
        CFG = TCFG{};
        InitMisc();
    }
    QString vntIni() const { return install.mainDir() + "/vnt.ini"; }
    QString mailIni() const { return CentralToolFile(install.mainDir(), "mail.ini"); }

    test::ScriptedPrompter prompts;
    test::TeacherInstallation install;
};

TEST_F(SetUpFormsTest, TheDashboardLinkOpensTheHub) {
    TeacherSession session{install.session()};
    session.open({});
    TMainFormVNTNET dashboard(session);
    dashboard.show();
    QString title;
    // The click below opens a modal window and does not return until it closes, so the closing is
    // scheduled beforehand and runs in that window's event loop. If no modal window appears, the
    // title stays empty and the comparison fails.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            title = modal->windowTitle();
            modal->close();
        }
    });
    dashboard.anchorClicked(DashboardControl::HTMLabel4, "instellingen");
    EXPECT_EQ(title, "Instellingen Vennolt");
    EXPECT_TRUE(prompts.messageTexts().isEmpty());
    session.close();
}

TEST_F(SetUpFormsTest, HubAndDialogsShowTheirTexts) {
    TSetUpForm hub;
    EXPECT_EQ(hub.windowTitle(), "Instellingen Vennolt");
    // Joined into one string, the texts are searched for parts of a caption; the loop after it
    // searches the list and so needs a whole caption.
    const QString hubTexts = labelTexts(hub).join('\n');
    for (const char* text : {"E-mail account", "Plaatje bij rekendiploma's", "Algemeen",
                             "\"InstellingenMail\"", "\"OvrigeInstellingen\""})
        EXPECT_TRUE(hubTexts.contains(text)) << text;
    for (const char* text : {"Instellingen", "Afsluiten", "&Help"})
        EXPECT_TRUE(labelTexts(hub).contains(text)) << text;

    TSetMailForm mail;
    EXPECT_EQ(mail.windowTitle(), "Instellingen e-mail");
    const QStringList mailTexts = labelTexts(mail);
    for (const char* text :
         {"Email account", "&Host:", "&Poort:", "&Gebruikersnaam:", "Wachtwoord:",
          "Voor deze server is verificatie verplicht", "Postkantoor",
          "Deze computer als postkantoor gebruiken", "OK", "&Annuleren", "&Help", "&Test"})
        EXPECT_TRUE(mailTexts.contains(text)) << text;
    // No mail settings have been written at this point, so 25 is the port the dialog offers by
    // itself.
    EXPECT_EQ(mail.edPort->text(), "25");
    EXPECT_EQ(mail.edPassWord->echoMode(), QLineEdit::Password);

    TPickDiplomaForm diploma;
    EXPECT_EQ(diploma.windowTitle(), "Plaatje bij diploma");
    EXPECT_TRUE(labelTexts(diploma).contains("Plaatje op de rekendiploma's"));
    EXPECT_TRUE(labelTexts(diploma).contains("Kies een plaatje"));

    TReportSettingsForm report;
    // The space at the end belongs to the expected caption.
    EXPECT_EQ(report.windowTitle(), "Instellingen ");
    const QStringList reportTexts = labelTexts(report);
    for (const char* text :
         {"Beurtenverslag aanleggen", "Moeilijke sommen bewaren", "Denktijd adaptief aanpassen",
          "Automatisch in de versnellingsstand zetten na minimaal aantal voldoende beurten",
          "Stel in op 0 als u hier geen gebruik van wilt maken."})
        EXPECT_TRUE(reportTexts.contains(text)) << text;
    EXPECT_EQ(reportTexts.count("Deze instellingen gelden voor alle groepen."), 3);
    // Zero has to be allowed, because the dialog's own text gives it as the way to switch the
    // feature off.
    EXPECT_EQ(report.seMinSpeedCorrect->minimum(), 0);
    EXPECT_EQ(report.seMinSpeedCorrect->maximum(), 99);
}

// The same two changes are made twice, first with cancel and then with OK, so only the button can
// explain the difference.
TEST_F(SetUpFormsTest, ReportOptionsOkWritesAndCancelDoesNot) {
    {
        TReportSettingsForm report;
        report.cbPSums->setChecked(false);
        report.seMinSpeedCorrect->setValue(12);
        button(report, "&Annuleren")->click();
    }
    EXPECT_FALSE(readBytes(vntIni()).contains("savepsums"));
    TReportSettingsForm report;
    // A new dialog still shows the box checked, so the cancelled change did not linger in memory
    // either.
    EXPECT_TRUE(report.cbPSums->isChecked());
    report.cbPSums->setChecked(false);
    report.seMinSpeedCorrect->setValue(12);
    button(report, "OK")->click();
    EXPECT_EQ(report.result(), QDialog::Accepted);
    EXPECT_TRUE(readBytes(vntIni()).contains("savepsums=false"));
    EXPECT_TRUE(readBytes(vntIni()).contains("minspeedcorrect=12"));
    // OK must update the running program's globals as well as vnt.ini, or the new values would
    // count only after a restart.
    EXPECT_FALSE(DoSavePSums);
    EXPECT_EQ(MinSpeedCorrect, 12);
}

TEST_F(SetUpFormsTest, MailAccountNeverShowsThePasswordAndOkKeepsOrRemovesIt) {
    MailAccount stored;
    stored.host = "smtp.school.nl";
    stored.userName = "juf@school.nl";
    stored.verificatie = true;
    stored.password = "Ge heim";
    // The account must be on disk before the dialog is made, as the dialog fills its fields from
    // it.
    ASSERT_TRUE(writeMailSettings(mailIni(), stored));
    {
        TSetMailForm mail;
        EXPECT_EQ(mail.edHost->text(), "smtp.school.nl");
        // Eight stars stand for a password of seven characters, so the field gives away neither
        // its text nor its length.
        EXPECT_EQ(mail.edPassWord->text(), "********");
        EXPECT_FALSE(mail.cbUseAsPostOffice->isChecked());
        mail.edHost->setText("mail.school.nl");
        mail.cbUseAsPostOffice->setChecked(true);
        button(mail, "OK")->click();
    }
    MailAccount back = readMailSettings(mailIni());
    EXPECT_EQ(back.host, "mail.school.nl");
    // The password field was left alone, so OK must keep the stored password and not save the
    // stars in its place.
    EXPECT_EQ(back.password, "Ge heim");
    // The choice is stored under the computer's name, so each computer sharing this vnt.ini can
    // have its own.
    EXPECT_TRUE(readBytes(vntIni()).contains(GetComputerNameStr().toUtf8() + "=1"));
    EXPECT_TRUE(CFG.UseAsPostOffice);
    {
        TSetMailForm mail;
        EXPECT_TRUE(mail.cbUseAsPostOffice->isChecked()) << "read back from vnt.ini";
        mail.edPassWord->clear();
        // Qt sends textEdited only for typing by the user and not for clear(), so the test sends
        // it itself to make the emptied field count as an edit.
        emit mail.edPassWord->textEdited(QString());
        mail.edHost->setText("weg.school.nl");
        button(mail, "&Annuleren")->click();
    }
    EXPECT_EQ(readMailSettings(mailIni()).host, "mail.school.nl");
    {
        TSetMailForm mail;
        mail.edPassWord->clear();
        emit mail.edPassWord->textEdited(QString());
        button(mail, "OK")->click();
    }
    // An emptied password removes the key altogether; no empty value stays behind.
    EXPECT_FALSE(readBytes(mailIni()).contains("PassWord"));
    EXPECT_TRUE(prompts.messageTexts().isEmpty())
        << prompts.messageTexts().join('\n').toStdString();
}

TEST_F(SetUpFormsTest, AMissingDiplomaPictureIsSaidAndNothingChanges) {
    // A recognisable old value is set first, so that a picture replaced or cleared by the failed
    // OK would show.
    DiplomaPicture = "oud.bmp";
    TPickDiplomaForm diploma;
    diploma.edFileName->setText(install.root() + "/weg.bmp");
    button(diploma, "OK")->click();
    EXPECT_EQ(prompts.messageTexts(),
              QStringList{"Ik kan het plaatje \"" + install.root() + "/weg.bmp\" niet vinden."});
    EXPECT_EQ(DiplomaPicture, "oud.bmp");
}

} // namespace

// The school's name, the signatures and the texts of each diploma are entered in the
// settings: the hub opens the dialog, it shows what vnt.ini holds, keeps what is typed
// for one diploma while another is chosen, and OK writes every key the diplomas read.
TEST_F(SetUpFormsTest, TheDiplomaTextsAreEnteredInTheSettings) {
    TSetUpForm hub;
    const QString hubTexts = labelTexts(hub).join('\n');
    for (const char* text : {"Teksten op de rekendiploma's", "\"DiplomaTeksten\""})
        EXPECT_TRUE(hubTexts.contains(text)) << text;

    // Both keys are written before the dialog exists, because it reads vnt.ini when it is made.
    WriteToIni(vntIni(), "tot5text", "AanhefText", "Op @datum verklaart @school dat");
    WriteToIni(vntIni(), "diploma", "school", "De Regenboog");
    {
        TDiplomaTextsForm texts;
        EXPECT_EQ(texts.windowTitle(), "Teksten op de rekendiploma's");
        const QStringList shown = labelTexts(texts);
        for (const char* text :
             {"Naam van de &school:", "Handtekening &leerkracht:", "Handtekening &directeur:",
              "&Diploma:", "&Aanhef:", "Uitleg &1:", "Uitleg &2:", "OK", "&Annuleren"})
            EXPECT_TRUE(shown.contains(text)) << text;
        ASSERT_EQ(texts.cbDiploma->count(), 6);
        EXPECT_EQ(texts.cbDiploma->itemText(0), "Optellen aftrekken tot 5");
        EXPECT_EQ(texts.cbDiploma->itemText(4), "Tafels");
        EXPECT_EQ(texts.edSchool->text(), "De Regenboog");
        EXPECT_EQ(texts.edAanhef->text(), "Op @datum verklaart @school dat");
        // The school and the signatures are shared by all diplomas, while the opening and
        // explanation texts belong to the diploma chosen in the box.
        texts.edSchool->setText("OBS De Regenboog");
        texts.edSignatureTeacher->setText("Juf Els:");
        texts.edUitleg1->setText("optellen tot 5 kent");
        EXPECT_EQ(texts.edSignatureHead->text(), "Handtekening directeur:") << "as installed";
        // An emptied signature has to be stored as empty; the installed text may not come back in
        // its place.
        texts.edSignatureHead->clear();
        // Choosing another diploma must first put away what was typed for the old one. Going to 4,
        // back to 0 and to 4 again checks this in both directions.
        texts.cbDiploma->setCurrentIndex(4);
        EXPECT_EQ(texts.edAanhef->text(), "Op @datum verklaart @school dat") << "as installed";
        texts.edUitleg2->setText("@naam had @percentage% goed");
        texts.cbDiploma->setCurrentIndex(0);
        EXPECT_EQ(texts.edUitleg1->text(), "optellen tot 5 kent");
        texts.cbDiploma->setCurrentIndex(4);
        EXPECT_EQ(texts.edUitleg2->text(), "@naam had @percentage% goed");
        // Diploma 4 is on screen at this moment, yet the texts typed for diploma 0 must be written
        // too: OK saves what is held for each changed diploma, not just the visible fields.
        button(texts, "OK")->click();
        EXPECT_EQ(texts.result(), QDialog::Accepted);
    }
    EXPECT_EQ(ReadFromIni(vntIni(), "diploma", "school", {}), "OBS De Regenboog");
    EXPECT_EQ(ReadFromIni(vntIni(), "diploma", "handtekeningleerkracht", {}), "Juf Els:");
    EXPECT_EQ(ReadFromIni(vntIni(), "diploma", "handtekeningdirecteur", {}), "");
    EXPECT_EQ(ReadFromIni(vntIni(), "tot5text", "Uitleg1Text", {}), "optellen tot 5 kent");
    // This text was not touched in the dialog and has to survive the writing of its neighbours.
    EXPECT_EQ(ReadFromIni(vntIni(), "tot5text", "AanhefText", {}),
              "Op @datum verklaart @school dat");
    EXPECT_EQ(ReadFromIni(vntIni(), "tafelstext", "Uitleg2Text", {}),
              "@naam had @percentage% goed");

    TDiplomaTextsForm cancelled;
    cancelled.edSchool->setText("Anders");
    button(cancelled, "&Annuleren")->click();
    EXPECT_EQ(ReadFromIni(vntIni(), "diploma", "school", {}), "OBS De Regenboog");
}

namespace {

// "&Test" asks again when no address is given, and while it waits for the server the window
// goes on drawing and its button says it is busy; the server's refusal is said in Dutch.
TEST_F(SetUpFormsTest, MailTestAsksAgainForAnEmptyAddressAndSaysItIsBusyWhileItWaits) {
    install.installProgram(VNT_MAILIT_PATH);
    QTcpServer server;
    // Without a port given, the system picks a free one; it is passed on through the settings
    // below, so the message stays on this machine.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    MailAccount account;
    account.host = "127.0.0.1";
    account.port = QString::number(server.serverPort());
    account.userName = "juf@school.nl";
    ASSERT_TRUE(writeMailSettings(mailIni(), account));

    TSetMailForm mail;
    bool busyShown = false;
    // The handler runs on the window's own thread. It is reached only if the dialog handles events
    // while it waits; a blocked window would leave busyShown false.
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        // Runs in the window's own event loop while the message is on its way.
        busyShown = !mail.btTest->isEnabled() && mail.btTest->text() == "Bezig met versturen...";
        QTcpSocket* client = server.nextPendingConnection();
        // The server refuses in its greeting, before any mail command, and the code 554 must come
        // back in the message shown to the user.
        client->write("554 5.3.2 geen dienst\r\n");
        client->flush();
        client->disconnectFromHost();
    });
    // Two spaces count as no address, so the first answer leads to a second question, which takes
    // the real address.
    prompts.answerInput("  ");
    prompts.answerInput("ouder@thuis.test");
    // The click returns when the sending has ended, so the button must have its own caption back
    // and be enabled again in the checks below.
    mail.btTest->click();

    ASSERT_EQ(prompts.inputs().size(), 2) << "an empty address is asked again";
    EXPECT_TRUE(busyShown);
    EXPECT_TRUE(mail.btTest->isEnabled());
    EXPECT_EQ(mail.btTest->text(), "&Test");
    // One message is expected, and the ASSERT also guards first(), which may not be called on an
    // empty list.
    ASSERT_EQ(prompts.messageTexts().size(), 1);
    EXPECT_EQ(prompts.messageTexts().first(),
              "Fout bij het verzenden van de e-mail. (mailserver weigert het bericht (554))");
}

} // namespace

namespace {

// The preview shows the picture as the diploma prints it: in a place of the diploma's own
// shape (one wide, two high), so the portrait picture it asks for keeps its shape.
TEST_F(SetUpFormsTest, TheDiplomaPreviewKeepsThePortraitPictureInShape) {
    QImage portrait(100, 200, QImage::Format_RGB32);
    portrait.fill(Qt::blue);
    const QString file = install.root() + "/staand.bmp";
    ASSERT_TRUE(portrait.save(file));
    TPickDiplomaForm diploma;
    // Setting the file name is enough to load the preview; no button is clicked.
    diploma.edFileName->setText(file);
    const QPixmap shown = diploma.cellPicture->pixmap();
    // An empty pixmap has width zero, so the test must stop here before dividing by it.
    ASSERT_FALSE(shown.isNull());
    // The cast keeps the fraction: in whole numbers 299 by 100 would divide to 2 and pass. The
    // margin of 0.05 leaves room for rounding to pixels, as 101 by 50 gives 2.02.
    EXPECT_NEAR(double(shown.height()) / shown.width(), 2.0, 0.05)
        << shown.width() << " x " << shown.height();
    // The place is measured apart from the picture, because a well-shaped picture could also sit
    // in a frame of the wrong shape.
    EXPECT_NEAR(double(diploma.cellPicture->contentsRect().height()) /
                    diploma.cellPicture->contentsRect().width(),
                2.0, 0.05);
}

} // namespace
