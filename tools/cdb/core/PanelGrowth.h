#pragma once

#include <QObject>
#include <QString>
#include <memory>

namespace vnt {
class Timer;
}

namespace vnt::cdb {

// A details panel that opens and closes by growing or shrinking 10 pixels a step, one
// step per pause, on the installed clock's timers. Closed it keeps a thin strip.
class PanelGrowth : public QObject {
    Q_OBJECT
public:
    static constexpr int kClosedHeight = 8;
    static constexpr int kStep = 10;

    PanelGrowth(int openHeight, int pauseMs, bool open, QObject* parent = nullptr);
    ~PanelGrowth() override;

    int height() const { return height_; }
    bool isOpen() const { return open_; }
    bool isMoving() const;
    // The link under which the panel is toggled.
    QString linkText() const;

    // Starts opening a closed panel or closing an open one; ignored while it moves.
    void toggle();

signals:
    void heightChanged(int height);
    // The panel stands open or closed; the link text has changed.
    void finished(bool open);

private:
    void step();

    int openHeight_;
    int height_;
    bool open_;
    bool opening_ = false;
    int stepsDone_ = 0;
    std::unique_ptr<Timer> timer_;
};

} // namespace vnt::cdb
