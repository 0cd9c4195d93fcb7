#include "plugins/money/ui/MoneyForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/ExerciseMarks.h"
#include "engine/cell/WordBankCell.h"
#include "engine/core/Colors.h"
#include "engine/core/MoneyAmounts.h"
#include "platform/core/Prompter.h"
#include "plugins/money/core/MoneyFigures.h"
#include "plugins/money/core/MoneyPictures.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>

namespace vnt::money {

namespace {
constexpr TColor kFormColour = 0x0055BFD4;
// The message window: a teal text on white in a dark frame.
constexpr lists::MessageWindowStyle kInfoCell{"InfoCell", 0x00FFC753, 0x006F7818,
                                              clWhite,    0x00808000, 30};
constexpr int kLayOutMs = 200;
constexpr int kCaretShownMs = 300;
constexpr int kCaretHiddenMs = 800;
constexpr int kScrollFirstMs = 350;
constexpr int kScrollRepeatMs = 80;
const QSize kCardPicture(204, 127);
const QColor kNavy(0, 0, 128);
const QColor kTeal(0, 128, 128);
const QColor kWood(222, 184, 135);
const QColor kWallet(120, 70, 40);
const QColor kTable(60, 130, 80);

QFont Font(const char* family, int pixels, bool bold = false) {
    return DesignFont(family, pixels, bold);
}

QStringList Numbered(const QString& prefix, int count) {
    QStringList names;
    for (int i = 1; i <= count; ++i)
        names << prefix + QString::number(i);
    return names;
}

QPixmap Fitted(const QImage& image, QSize box) {
    if (image.isNull())
        return {};
    const QImage scaled = image.width() > box.width() || image.height() > box.height()
                              ? image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                              : image;
    return QPixmap::fromImage(scaled);
}
} // namespace

// --- pictures and the message window ---------------------------------------------------------

MoneyPictureLabel::MoneyPictureLabel(const QString& name, QWidget* parent) : QLabel(parent) {
    setObjectName(name);
    setAlignment(Qt::AlignCenter);
    setCursor(Qt::PointingHandCursor);
}

void MoneyPictureLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit pressed();
}

void MoneyPictureLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit released();
}

// --- the form --------------------------------------------------------------------------------

TExercise14Form::TExercise14Form(FigureSource& figures, QWidget* parent)
    : ListForm(QStringLiteral("TExercise_14Form"), QSize(1024, 768),
               {QRect(0, 0, 10, 10), QPoint(-20, -20)}, parent),
      figures_(figures) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colorFromBgr(kFormColour));
    setPalette(palette);
    useMessageWindow(kInfoCell);
    scoreBar()->parentWidget()->hide();

    // The timers first: the pictures built below connect to them.
    layOutTimer_ = new QTimer(this);
    layOutTimer_->setInterval(kLayOutMs);
    connect(layOutTimer_, &QTimer::timeout, this, &TExercise14Form::layOutStep);
    scrollTimer_ = new QTimer(this);
    connect(scrollTimer_, &QTimer::timeout, this, [this] {
        scrollTimer_->setInterval(kScrollRepeatMs);
        scrollStep();
    });
    // Timers of the form's own, never one-shot functors: nothing of the plug-in may fire
    // after its window is gone and the library unloaded.
    pauseTimer_ = new QTimer(this);
    pauseTimer_->setSingleShot(true);
    connect(pauseTimer_, &QTimer::timeout, this, [this] {
        busy_ = false;
        refresh();
    });
    messageTimer_ = new QTimer(this);
    messageTimer_->setSingleShot(true);
    connect(messageTimer_, &QTimer::timeout, this, &TExercise14Form::flushMessages);
    caretTimer_ = new QTimer(this);
    caretTimer_->setSingleShot(true);
    connect(caretTimer_, &QTimer::timeout, this, &TExercise14Form::blink);

    notebook_ = new QStackedWidget(this);
    notebook_->setObjectName(QStringLiteral("Notebook1"));
    notebook_->setGeometry(6, 6, 1004, 606);
    const char* captions[] = {"Herkennen", "Betalen", "Wat ligt hier?", "Terubetalen", "Wisselen"};
    for (const char* caption : captions) {
        auto* page = new QWidget(notebook_);
        page->setObjectName(QString::fromLatin1(caption));
        notebook_->addWidget(page);
    }
    buildMemory(notebook_->widget(0));
    buildPay(notebook_->widget(1));
    buildCount(notebook_->widget(2));
    buildChange(notebook_->widget(3));
    buildExchange(notebook_->widget(4));

    metrics_ = new QLabel(this);
    metrics_->setObjectName(QStringLiteral("MetricsLabel"));
    metrics_->setFont(Font("Arial", 48));
    metrics_->hide();
}

