/*
 * Builds the drag screen and turns drops into calls on the session. The constructor makes the
 * cells once and hides them, bind ties the form to a session, and setUpSums then shows as many
 * pairs as the list has sums. A drop on a sum goes to the session as two numbers counted from 1
 * plus the answer's text. The form judges nothing itself: it changes cells when the DragSumsView
 * methods are called. The two form classes at the end differ in their look alone.
 */
#include "plugins/lists/dragsums/ui/DragSumsForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/WordBankCell.h"
#include "engine/core/Colors.h"

#include <iterator>

namespace vnt::lists {

namespace {
// The tops lie 52 or 53 pixels apart and a sum is 47 high, so neighbours keep a gap of 5 or 6
// pixels; the last one ends at 593 + 47 = 640.
constexpr int kSumTops[] = {13, 65, 118, 171, 223, 276, 329, 382, 434, 487, 540, 593};
// Where each answer lies at the start, scattered over the right of the screen.
constexpr QPoint kAnswerPlaces[] = {{340, 40},  {560, 100}, {780, 40},  {900, 190},
                                    {420, 210}, {660, 250}, {320, 370}, {540, 400},
                                    {800, 340}, {430, 530}, {300, 600}, {900, 440}};
// Both tables are indexed with k - 1 up to kMaxSums, so a larger maximum without new places must
// fail to compile rather than read past the end.
static_assert(std::size(kSumTops) == DragSumsSession::kMaxSums);
static_assert(std::size(kAnswerPlaces) == DragSumsSession::kMaxSums);
const QRect kBalloon(640, 520, 340, 120);

// Colours are written blue, green, red: 0x009ECFCF is blue 9E, green CF, red CF, which gives sand.
constexpr DragSumsLook kLook51{"TExercise_51Form", 0x009ECFCF, 0x0063B1B1, 0x00214B76, 0x0051FFFF};
constexpr DragSumsLook kLook50{"TExercise_50Form", 0x0000AAAA, 0x0078BCBC, clGreen, 0x0000AE57};

CellStyle cellLook(TColor back, int pixels) {
    CellStyle style = cellstyle::Plain.withColours(back, clBlack);
    style.align = taCenterCenter;
    style.fontPixels = pixels;
    style.bold = true;
    style.fontColor = clWhite;
    style.corner = 10;
    return style;
}
} // namespace

TDragSumsForm::TDragSumsForm(const DragSumsLook& look, QWidget* parent)
    : ListForm(QString::fromLatin1(look.objectName), QSize(1024, 768),
               {kBalloon, QPoint(1024 + 10, kBalloon.y())}, parent) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colorFromBgr(look.form));
    setPalette(palette);
    infoCell()->SetBackColor(look.balloon);
    // Only the sums take a dropped answer.
    infoCell()->SetIgnoreCollision(true);
    stopCell()->SetIgnoreCollision(true);
    helpCell()->SetIgnoreCollision(true);

    const CellStyle sumStyle = cellLook(look.sums, 19);
    const CellStyle answerStyle = cellLook(look.answers, 22);
    for (int k = 1; k <= DragSumsSession::kMaxSums; ++k) {
        auto* sum = new TWordBankCell(this);
        sum->setObjectName(QStringLiteral("som%1").arg(k));
        sum->setGeometry(12, kSumTops[k - 1], 222, 47);
        ApplyCellStyle(*sum, sumStyle);
        // Sums take the IDs 1 to 12 and answers 101 to 112, so the two ranges do not overlap.
        sum->SetCellID(QString::number(k));
        sum->SetPicture(
            pencilPicture().scaled(34, 34, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        sum->SetImageAlign(iaCenterLeft);
        sum->SetImageHMarge(4);
        sum->SetImageVisible(false);
        sum->hide();
        // The sum's number k is captured by value, as the loop variable is gone by the time of a
        // drop. The answer's number is its position in answers_ plus 1; a cell that is not in the
        // list gives -1 + 1 = 0 and is ignored, as is a drop before bind.
        sum->OnDrop = [this, k](TWordBankCell* dropped, TWordBankCell*) {
            const int answer = int(answers_.indexOf(dropped)) + 1;
            if (drag_ && answer > 0)
                drag_->dropped(k, answer, dropped->CellText());
        };
        sums_ << sum;
    }
    for (int k = 1; k <= DragSumsSession::kMaxSums; ++k) {
        auto* answer = new TWordBankCell(this);
        answer->setObjectName(QStringLiteral("uitkomst%1").arg(k));
        answer->setGeometry(QRect(kAnswerPlaces[k - 1], QSize(72, 48)));
        ApplyCellStyle(*answer, answerStyle);
        answer->SetCellID(QString::number(100 + k));
        answer->SetCanMove(true);
        answer->SetIgnoreCollision(true);
        answer->SetMinCollisionSize(20);
        answer->SetMoveSpeed(16);
        answer->SetMoveStep(18);
        answer->hide();
        // An answer released partly over the edge is moved back, so that the pupil can still take
        // hold of it.
        answer->OnMouseUp = [this](TWordBankCell* cell, Qt::MouseButton, Qt::KeyboardModifiers, int,
                                   int) { cell->move(KeptOnScreen(cell->geometry(), size())); };
        answers_ << answer;
    }
}

// The form keeps a plain pointer and does not own the session, which must therefore live as long
// as drops can arrive.
void TDragSumsForm::bind(DragSumsSession& session, int page) {
    drag_ = &session;
    bindSession(session, page);
}

// Sum i and answer i are filled as a pair, but the answer cells lie scattered, so the pairing does
// not show on the screen. Lists shorter than sums are allowed: value(i) then gives false or an
// empty text.
void TDragSumsForm::setUpSums(const QStringList& sums, const QList<bool>& personal,
                              const QStringList& answers) {
    for (int i = 0; i < DragSumsSession::kMaxSums; ++i) {
        const bool used = i < sums.size();
        // With five sums, cells 6 to 12 ignore collisions and keep the hidden state from the
        // constructor, so an answer cannot land on an unseen sum.
        sums_[i]->SetIgnoreCollision(!used);
        if (!used)
            continue;
        sums_[i]->SetCellText(sums.at(i));
        sums_[i]->SetImageVisible(personal.value(i));
        sums_[i]->show();
        answers_[i]->SetCellText(answers.value(i));
        answers_[i]->show();
        // Answers go on top, so that one dragged over a sum stays in sight.
        answers_[i]->raise();
    }
}

void TDragSumsForm::setAnswersEnabled(bool enabled) {
    for (TWordBankCell* answer : answers_)
        answer->setEnabled(enabled);
}

// Numbers count from 1. One outside the list, such as 0, makes answerCell return null and the call
// does nothing; the other methods that take a number work the same way.
void TDragSumsForm::sendBack(int answer) {
    if (TWordBankCell* cell = answerCell(answer))
        cell->SendBack();
}

void TDragSumsForm::hideAnswer(int answer) {
    if (TWordBankCell* cell = answerCell(answer))
        cell->hide();
}

void TDragSumsForm::setSumColour(int sum, TColor colour) {
    if (TWordBankCell* cell = sumCell(sum))
        cell->SetBackColor(colour);
}

void TDragSumsForm::hidePencil(int sum) {
    if (TWordBankCell* cell = sumCell(sum))
        cell->SetImageVisible(false);
}

void TDragSumsForm::setHelpEnabled(bool enabled) {
    helpCell()->setEnabled(enabled);
}

TExercise51Form::TExercise51Form(QWidget* parent) : TDragSumsForm(kLook51, parent) {
}

TExercise50Form::TExercise50Form(QWidget* parent) : TDragSumsForm(kLook50, parent) {
}

} // namespace vnt::lists
