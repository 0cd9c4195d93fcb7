/*
 * Shows one sum at a time in a large input cell, with a drawn puzzle figure beside it, and passes
 * the typed answer to the fill-in session. The session is reached through fillIn_, which bind
 * sets; before that, answers and clicks are dropped. In return, showSum puts up a new sum,
 * retrySum opens the same one again and endInput closes it. The symbol buttons type into the
 * session, and a progress bar in its own panel can show the thinking time.
 */
#include "plugins/lists/ui/FillInForm.h"

#include "engine/cell/ExerciseMarks.h"
#include "engine/cell/WordBankCell.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>

namespace vnt::lists {

namespace {
constexpr TColor kSumColour = 0x00804000;

// The large figure on the left of the screen: a puzzle piece that is missing.
class FigurePaintBox final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Two pieces and their gap across, with room for the pen at the edges.
        const int size = (std::min(width(), height()) - 8 - 8) / 2;
        const QColor colours[] = {QColor(250, 190, 60), QColor(120, 190, 90), QColor(90, 150, 220)};
        for (int i = 0; i < 4; ++i) {
            // i runs row by row: i % 2 is the column and i / 2 the row, so piece 3 stands at the
            // bottom right.
            const QRect piece((i % 2) * (size + 8) + 4, (i / 2) * (size + 8) + 4, size, size);
            // The missing piece is drawn as a dashed outline with a question mark. It must leave
            // the loop body here, because colours has entries for pieces 0 to 2 only.
            if (i == 3) {
                painter.setPen(QPen(QColor(120, 120, 120), 3, Qt::DashLine));
                painter.setBrush(Qt::NoBrush);
                painter.drawRoundedRect(piece, 14, 14);
                painter.setFont(ListForm::screenFont(size * 2 / 3));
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

// The balloon leaves to the right in this game: its end point x = 1029 lies just past the window's
// width of 1024.
TExercise4Form::TExercise4Form(QWidget* parent)
    : ListForm(QStringLiteral("TExercise_4Form"), QSize(1024, 768),
               {QRect(648, 16, 360, 150), QPoint(1024 + 5, 16)}, parent) {
    auto* figure = new FigurePaintBox(this);
    figure->setObjectName(QStringLiteral("FiguurPaintBox"));
    figure->setGeometry(40, 220, 260, 260);

    som_ = new TWordBankCell(this);
    som_->setObjectName(QStringLiteral("Som"));
    som_->SetCellID(QStringLiteral("som"));
    som_->setGeometry(340, 357, 512, 73);
    som_->SetTextAlign(taCenterCenter);
    som_->setFont(screenFont(29));
    som_->SetFontColor(clWhite);
    som_->SetBackColor(kSumColour);
    som_->SetLineColor(clNavy);
    som_->SetLineWidth(2);
    som_->SetRoundedCorners(true);
    som_->SetRoundCornerWidth(16);
    som_->SetRoundCornerHeight(16);
    som_->SetTextInputCell(true);
    som_->SetPicture(WrongAnswerCross());
    som_->SetImageAlign(iaCenterRight);
    som_->SetImageHMarge(10);
    som_->SetImageVisible(false);
    // The cell hands over the finished text and the form does not judge it; fillIn_ is null until
    // bind has run.
    som_->OnTextFinished = [this](TWordBankCell*, const QString& text) {
        if (fillIn_)
            fillIn_->answer(text);
    };

    auto* pencil = new QLabel(this);
    pencil->setObjectName(QStringLiteral("imStift"));
    pencil->setGeometry(348, 368, 45, 47);
    pencil->setPixmap(QPixmap::fromImage(pencilPicture()));
    pencil->setScaledContents(true);
    pencil->hide();
    imStift_ = pencil;

    const int bottom = height() - 59;
    btSymbols_ = makeButton(QStringLiteral("Tekens"), QRect(322, bottom, 120, 49),
                            QStringLiteral("WordBankCell3"));
    btSymbols_->OnClick = [this](TWordBankCell*) {
        // The first symbol tells the state of the whole row, since the buttons are switched
        // together.
        const bool show = !symbols_.first()->isVisible();
        for (TWordBankCell* cell : symbols_)
            cell->setVisible(show);
    };
    // Tags run from 1 while SymbolKeys counts from 0, so the click takes Tag() - 1. Tag 3, for
    // example, types key 2, stands at x = 450 + 98 = 548 and is named WordBankCell6.
    for (int tag = 1; tag <= 7; ++tag) {
        TWordBankCell* cell = makeButton(FillInSession::SymbolKeys.mid(tag - 1, 1),
                                         QRect(450 + (tag - 1) * 49, bottom + 3, 44, 44),
                                         QStringLiteral("WordBankCell%1").arg(tag + 3));
        cell->SetTag(tag);
        cell->setFont(screenFont(24));
        cell->hide();
        cell->OnClick = [this](TWordBankCell* sender) {
            if (fillIn_)
                fillIn_->keyPressed(FillInSession::SymbolKeys.at(sender->Tag() - 1));
        };
        symbols_ << cell;
    }

    btShowTimer_ = makeButton(QStringLiteral("Tijd"), QRect(806, bottom, 100, 49),
                              QStringLiteral("btShowTimer"));
    // Stays disabled until bind asks the session whether the button may be used.
    btShowTimer_->setEnabled(false);
    // The click goes to the session and does not touch the panel itself; setTimerPanelVisible is
    // what shows or hides it.
    btShowTimer_->OnClick = [this](TWordBankCell*) {
        if (fillIn_)
            fillIn_->timerButtonClicked();
    };

    pnThinkingTime_ = new QWidget(this);
    pnThinkingTime_->setObjectName(QStringLiteral("pnThinkingTime"));
    pnThinkingTime_->setGeometry(340, 450, 512, 30);
    // The bar is a child of the panel, so showing or hiding the panel takes the bar along.
    pb_ = new QProgressBar(pnThinkingTime_);
    pb_->setObjectName(QStringLiteral("pb"));
    pb_->setGeometry(0, 0, 512, 30);
    pb_->setRange(0, 100);
    pb_->setValue(0);
    pb_->setTextVisible(false);
    pnThinkingTime_->hide();
}

TExercise4Form::~TExercise4Form() = default;

void TExercise4Form::bind(FillInSession& session, int page) {
    // The form keeps a plain pointer and does not own the session, so no input may reach the form
    // once the session is gone.
    fillIn_ = &session;
    bindSession(session, page);
    som_->SetImageVisible(false);
    pnThinkingTime_->setVisible(session.timerPanelVisible());
    btShowTimer_->setEnabled(session.timerButtonEnabled());
}

// Puts a new sum in the cell. The cell is reset before it gets the text, and input is prepared
// last, when the text is in place. Typing itself is not started here, unlike in retrySum.
void TExercise4Form::showSum(const QString& item, bool personal) {
    som_->SetImageVisible(false);
    som_->SetTextInputCell(true);
    som_->Reset();
    som_->SetCellText(item);
    imStift_->setVisible(personal);
    som_->PrepareInputCell();
}

void TExercise4Form::retrySum(bool personal) {
    som_->SetImageVisible(false);
    imStift_->setVisible(personal);
    som_->SetTextInputCell(true);
    // Clears the input without setting the sum's text again, so the caller need not pass the item
    // a second time.
    som_->ResetInput();
    som_->StartEnteringText();
}

void TExercise4Form::showCross(bool shown) {
    som_->SetImageVisible(shown);
}

void TExercise4Form::showPencil(bool shown) {
    imStift_->setVisible(shown);
}

void TExercise4Form::endInput() {
    som_->EndEnteringText();
    // Ends the cell's role as an input cell; showSum and retrySum each turn it on again.
    som_->SetTextInputCell(false);
}

void TExercise4Form::passKeyToSum(QChar key) {
    som_->KeyBoard(key);
}

QString TExercise4Form::typedText() const {
    return som_->TextInput();
}

// Expects 0 to 100, the range set in the constructor. QProgressBar ignores a value outside its
// range, so the bar would then keep its old place.
void TExercise4Form::setProgress(int percent) {
    pb_->setValue(percent);
}

void TExercise4Form::setTimerPanelVisible(bool visible) {
    pnThinkingTime_->setVisible(visible);
}

} // namespace vnt::lists
