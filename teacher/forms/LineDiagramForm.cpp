/*
 * Draws a pupil's levels as a line of points that can be scrolled and clicked. The form hands the
 * LevelList to the panel, and the scroll bar tells the panel which index stands leftmost. Painting
 * and hit testing both use pointRect, so what is drawn and what can be clicked stay in the same
 * place. A click travels as an index in the whole list to pointClick, which opens the settings, a
 * message or the turn itself. A negative resultNo marks the point for the current level.
 */
#include "teacher/forms/LineDiagramForm.h"

#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/DbGrid.h"
#include "teacher/forms/BrPupilsForm.h"
#include "teacher/forms/ChartParts.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/forms/ResultsForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace vnt::teacher {

namespace {

const QString kPointHint = QStringLiteral("Klik hier voor meer details.");

} // namespace

LineDiagramPanel::LineDiagramPanel(QWidget* parent) : QWidget(parent) {
    // A child widget does not fill its own background by default; without this the white set below
    // would not show.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setMinimumSize(720, 400);
    // Without tracking, Qt sends mouse moves only while a button is down, and event() could not
    // follow a pointer that merely hovers.
    setMouseTracking(true);
}

// The scale follows from the highest level of the whole list and the height of the panel, so it
// stays the same while the points scroll.
void LineDiagramPanel::setLevels(const LevelList& levels) {
    levels_ = levels;
    scale_ = LineDiagramScale(levels_.maxLevel(), height());
    update();
}

// Only the scale is renewed; Qt repaints a widget after a resize by itself.
void LineDiagramPanel::resizeEvent(QResizeEvent* event) {
    scale_ = LineDiagramScale(levels_.maxLevel(), height());
    QWidget::resizeEvent(event);
}

void LineDiagramPanel::setFirstShown(int first) {
    first_ = first;
    update();
}

// The number of gaps is one less than the number of points. With nineteen points and a width of
// 720 this is (720 - 48 - 24) / 18 = 36 pixels; at 730 the division rounds 36.5 down to 36.
int LineDiagramPanel::spacing() const {
    return (width() - kLeft - 24) / (kDiagramPoints - 1);
}

// Takes an index in the whole list, which must exist, and places it relative to the first one
// shown. With first_ 5, index 7 and a spacing of 36, the centre lies near x = 48 + 8 + 2 * 36 =
// 128.
QRect LineDiagramPanel::pointRect(int index) const {
    const int i = index - first_;
    const int left = kLeft + 8 + i * spacing() - kPointSize / 2;
    return {left, PointTop(scale_, levels_.points()[index].level, height()), kPointSize,
            kPointSize};
}

int LineDiagramPanel::pointAt(QPoint place) const {
    for (int i = 0; i < kDiagramPoints; ++i) {
        const int index = first_ + i;
        // Stops before pointRect would read a level past the end of a short list.
        if (index >= levels_.count())
            break;
        // Three extra pixels on each side make the small marker easier to hit. Where two widened
        // markers overlap, the left one wins.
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
        painter.setPen(a == 0 ? QColor(Qt::gray) : kChartScaleColour);
        painter.drawLine(kLeft, y, width() - 8, y);
        painter.setPen(Qt::black);
        // One label more than there are intervals: with 5 intervals and a step of 10 the values
        // run from 0 to 50 along six lines.
        painter.drawText(QRect(0, y - 9, kLeft - 6, 18), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(a * scale_.step));
    }
    // The last stretch may be shorter than a full view: with 25 levels and first_ at 10 there are
    // 15 left. Zero or one point gives no line, as the loop below starts at 1.
    const int shown = std::min(kDiagramPoints, levels_.count() - first_);
    // The line first, so that the points lie on it.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    for (int i = 1; i < shown; ++i)
        painter.drawLine(pointRect(first_ + i - 1).center(), pointRect(first_ + i).center());
    // Smoothing helps the slanting line; the square markers keep sharp edges without it.
    painter.setRenderHint(QPainter::Antialiasing, false);
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    for (int i = 0; i < shown; ++i) {
        const int index = first_ + i;
        const QRect marker = pointRect(index);
        const bool current = levels_.points()[index].resultNo < 0;
        painter.fillRect(marker, current ? QColor(0x20, 0x60, 0xD0) : QColor(Qt::red));
        painter.setPen(Qt::black);
        painter.setFont(small);
        // The number counts from the start of the whole list, so it stays with its point while
        // scrolling: index 19 is labelled 20 wherever it stands.
        painter.drawText(QRect(marker.center().x() - 20, h - 18, 40, 16), Qt::AlignCenter,
                         current ? QStringLiteral("nu") : QString::number(index + 1));
    }
}

void LineDiagramPanel::mousePressEvent(QMouseEvent* event) {
    const int index = pointAt(event->position().toPoint());
    if (index >= 0 && (event->button() == Qt::LeftButton || event->button() == Qt::RightButton))
        emit pointClicked(index, event->button());
}

bool LineDiagramPanel::event(QEvent* event) {
    if (ShowsClickable(this, event, kPointHint, [this](QPoint p) { return pointAt(p) >= 0; }))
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
    // The browser is put on the right turn before exec, which does not return until it is closed.
    openTurn = [this](qint64 resultNo) {
        TResultsForm browser(session_, pupilNo_, firstName_, this);
        browser.positionOn(resultNo);
        browser.exec();
    };

    pnBackGround = new LineDiagramPanel(this);
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    // The scroll value is the index of the leftmost point. It starts at 0, just like first_ in the
    // panel, so both agree before the first signal.
    ScrollBar1->setMaximum(LineDiagramScrollMax(levels_.count()));
    ScrollBar1->setPageStep(kDiagramPoints);
    // A maximum of 0 leaves nothing to scroll to.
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
    heading->setFont(BoldFont(heading->font()));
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
    // The layout may not have given the panel its final height yet; resizeEvent works out the
    // scale again when it does.
    pnBackGround->setLevels(levels_);
}

// Checks the index itself because it is public and can be called without the panel. The right
// button is handled before the kind of point is looked at, so it opens the settings from the blue
// point too.
void TLineDiagramForm::pointClick(int index, Qt::MouseButton button) {
    if (index < 0 || index >= levels_.count())
        return;
    if (button == Qt::RightButton) {
        OpenPupilSettings(session_, pupilMapNo, pupilNo_, this);
        pnBackGround->update();
        return;
    }
    const LevelPoint& point = levels_.points()[index];
    // The point knows its own turn, so it opens that one even when turns of exercises
    // that left the map have no point.
    if (point.resultNo < 0) {
        messageDlg(kCurrentLevelPointText, MessageKind::Information, Button::Ok);
        return;
    }
    openTurn(point.resultNo);
}

// ---------------------------------------------------------------------------------------
// ThHistogramForm

} // namespace vnt::teacher
