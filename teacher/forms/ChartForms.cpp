/*
 * Draws pupils' levels as charts and lets the user click through from a group to a pupil and on to
 * one turn. ThHistogramForm reads the bars of the group selected in its grid; a left click on one
 * opens TLineDiagramForm with that pupil's points, and a click on a point opens its turn. The two
 * panels show a window on their data that starts at first_, set by a scroll bar. Painting and hit
 * testing use the same rectangle functions, so what is drawn is what answers.
 */
#include "teacher/forms/ChartForms.h"

#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/DbGrid.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/forms/PupilSettingsForm.h"
#include "teacher/forms/ResultsForm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

namespace vnt::teacher {

namespace {

// In a histogram row the name takes the top 18 pixels and the bar the 22 below it, so kRowHeight
// must be at least 40 to keep rows apart.
constexpr int kBarHeight = 22;
constexpr int kNameHeight = 18;
constexpr int kScaleHeight = 24;
const QColor kBarColour(0xFF, 0xE0, 0x40);
const QColor kScaleColour(0xC8, 0xC8, 0xC8);
const QString kBarHint = QStringLiteral("Klik hier voor het lijndiagram.");
const QString kPointHint = QStringLiteral("Klik hier voor meer details.");

QFont boldFont(QFont font) {
    font.setBold(true);
    return font;
}

// Over what a click opens: the hint as a tooltip and a pointing hand. True when the
// event was a tooltip request, which is then handled.
bool showsClickable(QWidget* area, QEvent* event, const QString& hint,
                    const std::function<bool(QPoint)>& clickable) {
    // Over an empty spot a hint still showing is hidden. That too counts as handled.
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        if (clickable(help->pos()))
            QToolTip::showText(help->globalPos(), hint, area);
        else
            QToolTip::hideText();
        return true;
    }
    // Sets the cursor but returns false, so the event still gets its normal handling by the
    // widget.
    if (event->type() == QEvent::MouseMove) {
        auto* move = static_cast<QMouseEvent*>(event);
        area->setCursor(clickable(move->position().toPoint()) ? Qt::PointingHandCursor
                                                              : Qt::ArrowCursor);
    }
    return false;
}

// The pupil settings form for one pupil of a group (a right click on a chart).
void openPupilSettings(db::Session& session, int pupilMapNo, int pupilNo, QWidget* parent) {
    // Constructing, positioning and running the form all lie inside the wrapper, so a database
    // error in any of these steps is reported.
    db::reportingDbErrors([&] {
        TBrPupilsForm settings(session, parent);
        settings.setGivenPupil(pupilMapNo, pupilNo);
        settings.exec();
    });
}

} // namespace

// ---------------------------------------------------------------------------------------
// HistogramPanel

HistogramPanel::HistogramPanel(QWidget* parent) : QWidget(parent) {
    // Without auto fill the white of the palette would not be painted behind the chart.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    // The extra 8 pixels cover the 6 above the first row and the 2 between the rows and the scale
    // values.
    setMinimumSize(640, kHistogramBars * kRowHeight + kScaleHeight + 8);
    // Without tracking, moves arrive just while a button is held, and the hand cursor would not
    // follow the pointer.
    setMouseTracking(true);
}

// Goes back to the first bar, so that a scroll position from a longer list cannot point past the
// end of a shorter one.
void HistogramPanel::setBars(const QList<HistogramBar>& bars, const ChartScale& scale) {
    bars_ = bars;
    scale_ = scale;
    first_ = 0;
    update();
}

// first is the index of the bar in the top row; painting and hit testing add it to their row
// number.
void HistogramPanel::setFirstShown(int first) {
    first_ = first;
    update();
}

// Depends on the scroll position: with first_ at 5, bar 7 is in row 2 and its top is 6 + 2 *
// kRowHeight + 18. The index must exist in bars_, which both callers check beforehand.
QRect HistogramPanel::barRect(int index) const {
    const int row = index - first_;
    const HistogramBar& bar = bars_[index];
    return {kLeft, 6 + row * kRowHeight + kNameHeight, HistogramBarWidth(scale_, bar.level),
            kBarHeight};
}

