/*
 * Shows the fill-in exercise and carries text between the sum cell and the session. The
 * constructor lays out the cells, the pencil and the thinking-time panel, and bind connects them
 * to a session. showSum and retrySum open the cell for typing, passKeyToSum feeds it, and endInput
 * closes it. The finished text reaches the session through the cell's handler. While nothing is
 * typed the cell shows the item with a marked place, which showEmptyPlace puts back whenever the
 * input is empty.
 */
#include "plugins/lists/fillin/ui/FillInForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/ExerciseMarks.h"
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/ui/ListStyles.h"
#include "plugins/lists/ui/ThinkingTimePanel.h"

#include <QLabel>
#include <QPainter>

namespace vnt::lists {

namespace {
// The sum with its answer slot: white on brown, its corners rounded.
constexpr CellStyle kSum = [] {
    CellStyle style = cellstyle::SumInput.withColours(0x00804000, clNavy);
    style.corner = 16;
    style.fontPixels = 29;
    style.fontColor = clWhite;
    return style;
}();
constexpr int kSymbolPixels = 24;

// The cells as the design places them; the symbol cells take their keys from the game.
constexpr CellSpec kFillInCells[] = {
    {"Som", {340, 357, 512, 73}, &kSum},
    {"WordBankCell3", {322, 709, 120, 49}, &liststyle::Button, 0, "Tekens"},
    {"WordBankCell4", {450, 712, 44, 44}, &liststyle::Button, kSymbolPixels},
    {"WordBankCell5", {499, 712, 44, 44}, &liststyle::Button, kSymbolPixels},
    {"WordBankCell6", {548, 712, 44, 44}, &liststyle::Button, kSymbolPixels},
    {"WordBankCell7", {597, 712, 44, 44}, &liststyle::Button, kSymbolPixels},
    {"WordBankCell8", {646, 712, 44, 44}, &liststyle::Button, kSymbolPixels},
    {"WordBankCell9", {695, 712, 44, 44}, &liststyle::Button, kSymbolPixels},
    {"WordBankCell10", {744, 712, 44, 44}, &liststyle::Button, kSymbolPixels},
};

// The large figure on the left of the screen: a puzzle piece that is missing.
class FigurePaintBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    // Paints three coloured pieces in a two by two grid and a dashed outline with a question mark
    // at the lower right.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Two pieces and their gap across, with room for the pen at the edges.
        const int size = (std::min(width(), height()) - 8 - 8) / 2;
        const QColor colours[] = {QColor(250, 190, 60), QColor(120, 190, 90), QColor(90, 150, 220)};
        for (int i = 0; i < 4; ++i) {
            // In a box of 260 by 260 the size is (260 - 16) / 2 = 122. The pieces start at 4 and
            // at 122 + 8 + 4 = 134, and the second ends at 256, which leaves 4 pixels on each side
            // for the pen.
            const QRect piece((i % 2) * (size + 8) + 4, (i / 2) * (size + 8) + 4, size, size);
            // The fourth place has no entry in colours, so it must be drawn and left with continue
            // before colours[i] is read.
            if (i == 3) {
                painter.setPen(QPen(QColor(120, 120, 120), 3, Qt::DashLine));
                painter.setBrush(Qt::NoBrush);
                painter.drawRoundedRect(piece, 14, 14);
                painter.setFont(FormFont(size * 2 / 3, true));
                painter.setPen(QColor(120, 120, 120));
                painter.drawText(piece, Qt::AlignCenter, QStringLiteral("?"));
                continue;
            }
            painter.setPen(QPen(QColor(60, 60, 60), 2));
            painter.setBrush(colours[i]);
            painter.drawRoundedRect(piece, 14, 14);
        }
    }
};
} // namespace