TExercise14Form::~TExercise14Form() = default;

MoneyPictureLabel* TExercise14Form::picture(QWidget* parent, const QString& name, QRect geometry) {
    auto* label = new MoneyPictureLabel(name, parent);
    label->setGeometry(geometry);
    return label;
}

QWidget* TExercise14Form::panel(QWidget* parent, const QString& name, QRect geometry,
                                QColor colour) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(name);
    widget->setGeometry(geometry);
    widget->setAutoFillBackground(true);
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    return widget;
}

QLabel* TExercise14Form::textLabel(QWidget* parent, const QString& name, QRect geometry,
                                   const QFont& font, QColor colour) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

void TExercise14Form::click(MoneyPictureLabel* picture, std::function<void()> action) {
    connect(picture, &MoneyPictureLabel::pressed, this, [this, action = std::move(action)] {
        if (money_ && !busy_)
            action();
    });
}

void TExercise14Form::buildMemory(QWidget* page) {
    for (int k = 1; k <= kCards; ++k) {
        const int col = (k - 1) % 4;
        const int row = (k - 1) / 4;
        MoneyPictureLabel* card =
            picture(page, QStringLiteral("image%1").arg(k),
                    QRect(QPoint(58 + col * 222, 8 + row * 146), kCardPicture));
        click(card, [this, k] { money_->cardClicked(k); });
        cards_ << card;
    }
}

void TExercise14Form::buildPurse(QWidget* parent, const QStringList& coinNames,
                                 const QStringList& noteNames, const QString& boxName,
                                 const QStringList& arrowNames, QScrollArea*& box) {
    for (int tag = 1; tag <= 8; ++tag) {
        const int cents = CoinValueOfTag(tag);
        // In order of value along the purse.
        static const int kOrder[] = {1, 2, 5, 10, 20, 50, 100, 200};
        const int slot =
            int(std::find(std::begin(kOrder), std::end(kOrder), cents) - std::begin(kOrder));
        MoneyPictureLabel* coin =
            picture(parent, coinNames.at(tag - 1), QRect(10 + slot * 88, 8, 80, 80));
        coin->setPixmap(QPixmap::fromImage(MoneyPicture(cents)));
        coin->setProperty("Tag", tag);
        click(coin, [this, tag] { money_->coinClicked(tag); });
    }
    box = new QScrollArea(parent);
    box->setObjectName(boxName);
    box->setGeometry(60, 100, 620, 84);
    box->setFrameShape(QFrame::NoFrame);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* strip = new QWidget;
    strip->setObjectName(boxName + QStringLiteral("Strip"));
    strip->setFixedSize(7 * 129 + 10, 80);
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, parent->palette().color(QPalette::Window).lighter(115));
    strip->setPalette(palette);
    for (int tag = 1; tag <= 7; ++tag) {
        MoneyPictureLabel* note =
            picture(strip, noteNames.at(tag - 1), QRect(10 + (tag - 1) * 129, 7, 119, 66));
        note->setPixmap(QPixmap::fromImage(MoneyPicture(NoteValueOfTag(tag))));
        note->setProperty("Tag", tag);
        click(note, [this, tag] { money_->noteClicked(tag); });
    }
    box->setWidget(strip);
    for (int direction = 1; direction <= 2; ++direction) {
        MoneyPictureLabel* arrow = picture(parent, arrowNames.at(direction - 1),
                                           QRect(direction == 1 ? 12 : 690, 112, 40, 60));
        arrow->setText(direction == 1 ? QStringLiteral("\u25C0") : QStringLiteral("\u25B6"));
        arrow->setFont(Font("DejaVu Sans", 36, true));
        arrow->setStyleSheet(QStringLiteral("color: white"));
        arrow->setProperty("Tag", direction);
        connect(arrow, &MoneyPictureLabel::pressed, this, [this, direction] {
            if (!money_ || busy_)
                return;
            money_->scroll().direction = direction;
            scrollStep();
            scrollTimer_->start(kScrollFirstMs);
        });
        connect(arrow, &MoneyPictureLabel::released, scrollTimer_, &QTimer::stop);
    }
}

