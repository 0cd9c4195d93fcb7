/*
 * Builds the help of the tables screen and switches its parts on and off. The constructor makes
 * the widgets once and files them under number keys; later calls only fill, move, show or hide
 * them. sumShown stores the factors of the sum, and a click hands them to a builder from
 * TablesHelp.h and places the rows, bars or arrow it returns. The turned sum, the table panel and
 * the neighbour panel exclude each other, so each kind of click hides the other two. setTesting
 * has to come before sumShown, which reads the flag when it enables the cells.
 */
#include "plugins/automation/ui/TablesHelpView.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/WordBankCell.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace vnt::automation {

namespace {

constexpr int kLabelPixels = 15;

// The help cells: white and rounded, sinking a pixel while pressed.
constexpr CellStyle kHelpCell{.back = clWhite,
                              .line = clTeal,
                              .lineWidth = 2,
                              .corner = 12,
                              .align = taCenterCenter,
                              .fontPixels = 17,
                              .bold = true,
                              .fontColor = clBlack,
                              .hoverLine = clNavy,
                              .sinksWhenPressed = true};
constexpr CellStyle kTurnedSum{.back = clCream,
                               .line = clTeal,
                               .lineWidth = 2,
                               .corner = 12,
                               .align = taCenterCenter,
                               .fontPixels = 30,
                               .bold = true,
                               .fontColor = clBlack};

const QColor kPanelBack(255, 255, 250);
const QColor kPanelLine(0, 128, 128);
const QColor kBlock(70, 150, 220);
const QColor kBlockLine(30, 90, 160);

// A panel with a light background and a frame, as the help panels look.
class HelpPanel final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(kPanelLine, 2));
        painter.setBrush(kPanelBack);
        // The frame is 2 pixels wide and centred on its path, so one pixel of inset keeps its
        // outer half inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
    }
};

// A bar of blocks, one block per unit of the table.
class BlockBar final : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(kBlockLine);
        painter.setBrush(kBlock);
        // Only whole blocks are drawn, so the width the builder gives the bar decides their
        // number: three times BarBlockWidth gives three blocks. The 3 and the 1 taken off leave a
        // gap between blocks and keep the bottom line inside the widget.
        for (int x = 0; x + BarBlockWidth <= width(); x += BarBlockWidth)
            painter.drawRect(x, 0, BarBlockWidth - 3, height() - 1);
    }
};

// A bent arrow from the known product to the question: down for "vorige", up for
// "volgende"; its head points right, at the question.
class HelpArrowPicture final : public QWidget {
public:
    HelpArrowPicture(HelpArrow kind, QWidget* parent) : QWidget(parent), kind_(kind) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(200, 40, 40), 3, Qt::SolidLine, Qt::RoundCap));
        // Right is the arrow that bends down; any other kind bends up. Both start and end near the
        // right edge, and the control points at x = 2 give them their bulge to the left.
        const bool down = kind_ == HelpArrow::Right;
        const qreal from = down ? 3 : height() - 3;
        const qreal to = down ? height() - 6 : 6;
        const qreal tip = width() - 3;
        QPainterPath path(QPointF(tip - 6, from));
        path.cubicTo(QPointF(2, from), QPointF(2, to), QPointF(tip, to));
        painter.drawPath(path);
        painter.drawLine(QPointF(tip, to), QPointF(tip - 7, to - 5));
        painter.drawLine(QPointF(tip, to), QPointF(tip - 7, to + 5));
    }

private:
    HelpArrow kind_;
};

QLabel* makeRowLabel(QWidget* panel, int tag) {
    auto* label = new QLabel(panel);
    label->setObjectName(QStringLiteral("lbRow%1").arg(tag));
    label->setFont(FormFont(kLabelPixels, true));
    // Hidden explicitly, because Qt would otherwise show the label together with its panel.
    label->hide();
    return label;
}

// The label must exist, so a row's tag has to be one the constructor made: 1 to 11 or 21 to 31.
// While the panel is hidden, a visible row waits and appears with it.
void place(QLabel* label, const HelpRow& row) {
    label->setGeometry(row.geometry);
    label->setText(row.text);
    label->setVisible(row.visible);
}

} // namespace

