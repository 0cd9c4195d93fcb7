/*
 * Builds one page by hand and binds the grid, the edits and the period choice to the same groups
 * table. The buttons get no action here; the one click handled is the link's, which toggles the
 * details panel. PanelGrowth then drives the panel's height, and detailsOpen carries the panel's
 * state in and back out.
 */
#include "tools/cdb/forms/GroupsPage.h"

#include "foundation/db/FieldNames.h"
#include "platform/dbwidgets/BoundWidgets.h"
#include "platform/dbwidgets/DbGrid.h"
#include "platform/dbwidgets/TXDBComboBox.h"
#include "tools/cdb/core/CentralTables.h"
#include "tools/cdb/core/PanelGrowth.h"
#include "tools/cdb/forms/CdbFormParts.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace vnt::cdb {

namespace {
constexpr int kPanelHeight = 150;
// At 10 pixels a step, 150 pixels take 15 steps; with 30 ms for each the panel needs about 450 ms.
constexpr int kPauseMs = 30;
} // namespace

GroupsPage::GroupsPage(CentralTables& tables, bool& detailsOpen) {
    db::Table& groups = tables.pupilMaps();
    AddLabel(QStringLiteral("Groepen:"), this, 10, 6, 200);
    PupilMapsGrid =
        AddGrid(groups, this, {ReadOnlyColumn(fields::pmaps::Name, QStringLiteral("Naam groep"))},
                QRect(10, 28, 250, 300));
    btUp = AddButton(QStringLiteral("▲"), this, 268, 28, 34);
    btUp->setToolTip(QStringLiteral("Groep omhoog"));
    btDown = AddButton(QStringLiteral("▼"), this, 268, 62, 34);
    btDown->setToolTip(QStringLiteral("Groep omlaag"));

    BitBtn1 = AddButton(QStringLiteral("Nieuwe groep"), this, 10, 336, 122);
    btDelete = AddButton(QStringLiteral("Verwijder groep"), this, 138, 336, 122);
    BitBtn2 = AddButton(QStringLiteral("Importeren"), this, 10, 380, 122);

    auto* nameLabel = AddLabel(QStringLiteral("&Naam groep:"), this, 314, 28, 200);
    edGroupName = AddEdit(groups, fields::pmaps::Name, this, 314, 50, 330);
    LabelEdit(nameLabel, edGroupName);

    // Made before the link and the panel, since they take their first text and height from it.
    details = new PanelGrowth(kPanelHeight, kPauseMs, detailsOpen, this);
    lbDetailsGroups = AddLink(details->linkText(), this, 314, 86, 200);
    OnClick(lbDetailsGroups, [this] { details->toggle(); });

    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    // Starts at 150 when open and at 8 when closed. The contents are children placed from y = 8
    // down, so the closed panel clips them away.
    panel->setGeometry(314, 110, 340, details->height());
    Panel3 = panel;
    AddHeading(QStringLiteral("E-mail adres tekstrapport"), panel, 8, 8, 320);
    auto* mailLabel = AddLabel(QStringLiteral("&E-mailadres:"), panel, 8, 36, 110);
    auto* mail = AddEdit(groups, fields::pmaps::EMailAddress, panel, 120, 34, 210);
    LabelEdit(mailLabel, mail);
    auto* everyLabel = AddLabel(QStringLiteral("&Verstuur iedere:"), panel, 8, 68, 110);
    auto* frequency = AddEdit(groups, fields::pmaps::Frequency, panel, 120, 66, 50);
    LabelEdit(everyLabel, frequency);
    auto* period = new TXDBComboBox(panel);
    // Captions and values belong together by position, so both lists need the same order and
    // length.
    period->setItems(PeriodCaptions());
    period->setValues(PeriodValues());
    period->setEnableValues(true);
    period->bind(&groups, fields::pmaps::Period);
    period->setGeometry(176, 66, 154, 24);
    AddNote(QStringLiteral("Laat het e-mail adres leeg als u hiervan geen gebruik wilt maken."),
            panel, 8, 100, 322, 40);

    FollowGrowth(details, Panel3, lbDetailsGroups, detailsOpen);
}

} // namespace vnt::cdb