void TExercise14Form::buildCounter(QWidget* parent, const QString& coinPrefix,
                                   const QString& notePrefix, QList<MoneyPictureLabel*>& coins,
                                   QList<MoneyPictureLabel*>& notes) {
    for (int k = 1; k <= kCounterCoins; ++k) {
        MoneyPictureLabel* place = picture(parent, coinPrefix + QString::number(k),
                                           QRect(10 + ((k - 1) % 3) * 85, 0, 80, 80));
        place->hide();
        place->setEnabled(false);
        click(place, [this, k] { money_->counterCoinClicked(k - 1); });
        coins << place;
    }
    for (int k = 1; k <= kCounterNotes; ++k) {
        MoneyPictureLabel* place =
            picture(parent, notePrefix + QString::number(k), QRect(275, 8 + (k - 1) * 62, 119, 66));
        place->hide();
        place->setEnabled(false);
        click(place, [this, k] { money_->counterNoteClicked(k - 1); });
        notes << place;
    }
}

void TExercise14Form::buildPay(QWidget* page) {
    lbTeBetalen_ = textLabel(page, QStringLiteral("lbTeBetalen"), QRect(20, 10, 960, 50),
                             Font("Comic Sans MS", 30, true), kNavy);
    imGekocht_ = textLabel(page, QStringLiteral("imGekocht"), QRect(20, 70, 477, 242),
                           Font("Arial", 12), kNavy);
    imGekocht_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    QWidget* counter = panel(page, QStringLiteral("pnToonbank"), QRect(520, 70, 410, 260), kWood);
    buildCounter(counter, QStringLiteral("imMunt"), QStringLiteral("imBriefje"), payCoins_,
                 payNotes_);
    QWidget* wallet =
        panel(page, QStringLiteral("pnPortemonnee"), QRect(20, 330, 740, 200), kWallet);
    QWidget* notes = panel(wallet, QStringLiteral("pnBriefjes"), QRect(0, 92, 740, 108), kWallet);
    notes->lower();
    buildPurse(wallet,
               {QStringLiteral("BetaalMunt1"), QStringLiteral("BetaalMunt2"),
                QStringLiteral("Image28"), QStringLiteral("Image32"), QStringLiteral("Image33"),
                QStringLiteral("Image29"), QStringLiteral("Image30"), QStringLiteral("Image31")},
               {QStringLiteral("Image44"), QStringLiteral("Image57"), QStringLiteral("Image59"),
                QStringLiteral("Image60"), QStringLiteral("Image51"), QStringLiteral("Image62"),
                QStringLiteral("Image56")},
               QStringLiteral("ScrollBox3"), {QStringLiteral("Image27"), QStringLiteral("Image26")},
               scrollBox3_);
    auto* pay = new QPushButton(QStringLiteral("Betalen"), page);
    pay->setObjectName(QStringLiteral("SpeedButton1"));
    pay->setGeometry(800, 420, 160, 60);
    pay->setFont(Font("Comic Sans MS", 22, true));
    pay->setCursor(Qt::PointingHandCursor);
    connect(pay, &QPushButton::clicked, this, [this] {
        if (money_ && !busy_)
            money_->payClicked();
    });
}

