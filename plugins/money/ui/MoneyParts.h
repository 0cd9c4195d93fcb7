#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <functional>

class QPushButton;

namespace vnt::money {

class MoneySession;

// What the pages of the money window share: the clickable pictures, the looks, the helpers
// that place a page's parts, and what a page asks of the window.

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

inline const QColor kNavy(0, 0, 128);
inline const QColor kWood(222, 184, 135);
inline const QColor kWallet(120, 70, 40);
inline const QColor kTable(60, 130, 80);

QFont MoneyFont(const char* family, int pixels, bool bold = false);
// The image made smaller to fit the box (never larger); empty for an empty image.
QPixmap Fitted(const QImage& image, QSize box);

MoneyPictureLabel* AddPicture(QWidget* parent, const QString& name, QRect geometry);
// A filled panel of the colour.
QWidget* AddPanel(QWidget* parent, const QString& name, QRect geometry, QColor colour);
QLabel* AddTextLabel(QWidget* parent, const QString& name, QRect geometry, const QFont& font,
                     QColor colour);
// A game's big button ("Betalen", "Klaar").
QPushButton* AddGameButton(QWidget* parent, const QString& name, const QString& text,
                           QRect geometry);
// A coin or note of the amount shown at the place, ready for a click.
void ShowPiece(MoneyPictureLabel* place, int cents, QRect slot);

// What a page asks of the money window: the run it plays (none before the window is
// bound), whether a wait keeps clicks out, the pictures of images.DAT and how many pieces
// of a count or exchange item are laid out so far.
class MoneyPageHost {
public:
    virtual MoneySession* run() const = 0;
    virtual bool isBusy() const = 0;
    virtual QImage figure(const QString& name) = 0;
    virtual int laidOut() const = 0;

protected:
    ~MoneyPageHost() = default;
};

// A page of the money window: one game, drawn from the run's state.
class MoneyPage : public QWidget {
public:
    MoneyPage(const QString& caption, MoneyPageHost& host, QWidget* parent);

    // Shows the run's state.
    virtual void refresh() = 0;
    // A new item is up.
    virtual void itemShown() {}

    // The action runs on a click unless no run is bound or a wait is on.
    void onClick(MoneyPictureLabel* picture, std::function<void(MoneySession&)> action);
    void onClick(QPushButton* button, std::function<void(MoneySession&)> action);

protected:
    MoneySession& run() const;

    MoneyPageHost& host_;
};

} // namespace vnt::money
