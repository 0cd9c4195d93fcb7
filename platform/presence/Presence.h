#pragma once

#include "platform/lock/FileLock.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class QLocalServer;

namespace vnt {

// How the programs of the system find each other on one desktop of a user (the account and
// its display: two sessions of one account side by side, or on a terminal server, each have
// their own programs, as each has its own windows):
// - a named lock held for the life of a program (a second copy sees it is taken);
// - a presence under a window title ("Vennolt leerling"), which other programs can ask
//   about and send a small message to, such as the request to show and raise the window.
// Everything lives in a private runtime folder of the user (mode 0700); the kernel releases the
// locks of a program that ends or crashes, and a stale socket is replaced by the next owner.
class Presence {
public:
    // The runtime folder: $VNT_RUNTIME_DIR, else $XDG_RUNTIME_DIR/vennolt when that folder
    // is this user's own and no other account may write in it, else
    // fallbackRuntimeBase()/vennolt. Made with mode 0700 on first use; a vennolt folder
    // that is not a private folder of this user is never used. Empty when there is none:
    // then nothing can be claimed or announced.
    static QString runtimeFolder();
    // The user's runtime folder where the session names none, in a place no other account
    // can take first: /run/user/<uid> when it is this user's, else <home>/.vennolt-run-<host>
    // (mode 0700, checked owner and mode) in a home no other account may write in. The
    // same folder at every start; empty when none can be had.
    static QString fallbackRuntimeBase();
    // Called by every program before its application object: without a runtime folder of
    // its own in $XDG_RUNTIME_DIR it is set to fallbackRuntimeBase(), so Qt uses that
    // folder instead of warning at each use, and the programs of one user meet there.
    static void setUpRuntimeFolder();
    static void setRuntimeFolderForTests(const QString& folder);
    // The desktop this program shows its windows on: the Wayland display, else the X
    // display without its screen number, else the login session; empty when none is known
    // (then the programs of the account meet as one desktop).
    static QString desktopSession();

    // True when a live program holds the presence under this title.
    static bool isPresent(const QString& title);
    // Sends a message code to the program present under title; false when none listens.
    static bool send(const QString& title, int code, int timeoutMs = 1000);
};

// A named lock held as long as the object lives; one live program at a time holds a name.
class NamedLock {
public:
    // False when another live program holds the name.
    bool tryAcquire(const QString& name);
    bool isHeld() const { return held_; }
    void release();

private:
    FileLock lock_;
    bool held_ = false;
};

// Announces this program under a title and receives the messages sent to it.
class PresenceAnnouncement : public QObject {
    Q_OBJECT
public:
    explicit PresenceAnnouncement(QObject* parent = nullptr);
    ~PresenceAnnouncement() override;

    // False when another live program already announces this title.
    bool announce(const QString& title);
    void withdraw();
    QString title() const { return title_; }

signals:
    void messageReceived(int code);

private:
    void acceptConnection();

    QString title_;
    FileLock lock_;
    QLocalServer* server_ = nullptr;
};

} // namespace vnt
