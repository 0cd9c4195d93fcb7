/*
 * Builds the teacher's dashboard and carries out what its links ask for. The links of the sections
 * are translated to a DashboardAction from their control and anchor, the bottom links carry theirs
 * directly, and both end in runAction. That opens a modal form or a page, or records another
 * program and closes the window; the recorded programs are handed out by
 * programsToStartAfterClose. Each activation of the window starts a short timer in two stages,
 * after which the session may be refused and the window closed. Closing the window also closes the
 * TeacherSession.
 */
#include "teacher/forms/MainFormVNTNET.h"
#include "common/report/presentation/PostOfficeLog.h"

#include "foundation/XDos.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Session.h"
#include "platform/os/Shell.h"
#include "platform/ui/TitleFont.h"
#include "teacher/forms/AboutForm.h"
#include "teacher/forms/BrAutomationLevelForm.h"
#include "teacher/forms/BrExerciseMapsForm.h"
#include "teacher/forms/BrImagesForm.h"
#include "teacher/forms/BrLogForm.h"
#include "teacher/forms/BrPersonalSumsForm.h"
#include "teacher/forms/BrPupilsForm.h"
#include "teacher/forms/BrWordListMapsForm.h"
#include "teacher/forms/HistogramForm.h"
#include "teacher/forms/HomeDiskByTeacherForm.h"
#include "teacher/forms/HuiswerkVerslagForm.h"
#include "teacher/forms/LinkLabel.h"
#include "teacher/forms/MakeReportForm.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/forms/SetUpForm.h"
#include "teacher/forms/SheetByTeacherForm.h"
#include "teacher/forms/SheetByTeacherOnLevelForm.h"
#include "teacher/presentation/ActivationRefusals.h"
#include "teacher/presentation/TeacherSession.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace vnt::teacher {

namespace {
// Puts the anchors and texts into the markup without escaping them, so a text with "&" or "<" must
// be given as HTML. Both arguments go to one arg call, so a "%1" within a text would not be filled
// in a second time.
QString links(const QList<QPair<const char*, const char*>>& anchors) {
    QStringList lines;
    for (const auto& [anchor, text] : anchors)
        lines << QStringLiteral("<a href=\"%1\">%2</a>")
                     .arg(QLatin1String(anchor), QString::fromUtf8(text));
    return lines.join(QStringLiteral("<br>"));
}
} // namespace

TMainFormVNTNET::TMainFormVNTNET(TeacherSession& session, QWidget* parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("MainFormVNTNET"));
    setWindowTitle(QStringLiteral("Vennolt 3"));
    // Must come before the lines below, as build creates lbCS and lbDemo.
    build();
    // The session calls this back when the sentinel is lost; the message comes first, because
    // close ends the work of this window.
    session_.onSentinelLost = [this] {
        messageDlg(TeacherSession::kSentinelLostText, MessageKind::Error, Button::Ok);
        close();
    };
    lbCS->setVisible(UsesDatabaseServer(MainDir()));
    lbDemo->hide();
}

TMainFormVNTNET::~TMainFormVNTNET() {
    // The session is held by reference and can live on after the window, while the callback holds
    // a pointer to it.
    session_.onSentinelLost = nullptr;
}

// The control is caught in the connection because the anchor alone is not enough: a label with
// clickAnywhere sends an empty anchor, and then only the control tells what was meant. Use
// clickAnywhere just for a section with a single link, since a click beside several links could
// not be told apart.
LinkLabel* TMainFormVNTNET::addSection(const QString& caption, const QString& html,
                                       DashboardControl control, int column, int row,
                                       bool clickAnywhere) {
    auto* box = new QVBoxLayout;
    box->setSpacing(4);
    auto* title = new QLabel(caption, this);
    title->setFont(TitleFont(title->font(), TitleSize::times(1.15)));
    title->setStyleSheet(QStringLiteral("color: #1a4f8b;"));
    auto* label = new LinkLabel(html, this, clickAnywhere);
    label->setContentsMargins(12, 0, 0, 0);
    connect(label, &LinkLabel::anchorClicked, this,
            [this, control](const QString& anchor) { anchorClicked(control, anchor); });
    box->addWidget(title);
    box->addWidget(label);
    box->addStretch();
    // The cast is unchecked and relies on build having set a QGridLayout on the window first.
    static_cast<QGridLayout*>(layout())->addLayout(box, row, column);
    sectionCaptions << title;
    linkLabels << label;
    return label;
}

