#pragma once

#include "teacher/presentation/ChartLevels.h"
#include "teacher/presentation/ChartScales.h"

#include <QDialog>
#include <QWidget>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QScrollBar;

namespace vnt::db {
class Session;
} // namespace vnt::db

namespace vnt::teacher {

// The white area of the line diagram: the scale on the left, nineteen points at a time
// with the line through them, and the turn numbers along the bottom.
class LineDiagramPanel : public QWidget {
    Q_OBJECT
public:
    explicit LineDiagramPanel(QWidget* parent = nullptr);
    void setLevels(const LevelList& levels);
    void setFirstShown(int first);
    const ChartScale& scale() const { return scale_; }
    // The point at a place of the area (its index among all levels); -1 for none.
    int pointAt(QPoint place) const;
    QRect pointRect(int index) const;

    static constexpr int kLeft = 48;

signals:
    void pointClicked(int index, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    int spacing() const;

    LevelList levels_;
    ChartScale scale_;
    int first_ = 0;
};

// "Vooruitgang van ...": the levels of a pupil's turns in its map as a line; a point
// opens that turn in the results browser.
class TLineDiagramForm : public QDialog {
    Q_OBJECT
public:
    TLineDiagramForm(db::Session& session, int pupilNo, const QString& firstName,
                     const LevelList& levels, QWidget* parent = nullptr);

    void pointClick(int index, Qt::MouseButton button);
    // The results browser as a click opens it; tests replace it to see what was opened.
    std::function<void(qint64 resultNo)> openTurn;
    // The pupil's group, for its settings form (a right click).
    int pupilMapNo = 0;

    LineDiagramPanel* pnBackGround = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QLabel* lbExplanation = nullptr;
    QPushButton* btClose = nullptr;
    QPushButton* btHelp = nullptr;

private:
    db::Session& session_;
    int pupilNo_;
    QString firstName_;
    LevelList levels_;
};

} // namespace vnt::teacher
