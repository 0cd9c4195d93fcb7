#pragma once

#include "common/sheets/forms/SheetPageParts.h"

#include <QWidget>

class QLabel;

namespace vnt::sheets {

// The diploma page of "Oefenbladen": banners, the congratulation, the texts the pupil
// program fills in ("@naam", "@uitleg1", ...), the diploma's picture and the two
// signatures, on one printed panel that takes no dropped pictures.
class DiplomaSheetPage final : public QWidget {
public:
    DiplomaSheetPage(const QString& caption, const SheetPageHooks& hooks);

    // The diploma's picture: the one the settings name, else the program folder's own.
    void showDiplomaPicture();

    QLabel* SignatureTeacher = nullptr;
    QLabel* SignatureHead = nullptr;

private:
    TWordBankCell* picture_ = nullptr;
};

} // namespace vnt::sheets