// The href is there only to make the text look like a link. The label reports a click anywhere
// with an empty anchor, and the action comes from the connection instead.
QLabel* TMainFormVNTNET::addBottomLink(const QString& text, DashboardAction action) {
    auto* label = new LinkLabel(QStringLiteral("<a href=\"x\">%1</a>").arg(text), this, true);
    connect(label, &LinkLabel::anchorClicked, this, [this, action] { runAction(action); });
    return label;
}

// Row 0 holds the heading over both columns, rows 1 to 6 hold the sections in two columns, and row
// 7 holds the bottom links. A seventh row of sections would mean moving the bottom row down.
void TMainFormVNTNET::build() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 16, 24, 16);
    grid->setHorizontalSpacing(40);
    grid->setVerticalSpacing(14);

    auto* heading = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("Vennolt 3"), this);
    title->setFont(TitleFont(title->font(), TitleSize::times(1.8)));
    lbDemo = new QLabel(QStringLiteral("DEMONSTRATIE"), this);
    lbCS = new QLabel(QStringLiteral("CS"), this);
    heading->addWidget(title);
    heading->addStretch();
    heading->addWidget(lbDemo);
    heading->addWidget(lbCS);
    grid->addLayout(heading, 0, 0, 1, 2);

    using C = DashboardControl;
    addSection(QStringLiteral("Niveau leerling instellen"),
               links({{"leerlingen", "Leerlingen, hun niveau en hun instellingen"}}), C::HTMLabel1,
               0, 1, true);
    addSection(QStringLiteral("Zelf oefeningen samenstellen"),
               links({{"OefeningenSamenstellen", "Oefeningen samenstellen"},
                      {"SommenLijsten", "Sommenlijsten maken"}}),
               C::htmExercises, 1, 1);
    addSection(QStringLiteral("Leerling laten werken"),
               links({{"leerling", "Het leerlingprogramma starten"}}), C::HTMLabel3, 0, 2, true);
    addSection(QStringLiteral("Instellingen aanpassen"),
               links({{"instellingen", "Instellingen van Vennolt 3"}}), C::HTMLabel4, 1, 2);
    addSection(QStringLiteral("Resultaten bekijken"),
               links({{"StaafDiagram", "Staafdiagram en lijngrafiek"},
                      {"TekstRapport", "Tekstrapport"},
                      {"MoeilijkeSommen", "Moeilijke sommen"},
                      {"AutomatiseringsOverzicht", "Automatiseringsoverzicht"}}),
               C::htmResults, 0, 3);
    addSection(QStringLiteral("Centrale Leerlingendatabase"),
               links({{"cdbzaxo", "Groepen en leerlingen beheren"}}), C::HTMLabel5, 1, 3);
    addSection(QStringLiteral("Werkbladen afdrukken"),
               links({{"WerkbladBijNiveauLeerling", "Werkblad bij het niveau van een leerling"},
                      {"WerkbladBijNiveauNaarkeuze", "Werkblad bij een oefening naar keuze"}}),
               C::htmSheet, 0, 4);
    addSection(QStringLiteral("Orvek"), links({{"resultaten", "Zorgoverzicht per leerling"}}),
               C::HTMLabel6, 1, 4);
    addSection(QStringLiteral("Huiswerk usb-stick maken"),
               links({{"MaakEenHuiswerkDiskette", "Huiswerk op een usb-stick zetten"},
                      {"BekijkResultatenHuiswerkDisk", "Resultaten van een usb-stick bekijken"}}),
               C::htmDisk, 0, 5);
    addSection(QStringLiteral("Instructievideo's"),
               links({{"instructievideos", "Instructievideo's bekijken"}}), C::HTMLabel7, 1, 5);
    addSection(QStringLiteral("Help"),
               links({{"InhoudsOpgave", "Inhoudsopgave"},
                      {"Handleiding", "Handleiding"},
                      {"Gebruikersplein", "Gebruikersplein"},
                      {"Optimaliseer", "Database optimaliseren"}}),
               C::HTMLabel2, 1, 6);

    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(18);
    using A = DashboardAction;
    bottom->addWidget(addBottomLink(QStringLiteral("Ondersteuning"), A::Helpdesk));
    bottom->addWidget(addBottomLink(QStringLiteral("Updates"), A::Updates));
    bottom->addWidget(addBottomLink(QStringLiteral("Info"), A::About));
    bottom->addWidget(addBottomLink(QStringLiteral("Logbestand"), A::Log));
    bottom->addWidget(addBottomLink(QStringLiteral("Figuren"), A::Figures));
    bottom->addStretch();
    lbClose = addBottomLink(QStringLiteral("Afsluiten"), A::Close);
    bottom->addWidget(lbClose);
    grid->addLayout(bottom, 7, 0, 1, 2);

    // Takes the size the contents ask for but at least 640 pixels wide; the 0 leaves the height
    // alone. A hint of 580 by 500 becomes 640 by 500.
    setFixedSize(sizeHint().expandedTo(QSize(640, 0)));
    // Comes after the size is fixed, because rect() must already have the final size for the
    // window to end up in the middle. primaryScreen can be null, and then the window is not moved.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TMainFormVNTNET::anchorClicked(DashboardControl control, const QString& anchor) {
    runAction(ActionForAnchor(control, anchor));
}

