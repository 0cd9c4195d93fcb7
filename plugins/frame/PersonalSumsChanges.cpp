/*
 * Records each change to a turn's personal sums beside the list it is made on, so that the same
 * changes can be replayed on newer stored text.
 */
#include "plugins/frame/PersonalSumsChanges.h"

#include "foundation/db/FieldNames.h"
#include "foundation/lists/PList.h"
#include "platform/db/Table.h"

namespace vnt::plugin {

void PersonalSumsChanges::add(TPList& list, const QString& sum, const QString& answer) {
    list.AddSum(sum, answer);
    changes_.append({true, sum, answer});
}

void PersonalSumsChanges::remove(TPList& list, const QString& sum) {
    list.DeleteSum(sum);
    changes_.append({false, sum, QString()});
}

QString PersonalSumsChanges::appliedTo(const QString& stored) const {
    TPList list(PersonalSumsSchema);
    list.SetText(stored);
    // Replay keeps the recorded order: a sum added and later removed ends up removed, the reverse
    // order leaves it added.
    for (const Change& change : changes_) {
        if (change.added)
            list.AddSum(change.sum, change.answer);
        else
            list.DeleteSum(change.sum);
    }
    return list.Text();
}

void WritePersonalSumsChanges(db::Table& editedRecord, const PersonalSumsChanges& changes) {
    if (changes.isEmpty())
        return;
    // Reads and writes the same field, so the caller must already have the record in edit.
    db::Field field = editedRecord.fieldByName(fields::psettings::PersonalSums);
    field.setMemo(changes.appliedTo(field.asMemo()));
}

} // namespace vnt::plugin
