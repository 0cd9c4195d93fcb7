#pragma once

#include <QString>
#include <functional>

namespace vnt {

// Cleans a list file in the temporary folder (GetTempDir()/name): every line holding "{"
// and every empty line is left out. Returns the number of lines kept; 0 when the file
// does not exist (nothing is created); -1 when the file could not be cleaned (read,
// write or delete failed): the file is then left as it was and no copy remains. Should
// only the final rename fail, the cleaned lines stay in "_" + name.
int CleanTempListFile(const QString& name);

// The same for a file in the given folder; removeFile deletes a file and tells whether it
// did (QFile::remove by default).
int CleanListFile(const QString& folder, const QString& name,
                  const std::function<bool(const QString&)>& removeFile = {});

} // namespace vnt
