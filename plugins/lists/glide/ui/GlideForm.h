#pragma once

#include "plugins/lists/glide/core/GlideSession.h"
#include "plugins/lists/ui/ListForm.h"

#include <QImage>

class QLabel;

namespace vnt::lists {

// What both glide screens have: the scene, the balloon at the top left and the sum cell
// that glides from its home to the right edge. The screens add their danger.
class TGlideForm : public ListForm, public GlideView {
    Q_OBJECT
public:
    void bind(GlideSession& session, int page);

    // --- GlideView --------------------------------------------------------------------
    void setSumEnabled(bool enabled) override;
    void showSum(const QString& item, bool personal) override;
    void glideSum(int intervalMs) override;
    void stopSum() override;
    void setSumRight() override;
    void setSumMarker(SumMarker marker) override;
    void resumeTyping() override;
    void endInput() override;
    bool sumEntering() const override;
    QString typedText() const override;
    void passKeyToSum(QChar key) override;
    void beep() override;

    TWordBankCell* sumCell() const { return sum_; }
    int sumHomeX() const { return sumHomeX_; }

protected:
    // The game, the sum's designed place and the balloon's.
    TGlideForm(const GlideGame& game, const QString& objectName, QRect sumPlace, QRect balloon,
               const QImage& scene, QWidget* parent);
    // Whether a cell the sum runs into is the danger.
    virtual bool isDanger(const TWordBankCell& cell) const = 0;

private:
    GlideSession* glide_ = nullptr;
    TWordBankCell* sum_ = nullptr;
    int sumHomeX_ = 0;
};

} // namespace vnt::lists
