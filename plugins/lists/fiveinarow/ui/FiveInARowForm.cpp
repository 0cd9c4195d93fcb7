/*
 * Builds the board of 10 by 10 sum cells and the cell with the number to make, passes clicks to
 * the session and shows what follows from them. A click goes out as a board index, and the session
 * comes back through markGreen, showNumber, flashCells or setBoardEnabled. The session already
 * fills the board while it is being constructed, before bind, so setUpBoard, showNumber and
 * clearNumber must not rely on five_.
 */
#include "plugins/lists/fiveinarow/ui/FiveInARowForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/ui/ListStyles.h"

namespace vnt::lists {

using namespace fiveinarow;

namespace {
constexpr TColor kGreen = 32768;
constexpr CellStyle kSum =
    CellStyle{.align = taCenterCenter, .fontPixels = 18, .bold = true}.withColours(16759929,
                                                                                   clNavy);
constexpr CellStyle kNumber = CellStyle{.lineWidth = 2,
                                        .align = taCenterCenter,
                                        .fontPixels = 44,
                                        .bold = true,
                                        .fontColor = clWhite}
                                  .withColours(12615680, clNavy);
// A cell is 33 high and the rows lie 29 or 30 apart, so neighbours overlap by 3 or 4 pixels; the
// last row ends at 272 + 33 = 305, inside the panel's 308.
constexpr int kRowTops[kSide] = {3, 32, 62, 92, 122, 152, 182, 212, 242, 272};
} // namespace

TExercise55Form::TExercise55Form(QWidget* parent)
    : ListForm(QStringLiteral("TExercise_55Form"), QSize(1024, 768),
               {QRect(702, 16, 300, 129), QPoint(702 + 300 + 30, 16)}, parent) {
    const CellSpec numberSpec[] = {{"Number", {419, 144, 153, 65}, &kNumber}};
    number_ = CellSheet(this, numberSpec).cells().first();
    number_->SetCellID(QStringLiteral("1"));

    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(153, 226, 689, 308);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    cells_.resize(kCells);
    for (int c = 1; c <= kSide; ++c) {
        for (int r = 1; r <= kSide; ++r) {
            // Tags run along the rows, board indexes down the columns. Column 3, row 2 has tag 10
            // * 1 + 3 = 13 and object name WordBankCell15, but index 2 * 10 + 1 = 21; a click must
            // send the index.
            const int tag = kSide * (r - 1) + c;
            const CellSpec spec[] = {{"sum", {3 + 68 * (c - 1), kRowTops[r - 1], 70, 33}, &kSum}};
            TWordBankCell* cell = CellSheet(panel, spec).cells().first();
            cell->setObjectName(QStringLiteral("WordBankCell%1").arg(tag + 2));
            cell->SetCellID(QStringLiteral("%1/%2").arg(c).arg(r));
            cell->SetTag(tag);
            cell->SetFlashColor(8454016);
            const int index = BoardIndex(c, r);
            cell->OnClick = [this, index](TWordBankCell*) {
                if (five_)
                    five_->sumClicked(index);
            };
            cells_[index] = cell;
        }
    }
}

TExercise55Form::~TExercise55Form() = default;

void TExercise55Form::bind(FiveInARowSession& session, int page) {
    five_ = &session;
    bindSession(session, page);
    // The parent is hidden, so whatever else stands in it goes with the bar.
    scoreBar()->parentWidget()->hide();
}

void TExercise55Form::setUpBoard(const QStringList& texts) {
    // Past the end of texts value() gives an empty string, so a short list also clears the cells
    // left over.
    for (int k = 0; k < kCells; ++k)
        cells_[k]->SetCellText(texts.value(k));
}

void TExercise55Form::showNumber(int number) {
    number_->SetCellText(QString::number(number));
}

void TExercise55Form::clearNumber() {
    number_->SetCellText(QString());
}

void TExercise55Form::markGreen(int index) {
    // value() gives a null pointer for an index off the board, which is then passed over.
    if (TWordBankCell* cell = cells_.value(index)) {
        cell->SetBackColor(kGreen);
        cell->SetFontColor(clWhite);
    }
}

void TExercise55Form::flashCells(const QList<int>& indexes, int flashes) {
    for (int index : indexes)
        if (TWordBankCell* cell = cells_.value(index))
            cell->Flash(flashes);
}

void TExercise55Form::setBoardEnabled(bool enabled) {
    // as_const keeps the loop from detaching the list, which would copy it if it were shared.
    for (TWordBankCell* cell : std::as_const(cells_))
        cell->setEnabled(enabled);
}

} // namespace vnt::lists