void TExercise14Form::buildCount(QWidget* page) {
    QWidget* table = panel(page, QStringLiteral("pnTafel"), QRect(20, 10, 580, 340), kTable);
    for (int k = 1; k <= kCountPlaces; ++k) {
        MoneyPictureLabel* place = picture(table, QStringLiteral("imSpaarMunt%1").arg(k),
                                           QRect(10 + ((k - 1) % 6) * 92, 0, 80, 80));
        place->hide();
        click(place, [this, k] { money_->tableCoinClicked(k - 1); });
        tableCoins_ << place;
    }
    for (int k = 1; k <= kCountNotePlaces; ++k) {
        MoneyPictureLabel* place =
            picture(table, QStringLiteral("imSpaarbriefje%1").arg(k),
                    QRect(10 + ((k - 1) % 4) * 140, 180 + ((k - 1) / 4) * 76, 119, 66));
        place->hide();
        click(place, [this, k] { money_->tableNoteClicked(k - 1); });
        tableNotes_ << place;
    }
    QWidget* aside = panel(page, QStringLiteral("pnApart"), QRect(620, 10, 370, 590), kWood);
    for (int k = 1; k <= kCountPlaces; ++k) {
        MoneyPictureLabel* place = picture(aside, QStringLiteral("imMuntApart%1").arg(k),
                                           QRect(10 + ((k - 1) % 4) * 88, 0, 80, 80));
        place->hide();
        place->setEnabled(false);
        click(place, [this, k] { money_->sortedCoinClicked(k - 1); });
        sortedCoins_ << place;
    }
    for (int k = 1; k <= kCountNotePlaces; ++k) {
        MoneyPictureLabel* place =
            picture(aside, QStringLiteral("imBriefjeApart%1").arg(k),
                    QRect(20 + ((k - 1) % 2) * 170, 262 + ((k - 1) / 2) * 80, 119, 66));
        place->hide();
        place->setEnabled(false);
        click(place, [this, k] { money_->sortedNoteClicked(k - 1); });
        sortedNotes_ << place;
    }
    QWidget* answer = panel(page, QStringLiteral("pnAnswer"), QRect(20, 370, 580, 100), Qt::white);
    lbUserStr_ = textLabel(answer, QStringLiteral("lbUserStr"), QRect(20, 10, 540, 80),
                           Font("Arial", 48), Qt::black);
    textCursor_ = new QLabel(answer);
    textCursor_->setObjectName(QStringLiteral("TextCursor"));
    textCursor_->setGeometry(20, 22, 4, 56);
    textCursor_->setAutoFillBackground(true);
    QPalette palette = textCursor_->palette();
    palette.setColor(QPalette::Window, Qt::black);
    textCursor_->setPalette(palette);
    textCursor_->hide();
}

