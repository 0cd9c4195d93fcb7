#pragma once

#include "plugins/contract/PluginContract.h"

#include <QString>

namespace vnt {

// Why a plug-in could not be called. The codes follow the system's error numbers of
// the same meaning, so a teacher who reports the message names the cause.
enum class PluginErrorCode : int {
    FileNotFound = 2, // ENOENT: no such file in the program folder
    NotLoadable = 8,  // ENOEXEC: not a library of this system, or it needs a missing symbol
    NotReadable = 13, // EACCES: the file may not be read
    NoMakeForm = 38,  // ENOSYS: the library does not export MakeForm
};

struct PluginError {
    PluginErrorCode code = PluginErrorCode::FileNotFound;
    QString fileName; // the full path
    QString detail;   // the system's own explanation, for the log
    // "DLL fout: <code> <full file name>", the text the pupil program shows.
    QString message() const;
};

// One plug-in library, loaded for exactly one call. The library is unloaded when the
// object goes, also when loading half succeeded or the call failed, so a plug-in keeps
// nothing between calls. No exception leaves this class.
class PluginLibrary {
public:
    explicit PluginLibrary(const QString& filePath);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // Loads the file and resolves MakeForm. On false, error() says why; a library
    // without MakeForm is unloaded again at once and never called.
    bool load();
    const PluginError& error() const { return error_; }

    // Runs MakeForm. False when it ended with an exception; callFailure() then holds
    // its text. Calling an unloaded library does nothing and returns false.
    bool makeForm(std::int32_t aPupilNo, std::int32_t aExerciseNo);
    const QString& callFailure() const { return callFailure_; }

    bool isLoaded() const { return handle_ != nullptr; }
    void unload();

private:
    bool fail(PluginErrorCode code, const QString& detail);

    QString filePath_;
    void* handle_ = nullptr;
    MakeFormProc makeForm_ = nullptr;
    PluginError error_;
    QString callFailure_;
};

} // namespace vnt
