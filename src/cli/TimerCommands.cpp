// wallctl timer …: the timer dialog's task table from a shell.

#include "WallctlCommand.h"

#include "plans/PeriodicTick.h"
#include "plans/PlanStore.h"
#include "plans/TimerSystem.h"

#include <QRegularExpression>
#include <QTextStream>

#include <array>

namespace wall::cli {

namespace {

// The repeat kinds in the order of the dialog's list (RepeatTimeSel).
constexpr std::array<const char*, 7> kRepeatNames = {"once", "minute", "hour", "day",
                                                     "week", "month",  "year"};

// The dialog's choosers as it opens (today, 00:00:00, every day), then the
// options: --date as the date picker sets year, month, day and weekday,
// --weekday after it. A bad option is said and gives nothing.
std::optional<TaskSchedule> scheduleOf(Invocation& in) {
    TaskSchedule when;
    QDate date = in.console.io().clock().now().date();
    if (in.hasOption(QStringLiteral("date"))) {
        // QDate::fromString with Qt::ISODate accepts only a real calendar day, so text in the
        // wrong form and a day past the month's end, such as the 31st of a 30-day month, both give
        // an invalid date and are refused.
        date = QDate::fromString(in.option(QStringLiteral("date")), Qt::ISODate);
        if (!date.isValid()) {
            in.err << QStringLiteral("Bad --date \"%1\": a date YYYY-MM-DD.\n")
                          .arg(in.option(QStringLiteral("date")));
            return std::nullopt;
        }
    }
    // The date is set before --weekday is read, so an explicit --weekday overrides the weekday the
    // date has just set.
    when.setDate(date);
    if (in.hasOption(QStringLiteral("time"))) {
        // The pattern takes one or two digits per field, and QTime then checks the ranges: "7:5:9"
        // becomes 07:05:09, while "24:00:00" matches the pattern but QTime(24, 0, 0) is invalid
        // and is refused.
        static const QRegularExpression form(QStringLiteral(R"(^(\d{1,2}):(\d{1,2}):(\d{1,2})$)"));
        const QRegularExpressionMatch m = form.match(in.option(QStringLiteral("time")));
        // A string that does not match the pattern gives a default QTime, which is also invalid,
        // so both kinds of bad input reach the same message.
        const QTime t = m.hasMatch() ? QTime(m.captured(1).toInt(), m.captured(2).toInt(),
                                             m.captured(3).toInt())
                                     : QTime();
        if (!t.isValid()) {
            in.err << QStringLiteral("Bad --time \"%1\": a time hh:mm:ss.\n")
                          .arg(in.option(QStringLiteral("time")));
            return std::nullopt;
        }
        when.hour = t.hour();
        when.minute = t.minute();
        when.second = t.second();
    }
    if (in.hasOption(QStringLiteral("weekday"))) {
        // parseNumber with a maximum of 6 accepts decimal or 0x hex, so "0x3" is Wednesday and "7"
        // is refused.
        const std::optional<unsigned> w = parseNumber(in.option(QStringLiteral("weekday")), 6);
        if (!w) {
            in.err << QStringLiteral("Bad --weekday \"%1\": 0 (Sunday) to 6 (Saturday).\n")
                          .arg(in.option(QStringLiteral("weekday")));
            return std::nullopt;
        }
        when.weekday = int(*w);
    }
    if (in.hasOption(QStringLiteral("repeat"))) {
        const QString repeat = in.option(QStringLiteral("repeat"));
        // The match is exact and case-sensitive, and the name's position in kRepeatNames is the
        // stored repeat value: "week" gives 4 and "Week" is refused.
        const auto kind = std::find_if(kRepeatNames.begin(), kRepeatNames.end(),
                                       [&](const char* n) { return repeat == QLatin1String(n); });
        if (kind == kRepeatNames.end()) {
            in.err << QStringLiteral("Bad --repeat \"%1\": once, minute, hour, day, week, month "
                                     "or year.\n")
                          .arg(repeat);
            return std::nullopt;
        }
        when.repeat = int(kind - kRepeatNames.begin());
    }
    return when;
}

// The schedule is parsed here only to validate it, so runWallctl can stop with Usage before any
// refusal check or device opening; the add handler parses it again.
bool scheduleCheck(Invocation& in) {
    return scheduleOf(in).has_value();
}

// Adds a task and prints its line as the dialog lists it. A one-shot task
// whose moment has passed never fires: that is said.
std::optional<CommandResult> added(Invocation& in, const TimerTasks::Added& a) {
    // With no slot the add placed no task; its result is returned unchanged and nothing is
    // printed.
    if (!a.slot)
        return a.result;
    // The slot indexes the console state's timer array; the line is formatted in the console's
    // language and the CmdForm setting.
    const TimerSystem& task = in.console.state().timers[size_t(*a.slot)];
    in.results << TimerTasks::taskLine(task, in.console.english(),
                                       in.console.state().settings.CmdForm);
    // The warning goes to the error stream without changing the result, so a task whose moment has
    // passed still counts as added.
    if (TimerTasks::neverFires(task, in.console.io().clock().now()))
        in.err << QStringLiteral("NO.%1: this one-shot task's moment has passed; it will never "
                                 "fire.\n")
                      .arg(*a.slot);
    return a.result;
}

// Builds a handler that turns the options into a schedule and passes it to the given add function;
// a bad option makes the handler return nothing, which runWallctl reports as Usage.
template <typename Add> Handler addTask(Add add) {
    return [add](Invocation& in) -> std::optional<CommandResult> {
        const std::optional<TaskSchedule> when = scheduleOf(in);
        if (!when)
            return std::nullopt;
        return add(in, *when);
    };
}

std::optional<CommandResult> listCommand(Invocation& in) {
    in.results << in.console.timers().liveLines();
    return CommandResult{};
}

std::optional<CommandResult> deleteCommand(Invocation& in) {
    // Slots run from 0 to kTimerSlots - 1; for example "0x1F" passes only if there are at least 32
    // slots.
    const std::optional<unsigned> slot = parseNumber(in.args.at(0), kTimerSlots - 1);
    if (!slot) {
        in.err << QStringLiteral("Bad slot \"%1\": a number 0-%2, as a task line ends "
                                 "(NO.n).\n")
                      .arg(in.args.at(0))
                      .arg(kTimerSlots - 1);
        return std::nullopt;
    }
    // A slot whose bEnable is 0 holds no task, so the command is refused rather than deleting an
    // empty slot.
    if (in.console.state().timers[*slot].bEnable == 0)
        return CommandResult::refused(QStringLiteral("slot NO.%1 holds no task").arg(*slot));
    in.console.timers().deleteSlot(int(*slot));
    return CommandResult{};
}

std::optional<CommandResult> switchCommand(Invocation& in, bool on) {
    in.console.timers().setEnabled(on);
    return CommandResult{};
}

// Each entry holds the command's words, the number of arguments after them, the help line, the
// handler, the false flag that runWallctl reads as sends, and, for the add commands, scheduleCheck
// as the pre-run check.
const Command kTimerCommands[] = {
    {"timer list", 0,
     "timer list    the live timer tasks, one line each as the timer dialog shows them, in slot "
     "order",
     listCommand, false},
    {"timer add power-on", 0,
     "timer add power-on   add a task switching the selection on (--repeat, --date, --time, "
     "--weekday)",
     addTask([](Invocation& in, const TaskSchedule& when) {
         return added(in, in.console.timers().addPowerOn(when));
     }),
     false, scheduleCheck},
    {"timer add power-off", 0, "timer add power-off  add a task switching the selection off",
     addTask([](Invocation& in, const TaskSchedule& when) {
         return added(in, in.console.timers().addPowerOff(when));
     }),
     false, scheduleCheck},
    {"timer add plan", 1, "timer add plan N     add a task recalling plan N (1-48, saved)",
     addTask([](Invocation& in, const TaskSchedule& when) -> std::optional<CommandResult> {
         // The plan number is parsed only when the handler runs, after the schedule has passed its
         // check; "0" or "49" still ends with Usage.
         const std::optional<int> n = planArgument(in);
         if (!n)
             return std::nullopt;
         return added(in, in.console.timers().addPlanRecall(when, *n));
     }),
     false, scheduleCheck},
    {"timer add custom", 2,
     "timer add custom CMD PARAM  add a task sending command CMD with PARAM (hex, the last two "
     "characters of each)",
     addTask([](Invocation& in, const TaskSchedule& when) {
         // CMD and PARAM are passed on as the typed text; the add function takes the hex from
         // them.
         return added(in, in.console.timers().addCustom(when, in.args.at(0), in.args.at(1)));
     }),
     false, scheduleCheck},
    {"timer delete", 1, "timer delete SLOT    delete the task in SLOT (the n of NO.n)",
     deleteCommand, false},
    {"timer on", 0, "timer on      switch the timer system on",
     [](Invocation& in) { return switchCommand(in, true); }, false},
    {"timer off", 0, "timer off     switch the timer system off",
     [](Invocation& in) { return switchCommand(in, false); }, false},
};

// The applies-to prefix "timer add" matches all four add commands, and runWallctl rejects these
// options with any other command.
const CommandOption kTimerOptions[] = {
    {"repeat", "KIND",
     "With timer add: once, minute, hour, day, week, month or year (default: day).", "timer add"},
    {"date", "YYYY-MM-DD",
     "With timer add: the date; sets year, month, day and weekday (default: today).", "timer add"},
    {"time", "hh:mm:ss", "With timer add: the time of day (default: 00:00:00).", "timer add"},
    {"weekday", "0-6", "With timer add: the weekday, 0 Sunday (default: that of the date).",
     "timer add"},
};

} // namespace

// This table joins the core table and the other groups in runWallctl's command lookup and help
// text.
std::span<const Command> timerCommands() {
    return kTimerCommands;
}

std::span<const CommandOption> timerOptions() {
    return kTimerOptions;
}

} // namespace wall::cli