void TExercise14Form::buildChange(QWidget* page) {
    lbPrijs_ = textLabel(page, QStringLiteral("lbPrijs"), QRect(20, 10, 480, 40),
                         Font("Comic Sans MS", 25), kNavy);
    lbBetaald_ = textLabel(page, QStringLiteral("lbBetaald"), QRect(20, 50, 480, 40),
                           Font("Comic Sans MS", 25), kNavy);
    // The article stands with its lower right corner at (260, 198), below the two lines.
    imArtikel_ = textLabel(page, QStringLiteral("imArtikel"), QRect(40, 98, 220, 100),
                           Font("Arial", 12), kNavy);
    imArtikel_->setAlignment(Qt::AlignRight | Qt::AlignBottom);
    imBetaald_ = textLabel(page, QStringLiteral("imBetaald"), QRect(300, 140, 130, 90),
                           Font("Arial", 12), kNavy);
    imBetaald_->setAlignment(Qt::AlignCenter);
    QWidget* given = panel(page, QStringLiteral("pnTerug"), QRect(520, 70, 410, 260), kWood);
    buildCounter(given, QStringLiteral("imTerugMunt"), QStringLiteral("imTerugBriefje"),
                 givenCoins_, givenNotes_);
    QWidget* till = panel(page, QStringLiteral("pnKassa"), QRect(20, 330, 740, 200), kWallet);
    QWidget* notes = panel(till, QStringLiteral("pnBriefjes2"), QRect(0, 92, 740, 108), kWallet);
    notes->lower();
    buildPurse(till,
               {QStringLiteral("Image17"), QStringLiteral("Image18"), QStringLiteral("Image19"),
                QStringLiteral("Image23"), QStringLiteral("Image24"), QStringLiteral("Image20"),
                QStringLiteral("Image21"), QStringLiteral("Image22")},
               {QStringLiteral("Image38"), QStringLiteral("Image39"), QStringLiteral("Image42"),
                QStringLiteral("Image43"), QStringLiteral("Image45"), QStringLiteral("Image46"),
                QStringLiteral("Image41")},
               QStringLiteral("ScrollBox2"), {QStringLiteral("Image35"), QStringLiteral("Image34")},
               scrollBox2_);
    auto* check = new QPushButton(QStringLiteral("Klaar"), page);
    check->setObjectName(QStringLiteral("SpeedButton4"));
    check->setGeometry(800, 420, 160, 60);
    check->setFont(Font("Comic Sans MS", 22, true));
    check->setCursor(Qt::PointingHandCursor);
    connect(check, &QPushButton::clicked, this, [this] {
        if (money_ && !busy_)
            money_->changeClicked();
    });
}

void TExercise14Form::buildExchange(QWidget* page) {
    QWidget* pieces = panel(page, QStringLiteral("pnWissel"), QRect(20, 20, 780, 150), kTable);
    for (int k = 1; k <= kExchangePlaces; ++k) {
        MoneyPictureLabel* place = picture(pieces, QStringLiteral("imWisselMunt%1").arg(k),
                                           QRect(8 + (k - 1) * 128, 20, 122, 110));
        place->setCursor(Qt::ArrowCursor);
        wisselMunten_ << place;
    }
    QWidget* chosen = panel(page, QStringLiteral("pnGewisseld"), QRect(830, 20, 150, 150), kWood);
    imGewisseld_ = textLabel(chosen, QStringLiteral("imGewisseld"), QRect(0, 0, 150, 150),
                             Font("Arial", 12), kNavy);
    imGewisseld_->setAlignment(Qt::AlignCenter);
    QWidget* choices = panel(page, QStringLiteral("pnKeuze"), QRect(20, 200, 780, 200), kWallet);
    const char* coinNames[] = {"imWisselIn1", "imWisselIn2", "imWisselIn3", "imWisselIn4",
                               "imWisselIn5", "Image52",     "Image53",     "Image54"};
    static const int kOrder[] = {1, 2, 5, 10, 20, 50, 100, 200};
    for (int tag = 1; tag <= 8; ++tag) {
        const int cents = CoinValueOfTag(tag);
        const int slot =
            int(std::find(std::begin(kOrder), std::end(kOrder), cents) - std::begin(kOrder));
        MoneyPictureLabel* coin = picture(choices, QString::fromLatin1(coinNames[tag - 1]),
                                          QRect(10 + slot * 92, 10, 80, 80));
        coin->setPixmap(QPixmap::fromImage(MoneyPicture(cents)));
        click(coin, [this, cents] { money_->choiceClicked(cents); });
    }
    const char* noteNames[] = {"Image55", "Image61"};
    for (int tag = 1; tag <= 2; ++tag) {
        const int cents = NoteValueOfTag(tag);
        MoneyPictureLabel* note = picture(choices, QString::fromLatin1(noteNames[tag - 1]),
                                          QRect(10 + (tag - 1) * 140, 110, 119, 66));
        note->setPixmap(QPixmap::fromImage(MoneyPicture(cents)));
        click(note, [this, cents] { money_->choiceClicked(cents); });
    }
    auto* check = new QPushButton(QStringLiteral("Klaar"), page);
    check->setObjectName(QStringLiteral("SpeedButton2"));
    check->setGeometry(830, 420, 150, 60);
    check->setFont(Font("Comic Sans MS", 22, true));
    check->setCursor(Qt::PointingHandCursor);
    connect(check, &QPushButton::clicked, this, [this] {
        if (money_ && !busy_)
            money_->exchangeClicked();
    });
}

