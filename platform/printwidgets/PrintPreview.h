#pragma once

#include <QDialog>
#include <functional>

class QAction;
class QPainter;

namespace vnt::print {

// The preview window: the drawn page on a white client area of a fixed size, with the
// menu commands "Af&drukken" and "&Annuleren".
class TPrintPreview : public QDialog {
    Q_OBJECT
public:
    explicit TPrintPreview(QWidget* parent = nullptr);

    void SetClientSize(const QSize& size);
    QSize ClientSize() const;
    void SetMenuVisible(bool visible);
    // Called on every paint of the client area.
    std::function<void(QPainter&)> OnPaint;
    bool PrintChosen() const { return printChosen_; }

    QAction* Print1 = nullptr;
    QAction* Cancel1 = nullptr;

private:
    QWidget* surface_ = nullptr;
    bool printChosen_ = false;
};

} // namespace vnt::print
