/*
 * Builds the environment that runWallctl reads, then runs it with the process arguments and
 * returns its exit code. The environment carries the settings path, an opener for real serial
 * devices for one-shot commands, a service-mode opener, and a stop flag that the signal handler
 * sets. Both streams are flushed before returning so that no buffered output is lost at exit.
 */
#include "Wallctl.h"

#include "CliDevices.h"
#include "app/Console.h"

#include <QCoreApplication>
#include <QTextStream>

#include <atomic>
#include <csignal>

namespace {

// A failed open gives null, with `error` filled by CliDevices::open; the `err` stream is passed on
// to that open.
std::unique_ptr<wall::CommandDevices> openDevices(wall::ConsoleState& state, QString& error,
                                                  QTextStream& err) {
    auto io = std::make_unique<wall::CliDevices>();
    if (!io->open(state, error, err))
        return nullptr;
    return io;
}

// Set by SIGINT and SIGTERM: the service ends after the tick under way.
std::atomic<bool> stopRequested{false};

// Does nothing but set the flag; the service reads it between ticks.
extern "C" void requestStop(int) {
    stopRequested.store(true);
}

// Runs only when the service calls env.catchStopSignals; before that, SIGINT and SIGTERM keep
// their default action.
void catchStopSignals() {
    struct sigaction action {};
    action.sa_handler = requestStop;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGINT, SIGTERM})
        sigaction(signal, &action, nullptr);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("wallctl"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    wall::WallctlEnvironment env;
    env.defaultSettingsPath = wall::defaultSettingsPath();
    env.executableDir = QCoreApplication::applicationDirPath();
    env.openDevices = [&err](wall::ConsoleState& state, QString& error) {
        return openDevices(state, error, err);
    };
    env.openServiceDevices = [] {
        return std::make_unique<wall::CliDevices>(wall::CliDevices::Mode::Service);
    };
    env.stopRequested = &stopRequested;
    env.catchStopSignals = catchStopSignals;
    const int code = wall::runWallctl(QCoreApplication::arguments(), out, err, env);
    out.flush();
    err.flush();
    return code;
}