// The one place where an action becomes something visible. The forms are local objects run with
// exec, so each is gone again before this function returns. A new action needs a case here;
// without one it falls to the default and does nothing.
void TMainFormVNTNET::runAction(DashboardAction action) {
    using A = DashboardAction;
    // Tested before the switch, so such an action gives its message even when it also has a case
    // below.
    if (IsFormStillMissing(action)) {
        showMessage(kFormMissingText);
        return;
    }
    switch (action) {
    case A::StartPupil:
        launch(Launch::Pupil);
        return;
    case A::StartCentralTool:
        launch(Launch::CentralTool);
        return;
    case A::StartCareOverview:
        launch(Launch::CareOverview);
        return;
    case A::StartAssistant:
        launch(Launch::Assistant);
        return;
    case A::HelpContents:
    case A::Manual:
        openManual();
        return;
    case A::InstructionVideos:
    case A::UserForum:
    case A::Helpdesk:
    case A::Updates:
        OpenOnDesktop(WebAddressOf(action));
        return;
    case A::About: {
        TAboutForm about(session_.remoteDatabaseName(), this);
        about.exec();
        return;
    }
    case A::BrPupils: {
        TBrPupilsForm pupils(this);
        pupils.exec();
        return;
    }
    case A::Figures: {
        TBrImagesForm figures(this);
        figures.exec();
        return;
    }
    case A::Histogram:
    case A::BrPersonalSums:
    case A::Log:
        showResultsForm(action);
        return;
    case A::MakeReport: {
        TMakeReportForm report(this);
        report.exec();
        return;
    }
    case A::SetUp: {
        TSetUpForm setUp(this);
        setUp.exec();
        return;
    }
    case A::BrAutomationLevel: {
        TBrAutomationLevelForm overview(this);
        overview.exec();
        return;
    }
    case A::BrExerciseMaps: {
        TBrExerciseMapsForm maps(this);
        maps.exec();
        return;
    }
    case A::HomeDiskByTeacher:
        // The constructor of the form takes the session and can already read from the database, so
        // it stands inside the error reporting together with exec.
        db::reportingDbErrors([this] {
            THomeDiskByTeacherForm disk(session_.session(), this);
            disk.exec();
        });
        return;
    case A::HomeDiskReport:
        ShowHomeDiskReport(this);
        return;
    case A::SheetByTeacher:
        db::reportingDbErrors([this] {
            TSheetByTeacherForm sheet(session_.session(), this);
            sheet.exec();
        });
        return;
    case A::SheetByTeacherOnLevel:
        db::reportingDbErrors([this] {
            TSheetByTeacherOnLevelForm sheet(session_.session(), this);
            sheet.exec();
        });
        return;
    case A::BrWordListMaps: {
        TBrWordListMapsForm maps(this);
        maps.exec();
        return;
    }
    case A::Close:
        close();
        return;
    default:
        return;
    }
}

// Starts nothing itself: it keeps the command and closes the window, and the command is fetched
// through programsToStartAfterClose. A program that is not installed gives a message and leaves
// the dashboard open.
void TMainFormVNTNET::launch(Launch which) {
    const QString ownProgram = QCoreApplication::applicationFilePath();
    const LaunchCommand command = LaunchCommandFor(which, MainDir(), ownProgram);
    if (!IsInstalled(command)) {
        messageDlg(command.notInstalledText, MessageKind::Information, Button::Ok);
        return;
    }
    // Replaces what was recorded earlier, so at most one chosen program is waiting.
    launches_ = {command};
    // The assistant needs gp to itself.
    if (which == Launch::Assistant)
        session_.closeSentinel();
    // Runs closeEvent, which also closes the session.
    close();
}

