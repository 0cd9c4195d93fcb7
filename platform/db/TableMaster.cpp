#include "platform/db/Table.h"

#include "platform/db/DbError.h"
#include "platform/db/FieldList.h"

// The table cursor: the master link of a detail table.

namespace vnt::db {

void Table::setMasterSource(Table* master, const QString& masterFields,
                            const QString& detailFields) {
    if (master_)
        master_->details_.removeAll(QPointer<Table>(this));
    master_ = master;
    masterFields_ = splitFieldList(masterFields);
    detailFields_ = splitFieldList(detailFields.isEmpty() ? masterFields : detailFields);
    if (masterFields_.size() != detailFields_.size())
        throw DbError(DbError::Code::Other,
                      QStringLiteral("De koppelvelden van de tabel \"%1\" passen niet bij elkaar.")
                          .arg(tableName_));
    if (master_)
        master_->details_ << QPointer<Table>(this);
    if (isActive()) {
        checkBrowseMode();
        linkValues_ = masterValues(&masterEmpty_);
        load();
        first();
    }
}

QVariantList Table::masterValues(bool* empty) const {
    QVariantList values;
    *empty = true;
    if (!master_ || !master_->isActive())
        return values;
    if (!master_->isEditing() && master_->isEmpty())
        return values;
    if (master_->state() == State::Insert)
        return values;
    *empty = false;
    for (const QString& name : masterFields_)
        values << master_->fieldValue(master_->fieldIndex(name));
    return values;
}

// The rows are read when the detail is next read (readView), not here: a master walked
// to fill a list moves many times between two reads of its details.
void Table::masterChanged() {
    if (!isActive())
        return;
    bool empty = false;
    const QVariantList values = masterValues(&empty);
    if (empty == masterEmpty_ && values == linkValues_)
        return;
    if (isEditing())
        cancel();
    linkValues_ = values;
    masterEmpty_ = empty;
    viewUnread_ = true;
    whereOfOpen_ = false;
    keyedLookupsUnread_ = 0;
    placeAfterRead_ = -1;
    emit viewChanged();
    recordChanged();
}

} // namespace vnt::db
