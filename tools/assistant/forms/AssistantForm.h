#pragma once

#include "platform/core/Clock.h"
#include "tools/assistant/core/AssistantSettings.h"
#include "tools/assistant/presentation/BackgroundRun.h"
#include "tools/assistant/presentation/ProgressSink.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace vnt::assistant {

class AssistantSession;

// The window "Vennolt Assistent": the heading, the three lines about the program, the
// switch and number for trimming the results, the status line and the progress bar, and
// "Start" and "Afsluiten". It shows the run's status texts and progress; what a click
// decides lives in AssistantSession and MaintenanceRun. The run works on a thread of its
// own; its texts and progress arrive here queued, and while one statement takes long the
// bar turns busy and the status line counts the seconds, so the window never stands still.
class TAssistantForm : public QDialog, public ProgressSink {
    Q_OBJECT
public:
    TAssistantForm(AssistantSession& session, bool silent, QWidget* parent = nullptr);

    // The settings as the window shows them, written back when the program closes.
    AssistantSettings shownSettings() const;

    // "Start": the whole run. False when it was refused or stopped by an error (which has
    // then been told).
    bool start();
    // Runs work as Start runs the whole run: on its own thread, its progress shown, the
    // window refusing to close meanwhile, an error told. False after an error.
    bool runWork(const RunWork& work);
    // The silent run: both buttons off, the run, and the window closes when it succeeded.
    void runSilently();
    bool isRunning() const { return running_; }

    QLabel* lbHeading = nullptr;
    QPlainTextEdit* memo = nullptr;
    QCheckBox* cbResizeResults = nullptr;
    QLabel* lbKeepBefore = nullptr;
    QSpinBox* edMaxResults = nullptr; // the number with its up-down arrows
    QLabel* lbKeepAfter = nullptr;
    QLabel* lbPersonalSums = nullptr; // that Start empties every pupil's personal sums
    QLabel* lbStatus = nullptr;
    QProgressBar* ProgressGauge = nullptr;
    QPushButton* btStart = nullptr;
    QPushButton* btStop = nullptr;

    // ProgressSink
    void status(const QString& text) override;
    void startProgress(int maximum) override;
    void advance() override;
    void pump() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void build();
    void showTrimming(bool on);
    void updateButtons();
    // The bar as the run last told it.
    void showBar();
    // What a long statement adds: the busy bar, the seconds on the status line.
    void showWorking();

    AssistantSession& session_;
    bool running_ = false;
    bool silentStopped_ = false;
    std::unique_ptr<Timer> workingTimer_;
    QString statusText_;
    qint64 statusSince_ = 0;
    qint64 lastNews_ = 0;
    int barMaximum_ = 1;
    int barValue_ = 0;
};

} // namespace vnt::assistant
