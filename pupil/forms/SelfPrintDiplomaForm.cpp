/*
 * Shows one row for each diploma and lets the child print the earned ones by clicking their names.
 * The constructor builds the rows with disabled labels and reads the pupil's results once; each
 * show then runs FormShow, which turns the earned labels into links. A click ends in GehaaldClick,
 * which fills the texts, calls the printer it was given and logs a successful print. Labels and
 * results are matched by position, tag 1 being index 0.
 */
#include "pupil/forms/SelfPrintDiplomaForm.h"

#include "engine/cell/CellSheet.h"
#include "engine/cell/WordBankCell.h"
#include "engine/core/Colors.h"
#include "foundation/XDos.h"
#include "foundation/db/DbLocation.h"
#include "foundation/db/VntDb.h"
#include "platform/core/Clock.h"
#include "platform/db/DbErrorReport.h"
#include "platform/db/Session.h"
#include "pupil/forms/ChildFormParts.h"
#include "pupil/presentation/PupilTexts.h"

#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace vnt::pupil {

namespace {

constexpr int kClientWidth = 520;
constexpr int kClientHeight = 400;
constexpr int kFirstRowTop = 124;
constexpr int kRowPitch = 34;

constexpr CellSpec kCells[] = {
    {"wcTitle", ChildTitlePlace(kClientWidth), &kChildTitleBar, 0, "Afdrukken diploma's"},
};

// A diploma's name that works as a link once it is enabled.
class DiplomaLabel : public QLabel {
public:
    DiplomaLabel(const QString& text, QWidget* parent, std::function<void()> click)
        : QLabel(text, parent), click_(std::move(click)) {}

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Qt sends the release to the label on which the press began, so the test on rect lets the
        // child slide off the name and let go without printing.
        if (isEnabled() && event->button() == Qt::LeftButton &&
            rect().contains(event->position().toPoint()))
            click_();
    }

private:
    std::function<void()> click_;
};

} // namespace

TSelfPrintDiplomaForm::TSelfPrintDiplomaForm(db::Session& session, int pupilNo,
                                             DiplomaPrinter printer, QWidget* parent)
    : QDialog(parent), session_(session), pupilNo_(pupilNo), printer_(std::move(printer)) {
    setWindowTitle(kSelfPrintCaption);
    SetUpChildForm(*this, kClientWidth, kClientHeight);

    const CellSheet cells(this, kCells);
    wcTitle = cells["wcTitle"];
    lbUnderlined = new QLabel(kSelfPrintUnderlinedText, this);
    lbUnderlined->setFont(FormFont(15));
    lbUnderlined->setGeometry(20, 56, kClientWidth - 40, 22);
    lbClick = new QLabel(kSelfPrintClickText, this);
    lbClick->setFont(FormFont(15));
    lbClick->setGeometry(20, 80, kClientWidth - 40, 22);

    for (const DiplomaRow& row : DiplomaRows()) {
        // The tag sets the height: tag 1 stands at 124, tag 3 at 124 + 2 * 34 = 192.
        const int top = kFirstRowTop + (row.tag - 1) * kRowPitch;
        auto* square = new QFrame(this);
        square->setGeometry(24, top + 5, 14, 14);
        square->setAutoFillBackground(true);
        QPalette green = square->palette();
        green.setColor(QPalette::Window, QColor(0, 160, 0));
        square->setPalette(green);
        // Copied for the lambda, which runs long after the loop's reference to the row has ended.
        const int tag = row.tag;
        auto* label = new DiplomaLabel(QString::fromUtf8(row.caption), this, [this, tag] {
            db::reportingDbErrors([this, tag] { GehaaldClick(tag); });
        });
        label->setObjectName(QString::fromLatin1(row.label));
        label->setFont(FormFont(17, true));
        label->setGeometry(50, top, kClientWidth - 70, 24);
        label->setEnabled(false);
        // Lookups use index tag - 1, so the rows must come in tag order, from 1 and without gaps.
        labels_ << label;
    }

    btOk = new QPushButton(kOkButtonText, this);
    btOk->setGeometry(kClientWidth - 200, kClientHeight - 44, 85, 30);
    btOk->setDefault(true);
    btOeps = new QPushButton(kOepsButtonText, this);
    btOeps->setGeometry(kClientWidth - 105, kClientHeight - 44, 85, 30);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btOeps, &QPushButton::clicked, this, &QDialog::reject);

    diplomas_ = ReadPupilDiplomas(session_, pupilNo_);
}

void TSelfPrintDiplomaForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TSelfPrintDiplomaForm::FormShow() {
    for (int i = 0; i < labels_.size(); ++i) {
        // A missing entry reads as false, so its label simply stays disabled.
        if (!diplomas_.earned.value(i))
            continue;
        QLabel* label = labels_.at(i);
        QFont font = label->font();
        font.setUnderline(true);
        label->setFont(font);
        QPalette blue = label->palette();
        blue.setColor(QPalette::WindowText, Qt::blue);
        label->setPalette(blue);
        label->setCursor(Qt::PointingHandCursor);
        label->setEnabled(true);
    }
}

void TSelfPrintDiplomaForm::GehaaldClick(int tag) {
    const DiplomaRow* row = DiplomaRowOf(tag);
    // The method is public and can be called without a label, so the tag is tested again; an
    // unknown tag, an unearned diploma or an empty printer ends the call quietly.
    if (!row || !diplomas_.earned.value(tag - 1) || !printer_)
        return;
    const DiplomaTexts texts =
        FillDiplomaTexts(MainDir() + QStringLiteral("/vnt.ini"), *row, diplomas_.firstName,
                         diplomas_.percentages.value(tag - 1), currentClock().now().date());
    // Logging follows the print, so a page that was not printed leaves no record.
    if (printer_(texts, this))
        AddLogRecord(session_.database(kCentralAlias), pupilNo_, DiplomaLogAction(*row));
}

} // namespace vnt::pupil