// Gives the index in bars_ under the point, scroll position included, or -1 when nothing there can
// be clicked.
int HistogramPanel::barAt(QPoint point) const {
    // Integer division rounds towards zero, so y = 3 would also give row 0; the margin above the
    // rows is therefore tested separately.
    const int row = (point.y() - 6) / kRowHeight;
    if (point.y() < 6 || row >= kHistogramBars)
        return -1;
    // The window can have more rows than there are bars left; such an empty row gives -1.
    const int index = first_ + row;
    if (index >= bars_.size())
        return -1;
    // The name above and the bar itself answer; the empty space beside them does not.
    const QRect name(kLeft, 6 + row * kRowHeight,
                     fontMetrics().horizontalAdvance(bars_[index].name), kNameHeight);
    // The name answers for a pupil without a level too, so he can still be opened although he has
    // no bar.
    if (name.contains(point))
        return index;
    return bars_[index].hasLevel && barRect(index).contains(point) ? index : -1;
}

void HistogramPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int bottom = 6 + kHistogramBars * kRowHeight;
    // The scale: a line and a value at every step.
    painter.setPen(kScaleColour);
    painter.drawLine(kLeft, 2, kLeft, bottom);
    for (int b = 1; b <= scale_.intervals; ++b) {
        const int x = kLeft + b * scale_.pixelsPerInterval;
        painter.setPen(kScaleColour);
        painter.drawLine(x, 2, x, bottom);
        painter.setPen(Qt::black);
        const QString value = QString::number(b * scale_.step);
        // The box reaches 30 pixels to either side of the line, so the value is centred under it
        // however many digits it has.
        painter.drawText(QRect(x - 30, bottom + 2, 60, kScaleHeight - 4), Qt::AlignCenter, value);
    }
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
        // The name may use the full width of the row, so a short bar does not cut it off.
        painter.drawText(QRect(kLeft + 2, top, width() - kLeft - 4, kNameHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, bar.name);
        // A pupil without a level keeps his row, so that the rows still match the ones barAt
        // counts.
        if (!bar.hasLevel)
            continue;
        const QRect shape = barRect(index);
        painter.fillRect(shape, kBarColour);
        painter.setPen(QColor(0x80, 0x70, 0x00));
        // A one-pixel pen draws one pixel beyond the width and height of a rectangle; the
        // adjustment keeps the outline on the filled bar.
        painter.drawRect(shape.adjusted(0, 0, -1, -1));
        // The level at the end of the bar, so that it reads without the scale.
        painter.setPen(Qt::black);
        painter.setFont(boldFont(font()));
        painter.drawText(QRect(shape.right() + 6, shape.top(), 60, kBarHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, QString::number(bar.level));
        painter.setFont(font());
    }
}

// The button travels with the signal, because the form opens the diagram on left and the settings
// on right. Other buttons do nothing.
void HistogramPanel::mousePressEvent(QMouseEvent* event) {
    const int index = barAt(event->position().toPoint());
    if (index >= 0 && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton))
        emit barClicked(index, event->button());
}

// Tooltip requests can end here; the rest must reach QWidget::event, which calls the paint and
// mouse handlers.
bool HistogramPanel::event(QEvent* event) {
    if (showsClickable(this, event, kBarHint, [this](QPoint p) { return barAt(p) >= 0; }))
        return true;
    return QWidget::event(event);
}

// ---------------------------------------------------------------------------------------
// LineDiagramPanel

LineDiagramPanel::LineDiagramPanel(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setMinimumSize(720, 400);
    setMouseTracking(true);
}

// The scale depends on the highest level and on the panel's height, so it is worked out here and
// again in resizeEvent.
void LineDiagramPanel::setLevels(const LevelList& levels) {
    levels_ = levels;
    scale_ = LineDiagramScale(levels_.maxLevel(), height());
    update();
}

// No update() is needed, as Qt repaints the widget after a resize.
void LineDiagramPanel::resizeEvent(QResizeEvent* event) {
    scale_ = LineDiagramScale(levels_.maxLevel(), height());
    QWidget::resizeEvent(event);
}

