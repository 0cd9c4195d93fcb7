/*
 * Builds every control of the clock screen once, in the constructor, and shows only those that
 * suit the kind of exercise when bind is called. Clicks on words, arrows, pictures and "Klaar" go
 * to the bound ClockSession, and until there is one they do nothing. The ClockView methods work
 * the other way and put questions, times and phrases on show. Two timers drive the animations: a
 * chosen word flies to the answer strip and is reported to the session when it lands, and a
 * question slides in from the left.
 */
#include "plugins/clock/ui/ClockForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/ClockPainter.h"
#include "engine/cell/ExerciseMarks.h"
#include "engine/cell/WordBankCell.h"
#include "engine/core/ClockGeometry.h"
#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/core/Clock.h"
#include "plugins/clock/core/ClockPictures.h"
#include "plugins/clock/core/ClockSetting.h"
#include "plugins/clock/core/TimePhrases.h"

#include <QFile>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>

namespace vnt::clock {

namespace {

// The bytes run blue, green, red: 0x00B0FFF5 is red F5, green FF, blue B0.
constexpr TColor kFormColour = 0x00BFFFF8;
constexpr TColor kNotebookColour = 0x00B0FFF5;
constexpr TColor kPanelColour = 0x0080FFFF;
constexpr TColor kGreen = 0x00008000;
constexpr TColor kDigitalColour = 0x005F5F5F;
// Milliseconds between two animation steps; the distance covered in a step is set in flightStep
// and slideStep.
constexpr int kFlightMs = 5;
constexpr int kSlideMs = 2;

// A plain child widget does not paint its own background, so without autoFillBackground the
// palette colour would not show.
void Fill(QWidget* widget, TColor colour) {
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colorFromBgr(colour));
    widget->setPalette(palette);
}

// The place is in the parent's coordinates, and the parent owns the panel. With a border the panel
// is a QFrame, whose line is drawn inside the given place.
QWidget* Panel(QWidget* parent, const char* name, const QRect& place, TColor colour,
               bool border = false) {
    QWidget* panel = nullptr;
    if (border) {
        auto* frame = new QFrame(parent);
        frame->setFrameShape(QFrame::Box);
        frame->setLineWidth(1);
        panel = frame;
    } else {
        panel = new QWidget(parent);
    }
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(place);
    Fill(panel, colour);
    return panel;
}

// The colour is set through the style sheet, so a later setStyleSheet on the label replaces it;
// the question labels start black and turn green that way.
QLabel* Caption(QWidget* parent, const char* name, const QRect& place, const QString& text,
                const QFont& font, TColor colour = clBlack, Qt::Alignment align = Qt::AlignCenter) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(font);
    label->setAlignment(align);
    label->setStyleSheet(QStringLiteral("color: %1").arg(colorFromBgr(colour).name()));
    return label;
}

QString GreenText() {
    return QStringLiteral("color: %1").arg(colorFromBgr(kGreen).name());
}

} // namespace

// The analogue clock (PaintBox over imAnalogClock): the face once, the hands of the time
// on show painted over it at every paint.
class AnalogueClock final : public QWidget {
public:
    explicit AnalogueClock(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("PaintBox"));
        // Qt clears the background before each paint, which removes the previous hands and lets
        // the form show through the transparent parts of the face.
        setAttribute(Qt::WA_OpaquePaintEvent, false);
    }
    // An empty time leaves the face without hands.
    void setTime(const QString& time) {
        time_ = time;
        update();
    }
    const QString& time() const { return time_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The face is drawn again only when its size in device pixels changes, by a resize or a
        // move to a screen with another scale. The first paint builds it too, since a new pixmap
        // has size 0.
        if (face_.size() != size() * devicePixelRatioF()) {
            face_ = QPixmap(size() * devicePixelRatioF());
            face_.setDevicePixelRatio(devicePixelRatioF());
            face_.fill(Qt::transparent);
            QPainter facePainter(&face_);
            const QPoint centre(width() / 2, height() / 2);
            // A square of 483 around the centre: in a box of 558 by 535 the centre is (279, 267)
            // and the square starts at (38, 26).
            PaintClockFace(facePainter, QRect(centre - QPoint(241, 241), QSize(483, 483)));
        }
        painter.drawPixmap(0, 0, face_);
        if (!time_.isEmpty())
            PaintClockHands(painter, ClockHands(HourOf(time_), MinuteOf(time_), size()));
    }

