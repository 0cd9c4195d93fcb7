/*
 * Lets the user choose the picture for the diplomas and previews it in the diploma's proportions.
 * The file name box is the centre: typing, browsing and the initial value all change its text, and
 * that change refreshes the preview. OK hands the text to ApplyDiplomaPicture, which works with
 * the settings file.
 */
#include "teacher/forms/PickDiplomaForm.h"

#include "foundation/Misc.h"
#include "foundation/XDos.h"
#include "platform/core/Prompter.h"
#include "teacher/forms/SetUpParts.h"
#include "teacher/presentation/SetUpModels.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vnt::teacher {

TPickDiplomaForm::TPickDiplomaForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Plaatje bij diploma"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SettingsTitle(QStringLiteral("Plaatje op de rekendiploma's"), this));
    cellPicture = new QLabel(this);
    // The diploma's picture place is one wide and two high: so is its preview.
    cellPicture->setFixedSize(90, 180);
    cellPicture->setFrameShape(QFrame::Box);
    cellPicture->setAlignment(Qt::AlignCenter);
    layout->addWidget(cellPicture, 0, Qt::AlignHCenter);
    layout->addWidget(new QLabel(QStringLiteral("Kies een plaatje"), this));
    auto* fileRow = new QHBoxLayout;
    edFileName = new QLineEdit(this);
    auto* browse = new QPushButton(QStringLiteral("..."), this);
    fileRow->addWidget(edFileName);
    fileRow->addWidget(browse);
    layout->addLayout(fileRow);
    layout->addWidget(
        SettingsNote(QStringLiteral("Een plaatje met een verhouding van 1:2 (breedte : "
                                    "hoogte) past het best. Het plaatje wordt "
                                    "automatisch passend gemaakt."),
                     this));
    // SettingsButtonRow hands back its OK button through this pointer, so the row must be made
    // before the button is connected.
    QPushButton* ok = nullptr;
    layout->addLayout(SettingsButtonRow(this, &ok));
    connect(ok, &QPushButton::clicked, this, &TPickDiplomaForm::okClicked);
    connect(edFileName, &QLineEdit::textChanged, this, &TPickDiplomaForm::showPicture);
    connect(browse, &QPushButton::clicked, this, [this] {
        FileRequest request;
        request.caption = QStringLiteral("Kies een plaatje");
        request.fileName = edFileName->text();
        request.filter = QStringLiteral("Plaatjes (*.bmp *.png *.jpg *.jpeg);;Alle bestanden (*)");
        const QString chosen = prompter().chooseFile(request);
        // An empty result leaves the present name and preview alone.
        if (!chosen.isEmpty())
            edFileName->setText(chosen);
    });
    // Set only after textChanged is connected, so that the starting picture appears in the preview
    // too.
    edFileName->setText(InitialDiplomaPicture(MainDir(), DiplomaPicture));
    // Measured once all widgets are in the layout; the width is at least 360, while the 0 sets no
    // lower limit on the height.
    setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
}

// Runs on every keystroke, so a half-typed name is normal: until the text names an existing file
// the previous preview stays. A square picture of 300 by 300 is drawn about twice as high as wide.
void TPickDiplomaForm::showPicture(const QString& fileName) {
    if (!QFileInfo(fileName).isFile())
        return;
    const QPixmap picture(fileName);
    // Stretched into the place as the diploma stretches it: a picture of the shape asked
    // for keeps its shape, another shows what the diploma will make of it.
    cellPicture->setPixmap(picture.scaled(cellPicture->contentsRect().size(), Qt::IgnoreAspectRatio,
                                          Qt::SmoothTransformation));
}

// A message from ApplyDiplomaPicture is shown first, but the dialog closes as accepted either way.
void TPickDiplomaForm::okClicked() {
    const QString message = ApplyDiplomaPicture(SettingsIniFile(), edFileName->text());
    if (!message.isEmpty())
        SettingsInfo(message);
    accept();
}

} // namespace vnt::teacher
