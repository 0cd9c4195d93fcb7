#pragma once

#include "plugins/lists/dragsums/core/DragSumsSession.h"
#include "plugins/lists/ui/ListForm.h"

#include <QList>

namespace vnt::lists {

// The colours of one drag screen.
struct DragSumsLook {
    const char* objectName;
    TColor form;
    TColor sums;
    TColor answers;
    TColor balloon;
};

// The drag screen: twelve sum cells in a column at the left ("som1" to "som12") and their
// answer cells over the screen ("uitkomst1" to "uitkomst12"), each at a place of its own.
class TDragSumsForm : public ListForm, public DragSumsView {
    Q_OBJECT
public:
    void bind(DragSumsSession& session, int page);

    // --- DragSumsView -----------------------------------------------------------------
    void setUpSums(const QStringList& sums, const QList<bool>& personal,
                   const QStringList& answers) override;
    void setAnswersEnabled(bool enabled) override;
    void sendBack(int answer) override;
    void hideAnswer(int answer) override;
    void setSumColour(int sum, TColor colour) override;
    void hidePencil(int sum) override;
    void setHelpEnabled(bool enabled) override;

    TWordBankCell* sumCell(int sum) const { return sums_.value(sum - 1); }
    TWordBankCell* answerCell(int answer) const { return answers_.value(answer - 1); }

protected:
    TDragSumsForm(const DragSumsLook& look, QWidget* parent);

private:
    DragSumsSession* drag_ = nullptr;
    QList<TWordBankCell*> sums_;
    QList<TWordBankCell*> answers_;
};

// Exc_51: the drag screen in sand and brown.
class TExercise51Form final : public TDragSumsForm {
    Q_OBJECT
public:
    explicit TExercise51Form(QWidget* parent = nullptr);
};

// Exc_50: the same game in green.
class TExercise50Form final : public TDragSumsForm {
    Q_OBJECT
public:
    explicit TExercise50Form(QWidget* parent = nullptr);
};

} // namespace vnt::lists
