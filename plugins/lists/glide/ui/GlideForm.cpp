/*
 * Draws a glide game and turns the session's calls into work on one sum cell. The rules stay in
 * the session: the cell's finished text goes to answer() and a collision with the danger to
 * arrived(), and the session calls back to stop, mark or renew the sum. bind() has to come before
 * play; until then both callbacks do nothing. The derived screens supply the scene and say which
 * cells are the danger.
 */
#include "plugins/lists/glide/ui/GlideForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/ExerciseMarks.h"
#include "engine/cell/WordBankCell.h"

#include <QApplication>
#include <QLabel>

namespace vnt::lists {

namespace {
// The gliding sum: white with a navy frame, its text centred in the forms' font.
constexpr CellStyle kSum = [] {
    CellStyle style = cellstyle::SumInput;
    style.fontPixels = 19;
    return style;
}();
constexpr TColor kRightColour = clGreen;
} // namespace

// The balloon's second place is off the left edge: with a width of 315 and a margin of 5 it lies
// at x = -320.
TGlideForm::TGlideForm(const GlideGame& game, const QString& objectName, QRect sumPlace,
                       QRect balloon, const QImage& scene, QWidget* parent)
    : ListForm(objectName, QSize(1024, 768),
               {balloon, QPoint(-(balloon.width() + game.balloonAwayMargin), balloon.y())},
               parent) {
    setHardestSumsOffset({game.hardestSumsOffsetX, 0});
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("Image1"));
    background->setGeometry(6, 6, 1010, 695);
    background->setPixmap(QPixmap::fromImage(scene));
    background->lower();

    const CellSpec sumSpec[] = {{"cellSum", sumPlace, &kSum}};
    sum_ = CellSheet(this, sumSpec)["cellSum"];
    sum_->SetCellID(QStringLiteral("sum"));
    sum_->SetTextInputCell(true);
    // GlideInterval() counts on this step; another value changes how long the glide takes for the
    // same thinking time.
    sum_->SetMoveStep(2);
    sum_->SetMinCollisionSize(game.minCollisionSize);
    sum_->SetStretchPicture(false);
    sum_->SetImageAlign(iaCenterRight);
    sum_->SetImageHMarge(4);
    sum_->SetImageVisible(false);
    sum_->setEnabled(false);
    sumHomeX_ = sum_->x();
    sum_->OnTextFinished = [this](TWordBankCell*, const QString& text) {
        if (glide_)
            glide_->answer(text);
    };
    // Other cells in the way are ignored. isDanger() is pure virtual here, so it is asked when a
    // collision comes in and not during this constructor.
    sum_->OnCollision = [this](TWordBankCell*, TWordBankCell* destination) {
        if (glide_ && destination && isDanger(*destination))
            glide_->arrived();
    };
}

void TGlideForm::bind(GlideSession& session, int page) {
    glide_ = &session;
    bindSession(session, page);
    // Cells made by the derived constructor come later and would lie above the sum; raising it
    // shows it in front of them.
    sum_->raise();
}

void TGlideForm::setSumEnabled(bool enabled) {
    sum_->setEnabled(enabled);
}

void TGlideForm::showSum(const QString& item, bool personal) {
    // The last glide is ended before the cell goes home, so that it does not carry the cell off
    // again. The white background then replaces the green of a right answer.
    sum_->StopMoving();
    sum_->move(sumHomeX_, sum_->y());
    sum_->SetBackColor(clWhite);
    sum_->Reset();
    sum_->SetCellText(item);
    setSumMarker(personal ? SumMarker::Pencil : SumMarker::None);
    sum_->setEnabled(true);
    sum_->SetTextInputCell(true);
    sum_->PrepareInputCell();
}

void TGlideForm::glideSum(int intervalMs) {
    sum_->SetMoveSpeed(intervalMs);
    // The target lies past the right edge, so the danger is met on the way and its collision ends
    // the glide.
    sum_->MoveTo(width(), sum_->y());
}

void TGlideForm::stopSum() {
    sum_->StopMoving();
}

void TGlideForm::setSumRight() {
    sum_->SetImageVisible(false);
    sum_->SetBackColor(kRightColour);
}

void TGlideForm::setSumMarker(SumMarker marker) {
    switch (marker) {
    case SumMarker::None:
        // None leaves at once, because the other two markers end in showing the picture they set.
        sum_->SetImageVisible(false);
        return;
    case SumMarker::Pencil:
        sum_->SetPicture(
            pencilPicture().scaled(36, 36, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        break;
    case SumMarker::Cross:
        sum_->SetPicture(WrongAnswerCross());
        break;
    }
    sum_->SetImageVisible(true);
}

void TGlideForm::resumeTyping() {
    sum_->StartEnteringText();
}

void TGlideForm::endInput() {
    sum_->EndEnteringText();
}

bool TGlideForm::sumEntering() const {
    return sum_->IsEnteringText();
}

QString TGlideForm::typedText() const {
    return sum_->TextInput();
}

void TGlideForm::passKeyToSum(QChar key) {
    sum_->KeyBoard(key);
}

void TGlideForm::beep() {
    QApplication::beep();
}

} // namespace vnt::lists