private:
    QString time_;
    QPixmap face_;
};

TExercise13Form::TExercise13Form(QWidget* parent)
    : ListForm(QStringLiteral("Exercise_13Form"), FormSize, {{30, 560, 328, 116}, {30, 560}},
               parent),
      flightTimer_(makeTimer()), slideTimer_(makeTimer()) {
    Fill(this, kFormColour);
    useMessageWindow({.objectName = "Form1"});
    pnDigitalTime_ = new QWidget(this);
    pnDigitalTime_->setObjectName(QStringLiteral("pnDigitalTime"));
    pnDigitalTime_->setGeometry(6, 6, 1010, 695);
    // Created first on the panel, so that everything made later on it lies above the picture.
    background_ = new QLabel(pnDigitalTime_);
    background_->setObjectName(QStringLiteral("Image2"));
    background_->setGeometry(0, 0, 1010, 695);
    background_->setScaledContents(true);

    paintBox_ = new AnalogueClock(pnDigitalTime_);
    paintBox_->setGeometry(40, 16, 558, 535);
    paintBox_->hide();

    // Right-aligned on the design's right edge, wide enough for "23:55" in the face shown.
    lbDigitalClock_ = new QLabel(pnDigitalTime_);
    lbDigitalClock_->setObjectName(QStringLiteral("lbDigitalClock"));
    lbDigitalClock_->setFont(DesignFont("Century Gothic", 85, true));
    lbDigitalClock_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbDigitalClock_->setStyleSheet(
        QStringLiteral("color: %1").arg(colorFromBgr(kDigitalColour).name()));
    lbDigitalClock_->hide();

    notebook_ = new QStackedWidget(pnDigitalTime_);
    notebook_->setObjectName(QStringLiteral("Notebook1"));
    notebook_->setGeometry(651, 81, 240, 385);
    // The order of the pages is the index bind selects: 0 for words, 1 for setting the hands, 2
    // for setting the digital clock.
    for (const char* name : {"Panel3", "Panel1", "Panel10"}) {
        QWidget* page = Panel(notebook_, name, {0, 0, 240, 385}, kNotebookColour);
        notebook_->addWidget(page);
    }
    buildPhrasePage(notebook_->widget(0));
    buildAnaloguePage(notebook_->widget(1));
    buildDigitalPage(notebook_->widget(2));
    notebook_->hide();
    buildDayParts();

    // Stays hidden; it only holds the font in which phraseFits measures a phrase. Changing the
    // font of the answer label does not change that measure.
    metricsLabel_ = new QLabel(this);
    metricsLabel_->setObjectName(QStringLiteral("MetricsLabel"));
    metricsLabel_->setFont(DesignFont("Comic Sans MS", 27));
    metricsLabel_->hide();

    // The frame's parts stand on the exercise's panel.
    statusLabel()->setParent(pnDigitalTime_);
    // setParent hides a widget and puts it at the corner of its new parent, so each part moved
    // here must be placed and shown again.
    statusLabel()->setGeometry(7, 636, 420, 22);
    statusLabel()->setStyleSheet(QStringLiteral("color: white"));
    statusLabel()->show();
    scoreBar()->parentWidget()->setParent(pnDigitalTime_);
    scoreBar()->parentWidget()->move(7, 662);
    Fill(scoreBar()->parentWidget(), clYellow);
    scoreBar()->parentWidget()->show();
    pageNumberLabel()->parentWidget()->hide();
    // Widgets made later lie over their earlier siblings, so both cells are brought back to the
    // top.
    stopCell()->raise();
    helpCell()->raise();

    // The timers only get their interval here; flyWord and showQuestion start them, and the steps
    // stop them at the end of the movement.
    flightTimer_->setInterval(kFlightMs);
    QObject::connect(flightTimer_.get(), &Timer::timeout, this, [this] { flightStep(); });
    slideTimer_->setInterval(kSlideMs);
    QObject::connect(slideTimer_.get(), &Timer::timeout, this, [this] { slideStep(); });
}

