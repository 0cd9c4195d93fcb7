#include "tools/cdb/forms/MorePage.h"

#include "tools/cdb/core/CdbOptions.h"
#include "tools/cdb/forms/CdbFormParts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace vnt::cdb {

MorePage::MorePage(const TeacherSettings& teacher) {
    auto* passwordLabel = AddLabel(QStringLiteral("&Wachtwoord:"), this, 10, 14, 100);
    edPassword = new QLineEdit(this);
    edPassword->setEchoMode(QLineEdit::Password);
    edPassword->setGeometry(110, 10, 220, 24);
    edPassword->setText(teacher.passwordEditText());
    passwordLabel->setBuddy(edPassword);
    AddNote(QStringLiteral("Vul hier een wachtwoord in als u vanuit de leerlingenmodule makkelijk "
                           "terug wilt naar de lerarenmodule. De knop om terug te keren verschijnt "
                           "alleen in de leerlingenmodule als u hier een wachtwoord heeft "
                           "ingevuld. Maak het wachtwoord leeg om de knop te laten verdwijnen."),
            this, 10, 44, 640, 80);

    cbCanAbort =
        new QCheckBox(QStringLiteral("De leerling mag een oefening voortijdig afbreken"), this);
    cbCanAbort->setGeometry(10, 120, 640, 24);
    cbCanAbort->setChecked(teacher.canAbort());
    AddNote(QStringLiteral("Als een leerling met een oefening aan het werk is, dan moet de "
                           "leerling de oefening eerst helemaal afmaken voordat de leerling met "
                           "de stop-knop kan afbreken. Hier kunt u aangeven of de leerling ook "
                           "voortijdig mag afbreken. De resultaten van de oefening worden wel "
                           "altijd afgezet tegen het totaal aantal opdrachten van de betreffende "
                           "oefening."),
            this, 10, 152, 640, 110);
}

} // namespace vnt::cdb
