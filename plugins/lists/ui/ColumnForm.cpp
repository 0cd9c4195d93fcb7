/*
 * Shows a column of sums, each in its own input cell with a pencil beside it, and passes what the
 * pupil types to the column session. The session is reached through column_, which bind sets;
 * until then finished texts and symbol clicks are dropped. In the other direction the small
 * methods let a caller start, mark, retry or close one cell by its index from 0. Cells, pencils
 * and symbol buttons are built once in the constructor and stay hidden until they are needed.
 */
#include "plugins/lists/ui/ColumnForm.h"

#include "engine/cell/ExerciseMarks.h"
#include "engine/cell/WordBankCell.h"

#include <QLabel>

namespace vnt::lists {

namespace {
constexpr TColor kCellColour = clWhite;
constexpr TColor kRightColour = 0x0080FF80; // a light green
} // namespace

TExercise3Form::TExercise3Form(QWidget* parent)
    : ListForm(QStringLiteral("TExercise_3Form"), QSize(1024, 768),
               {QRect(22, 16, 339, 129), QPoint(22 - 339 - 30, 16)}, parent) {
    setHardestSumsOffset({80, 0});
    // Cells are numbered from 1 in names and tags, but the session and the lists count from 0,
    // hence n - 1 in the callback. Rows are 38 pixels apart and 36 high, which leaves 2 between
    // them: n = 3 gives cell ID 502 and a top of 80 + 76 = 156.
    for (int n = 1; n <= ColumnSession::kMaxCells; ++n) {
        auto* cell = new TWordBankCell(this);
        cell->setObjectName(QStringLiteral("Cell%1").arg(n));
        cell->SetCellID(QString::number(499 + n));
        cell->SetTag(n);
        cell->setGeometry(545, 80 + 38 * (n - 1), 279, 36);
        cell->SetTextAlign(taCenterCenter);
        cell->setFont(screenFont(22));
        cell->SetBackColor(kCellColour);
        cell->SetLineColor(clNavy);
        cell->SetLineWidth(1);
        cell->SetPicture(WrongAnswerCross());
        cell->SetStretchPicture(false);
        cell->SetImageAlign(iaCenterRight);
        cell->SetImageHMarge(6);
        cell->SetImageVisible(false);
        cell->hide();
        cell->setEnabled(false);
        cell->OnTextFinished = [this, n](TWordBankCell*, const QString& text) {
            if (column_)
                column_->answer(n - 1, text);
        };
        cells_ << cell;

        // The pencil is a child of the form, not of the cell, so it takes its own place over the
        // cell's left end: 4 pixels below the cell's top, 28 high in a cell of 36.
        auto* pencil = new QLabel(this);
        pencil->setObjectName(n == 1 ? QStringLiteral("imStift")
                                     : QStringLiteral("Image%1").arg(n));
        pencil->setGeometry(550, 84 + 38 * (n - 1), 28, 28);
        pencil->setPixmap(QPixmap::fromImage(pencilPicture()));
        pencil->setScaledContents(true);
        pencil->hide();
        pencils_ << pencil;
    }

    const int bottom = height() - 59;
    TWordBankCell* btSymbols = makeButton(QStringLiteral("Tekens"), QRect(217, bottom, 120, 49),
                                          QStringLiteral("WordBankCell3"));
    btSymbols->OnClick = [this](TWordBankCell*) {
        // The first symbol stands for the whole row, as the seven are shown and hidden together.
        const bool show = !symbols_.first()->isVisible();
        for (TWordBankCell* cell : symbols_)
            cell->setVisible(show);
    };
    // The tag links a button to its symbol: tag 1 is key 0 of SymbolKeys and is named
    // WordBankCell4, since WordBankCell3 is the button that shows the row. SymbolKeys must hold at
    // least seven keys.
    for (int tag = 1; tag <= 7; ++tag) {
        TWordBankCell* cell = makeButton(ColumnSession::SymbolKeys.mid(tag - 1, 1),
                                         QRect(493 + (tag - 1) * 56, bottom, 49, 49),
                                         QStringLiteral("WordBankCell%1").arg(tag + 3));
        cell->SetTag(tag);
        cell->setFont(screenFont(24));
        cell->hide();
        cell->OnClick = [this](TWordBankCell* sender) {
            if (column_)
                column_->keyPressed(ColumnSession::SymbolKeys.at(sender->Tag() - 1));
        };
        symbols_ << cell;
    }
}

TExercise3Form::~TExercise3Form() = default;

void TExercise3Form::bind(ColumnSession& session, int page) {
    column_ = &session;
    bindSession(session, page);
    for (TWordBankCell* cell : cells_)
        cell->SetImageVisible(false);
}

void TExercise3Form::setUpCells(const QStringList& items, const QList<bool>& personal) {
    // Items beyond the number of cells are dropped, and cells beyond filled_ are left as they
    // were. setCellsEnabled later works on these first filled_ cells.
    filled_ = int(std::min<qsizetype>(items.size(), cells_.size()));
    for (int i = 0; i < filled_; ++i) {
        cells_[i]->Reset();
        cells_[i]->SetCellText(items.at(i));
        cells_[i]->show();
        // value() gives false past the end of the list, so a short personal list just means no
        // pencil.
        pencils_[i]->setVisible(personal.value(i));
        pencils_[i]->raise();
    }
}

// The background colour doubles as the record of a right answer: markRight sets it, and this
// method reads it back to leave such a cell disabled.
void TExercise3Form::setCellsEnabled(bool enabled) {
    for (int i = 0; i < filled_; ++i)
        // A sum answered right stays as it is.
        if (cells_[i]->BackColor() != kRightColour)
            cells_[i]->setEnabled(enabled);
}

void TExercise3Form::startCell(int index) {
    // value() gives null for an index outside the list, so a wrong index does nothing here and in
    // the other methods that take one.
    TWordBankCell* cell = cells_.value(index);
    if (!cell)
        return;
    cell->setEnabled(true);
    cell->SetTextInputCell(true);
    cell->PrepareInputCell();
    cell->StartEnteringText();
}

void TExercise3Form::retryCell(int index, bool personal) {
    TWordBankCell* cell = cells_.value(index);
    if (!cell)
        return;
    cell->SetImageVisible(false);
    // The null check above covers this index too, because the constructor adds one pencil for each
    // cell.
    pencils_[index]->setVisible(personal);
    cell->setEnabled(true);
    cell->SetTextInputCell(true);
    // Unlike startCell this clears the earlier input before typing starts again, and it takes away
    // the cross first.
    cell->ResetInput();
    cell->StartEnteringText();
}

void TExercise3Form::markRight(int index) {
    if (TWordBankCell* cell = cells_.value(index)) {
        cell->SetImageVisible(false);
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

// Counts the balloon as gone when it is hidden or has glided wholly past the left edge, since
// hideBalloon does not hide a gliding balloon. Its end point is x = 22 - 339 - 30 = -347, which is
// below -339, the negative of its width.
bool TExercise3Form::balloonAway() const {
    const TWordBankCell* balloon = infoCell();
    return !balloon->isVisible() || balloon->x() < -balloon->width();
}

} // namespace vnt::lists
