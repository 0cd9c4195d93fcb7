#pragma once

#include "platform/print/PrintCanvas.h"

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace vnt::print {

// Prints a panel full of controls on one page, stretched to the whole page, by drawing
// every child again in page coordinates; or shows the same drawing in a modal preview.
// A child counts when its own hidden flag is clear (the form need never have been shown),
// its Tag is 0 or more and, with PrintTags set, its Tag holds all those bits. Children of
// panels, group boxes and the current page of a stacked widget are drawn at their place
// on the page.
class TPrintPage : public QObject {
    Q_OBJECT
public:
    static constexpr int kPreviewPrint = 9;
    static constexpr int kPreviewCancel = 2;

    // How a control class that this library does not know is drawn (the cell control).
    struct ControlClass {
        const QMetaObject* meta = nullptr;
        std::function<int(const QWidget*)> tag;
        std::function<void(TPrintPage&, const QWidget*, const QPoint& offset)> draw;
    };
    static void RegisterControlClass(const ControlClass& controlClass);

    explicit TPrintPage(QObject* owner = nullptr);

    int PrintTags = 0;
    QString PreviewCaption = QStringLiteral("Print Preview");
    bool PreviewMenu = false;
    std::function<void(QWidget*)> OnUpdatePrintStatus;
    QPointer<QWidget> PrintControl;

    // One page on the target; nothing without PrintControl. Throws PrintError when the
    // target cannot start; the document is ended in every case.
    void Print(PrintCanvas& target);
    // Asks the print dialog for the target first; false when cancelled. A failure reaches
    // the user as a message.
    bool PrintWithDialog();
    // The preview's result: kPreviewPrint after "Af&drukken", otherwise kPreviewCancel.
    int Preview();
    // The preview's client area on a screen of this width (A4 proportions).
    static QSize PreviewClientSize(int screenWidth);
    // 0: the primary screen's width decides the preview's size.
    void SetScreenWidth(int width) { screenWidth_ = width; }

    // Draws the children on the preview's canvas; nothing once drawing failed.
    void DrawPage();

    // For drawing controls.
    QRect ScaleRect(const QRect& rect) const;
    void DrawControl(const QWidget* control, const QPoint& offset);
    void DrawChildren(const QWidget* container, const QPoint& offset);
    // The control's font at its screen size times ScaleY.
    QFont ScaledFont(const QFont& font) const;
    // A length times a scale factor, rounded halves to even.
    static int Scaled(double length, double scale);
    PrintCanvas& Canvas() { return *canvas_; }
    double ScaleX() const { return scaleX_; }
    double ScaleY() const { return scaleY_; }
    int PenX() const { return penX_; }
    int PenY() const { return penY_; }
    bool Previewing() const { return previewing_; }
    // Drawing starts with these: pen PenY wide, black, solid; no brush.
    void ResetPenAndBrush();

    // Scales to a target of the given size; the pen follows the scale when printing.
    void SetTarget(PrintCanvas* canvas, const QSize& size, bool printing);

private:
    bool Counts(const QWidget* child) const;

    PrintCanvas* canvas_ = nullptr;
    double scaleX_ = 1;
    double scaleY_ = 1;
    int penX_ = 1;
    int penY_ = 1;
    bool previewing_ = false;
    int screenWidth_ = 0;
};

} // namespace vnt::print
