#pragma once

#include "plugins/clock/core/ClockSession.h"
#include "plugins/lists/ui/ListForm.h"

#include <QHash>
#include <memory>

class QAbstractButton;
class QLabel;
class QStackedWidget;

namespace vnt {
class Timer;
}

namespace vnt::clock {

class AnalogueClock;

// The screen of the clock pages (TExercise_13Form): the background, the analogue clock or
// the digital clock, the answer panel of the page (words, the hands' buttons or the 24-hour
// buttons), the four parts of the day, and the frame's status label, score strip, Stop and
// Help; every message in the small message window.
class TExercise13Form final : public lists::ListForm, public ClockView {
    Q_OBJECT
public:
    explicit TExercise13Form(QWidget* parent = nullptr);
    ~TExercise13Form() override;

    void bind(ClockSession& session, int page);

    // --- ClockView --------------------------------------------------------------------
    void showQuestion(const QString& question) override;
    void showTime(const QString& time) override;
    void showPhrase(const QString& phrase) override;
    bool phraseFits(const QString& phrase) override;
    void flyWord(const QString& word) override;
    void showDayPartPicture(int part) override;

    // For tests, screenshots and the benchmark.
    QLabel* digitalClock() const { return lbDigitalClock_; }
    QLabel* answerLabel() const { return lbAnswer_; }
    QLabel* questionLabel() const;
    QWidget* analogueClock() const;
    QLabel* flyingWord() const { return flyingPanel_; }
    bool animating() const;
    // One step of the flying word and of the sliding question, as their timers make them.
    void flightStep();
    void slideStep();

    static constexpr QSize FormSize{1024, 768};

private:
    void buildPhrasePage(QWidget* page);
    void buildAnaloguePage(QWidget* page);
    void buildDigitalPage(QWidget* page);
    void buildDayParts();
    QAbstractButton* stepButton(QWidget* parent, const char* name, int tag, const QRect& place,
                                const QString& caption);
    void loadBackground(const QString& file);
    void wordLanded();

    ClockSession* clock_ = nullptr;
    QWidget* pnDigitalTime_ = nullptr;
    QLabel* background_ = nullptr;
    AnalogueClock* paintBox_ = nullptr;
    QLabel* lbDigitalClock_ = nullptr;
    QStackedWidget* notebook_ = nullptr;
    QWidget* phrasePage_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label5_ = nullptr;
    QWidget* panel27_ = nullptr;
    QLabel* lbAnswer_ = nullptr;
    QLabel* metricsLabel_ = nullptr;
    QLabel* flyingPanel_ = nullptr;
    QLabel* imDagDeel_ = nullptr;
    QWidget* pnDagDelen_ = nullptr;
    QString flyingWord_;
    QPoint flightTarget_;
    int flightStepX_ = 0;
    QLabel* sliding_ = nullptr;
    int slideHome_ = 0;
    std::unique_ptr<Timer> flightTimer_;
    std::unique_ptr<Timer> slideTimer_;
};

} // namespace vnt::clock
