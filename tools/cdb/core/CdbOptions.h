#pragma once

#include <QString>

namespace vnt::cdb {

// The central tool's own options, kept in options.ini [options] of its program folder.
struct TZAXOCFG {
    QString EdexPath;               // folder of the last imported export, with its "/"
    bool ExtraGroupOptions = false; // the group details panel was open
    bool ExtraPupilOptions = false; // the pupil details panel was open
};

// options.ini in the tool's program folder.
QString OptionsFileName(const QString& mainDir);

// Reads the three options; the values already in cfg serve as defaults for the panels.
void LoadOptions(const QString& fileName, TZAXOCFG& cfg);
// Writes the three options into the file as it is on disk now, so keys written one at a
// time before (the password, the abort switch) stay; false when it could not be saved.
bool SaveOptions(const QString& fileName, const TZAXOCFG& cfg);

// The two settings of the "Meer" tab that the pupil program and the exercises read: the
// teacher password (only ever as its salted hash) and the abort switch.
class TeacherSettings {
public:
    // What the password edit shows while the stored password is untouched: the same fixed
    // characters whatever the password, so nothing of it is ever shown.
    static const QString kPasswordPlaceholder;

    static TeacherSettings read(const QString& fileName);

    bool hasPassword() const { return !stored_.isEmpty(); }
    // The edit's text at start: the placeholder when a password is kept, else empty.
    QString passwordEditText() const;
    bool canAbort() const { return canAbort_; }

    // Writes "p" and "canabort". A changed edit stores the hash of its text, an emptied
    // edit removes the password, the untouched placeholder keeps the stored value, and a
    // password an earlier installation kept in the clear is replaced by its hash. False
    // when the file could not be saved.
    bool write(const QString& fileName, const QString& passwordEditText, bool canAbort) const;
    // The value write() stores under "p" for this edit text.
    QString valueToStore(const QString& passwordEditText) const;

private:
    QString stored_;
    bool canAbort_ = false;
};

} // namespace vnt::cdb
