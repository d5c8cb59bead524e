// wallctl serve: the console's periodic tick without a window, on the real
// devices until it is told to stop, or on a virtual clock over a range of
// time to preview what a schedule will do.

#include "WallctlCommand.h"

#include "Wallctl.h"
#include "matrix/MatrixPolling.h"
#include "plans/PeriodicTick.h"
#include "plans/PlanStore.h"
#include "plans/TimerSystem.h"
#include "serial/TraceIo.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <vector>

namespace wall::cli {

namespace {

constexpr int kTickMs = 100;       // the tick's period, as the window's timer
constexpr int kFileCheckMs = 1000; // how often the service looks for edits of the file
constexpr int kSliceMs = 10;       // how soon a wait notices a stop

// Whole seconds only; the virtual trace's "at" lines use milliseconds instead.
QString stamp(const QDateTime& t) {
    return t.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

// Received bytes as the serial display shows them: as hex, or as characters
// with each byte that does not print written \xHH, so that one package stays
// one line.
QString shownBytes(const QByteArray& bytes, bool hex) {
    // In character mode, 41 0D 5C becomes "A\x0D\x5C". A literal backslash is escaped too, so it
    // cannot be mistaken for an escape. In hex mode each byte gets a trailing space: "41 0D 5C ".
    QString text;
    for (const char c : bytes) {
        const auto b = std::uint8_t(c);
        if (hex)
            text += QStringLiteral("%1 ").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        else if (b >= 0x20 && b < 0x7F && b != '\\')
            text += QLatin1Char(char(b));
        else
            text += QStringLiteral("\\x%1").arg(
                QString::number(b, 16).rightJustified(2, u'0').toUpper());
    }
    return text;
}

// One line per thing the tick did, stamped with its moment. A task that
// fired while the wall link was closed says that its frame was not sent.
QStringList eventLines(Console& console, const PeriodicTick::Report& r, bool hex,
                       bool wallLinkOpen = true) {
    QStringList lines;
    const QString at = stamp(r.at);
    const PlanStore& plans = console.plans();
    if (!r.received.isEmpty())
        lines << QStringLiteral("%1 received %2").arg(at, shownBytes(r.received, hex));
    for (const int plan : r.recalled)
        lines << (plans.saved(plan)
                      ? QStringLiteral("%1 remote recall of plan %2 (%3)")
                            .arg(at)
                            .arg(plan + 1)
                            .arg(plans.names().value(plan))
                      : QStringLiteral("%1 remote recall of plan %2: not saved, nothing recalled")
                            .arg(at)
                            .arg(plan + 1));
    for (const int plan : r.noSuchPlan)
        lines << QStringLiteral("%1 remote recall of plan %2: no such plan, nothing recalled")
                     .arg(at)
                     .arg(plan + 1);
    for (const int slot : r.fired) {
        const TimerSystem& task = console.state().timers[size_t(slot)];
        QString line = QStringLiteral("%1 task fired: %2")
                           .arg(at, TimerTasks::taskLine(task, console.english(),
                                                         console.state().settings.CmdForm)
                                        .trimmed());
        // ucCommandParameter counts plans from 1, so 0 becomes -1 and is reported as "no such
        // plan".
        const int plan = task.ucCommandParameter - 1;
        if (task.ucCommand == kPlanRecallCode && (plan < 0 || plan >= kPlanCount))
            line += QStringLiteral(" (no such plan: nothing recalled)");
        else if (task.ucCommand == kPlanRecallCode && !plans.saved(plan))
            line += QStringLiteral(" (plan %1 not saved: nothing recalled)").arg(plan + 1);
        // Only the live service passes the link's state; the virtual run keeps the default of
        // true.
        if (!wallLinkOpen)
            line += QStringLiteral(" (not sent: the wall link is closed)");
        lines << line;
    }
    return lines;
}

void printLines(QTextStream& stream, const QStringList& lines) {
    for (const QString& line : lines)
        stream << line << '\n';
    // The stream is flushed only when something was written, so empty ticks cost no flush.
    if (!lines.isEmpty())
        stream.flush();
}

// Matrix polling resumes when it was on, as the console does at start-up.
void startPolling(Invocation& in) {
    MatrixPolling& polling = in.console.polling();
    // The configuration is read even when polling stays off, so the summary and any later start
    // work from the file's values.
    polling.readConfig();
    if (!in.console.state().settings.matrixRollOn)
        return;
    if (const CommandResult r = polling.start(); !r.ok)
        in.err << QStringLiteral("Matrix polling stays off: %1\n").arg(r.message);
}

QString serviceSummary(Console& console) {
    int live = 0;
    for (const TimerSystem& t : console.state().timers)
        live += t.bEnable == 1;
    return QStringLiteral("Timer system %1, %2 task(s); matrix polling %3.\n")
        .arg(console.state().settings.timerSystemEnabled ? QStringLiteral("on")
                                                         : QStringLiteral("off"))
        .arg(live)
        .arg(console.polling().running() ? QStringLiteral("on") : QStringLiteral("off"));
}

// --- on a virtual clock ---------------------------------------------------

struct Arrival {
    qint64 offsetMs; // from --from
    QByteArray bytes;
};

struct VirtualRange {
    QDateTime from;
    qint64 lengthMs = 0;
    std::vector<Arrival> arrivals; // in order of arrival
};

std::optional<QDateTime> parseMoment(const QString& text) {
    // The seconds form is tried first, then the form with milliseconds. A text that is not a valid
    // local time fits neither and gives nullopt.
    for (const QString& format :
         {QStringLiteral("yyyy-MM-dd hh:mm:ss"), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")}) {
        const QDateTime t = QDateTime::fromString(text, format);
        if (t.isValid())
            return t;
    }
    return std::nullopt;
}

// Why a text is not a moment: its form, or a local time a clock change
// skips.
QString momentProblem(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral(R"(^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}(\.\d{3})?$)"));
    // If the text has the right shape but did not parse, the date or hour itself does not exist.
    return form.match(text).hasMatch()
               ? QStringLiteral("no such local time (a date that does not exist, or an hour "
                                "the clock change skips)")
               : QStringLiteral("a moment \"YYYY-MM-DD hh:mm:ss\"");
}

// The check calls this with warn false and the command with warn true, so warnings about
// out-of-range packages are said once. The order of checks is: both options present, both parse,
// --from not after --until, and --until at most a year past --from.
std::optional<VirtualRange> virtualRange(Invocation& in, bool warn) {
    VirtualRange range;
    std::optional<QDateTime> from, until;
    for (auto [name, moment] : {std::pair{"from", &from}, std::pair{"until", &until}}) {
        const QString option = QLatin1String(name);
        if (!in.hasOption(option)) {
            in.err << QStringLiteral("serve with --trace needs --from and --until "
                                     "(\"YYYY-MM-DD hh:mm:ss\").\n");
            return std::nullopt;
        }
        *moment = parseMoment(in.option(option));
        if (!*moment) {
            in.err << QStringLiteral("Bad --%1 \"%2\": %3.\n")
                          .arg(option, in.option(option), momentProblem(in.option(option)));
            return std::nullopt;
        }
    }
    if (*from > *until) {
        in.err << QStringLiteral("--from %1 is after --until %2.\n")
                      .arg(in.option(QStringLiteral("from")), in.option(QStringLiteral("until")));
        return std::nullopt;
    }
    if (*until > from->addYears(1)) {
        in.err << QStringLiteral("The range from %1 to %2 is over a year; preview at most a "
                                 "year at a time.\n")
                      .arg(in.option(QStringLiteral("from")), in.option(QStringLiteral("until")));
        return std::nullopt;
    }
    range.from = *from;
    range.lengthMs = from->msecsTo(*until);

    static const QRegularExpression form(QStringLiteral(
        R"(^\s*(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}(?:\.\d{3})?)\s+([0-9A-Fa-f ]+)$)"));
    for (const QString& receive : in.options.values(QStringLiteral("receive"))) {
        const QRegularExpressionMatch m = form.match(receive);
        const std::optional<QDateTime> at =
            m.hasMatch() ? parseMoment(m.captured(1)) : std::nullopt;
        const QByteArray bytes =
            m.hasMatch() ? QByteArray::fromHex(m.captured(2).toLatin1()) : QByteArray();
        // An odd count of hex digits is refused. For example, "2026-12-12 00:00:05 FA F5" with
        // --from at midnight gives offset 5000 and the bytes FA F5.
        if (!at || bytes.isEmpty() || m.captured(2).remove(u' ').size() % 2 != 0) {
            in.err << QStringLiteral("Bad --receive \"%1\": a moment \"YYYY-MM-DD hh:mm:ss\" (or "
                                     "with .zzz), then the bytes in hex.\n")
                          .arg(receive);
            return std::nullopt;
        }
        const qint64 offset = from->msecsTo(*at);
        if (warn && (offset < 0 || offset > range.lengthMs))
            in.err << QStringLiteral("The package received at %1 lies outside the range: %2.\n")
                          .arg(m.captured(1), offset < 0 ? QStringLiteral("the first tick reads it")
                                                         : QStringLiteral("no tick reads it"));
        // A package before --from gets offset 0, so the first tick delivers it.
        range.arrivals.push_back({std::max<qint64>(offset, 0), bytes});
    }
    // A stable sort keeps packages given for the same moment in the order they were given.
    std::stable_sort(range.arrivals.begin(), range.arrivals.end(),
                     [](const Arrival& a, const Arrival& b) { return a.offsetMs < b.offsetMs; });
    return range;
}

// One tick each 100 ms of virtual time from --from to --until; a tick that
// waits longer delays the next, as the window's timer does not queue its
// turns. The trace lines of each tick that writes or waits follow one line
// "at <the moment it began>".
CommandResult virtualService(Invocation& in, const VirtualRange& range) {
    TraceIo& trace = in.trace;
    trace.setNow(range.from);
    // Clears trace lines left over from loading, so the first "at" line covers only the first
    // tick.
    trace.clear();
    startPolling(in);
    in.err << serviceSummary(in.console);
    const bool hex = in.hasOption(QStringLiteral("hex"));
    in.console.tick().setCharacterMode(!hex);
    const qint64 start = trace.elapsedMs();
    qint64 lastStep = 0;
    size_t nextArrival = 0;
    int fired = 0, recalled = 0;
    // The offset is read back from the trace clock, so time a tick spent in pauses moves the next
    // tick later. The range is inclusive: seven days, 604800000 ms, allow at most 6048001 ticks.
    for (qint64 offset = 0; offset <= range.lengthMs; offset = trace.elapsedMs() - start) {
        // Every package due at or before this offset goes to the wall link before the tick, so
        // that tick reads it.
        for (;
             nextArrival < range.arrivals.size() && range.arrivals[nextArrival].offsetMs <= offset;
             ++nextArrival)
            trace.receiveNow(kWallLink, range.arrivals[nextArrival].bytes);
        const PeriodicTick::Report report = in.console.tick().tick();
        // Polling steps by virtual offset, at least MatrixPolling::kStepMs apart.
        if (in.console.polling().running() && offset - lastStep >= MatrixPolling::kStepMs) {
            lastStep = offset;
            in.console.polling().step();
        }
        // The moment, what the tick did, then the frames and pauses it took.
        if (!trace.lines().isEmpty())
            in.out << "at "
                   << range.from.addMSecs(offset).toString(
                          QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"))
                   << '\n';
        if (!report.received.isEmpty() || !report.fired.empty())
            printLines(in.out, eventLines(in.console, report, hex));
        if (!trace.lines().isEmpty()) {
            printLines(in.out, trace.lines());
            trace.clear();
        }
        fired += int(report.fired.size());
        recalled += int(report.recalled.size());
        // The next turn: 100 ms after this one began, or at once after a slow tick.
        const qint64 spent = trace.elapsedMs() - start - offset;
        if (spent < kTickMs)
            trace.advance(kTickMs - spent);
    }
    in.err << QStringLiteral("%1 task(s) fired and %2 remote recall(s) from %3 to %4; the file "
                             "is left as it is.\n")
                  .arg(fired)
                  .arg(recalled)
                  .arg(stamp(range.from), stamp(range.from.addMSecs(range.lengthMs)));
    return CommandResult{};
}

// --- on the real devices --------------------------------------------------

bool stopRequested(const Invocation& in) {
    // Without a stop flag, only an empty command loop would end the service; an absent flag counts
    // as never stopping.
    return in.env.stopRequested && in.env.stopRequested->load();
}

// The time stamp and the file's state, to notice an edit made elsewhere.
struct FileMark {
    QDateTime modified;
    qint64 size = -1;
    bool operator==(const FileMark&) const = default;
};
// A missing file gives size -1 and a null time, so deleting the file or creating it counts as a
// change.
FileMark markOf(const QString& path) {
    const QFileInfo info(path);
    return info.exists() ? FileMark{info.lastModified(), info.size()} : FileMark{};
}

CommandResult liveService(Invocation& in) {
    // Both hooks are needed: one makes the devices, and the other hands them to the console.
    if (!in.env.openServiceDevices || !in.useDevices)
        return CommandResult::refused(QStringLiteral("no serial device support in this build"));
    if (in.env.catchStopSignals)
        in.env.catchStopSignals();
    std::unique_ptr<ServiceDevices> devices = in.env.openServiceDevices();
    // The console uses these devices until useDevices(nullptr) at the end, and finish() runs while
    // the console still has them.
    in.useDevices(devices.get());
    Console& console = in.console;
    const auto stamped = [&](const QStringList& lines) {
        const QString at = stamp(console.io().clock().now());
        for (const QString& line : lines)
            in.err << at << ' ' << line << '\n';
        in.err.flush();
    };
    devices->open(console.state());
    // Called at once so that open failures queued by open(state) are said before serving starts.
    stamped(devices->maintain());
    startPolling(in);
    in.err << serviceSummary(console)
           << QStringLiteral("Serving; SIGINT (Ctrl-C) or SIGTERM ends the service.\n");
    in.err.flush();
    const bool hex = in.hasOption(QStringLiteral("hex"));
    console.tick().setCharacterMode(!hex);

    const QString path = console.settings().path();
    FileMark mark = markOf(path);
    QElapsedTimer sinceStep, sinceFileCheck;
    sinceStep.start();
    sinceFileCheck.start();
    while (!stopRequested(in)) {
        // The deadline is set before the tick, so the tick's own time counts toward the 100 ms
        // turn.
        const QDeadlineTimer nextTurn(kTickMs, Qt::PreciseTimer);
        const PeriodicTick::Report report = console.tick().tick();
        if (!report.received.isEmpty() || !report.fired.empty())
            printLines(in.out,
                       eventLines(console, report, hex, console.io().link(kWallLink).isOpen()));
        if (console.polling().running() && sinceStep.elapsed() >= MatrixPolling::kStepMs) {
            sinceStep.restart();
            console.polling().step();
        }
        stamped(devices->maintain());
        // Settings edited in a console while the service runs (tasks, plans,
        // the wall) are taken up; the ports and polling keep theirs.
        if (sinceFileCheck.elapsed() >= kFileCheckMs) {
            sinceFileCheck.restart();
            // Any change in time stamp or size reloads the whole settings file through
            // console.load().
            if (const FileMark now = markOf(path); !(now == mark)) {
                mark = now;
                const StartupReport report = console.load(in.env.executableDir);
                stamped(report.warnings);
                stamped({QStringLiteral("%1 changed: settings taken up. %2")
                             .arg(path, serviceSummary(console).trimmed())});
            }
        }
        while (!stopRequested(in) && !nextTurn.hasExpired())
            QThread::msleep(ulong(std::clamp<qint64>(nextTurn.remainingTime(), 1, kSliceMs)));
    }
    const QStringList notSent = devices->finish();
    stamped(notSent);
    in.useDevices(nullptr);
    in.err << QStringLiteral("The service has stopped.\n");
    // Any line from finish() makes the command end refused, even after a normal stop.
    if (!notSent.isEmpty())
        return CommandResult::refused(QStringLiteral("frames were not sent at the end"));
    return CommandResult{};
}

bool serveCheck(Invocation& in) {
    // --reply is refused, --trace runs validate the range without warnings, and live runs refuse
    // options that only a virtual clock can use.
    if (in.hasOption(QStringLiteral("reply"))) {
        in.err << QStringLiteral("--reply does not go with serve: use --receive with --trace, "
                                 "which gives each package its moment.\n");
        return false;
    }
    if (in.traced)
        return virtualRange(in, false).has_value();
    for (const char* name : {"from", "until", "receive"})
        if (in.hasOption(QLatin1String(name))) {
            in.err << QStringLiteral("--%1 needs --trace: the live service runs on the "
                                     "computer's clock.\n")
                          .arg(QLatin1String(name));
            return false;
        }
    return true;
}

std::optional<CommandResult> serveCommand(Invocation& in) {
    // Without --trace the command runs on the real devices until stopped; with it, the range is
    // parsed again, this time with warnings.
    if (!in.traced)
        return liveService(in);
    const std::optional<VirtualRange> range = virtualRange(in, true);
    if (!range)
        return std::nullopt;
    return virtualService(in, *range);
}

const Command kServiceCommands[] = {
    {"serve", 0,
     "serve         run the timer tasks, remote recalls and matrix polling without a window "
     "until SIGINT or SIGTERM; with --trace, over --from … --until on a virtual clock",
     serveCommand, false, serveCheck},
};

const CommandOption kServiceOptions[] = {
    {"from", "MOMENT", "With --trace serve: the first tick, \"YYYY-MM-DD hh:mm:ss\".", "serve"},
    {"until", "MOMENT", "With --trace serve: the last moment, \"YYYY-MM-DD hh:mm:ss\".", "serve"},
    {"receive", "MOMENT HEX",
     "With --trace serve: a package the wall link receives at a moment, \"YYYY-MM-DD hh:mm:ss "
     "FA F5 …\" (repeatable).",
     "serve"},
    {"hex", nullptr, "With serve: received bytes in hex, as the serial display's hex mode.",
     "serve"},
};

} // namespace

std::span<const Command> serviceCommands() {
    return kServiceCommands;
}

std::span<const CommandOption> serviceOptions() {
    return kServiceOptions;
}

} // namespace wall::cli
