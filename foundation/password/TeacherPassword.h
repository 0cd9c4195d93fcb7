#pragma once

#include <QString>

namespace vnt {

// The teacher password is kept as a salted, slow one-way hash in options.ini [options] "p":
//   "pbkdf2-sha256$<iterations>$<salt, base64>$<key, base64>"
// The central pupils tool writes it; the pupil program hashes what is typed the same way.

// A fresh hash of plain (new random salt each call); empty for an empty password.
QString HashTeacherPassword(const QString& plain);

// True when plain matches the stored value. A stored value that is not in the hash form
// is a password an earlier installation kept in the clear: it is compared as text, so
// the teacher is let in once more and the central tool replaces it by its hash at its
// next save (see NeedsRehash). An empty stored value matches nothing.
bool VerifyTeacherPassword(const QString& plain, const QString& stored);

// True when the stored value is not (yet) in the hash form, so it must be re-hashed.
bool NeedsRehash(const QString& stored);

} // namespace vnt