void LineDiagramPanel::setFirstShown(int first) {
    first_ = first;
    update();
}

// A row of 10 points has 9 gaps, hence the - 1. Rounding down keeps the last centre at or before
// width() - 16.
int LineDiagramPanel::spacing() const {
    return (width() - kLeft - 24) / (kDiagramPoints - 1);
}

// Centres the marker on its place in the window: with first_ at 10, point 12 stands two spacings
// from the start. The index must exist in levels_.
QRect LineDiagramPanel::pointRect(int index) const {
    const int i = index - first_;
    const int left = kLeft + 8 + i * spacing() - kPointSize / 2;
    return {left, PointTop(scale_, levels_.points()[index].level, height()), kPointSize,
            kPointSize};
}

// The marker is enlarged by 3 pixels on its four sides, so a near miss still counts. Where markers
// overlap, the one with the lower index wins.
int LineDiagramPanel::pointAt(QPoint place) const {
    for (int i = 0; i < kDiagramPoints; ++i) {
        const int index = first_ + i;
        if (index >= levels_.count())
            break;
        if (pointRect(index).adjusted(-3, -3, 3, 3).contains(place))
            return index;
    }
    return -1;
}

void LineDiagramPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int h = height();
    // The scale: a line and a value at every step, on the height of that level.
    for (int a = 0; a <= scale_.intervals; ++a) {
        const int y = ScaleLineY(scale_, a, h) - 20;
        // This loop includes 0, so the base line and its value come from the same code as the
        // others, just in a darker grey.
        painter.setPen(a == 0 ? QColor(Qt::gray) : kScaleColour);
        painter.drawLine(kLeft, y, width() - 8, y);
        painter.setPen(Qt::black);
        painter.drawText(QRect(0, y - 9, kLeft - 6, 18), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(a * scale_.step));
    }
    // An empty list gives 0, which skips both loops; with a single point there is a marker but no
    // line.
    const int shown = std::min(kDiagramPoints, levels_.count() - first_);
    // The line first, so that the points lie on it.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    // Starts at 1 and joins a point to the one before it. A point scrolled out on the left gets no
    // line into the window.
    for (int i = 1; i < shown; ++i)
        painter.drawLine(pointRect(first_ + i - 1).center(), pointRect(first_ + i).center());
    // Switched off again so that the square markers keep sharp edges.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    for (int i = 0; i < shown; ++i) {
        const int index = first_ + i;
        const QRect marker = pointRect(index);
        // A negative resultNo marks the pupil's current level instead of a turn: blue and labelled
        // "nu". Turns are red and numbered from 1, so index 0 reads 1, also after scrolling.
        const bool current = levels_.points()[index].resultNo < 0;
        painter.fillRect(marker, current ? QColor(0x20, 0x60, 0xD0) : QColor(Qt::red));
        painter.setPen(Qt::black);
        painter.setFont(small);
        painter.drawText(QRect(marker.center().x() - 20, h - 18, 40, 16), Qt::AlignCenter,
                         current ? QStringLiteral("nu") : QString::number(index + 1));
    }
}

// Sends the index in the whole list, so the form need not know the scroll position.
void LineDiagramPanel::mousePressEvent(QMouseEvent* event) {
    const int index = pointAt(event->position().toPoint());
    if (index >= 0 && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton))
        emit pointClicked(index, event->button());
}

bool LineDiagramPanel::event(QEvent* event) {
    if (showsClickable(this, event, kPointHint, [this](QPoint p) { return pointAt(p) >= 0; }))
        return true;
    return QWidget::event(event);
}

// ---------------------------------------------------------------------------------------
// TLineDiagramForm

