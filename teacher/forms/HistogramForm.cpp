/*
 * Draws the pupils of the chosen group as horizontal bars and opens the line diagram or the
 * settings of the pupil that is clicked. When the grid moves to another group, the model reads its
 * bars and showBars derives a scale from the highest level and the panel's width. The panel draws
 * and hit-tests with that list and scale, and reports a click as an index into the whole list,
 * which the form looks up in the model. The scroll bar and the panel both hold the first shown
 * index, so showBars resets them together.
 */
#include "teacher/forms/HistogramForm.h"

#include "foundation/Misc.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/ui/TitleFont.h"
#include "teacher/forms/BrPupilsForm.h"
#include "teacher/forms/ChartParts.h"
#include "teacher/forms/LineDiagramForm.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/forms/ResultsForm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vnt::teacher {

namespace {

// Name strip and bar together take 18 + 22 = 40 pixels, so kRowHeight must be at least that or the
// rows overlap.
constexpr int kBarHeight = 22;
constexpr int kNameHeight = 18;
constexpr int kScaleHeight = 24;
const QColor kBarColour(0xFF, 0xE0, 0x40);
const QString kBarHint = QStringLiteral("Klik hier voor het lijndiagram.");

} // namespace

HistogramPanel::HistogramPanel(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // Room for all rows plus the scale: the values end 28 pixels below the rows (6 above them, 2
    // between, 20 of text), within the 24 + 8 = 32 reserved here.
    setMinimumSize(640, kHistogramBars * kRowHeight + kScaleHeight + 8);
    // Without tracking, moves arrive only while a button is held, and the pointing hand would not
    // appear on hovering.
    setMouseTracking(true);
}

void HistogramPanel::setBars(const QList<HistogramBar>& bars, const ChartScale& scale) {
    bars_ = bars;
    scale_ = scale;
    // The scroll bar sends no signal when its value was 0 already, so the panel goes back to the
    // top by itself.
    first_ = 0;
    update();
}

void HistogramPanel::setFirstShown(int first) {
    first_ = first;
    update();
}

// Turns a list index into widget coordinates. With first_ = 3, index 5 is row 2, and its bar
// starts at 6 + 2 * kRowHeight + 18. paintEvent and barAt both use this, so what is drawn and what
// can be clicked stay equal.
QRect HistogramPanel::barRect(int index) const {
    const int row = index - first_;
    const HistogramBar& bar = bars_[index];
    return {kLeft, 6 + row * kRowHeight + kNameHeight, HistogramBarWidth(scale_, bar.level),
            kBarHeight};
}

int HistogramPanel::barAt(QPoint point) const {
    const int row = (point.y() - 6) / kRowHeight;
    // The test on y is needed because integer division rounds toward zero: y = 5 gives -1 /
    // kRowHeight = 0 and would count as the first row.
    if (point.y() < 6 || row >= kHistogramBars)
        return -1;
    const int index = first_ + row;
    if (index >= bars_.size())
        return -1;
    // The name above and the bar itself answer; the empty space beside them does not.
    const QRect name(kLeft, 6 + row * kRowHeight,
                     fontMetrics().horizontalAdvance(bars_[index].name), kNameHeight);
    if (name.contains(point))
        return index;
    // A pupil without a level has no bar, so only the name responds.
    return bars_[index].hasLevel && barRect(index).contains(point) ? index : -1;
}

void HistogramPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int bottom = 6 + kHistogramBars * kRowHeight;
    // The scale: a line and a value at every step.
    painter.setPen(kChartScaleColour);
    painter.drawLine(kLeft, 2, kLeft, bottom);
    for (int b = 1; b <= scale_.intervals; ++b) {
        const int x = kLeft + b * scale_.pixelsPerInterval;
        painter.setPen(kChartScaleColour);
        painter.drawLine(x, 2, x, bottom);
        painter.setPen(Qt::black);
        const QString value = QString::number(b * scale_.step);
        painter.drawText(QRect(x - 30, bottom + 2, 60, kScaleHeight - 4), Qt::AlignCenter, value);
    }
    // Zero has no step line of its own; its value goes under the axis at kLeft, after the loop
    // that starts at 1.
    painter.drawText(QRect(kLeft - 8, bottom + 2, 16, kScaleHeight - 4), Qt::AlignCenter,
                     QStringLiteral("0"));
    for (int row = 0; row < kHistogramBars; ++row) {
        const int index = first_ + row;
        if (index >= bars_.size())
            break;
        const HistogramBar& bar = bars_[index];
        const int top = 6 + row * kRowHeight;
        painter.setPen(Qt::black);
        painter.setFont(font());
        painter.drawText(QRect(kLeft + 2, top, width() - kLeft - 4, kNameHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, bar.name);
        if (!bar.hasLevel)
            continue;
        const QRect shape = barRect(index);
        painter.fillRect(shape, kBarColour);
        painter.setPen(QColor(0x80, 0x70, 0x00));
        // A one-pixel pen draws the right and bottom edges just outside the given size, so the
        // rectangle shrinks by one to keep the outline on the filled area.
        painter.drawRect(shape.adjusted(0, 0, -1, -1));
        // The level at the end of the bar, so that it reads without the scale.
        painter.setPen(Qt::black);
        painter.setFont(BoldFont(font()));
        painter.drawText(QRect(shape.right() + 6, shape.top(), 60, kBarHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(bar.level));
        painter.setFont(font());
    }
}

void HistogramPanel::mousePressEvent(QMouseEvent* event) {
    const int index = barAt(event->position().toPoint());
    if (index >= 0 && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton))
        emit barClicked(index, event->button());
}

