#pragma once

#include <QString>

namespace vnt {

// Starts a program without waiting for it. parameters is one command-line text; parts in
// double quotes stay together, and no shell ever sees it. An empty folder keeps the
// current one. False when the program could not be started.
bool startProgram(const QString& program, const QString& parameters = {},
                  const QString& folder = {});

// Opens a document, folder or web address with the desktop's default application.
bool openWithDesktop(const QString& fileOrUrl);

} // namespace vnt