void TExercise14Form::bind(MoneySession& session, int page) {
    money_ = &session;
    bindSession(session, page);
    notebook_->setCurrentIndex(int(session.mode()) - 1);
    const bool notes = session.notesAllowed();
    scrollBox3_->parentWidget()
        ->findChild<QWidget*>(QStringLiteral("pnBriefjes"))
        ->setVisible(notes);
    for (QScrollArea* box : {scrollBox3_, scrollBox2_})
        box->setVisible(notes);
    for (const char* arrow : {"Image26", "Image27", "Image34", "Image35"})
        findChild<QWidget*>(QString::fromLatin1(arrow))->setVisible(notes);
    // The arrows scroll no further than the strip of notes reaches, so the first step back
    // from its end moves it.
    const QScrollArea* box = session.mode() == MoneyMode::Change ? scrollBox2_ : scrollBox3_;
    session.scroll().lastStep =
        NotesScroll::stepsFor(box->widget()->width() - box->contentsRect().width());
    infoCell()->hide();
}

// --- messages --------------------------------------------------------------------------------

void TExercise14Form::showBalloon(const QString& text) {
    // A message before the window is up waits for it.
    if (!isVisible()) {
        pendingMessages_ << text;
        return;
    }
    ListForm::showBalloon(text);
}

void TExercise14Form::showEvent(QShowEvent* event) {
    ListForm::showEvent(event);
    if (!pendingMessages_.isEmpty())
        messageTimer_->start(0);
}

void TExercise14Form::flushMessages() {
    const QStringList messages = std::exchange(pendingMessages_, {});
    for (const QString& text : messages)
        showBalloon(text);
}

void TExercise14Form::pause(int ms) {
    busy_ = true;
    refresh(); // what waits stays in sight meanwhile
    pauseTimer_->start(ms);
}

// --- painting the state ----------------------------------------------------------------------

void TExercise14Form::itemShown() {
    if (!money_)
        return;
    laidOut_ = 0;
    if (money_->mode() == MoneyMode::Memory) {
        // Every amount's picture is read now; a missing one is told once, the game goes on.
        for (int k = 1; k <= kCards; ++k) {
            const MemoryCard& card = money_->card(k);
            if (card.inGame && card.picture && figure(card.hint).isNull())
                showMessage(QStringLiteral("figuur ") + card.hint +
                            QStringLiteral(" niet gevonden."));
        }
    }
    if (money_->mode() == MoneyMode::Count || money_->mode() == MoneyMode::Exchange) {
        busy_ = true;
        layOutTimer_->start();
    }
    shownArticle_.clear();
}

void TExercise14Form::layOutStep() {
    const int pieces = money_->mode() == MoneyMode::Count
                           ? int(money_->tableCoins().size() + money_->tableNotes().size())
                           : int(money_->exchangePieces().size());
    ++laidOut_;
    if (laidOut_ >= pieces) {
        layOutTimer_->stop();
        busy_ = false;
    }
    refresh();
}

void TExercise14Form::showPiece(MoneyPictureLabel* place, int cents, QRect slot) {
    const QImage image = MoneyPicture(cents);
    place->setPixmap(QPixmap::fromImage(image));
    place->setGeometry(slot);
    place->setToolTip({});
    place->setProperty("cents", cents);
    place->show();
    place->setEnabled(true);
}

QImage TExercise14Form::figure(const QString& name) {
    const auto found = figureCache_.constFind(name);
    if (found != figureCache_.constEnd())
        return *found;
    QImage image;
    if (const std::optional<QByteArray> bytes = figures_.figure(name))
        image.loadFromData(*bytes);
    figureCache_.insert(name, image);
    return image;
}

