/*
 * Fills a table with the sums of one automation module for one pupil. Everything happens in the
 * constructor: it loads the status list from the given file, turns each row into four cells and
 * colours the first by its status. The table is a snapshot, so later changes to the file show only
 * in a new window.
 */
#include "teacher/forms/BrDetailsAutoForm.h"

#include "teacher/forms/PickerDialog.h"
#include "teacher/forms/TitleCellParts.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace vnt::teacher {

// The arguments are used only during construction; no reference to the module or the strings is
// kept.
TBrDetailsAutoForm::TBrDetailsAutoForm(const OverviewModule& module, const QString& fileName,
                                       int norm, const QString& fullName, const QString& firstName,
                                       QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(kDetailWindowTitle);
    cellTitle = GreenTitleCell(module.detailTitle, this);
    HTMLabel1 = new QLabel(DetailExplanation(fullName, firstName, norm), this);
    HTMLabel1->setWordWrap(true);
    // The same norm goes into the explanation above and into the loading here, so text and table
    // rest on one value.
    const AutomationDetail detail = LoadDetail(fileName, norm);
    Label1 = new QLabel(detail.countText, this);

    // The row count is set beforehand because setItem needs an existing cell.
    sg = new QTableWidget(int(detail.rows.size()), 4, this);
    sg->setHorizontalHeaderLabels(DetailHeader());
    sg->verticalHeader()->hide();
    // Rows grow with the font but are at least 18 high: a font height of 20 gives 26, and one of
    // 10 gives 18.
    sg->verticalHeader()->setDefaultSectionSize(std::max(18, sg->fontMetrics().height() + 6));
    sg->setEditTriggers(QAbstractItemView::NoEditTriggers);
    sg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int widths[] = {44, 126, 333, 152};
    for (int c = 0; c < 4; ++c)
        sg->setColumnWidth(c, widths[c]);
    for (qsizetype r = 0; r < detail.rows.size(); ++r) {
        const DetailRow& d = detail.rows[r];
        auto* status = new QTableWidgetItem(d.status);
        status->setTextAlignment(Qt::AlignHCenter | Qt::AlignTop);
        // Only the status cell is coloured. There is no default branch, so a new DetailColour
        // would keep the table's normal colours until it is added here.
        switch (d.colour) {
        case DetailColour::Green:
            status->setBackground(QColor(0x00, 0x80, 0x00));
            status->setForeground(Qt::white);
            break;
        case DetailColour::Yellow:
            status->setBackground(QColor(0xFF, 0xFF, 0x00));
            status->setForeground(Qt::white);
            break;
        case DetailColour::White:
            status->setBackground(Qt::white);
            status->setForeground(Qt::white);
            break;
        }
        // The table takes ownership of the items and deletes them.
        sg->setItem(int(r), 0, status);
        sg->setItem(int(r), 1, new QTableWidgetItem(d.sum));
        sg->setItem(int(r), 2, new QTableWidgetItem(d.answers));
        sg->setItem(int(r), 3, new QTableWidgetItem(d.offered));
    }
    // The last column takes the width that is left over, so its 152 above is only a starting
    // value.
    sg->horizontalHeader()->setStretchLastSection(true);
    // Adds up to 717, with 190 for the last column; this fits within the 760 set at the end.
    sg->setMinimumWidth(44 + 126 + 333 + 190 + 24);

    CloseButton = new QPushButton(QStringLiteral("Afsluiten"), this);
    CloseButton->setDefault(true);
    BitBtn3 = new QPushButton(QStringLiteral("&Help"), this);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn3, &QPushButton::clicked, this, [] { OpenManual(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn3);
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cellTitle);
    layout->addWidget(HTMLabel1);
    layout->addWidget(Label1);
    layout->addWidget(sg, 1);
    layout->addLayout(buttons);
    resize(760, 520);
}

} // namespace vnt::teacher
