/*
 * Shows one wrapped line of text on an otherwise empty page and fits it to the form's width.
 */
#include "common/sheets/forms/NoSheetPage.h"

#include "common/sheets/forms/SheetPageParts.h"

#include <QLabel>

namespace vnt::sheets {

namespace {
constexpr QRect kNoSheetPlace{12, 12, 410, 60};
} // namespace

NoSheetPage::NoSheetPage(const QString& caption) {
    setObjectName(caption);
    Label7 = MakeLabel(this, QStringLiteral("Label7"), kNoSheetPlace,
                       QStringLiteral("Voor deze oefening is geen oefenblad beschikbaar."),
                       FormFont(13));
    Label7->setWordWrap(true);
}

void NoSheetPage::fitNarrow(bool narrow, int inner) {
    // With inner = 350 the label is 314 wide; it is 80 high instead of 60 because narrower text
    // may wrap onto more lines.
    if (narrow)
        Label7->setGeometry(12, 12, inner - 36, 80);
    else
        Label7->setGeometry(kNoSheetPlace);
}

} // namespace vnt::sheets
