/*
 * Builds the ten sum cells and carries out on them what the column session asks. The constructor
 * leaves each cell hidden and disabled with a pencil on top; bind then attaches the session, and
 * setUpCells fills and shows the cells a run needs. After that the session opens a cell with
 * startCell or retryCell, the cell hands its finished text back through OnTextFinished, and the
 * session replies with calls such as markRight or showMarker. The view methods count cells from 0,
 * and an index outside the list does nothing or returns an empty or false value.
 */
#include "plugins/lists/column/ui/ColumnForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/ExerciseMarks.h"
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/ui/ListStyles.h"

#include <QLabel>
#include <iterator>

namespace vnt::lists {

namespace {
// Besides being shown, this colour is the only record in the form that a sum was answered right:
// setCellsEnabled compares the background with it.
constexpr TColor kRightColour = 0x0080FF80; // a light green
// A sum of the column: a plain white cell with a navy line, its text centred.
constexpr CellStyle kSumCell =
    CellStyle{.align = taCenterCenter, .fontPixels = 22, .bold = true}.withColours(clWhite, clNavy);
constexpr int kSymbolPixels = 24;

// The cells as the design places them; the symbol cells take their keys from the game.
constexpr CellSpec kColumnCells[] = {
    {"Cell1", {545, 80, 279, 36}, &kSumCell},  {"Cell2", {545, 118, 279, 36}, &kSumCell},
    {"Cell3", {545, 156, 279, 36}, &kSumCell}, {"Cell4", {545, 194, 279, 36}, &kSumCell},
    {"Cell5", {545, 232, 279, 36}, &kSumCell}, {"Cell6", {545, 270, 279, 36}, &kSumCell},
    {"Cell7", {545, 308, 279, 36}, &kSumCell}, {"Cell8", {545, 346, 279, 36}, &kSumCell},
    {"Cell9", {545, 384, 279, 36}, &kSumCell}, {"Cell10", {545, 422, 279, 36}, &kSumCell},
};
// One text button, then seven symbol buttons 49 pixels wide placed every 56, which leaves 7 pixels
// between them.
constexpr CellSpec kCommandCells[] = {
    {"WordBankCell3", {217, 709, 120, 49}, &liststyle::Button, 0, "Tekens"},
    {"WordBankCell4", {493, 709, 49, 49}, &liststyle::Button, kSymbolPixels},
    {"WordBankCell5", {549, 709, 49, 49}, &liststyle::Button, kSymbolPixels},
    {"WordBankCell6", {605, 709, 49, 49}, &liststyle::Button, kSymbolPixels},
    {"WordBankCell7", {661, 709, 49, 49}, &liststyle::Button, kSymbolPixels},
    {"WordBankCell8", {717, 709, 49, 49}, &liststyle::Button, kSymbolPixels},
    {"WordBankCell9", {773, 709, 49, 49}, &liststyle::Button, kSymbolPixels},
    {"WordBankCell10", {829, 709, 49, 49}, &liststyle::Button, kSymbolPixels},
};
} // namespace

TExercise3Form::TExercise3Form(QWidget* parent)
    : ListForm(QStringLiteral("TExercise_3Form"), QSize(1024, 768),
               {QRect(22, 16, 339, 129), QPoint(22 - 339 - 30, 16)}, parent) {
    setHardestSumsOffset({80, 0});
    // The loop below indexes the table by the session's cell count, so a change to one without the
    // other must stop the build.
    static_assert(std::size(kColumnCells) == ColumnSession::kMaxCells);
    // Each sum with its pencil above it, as the design stacks them.
    for (int n = 1; n <= ColumnSession::kMaxCells; ++n) {
        // A sheet of one cell per pass lets the pencil be created right after its own sum;
        // siblings created later lie on top.
        const CellSpec sum[] = {kColumnCells[n - 1]};
        TWordBankCell* cell = CellSheet(this, sum).cells().first();
        // The IDs run from 500 for the first sum to 509 for the tenth.
        cell->SetCellID(QString::number(499 + n));
        cell->SetTag(n);
        cell->SetPicture(WrongAnswerCross());
        cell->SetStretchPicture(false);
        cell->SetImageAlign(iaCenterRight);
        cell->SetImageHMarge(6);
        // The cross is loaded once here; afterwards a wrong answer only switches its visibility.
        cell->SetImageVisible(false);
        cell->hide();
        cell->setEnabled(false);
        // The cell can exist before a session is bound, hence the null test when it finishes.
        // Numbering changes here: the tenth cell, n = 10, reports index 9.
        cell->OnTextFinished = [this, n](TWordBankCell*, const QString& text) {
            if (column_)
                column_->answer(n - 1, text);
        };
        cells_ << cell;

        auto* pencil = new QLabel(this);
        pencil->setObjectName(n == 1 ? QStringLiteral("imStift")
                                     : QStringLiteral("Image%1").arg(n));
        // Follows the cell table's step of 38: the tenth pencil is at 84 + 342 = 426, 4 pixels
        // below the top of its cell at 422, which centres 28 pixels in a height of 36.
        pencil->setGeometry(550, 84 + 38 * (n - 1), 28, 28);
        pencil->setPixmap(QPixmap::fromImage(pencilPicture()));
        pencil->setScaledContents(true);
        pencil->hide();
        pencils_ << pencil;
    }

    const CellSheet commands(this, kCommandCells);
    symbols_ = setUpSymbolCells(commands, ColumnSession::SymbolKeys);
}

TExercise3Form::~TExercise3Form() = default;

// Only a pointer to the session is kept, so the session must stay alive for as long as a cell can
// still report an answer.
void TExercise3Form::bind(ColumnSession& session, int page) {
    column_ = &session;
    bindSession(session, page);
    for (TWordBankCell* cell : cells_)
        cell->SetImageVisible(false);
}

void TExercise3Form::setUpCells(const QStringList& items, const QList<bool>& personal) {
    // Items beyond the last cell are dropped: twelve items fill ten cells. The count is kept
    // because setCellsEnabled must leave the unused cells alone.
    filled_ = int(std::min<qsizetype>(items.size(), cells_.size()));
    for (int i = 0; i < filled_; ++i) {
        cells_[i]->Reset();
        cells_[i]->SetCellText(items.at(i));
        cells_[i]->show();
        // A personal list shorter than the items reads as false, so those sums get no pencil.
        pencils_[i]->setVisible(personal.value(i));
        pencils_[i]->raise();
    }
}

void TExercise3Form::setCellsEnabled(bool enabled) {
    for (int i = 0; i < filled_; ++i)
        // A sum answered right stays as it is.
        if (cells_[i]->BackColor() != kRightColour)
            cells_[i]->setEnabled(enabled);
}

void TExercise3Form::startCell(int index) {
    TWordBankCell* cell = cells_.value(index);
    if (!cell)
        return;
    cell->setEnabled(true);
    cell->SetTextInputCell(true);
    cell->PrepareInputCell();
    cell->StartEnteringText();
}

// Differs from startCell in clearing what was typed through ResetInput and in restoring the pencil
// according to the personal flag.
void TExercise3Form::retryCell(int index, bool personal) {
    TWordBankCell* cell = cells_.value(index);
    if (!cell)
        return;
    cell->SetImageVisible(false);
    // Indexing without a check holds because the constructor adds one pencil for each cell, so an
    // index that found a cell also finds its pencil.
    pencils_[index]->setVisible(personal);
    cell->setEnabled(true);
    cell->SetTextInputCell(true);
    cell->ResetInput();
    cell->StartEnteringText();
}

void TExercise3Form::markRight(int index) {
    if (TWordBankCell* cell = cells_.value(index)) {
        cell->SetImageVisible(false);
        // Must be set for the cell to stay closed: without this colour the next
        // setCellsEnabled(true) would open the sum again.
        cell->SetBackColor(kRightColour);
        cell->setEnabled(false);
    }
}

void TExercise3Form::showMarker(int index) {
    if (TWordBankCell* cell = cells_.value(index))
        cell->SetImageVisible(true);
}

void TExercise3Form::hidePencil(int index) {
    if (QWidget* pencil = pencils_.value(index))
        pencil->hide();
}

// Stops the typing only; the enabled state, the marker and the colour stay as they are.
void TExercise3Form::endInput(int index) {
    if (TWordBankCell* cell = cells_.value(index)) {
        cell->EndEnteringText();
        cell->SetTextInputCell(false);
    }
}

void TExercise3Form::passKeyToCell(int index, QChar key) {
    if (TWordBankCell* cell = cells_.value(index))
        cell->KeyBoard(key);
}

QString TExercise3Form::typedText(int index) const {
    TWordBankCell* cell = cells_.value(index);
    return cell ? cell->TextInput() : QString();
}

bool TExercise3Form::cellEnabled(int index) const {
    TWordBankCell* cell = cells_.value(index);
    return cell && cell->isEnabled();
}

bool TExercise3Form::balloonAway() const {
    const TWordBankCell* balloon = infoCell();
    // Away means the right edge is left of 0. At a width of 339, x = -347 (22 - 339 - 30) counts
    // as away, while x = -339 does not yet.
    return !balloon->isVisible() || balloon->x() < -balloon->width();
}

} // namespace vnt::lists
