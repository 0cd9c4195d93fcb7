/*
 * Shows how far a pupil has come, as sentences on the left and a chart of levels on the right,
 * both made from one snapshot. The constructor builds all widgets once, with the chart's parts
 * hidden; setPupilNo reads the snapshot and lays out the chart, and showing the window writes the
 * sentences. So setPupilNo must be called before the window is shown. A click on a marker goes
 * back to the database for the mistakes of that turn and puts them in a separate window.
 */
#include "pupil/forms/PupilProgressForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/WordBankCell.h"
#include "engine/core/Colors.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbErrorReport.h"
#include "platform/print/PrintFonts.h"
#include "pupil/forms/ChildFormParts.h"
#include "pupil/forms/ErrorForm.h"
#include "pupil/presentation/PupilTexts.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTextEdit>

#include <functional>

namespace vnt::pupil {

namespace {

constexpr int kClientWidth = 780;
constexpr int kClientHeight = 500;
constexpr int kMargin = 12; // around the text and the chart alike
constexpr int kTextWidth = 392;
constexpr int kChartWidth = 340;
// Measured from the right edge: 780 - 12 - 340 = 428. The text ends at 12 + 392 = 404, which
// leaves 24 pixels between the two.
constexpr int kChartLeft = kClientWidth - kMargin - kChartWidth;
constexpr int kChartTop = 80;
constexpr int kAxisX = 44; // the vertical axis in the paint box
constexpr int kFirstMarkerX = 56;
constexpr int kMarkerPitch = 28;
constexpr int kMarkerSize = 20;
constexpr int kOkWidth = 110;
constexpr int kOkHeight = 40;

constexpr CellSpec kCells[] = {
    {"wcTitle", ChildTitlePlace(kClientWidth), &kChildTitleBar, 0, "Hoe ver ben je al?"},
};

// The chart's paint box: the black line through the markers is drawn on every paint.
class PaintBox : public QWidget {
public:
    PaintBox(QWidget* parent, std::function<void(QWidget*)> paint)
        : QWidget(parent), paint_(std::move(paint)) {}

protected:
    void paintEvent(QPaintEvent*) override { paint_(this); }

private:
    std::function<void(QWidget*)> paint_;
};

// A yellow marker that tells its tag when clicked.
class Marker : public QLabel {
public:
    Marker(QWidget* parent, std::function<void(int)> click)
        : QLabel(parent), click_(std::move(click)) {}
    // Read at the moment of the click, so layOutChart can give the same marker another meaning for
    // another snapshot.
    int tag = 0;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // The button must be let go inside the marker, so a child can still drag away to cancel a
        // click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            click_(tag);
    }

private:
    std::function<void(int)> click_;
};

// The left edge of marker i, counted from 0: marker 2 starts at 56 + 2 * 28 = 112. With a width of
// 20, neighbours stay 8 pixels apart. The markers and the line both use this, so they stay in
// step.
int markerX(int i) {
    return kFirstMarkerX + i * kMarkerPitch;
}

} // namespace

TPupilProgressForm::TPupilProgressForm(db::Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    // A folder for reports beside the program; a program folder the pupil may not write
    // to is no reason to stop.
    QDir().mkpath(MainDir() + QStringLiteral("/reports"));
    print::InstallPrintFonts();
    rtf_.SetFont(QStringLiteral("Verdana"), 14, -1);
    build();
}

TPupilProgressForm::~TPupilProgressForm() = default;

