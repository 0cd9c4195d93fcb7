#pragma once

#include "plugins/automation/core/TablesHelp.h"

#include <QHash>
#include <QObject>
#include <optional>

class QLabel;
class QWidget;

namespace vnt {
class TWordBankCell;
} // namespace vnt

namespace vnt::automation {

// The help part of the tables screen: the cells "laat zien", "draai om", "vorige" and
// "volgende", the table panel with its bars, the panel with a sum and its neighbour
// multiple, and the turned sum. It draws what the builders of TablesHelp.h return for the
// sum on show; the drill screen tells it when a sum opens and closes and when the balloon
// speaks or is clicked away.
class TablesHelpView final : public QObject {
public:
    explicit TablesHelpView(QWidget* screen);

    // A test shows no help at all.
    void setTesting(bool testing);
    // A sum opens: the cells take clicks, the help of the previous sum goes.
    void sumShown(const QString& item);
    // The sum closes (answered, timed out, the end): the cells take no clicks.
    void sumClosed();
    // The balloon speaks: the table panel makes room for it.
    void balloonSpoke();
    // The balloon is clicked away: the panels go with it.
    void balloonClicked();

    // What a click on each cell does.
    void click(HelpCell cell);

    // For tests and screenshots.
    TWordBankCell* cell(HelpCell cell) const;
    TWordBankCell* turnedSumCell() const { return turned_; }
    QWidget* showTablePanel() const { return tablePanel_; }
    QWidget* beforeAfterPanel() const { return neighbourPanel_; }
    // The row labels by their tags: 1 to 11 beside each other, 21 to 31 in the table.
    QLabel* rowLabel(int tag) const { return labels_.value(tag, nullptr); }
    QWidget* bar(int tag) const { return bars_.value(tag, nullptr); }
    QWidget* arrow(HelpArrow kind) const;

private:
    void hidePanels();
    void showNeighbours(const NeighbourHelp& help);

    QHash<int, TWordBankCell*> cells_; // by HelpCell
    TWordBankCell* turned_ = nullptr;
    QWidget* tablePanel_ = nullptr;
    QWidget* neighbourPanel_ = nullptr;
    QWidget* rightArrow_ = nullptr;
    QWidget* leftArrow_ = nullptr;
    QHash<int, QLabel*> labels_;
    QHash<int, QWidget*> bars_;
    std::optional<TableFactors> factors_;
    bool testing_ = false;
};

} // namespace vnt::automation