TLineDiagramForm::TLineDiagramForm(db::Session& session, int pupilNo, const QString& firstName,
                                   const LevelList& levels, QWidget* parent)
    : QDialog(parent), session_(session), pupilNo_(pupilNo), firstName_(firstName),
      levels_(levels) {
    setWindowTitle(LineDiagramCaption(firstName));
    // A replaceable function: this default shows the results of the turn. positionOn must come
    // before exec, which blocks until the browser is closed.
    openTurn = [this](qint64 resultNo) {
        TResultsForm browser(session_, pupilNo_, firstName_, this);
        browser.positionOn(resultNo);
        browser.exec();
    };

    pnBackGround = new LineDiagramPanel(this);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setMaximum(LineDiagramScrollMax(levels_.count()));
    ScrollBar1->setPageStep(kDiagramPoints);
    // A maximum of 0 means that there is nothing to scroll. The bar is then disabled but keeps its
    // place in the layout.
    ScrollBar1->setEnabled(ScrollBar1->maximum() > 0);
    connect(ScrollBar1, &QScrollBar::valueChanged, pnBackGround, &LineDiagramPanel::setFirstShown);
    connect(pnBackGround, &LineDiagramPanel::pointClicked, this, &TLineDiagramForm::pointClick);

    lbExplanation = new QLabel(
        QStringLiteral("Elk rood punt is een beurt: hoe hoger, hoe verder de leerling was. "
                       "Klik op een punt voor het werkoverzicht van die beurt; met de rechter "
                       "muisknop opent u de instellingen van de leerling. Het blauwe punt is "
                       "het niveau waarop de leerling nu werkt."),
        this);
    lbExplanation->setWordWrap(true);

    btClose = new QPushButton(QStringLiteral("Afsluiten"), this);
    btHelp = new QPushButton(QStringLiteral("&Help"), this);
    connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(btHelp, &QPushButton::clicked, this, [] { OpenManual(); });

    auto* heading = new QLabel(QStringLiteral("Niveau per beurt"), this);
    heading->setFont(boldFont(heading->font()));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lbExplanation, 1);
    buttons->addWidget(btHelp, 0, Qt::AlignBottom);
    buttons->addWidget(btClose, 0, Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(pnBackGround, 1);
    layout->addWidget(ScrollBar1);
    layout->addLayout(buttons);
    resize(820, 560);
    // The panel computes its scale from its height at this moment; resizeEvent does so again once
    // the layout gives it another height.
    pnBackGround->setLevels(levels_);
}

void TLineDiagramForm::pointClick(int index, Qt::MouseButton button) {
    if (index < 0 || index >= levels_.count())
        return;
    // Settings belong to the pupil, so the right button is handled before the kind of point is
    // looked at. The diagram keeps the levels it was given and is just repainted.
    if (button == Qt::RightButton) {
        openPupilSettings(session_, pupilMapNo, pupilNo_, this);
        pnBackGround->update();
        return;
    }
    const LevelPoint& point = levels_.points()[index];
    // The point knows its own turn, so it opens that one even when turns of exercises
    // that left the map have no point.
    if (point.resultNo < 0) {
        // The current level has no turn to open, so a message takes the place of the results.
        messageDlg(kCurrentLevelPointText, MessageKind::Information, Button::Ok);
        return;
    }
    openTurn(point.resultNo);
}

// ---------------------------------------------------------------------------------------
// ThHistogramForm

ThHistogramForm::ThHistogramForm(db::Session& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setWindowTitle(QStringLiteral("Overzicht van de leerlingengroep"));
    // Replaceable like openTurn. The group number is set before exec, since a right click inside
    // the diagram needs it to open the pupil's settings.
    openDiagram = [this](const HistogramBar& bar, const PupilLevels& levels) {
        TLineDiagramForm diagram(session_, bar.pupilNo, bar.firstName, levels.levels, this);
        diagram.pupilMapNo = groupNo();
        diagram.exec();
    };

    // The form just reads the groups; index and read-only mode are set before the table is opened.
    groups_ = std::make_unique<db::Table>(session, kCentralAlias, QStringLiteral("pmaps"));
    groups_->setIndexName(QStringLiteral("ByOrderNo"));
    groups_->setReadOnly(true);
    groups_->open();

    DBGrid1 = new db::DbGrid(*groups_, this);
    db::TableModel::Column name;
    name.field = QStringLiteral("Name");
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
    // The scroll value is used directly as the index of the bar in the top row.
    connect(ScrollBar1, &QScrollBar::valueChanged, Panel3, &HistogramPanel::setFirstShown);
    connect(Panel3, &HistogramPanel::barClicked, this, &ThHistogramForm::barClick);

    auto* title = new QLabel(QStringLiteral("Resultaten bekijken"), this);
    QFont big = boldFont(title->font());
    big.setPointSizeF(big.pointSizeF() * 1.3);
    title->setFont(big);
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

    connect(groups_.get(), &db::Table::currentChanged, this, &ThHistogramForm::groupChanged);
    // Returns to the group that storeGroup put in CFG. The signal is connected already, so a move
    // to that group fills the chart.
    groups_->locate(QStringLiteral("PupilMapNo"), {CFG.LastPupilMap});
    // Called directly as well, since no change of record need occur when the remembered group is
    // already current.
    groupChanged();
}

