/*
 * Lets the teacher mark a first and a last exercise for repeating. One grid lists the exercise
 * maps and the other the exercises, and a picture and a memo show details from two more tables of
 * the same model. The marks live in the model: a double click or the Kies button has it mark its
 * current record, and the second grid asks for the marks again whenever it paints. OK passes
 * through done(), where the model can refuse the marks and so keep the dialog open.
 */
#include "teacher/forms/PickHerhalenform.h"

#include "foundation/Misc.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Clock.h"
#include "platform/core/Prompter.h"
#include "platform/db/Session.h"
#include "platform/db/Table.h"
#include "platform/dbwidgets/BoundWidgets.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/printwidgets/PrintDialog.h"
#include "platform/printwidgets/PrintJobs.h"
#include "platform/ui/TitleFont.h"
#include "teacher/forms/PickExerciseForm.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/forms/PupilSettingsParts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::teacher {

// The grids, the picture and the memo are all tied to tables of model_, which the initializer list
// therefore builds before the body makes the first widget.
TPickHerhalenform::TPickHerhalenform(db::Session& session, QWidget* parent)
    : QDialog(parent), model_(session) {
    setWindowTitle(QStringLiteral("Kiezen oefeningen voor het herhalen"));
    auto* title = new QLabel(QStringLiteral("Instellingen herhalen"), this);
    title->setFont(TitleFont(title->font(), TitleSize::points(14)));
    DBGrid1 = new db::DbGrid(model_.ExerciseMaps(), this);
    DBGrid1->setColumns({Col(fields::EXERPAGE::Name, QStringLiteral("Oefenmappen"))});
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    DBGrid2 = new db::DbGrid(model_.Exercises(), this);
    db::TableModel::Column page = Col(fields::exer::Page, QStringLiteral("Nr."));
    page.tagStyled = false;
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // A row with tag 0 shows its number with a dot, so 7 becomes "7."; a row with another tag
    // stays blank in this column.
    page.text = [](const QVariant& value, int tag) {
        return tag == 0 ? value.toString() + QStringLiteral(".") : QString();
    };
    // The marks stand before the name: the start points down, the end up.
    db::TableModel::Column mark = Col(fields::psettings::ExerciseNo, QStringLiteral(" "));
    mark.tagStyled = false;
    mark.alignment = Qt::AlignCenter;
    // The text is worked out on request and not stored, so it follows the marks in the model. Rows
    // with a tag other than 0 are left out before markOf() is asked. For the rest 1 gives the
    // start mark, 2 the end mark, and another answer leaves the cell blank.
    mark.text = [this](const QVariant& value, int tag) {
        if (tag != 0)
            return QString();
        switch (model_.markOf(value.toInt())) {
        case 1:
            return QStringLiteral("▼ begin");
        case 2:
            return QStringLiteral("▲ einde");
        default:
            return QString();
        }
    };
    DBGrid2->setColumns({page, mark, Col(fields::EXERPAGE::Name, QStringLiteral("Oefeningen"))});
    DBGrid2->setTagField(fields::psettings::Tag);
    DBGrid2->setReadOnly(true);
    DBGrid2->setRowSelect(true);
    DBGrid2->setColumnWidth(0, 44);
    DBGrid2->setColumnWidth(1, 70);
    DBGrid2->horizontalHeader()->setStretchLastSection(true);
    // markCurrent() takes no argument, so the clicked index is dropped and the model works from
    // its own current record. The double click thus does the same as the Kies button.
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, &TPickHerhalenform::markCurrent);

    auto* image = new db::DbImage(this);
    image->bind(&model_.ExercisePages(), fields::EXERPAGE::Picture);
    image->setStretch(true);
    image->setFixedSize(160, 120);
    image->setFrameShape(QFrame::StyledPanel);
    auto* sums = new db::DbMemo(this);
    sums->bind(&model_.Lists(), fields::lists::Lines);
    sums->setReadOnly(true);
    sums->setFixedHeight(120);

    bbKies = new QPushButton(QStringLiteral("Kies"), this);
    bbKies->setToolTip(QStringLiteral("Begin en einde herhalen kiezen"));
    connect(bbKies, &QPushButton::clicked, this, &TPickHerhalenform::markCurrent);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    // accept() leads to the virtual done(), so the check of the marks there also covers this
    // button.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Annuleren"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* grids = new QHBoxLayout;
    grids->addWidget(DBGrid1, 2);
    grids->addWidget(DBGrid2, 3);
    auto* details = new QHBoxLayout;
    details->addWidget(image);
    details->addWidget(sums, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(bbKies);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(HelpButton(this));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(grids, 1);
    layout->addLayout(details);
    layout->addLayout(buttons);
    resize(700, 560);
}

void TPickHerhalenform::markCurrent() {
    model_.markCurrent();
    // Marking changes what the mark column's callback returns. The repaint makes the visible cells
    // ask again, which also clears a mark that has moved to another row.
    DBGrid2->viewport()->update();
}

// In Qt both accept() and reject() end here, so one check serves each way of pressing OK, while
// Annuleren and Escape pass without it.
void TPickHerhalenform::done(int result) {
    if (result == QDialog::Accepted) {
        if (auto refusal = model_.marks().okRefusal()) {
            messageDlg(*refusal, MessageKind::Warning, Button::Ok);
            // Returning before QDialog::done() keeps the dialog open with its marks, so the
            // teacher can correct them and press OK again.
            return;
        }
    }
    QDialog::done(result);
}

// ---------------------------------------------------------------- test settings

} // namespace vnt::teacher
