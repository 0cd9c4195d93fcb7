#pragma once

#include <QString>

namespace vnt {

// The user's private temporary folder (mode 0700) under the system's temporary folder,
// without a trailing "/". Created on first use; a folder of that name that is not ours
// (another owner, a symbolic link, or wider rights that cannot be narrowed) is never
// used: a fresh uniquely named folder takes its place. Empty when no private folder
// can be made at all.
QString privateTempFolder();

// The same rule for another folder of this user under the system's temporary folder:
// <temp>/<prefix>-<uid>, or a fresh <temp>/<prefix>-XXXXXX when that name is not ours.
QString privateFolderNamed(const QString& prefix);

// Makes path a private folder of this user (mode 0700) when it is missing; true when it is
// then a real folder (not a link) owned by this user whose rights are, or could be narrowed
// to, 0700. Its parent must exist.
bool ensurePrivateFolder(const QString& path);

// Narrows a file to its owner (0600) when it lies in the private temporary folder. The
// system's writers call it after creating a file there. False when the rights could not
// be set.
bool protectTempFile(const QString& path);

} // namespace vnt