// The view and its widgets hang under the screen, directly or through a panel, and Qt deletes them
// with it. The hashes hold plain pointers and own nothing. The help cells start disabled until a
// sum opens.
TablesHelpView::TablesHelpView(QWidget* screen) : QObject(screen) {
    for (const HelpCellSpec& spec : helpCells()) {
        auto* cell = new TWordBankCell(screen);
        cell->setObjectName(QString::fromLatin1(spec.name));
        cell->setGeometry(spec.geometry);
        ApplyCellStyle(*cell, kHelpCell);
        cell->SetCellID(QString::number(spec.cellId));
        cell->SetCellText(QString::fromUtf8(spec.caption));
        cell->setEnabled(false);
        // The callback outlives this loop, so it captures a copy of the kind and not the loop's
        // spec.
        const HelpCell which = spec.cell;
        cell->OnClick = [this, which](TWordBankCell*) { click(which); };
        cells_.insert(int(spec.cell), cell);
    }

    turned_ = new TWordBankCell(screen);
    turned_->setObjectName(QStringLiteral("cellSumTurned"));
    turned_->setGeometry(TurnedSumPlace);
    ApplyCellStyle(*turned_, kTurnedSum);
    turned_->SetCellID(QStringLiteral("1004"));
    turned_->OnClick = [this](TWordBankCell*) { turned_->hide(); };
    turned_->hide();

    tablePanel_ = new HelpPanel(screen);
    tablePanel_->setObjectName(QStringLiteral("pnShowTable"));
    tablePanel_->setGeometry(ShowTablePanel);
    // Both panels keep their labels in one hash, so their tags must not overlap: 21 to 31 here, 1
    // to 11 for the neighbours.
    for (int n = 0; n <= 10; ++n)
        labels_.insert(21 + n, makeRowLabel(tablePanel_, 21 + n));
    for (int n = 1; n <= 10; ++n) {
        auto* bar = new BlockBar(tablePanel_);
        bar->setObjectName(QStringLiteral("imBar%1").arg(n));
        bar->hide();
        bars_.insert(n, bar);
    }
    tablePanel_->hide();

    neighbourPanel_ = new HelpPanel(screen);
    neighbourPanel_->setObjectName(QStringLiteral("pnBeforeAfter"));
    neighbourPanel_->setGeometry(BeforeAfterPanel);
    for (int n = 0; n <= 10; ++n)
        labels_.insert(n + 1, makeRowLabel(neighbourPanel_, n + 1));
    rightArrow_ = new HelpArrowPicture(HelpArrow::Right, neighbourPanel_);
    rightArrow_->setObjectName(QStringLiteral("tbPijlRechts"));
    rightArrow_->hide();
    leftArrow_ = new HelpArrowPicture(HelpArrow::Left, neighbourPanel_);
    leftArrow_->setObjectName(QStringLiteral("tbPijlLinks"));
    leftArrow_->hide();
    neighbourPanel_->hide();
}

TWordBankCell* TablesHelpView::cell(HelpCell cell) const {
    return cells_.value(int(cell), nullptr);
}

QWidget* TablesHelpView::arrow(HelpArrow kind) const {
    return kind == HelpArrow::Right ? rightArrow_ : kind == HelpArrow::Left ? leftArrow_ : nullptr;
}

// Changes only which cells can be seen. Whether they take clicks is settled at the next sumShown,
// and a panel that is open stays open.
void TablesHelpView::setTesting(bool testing) {
    testing_ = testing;
    for (TWordBankCell* cell : std::as_const(cells_))
        cell->setVisible(!testing);
}

// The cells are enabled even when the item yields no factors; click then returns without doing
// anything.
void TablesHelpView::sumShown(const QString& item) {
    factors_ = tableFactors(item);
    hidePanels();
    for (TWordBankCell* cell : std::as_const(cells_))
        cell->setEnabled(!testing_);
}

// The factors and any open help stay, so the child can go on reading after the sum has closed.
void TablesHelpView::sumClosed() {
    for (TWordBankCell* cell : std::as_const(cells_))
        cell->setEnabled(false);
}

void TablesHelpView::balloonSpoke() {
    tablePanel_->hide();
}

// The turned sum stays; it goes at a click on itself, at another help or at the next sum.
void TablesHelpView::balloonClicked() {
    tablePanel_->hide();
    neighbourPanel_->hide();
}

void TablesHelpView::hidePanels() {
    turned_->hide();
    tablePanel_->hide();
    neighbourPanel_->hide();
}

void TablesHelpView::click(HelpCell which) {
    // A sum that is no product of two numbers has no help.
    if (!factors_ || testing_)
        return;
    const TableFactors f = *factors_;
    switch (which) {
    case HelpCell::Show: {
        turned_->hide();
        neighbourPanel_->hide();
        const TableHelp help = showTable(f);
        // Rows and bars are set before the panel is shown, so it never appears with the contents
        // of an earlier sum.
        for (const HelpRow& row : help.rows)
            place(labels_.value(row.tag), row);
        for (const HelpBar& bar : help.bars) {
            QWidget* picture = bars_.value(bar.tag);
            picture->setGeometry(bar.geometry);
            // A bar of zero blocks stays hidden, even where its row is visible.
            picture->setVisible(bar.visible && bar.blocks > 0);
        }
        tablePanel_->show();
        // Raised because the panel shares its parent with the other screen widgets and could lie
        // beneath one of them.
        tablePanel_->raise();
        break;
    }
    case HelpCell::Turn:
        neighbourPanel_->hide();
        tablePanel_->hide();
        turned_->SetCellText(turnedSum(f));
        turned_->show();
        turned_->raise();
        break;
    case HelpCell::Previous:
        showNeighbours(previousMultiple(f));
        break;
    case HelpCell::Next:
        showNeighbours(nextMultiple(f));
        break;
    }
}

void TablesHelpView::showNeighbours(const NeighbourHelp& help) {
    turned_->hide();
    tablePanel_->hide();
    // The builder's rows need not cover all eleven labels, so what an earlier click left is
    // cleared first. Otherwise "volgende" after "vorige" could show rows of both.
    for (int tag = 1; tag <= 11; ++tag)
        labels_.value(tag)->hide();
    rightArrow_->hide();
    leftArrow_->hide();
    // With no neighbour to show, a panel still open from an earlier click closes too.
    if (!help.shown) {
        neighbourPanel_->hide();
        return;
    }
    for (const HelpRow& row : help.rows)
        place(labels_.value(row.tag), row);
    // The local variable hides the method of the same name, hence this->. The method returns
    // nullptr for a kind other than Right or Left, so help that is shown must carry one of these
    // two.
    QWidget* arrow = this->arrow(help.arrow);
    arrow->setGeometry(help.arrowGeometry);
    arrow->show();
    neighbourPanel_->show();
    neighbourPanel_->raise();
}

} // namespace vnt::automation
