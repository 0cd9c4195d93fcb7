#include "teacher/presentation/SharedMemo.h"

#include "platform/db/Table.h"

namespace vnt::teacher {

const QString kChangedMeanwhileText =
    QStringLiteral("Deze tekst is intussen door een andere gebruiker gewijzigd. U ziet nu de "
                   "nieuwe tekst.");

SharedMemo::SharedMemo(db::Table& table, const QString& field) : table_(table), field_(field) {
}

QString SharedMemo::text() const {
    if (!table_.isActive() || !table_.hasField(field_) || (table_.isEmpty() && !table_.isEditing()))
        return {};
    return table_.fieldByName(field_).asString();
}

SharedMemo::Start SharedMemo::startTyping(const QString& shown) {
    typing_ = false;
    ownsEdit_ = false;
    if (table_.isEditing()) {
        // Edited or inserted here already: the buffer is what this window shows.
        typing_ = true;
        return Start::Typing;
    }
    // The edit reads the record afresh under its lock.
    table_.edit();
    if (text() != shown) {
        table_.cancel();
        return Start::ChangedMeanwhile;
    }
    typing_ = true;
    ownsEdit_ = true;
    return Start::Typing;
}

void SharedMemo::type(const QString& text) {
    if (!isTyping())
        return;
    if (table_.fieldByName(field_).asString() != text)
        table_.fieldByName(field_).setString(text);
}

void SharedMemo::finish() {
    if (ownsEdit_ && table_.isEditing())
        table_.post(); // a refused post keeps the edit, and the typing in it
    typing_ = false;
    ownsEdit_ = false;
}

bool SharedMemo::isTyping() const {
    return typing_ && table_.isEditing();
}

} // namespace vnt::teacher
