#pragma once

#include <QString>
#include <memory>

class QLibrary;

namespace vnt {

// The mail library is a shared library of its own in the program folder, loaded at run
// time by name. Its one entry sends a message; every text is UTF-8 and nul-terminated:
//   extern "C" int _MailThis(const char* subject, const char* body, const char* recipient,
//                            const char* recipient2, int flags, const char* mailIniPath);
// It returns 0 only when the server took the message. A library may also export
//   extern "C" const char* _MailLastError();
// the reason of the calling thread's last failure, which never holds the password.
using MailThisFunction = int (*)(const char*, const char*, const char*, const char*, int,
                                 const char*);
using MailLastErrorFunction = const char* (*)();

// The file name of the mail library in the program folder.
inline constexpr const char* kMailLibraryFileName = "mailit.so";

class MailLibrary {
public:
    MailLibrary();
    ~MailLibrary();
    MailLibrary(const MailLibrary&) = delete;
    MailLibrary& operator=(const MailLibrary&) = delete;

    // Why a load failed, as the system's error number of the same meaning (the numbers the
    // plug-in loader shows too).
    enum ErrorCode : int {
        FileNotFound = 2, // ENOENT
        NotLoadable = 8,  // ENOEXEC: not a library, or it needs a missing symbol
        NotReadable = 13, // EACCES
        NoEntry = 38,     // ENOSYS: _MailThis is not exported
    };

    // Loads the library and binds its entry; false with the code (and the loader's own
    // explanation, for a log) when either fails.
    bool load(const QString& path, int* errorCode = nullptr, QString* detail = nullptr);
    bool isBound() const { return mailThis_ != nullptr; }
    // Calls the entry when it is bound; does nothing otherwise.
    void mailThis(const QString& subject, const QString& body, const QString& recipient,
                  const QString& recipient2, int flags, const QString& mailIniPath) const;
    // Calls the entry and gives its result: 0 when the message was taken; -1 when nothing is
    // bound. The reason of a failure, when the library tells it, goes into reason.
    int send(const QString& subject, const QString& body, const QString& recipient,
             const QString& recipient2, int flags, const QString& mailIniPath,
             QString* reason = nullptr) const;
    void unload();

private:
    std::unique_ptr<QLibrary> library_;
    MailThisFunction mailThis_ = nullptr;
    MailLastErrorFunction lastError_ = nullptr;
};

} // namespace vnt
