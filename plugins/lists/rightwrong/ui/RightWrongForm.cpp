/*
 * Builds the right-or-wrong screen and turns clicks on it into verdicts for the session. The
 * constructor lays out the cells from one table and wires four of them to a shared click handler,
 * which passes true or false to run_. In the other direction the session drives the screen through
 * the view methods, which only change what the cells, the score display and the time bar show.
 * Clicks have no effect until bind() has stored the session and the session has enabled the
 * choices.
 */
#include "plugins/lists/rightwrong/ui/RightWrongForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/ExerciseMarks.h"
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/ui/ListStyles.h"
#include "plugins/lists/ui/ThinkingTimePanel.h"

#include <QLCDNumber>
#include <QLabel>

namespace vnt::lists {

namespace {
// Used both in the style of the sum and in markOutOfTime(), so that taking back the late colour
// restores exactly the background the cell began with.
constexpr TColor kSumBack = clWhite;
constexpr TColor kOutOfTime = 0x004080FF; // orange
constexpr CellStyle kSum =
    CellStyle{.lineWidth = 2, .corner = 12, .align = taCenterCenter, .fontPixels = 27, .bold = true}
        .withColours(kSumBack, clNavy);
// Starts from the shared button style and overrides three fields, so other changes to that style
// still reach both choice buttons.
constexpr CellStyle kChoice = [] {
    CellStyle style = cellstyle::StopHelpButton;
    style.fontPixels = 24;
    style.fontColor = clWhite;
    style.hoverLine = clNone;
    return style;
}();
constexpr CellStyle kGoed = kChoice.withColours(0x00009000, 0x00004000);
constexpr CellStyle kFout = kChoice.withColours(0x000000D0, 0x00000060);
// The boxes behind the choices: a soft field in the choice's colour.
constexpr CellStyle kBox = CellStyle{.lineWidth = 3, .corner = 24};
constexpr CellStyle kGoedDoos = kBox.withColours(0x00C8F0C8, 0x00009000);
constexpr CellStyle kFoutDoos = kBox.withColours(0x00C8C8F8, 0x000000D0);

// Each choice is a button centred in a larger box, and the two rectangles must move together. For
// example, GoedCell starts at 250, 412 inside a box at 222, 384, which leaves 28 pixels on all
// four sides.
constexpr CellSpec kRightWrongCells[] = {
    {"GoedDoos", {222, 384, 249, 111}, &kGoedDoos},
    {"FoutDoos", {507, 384, 249, 111}, &kFoutDoos},
    {"som1", {336, 229, 321, 60}, &kSum},
    {"GoedCell", {250, 412, 193, 55}, &kGoed, 0, "goed"},
    {"FoutCell", {535, 412, 193, 55}, &kFout, 0, "fout"},
};
} // namespace

TExercise52Form::TExercise52Form(QWidget* parent)
    : ListForm(QStringLiteral("TExercise_52Form"), QSize(1024, 768),
               {QRect(696, 32, 310, 150), QPoint(696 + 310 + 30, 32)}, parent) {
    const CellSheet cells(this, kRightWrongCells);
    som1_ = cells["som1"];
    som1_->SetCellID(QStringLiteral("1003"));
    som1_->SetPicture(WrongAnswerCross());
    som1_->SetStretchPicture(false);
    som1_->SetImageAlign(iaCenterRight);
    som1_->SetImageHMarge(8);
    som1_->SetImageVisible(false);
    // The sum is for display only: as a disabled widget it gets no mouse or keyboard input.
    som1_->setEnabled(false);
    goed_ = cells["GoedCell"];
    goed_->SetCellID(QStringLiteral("1001"));
    fout_ = cells["FoutCell"];
    fout_->SetCellID(QStringLiteral("1002"));
    cells["GoedDoos"]->SetCellID(QStringLiteral("1004"));
    cells["FoutDoos"]->SetCellID(QStringLiteral("1005"));
    // Boxes and buttons are switched together. If a box were left out, a click beside the button
    // could still give an answer while the choices are disabled.
    choices_ = {goed_, fout_, cells["GoedDoos"], cells["FoutDoos"]};
    // Makes one handler for each verdict. The inner lambda keeps its own copy of saysRight because
    // it runs long after this call has returned, and it tests run_ at the click because the
    // handlers are installed before any session is bound.
    const auto judge = [this](bool saysRight) {
        return [this, saysRight](TWordBankCell*) {
            if (run_)
                run_->judge(saysRight);
        };
    };
    goed_->OnClick = judge(true);
    cells["GoedDoos"]->OnClick = judge(true);
    fout_->OnClick = judge(false);
    cells["FoutDoos"]->OnClick = judge(false);
    setChoicesEnabled(false);

    // The score: a seven-segment display under its caption.
    auto* caption = new QLabel(QStringLiteral("s c o r e"), this);
    caption->setObjectName(QStringLiteral("Panel2"));
    caption->setGeometry(40, 40, 180, 28);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFont(FormFont(18, true));
    caption->setStyleSheet(QStringLiteral("background: #202020; color: #f0f0f0"));
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(40, 68, 180, 70);
    panel->setStyleSheet(QStringLiteral("background: #101010"));
    // Four digits fit values up to 9999, or down to -999 since the minus sign takes a place. The
    // display fills the 180 by 70 panel but for a 6-pixel rim.
    numScore_ = new QLCDNumber(4, panel);
    numScore_->setObjectName(QStringLiteral("numScore"));
    numScore_->setGeometry(6, 6, 168, 58);
    numScore_->setSegmentStyle(QLCDNumber::Flat);
    numScore_->setStyleSheet(QStringLiteral("color: #ff3030"));
    numScore_->display(0);

    thinkingTime_ = new ThinkingTimePanel(this, QRect(336, 305, 321, 24), QRect(806, 709, 100, 49));
}

TExercise52Form::~TExercise52Form() = default;

// Only a pointer to the session is kept, so the session must outlive its use by this form. The
// marker is hidden here so that a cross from an earlier run does not show beside the first sum.
void TExercise52Form::bind(RightWrongSession& session, int page) {
    run_ = &session;
    bindSession(session, page);
    som1_->SetImageVisible(false);
    thinkingTime_->setVisible(session.timerPanelVisible());
}

void TExercise52Form::showSum(const QString& text) {
    som1_->SetCellTextHMarge(0);
    som1_->SetCellText(text);
}

void TExercise52Form::showMarker(bool shown) {
    som1_->SetImageVisible(shown);
}

void TExercise52Form::markOutOfTime(bool late) {
    som1_->SetBackColor(late ? kOutOfTime : kSumBack);
}

// Covers the two boxes as well as the two buttons, since each of them accepts an answer.
void TExercise52Form::setChoicesEnabled(bool enabled) {
    for (TWordBankCell* cell : choices_)
        cell->setEnabled(enabled);
}

void TExercise52Form::setScore(int score) {
    numScore_->display(score);
}

void TExercise52Form::setProgress(int percent) {
    thinkingTime_->setProgress(percent);
}

void TExercise52Form::setTimerPanelVisible(bool visible) {
    thinkingTime_->setVisible(visible);
}

} // namespace vnt::lists