// Defined here because unique_ptr needs the full type of Timer to delete it, and the header only
// declares that type.
TExercise13Form::~TExercise13Form() = default;

// The caption of a word button does double duty: it is the word handed to the session on a click,
// and the key by which flyWord finds the button to start from.
void TExercise13Form::buildPhrasePage(QWidget* page) {
    phrasePage_ = page;
    QWidget* panel4 = Panel(page, "Panel4", {8, 8, 224, 284}, kPanelColour, true);
    label1_ =
        Caption(panel4, "Label1", {4, 4, 216, 56}, QStringLiteral("hoe laat vetrekt de trein?"),
                DesignFont("Comic Sans MS", 21));
    label1_->setWordWrap(true);
    label1_->setStyleSheet(GreenText());
    const QFont wordFont = DesignFont("Comic Sans MS", 29);
    const struct {
        const char* name;
        const char* caption;
        QRect place;
    } words[] = {
        {"SpeedButton5", "5", {4, 62, 52, 40}},        {"SpeedButton6", "10", {58, 62, 52, 40}},
        {"SpeedButton7", "kwart", {112, 62, 107, 40}}, {"SpeedButton8", "voor", {4, 103, 107, 40}},
        {"SpeedButton9", "over", {112, 103, 107, 40}}, {"SpeedButton10", "half", {4, 144, 107, 42}},
        {"SpeedButton31", "uur", {112, 144, 107, 42}},
    };
    QList<QPushButton*> buttons;
    for (const auto& w : words) {
        auto* button = new QPushButton(QString::fromLatin1(w.caption), panel4);
        button->setObjectName(QString::fromLatin1(w.name));
        button->setGeometry(w.place);
        buttons << button;
    }
    // Two rows of six, 37 apart: hour 8 is second in the lower row, at x = 1 + 1 * 37 = 38 and y =
    // 236. The object names run from SpeedButton11 to SpeedButton22.
    for (int hour = 1; hour <= 12; ++hour) {
        auto* button = new QPushButton(QString::number(hour), panel4);
        button->setObjectName(QStringLiteral("SpeedButton%1").arg(hour + 10));
        button->setGeometry(1 + (hour - 1) % 6 * 37, hour <= 6 ? 190 : 236, 36, 42);
        buttons << button;
    }
    for (QPushButton* button : buttons) {
        button->setFont(wordFont);
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral("QPushButton { padding: 0; }"));
        // The buttons exist before bind has set a session, hence the test on clock_ in this and
        // the other click handlers.
        connect(button, &QPushButton::clicked, this, [this, button] {
            if (clock_)
                clock_->wordClicked(button->text());
        });
    }
    // The width of this strip is the limit phraseFits holds a phrase to.
    panel27_ = Panel(page, "Panel27", {9, 299, 217, 47}, kPanelColour);
    lbAnswer_ = Caption(panel27_, "lbAnswer", {2, 0, 215, 47}, {}, wordFont, kGreen,
                        Qt::AlignLeft | Qt::AlignVCenter);
    // A child of the page and not of Panel4, because it flies from there to Panel27 and would be
    // cut off at the edge of either.
    flyingPanel_ = Caption(page, "FlyingPanel", {0, 0, 40, 42}, {}, wordFont, kGreen);
    Fill(flyingPanel_, kPanelColour);
    flyingPanel_->hide();
    // flyWord searches all buttons of the page by caption, these two included, so their captions
    // must not equal a word of a phrase.
    auto* oops = new QPushButton(QStringLiteral("Oeps"), page);
    oops->setObjectName(QStringLiteral("SpeedButton3"));
    oops->setGeometry(19, 350, 92, 27);
    auto* ready = new QPushButton(QStringLiteral("Klaar"), page);
    ready->setObjectName(QStringLiteral("SpeedButton2"));
    ready->setGeometry(123, 350, 92, 27);
    for (QPushButton* button : {oops, ready}) {
        button->setFont(FormFont(15, true));
        button->setCursor(Qt::PointingHandCursor);
    }
    connect(oops, &QPushButton::clicked, this, [this] {
        if (clock_)
            clock_->oopsClicked();
    });
    connect(ready, &QPushButton::clicked, this, [this] {
        if (clock_)
            clock_->readyClicked();
    });
}