void TExercise14Form::showArticle(QLabel* label, const QString& name, QRect box, bool complain) {
    if (shownArticle_ == name)
        return;
    shownArticle_ = name;
    const QImage image = figure(name);
    label->setPixmap(Fitted(image, box.size()));
    if (image.isNull()) {
        label->clear();
        if (complain)
            showMessage(QStringLiteral("Ik kan %1 niet vinden.").arg(name));
    }
}

void TExercise14Form::refresh() {
    if (!money_)
        return;
    switch (money_->mode()) {
    case MoneyMode::Memory:
        refreshMemory();
        break;
    case MoneyMode::Pay:
        lbTeBetalen_->setText(CellDisplayText(money_->priceLabel()));
        showArticle(imGekocht_, money_->article(), imGekocht_->geometry(), false);
        refreshCounter(payCoins_, payNotes_, 4);
        break;
    case MoneyMode::Count:
        refreshCount();
        break;
    case MoneyMode::Change:
        lbPrijs_->setText(CellDisplayText(money_->priceLabel()));
        lbBetaald_->setText(CellDisplayText(money_->paidLabel()));
        showArticle(imArtikel_, money_->article(), imArtikel_->geometry(), true);
        imBetaald_->setPixmap(QPixmap::fromImage(MoneyPicture(money_->paidCents())));
        refreshCounter(givenCoins_, givenNotes_, 4);
        break;
    case MoneyMode::Exchange:
        refreshExchange();
        break;
    }
}

