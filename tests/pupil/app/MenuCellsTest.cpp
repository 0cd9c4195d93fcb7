// The start screen's cells come from one table, and every menu text stands on one line
// inside its cell at the cell's size, so no second line is cut off.
#include "engine/cell/CellSheet.h"
#include "engine/cell/WordBankCell.h"
#include "foundation/Misc.h"
#include "pupil/forms/MainFormVNTNETPupil.h"
#include "pupil/presentation/StartScreenModel.h"
#include "pupil/presentation/TeacherAccess.h"
#include "tests/support/InstallationBuilder.h"
#include "tests/support/ScriptedPrompter.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace vnt;
using namespace vnt::pupil;

namespace {

// Builds the real start screen on a small installation with one pupil who has a settings record.
// The form is made in SetUp, after the model has been opened, because it is built on that model.
class MenuCellsTest : public ::testing::Test {
protected:
    void SetUp() override {
        install.pupil(1, "Anna").settings(1);
        model.open(TCFG{});
        form = std::make_unique<TMainFormVNTNETPupil>(model, access);
    }

    test::ScriptedPrompter prompts;
    test::InstallationBuilder install;
    StartScreenModel model{install.session()};
    TeacherAccess access{install.programFolder()};
    // Declared last so that it is destroyed first, while the model and the teacher access it was
    // given still exist.
    std::unique_ptr<TMainFormVNTNETPupil> form;
};

TEST_F(MenuCellsTest, EveryMenuTextFitsOnOneLineInItsCell) {
    const struct {
        TWordBankCell* cell;
        const char* text;
    } menu[] = {
        {form->WordBankCell2, "Kies een groep."},
        {form->WordBankCell1, "Oefenen."},
        {form->cellHomeWork, "Maak je usb-stick klaar."},
        {form->cellSheet, "Druk een werkblad af."},
        {form->cellProgress, "Hoe ver ben je al?"},
        {form->cellDiplomas, "Druk je diploma's af."},
        {form->cellStop, "Stop met Vennolt."},
    };
    for (const auto& m : menu) {
        SCOPED_TRACE(m.text);
        TWordBankCell& cell = *m.cell;
        EXPECT_EQ(cell.CellText(), QString::fromUtf8(m.text));
        EXPECT_EQ(cell.size(), QSize(260, 49));
        // QFontInfo reports the font really in use, so a silent fall-back to another family fails
        // here instead of spoiling the measurements below.
        EXPECT_EQ(QFontInfo(cell.font()).family(), FormFontFamily());
        // A cell wraps its text from the left margin to the top margin's distance from
        // the right edge, less its frame.
        const int left = cell.CellTextHMarge() + 1;
        const int top = cell.CellTextVMarge() + 1;
        // QRect takes its bottom right corner as inclusive, so in a cell 260 wide the wrap width
        // is 256 less both margins.
        const QRect wrap(QPoint(left, top),
                         QPoint(cell.width() - cell.CellTextVMarge() - 4, cell.height() - 4));
        const QFontMetrics metrics(cell.font());
        // With word wrap on, a text that is too wide comes back taller than one line; the checks
        // below look at the unwrapped width, the height and the containment.
        const QRect needed = metrics.boundingRect(
            wrap, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, cell.CellText());
        EXPECT_LE(metrics.horizontalAdvance(cell.CellText()), wrap.width());
        EXPECT_LE(needed.height(), metrics.height()) << "one line";
        EXPECT_TRUE(wrap.contains(needed)) << needed.width() << "x" << needed.height();
    }
}

TEST_F(MenuCellsTest, TheCellsAreTheRowsOfTheScreensTable) {
    QStringList names;
    for (const CellSpec& spec : TMainFormVNTNETPupil::cellTable()) {
        SCOPED_TRACE(spec.name);
        auto* cell = form->findChild<TWordBankCell*>(QString::fromUtf8(spec.name));
        // An assertion, since the lines below use the cell.
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->CellText(), QString::fromUtf8(spec.text));
        // Only the size is compared, because the place of an optional cell depends on the rights
        // of the current pupil.
        EXPECT_EQ(cell->width(), spec.geometry.width());
        EXPECT_EQ(cell->height(), spec.geometry.height());
        names << QString::fromUtf8(spec.name);
    }
    // Fixes the order and the number of rows too, including the title and the balloon, which the
    // menu test above leaves out.
    EXPECT_EQ(names,
              QStringList({"cellTitle", "WordBankCell2", "WordBankCell1", "cellHomeWork",
                           "cellSheet", "cellProgress", "cellDiplomas", "cellStop", "InfoCell"}));
}

} // namespace
