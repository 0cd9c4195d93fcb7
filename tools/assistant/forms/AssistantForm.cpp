#include "tools/assistant/forms/AssistantForm.h"

#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"
#include "platform/ui/TitleFont.h"
#include "tools/assistant/presentation/AssistantSession.h"
#include "tools/assistant/presentation/AssistantTexts.h"
#include "tools/assistant/presentation/BackgroundRun.h"
#include "tools/assistant/presentation/MaintenanceRun.h"
#include "tools/assistant/presentation/Salvage.h"
#include "tools/assistant/presentation/WorkingStatus.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QVBoxLayout>
#include <climits>

namespace vnt::assistant {

namespace {
// The hourglass while a run works; the normal cursor comes back whatever happens.
class Hourglass {
public:
    Hourglass() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
};
} // namespace

TAssistantForm::TAssistantForm(AssistantSession& session, bool silent, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      session_(session) {
    build();
    workingTimer_ = makeTimer(this);
    workingTimer_->setInterval(kWorkingTickMs);
    connect(workingTimer_.get(), &Timer::timeout, this, &TAssistantForm::showWorking);
    const AssistantSettings& settings = session_.settings();
    bool number = false;
    const int keep = settings.keepText.toInt(&number);
    edMaxResults->setValue(number ? keep : 0);
    cbResizeResults->setChecked(settings.trimResults);
    showTrimming(settings.trimResults);
    updateButtons();
    if (silent && session_.isOpen())
        QMetaObject::invokeMethod(this, &TAssistantForm::runSilently, Qt::QueuedConnection);
}

void TAssistantForm::build() {
    // The design's name for the window; its class says what it is.
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kCaption);
    lbHeading = new QLabel(kHeading, this);
    lbHeading->setFont(TitleFont(lbHeading->font(), TitleSize::times(1.3)));

    memo = new QPlainTextEdit(this);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->setFocusPolicy(Qt::NoFocus);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->viewport()->setAutoFillBackground(false);
    QStringList lines;
    for (const QString& line : kIntroLines)
        lines << line;
    memo->setPlainText(lines.join(QLatin1Char('\n')));
    const QFontMetrics metrics(memo->font());
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int margins = 2 * int(memo->document()->documentMargin()) + 8;
    memo->setFixedSize(widest + margins, metrics.lineSpacing() * int(lines.size()) + margins);

    cbResizeResults = new QCheckBox(this);
    lbKeepBefore = new QLabel(kKeepBefore, this);
    edMaxResults = new QSpinBox(this);
    // Any number the ini file holds is shown as it is; the run decides what it means.
    edMaxResults->setRange(-9999, 9999);
    lbKeepAfter = new QLabel(kKeepAfter, this);
    connect(cbResizeResults, &QCheckBox::toggled, this, &TAssistantForm::showTrimming);

    lbPersonalSums = new QLabel(kPersonalSumsEmptied, this);

    lbStatus = new QLabel(this);
    lbStatus->setMinimumWidth(memo->width());
    ProgressGauge = new QProgressBar(this);
    ProgressGauge->setRange(0, 1);
    ProgressGauge->setValue(0);
    ProgressGauge->setTextVisible(false);

    btStart = new QPushButton(kStartButton, this);
    btStart->setDefault(true);
    btStop = new QPushButton(kCloseButton, this);
    connect(btStart, &QPushButton::clicked, this, [this] { start(); });
    connect(btStop, &QPushButton::clicked, this, &QDialog::close);

    auto* keepRow = new QHBoxLayout;
    keepRow->addWidget(cbResizeResults);
    keepRow->addWidget(lbKeepBefore);
    keepRow->addWidget(edMaxResults);
    keepRow->addWidget(lbKeepAfter);
    keepRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btStart);
    buttons->addWidget(btStop);
    auto* column = new QVBoxLayout(this);
    column->addWidget(lbHeading);
    column->addWidget(memo);
    column->addLayout(keepRow);
    column->addWidget(lbPersonalSums);
    column->addSpacing(8);
    column->addWidget(lbStatus);
    column->addLayout(buttons);
    column->addWidget(ProgressGauge);
    setFixedSize(sizeHint());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

AssistantSettings TAssistantForm::shownSettings() const {
    return {cbResizeResults->isChecked(), edMaxResults->text()};
}

void TAssistantForm::showTrimming(bool on) {
    for (QWidget* w : {static_cast<QWidget*>(lbKeepBefore), static_cast<QWidget*>(edMaxResults),
                       static_cast<QWidget*>(lbKeepAfter)})
        w->setEnabled(on);
}

void TAssistantForm::updateButtons() {
    btStart->setEnabled(session_.isOpen() && !running_ && !silentStopped_);
    btStop->setEnabled(!running_ && !silentStopped_);
}

bool TAssistantForm::start() {
    QString refusal;
    const RunOptions options = session_.prepareRun(shownSettings(), currentClock().now(), refusal);
    if (!refusal.isEmpty()) {
        messageDlg(refusal, MessageKind::Error, Button::Ok);
        return false;
    }
    SalvageOutcome salvage;
    const bool done = runWork([&options, &salvage](db::Session& runSession, ProgressSink& sink) {
        MaintenanceRun run(runSession, options, sink);
        try {
            run.run();
        } catch (...) {
            salvage = run.salvage();
            throw;
        }
        salvage = run.salvage();
    });
    // A damaged database is said plainly, also when the run stopped after it.
    if (salvage.happened())
        messageDlg(SalvageText(salvage),
                   salvage.remade && !salvage.lostRows() ? MessageKind::Information
                                                         : MessageKind::Warning,
                   Button::Ok);
    return done;
}

bool TAssistantForm::runWork(const RunWork& work) {
    running_ = true;
    updateButtons();
    bool done = false;
    {
        Hourglass hourglass;
        statusSince_ = lastNews_ = currentClock().tickMs();
        workingTimer_->start();
        const std::exception_ptr error = RunInBackground(session_, *this, work);
        workingTimer_->stop();
        showBar();
        lbStatus->setText(statusText_);
        if (error)
            ReportRunError(error);
        else
            done = true;
    }
    running_ = false;
    updateButtons();
    return done;
}

void TAssistantForm::runSilently() {
    silentStopped_ = true;
    updateButtons();
    pump();
    if (start())
        close();
}

void TAssistantForm::status(const QString& text) {
    statusText_ = text;
    statusSince_ = lastNews_ = currentClock().tickMs();
    lbStatus->setText(text);
    showBar();
}

void TAssistantForm::startProgress(int maximum) {
    barMaximum_ = std::max(maximum, 1);
    barValue_ = 0;
    lastNews_ = currentClock().tickMs();
    showBar();
}

void TAssistantForm::advance() {
    // Only a step the eye sees is news: a bar of many steps moves a pixel every few.
    const auto pixels = [this] { return qint64(barValue_) * ProgressGauge->width() / barMaximum_; };
    const qint64 before = pixels();
    ++barValue_;
    if (pixels() != before)
        lastNews_ = currentClock().tickMs();
    showBar();
}

void TAssistantForm::showBar() {
    ProgressGauge->setRange(0, barMaximum_);
    ProgressGauge->setValue(barValue_);
}

void TAssistantForm::showWorking() {
    const qint64 now = currentClock().tickMs();
    if (ShowsBusyBar(now - lastNews_))
        ProgressGauge->setRange(0, 0);
    lbStatus->setText(StatusLineWhileWorking(statusText_, now - statusSince_));
}

void TAssistantForm::pump() {
    QCoreApplication::processEvents();
}

void TAssistantForm::closeEvent(QCloseEvent* event) {
    // A run is never left halfway through the window.
    if (running_)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TAssistantForm::reject() {
    if (!running_)
        QDialog::reject();
}

} // namespace vnt::assistant
