#pragma once

#include "engine/cell/ScoreStrip.h"
#include "plugins/lists/core/ListSession.h"
#include "plugins/lists/ui/MessageWindow.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <optional>

class QLabel;

namespace vnt {
class CellSheet;
class TWordBankCell;
} // namespace vnt

namespace vnt::lists {

// Where the balloon comes from and where it goes.
struct BalloonPlace {
    QRect home;  // its designed place
    QPoint away; // where it glides to when it leaves (FlyingInfo on)
};

// The frame of a list exercise's window: the background, the status label, the page
// number, the balloon, the score bar and the Stop and Help cells, with the hardest-sums
// window. The game's form adds its own cells and binds its session.
class ListForm : public QDialog, public virtual ListView {
    Q_OBJECT
public:
    ListForm(const QString& objectName, QSize clientSize, const BalloonPlace& balloon,
             QWidget* parent = nullptr);
    ~ListForm() override;

    // Lays out the run (the form's OnShow): score bar, status label, page number.
    void bindSession(ListSession& session, int page);
    // Every message of the run in a small modal window (MessageWindow) instead of the
    // balloon; each waits until the pupil clicks it away.
    void useMessageWindow(const MessageWindowStyle& style);
    // The texts the message window showed, oldest first (for tests and screenshots).
    const QStringList& messagesShown() const { return messagesShown_; }

    // --- ListView -----------------------------------------------------------------------
    void showBalloon(const QString& text) override;
    void hideBalloon() override;
    void setScoreColumn(int index, TColor colour) override;
    bool showHardestSums() override;
    void closeWindow() override;

    // For tests and screenshots: the parts by their design names.
    TWordBankCell* infoCell() const { return infoCell_; }
    TWordBankCell* stopCell() const { return stopCell_; }
    TWordBankCell* helpCell() const { return helpCell_; }
    QWidget* scoreBar() const;
    TColor scoreColumn(int index) const;
    QLabel* statusLabel() const { return statusLabel_; }
    QLabel* pageNumberLabel() const { return lbPageNum_; }
    // How many times the hardest-sums window was shown.
    int hardestSumsShown() const { return hardestSumsShown_; }

    // The pencil beside a personal sum (the cross of a wrong answer is the cells' own).
    static QImage pencilPicture();

protected:
    ListSession* session() const { return session_; }
    // The symbol cells of a game's sheet, WordBankCell4 to WordBankCell10, one key of keys
    // each: hidden until the cell WordBankCell3 ("Tekens") shows them, a click types the
    // symbol. Returns them in key order.
    QList<TWordBankCell*> setUpSymbolCells(const CellSheet& cells, const QString& keys);
    // Where the hardest-sums window stands against the centre of this window.
    void setHardestSumsOffset(QPoint offset) { hardestSumsOffset_ = offset; }

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape and the window system's close both arrive here: refused until the row is
    // written.
    void reject() override;

private:
    void buildFrame();

    BalloonPlace balloon_;
    std::optional<MessageWindowStyle> messageStyle_;
    QStringList messagesShown_;
    ListSession* session_ = nullptr;
    TWordBankCell* infoCell_ = nullptr;
    TWordBankCell* stopCell_ = nullptr;
    TWordBankCell* helpCell_ = nullptr;
    QWidget* pnScore_ = nullptr;
    ScoreStrip* score_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QWidget* pnPageNum_ = nullptr;
    QLabel* lbPageNum_ = nullptr;
    int hardestSumsShown_ = 0;
    QPoint hardestSumsOffset_{80, -20};
    bool activated_ = false;
};

} // namespace vnt::lists
