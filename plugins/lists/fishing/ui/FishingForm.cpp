/*
 * Lays out the fishing screen and carries out what its session asks of the two moving cells, the
 * fish and the answer box. The session starts a move through sendFish or answerIn; when the cell's
 * move ends, its callback reports the arrival back to the session, and a finished text goes to
 * answer. startAnswerInput, endAnswer and answerAway take the box from typing to rest to out of
 * sight. The callbacks do nothing until bind has set the session.
 */
#include "plugins/lists/fishing/ui/FishingForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/fishing/ui/FishingPictures.h"

#include <QLabel>

namespace vnt::lists {

namespace {
const QRect kBalloon(696, 48, 310, 120);
const QRect kFish(302, 698, 57, 104);
const QRect kAnswer(540, 330, 435, 97);
// The rise ends at top 698 - 260 = 438, where the fish spans 438 to 542 and so lies wholly above
// kWaterBottom, 643.
constexpr int kFishRise = 260;
constexpr int kWaterBottom = 643;

constexpr CellStyle kAnswerStyle = [] {
    CellStyle style = cellstyle::SumInput;
    style.fontPixels = 29;
    style.corner = 20;
    return style;
}();
} // namespace

TExercise56Form::TExercise56Form(QWidget* parent)
    : ListForm(QStringLiteral("TExercise_56Form"), QSize(1024, 768),
               {kBalloon, QPoint(kBalloon.x() + kBalloon.width() + 30, kBalloon.y())}, parent) {
    auto* floor = new QLabel(this);
    floor->setObjectName(QStringLiteral("Image2"));
    floor->setGeometry(6, kWaterBottom, 1010, 700 - kWaterBottom);
    floor->setPixmap(QPixmap::fromImage(SeaFloorPicture(floor->size())));
    floor->lower();
    auto* scene = new QLabel(this);
    scene->setObjectName(QStringLiteral("Image1"));
    scene->setGeometry(6, 6, 1010, kWaterBottom - 6);
    scene->setPixmap(QPixmap::fromImage(FishingScenePicture(scene->size())));
    scene->lower();
    // The pupil's name stands on the dark sea floor: white, as it is readable there.
    statusLabel()->setStyleSheet(QStringLiteral("color: white"));

    // The fish waits below the water, out of sight, until it is pulled up.
    auto* water = new QWidget(this);
    // The widget's lower edge at 643 clips its child: at home the fish's top is 698, so nothing of
    // it shows. The widget covers the form down to that edge, so mouse events must pass through to
    // what lies beneath.
    water->setObjectName(QStringLiteral("pnWater"));
    water->setGeometry(0, 0, width(), kWaterBottom);
    water->setAttribute(Qt::WA_TransparentForMouseEvents);
    const CellSpec fishSpec[] = {{"cellFish", kFish}};
    fish_ = CellSheet(water, fishSpec)["cellFish"];
    fish_->SetTransparentBackColor(true);
    fish_->SetLineStyle(psClear);
    fish_->SetPicture(FishPicture(QSize(kFish.width(), 70)));
    fish_->SetImageAlign(iaTopCenter);
    fish_->SetTextAlign(taBottomCenter);
    fish_->setFont(FormFont(24, true));
    fish_->SetFontColor(clWhite);
    fish_->SetMoveStep(2);
    fishHomeTop_ = fish_->y();
    fish_->OnEndMove = [this](TWordBankCell*, int, int) {
        if (fishing_)
            fishing_->fishArrived();
    };

    lbHoeveel_ = new QLabel(QStringLiteral("Hoeveel is dat samen?"), this);
    lbHoeveel_->setObjectName(QStringLiteral("lbHoeveel"));
    lbHoeveel_->setGeometry(kAnswer.x(), kAnswer.y() - 40, kAnswer.width(), 34);
    lbHoeveel_->setAlignment(Qt::AlignCenter);
    lbHoeveel_->setFont(FormFont(24, true));
    lbHoeveel_->setStyleSheet(QStringLiteral("color: #1a2a5a"));
    lbHoeveel_->hide();

    const CellSpec answerSpec[] = {{"cellAnswer", kAnswer, &kAnswerStyle}};
    answer_ = CellSheet(this, answerSpec)["cellAnswer"];
    answer_->setEnabled(false);
    answer_->SetMoveSpeed(16);
    answer_->SetMoveStep(18);
    // Home is read before the box is moved off; read afterwards, it would be a place beyond the
    // right edge.
    answerHomeX_ = answer_->x();
    answer_->move(answer_->width() + width() + 5, answer_->y());
    // Sliding away ends here too. Both the reported x and the cell's own x must be home, so that
    // just the slide in counts as an arrival.
    answer_->OnEndMove = [this](TWordBankCell* cell, int x, int) {
        if (fishing_ && x == answerHomeX_ && cell->x() == answerHomeX_)
            fishing_->answerArrived();
    };
    answer_->OnTextFinished = [this](TWordBankCell*, const QString& text) {
        if (fishing_)
            fishing_->answer(text);
    };
}

void TExercise56Form::bind(FishingSession& session, int page) {
    fishing_ = &session;
    bindSession(session, page);
}

void TExercise56Form::sendFish(const QString& number, int intervalMs) {
    // A fish still rising is stopped and put back first, so a repeated fish also makes the full
    // climb: 260 pixels in steps of 2 is 130 steps, or 130 times intervalMs.
    fish_->StopMoving();
    fish_->move(fish_->x(), fishHomeTop_);
    fish_->SetCellText(number);
    fish_->SetMoveSpeed(intervalMs);
    fish_->show();
    fish_->MoveTo(fish_->x(), fishHomeTop_ - kFishRise);
}

void TExercise56Form::fishHome() {
    fish_->StopMoving();
    fish_->move(fish_->x(), fishHomeTop_);
}

void TExercise56Form::answerAway() {
    answer_->EndEnteringText();
    answer_->SetTextInputCell(false);
    answer_->MoveTo(width() + 30, answer_->y());
    lbHoeveel_->hide();
}

void TExercise56Form::answerIn() {
    answer_->MoveTo(answerHomeX_, answer_->y());
}

void TExercise56Form::startAnswerInput() {
    answer_->setEnabled(true);
    lbHoeveel_->show();
    lbHoeveel_->raise();
    answer_->SetTextInputCell(true);
    answer_->PrepareInputCell();
}

void TExercise56Form::endAnswer() {
    // Ends the typing but leaves the box in its place and the question showing; answerAway removes
    // both.
    answer_->EndEnteringText();
    answer_->setEnabled(false);
}

void TExercise56Form::clearAnswer() {
    answer_->Reset();
}

bool TExercise56Form::answerEntering() const {
    return answer_->IsEnteringText();
}

QString TExercise56Form::typedAnswer() const {
    return answer_->TextInput();
}

void TExercise56Form::passKeyToAnswer(QChar key) {
    answer_->KeyBoard(key);
}

} // namespace vnt::lists
