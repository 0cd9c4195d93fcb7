#pragma once

#include "plugins/money/ui/MoneyParts.h"

#include <QList>

class QTimer;

namespace vnt::money {

// "Wat ligt hier?": the pieces on the table are laid out one by one; the pupil sorts them
// aside and types how much lies there, behind a blinking caret.
class CountPage final : public MoneyPage {
public:
    CountPage(MoneyPageHost& host, QWidget* parent);

    void refresh() override;

private:
    void blink();

    QList<MoneyPictureLabel*> tableCoins_;
    QList<MoneyPictureLabel*> tableNotes_;
    QList<MoneyPictureLabel*> sortedCoins_;
    QList<MoneyPictureLabel*> sortedNotes_;
    QLabel* lbUserStr_ = nullptr;
    QLabel* textCursor_ = nullptr;
    QTimer* caretTimer_ = nullptr;
};

} // namespace vnt::money
