/*
 * Shows the menu of general settings: a column of links, each of which opens its own modal dialog
 * on top of this one. The constructor builds every entry through one local helper, section, which
 * joins a label, its link name and the function that opens the dialog. This form holds no settings
 * and ignores how a dialog was closed; loading and saving are left to the dialogs.
 */
#include "teacher/forms/SetUpForm.h"

#include "teacher/forms/DiplomaTextsForm.h"
#include "teacher/forms/LinkLabel.h"
#include "teacher/forms/PickDiplomaForm.h"
#include "teacher/forms/ReportSettingsForm.h"
#include "teacher/forms/SetMailForm.h"
#include "teacher/forms/SetUpParts.h"
#include "teacher/presentation/SetUpModels.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::teacher {

namespace {

// The dialog lives on the stack and exec() returns only when it is closed, so each opening makes a
// fresh dialog that reads its settings again. The owner keeps it above the menu.
template <typename Dialog> void runModal(QWidget* owner) {
    Dialog dialog(owner);
    dialog.exec();
}

} // namespace

TSetUpForm::TSetUpForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Instellingen Vennolt"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(SettingsTitle(QStringLiteral("Instellingen"), this));

    // An empty anchor means that any click on the label opens the dialog; the HTML link still
    // needs a name, so it gets a fixed one. Heading and text are escaped because they are placed
    // inside HTML. The three-argument arg() fills all places in one pass, so a percent sign in one
    // of the texts is not taken for a place marker.
    const auto section = [&](const QString& heading, const QString& anchor, const QString& text,
                             const auto& open, bool clickAnywhere) {
        auto* label = new LinkLabel(QStringLiteral("<b>%1</b><br><a href=\"%2\">%3</a>")
                                        .arg(heading.toHtmlEscaped(),
                                             anchor.isEmpty() ? QStringLiteral("plaatje") : anchor,
                                             text.toHtmlEscaped()),
                                    this, clickAnywhere);
        // The handler runs long after section has returned, so anchor and open are captured by
        // value.
        connect(label, &LinkLabel::anchorClicked, this, [this, anchor, open](const QString& a) {
            // Case is ignored: "instellingenmail" opens the same dialog as "InstellingenMail". A
            // different link name does nothing.
            if (anchor.isEmpty() || a.compare(anchor, Qt::CaseInsensitive) == 0)
                open(this);
        });
        layout->addWidget(label);
        return label;
    };
    auto* mail = section(QStringLiteral("E-mail account"), QStringLiteral("InstellingenMail"),
                         QStringLiteral("Instellingen voor het versturen van rapportages"),
                         runModal<TSetMailForm>, false);
    mail->setObjectName(QStringLiteral("HTMLabel5"));
    // The only entry without a link name of its own; the empty anchor and the final true belong
    // together, since a click beside the link has no name to compare.
    auto* picture = section(QStringLiteral("Plaatje bij rekendiploma's"), QString(),
                            QStringLiteral("Het plaatje op de rekendiploma's kiezen"),
                            runModal<TPickDiplomaForm>, true);
    picture->setObjectName(QStringLiteral("HTMLabel1"));
    auto* texts = section(kDiplomaTextsCaption, QStringLiteral("DiplomaTeksten"),
                          QStringLiteral("De naam van de school, de handtekeningen en de teksten "
                                         "op de diploma's"),
                          runModal<TDiplomaTextsForm>, false);
    texts->setObjectName(QStringLiteral("HTMLabel3"));
    auto* general = section(QStringLiteral("Algemeen"), QStringLiteral("OvrigeInstellingen"),
                            QStringLiteral("Verslagen, denktijd en toetsstand"),
                            runModal<TReportSettingsForm>, false);
    general->setObjectName(QStringLiteral("HTMLabel2"));

    auto* row = new QHBoxLayout;
    row->addStretch();
    auto* close = new QPushButton(QStringLiteral("Afsluiten"), this);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    row->addWidget(close);
    row->addWidget(SettingsHelpButton(this));
    layout->addSpacing(8);
    layout->addLayout(row);
    // Comes last because the hint is complete only when all entries are in the layout. It sets a
    // minimum width: a hint 350 wide becomes 380, and the height is kept.
    setFixedSize(sizeHint().expandedTo(QSize(380, 0)));
}

} // namespace vnt::teacher