// Makes an arrow button that reports press and release separately, so the session can tell how
// long it is held. The tag has a meaning per page only: 1 is the single arrow under "later" on the
// analogue page, but the left arrow of the hours on the digital page.
QAbstractButton* TExercise13Form::stepButton(QWidget* parent, const char* name, int tag,
                                             const QRect& place, const QString& caption) {
    // The holder sticks out 2 pixels on each side: a button at (25, 205) of 65 by 33 gets one at
    // (23, 203) of 69 by 37.
    QWidget* holder = Panel(parent, "", place.adjusted(-2, -2, 2, 2), kPanelColour);
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setFont(DesignFont("Verdana", 17, true));
    button->setCursor(Qt::PointingHandCursor);
    button->setProperty("Tag", tag);
    // Sent to the back, so that its margin stays behind whatever stands next to the button.
    holder->lower();
    connect(button, &QPushButton::pressed, this, [this, tag] {
        if (clock_)
            clock_->stepButtonDown(tag);
    });
    // The release carries no tag; the session has to remember which button went down.
    connect(button, &QPushButton::released, this, [this] {
        if (clock_)
            clock_->stepButtonUp();
    });
    return button;
}

void TExercise13Form::buildAnaloguePage(QWidget* page) {
    QWidget* panel5 = Panel(page, "Panel5", {8, 8, 224, 320}, kPanelColour, true);
    label3_ = Caption(panel5, "Label3", {4, 6, 216, 90}, QStringLiteral("zet de klok op..."),
                      DesignFont("Comic Sans MS", 24));
    label3_->setWordWrap(true);
    label3_->setStyleSheet(GreenText());
    const QFont captionFont = DesignFont("Comic Sans MS", 21, true);
    Caption(panel5, "Label4", {10, 110, 95, 30}, QStringLiteral("vroeger"), captionFont);
    Caption(panel5, "Label2", {119, 110, 95, 30}, QStringLiteral("later"), captionFont);
    // The two round arrows are plain labels and take no clicks; only the step buttons below them
    // do.
    Caption(panel5, "Image1", {10, 140, 95, 50}, QStringLiteral("\u21BA"),
            DesignFont("Verdana", 40), 0x00A05000);
    Caption(panel5, "Image3", {119, 140, 95, 50}, QStringLiteral("\u21BB"),
            DesignFont("Verdana", 40), 0x00A05000);
    // Tags 3 and 4 stand on the "vroeger" side and 1 and 2 on the "later" side, with the double
    // arrow as the higher tag of each pair.
    stepButton(panel5, "SpeedButton24", 3, {25, 205, 65, 33}, QStringLiteral("\u25C0"));
    stepButton(panel5, "SpeedButton23", 4, {25, 255, 65, 33}, QStringLiteral("\u25C0\u25C0"));
    stepButton(panel5, "SpeedButton25", 1, {134, 205, 65, 33}, QStringLiteral("\u25B6"));
    stepButton(panel5, "SpeedButton1", 2, {134, 255, 65, 33}, QStringLiteral("\u25B6\u25B6"));
    auto* ready = new QPushButton(QStringLiteral("Klaar"), page);
    ready->setObjectName(QStringLiteral("SpeedButton4"));
    ready->setGeometry(74, 345, 92, 27);
    ready->setFont(FormFont(15, true));
    ready->setCursor(Qt::PointingHandCursor);
    connect(ready, &QPushButton::clicked, this, [this] {
        if (clock_)
            clock_->readyClicked();
    });
}

