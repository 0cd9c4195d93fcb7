#pragma once

#include "engine/core/Colors.h"

#include <QDialog>

class QLabel;

namespace vnt::lists {

// The look of a family's message window.
struct MessageWindowStyle {
    const char* objectName = "MessageWindow";
    TColor back = 0x00FFC653;  // the window behind the frame
    TColor frame = 0x00806000; // the 4-pixel frame
    TColor inner = 0x00C08000; // the panel the text stands on
    TColor text = clWhite;
    int bottomMargin = 40; // its bottom this far above the bottom of the exercise window
};

// A small modal window with one message, placed at the lower left of the exercise window;
// the pupil closes it by clicking the text.
class MessageWindow final : public QDialog {
    Q_OBJECT
public:
    MessageWindow(const MessageWindowStyle& style, const QString& text, QWidget* exerciseWindow);

    QLabel* label() const { return label_; }

    static constexpr QSize ClientSize{328, 116};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label_ = nullptr;
};

} // namespace vnt::lists
