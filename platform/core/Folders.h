#pragma once

#include <QString>

namespace vnt {

// The user's documents folder; the home folder when the desktop names none that exists.
QString DocumentsFolder();

// Where a file dialog for a kind of file ("csv", "vntz", ...) opens: the folder last used
// for that kind in this run, else the fallback when it is a folder, else the documents
// folder. Never the process's working folder.
QString StartFolderFor(const QString& kind, const QString& fallback = {});
// Remembers the folder of a file the user chose for that kind.
void RememberFolderFor(const QString& kind, const QString& chosenFile);

// A title made into a file name: characters that folders or other systems do not allow,
// and dots (a dot would be read as the start of an extension), become "-"; blanks at the
// ends go; an empty result is "afdruk".
QString FileNameFromTitle(const QString& title);

} // namespace vnt
