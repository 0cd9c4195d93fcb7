/*
 * Builds the row of coins and the scrolling strip of notes, and moves that strip while an arrow is
 * held. Coin and note clicks go through the page to the run by tag. Scrolling takes another path:
 * an arrow sets the direction in the run's scroll state, scrollStep() advances it, and the box
 * follows the resulting position. The purse is a child of its panel and lives as long as that
 * does.
 */
#include "plugins/money/ui/MoneyPurse.h"

#include "engine/core/MoneyAmounts.h"
#include "plugins/money/core/MoneyPictures.h"
#include "plugins/money/core/MoneySession.h"
#include "plugins/money/ui/MoneyParts.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace vnt::money {

namespace {
constexpr int kScrollFirstMs = 350;
constexpr int kScrollRepeatMs = 80;
} // namespace

MoneyPurse::MoneyPurse(MoneyPage& page, MoneyPageHost& host, QWidget* panel, const Names& names)
    : QObject(panel), host_(host) {
    // A timer of the window's own, never a one-shot functor: nothing of the plug-in may fire
    // after its window is gone and the library unloaded.
    scrollTimer_ = new QTimer(this);
    connect(scrollTimer_, &QTimer::timeout, this, [this] {
        // The first wait is longer so that a short press gives one step. A held arrow steps at
        // about 0, 350, 430 and 510 ms.
        scrollTimer_->setInterval(kScrollRepeatMs);
        scrollStep();
    });
    notesPanel_ = AddPanel(panel, names.notesPanel, QRect(0, 92, 740, 108), kWallet);
    notesPanel_->lower();
    for (int tag = 1; tag <= 8; ++tag) {
        const int cents = CoinValueOfTag(tag);
        // In order of value along the purse.
        static const int kOrder[] = {1, 2, 5, 10, 20, 50, 100, 200};
        // The tag picks the amount and kOrder the position: 20 cents has index 4, so its x is 10 +
        // 4 * 88 = 362.
        const int slot =
            int(std::find(std::begin(kOrder), std::end(kOrder), cents) - std::begin(kOrder));
        MoneyPictureLabel* coin =
            AddPicture(panel, names.coins.at(tag - 1), QRect(10 + slot * 88, 8, 80, 80));
        coin->setPixmap(QPixmap::fromImage(MoneyPicture(cents)));
        coin->setProperty("Tag", tag);
        page.onClick(coin, [tag](MoneySession& run) { run.coinClicked(tag); });
    }
    box_ = new QScrollArea(panel);
    box_->setObjectName(names.box);
    box_->setGeometry(60, 100, 620, 84);
    box_->setFrameShape(QFrame::NoFrame);
    // The bars are hidden, but scrollStep() still moves the box through the horizontal one.
    box_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* strip = new QWidget;
    strip->setObjectName(names.box + QStringLiteral("Strip"));
    // Seven notes of 119 with gaps of 10 make a strip of 913, wider than the box of 620.
    strip->setFixedSize(7 * 129 + 10, 80);
    strip->setAutoFillBackground(true);
    QPalette palette = strip->palette();
    palette.setColor(QPalette::Window, panel->palette().color(QPalette::Window).lighter(115));
    strip->setPalette(palette);
    for (int tag = 1; tag <= 7; ++tag) {
        MoneyPictureLabel* note =
            AddPicture(strip, names.notes.at(tag - 1), QRect(10 + (tag - 1) * 129, 7, 119, 66));
        note->setPixmap(QPixmap::fromImage(MoneyPicture(NoteValueOfTag(tag))));
        note->setProperty("Tag", tag);
        page.onClick(note, [tag](MoneySession& run) { run.noteClicked(tag); });
    }
    box_->setWidget(strip);
    for (int direction = 1; direction <= 2; ++direction) {
        MoneyPictureLabel* arrow = AddPicture(panel, names.arrows.at(direction - 1),
                                              QRect(direction == 1 ? 12 : 690, 112, 40, 60));
        arrow->setText(direction == 1 ? QStringLiteral("\u25C0") : QStringLiteral("\u25B6"));
        arrow->setFont(MoneyFont("DejaVu Sans", 36, true));
        arrow->setStyleSheet(QStringLiteral("color: white"));
        arrow->setProperty("Tag", direction);
        connect(arrow, &MoneyPictureLabel::pressed, this, [this, direction] {
            // Arrows need press and release, so they bypass MoneyPage::onClick() and must repeat
            // its test for a run and a wait.
            if (!host_.run() || host_.isBusy())
                return;
            host_.run()->scroll().direction = direction;
            scrollStep();
            scrollTimer_->start(kScrollFirstMs);
        });
        connect(arrow, &MoneyPictureLabel::released, scrollTimer_, &QTimer::stop);
        arrows_ << arrow;
    }
}

// Panel, box and arrows are siblings on the purse panel, so hiding one doesn't hide the others.
void MoneyPurse::showNotes(bool shown) {
    notesPanel_->setVisible(shown);
    box_->setVisible(shown);
    for (MoneyPictureLabel* arrow : std::as_const(arrows_))
        arrow->setVisible(shown);
}

// Without a frame the box shows its full 620 pixels, so stepsFor() gets 913 - 620 = 293 hidden
// pixels.
int MoneyPurse::lastStep() const {
    // The arrows scroll no further than the strip of notes reaches, so the first step back
    // from its end moves it.
    return NotesScroll::stepsFor(box_->widget()->width() - box_->contentsRect().width());
}

void MoneyPurse::scrollStep() {
    // When step() reports no move, the box is left alone. The position counts steps, hence the
    // conversion to pixels below.
    if (!host_.run() || !host_.run()->scroll().step())
        return;
    box_->horizontalScrollBar()->setValue(host_.run()->scroll().pos * NotesScroll::kStepPixels);
}

} // namespace vnt::money
