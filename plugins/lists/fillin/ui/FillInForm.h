/*
 * Declares the form that stands between the fill-in session and its widgets. The session sees it
 * as a FillInView and drives it through those overrides, while the form reports typed answers and
 * timer clicks back through the pointer set by bind. The accessors give out the child widgets
 * without handing over ownership.
 */
#pragma once

#include "plugins/lists/fillin/core/FillInSession.h"
#include "plugins/lists/ui/ListForm.h"
#include "plugins/lists/ui/ThinkingTimePanel.h"

// The bar is passed on as a pointer, so its name is enough here.
class QProgressBar;

namespace vnt::lists {

// The screen of "fill in the missing part" (TExercise_4Form): the sum with its empty
// place, the pencil, the symbol cells, the thinking-time bar and the "Tijd" cell.
class TExercise4Form final : public ListForm, public FillInView {
    Q_OBJECT
public:
    explicit TExercise4Form(QWidget* parent = nullptr);
    ~TExercise4Form() override;

    void bind(FillInSession& session, int page);

    // --- FillInView -------------------------------------------------------------------
    void showSum(const QString& item, bool personal) override;
    void retrySum(bool personal) override;
    void showCross(bool shown) override;
    void showPencil(bool shown) override;
    void endInput() override;
    void passKeyToSum(QChar key) override;
    QString typedText() const override;
    void setProgress(int percent) override;
    void setTimerPanelVisible(bool visible) override;

    TWordBankCell* sumCell() const { return som_; }
    TWordBankCell* timerCell() const { return thinkingTime_->timerCell(); }
    TWordBankCell* symbolsCell() const { return btSymbols_; }
    // Tags count from 1: tag 1 is the first symbol cell, and a tag outside the list gives null.
    TWordBankCell* symbolCell(int tag) const { return symbols_.value(tag - 1); }
    QWidget* pencil() const { return imStift_; }
    QProgressBar* thinkingTimeBar() const { return thinkingTime_->bar(); }
    QWidget* thinkingTimePanel() const { return thinkingTime_->panel(); }

private:
    void showEmptyPlace();

    // Null until bind and not owned; handlers test it before use.
    FillInSession* fillIn_ = nullptr;
    TWordBankCell* som_ = nullptr;
    QWidget* imStift_ = nullptr;
    TWordBankCell* btSymbols_ = nullptr;
    QList<TWordBankCell*> symbols_;
    ThinkingTimePanel* thinkingTime_ = nullptr;
};

} // namespace vnt::lists