void TExercise13Form::buildDigitalPage(QWidget* page) {
    QWidget* panel11 = Panel(page, "Panel11", {8, 8, 224, 320}, kPanelColour, true);
    label5_ = Caption(panel11, "Label5", {4, 4, 216, 56}, QStringLiteral("zet de klok op..."),
                      DesignFont("Comic Sans MS", 21));
    label5_->setWordWrap(true);
    label5_->setStyleSheet(GreenText());
    // Has no picture until showDayPartPicture sets one.
    imDagDeel_ = new QLabel(panel11);
    imDagDeel_->setObjectName(QStringLiteral("imDagDeel"));
    imDagDeel_->setGeometry(24, 62, 172, 92);
    imDagDeel_->setScaledContents(true);
    const QFont captionFont = DesignFont("Comic Sans MS", 21, true);
    Caption(panel11, "Label7", {4, 160, 216, 28}, QStringLiteral("uren"), captionFont);
    // Here tags 1 and 2 are the hours and 3 and 4 the minutes, the left arrow first; the session
    // must read them by its kind.
    stepButton(panel11, "SpeedButton28", 1, {30, 190, 65, 33}, QStringLiteral("\u25C0"));
    stepButton(panel11, "SpeedButton29", 2, {129, 190, 65, 33}, QStringLiteral("\u25B6"));
    Caption(panel11, "Label6", {4, 235, 216, 28}, QStringLiteral("minuten"), captionFont);
    stepButton(panel11, "SpeedButton27", 3, {30, 265, 65, 33}, QStringLiteral("\u25C0"));
    stepButton(panel11, "SpeedButton30", 4, {129, 265, 65, 33}, QStringLiteral("\u25B6"));
    auto* ready = new QPushButton(QStringLiteral("Klaar"), page);
    ready->setObjectName(QStringLiteral("SpeedButton26"));
    ready->setGeometry(74, 345, 92, 27);
    ready->setFont(FormFont(15, true));
    ready->setCursor(Qt::PointingHandCursor);
    connect(ready, &QPushButton::clicked, this, [this] {
        if (clock_)
            clock_->readyClicked();
    });
}

// A picture that answers a click with its part of the day.
class DayPartImage final : public QLabel {
public:
    DayPartImage(QWidget* parent, std::function<void()> clicked)
        : QLabel(parent), clicked_(std::move(clicked)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Qt sends the release to the widget that was pressed, even when the pointer has left it. The
    // test on the rectangle lets the pupil cancel a click by dragging off the picture.
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            clicked_();
    }

private:
    std::function<void()> clicked_;
};

// Stacks the four pictures 96 apart, at 8, 104, 200 and 296; the last one ends at 388, inside the
// panel's height of 395.
void TExercise13Form::buildDayParts() {
    pnDagDelen_ = Panel(pnDigitalTime_, "pnDagDelen", {655, 75, 188, 395}, kPanelColour, true);
    const struct {
        const char* name;
        int tag;
    } pictures[] = {
        {"Image6", Morning}, {"Image5", Afternoon}, {"Image7", Evening}, {"Image8", Night}};
    int top = 8;
    for (const auto& p : pictures) {
        // The tag is copied into the handler, since the table it comes from is gone when this
        // method returns.
        auto* image = new DayPartImage(pnDagDelen_, [this, tag = p.tag] {
            if (clock_)
                clock_->dayPartClicked(tag);
        });
        image->setObjectName(QString::fromLatin1(p.name));
        image->setGeometry(8, top, 172, 92);
        // The name is painted into the picture itself, so the label needs no second widget that
        // could catch the click.
        QImage picture = DayPartPicture(p.tag);
        QPainter painter(&picture);
        painter.setFont(DesignFont("Comic Sans MS", 19, true));
        painter.setPen(Qt::white);
        painter.drawText(picture.rect().adjusted(6, 0, 0, -4), Qt::AlignLeft | Qt::AlignBottom,
                         DayPartName(p.tag));
        // The painter must let go of the image before it is turned into a pixmap.
        painter.end();
        image->setPixmap(QPixmap::fromImage(picture));
        top += 96;
    }
    pnDagDelen_->hide();
}

