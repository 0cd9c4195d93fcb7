#pragma once

#include "plugins/lists/ui/ListForm.h"
#include "plugins/money/core/MoneySession.h"
#include "plugins/money/ui/MoneyParts.h"

#include <QHash>
#include <QImage>
#include <QStringList>

class QLabel;
class QStackedWidget;
class QTimer;

namespace vnt::money {

class ChangePage;
class FigureSource;
class PayPage;

// The window of the money exercises: one page per game (MemoryPage, PayPage, CountPage,
// ChangePage, ExchangePage), the message window for every message, Stop and Help of the
// list frame. The window keeps what the games share: the run, the waits that keep clicks
// out, the laying out of a count or exchange item and the pictures of images.DAT.
class TExercise14Form final : public lists::ListForm, public MoneyView, public MoneyPageHost {
    Q_OBJECT
public:
    explicit TExercise14Form(FigureSource& figures, QWidget* parent = nullptr);
    ~TExercise14Form() override;

    void bind(MoneySession& session, int page);

    // --- MoneyView ------------------------------------------------------------------------
    void showBalloon(const QString& text) override;
    void refresh() override;
    void itemShown() override;
    void pause(int ms) override;

    // --- MoneyPageHost --------------------------------------------------------------------
    MoneySession* run() const override { return money_; }
    bool isBusy() const override { return busy_; }
    // A named picture of images.DAT, read once.
    QImage figure(const QString& name) override;
    int laidOut() const override { return laidOut_; }

    // For tests and screenshots.
    QStackedWidget* notebook() const { return notebook_; }
    // The next piece of a count or exchange item appears (the lay-out timer's step).
    void layOutNextPiece() { layOutStep(); }
    // One step of the notes box, as an arrow held down makes it.
    void scrollNotesOnce();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The page of the run's game.
    MoneyPage* currentPage() const;
    void layOutStep();
    void flushMessages();

    FigureSource& figures_;
    MoneySession* money_ = nullptr;
    QStackedWidget* notebook_ = nullptr;
    PayPage* pay_ = nullptr;
    ChangePage* change_ = nullptr;
    QStringList pendingMessages_;
    bool busy_ = false;
    int laidOut_ = 0;
    QTimer* layOutTimer_ = nullptr;
    QTimer* pauseTimer_ = nullptr;
    QTimer* messageTimer_ = nullptr;
    QHash<QString, QImage> figureCache_;
    QLabel* metrics_ = nullptr;
};

} // namespace vnt::money
