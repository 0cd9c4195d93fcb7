#pragma once

#include "engine/cell/ScoreStrip.h"
#include "plugins/automation/core/DrillSession.h"

#include <QDialog>
#include <QHash>
#include <QList>

class QLabel;
class QProgressBar;

namespace vnt {
class TWordBankCell;
} // namespace vnt

namespace vnt::automation {

class TablesHelpView;

// The screen of an automation module: the talking balloon, the sum with its answer slot,
// the mastery matrix with its legend, the score strip, the thinking-time bar and the
// Stop, Help and Tijd cells. It shows what the session tells it and passes the pupil's
// keys and clicks to the session; it judges nothing itself.
class TExercise45Form final : public QDialog, public DrillView {
    Q_OBJECT
public:
    TExercise45Form(const AutomationModule& module, const TStatusList& statusList,
                    QWidget* parent = nullptr);
    ~TExercise45Form() override;

    // Binds the session and lays the screen out for its mode (the form's OnShow).
    void bind(DrillSession& session, int level, const QString& firstName);
    // Without a session: the balloon tells the child why there is nothing to practise;
    // Stop closes the window and nothing is written.
    void showNotice(const QString& text);

    // --- DrillView ----------------------------------------------------------------------
    void showBalloon(const QString& text) override;
    void hideBalloon() override;
    void showSum(const QString& item) override;
    void retrySum() override;
    void endInput() override;
    void setSumEnabled(bool enabled) override;
    void showCross(bool shown) override;
    void passKeyToSum(QChar key) override;
    QString typedText() const override;
    void setScoreColumn(int index, TColor colour) override;
    void setProgress(int percent) override;
    void setTimerBarVisible(bool visible) override;
    void matrixChanged() override;
    void closeWindow() override;

    // For tests and the screenshot: the parts of the screen by their design names.
    TWordBankCell* infoCell() const { return infoCell_; }
    TWordBankCell* sumCell() const { return cellSum_; }
    TWordBankCell* stopCell() const { return stopCell_; }
    TWordBankCell* helpCell() const { return helpCell_; }
    TWordBankCell* timerCell() const { return timerCell_; }
    TWordBankCell* matrixCell(const QString& cellId) const;
    QWidget* matrixPanel() const { return pnMatrix_; }
    QWidget* scoreStrip() const;
    QProgressBar* thinkingTimeBar() const { return pb_; }
    QLabel* statusLabel() const { return lbStatus_; }
    QWidget* pageNumberPanel() const { return pnPageNum_; }
    // The help of the tables module; nullptr in the other modules.
    TablesHelpView* tablesHelp() const { return tablesHelp_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Escape and the window system's close both arrive here: refused until the results
    // are written.
    void reject() override;

private:
    void buildScreen();
    void buildMatrix();
    // The width the sum's text may take: the box less the cross's room at both ends.
    int sumTextRoom() const;
    bool sumHasRoomFor(QChar key) const;

    const AutomationModule& module_;
    const TStatusList& statusList_;
    DrillSession* session_ = nullptr;
    int infoCellX_ = 709;
    int infoCellY_ = 16;

    TWordBankCell* infoCell_ = nullptr;
    TWordBankCell* cellSum_ = nullptr;
    TWordBankCell* stopCell_ = nullptr;
    TWordBankCell* helpCell_ = nullptr;
    TWordBankCell* timerCell_ = nullptr;
    QWidget* pnMatrix_ = nullptr;
    QList<QWidget*> legend_;
    ScoreStrip* score_ = nullptr;
    QWidget* pnScore_ = nullptr;
    QWidget* pnThinkingTime_ = nullptr;
    QProgressBar* pb_ = nullptr;
    QLabel* lbStatus_ = nullptr;
    QWidget* pnPageNum_ = nullptr;
    QLabel* lbPageNum_ = nullptr;
    QHash<QString, TWordBankCell*> matrixCells_;
    TablesHelpView* tablesHelp_ = nullptr;
    QString notice_;
};

} // namespace vnt::automation