void TExercise13Form::loadBackground(const QString& file) {
    // A picture that is missing leaves the form's colour.
    const QString path = MainDir() + QStringLiteral("/schermen/") + file;
    // When the file is missing or cannot be read, background_ keeps its empty pixmap, and bind
    // chooses the colour of the status text by that.
    QPixmap picture;
    if (QFile::exists(path) && picture.load(path))
        background_->setPixmap(picture);
}

// Shows the parts of the session's kind but hides none, so it counts on a new form, where the
// constructor has hidden them all. The form keeps a bare pointer to the session, which must live
// as long as clicks and timers can reach it.
void TExercise13Form::bind(ClockSession& session, int page) {
    // Set before bindSession, so that a view call made from there would already find the kind by
    // which the label is chosen.
    clock_ = &session;
    bindSession(session, page);
    switch (session.kind()) {
    case ClockKind::ReadAnalogue:
        paintBox_->show();
        notebook_->setCurrentIndex(0);
        notebook_->show();
        break;
    case ClockKind::SetAnalogue:
        paintBox_->show();
        notebook_->setCurrentIndex(1);
        notebook_->show();
        break;
    // Shares the word page with ReadAnalogue; only the clock beside it differs.
    case ClockKind::ReadDigital:
        notebook_->setCurrentIndex(0);
        notebook_->show();
        lbDigitalClock_->show();
        break;
    case ClockKind::SetDigital:
        notebook_->setCurrentIndex(2);
        notebook_->show();
        lbDigitalClock_->show();
        break;
    // Needs no notebook page: the pictures stand in about the same place.
    case ClockKind::DayPart:
        lbDigitalClock_->show();
        pnDagDelen_->show();
        break;
    }
    // Only reading the digital clock has the station picture; the other digital kinds get the
    // bedroom file, and the analogue kinds load none.
    const bool station = session.kind() == ClockKind::ReadDigital;
    if (!IsAnalogue(session.kind()))
        loadBackground(station ? QStringLiteral("klokTrein03.bmp")
                               : QStringLiteral("klokbed03.bmp"));
    // White over a picture, as designed; dark on the plain form colour, where white is lost.
    statusLabel()->setStyleSheet(background_->pixmap().isNull()
                                     ? QStringLiteral("color: %1").arg(colorFromBgr(clNavy).name())
                                     : QStringLiteral("color: white"));
    const QPoint place = DigitalClockPlace(station);
    // The design's box is 216 wide; the text keeps its right edge and may grow to the left.
    lbDigitalClock_->setGeometry(place.x() - 60, place.y(), 216 + 60, 101);
}

// Each notebook page has its own question label. The kinds without a case here, and a form without
// a session, get the one of the word page.
QLabel* TExercise13Form::questionLabel() const {
    if (!clock_)
        return label1_;
    switch (clock_->kind()) {
    case ClockKind::SetAnalogue:
        return label3_;
    case ClockKind::SetDigital:
        return label5_;
    default:
        return label1_;
    }
}

QWidget* TExercise13Form::analogueClock() const {
    return paintBox_;
}

bool TExercise13Form::animating() const {
    return flightTimer_->isActive() || slideTimer_->isActive();
}

// On the word page the text appears at once; the labels of the two setting pages slide in.
void TExercise13Form::showQuestion(const QString& question) {
    QLabel* label = questionLabel();
    label->setText(CellDisplayText(question));
    if (label == label1_)
        return;
    // The question slides in from the left, from a step timer.
    sliding_ = label;
    // The x at which Label3 and Label5 are built; a change there must be made here too.
    slideHome_ = 4;
    label->move(-label->width(), label->y());
    slideTimer_->start();
}

