/*
 * Chains the central tables as master and detail: the current group selects the pupils, and the
 * current pupil selects the log lines. Handlers set in the constructor number new records and can
 * veto a delete by throwing DeleteRefused, which the two delete methods turn into false. Adding,
 * moving and deleting first settle a pending edit, by a post or, when the record to delete is
 * still new, by a cancel. The group delete and the pupil handler share the flag askPupilDelete_.
 */
#include "tools/cdb/core/CentralTables.h"

#include "foundation/db/FieldNames.h"
#include "foundation/db/VntDb.h"
#include "platform/core/Prompter.h"
#include "platform/db/Cursor.h"
#include "platform/db/Session.h"

namespace vnt::cdb {

using db::Table;

namespace {
const QString kPupilMapNo = fields::pmaps::PupilMapNo;
const QString kOrderNo = fields::pmaps::OrderNo;
const QString kPupilNo = fields::pupils::PupilNo;

void warn(const QString& text) {
    messageDlg(text, MessageKind::Warning, Button::Ok);
}
} // namespace

QStringList PeriodCaptions() {
    return {QStringLiteral("dagen"),    QStringLiteral("weken"),     QStringLiteral("maanden"),
            QStringLiteral("zondag"),   QStringLiteral("maandag"),   QStringLiteral("dinsdag"),
            QStringLiteral("woensdag"), QStringLiteral("donderdag"), QStringLiteral("vrijdag"),
            QStringLiteral("zaterdag")};
}

// The positions pair with PeriodCaptions(): index 3 is "zondag" there and "4" here, so both lists
// must keep the same length and order.
QStringList PeriodValues() {
    QStringList values;
    for (int value = 1; value <= 10; ++value)
        values << QString::number(value);
    return values;
}

void AssignNewGroupNumbers(Table& group) {
    db::Database& central = group.database();
    group[kPupilMapNo].setInteger(GetNextNo(central));
    group[kOrderNo].setInteger(GetNextNo(central));
}

void AssignNewPupilNumbers(Table& pupil, Table* currentGroup) {
    pupil[kPupilNo].setInteger(GetNextNo(pupil.database()));
    // An inactive or empty group table has no current record to take a number from; the pupil then
    // gets no group here.
    if (currentGroup && currentGroup->isActive() && !currentGroup->isEmpty())
        pupil[kPupilMapNo].setInteger((*currentGroup)[kPupilMapNo].asInteger());
}

// A master must exist before the detail that takes its pointer: groups before pupils, pupils
// before log. The second group view gets no links and no handlers, so moving through it leaves the
// pupil list alone.
CentralTables::CentralTables(db::Database& central, QObject* parent)
    : QObject(parent), central_(central) {
    pupilMaps_ = std::make_unique<Table>(central, tables::pmaps);
    pupilMaps_->onNewRecord = [](Table& group) { AssignNewGroupNumbers(group); };
    pupilMaps_->beforeDelete = [this](Table& group) { groupBeforeDelete(group); };

    pupilMaps2_ = std::make_unique<Table>(central, tables::pmaps);

    pupils_ = std::make_unique<Table>(central, tables::pupils);
    pupils_->setMasterSource(pupilMaps_.get(), kPupilMapNo);
    AddFullNameField(*pupils_);
    pupils_->onNewRecord = [this](Table& pupil) { AssignNewPupilNumbers(pupil, pupilMaps_.get()); };
    pupils_->beforeDelete = [this](Table& pupil) { pupilBeforeDelete(pupil); };

    log_ = std::make_unique<Table>(central, tables::log);
    log_->setMasterSource(pupils_.get(), kPupilNo);
}

// The tables are destroyed in reverse order of declaration, log first and groups last, so a detail
// does not outlive its master.
CentralTables::~CentralTables() = default;

void CentralTables::open() {
    db::openWith(*pupilMaps_, db::OpenOptions().byFields(kOrderNo));
    db::openWith(*pupilMaps2_, db::OpenOptions().forReading().byFields(kOrderNo));
    // The field that links pupils to their group leads the order; within one group the first name
    // sorts, and the pupil number settles equal first names.
    db::openWith(*pupils_, db::OpenOptions().byFields(
                               FieldOrder({fields::pupils::PupilMapNo, fields::pupils::FirstName,
                                           fields::pupils::PupilNo})));
}

void CentralTables::openLog() {
    if (!log_->isActive())
        db::openWith(*log_, db::OpenOptions().forReading().byFields(kPupilNo));
}

void CentralTables::close() {
    // Details close before their masters; the log is tested because openLog() may not have run.
    if (log_->isActive())
        log_->close();
    pupils_->close();
    pupilMaps2_->close();
    pupilMaps_->close();
}

void CentralTables::postPending() {
    if (pupilMaps_->isEditing())
        pupilMaps_->post();
    if (pupils_->isEditing())
        pupils_->post();
}

void CentralTables::newGroup() {
    postPending();
    pupilMaps_->append();
}

void CentralTables::newPupil() {
    postPending();
    pupils_->append();
    newPupilsAdded_ = true;
}

bool CentralTables::anyPupilOfGroupLocked() {
    if (pupils_->isEmpty())
        return false;
    const db::Bookmark mark = pupils_->bookmark();
    bool locked = false;
    for (pupils_->first(); !pupils_->eof() && !locked; pupils_->next())
        locked = pupils_->isRecordLocked();
    // The scan moved the current pupil, also when it stopped early at a lock; the bookmark brings
    // it back.
    pupils_->gotoBookmark(mark);
    return locked;
}

bool CentralTables::deleteGroup() {
    Table& groups = *pupilMaps_;
    if (groups.state() == Table::State::Insert) {
        groups.cancel();
        return true;
    }
    if (pupils_->isEditing())
        pupils_->post();
    if (groups.isEmpty())
        return false;
    // A pupil of the group that another user edits would stop the delete half-way.
    if (groups.isRecordLocked() || anyPupilOfGroupLocked()) {
        warn(QStringLiteral("Er zijn andere gebruikers aan het werk met de gekozen groep."));
        return false;
    }
    if (groups.isEditing())
        groups.post();
    // groupBeforeDelete() removes the pupils through the same handler that asks about a single
    // pupil, so that question is off during this delete. Each way out, a refusal or another
    // exception included, must switch it on again.
    askPupilDelete_ = false;
    bool deleted = false;
    try {
        groups.deleteRecord();
        deleted = true;
    } catch (const DeleteRefused&) {
    } catch (...) {
        askPupilDelete_ = true;
        throw;
    }
    askPupilDelete_ = true;
    return deleted;
}

void CentralTables::groupBeforeDelete(Table& group) {
    if (group.recordCount() <= 1) {
        warn(QStringLiteral("U moet minstens één leerlingengroep houden."));
        throw DeleteRefused();
    }
    const int count = pupils_->recordCount();
    const QString question = QStringLiteral("Deze leerlingengroep bestaat uit ") +
                             QString::number(count) +
                             QStringLiteral(" leerling(en). Wilt u deze verwijderen?");
    if (messageDlg(question, MessageKind::Confirmation, Button::Yes | Button::No) != Button::Yes)
        throw DeleteRefused();
    // The master link limits this table to the current group, so emptying it leaves the pupils of
    // other groups alone.
    while (!pupils_->isEmpty()) {
        pupils_->first();
        pupils_->deleteRecord();
    }
}

bool CentralTables::deletePupil() {
    Table& pupils = *pupils_;
    if (pupils.state() == Table::State::Insert) {
        pupils.cancel();
        return true;
    }
    if (pupils.isEmpty())
        return false;
    if (pupils.isRecordLocked()) {
        warn(QStringLiteral("Er zijn andere gebruikers aan het werk met de gekozen leerling."));
        return false;
    }
    if (pupils.isEditing())
        pupils.post();
    try {
        pupils.deleteRecord();
    } catch (const DeleteRefused&) {
        return false;
    }
    return true;
}

void CentralTables::pupilBeforeDelete(Table&) {
    if (askPupilDelete_ && !askYesNo(QStringLiteral("Wilt u deze leerling verwijderen?")))
        throw DeleteRefused();
}

bool CentralTables::moveGroup(int direction) {
    Table& groups = *pupilMaps_;
    postPending();
    if (groups.isEmpty())
        return false;
    const int moved = groups[kPupilMapNo].asInteger();
    const int movedOrder = groups[kOrderNo].asInteger();
    if (direction < 0)
        groups.prior();
    else
        groups.next();
    // Stepping past either end means there is no neighbour; the cursor goes back to the group it
    // started on.
    if ((direction < 0 && groups.bof()) || (direction > 0 && groups.eof())) {
        groups.locate(kPupilMapNo, {moved});
        return false;
    }
    // Example: group 7 has order 3 and its neighbour 9 has order 5. Group 9 gets 3 first, then
    // group 7 gets 5. The order field also sorts the table, so the group is found again by its
    // number, not by position.
    const int otherOrder = groups[kOrderNo].asInteger();
    groups.edit();
    groups[kOrderNo].setInteger(movedOrder);
    groups.post();
    groups.locate(kPupilMapNo, {moved});
    groups.edit();
    groups[kOrderNo].setInteger(otherOrder);
    groups.post();
    groups.locate(kPupilMapNo, {moved});
    return true;
}

void CentralTables::pupilGroupChosen() {
    if (pupils_->isEditing())
        pupils_->post();
    pupils_->refresh();
}

void CentralTables::refreshGroupChoice() {
    pupilMaps2_->refresh();
}

} // namespace vnt::cdb
