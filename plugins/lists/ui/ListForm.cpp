/*
 * Builds and runs the frame that the list exercises share, and carries messages both ways between
 * the window and the session. Clicks and keys go to session_, which is null until bindSession, so
 * earlier input is dropped. The session's side comes in through the ListView methods, which show
 * messages, colour score columns and close the window. Messages take one of two ways: a balloon
 * that may glide in and out, or, after useMessageWindow, a modal window for each text. Closing by
 * the user is tied to the session's canClose.
 */
#include "plugins/lists/ui/ListForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/ExerciseMarks.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/Misc.h"
#include "plugins/frame/ExerciseKey.h"
#include "plugins/lists/core/ListRules.h"
#include "plugins/lists/ui/ListStyles.h"
#include "plugins/lists/ui/ShowTopPForm.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace vnt::lists {

namespace {
constexpr TColor kBackground = 0x00F0E0C8; // a soft blue behind the screen
} // namespace

QImage ListForm::pencilPicture() {
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pencil is drawn lying flat around the origin, so moving the origin to the middle of the
    // 48 by 48 image first makes it turn about its centre. The turn brings the point at (-22, 0)
    // to about (8, 40), at the lower left.
    painter.translate(24, 24);
    painter.rotate(-45);
    painter.setPen(QPen(QColor(60, 40, 20), 1.5));
    painter.setBrush(QColor(250, 200, 40));
    painter.drawRect(QRectF(-14, -5, 26, 10));
    painter.setBrush(QColor(240, 150, 150));
    painter.drawRect(QRectF(12, -5, 6, 10));
    QPainterPath tip;
    tip.moveTo(-14, -5);
    tip.lineTo(-22, 0);
    tip.lineTo(-14, 5);
    tip.closeSubpath();
    painter.setBrush(QColor(230, 200, 160));
    painter.drawPath(tip);
    painter.setBrush(QColor(40, 40, 40));
    painter.drawEllipse(QPointF(-20.5, 0), 1.5, 1.5);
    return image;
}

ListForm::ListForm(const QString& objectName, QSize clientSize, const BalloonPlace& balloon,
                   QWidget* parent)
    : QDialog(parent), balloon_(balloon) {
    setObjectName(objectName);
    setWindowTitle(QStringLiteral("Vennolt 3"));
    setWindowFlag(Qt::FramelessWindowHint, true);
    setFixedSize(clientSize);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, colorFromBgr(kBackground));
    setPalette(palette);
    // Comes after setFixedSize, because buildFrame places the parts by width() and height().
    buildFrame();
}

ListForm::~ListForm() = default;

void ListForm::buildFrame() {
    // Along the bottom, whatever the window's size; the balloon where the game puts it.
    const int bottom = height() - 59;
    const CellSpec frameCells[] = {
        {"WordBankCell2", {9, bottom, 100, 49}, &liststyle::Button, 0, "Stop"},
        {"WordBankCell1", {113, bottom, 100, 49}, &liststyle::Button, 0, "Help"},
    };
    const CellSheet cells(this, frameCells);
    stopCell_ = cells["WordBankCell2"];
    helpCell_ = cells["WordBankCell1"];
    cells.wire({
        {"WordBankCell2", CellEvent::Click,
         [this](TWordBankCell*) {
             if (session_)
                 session_->stopClicked();
         }},
        {"WordBankCell1", CellEvent::Click,
         [this](TWordBankCell*) {
             if (session_)
                 session_->helpClicked();
         }},
    });

    pnScore_ = new QWidget(this);
    pnScore_->setObjectName(QStringLiteral("pnScore"));
    // Only the place is set here. The size depends on the number of items and follows in
    // bindSession.
    pnScore_->move(12, height() - 88);
    score_ = new ScoreStrip(pnScore_,
                            {.columnWidth = 15, .cellHeight = 15, .height = 17, .trailing = 1});
    score_->setObjectName(QStringLiteral("DrawGrid1"));

    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("StatusLabel"));
    statusLabel_->setGeometry(14, height() - 112, 420, 22);
    statusLabel_->setFont(FormFont(15, true));

    pnPageNum_ = new QWidget(this);
    pnPageNum_->setObjectName(QStringLiteral("pnPageNum"));
    pnPageNum_->setGeometry(width() - 51, height() - 97, 40, 30);
    pnPageNum_->setAutoFillBackground(true);
    QPalette red = pnPageNum_->palette();
    red.setColor(QPalette::Window, colorFromBgr(clRed));
    pnPageNum_->setPalette(red);
    lbPageNum_ = new QLabel(pnPageNum_);
    lbPageNum_->setObjectName(QStringLiteral("lbPageNum"));
    lbPageNum_->setGeometry(0, 0, 40, 30);
    lbPageNum_->setAlignment(Qt::AlignCenter);
    lbPageNum_->setFont(FormFont(16, true));
    lbPageNum_->setStyleSheet(QStringLiteral("color: white"));

    const CellSpec balloonCell[] = {{"InfoCell", balloon_.home, &liststyle::Balloon}};
    infoCell_ = CellSheet(this, balloonCell)["InfoCell"];
    infoCell_->SetCellID(QStringLiteral("1004"));
    infoCell_->SetMoveSpeed(16);
    infoCell_->SetMoveStep(18);
    infoCell_->hide();
    infoCell_->OnClick = [this](TWordBankCell*) {
        if (session_)
            session_->balloonClicked();
    };
}