// A step without a sliding label only stops the timer, so calling it directly does no harm.
void TExercise13Form::slideStep() {
    if (!sliding_) {
        slideTimer_->stop();
        return;
    }
    // The minimum keeps the label from passing its place: from -216 it reaches 3 after 73 steps,
    // and the 74th gives 4 instead of 6.
    const int x = std::min(sliding_->x() + 3, slideHome_);
    sliding_->move(x, sliding_->y());
    if (x >= slideHome_) {
        slideTimer_->stop();
        sliding_ = nullptr;
    }
}

// The analogue clock gets the time as it is and takes hour and minute from it when painting; the
// digital one shows it trimmed, "09:05" as "9:05".
void TExercise13Form::showTime(const QString& time) {
    if (clock_ && IsAnalogue(clock_->kind()))
        paintBox_->setTime(time);
    else
        lbDigitalClock_->setText(TrimTimeText(time));
}

void TExercise13Form::showPhrase(const QString& phrase) {
    lbAnswer_->setText(phrase);
}

// The phrase must be strictly narrower than the strip of 217: a width of 216 fits, 217 does not.
bool TExercise13Form::phraseFits(const QString& phrase) {
    metricsLabel_->setText(phrase);
    return QFontMetrics(metricsLabel_->font()).horizontalAdvance(phrase) < panel27_->width();
}

// Starts the flight of a word from its button to the end of the phrase on show. There is one
// flying label and one flyingWord_, so a flight must have landed before the next begins.
void TExercise13Form::flyWord(const QString& word) {
    QPushButton* from = nullptr;
    for (QPushButton* button : phrasePage_->findChildren<QPushButton*>())
        if (button->text() == word) {
            from = button;
            break;
        }
    if (!from || !isVisible()) {
        // With no button to start from, or a form not on screen, the word lands at once. The
        // session then hears of it before this call returns.
        flyingWord_ = word;
        wordLanded();
        return;
    }
    flyingWord_ = word;
    flyingPanel_->setText(word);
    // The button's position is relative to Panel4 and must be converted to the page: "5" at (4,
    // 62) in a panel at (8, 8) starts from (12, 70).
    flyingPanel_->setGeometry(QRect(from->mapTo(phrasePage_, QPoint(0, 0)), from->size()));
    flyingPanel_->show();
    flyingPanel_->raise();
    const int phraseWidth =
        lbAnswer_->text().isEmpty()
            ? 0
            : QFontMetrics(lbAnswer_->font()).horizontalAdvance(lbAnswer_->text());
    // The word lands where the phrase ends; with an empty phrase that is (9 + 2, 299) = (11, 299).
    flightTarget_ = panel27_->pos() + QPoint(lbAnswer_->x() + phraseWidth, 0);
    flightStepX_ = flyingPanel_->x() > flightTarget_.x() ? -4 : 4;
    flightTimer_->start();
}

// Moves 4 pixels sideways and 8 down until both directions are done. From (12, 70) to (11, 299)
// the first step would give x = 8, is held at 11, and the fall of 229 takes 29 steps.
void TExercise13Form::flightStep() {
    QPoint at = flyingPanel_->pos();
    if (at.x() != flightTarget_.x()) {
        at.rx() += flightStepX_;
        if ((flightStepX_ < 0 && at.x() < flightTarget_.x()) ||
            (flightStepX_ > 0 && at.x() > flightTarget_.x()))
            at.setX(flightTarget_.x());
    }
    // The word only moves down, which suffices because the word buttons all lie above the strip.
    at.setY(std::min(at.y() + 8, flightTarget_.y()));
    flyingPanel_->move(at);
    if (at == flightTarget_)
        wordLanded();
}

// The timer is stopped before the session is told, because the session may start the next flight
// from within that call, and a later stop would end it.
void TExercise13Form::wordLanded() {
    flightTimer_->stop();
    flyingPanel_->hide();
    if (clock_)
        clock_->wordLanded(flyingWord_);
}

// Relies on Night being the lowest and Evening the highest part; a number outside that range
// leaves the picture as it was.
void TExercise13Form::showDayPartPicture(int part) {
    if (part >= Night && part <= Evening)
        imDagDeel_->setPixmap(QPixmap::fromImage(DayPartPicture(part)));
}

} // namespace vnt::clock