// The order counts: storeGroup puts the group in CFG, and WriteCFG then writes it out.
ThHistogramForm::~ThHistogramForm() {
    storeGroup();
    WriteCFG();
}

// With a closed or empty table the number already in CFG is left alone.
void ThHistogramForm::storeGroup() {
    if (groups_->isActive() && !groups_->isEmpty())
        CFG.LastPupilMap = (*groups_)[QStringLiteral("PupilMapNo")].asInteger();
}

void ThHistogramForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Done at the first show alone: groupChanged reads the bars again and scrolls to the top,
    // which would lose the user's place at a later show.
    if (!shown_) {
        shown_ = true;
        groupChanged(); // the scale follows the width the area got on the screen
    }
}

// Gives 0 when there is no group.
int ThHistogramForm::groupNo() {
    return groups_->isEmpty() ? 0 : (*groups_)[QStringLiteral("PupilMapNo")].asInteger();
}

// Reads the bars of the current group and derives the scale, the panel and the scroll range from
// them. If reading fails, the assignment does not take place, so the chart is rebuilt from the
// bars it already had.
void ThHistogramForm::groupChanged() {
    db::reportingDbErrors([this] {
        bars_ =
            groups_->isEmpty()
                ? QList<HistogramBar>{}
                : ReadGroupLevels(session_, (*groups_)[QStringLiteral("PupilMapNo")].asInteger());
    });
    // The scale follows the highest level in this group, so the same level can have another bar
    // length in another group.
    const ChartScale scale = HistogramScale(MaxLevel(bars_), Panel3->width());
    Panel3->setBars(bars_, scale);
    ScrollBar1->setMaximum(HistogramScrollMax(int(bars_.size())));
    // Matches setBars, which went back to the first bar. It also undoes a scroll that setMaximum
    // may cause by lowering the value to a smaller maximum.
    ScrollBar1->setValue(0);
    ScrollBar1->setEnabled(ScrollBar1->maximum() > 0);
}

void ThHistogramForm::barClick(int index, Qt::MouseButton button) {
    if (index < 0 || index >= bars_.size())
        return;
    // A copy, because the dialogs opened below run their own event loop and bars_ can be replaced
    // meanwhile.
    const HistogramBar bar = bars_[index];
    if (button == Qt::RightButton) {
        openPupilSettings(session_, groupNo(), bar.pupilNo, this);
        // The pupil may work on another level now; the bars are read again.
        const int first = ScrollBar1->value();
        groupChanged();
        // groupChanged scrolled to the top; this restores the place within the new range, so 8
        // becomes 5 if the maximum is now 5.
        ScrollBar1->setValue(std::min(first, ScrollBar1->maximum()));
        return;
    }
    // A pupil's points are read at the click, not along with the bars. A failed read has been
    // reported by then and ends the click.
    PupilLevels levels;
    if (!db::reportingDbErrors([&] { levels = ReadPupilLevels(session_, bar.pupilNo); }))
        return;
    // Without turns there is no course to draw, so a message replaces the diagram.
    if (!levels.hasTurns) {
        messageDlg(kNoTurnsInMapText, MessageKind::Information, Button::Ok);
        return;
    }
    openDiagram(bar, levels);
}

} // namespace vnt::teacher
