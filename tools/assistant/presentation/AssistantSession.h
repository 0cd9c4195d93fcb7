#pragma once

#include "foundation/db/DbLocation.h"
#include "tools/assistant/core/AssistantSettings.h"
#include "tools/assistant/presentation/MaintenanceRun.h"

#include <QDateTime>
#include <QString>
#include <exception>
#include <memory>

namespace vnt::db {
class Session;
class Table;
class TableLock;
} // namespace vnt::db

namespace vnt::assistant {

// What the assistant holds while its window is open: the two databases bound by the
// location rule, the sentinel table gp of the product database open exclusively (so no
// pupil or teacher program works meanwhile), and the settings of vnt.ini.
class AssistantSession {
public:
    AssistantSession(db::Session& session, const QString& mainDir);
    ~AssistantSession();

    // The start-up: the settings are read, both databases bound, gp opened exclusively and
    // the number to keep checked. Empty when it succeeded; otherwise the one message to
    // show, and Start stays off.
    QString open();
    bool isOpen() const { return open_; }

    AssistantSettings& settings() { return settings_; }
    const AssistantSettings& settings() const { return settings_; }

    // The run for the values the window shows. Sets `refusal` to the message to show (the
    // count is no number, or it would delete every result) and changes nothing then.
    RunOptions prepareRun(const AssistantSettings& shown, const QDateTime& now,
                          QString& refusal) const;
    // Where the copies of the product database go: backup/ of the program folder, which
    // the installation gives to the accounts that may run the assistant.
    QString backupFolder() const;

    db::Session& session() { return session_; }
    // Binds another session (a run's own, on its own thread) to the places this one was
    // bound to at the start-up.
    void bindRunSession(db::Session& runSession) const;

    // Every way out: gp is closed and the settings are written back, also when the start
    // failed. Runs once.
    void close();

private:
    db::Session& session_;
    QString mainDir_;
    AssistantSettings settings_;
    DbLocation location_;
    std::unique_ptr<db::Table> gp_;
    std::unique_ptr<db::TableLock> gpLock_; // gp held by its lock alone, in a damaged file
    bool open_ = false;
    bool closed_ = false;
};

// The start-up message for an error: another program holding a table (engine error
// 11013), any other engine error by its number, or any other error by its own message.
QString StartUpMessage(std::exception_ptr error);

// Tells the error that stopped a Start in an error box: a database error with the engine's
// message, any other by its own message.
void ReportRunError(std::exception_ptr error);

} // namespace vnt::assistant
