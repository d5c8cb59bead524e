#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>

#include "serial/DeviceIo.h"

class QTextStream;

namespace wall {

struct ConsoleState;

// The devices a command sends on for real.
class CommandDevices : public DeviceIo {
public:
    // The command has ended: waits a bounded time for what is queued to go
    // out, then says what was not sent (a lost link, frames still queued,
    // frames for a closed device), one line each. Empty: everything went out.
    virtual QStringList finish() = 0;
};

// Opens the real serial devices for the loaded settings, or returns null and
// fills `error` with the reason.
using DeviceOpener = std::function<std::unique_ptr<CommandDevices>(ConsoleState&, QString& error)>;

// The devices of the service (wallctl serve), which runs until it is told
// to stop: a link that is lost or cannot be opened is said and tried again
// every few seconds, and the service goes on meanwhile.
class ServiceDevices : public CommandDevices {
public:
    // Opens every configured device; what does not open is said and retried.
    virtual void open(ConsoleState& state) = 0;
    // Between ticks: what happened to the links since the last call (a
    // loss, a link back, frames not sent), one line each, and a retry of
    // every closed link when it is due.
    virtual QStringList maintain() = 0;
    // finish(): the service ends; what is queued goes out within a bounded
    // time, then the devices close; what was not sent and not said before is
    // said.
};
using ServiceOpener = std::function<std::unique_ptr<ServiceDevices>()>;

struct WallctlEnvironment {
    QString defaultSettingsPath;
    QString executableDir;
    DeviceOpener openDevices; // null: no serial support in this build
    // The service's devices, which reopen a lost link by themselves.
    ServiceOpener openServiceDevices; // null: no serial support in this build
    // The local time; null: the system's. Tests fix "today" with it.
    std::function<QDateTime()> now;
    // Set from a signal handler: the service ends after the tick under way.
    const std::atomic<bool>* stopRequested = nullptr;
    // Called by the service as it starts: from then on SIGINT and SIGTERM
    // set stopRequested instead of ending the process at once.
    std::function<void()> catchStopSignals;
};

// Runs one wallctl command line (arguments[0] is the program name). Trace
// lines and results go to `out`, messages to `err`. Returns the exit code:
// 0 done; 1 refused or failed, wholly or in part (a link lost, frames not
// sent, a setting not stored; `err` says which); 2 bad command line.
int runWallctl(const QStringList& arguments, QTextStream& out, QTextStream& err,
               const WallctlEnvironment& env);

} // namespace wall