// Handles three actions; whatever is neither the histogram nor the personal sums opens the log.
// Another action sent here needs its own branch before the last one.
void TMainFormVNTNET::showResultsForm(DashboardAction action) {
    db::reportingDbErrors([&] {
        db::Session& session = db::defaultSession();
        if (action == DashboardAction::Histogram) {
            ThHistogramForm histogram(session, this);
            histogram.exec();
        } else if (action == DashboardAction::BrPersonalSums) {
            TBrPersonalSumsForm sums(session, this);
            sums.exec();
        } else {
            TBrLogForm log(session, this);
            log.exec();
        }
    });
}

void TMainFormVNTNET::openManual() {
    OpenManual();
}

// Gives the chosen program first and the one to restart last. An empty name from the session means
// that nothing has to be restarted, and with no launch either the list is empty.
QList<LaunchCommand> TMainFormVNTNET::programsToStartAfterClose() const {
    QList<LaunchCommand> programs = launches_;
    const QString restart = session_.programToRestart();
    if (!restart.isEmpty()) {
        LaunchCommand again;
        again.program = restart;
        programs << again;
    }
    return programs;
}

bool TMainFormVNTNET::CheckSingleUser() {
    return session_.CheckSingleUser();
}

// --- life of the window ------------------------------------------------------------------

void TMainFormVNTNET::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Qt sends this event when the window loses activation as well as when it gains it; only the
    // gain counts.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

// The first show counts as an activation, also where no window manager hands out the
// focus.
void TMainFormVNTNET::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored, and is not counted as a first show.
    if (!event->spontaneous())
        FormActivate();
}

// Starts the two-stage check, unless the window is closing or a check is already waiting. At
// start-up the show and the activation often come shortly after each other, and the second call
// then falls away. The timer is made once and used again; the stage goes back to 0, so each later
// activation runs the whole check.
void TMainFormVNTNET::FormActivate() {
    if (closing_ || (activationTimer_ && activationTimer_->isActive()))
        return;
    if (!activationTimer_) {
        activationTimer_ = makeTimer(this);
        activationTimer_->setSingleShot(true);
        connect(activationTimer_.get(), &Timer::timeout, this, &TMainFormVNTNET::activationStep);
    }
    activationStage_ = 0;
    activationTimer_->start(200);
}

// The first stage only draws the window and sets the timer again, so the check itself comes about
// 400 ms after the activation. The second stage asks for refusals: without any it goes on to the
// post office message, otherwise it shows them all and closes the window.
void TMainFormVNTNET::activationStep() {
    if (closing_)
        return;
    if (activationStage_ == 0) {
        // Unlike update, repaint draws at once, so the window has its contents before the check or
        // a message can hold things up.
        repaint();
        activationStage_ = 1;
        activationTimer_->start(200);
        return;
    }
    const QStringList refusals = ActivationRefusals();
    if (refusals.isEmpty()) {
        repaint();
        tellPostOfficeFailures();
        return;
    }
    for (const QString& text : refusals)
        messageDlg(text, MessageKind::Information, Button::Ok);
    close();
}

// Tells the failures once in the life of the window, although every activation leads here.
void TMainFormVNTNET::tellPostOfficeFailures() {
    if (postOfficeTold_)
        return;
    // Set before the reading and the message: closing the message activates the window again, and
    // that would otherwise lead to another round.
    postOfficeTold_ = true;
    QString text;
    db::reportingDbErrors([&] {
        text = report::PostOfficeFailuresText(report::TakePostOfficeFailures(session_.session()));
    });
    if (!text.isEmpty())
        messageDlg(text, MessageKind::Warning, Button::Ok);
}

// showNormal is used only for a window that is minimised or hidden; raise puts it above the others
// and activateWindow asks for the focus.
void TMainFormVNTNET::restoreWindow() {
    if (isMinimized() || !isVisible())
        showNormal();
    raise();
    activateWindow();
}

void TMainFormVNTNET::closeEvent(QCloseEvent* event) {
    // Set first, so that an activation during the closing starts no new check and a step that
    // still arrives returns at once.
    closing_ = true;
    if (activationTimer_)
        activationTimer_->stop();
    // Every way out writes the settings and lets go of gp.
    session_.close();
    event->accept();
}

} // namespace vnt::teacher