bool HistogramPanel::event(QEvent* event) {
    if (ShowsClickable(this, event, kBarHint, [this](QPoint p) { return barAt(p) >= 0; }))
        return true;
    return QWidget::event(event);
}

// ---------------------------------------------------------------------------------------
// LineDiagramPanel

ThHistogramForm::ThHistogramForm(db::Session& session, QWidget* parent)
    : QDialog(parent), session_(session), model_(session) {
    setWindowTitle(QStringLiteral("Overzicht van de leerlingengroep"));
    openDiagram = [this](const HistogramBar& bar, const PupilLevels& levels) {
        TLineDiagramForm diagram(session_, bar.pupilNo, bar.firstName, levels.levels, this);
        diagram.pupilMapNo = groupNo();
        diagram.exec();
    };

    DBGrid1 = new db::DbGrid(model_.Groups(), this);
    db::TableModel::Column name;
    name.field = fields::pmaps::Name;
    name.title = QStringLiteral("Groep");
    DBGrid1->setColumns({name});
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setFixedWidth(180);

    Panel3 = new HistogramPanel(this);
    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setPageStep(kHistogramBars);
    connect(ScrollBar1, &QScrollBar::valueChanged, Panel3, &HistogramPanel::setFirstShown);
    connect(Panel3, &HistogramPanel::barClicked, this, &ThHistogramForm::barClick);

    auto* title = new QLabel(QStringLiteral("Resultaten bekijken"), this);
    title->setFont(TitleFont(title->font(), TitleSize::times(1.3)));
    auto* explanation = new QLabel(
        QStringLiteral("Elke gele balk is zo lang als het niveau waarop de leerling nu werkt. "
                       "Klik op een balk of een naam voor het lijndiagram van de leerling; met "
                       "de rechter muisknop opent u de instellingen van de leerling."),
        this);
    explanation->setWordWrap(true);

    btClose = new QPushButton(QStringLiteral("Afsluiten"), this);
    btHelp = new QPushButton(QStringLiteral("&Help"), this);
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(btHelp, &QPushButton::clicked, this, [] { OpenManual(); });

    auto* chart = new QHBoxLayout;
    chart->setSpacing(0);
    chart->addWidget(Panel3, 1);
    chart->addWidget(ScrollBar1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(DBGrid1);
    middle->addLayout(chart, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(explanation, 1);
    buttons->addWidget(btHelp, 0, Qt::AlignBottom);
    buttons->addWidget(btClose, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    adjustSize();

    // Connected before the last used group is looked up, so that a move made there is noticed. The
    // direct groupMoved call covers the case in which no signal comes, and its own check avoids a
    // needless second read.
    connect(&model_.Groups(), &db::Table::currentChanged, this, &ThHistogramForm::groupMoved);
    model_.showGroup(CFG.LastPupilMap);
    groupMoved();
}

// Runs however the window was closed. The model still exists in this body, so the current group
// can be stored before the configuration is written.
ThHistogramForm::~ThHistogramForm() {
    storeGroup();
    WriteCFG();
}

void ThHistogramForm::storeGroup() {
    // With no open table or no groups, the group remembered earlier is kept.
    if (model_.Groups().isActive() && !model_.Groups().isEmpty())
        CFG.LastPupilMap = model_.groupNo();
}

void ThHistogramForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Only the first show lays the bars out again; showBars scrolls to the top, which would lose
    // the position at later shows.
    if (!shown_) {
        shown_ = true;
        showBars(); // the scale follows the width the area got on the screen
    }
}

int ThHistogramForm::groupNo() {
    return model_.groupNo();
}

void ThHistogramForm::groupMoved() {
    if (model_.barsOfAnotherGroup())
        groupChanged();
}

void ThHistogramForm::groupChanged() {
    // A failed read is reported, and showBars then draws whatever the model holds.
    db::reportingDbErrors([this] { model_.readBars(); });
    showBars();
}

void ThHistogramForm::showBars() {
    const QList<HistogramBar>& bars = model_.bars();
    const ChartScale scale = HistogramScale(MaxLevel(bars), Panel3->width());
    Panel3->setBars(bars, scale);
    // Lowering the maximum can itself move the scroll bar. From 10 with a new maximum of 4 it
    // first signals 4 to the panel, after which setValue(0) brings both back to the top. The panel
    // needs the new bars before these signals arrive.
    ScrollBar1->setMaximum(HistogramScrollMax(int(bars.size())));
    ScrollBar1->setValue(0);
    ScrollBar1->setEnabled(ScrollBar1->maximum() > 0);
}

void ThHistogramForm::barClick(int index, Qt::MouseButton button) {
    if (index < 0 || index >= model_.bars().size())
        return;
    // A copy, because the dialogs below run their own event loop and the right-click path reads
    // the list again.
    const HistogramBar bar = model_.bars()[index];
    if (button == Qt::RightButton) {
        OpenPupilSettings(session_, groupNo(), bar.pupilNo, this);
        // The pupil may work on another level now; the bars are read again.
        const int first = ScrollBar1->value();
        groupChanged();
        // showBars has scrolled to the top, so the old position is put back, limited to the new
        // range: 7 becomes 5 when the maximum is now 5.
        ScrollBar1->setValue(std::min(first, ScrollBar1->maximum()));
        return;
    }
    PupilLevels levels;
    // After a database error, which has been reported by then, no diagram opens. A pupil without
    // turns gets a message instead of a diagram.
    if (!db::reportingDbErrors([&] { levels = ReadPupilLevels(session_, bar.pupilNo); }))
        return;
    if (!levels.hasTurns) {
        messageDlg(kNoTurnsInMapText, MessageKind::Information, Button::Ok);
        return;
    }
    openDiagram(bar, levels);
}

} // namespace vnt::teacher
