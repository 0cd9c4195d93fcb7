#pragma once

#include <QObject>
#include <QStringList>

class QScrollArea;
class QTimer;
class QWidget;

namespace vnt::money {

class MoneyPage;
class MoneyPageHost;
class MoneyPictureLabel;

// The wallet of the pay game and the till of the change game: eight coins in order of
// value and, in a box that two arrows scroll, seven notes. A held arrow keeps scrolling.
class MoneyPurse final : public QObject {
public:
    struct Names {
        QStringList coins;  // in tag order (CoinValueOfTag)
        QStringList notes;  // in tag order (NoteValueOfTag)
        QString box;        // the scroll box; its strip is box + "Strip"
        QString notesPanel; // the panel behind the box
        QStringList arrows; // back, on
    };

    // Builds the purse on its panel; a click on a coin or note reaches the run through the
    // page.
    MoneyPurse(MoneyPage& page, MoneyPageHost& host, QWidget* panel, const Names& names);

    QScrollArea* box() const { return box_; }
    // The notes and their arrows are shown only when the run allows notes.
    void showNotes(bool shown);
    // How far the arrows may scroll the box, in steps.
    int lastStep() const;
    // One step of the box, as an arrow held down makes it.
    void scrollStep();

private:
    MoneyPageHost& host_;
    QWidget* notesPanel_ = nullptr;
    QScrollArea* box_ = nullptr;
    QList<MoneyPictureLabel*> arrows_;
    QTimer* scrollTimer_ = nullptr;
};

} // namespace vnt::money
