#pragma once

#include <QString>

namespace vnt::db {
class Table;
}

namespace vnt::teacher {

// What a teacher reads when the text of a memo was changed by another user between the
// moment it was shown and the moment typing began.
extern const QString kChangedMeanwhileText;

// The typing in a memo on one field of a record that other teachers may edit at the same
// time (a map's description, a list's sums). The record's edit is taken when typing begins,
// so that while one teacher types, the record-lock test refuses every other; and a text is
// written back only over the record as it was shown, never over what another user stored
// after that.
class SharedMemo {
public:
    SharedMemo(db::Table& table, const QString& field);

    // The field of the current record as the table holds it (the record's edit, if any).
    QString text() const;

    enum class Start {
        Typing,           // the edit is this memo's; the typed text goes into it
        ChangedMeanwhile, // another user stored another text: nothing was taken, the memo
                          // shows the record's text again and typing starts anew on it
    };
    // Typing begins on the text shown. Takes the record's edit unless the record is already
    // being edited or inserted here; the table's record-lock test throws its refusal when
    // another user holds the record, and then nothing is taken.
    Start startTyping(const QString& shown);
    // The memo's whole text into the record's edit; nothing is posted yet.
    void type(const QString& text);
    // Leaving the memo: the edit this memo took is posted (a record that was already being
    // edited or inserted is posted by its window).
    void finish();
    // Whether the memo's typing goes into the record's edit now.
    bool isTyping() const;

private:
    db::Table& table_;
    QString field_;
    bool typing_ = false;
    bool ownsEdit_ = false;
};

} // namespace vnt::teacher
