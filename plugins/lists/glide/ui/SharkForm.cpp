/*
 * Builds the shark screen on top of the shared glide form by laying two pictures of the same shark
 * over one spot, a label with the mouth shut and a cell with it open. setMouthOpen shows one and
 * hides the other, and isDanger names the open cell as the danger, so the picture doubles as the
 * thing that is run into.
 */
#include "plugins/lists/glide/ui/SharkForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/WordBankCell.h"
#include "plugins/lists/glide/ui/GlidePictures.h"

#include <QLabel>

namespace vnt::lists {

namespace {
const QRect kSharkPlace(710, 41, 433, 332);
} // namespace

TExercise32Form::TExercise32Form(QWidget* parent)
    : TGlideForm(GlideGameOf(kSharkScreen), QStringLiteral("TExercise_32Form"),
                 QRect(32, 208, 217, 49), QRect(30, 56, 307, 105),
                 SeaScenePicture(QSize(1010, 695)), parent) {
    closedMouth_ = new QLabel(this);
    closedMouth_->setObjectName(QStringLiteral("bmClosedMouth"));
    closedMouth_->setGeometry(kSharkPlace.translated(1, 1));
    closedMouth_->setPixmap(QPixmap::fromImage(SharkPicture(kSharkPlace.size(), false)));
    closedMouth_->hide();

    const CellSpec shark[] = {{"cellOpenMouth", kSharkPlace}};
    openMouth_ = CellSheet(this, shark)["cellOpenMouth"];
    openMouth_->SetCellID(QStringLiteral("shark"));
    openMouth_->SetTransparentBackColor(true);
    openMouth_->SetLineStyle(psClear);
    openMouth_->SetStretchPicture(true);
    openMouth_->SetPicture(SharkPicture(kSharkPlace.size(), true));
    // Mouse clicks pass through the picture to whatever lies under it.
    openMouth_->setAttribute(Qt::WA_TransparentForMouseEvents);
}

void TExercise32Form::setMouthOpen(bool open) {
    openMouth_->setVisible(open);
    closedMouth_->setVisible(!open);
}

// Compares addresses, not cell IDs, so no other cell can count as the shark.
bool TExercise32Form::isDanger(const TWordBankCell& cell) const {
    return &cell == openMouth_;
}

} // namespace vnt::lists
