#include "tools/cdb/forms/PupilsPage.h"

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
constexpr int kPanelHeight = 210;
constexpr int kPauseMs = 20;
} // namespace

PupilsPage::PupilsPage(CentralTables& tables, bool& detailsOpen) {
    AddLabel(QStringLiteral("Groepen:"), this, 10, 6, 150);
    AddGrid(tables.pupilMaps(), this,
            {ReadOnlyColumn(fields::pmaps::Name, QStringLiteral("Naam groep"))},
            QRect(10, 28, 150, 300));
    AddLabel(QStringLiteral("Leerlingen:"), this, 168, 6, 170);
    AddGrid(tables.pupils(), this,
            {ReadOnlyColumn(QStringLiteral("FullName"), QStringLiteral("Naam"))},
            QRect(168, 28, 170, 300));
    btNewPupil = AddButton(QStringLiteral("Nieuwe leerling"), this, 10, 336, 150);
    btDeletePupil = AddButton(QStringLiteral("Verwijder leerling"), this, 168, 336, 170);

    db::Table& pupils = tables.pupils();
    auto* groupLabel = AddLabel(QStringLiteral("Groe&p:"), this, 348, 28, 200);
    dbcbGroup = new TXDBComboBox(this);
    dbcbGroup->setEnableValues(true);
    dbcbGroup->bind(&pupils, fields::pupils::PupilMapNo);
    dbcbGroup->setGeometry(348, 50, 306, 24);
    groupLabel->setBuddy(dbcbGroup);
    auto* firstLabel = AddLabel(QStringLiteral("&Voornaam:"), this, 348, 82, 200);
    edFirstName = AddEdit(pupils, fields::pupils::FirstName, this, 348, 104, 306);
    LabelEdit(firstLabel, edFirstName);

    details = new PanelGrowth(kPanelHeight, kPauseMs, detailsOpen, this);
    lbDetailsPupils = AddLink(details->linkText(), this, 348, 138, 200);
    OnClick(lbDetailsPupils, [this] { details->toggle(); });

    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setGeometry(348, 162, 306, details->height());
    Panel4 = panel;
    AddHeading(QStringLiteral("Overige instellingen"), panel, 8, 4, 290);
    AddLabel(QStringLiteral("De volgende gevens zijn niet verplicht."), panel, 8, 24, 290);
    const QList<QPair<QString, QString>> rows = {
        {QStringLiteral("&Achternaam:"), fields::pupils::LastName},
        {QStringLiteral("Tussenvoegsels:"), fields::pupils::InBetween},
        {QStringLiteral("&Geboren:"), fields::pupils::BornDate},
        {QStringLiteral("Adres:"), fields::pupils::Address},
        {QStringLiteral("Postcode:"), fields::pupils::PostCode},
        {QStringLiteral("Plaats:"), fields::pupils::City},
        {QStringLiteral("Telefoon:"), fields::pupils::Telephone},
    };
    for (int i = 0; i < rows.size(); ++i) {
        const int y = 48 + i * 23;
        auto* l = AddLabel(rows[i].first, panel, 8, y + 2, 110);
        auto* e = AddEdit(pupils, rows[i].second, panel, 120, y, 178);
        e->resize(178, 22);
        LabelEdit(l, e);
    }

    FollowGrowth(details, Panel4, lbDetailsPupils, detailsOpen);
}

} // namespace vnt::cdb
