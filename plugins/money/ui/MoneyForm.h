#pragma once

#include "plugins/lists/ui/ListForm.h"
#include "plugins/money/core/MoneySession.h"

#include <QDialog>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QStringList>

class QScrollArea;
class QStackedWidget;
class QTimer;

namespace vnt::money {

class FigureSource;

// A picture that takes a left click: a coin, a note, a card or an arrow.
class MoneyPictureLabel final : public QLabel {
    Q_OBJECT
public:
    MoneyPictureLabel(const QString& name, QWidget* parent);
signals:
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The window of the money exercises: one page per game, the message window for every
// message, Stop and Help of the list frame.
class TExercise14Form final : public lists::ListForm, public MoneyView {
    Q_OBJECT
public:
    explicit TExercise14Form(FigureSource& figures, QWidget* parent = nullptr);
    ~TExercise14Form() override;

    void bind(MoneySession& session, int page);

    // --- MoneyView ------------------------------------------------------------------------
    void showBalloon(const QString& text) override;
    void refresh() override;
    void itemShown() override;
    void pause(int ms) override;

    // For tests and screenshots.
    QStackedWidget* notebook() const { return notebook_; }
    bool isBusy() const { return busy_; }
    // The next piece of a count or exchange item appears (the lay-out timer's step).
    void layOutNextPiece() { layOutStep(); }
    // One step of the notes box, as an arrow held down makes it.
    void scrollNotesOnce() { scrollStep(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    MoneyPictureLabel* picture(QWidget* parent, const QString& name, QRect geometry);
    QWidget* panel(QWidget* parent, const QString& name, QRect geometry, QColor colour);
    QLabel* textLabel(QWidget* parent, const QString& name, QRect geometry, const QFont& font,
                      QColor colour);
    // Runs a click unless a pause is on.
    void click(MoneyPictureLabel* picture, std::function<void()> action);
    void buildMemory(QWidget* page);
    void buildPay(QWidget* page);
    void buildCount(QWidget* page);
    void buildChange(QWidget* page);
    void buildExchange(QWidget* page);
    // The wallet or till: eight coins and, in a scroll box with two arrows, seven notes.
    void buildPurse(QWidget* parent, const QStringList& coinNames, const QStringList& noteNames,
                    const QString& boxName, const QStringList& arrowNames, QScrollArea*& box);
    // The counter or the money given back: nine coin and four note places.
    void buildCounter(QWidget* parent, const QString& coinPrefix, const QString& notePrefix,
                      QList<MoneyPictureLabel*>& coins, QList<MoneyPictureLabel*>& notes);
    void scrollStep();
    void showPiece(MoneyPictureLabel* place, int cents, QRect slot);
    void showArticle(QLabel* label, const QString& name, QRect box, bool complain);
    // A named picture of images.DAT, read once.
    QImage figure(const QString& name);
    void refreshMemory();
    void refreshCounter(const QList<MoneyPictureLabel*>& coins,
                        const QList<MoneyPictureLabel*>& notes, int rowTop);
    void refreshCount();
    void refreshExchange();
    void layOutStep();
    void blink();
    void flushMessages();

    FigureSource& figures_;
    MoneySession* money_ = nullptr;
    QStackedWidget* notebook_ = nullptr;
    QStringList pendingMessages_;
    bool busy_ = false;
    int laidOut_ = 0;
    QTimer* layOutTimer_ = nullptr;
    QTimer* scrollTimer_ = nullptr;
    QTimer* caretTimer_ = nullptr;
    QTimer* pauseTimer_ = nullptr;
    QTimer* messageTimer_ = nullptr;
    QString shownArticle_;
    QHash<QString, QImage> figureCache_;

    QList<MoneyPictureLabel*> cards_;
    QLabel* lbTeBetalen_ = nullptr;
    QLabel* imGekocht_ = nullptr;
    QList<MoneyPictureLabel*> payCoins_;
    QList<MoneyPictureLabel*> payNotes_;
    QScrollArea* scrollBox3_ = nullptr;
    QScrollArea* scrollBox2_ = nullptr;

    QList<MoneyPictureLabel*> tableCoins_;
    QList<MoneyPictureLabel*> tableNotes_;
    QList<MoneyPictureLabel*> sortedCoins_;
    QList<MoneyPictureLabel*> sortedNotes_;
    QLabel* lbUserStr_ = nullptr;
    QLabel* textCursor_ = nullptr;
    QLabel* metrics_ = nullptr;

    QLabel* lbPrijs_ = nullptr;
    QLabel* lbBetaald_ = nullptr;
    QLabel* imArtikel_ = nullptr;
    QLabel* imBetaald_ = nullptr;
    QList<MoneyPictureLabel*> givenCoins_;
    QList<MoneyPictureLabel*> givenNotes_;

    QList<MoneyPictureLabel*> wisselMunten_;
    QLabel* imGewisseld_ = nullptr;
};

} // namespace vnt::money