void TPupilProgressForm::build() {
    setWindowTitle(kProgressCaption);
    SetUpChildForm(*this, kClientWidth, kClientHeight);

    const CellSheet cells(this, kCells);
    wcTitle = cells["wcTitle"];

    lbHow = new QLabel(kProgressHowLabel, this);
    lbHow->setFont(FormFont(16, true));
    lbHow->setGeometry(kMargin, 52, kTextWidth, 24);
    RichEdit1 = new QTextEdit(this);
    RichEdit1->setReadOnly(true);
    RichEdit1->setGeometry(kMargin, kChartTop, kTextWidth, kClientHeight - kChartTop - kMargin);

    lbTitleGraph = new QLabel(this);
    lbTitleGraph->setFont(FormFont(16, true));
    lbTitleGraph->setGeometry(kChartLeft, 52, kChartWidth, 24);

    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setGeometry(kChartLeft, kChartTop, kChartWidth, kChartHeight + 20);
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);

    PaintBox1 = new PaintBox(Panel1, [this](QWidget* box) { paintLine(box); });
    PaintBox1->setGeometry(2, 10, kChartWidth - 4, kChartHeight);

    // Ten scale lines with their numbers are made in advance and hidden; layOutChart shows as many
    // as the axis needs.
    for (int k = 1; k <= 10; ++k) {
        auto* bevel = new QFrame(PaintBox1);
        bevel->setFrameShape(QFrame::HLine);
        bevel->setFrameShadow(QFrame::Sunken);
        bevel->setProperty("tag", k);
        bevel->hide();
        axisBevels << bevel;
        auto* label = new QLabel(PaintBox1);
        label->setFont(FormFont(11));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setProperty("tag", k);
        label->hide();
        axisLabels << label;
    }
    Bevel11 = new QFrame(PaintBox1);
    Bevel11->setFrameShape(QFrame::VLine);
    Bevel11->setFrameShadow(QFrame::Sunken);
    Bevel11->hide();

    // A fixed set of markers is reused for each chart. ChartMarkers must give no more than
    // kMaxMarkers entries, because layOutChart takes a marker from this list for each one.
    for (int i = 0; i < kMaxMarkers; ++i) {
        auto* marker = new Marker(PaintBox1, [this](int tag) {
            // The click reads the database from inside a Qt event handler, which exceptions should
            // not leave, so it runs within reportingDbErrors.
            db::reportingDbErrors([this, tag] { PanelClick(tag); });
        });
        // The object names start at Panel3 while the tags start at 1, so a name must not be used
        // to work out a tag.
        marker->setObjectName(QStringLiteral("Panel%1").arg(i + 3));
        marker->tag = i + 1;
        marker->setAutoFillBackground(true);
        marker->setFrameShape(QFrame::Panel);
        marker->setFrameShadow(QFrame::Raised);
        QPalette yellow = marker->palette();
        yellow.setColor(QPalette::Window, Qt::yellow);
        marker->setPalette(yellow);
        marker->setCursor(Qt::PointingHandCursor);
        marker->hide();
        markers << marker;
    }

    // The child closes the window here, as in its other windows.
    btOk = new QPushButton(kOkButtonText, this);
    btOk->setFont(FormFont(14, true));
    btOk->setDefault(true);
    btOk->setGeometry(kClientWidth - kMargin - kOkWidth, kClientHeight - kMargin - kOkHeight,
                      kOkWidth, kOkHeight);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
}

void TPupilProgressForm::setPupilNo(int pupilNo) {
    snapshot_ = ReadProgressSnapshot(session_, pupilNo);
    layOutChart();
}

