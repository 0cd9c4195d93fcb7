#pragma once

#include "teacher/presentation/ChartLevels.h"
#include "teacher/presentation/ChartScales.h"
#include "teacher/presentation/HistogramModel.h"

#include <QDialog>
#include <QWidget>
#include <functional>
#include <memory>

class QPushButton;
class QScrollBar;

namespace vnt::db {
class DbGrid;
class Session;
class Table;
} // namespace vnt::db

namespace vnt::teacher {

// The white area of the histogram: a yellow bar per pupil (twelve at a time) with the
// pupil's name and level above it, and the scale along the bottom.
class HistogramPanel : public QWidget {
    Q_OBJECT
public:
    explicit HistogramPanel(QWidget* parent = nullptr);
    void setBars(const QList<HistogramBar>& bars, const ChartScale& scale);
    void setFirstShown(int first);
    const ChartScale& scale() const { return scale_; }
    // The bar at a point of the area; -1 for none.
    int barAt(QPoint point) const;
    QRect barRect(int index) const;

    static constexpr int kRowHeight = 44;
    static constexpr int kLeft = 10;

signals:
    void barClicked(int index, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QList<HistogramBar> bars_;
    ChartScale scale_;
    int first_ = 0;
};

// "Overzicht van de leerlingengroep": a bar per pupil of the chosen group, as long as
// the level the pupil works on; a bar opens the pupil's line diagram.
class ThHistogramForm : public QDialog {
    Q_OBJECT
public:
    explicit ThHistogramForm(db::Session& session, QWidget* parent = nullptr);
    ~ThHistogramForm() override;

    db::Table& tbPupilMaps() { return model_.Groups(); }
    const QList<HistogramBar>& bars() const { return model_.bars(); }
    // Reads the bars of the current group and shows them.
    void groupChanged();
    int groupNo();
    void barClick(int index, Qt::MouseButton button);
    // The line diagram as a click opens it; tests replace it.
    std::function<void(const HistogramBar& bar, const PupilLevels& levels)> openDiagram;

    db::DbGrid* DBGrid1 = nullptr;
    HistogramPanel* Panel3 = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QPushButton* btClose = nullptr;
    QPushButton* btHelp = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void storeGroup();
    // Reads the group only when another group became current.
    void groupMoved();
    // The bars read last, on the scale of the panel's width now.
    void showBars();

    db::Session& session_;
    HistogramModel model_;
    bool shown_ = false;
};

} // namespace vnt::teacher
