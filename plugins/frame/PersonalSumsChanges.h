#pragma once

#include <QList>
#include <QString>

namespace vnt {
class TPList;
namespace db {
class Table;
} // namespace db
} // namespace vnt

namespace vnt::plugin {

// What a turn did to the pupil's personal sums: the sums it added (with the answer given)
// and the sums it took out, in order. The turn reads its own copy of the list while it
// runs; at its end these changes are made again on the list as the settings record holds it
// then, so sums another program added or removed meanwhile stay as that program left them.
class PersonalSumsChanges {
public:
    // Adds the sum to the turn's own list and remembers the change.
    void add(TPList& list, const QString& sum, const QString& answer);
    // Takes the sum out of the turn's own list and remembers the change.
    void remove(TPList& list, const QString& sum);

    bool isEmpty() const { return changes_.isEmpty(); }
    // The stored list text with the turn's changes made on it (ageing included).
    QString appliedTo(const QString& stored) const;

private:
    struct Change {
        bool added = false;
        QString sum;
        QString answer;
    };
    QList<Change> changes_;
};

// Makes the turn's changes on the PersonalSums of a settings record being edited: the edit
// read the record under its lock, so the list written is the newest one with the turn's
// changes on it. A turn that changed nothing leaves the field alone.
void WritePersonalSumsChanges(db::Table& editedRecord, const PersonalSumsChanges& changes);

} // namespace vnt::plugin
