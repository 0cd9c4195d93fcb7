#pragma once

namespace vnt {

// Loads Qt's own Dutch texts (qtbase_nl from the Qt translations package), so the standard
// file, print and message dialogs speak Dutch beside the programs' own captions. Every
// program calls it once after creating its application; the plug-ins share it. False when
// the translations are not installed: the dialogs then stay in English.
bool InstallDutchQtTranslations();

} // namespace vnt
