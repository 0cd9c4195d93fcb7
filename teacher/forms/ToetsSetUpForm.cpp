/*
 * Edits the four test settings in a small modal dialog. The constructor copies the given values
 * into line edits, and settings() turns the typed texts back into numbers. OK and Annuleren only
 * set the dialog's result, so the caller's settings stay untouched until it reads settings() after
 * an accepted dialog.
 */
#include "teacher/forms/ToetsSetUpForm.h"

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
#include "teacher/forms/PickExerciseForm.h"
#include "teacher/forms/PickerDialog.h"
#include "teacher/forms/PupilSettingsParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::teacher {

TToetsSetUpForm::TToetsSetUpForm(const TestSettings& s, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Instellingen toetsstand"));
    auto edit = [this](int value) {
        auto* e = new QLineEdit(QString::number(value), this);
        // The validator only limits typing to whole numbers from -99999 to 99999. Whether a value
        // makes sense as a setting is not tested in this dialog.
        e->setValidator(new QIntValidator(-99999, 99999, e));
        e->setMaximumWidth(60);
        return e;
    };
    edPerc = edit(s.ToetsPercCorrect);
    edMax = edit(s.ToetsMaxItems);
    edTime = edit(s.ToetsDenktijd);
    edSkip = edit(s.ToetsSkipWordCount);
    auto* grid = new QGridLayout;
    // One entry per grid row: label, field, unit. The fields must exist before this table is
    // filled, as it copies their pointers.
    const struct {
        const char* label;
        QLineEdit* edit;
        const char* unit;
    } rows[] = {{"&Score voldoende bij:", edPerc, "%"},
                {"&Maximaal:", edMax, "sommen per beurt"},
                {"&Denktijd:", edTime, "sec."},
                {"Som &overslaan na:", edSkip, "fouten"}};
    int row = 0;
    for (const auto& r : rows) {
        auto* label = new QLabel(QString::fromUtf8(r.label), this);
        // The buddy makes the label's mnemonic work: Alt+S, for example, goes to the score field.
        label->setBuddy(r.edit);
        grid->addWidget(label, row, 0);
        grid->addWidget(r.edit, row, 1);
        grid->addWidget(new QLabel(QString::fromUtf8(r.unit), this), row, 2);
        ++row;
    }
    grid->setColumnStretch(2, 1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(QStringLiteral("Annuleren"), this);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(HelpButton(this));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
}

TestSettings TToetsSetUpForm::settings() const {
    // The values are passed by position, so their order must stay the one TestSettings expects.
    // Text that is no number, such as an empty field or a lone minus sign, gives 0.
    return {edPerc->text().toInt(), edMax->text().toInt(), edTime->text().toInt(),
            edSkip->text().toInt()};
}

// ---------------------------------------------------------------- per-screen settings

} // namespace vnt::teacher
