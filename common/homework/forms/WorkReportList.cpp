/*
 * Shows report lines in a list whose delegate does the drawing. The items keep the raw lines,
 * markers included, so lines() returns what setLines() was given. Style, indent and visible text
 * are worked out from the raw line at each paint and are stored nowhere.
 */
#include "common/homework/forms/WorkReportList.h"

#include "common/homework/presentation/WorkReportLines.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace vnt::homework {

namespace {

constexpr int kRowHeight = 16;

class WorkReportDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The width is the base class's measure of the raw item text plus 15 pixels: a line
        // measured at 100 gets 115 by 16.
        return {QStyledItemDelegate::sizeHint(option, index).width() + 15, kRowHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const WorkReportLine line = ClassifyWorkReportLine(index.data().toString());
        const QRect cell = option.rect;
        const bool selected = option.state & QStyle::State_Selected;
        // The view paints its rows with the same painter, so the font and pen set here must be
        // undone by restore() or they would carry over to the next row.
        painter->save();
        painter->fillRect(cell, selected ? option.palette.highlight() : QBrush(Qt::white));
        // The mark has a fixed place whatever the indent: with the 2 pixel offset its strokes run
        // from 3 to 12 both ways, inside the 16 pixel row.
        if (line.wrongMark)
            drawWrongMark(painter, cell.topLeft() + QPoint(2, 2));
        QFont font = option.font;
        font.setBold(line.bold);
        font.setUnderline(line.underline);
        painter->setFont(font);
        painter->setPen(selected ? option.palette.highlightedText().color() : QColor(Qt::black));
        painter->drawText(cell.adjusted(line.indent, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          line.text);
        painter->restore();
    }

private:
    // A red cross of 11 by 11 pixels: the wrong-answer mark.
    static void drawWrongMark(QPainter* painter, QPoint at) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(QPen(QColor(0xC0, 0x00, 0x00), 2));
        painter->drawLine(at + QPoint(1, 1), at + QPoint(10, 10));
        painter->drawLine(at + QPoint(10, 1), at + QPoint(1, 10));
        painter->setRenderHint(QPainter::Antialiasing, false);
    }
};

} // namespace

WorkReportList::WorkReportList(QWidget* parent) : QListWidget(parent) {
    // A view does not take ownership of its delegate; the parent passed here is what frees it.
    setItemDelegate(new WorkReportDelegate(this));
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setStyleSheet(QStringLiteral("QListWidget { background: white; }"));
}

void WorkReportList::setLines(const QStringList& lines) {
    clear();
    addItems(lines);
}

QStringList WorkReportList::lines() const {
    QStringList result;
    for (int row = 0; row < count(); ++row)
        result << item(row)->text();
    return result;
}

} // namespace vnt::homework