TExercise4Form::TExercise4Form(QWidget* parent)
    : ListForm(QStringLiteral("TExercise_4Form"), QSize(1024, 768),
               {QRect(648, 16, 360, 150), QPoint(1024 + 5, 16)}, parent) {
    auto* figure = new FigurePaintBox(this);
    figure->setObjectName(QStringLiteral("FiguurPaintBox"));
    figure->setGeometry(40, 220, 260, 260);

    const CellSheet cells(this, kFillInCells);
    som_ = cells["Som"];
    som_->SetCellID(QStringLiteral("som"));
    // The cell's picture is the cross for a wrong answer. It is set once and from then on only
    // shown or hidden.
    som_->SetPicture(WrongAnswerCross());
    som_->SetImageAlign(iaCenterRight);
    som_->SetImageHMarge(10);
    som_->SetImageVisible(false);

    // The pencil is a label of its own, since the cell's picture is taken by the cross. It lies
    // over the left end of the sum, with the cross at the right, so both have room.
    auto* pencil = new QLabel(this);
    pencil->setObjectName(QStringLiteral("imStift"));
    pencil->setGeometry(348, 368, 45, 47);
    pencil->setPixmap(QPixmap::fromImage(pencilPicture()));
    pencil->setScaledContents(true);
    pencil->hide();
    imStift_ = pencil;

    btSymbols_ = cells["WordBankCell3"];
    // SymbolKeys holds seven signs for the seven cells WordBankCell4 to WordBankCell10; a change
    // to one needs the same change to the other.
    symbols_ = setUpSymbolCells(cells, FillInSession::SymbolKeys);
    cells.wire({
        {"Som",
         [this](TWordBankCell*, const QString& text) {
             if (fillIn_)
                 fillIn_->answer(text);
         }},
    });

    // The bar has the left edge and width of the sum cell and starts 20 pixels below it: the cell
    // ends at 357 + 73 = 430.
    thinkingTime_ = new ThinkingTimePanel(this, QRect(340, 450, 512, 30), QRect(806, 709, 100, 49));
    thinkingTime_->onTimerCellClicked([this] {
        if (fillIn_)
            fillIn_->timerButtonClicked();
    });
}

TExercise4Form::~TExercise4Form() = default;

// The session is not owned and must outlive the input it gets from this form. Until this call
// fillIn_ is null, and the handlers of the sum and the timer cell do nothing.
void TExercise4Form::bind(FillInSession& session, int page) {
    fillIn_ = &session;
    bindSession(session, page);
    som_->SetImageVisible(false);
    // Panel and button are read from the session, so the form starts in the state the settings
    // gave it.
    thinkingTime_->setVisible(session.timerPanelVisible());
    thinkingTime_->setTimerCellEnabled(session.timerButtonEnabled());
}

// The order matters: Reset makes the cell forget the previous item, so that the text set next is
// kept as the original. The marked text comes last and changes what is shown, not what is kept.
void TExercise4Form::showSum(const QString& item, bool personal) {
    som_->SetImageVisible(false);
    som_->SetTextInputCell(true);
    som_->Reset();
    som_->SetCellText(item);
    imStift_->setVisible(personal);
    som_->PrepareInputCell();
    showEmptyPlace();
}

void TExercise4Form::showEmptyPlace() {
    // The cell keeps the item with its slot (the first text given since Reset); what it
    // shows until the first key is the item with its place marked.
    if (som_->TextInput().isEmpty())
        som_->SetCellText(WithEmptyPlace(som_->OrgCellText()));
}

// ResetInput clears the typed text but leaves the original item in the cell, so no item has to be
// passed and the empty place can be built from it again.
void TExercise4Form::retrySum(bool personal) {
    som_->SetImageVisible(false);
    imStift_->setVisible(personal);
    som_->SetTextInputCell(true);
    som_->ResetInput();
    som_->StartEnteringText();
    showEmptyPlace();
}

void TExercise4Form::showCross(bool shown) {
    som_->SetImageVisible(shown);
}

void TExercise4Form::showPencil(bool shown) {
    imStift_->setVisible(shown);
}

// Also takes away the cell's role as input cell; showSum and retrySum must give it back before
// typing can go on.
void TExercise4Form::endInput() {
    som_->EndEnteringText();
    som_->SetTextInputCell(false);
}

void TExercise4Form::passKeyToSum(QChar key) {
    som_->KeyBoard(key);
    // Typed away again (backspace): the place shows once more.
    showEmptyPlace();
}

// Gives the typed part alone, without the sum around it, so the session can tell an empty entry
// from a filled one.
QString TExercise4Form::typedText() const {
    return som_->TextInput();
}

void TExercise4Form::setProgress(int percent) {
    thinkingTime_->setProgress(percent);
}

void TExercise4Form::setTimerPanelVisible(bool visible) {
    thinkingTime_->setVisible(visible);
}

} // namespace vnt::lists