void TExercise14Form::refreshMemory() {
    for (int k = 1; k <= kCards; ++k) {
        const MemoryCard& card = money_->card(k);
        MoneyPictureLabel* label = cards_.at(k - 1);
        // A pair just found stays in sight while the game waits.
        const bool justFound =
            card.found && busy_ && (k == money_->firstCard() || k == money_->secondCard());
        if (card.found && !justFound) {
            label->hide();
            continue;
        }
        label->show();
        QImage image = (card.open || justFound) ? CardFacePicture() : CardBackPicture();
        image = image.scaled(kCardPicture, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (card.open || justFound) {
            QPainter painter(&image);
            const QRect inner(6, 5, 191, 117);
            if (card.picture) {
                const QImage picture = figure(card.hint);
                if (!picture.isNull()) {
                    const QPixmap fitted = Fitted(picture, inner.size() - QSize(16, 16));
                    painter.drawPixmap(inner.center() - fitted.rect().center(), fitted);
                }
            } else {
                painter.setFont(Font("Arial", 27));
                painter.setPen(Qt::black);
                // A line break of the list ("#") breaks the card's text.
                painter.drawText(inner, Qt::AlignCenter | Qt::TextWordWrap,
                                 CellDisplayText(card.hint));
            }
        }
        label->setPixmap(QPixmap::fromImage(image));
    }
}

void TExercise14Form::refreshCounter(const QList<MoneyPictureLabel*>& coins,
                                     const QList<MoneyPictureLabel*>& notes, int rowTop) {
    const MoneyCounter& counter = money_->counter();
    static const int kRowTops[] = {0, 84, 164};
    for (int k = 0; k < coins.size(); ++k) {
        if (k < counter.coins().size()) {
            const QImage image = MoneyPicture(counter.coins().at(k));
            const int top = (68 - image.height()) / 2 + rowTop + kRowTops[k / 3];
            showPiece(coins.at(k), counter.coins().at(k),
                      QRect(10 + (k % 3) * 85, top, 80, image.height()));
        } else {
            coins.at(k)->hide();
            coins.at(k)->setEnabled(false);
        }
    }
    for (int k = 0; k < notes.size(); ++k) {
        if (k < counter.notes().size()) {
            showPiece(notes.at(k), counter.notes().at(k), notes.at(k)->geometry());
        } else {
            notes.at(k)->hide();
            notes.at(k)->setEnabled(false);
        }
    }
}

void TExercise14Form::refreshCount() {
    const QList<TablePiece>& coins = money_->tableCoins();
    const QList<TablePiece>& notes = money_->tableNotes();
    for (int k = 0; k < tableCoins_.size(); ++k) {
        MoneyPictureLabel* place = tableCoins_.at(k);
        if (k < coins.size() && k < laidOut_ && !coins.at(k).sorted) {
            const QImage image = MoneyPicture(coins.at(k).cents);
            // The first six coins lie in the lower row.
            const int top = k < 6 ? (68 - image.height()) / 2 + 88 : (68 - image.height()) / 2 + 8;
            showPiece(place, coins.at(k).cents,
                      QRect(10 + (k % 6) * 92, std::max(0, top), 80, image.height()));
        } else {
            place->hide();
        }
    }
    for (int k = 0; k < tableNotes_.size(); ++k) {
        MoneyPictureLabel* place = tableNotes_.at(k);
        if (k < notes.size() && coins.size() + k < laidOut_ && !notes.at(k).sorted)
            showPiece(place, notes.at(k).cents, place->geometry());
        else
            place->hide();
    }
    static const int kRowTops[] = {12, 92, 172};
    for (int k = 0; k < sortedCoins_.size(); ++k) {
        MoneyPictureLabel* place = sortedCoins_.at(k);
        if (k < money_->sortedCoins().size()) {
            const int cents = coins.at(money_->sortedCoins().at(k)).cents;
            const QImage image = MoneyPicture(cents);
            showPiece(place, cents,
                      QRect(10 + (k % 4) * 88, (68 - image.height()) / 2 + kRowTops[k / 4], 80,
                            image.height()));
        } else {
            place->hide();
            place->setEnabled(false);
        }
    }
    for (int k = 0; k < sortedNotes_.size(); ++k) {
        MoneyPictureLabel* place = sortedNotes_.at(k);
        if (k < money_->sortedNotes().size()) {
            showPiece(place, notes.at(money_->sortedNotes().at(k)).cents, place->geometry());
        } else {
            place->hide();
            place->setEnabled(false);
        }
    }
    lbUserStr_->setText(money_->answerLine());
    // The caret stands after the typed text, measured in the answer's font.
    const QString before = money_->answerFormat().section(QStringLiteral("%s"), 0, 0);
    const QFontMetrics metrics(lbUserStr_->font());
    textCursor_->move(lbUserStr_->x() + metrics.horizontalAdvance(before + money_->typedText()) + 2,
                      textCursor_->y());
    if (!busy_ && money_->done() < money_->itemCount() && !caretTimer_->isActive()) {
        textCursor_->show();
        caretTimer_->start(kCaretShownMs);
    }
}

void TExercise14Form::blink() {
    if (!money_ || money_->done() >= money_->itemCount()) {
        textCursor_->hide();
        return;
    }
    textCursor_->setVisible(!textCursor_->isVisible());
    caretTimer_->start(textCursor_->isVisible() ? kCaretShownMs : kCaretHiddenMs);
}

void TExercise14Form::refreshExchange() {
    const QList<int>& pieces = money_->exchangePieces();
    for (int k = 0; k < wisselMunten_.size(); ++k) {
        MoneyPictureLabel* place = wisselMunten_.at(k);
        if (k < pieces.size() && k < laidOut_) {
            place->setPixmap(QPixmap::fromImage(MoneyPicture(pieces.at(k))));
            place->show();
        } else {
            place->clear();
        }
    }
    if (money_->choiceMade())
        imGewisseld_->setPixmap(QPixmap::fromImage(MoneyPicture(money_->chosenCents())));
    else
        imGewisseld_->clear();
}

void TExercise14Form::scrollStep() {
    if (!money_ || !money_->scroll().step())
        return;
    QScrollArea* box = money_->mode() == MoneyMode::Change ? scrollBox2_ : scrollBox3_;
    box->horizontalScrollBar()->setValue(money_->scroll().pos * NotesScroll::kStepPixels);
}

} // namespace vnt::money
