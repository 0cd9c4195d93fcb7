#pragma once

#include <QLabel>
#include <QWidget>

namespace vnt::pupil {

// The wait window while an exercise or page is fetched: borderless and centred.
class TSplashPPForm : public QWidget {
    Q_OBJECT
public:
    explicit TSplashPPForm(const QString& prompt, QWidget* parent = nullptr);

    QLabel* lbTitle = nullptr;
    QLabel* lbWait = nullptr;
    QLabel* lbPrompt = nullptr;
};

} // namespace vnt::pupil
