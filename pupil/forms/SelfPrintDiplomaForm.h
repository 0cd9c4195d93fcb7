#pragma once

#include "pupil/presentation/SelfPrintDiploma.h"

#include <QDialog>
#include <QList>
#include <functional>

class QLabel;
class QPushButton;

namespace vnt {
class TWordBankCell;
namespace db {
class Session;
}
} // namespace vnt

namespace vnt::pupil {

// Prints a diploma with its texts on the worksheet form's diploma page, owned by owner;
// true only when the page was printed.
using DiplomaPrinter = std::function<bool(const DiplomaTexts& texts, QWidget* owner)>;

// "Afdrukken diploma's": the six diplomas; the earned ones are links that print them.
class TSelfPrintDiplomaForm : public QDialog {
    Q_OBJECT
public:
    TSelfPrintDiplomaForm(db::Session& session, int pupilNo, DiplomaPrinter printer,
                          QWidget* parent = nullptr);

    // Makes the earned diplomas links.
    void FormShow();
    // A click on the label of a tag: prints that diploma and logs it when it was printed.
    void GehaaldClick(int tag);

    // The label of a tag (1 .. 6).
    QLabel* label(int tag) const { return labels_.value(tag - 1); }

    TWordBankCell* wcTitle = nullptr;
    QLabel* lbUnderlined = nullptr;
    QLabel* lbClick = nullptr;
    QPushButton* btOk = nullptr;
    QPushButton* btOeps = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    db::Session& session_;
    int pupilNo_;
    DiplomaPrinter printer_;
    PupilDiplomas diplomas_;
    QList<QLabel*> labels_;
};

} // namespace vnt::pupil