// Clears and hides everything first, then shows what the snapshot needs. Without that, a pupil
// with fewer turns would keep markers and scale lines of the one before.
void TPupilProgressForm::layOutChart() {
    lbTitleGraph->setText(ChartTitle(snapshot_.turnCount));
    // Emptied before the early return below, so that paintLine and PanelClick find no old points.
    chart_.clear();
    for (QLabel* label : axisLabels)
        label->hide();
    for (QFrame* bevel : axisBevels)
        bevel->hide();
    Bevel11->hide();
    for (QLabel* marker : markers)
        marker->hide();
    if (snapshot_.turnCount == 0)
        return; // nothing practised yet: no chart

    const QList<ChartPoint> points = ChartPoints(snapshot_);
    int maxLevel = 0;
    for (const ChartPoint& point : points)
        maxLevel = std::max(maxLevel, point.level);
    const ChartAxis axis = ChartAxisFor(maxLevel, kChartHeight);
    const int bottom = kChartHeight;
    // Step 0 is the bottom line, so an axis of 4 steps shows 5 lines; with a step of 5 they read
    // 0, 5, 10, 15 and 20. The second test stops at the ten labels that exist.
    for (int k = 0; k <= axis.steps && k < axisLabels.size(); ++k) {
        const int line = bottom - k * axis.pixelsPerStep;
        QLabel* label = axisLabels.at(k);
        label->setText(QString::number(k * axis.step));
        // The number is right aligned and ends 6 pixels before the vertical axis.
        label->setGeometry(0, line - 6 - 8, kAxisX - 6, 16);
        label->show();
        QFrame* bevel = axisBevels.at(k);
        bevel->setGeometry(kAxisX, line - 1 - 1, PaintBox1->width() - kAxisX - 4, 2);
        bevel->show();
    }
    // The vertical axis reaches up to the highest scale line, not to the top of the paint box.
    const int topLine = bottom - axis.steps * axis.pixelsPerStep;
    Bevel11->setGeometry(kAxisX - 1, topLine - 1, 2, bottom - topLine);
    Bevel11->show();

    chart_ = ChartMarkers(points, axis);
    for (int i = 0; i < chart_.size(); ++i) {
        const ChartMarker& m = chart_.at(i);
        // The list holds plain QLabel pointers, but build puts only Marker objects in it, which is
        // what makes this cast valid.
        auto* marker = static_cast<Marker*>(markers.at(i));
        marker->tag = m.tag;
        // Half the marker size is taken off so that its middle lies at the height of its level. A
        // height of 100 puts the top edge 110 above the bottom and the middle at 100, the same
        // point paintLine draws to.
        marker->setGeometry(markerX(i), bottom - m.height - kMarkerSize / 2, kMarkerSize,
                            kMarkerSize);
        marker->setToolTip(QString::number(m.point.level));
        marker->show();
        marker->raise();
    }
    PaintBox1->update();
}

void TPupilProgressForm::paintLine(QWidget* box) {
    // One marker, or none, has nothing to be joined to.
    if (chart_.size() < 2)
        return;
    QPainter painter(box);
    painter.setPen(QPen(Qt::black, 1));
    for (int i = 1; i < chart_.size(); ++i) {
        const QPoint from(markerX(i - 1) + kMarkerSize / 2, kChartHeight - chart_.at(i - 1).height);
        const QPoint to(markerX(i) + kMarkerSize / 2, kChartHeight - chart_.at(i).height);
        // Drawn on the paint box itself, so the markers, being its children, cover the line where
        // it passes through them.
        painter.drawLine(from, to);
    }
}

void TPupilProgressForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    RichEdit1->document()->setDocumentMargin(10);
    // The text is rebuilt at each showing; without clearing, a second showing would add the
    // sentences again below the first.
    rtf_.Clear();
    rtf_.SetFont(QStringLiteral("Verdana"), 14, -1);
    WriteProgressSentences(snapshot_, DoAdaptThinkingTime, rtf_);
    rtf_.FillDocument(*RichEdit1->document());
}

void TPupilProgressForm::PanelClick(int tag) {
    // The tag -1 stands for no turn: that marker only explains the next level, so this must be
    // tested before the range check drops it.
    if (tag == -1) {
        messageDlg(kNextLevelInfoText, MessageKind::Information, Button::Ok);
        return;
    }
    if (tag < 1 || tag > chart_.size())
        return;
    // Tags of turns count from 1 and the list from 0, so tag 3 reads chart_.at(2). The mistakes
    // are not part of the snapshot but are read at the click, and when nothing is found no window
    // opens.
    const std::optional<TurnMistakes> turn =
        ReadTurnMistakes(session_, chart_.at(tag - 1).point.resultNo);
    if (!turn)
        return;
    // Made at the first click and filled again for later ones, so clicking several markers does
    // not pile up windows.
    if (!errorForm_)
        errorForm_ = new TErrorForm(this);
    errorForm_->showTurn(*turn);
    errorForm_->show();
    errorForm_->raise();
}

} // namespace vnt::pupil
