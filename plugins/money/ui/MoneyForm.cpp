/*
 * Holds the window that joins the money pages to one run. bind() must come first: it stores the
 * session, picks the page by game mode and gives the run its scroll limit. After that the run
 * calls back through the view methods, and the pages read run, wait and lay-out state through the
 * host methods. busy_ is shared by pauses and the laying out of pieces, and page clicks are
 * dropped while it is set. Three timers owned by the form drive the delayed steps.
 */
#include "plugins/money/ui/MoneyForm.h"

#include "engine/cell/WordBankCell.h"
#include "engine/core/Colors.h"
#include "plugins/money/core/MoneyFigures.h"
#include "plugins/money/ui/ChangePage.h"
#include "plugins/money/ui/CountPage.h"
#include "plugins/money/ui/ExchangePage.h"
#include "plugins/money/ui/MemoryPage.h"
#include "plugins/money/ui/PayPage.h"

#include <QStackedWidget>
#include <QTimer>

namespace vnt::money {

namespace {
constexpr TColor kFormColour = 0x0055BFD4;
// The message window: a teal text on white in a dark frame.
constexpr lists::MessageWindowStyle kInfoCell{"InfoCell", 0x00FFC753, 0x006F7818,
                                              clWhite,    0x00808000, 30};
constexpr int kLayOutMs = 200;
} // namespace

// The pages receive this form as their host while money_ is still null, so they may store the
// reference here but can't ask for the run until bind().
TExercise14Form::TExercise14Form(FigureSource& figures, QWidget* parent)
    : ListForm(QStringLiteral("TExercise_14Form"), QSize(1024, 768),
               {QRect(0, 0, 10, 10), QPoint(-20, -20)}, parent),
      figures_(figures) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colorFromBgr(kFormColour));
    setPalette(palette);
    useMessageWindow(kInfoCell);
    scoreBar()->parentWidget()->hide();

    // Timers of the form's own, never one-shot functors: nothing of the plug-in may fire
    // after its window is gone and the library unloaded.
    layOutTimer_ = new QTimer(this);
    layOutTimer_->setInterval(kLayOutMs);
    connect(layOutTimer_, &QTimer::timeout, this, &TExercise14Form::layOutStep);
    pauseTimer_ = new QTimer(this);
    pauseTimer_->setSingleShot(true);
    // busy_ is cleared before the refresh because pages draw differently during a wait; a found
    // memory pair disappears only on this redraw.
    connect(pauseTimer_, &QTimer::timeout, this, [this] {
        busy_ = false;
        refresh();
    });
    messageTimer_ = new QTimer(this);
    messageTimer_->setSingleShot(true);
    connect(messageTimer_, &QTimer::timeout, this, &TExercise14Form::flushMessages);

    // One page per game, in the order of MoneyMode.
    notebook_ = new QStackedWidget(this);
    notebook_->setObjectName(QStringLiteral("Notebook1"));
    notebook_->setGeometry(6, 6, 1004, 606);
    notebook_->addWidget(new MemoryPage(*this, notebook_));
    notebook_->addWidget(pay_ = new PayPage(*this, notebook_));
    notebook_->addWidget(new CountPage(*this, notebook_));
    notebook_->addWidget(change_ = new ChangePage(*this, notebook_));
    notebook_->addWidget(new ExchangePage(*this, notebook_));

    metrics_ = new QLabel(this);
    metrics_->setObjectName(QStringLiteral("MetricsLabel"));
    metrics_->setFont(MoneyFont("Arial", 48));
    metrics_->hide();
}

TExercise14Form::~TExercise14Form() = default;

MoneyPage* TExercise14Form::currentPage() const {
    // Modes count from 1 and notebook pages from 0. The cast relies on each page in the notebook
    // being a MoneyPage, and money_ must be set.
    return static_cast<MoneyPage*>(notebook_->widget(int(money_->mode()) - 1));
}

void TExercise14Form::bind(MoneySession& session, int page) {
    money_ = &session;
    bindSession(session, page);
    notebook_->setCurrentIndex(int(session.mode()) - 1);
    const bool notes = session.notesAllowed();
    pay_->showNotes(notes);
    change_->showNotes(notes);
    const MoneyPurse& purse =
        session.mode() == MoneyMode::Change ? change_->purse() : pay_->purse();
    // The limit depends on the size of the scroll box, which the page knows and the run does not.
    // Every mode but Change takes it from the pay page's purse.
    session.scroll().lastStep = purse.lastStep();
    infoCell()->hide();
}

// --- messages --------------------------------------------------------------------------------

void TExercise14Form::showBalloon(const QString& text) {
    // A message before the window is up waits for it.
    if (!isVisible()) {
        // Kept in order of arrival; showEvent() starts the timer that hands them on.
        pendingMessages_ << text;
        return;
    }
    ListForm::showBalloon(text);
}

void TExercise14Form::showEvent(QShowEvent* event) {
    ListForm::showEvent(event);
    // A zero delay lets the show event finish first; the messages follow from the event loop.
    if (!pendingMessages_.isEmpty())
        messageTimer_->start(0);
}

void TExercise14Form::flushMessages() {
    // The list is emptied before the loop, so a message queued again during it goes into a fresh
    // list and doesn't disturb the one being walked.
    const QStringList messages = std::exchange(pendingMessages_, {});
    for (const QString& text : messages)
        showBalloon(text);
}

// A second call during a pause restarts the single-shot timer, so the wait then ends ms after the
// latest call.
void TExercise14Form::pause(int ms) {
    busy_ = true;
    refresh(); // what waits stays in sight meanwhile
    pauseTimer_->start(ms);
}

// --- the state of the run --------------------------------------------------------------------

void TExercise14Form::itemShown() {
    if (!money_)
        return;
    // Reset before the page hears of the item, so no piece counts as laid out yet.
    laidOut_ = 0;
    currentPage()->itemShown();
    if (money_->mode() == MoneyMode::Count || money_->mode() == MoneyMode::Exchange) {
        busy_ = true;
        layOutTimer_->start();
    }
}

// Shows one more piece per tick. With three pieces the ticks come at about 200, 400 and 600 ms,
// and the third stops the timer and lets clicks in. An item without pieces ends at the first tick,
// as 1 >= 0.
void TExercise14Form::layOutStep() {
    const int pieces = money_->mode() == MoneyMode::Count
                           ? int(money_->tableCoins().size() + money_->tableNotes().size())
                           : int(money_->exchangePieces().size());
    ++laidOut_;
    if (laidOut_ >= pieces) {
        layOutTimer_->stop();
        busy_ = false;
    }
    refresh();
}

QImage TExercise14Form::figure(const QString& name) {
    const auto found = figureCache_.constFind(name);
    if (found != figureCache_.constEnd())
        return *found;
    QImage image;
    if (const std::optional<QByteArray> bytes = figures_.figure(name))
        image.loadFromData(*bytes);
    // A missing or unreadable figure is stored as a null image too, so it is not looked up again
    // at each redraw.
    figureCache_.insert(name, image);
    return image;
}

void TExercise14Form::refresh() {
    if (money_)
        currentPage()->refresh();
}

void TExercise14Form::scrollNotesOnce() {
    if (money_)
        (money_->mode() == MoneyMode::Change ? change_->purse() : pay_->purse()).scrollStep();
}

} // namespace vnt::money