QList<TWordBankCell*> ListForm::setUpSymbolCells(const CellSheet& cells, const QString& keys) {
    QList<TWordBankCell*> symbols;
    // Tags count from 1 and cell names from 4: for the second key the tag is 2, the cell is
    // WordBankCell5 and the click sends keys.at(1). The sheet must hold a cell for each key.
    for (int tag = 1; tag <= keys.size(); ++tag) {
        TWordBankCell* cell = cells[QStringLiteral("WordBankCell%1").arg(tag + 3)];
        cell->SetCellText(keys.mid(tag - 1, 1));
        cell->SetTag(tag);
        cell->hide();
        // keys is captured by value, because the click comes long after this call has returned.
        cell->OnClick = [this, keys](TWordBankCell* sender) {
            if (session_)
                session_->keyPressed(keys.at(sender->Tag() - 1));
        };
        symbols << cell;
    }
    // The button takes its own copy of the list and reads the state from the first symbol, so keys
    // must not be empty.
    cells["WordBankCell3"]->OnClick = [symbols](TWordBankCell*) {
        const bool show = !symbols.first()->isVisible();
        for (TWordBankCell* cell : symbols)
            cell->setVisible(show);
    };
    return symbols;
}

void ListForm::bindSession(ListSession& session, int page) {
    session_ = &session;
    pnScore_->setVisible(session.showsScoreBar());
    if (session.showsScoreBar()) {
        // The columns are set first, because the panel is then fitted to the strip's new size.
        score_->setColumns(session.itemCount());
        pnScore_->setFixedSize(score_->size());
    }
    statusLabel_->setText(
        StatusLabelText(session.settings().testing, session.settings().firstName));
    lbPageNum_->setText(QString::number(page));
    // The balloon is made in the base constructor, so cells that a game's form adds later would
    // lie on top of it without this.
    infoCell_->raise();
}

QWidget* ListForm::scoreBar() const {
    return score_;
}

TColor ListForm::scoreColumn(int index) const {
    return score_->column(index);
}

void ListForm::useMessageWindow(const MessageWindowStyle& style) {
    messageStyle_ = style;
    infoCell_->hide();
}

// Shows a message in the way chosen for this window. With a message style it returns only after
// the pupil has clicked the text away, and an empty text shows nothing. Otherwise the balloon
// appears and the call returns at once, while a glide may still be under way.
void ListForm::showBalloon(const QString& text) {
    if (messageStyle_) {
        if (text.isEmpty())
            return;
        messagesShown_ << text;
        MessageWindow window(*messageStyle_, text, this);
        window.exec();
        return;
    }
    // The text is set before the balloon moves, so it never flashes the old one.
    infoCell_->SetCellText(CellDisplayText(text));
    // Ends a glide that may still be running, such as one on its way out, before the new move
    // starts from where the balloon is.
    infoCell_->StopMoving();
    infoCell_->show();
    infoCell_->raise();
    // The glide in changes x only and keeps the present height. Before the window is visible there
    // is nothing to watch, so the balloon goes straight to its place.
    if (FlyingInfo && isVisible())
        infoCell_->MoveTo(balloon_.home.x(), infoCell_->y());
    else
        infoCell_->move(balloon_.home.topLeft());
}

void ListForm::hideBalloon() {
    if (messageStyle_)
        return; // the message window went when it was clicked
    if (FlyingInfo && isVisible() && infoCell_->isVisible())
        infoCell_->MoveTo(balloon_.away.x(), balloon_.away.y());
    else
        infoCell_->hide();
}

void ListForm::setScoreColumn(int index, TColor colour) {
    score_->setColumn(index, colour);
}

bool ListForm::showHardestSums() {
    TShowTopPForm window(this);
    // Beside the centre of the exercise window, a little to the right (and up).
    const QPoint centre = mapToGlobal(rect().center());
    // move() on a window of its own takes screen coordinates, hence mapToGlobal. Half the window's
    // size centres it and the offset then shifts it: with the centre at x = 512 and a width of
    // 400, an offset of 80 gives 392.
    window.move(centre.x() - window.width() / 2 + hardestSumsOffset_.x(),
                centre.y() - window.height() / 2 + hardestSumsOffset_.y());
    // Counted before exec, so the count already includes the window while it is still open.
    ++hardestSumsShown_;
    window.exec();
    return true;
}

void ListForm::closeWindow() {
    // Goes through accept(), not reject(), so canClose is not asked and the session can always end
    // the run itself.
    accept();
}

// Sends the key to the session and takes the event in every case. QDialog's handler is not called,
// so its own use of Enter and Escape does not apply to keys that arrive here.
void ListForm::keyPressEvent(QKeyEvent* event) {
    const QChar key = plugin::ExerciseKey(*event);
    if (session_ && !key.isNull())
        session_->keyPressed(key);
    event->accept();
}

void ListForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window can be shown more than once, but the offer belongs to the first time only.
    if (activated_)
        return;
    activated_ = true;
    // Once the window is up, as its activation: the hardest sums of this run.
    QTimer::singleShot(0, this, [this] {
        if (session_)
            session_->offerHardestSums();
    });
}

// With no session bound the close is refused as well; reject() keeps the same rule.
void ListForm::closeEvent(QCloseEvent* event) {
    if (session_ && session_->canClose())
        event->accept();
    else
        event->ignore();
}

void ListForm::reject() {
    if (session_ && session_->canClose())
        QDialog::reject();
}

} // namespace vnt::lists
