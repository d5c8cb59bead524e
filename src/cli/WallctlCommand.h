#pragma once

#include "app/Console.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <span>

class QTextStream;

namespace wall {

class TraceIo;
struct WallctlEnvironment;

namespace cli {

enum Exit { Done = 0, Refused = 1, Usage = 2 };

// One run of a command: the loaded console and what the command line gave.
struct Invocation {
    Console& console;
    QStringList args; // the command's own arguments
    QTextStream& out; // for a command that prints as it goes (serve)
    QTextStream& err;
    const QCommandLineParser& options;
    const WallctlEnvironment& env;
    TraceIo& trace;
    bool traced = false; // --trace: nothing is sent, nothing stored
    bool singleScreen = false;
    std::optional<int> switchType; // --type
    std::optional<int> picture;    // --picture
    QStringList results;           // printed on stdout after the trace
    // A command that ends on its own terms (serve) says its exit code here.
    std::optional<int> exitCode;
    // Puts the console on devices the command opened itself; null puts it
    // back on the trace.
    std::function<void(DeviceIo*)> useDevices;

    QString option(const QString& name) const { return options.value(name); }
    bool hasOption(const QString& name) const { return options.isSet(name); }
};

// A command runs and gives its result, or finds its arguments bad, says so
// and gives nothing (exit 2).
using Handler = std::function<std::optional<CommandResult>(Invocation&)>;

struct Command {
    const char* name; // one word or more ("plan save", "timer add plan")
    int argumentCount;
    const char* synopsis;
    Handler run;
    bool sends = true; // false: works on the file alone, no device is opened
    // Arguments that can be judged before any device is opened: a bad one
    // says so and gives false (exit 2), so that it is not hidden behind a
    // wall link that cannot open.
    std::function<bool(Invocation&)> check = nullptr;
    // A refusal that can be judged before any device is opened: a non-empty
    // reason is said (exit 1) and nothing is opened or sent.
    std::function<QString(Invocation&)> refusal = nullptr;

    QStringList words() const { return QString::fromLatin1(name).split(u' '); }
};

// An option a group of commands adds to the command line.
struct CommandOption {
    const char* name;
    const char* valueName; // null: a switch
    const char* description;
    // The commands it goes with: those whose name starts so; several
    // beginnings are separated by '|' ("ptz press|ptz release").
    const char* appliesTo;
};

// A number, decimal or 0x hex, up to `max`.
std::optional<unsigned> parseNumber(const QString& text, unsigned max);
// A plan number as shown, 1 … 48, as its PlanIndex; or a message and nothing.
std::optional<int> planArgument(Invocation& in, int argument = 0);
// A SourceCode 0 … 11, or a short source name of the board.
std::optional<int> parseSource(const QString& text, int board);
// "Refused: <why>." on a line; a reason that ends in its own mark keeps it.
QString refusedLine(const QString& why);

// The command groups beside the core table.
std::span<const Command> timerCommands();
std::span<const CommandOption> timerOptions();
std::span<const Command> serviceCommands();
std::span<const CommandOption> serviceOptions();
std::span<const Command> popCommands();
std::span<const CommandOption> popOptions();
std::span<const Command> toolCommands();
std::span<const CommandOption> toolOptions();

} // namespace cli
} // namespace wall
