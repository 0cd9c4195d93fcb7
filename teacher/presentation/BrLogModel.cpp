/*
 * Shows and clears the log entries of the pupil on which the pupils cursor stands. The link to
 * that cursor and the filter on the product name are set once, in the constructor, and the delete
 * goes through the same narrowed table as the view.
 */
#include "teacher/presentation/BrLogModel.h"

#include "foundation/db/DbLocation.h"
#include "foundation/db/FieldNames.h"
#include "platform/core/Prompter.h"
#include "platform/db/Cursor.h"
#include "platform/db/Table.h"

namespace vnt::teacher {

BrLogModel::BrLogModel(db::Table& pupils) {
    log_ = std::make_unique<db::Table>(pupils.database(), tables::log);
    log_->setMasterSource(&pupils, fields::pupils::PupilNo);
    log_->setFilterCallback(
        [](db::Table& entry) { return IsOwnEntry(entry[fields::log::AppName].asString()); });
    log_->setFiltered(true);
    db::openWith(*log_, db::OpenOptions().byIndex(indexes::log::ind_PupilNo));
}

BrLogModel::~BrLogModel() = default;

bool BrLogModel::IsOwnEntry(const QString& appName) {
    return appName.compare(QLatin1String("Vennolt"), Qt::CaseInsensitive) == 0;
}

bool BrLogModel::canDelete() const {
    return log_->isActive() && !log_->isEmpty();
}

QString BrLogModel::DeleteQuestion(const QString& fullName) {
    return QStringLiteral("De regels van het logbestand van ") + fullName +
           QStringLiteral(" verwijderen?");
}

bool BrLogModel::deleteAllAfterConfirmation(const QString& fullName) {
    if (!canDelete())
        return false;
    if (messageDlg(DeleteQuestion(fullName), MessageKind::Confirmation, Button::Yes | Button::No) !=
        Button::Yes)
        return false;
    log_->disableControls();
    try {
        log_->first();
        // Each delete takes the current row out of the filtered range, so the loop needs no next()
        // and ends when no entry of this product is left.
        while (!log_->isEmpty())
            log_->deleteRecord();
    } catch (...) {
        // Controls are switched on again before the exception goes on, or the table's views would
        // stay frozen.
        log_->enableControls();
        throw;
    }
    log_->enableControls();
    return true;
}

} // namespace vnt::teacher
