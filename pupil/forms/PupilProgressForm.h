#pragma once

#include "foundation/MakeRtf.h"
#include "pupil/presentation/ProgressView.h"

#include <QDialog>
#include <QList>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

namespace vnt {
class TWordBankCell;
namespace db {
class Session;
}
} // namespace vnt

namespace vnt::pupil {

class TErrorForm;

// "Hoe ver ben je al?": the child's last turns in plain sentences beside a chart of their
// levels; a click on a turn's marker opens the mistakes of that turn.
class TPupilProgressForm : public QDialog {
    Q_OBJECT
public:
    explicit TPupilProgressForm(db::Session& session, QWidget* parent = nullptr);
    ~TPupilProgressForm() override;

    // Reads and judges the pupil.
    void setPupilNo(int pupilNo);
    int PupilNo() const { return snapshot_.pupilNo; }
    const ProgressSnapshot& snapshot() const { return snapshot_; }

    // A click on a marker: the mistakes of its turn, or what the last marker means.
    void PanelClick(int tag);
    TErrorForm* errorForm() const { return errorForm_; }

    TWordBankCell* wcTitle = nullptr;
    QLabel* lbHow = nullptr;
    QTextEdit* RichEdit1 = nullptr;
    QLabel* lbTitleGraph = nullptr;
    QFrame* Panel1 = nullptr;
    QWidget* PaintBox1 = nullptr;
    QList<QLabel*> axisLabels;   // tags 1 .. 10
    QList<QFrame*> axisBevels;   // tags 1 .. 10
    QFrame* Bevel11 = nullptr;   // the vertical axis
    QList<QLabel*> markers;      // Panel3 .. Panel12, tags 1 .. 10 (the current one -1)
    QPushButton* btOk = nullptr; // closes the window

protected:
    void showEvent(QShowEvent* event) override;

private:
    void build();
    void layOutChart();
    void paintLine(QWidget* box);

    db::Session& session_;
    ProgressSnapshot snapshot_;
    QList<ChartMarker> chart_;
    TMakeRTF rtf_;
    TErrorForm* errorForm_ = nullptr;
};

} // namespace vnt::pupil
