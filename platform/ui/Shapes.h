#pragma once

#include <QBrush>
#include <QPen>
#include <QWidget>

namespace vnt {

// A drawn figure on a form, as worksheets place them: rectangles, squares, rounded ones,
// ellipses and circles with a pen and a brush. Squares and circles take the largest square
// centred in the bounds.
class TShape : public QWidget {
    Q_OBJECT
public:
    enum ShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

    explicit TShape(QWidget* parent = nullptr);
    ShapeType Shape() const { return shape_; }
    void SetShape(ShapeType shape);
    const QPen& Pen() const { return pen_; }
    void SetPen(const QPen& pen);
    const QBrush& Brush() const { return brush_; }
    void SetBrush(const QBrush& brush);

    // Where the figure lies in the given bounds, and the corner radius of rounded ones.
    static QRect FigureRect(ShapeType shape, const QRect& bounds);
    static int CornerRadius(const QRect& figure);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShapeType shape_ = stRectangle;
    QPen pen_{Qt::black};
    QBrush brush_{Qt::white};
};

// A lowered or raised line or frame that groups parts of a form.
class TBevel : public QWidget {
    Q_OBJECT
public:
    enum BevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };

    explicit TBevel(QWidget* parent = nullptr);
    BevelShape Shape() const { return shape_; }
    void SetShape(BevelShape shape);
    // The edge a line bevel draws in the given bounds; a null line for the others.
    static QLine EdgeLine(BevelShape shape, const QRect& bounds);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BevelShape shape_ = bsBox;
};

} // namespace vnt
