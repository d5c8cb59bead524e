/*
 * Implements the wallctl command line: it parses options with QCommandLineParser, picks the
 * command whose words begin the arguments (the longest match across the core table and the group
 * tables), and rejects options that belong to other commands and wrong argument counts. It then
 * loads a Console from the settings file over a SwitchableIo that points at the trace, applies
 * --select, and runs the command's check and refusal. Only after those does it open the real
 * devices, and only for commands flagged as sending outside --trace, then runs the handler. Trace
 * lines, result lines, undelivered frames and failed settings saves decide the exit code: Done,
 * Usage or Refused. The shared helpers parseNumber, parseSource, planArgument and refusedLine also
 * serve the group files.
 */
#include "Wallctl.h"
#include "WallctlCommand.h"

#include "app/Console.h"
#include "app/SettingsStore.h"
#include "matrix/InputRouting.h"
#include "plans/PlanRecall.h"
#include "plans/PlanStore.h"
#include "serial/TraceIo.h"
#include "wall/BoardSources.h"
#include "wall/CommandFile.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <functional>
#include <optional>
#include <tuple>

namespace wall::cli {

// A case-insensitive "0x" prefix selects base 16, and anything else is base 10. For example,
// "0x1F" gives 31, "010" gives 10, "0x" alone fails because the empty rest does not convert, and
// "300" with max 255 gives nothing.
std::optional<unsigned> parseNumber(const QString& text, unsigned max) {
    bool ok = false;
    const unsigned value = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)
                               ? text.mid(2).toUInt(&ok, 16)
                               : text.toUInt(&ok, 10);
    if (!ok || value > max)
        return std::nullopt;
    return value;
}

// Examples: "no screen answered the read" becomes "Refused: no screen answered the read.", while a
// reason ending in "." or in a Chinese character gets no added stop, and an empty reason gives
// "Refused: " with nothing after it.
QString refusedLine(const QString& why) {
    // A full stop ends an English reason that has no mark of its own; a
    // message in Chinese is given exactly as the window shows it.
    const QChar last = why.isEmpty() ? QChar() : why.back();
    const bool open =
        last.unicode() < 0x80 && (last.isLetterOrNumber() || last == u')' || last == u'"');
    return QStringLiteral("Refused: %1%2\n").arg(why, open ? QStringLiteral(".") : QString());
}

// Returns the plan's 0-based index: "48" gives 47, and "0" or anything above kPlanCount is
// reported and gives nothing.
std::optional<int> planArgument(Invocation& in, int argument) {
    const std::optional<unsigned> p = parseNumber(in.args.at(argument), kPlanCount);
    if (!p || *p == 0) {
        in.err << QStringLiteral("Bad plan \"%1\": a number 1-%2.\n")
                      .arg(in.args.at(argument))
                      .arg(kPlanCount);
        return std::nullopt;
    }
    return int(*p) - 1;
}

// A number below kNoSource is always taken as a code, even if some source is named with digits;
// otherwise the board's source names are compared without regard to case, and the lowest code with
// a matching name wins.
std::optional<int> parseSource(const QString& text, int board) {
    if (const std::optional<unsigned> code = parseNumber(text, kNoSource - 1))
        return int(*code);
    for (int code = 0; code < kNoSource; ++code)
        if (const QString name = boardSourceName(board, code);
            !name.isEmpty() && name.compare(text, Qt::CaseInsensitive) == 0)
            return code;
    return std::nullopt;
}

namespace {

// "R:C" or "R1:C1-R2:C2", 1-based as the grid shows them.
std::optional<Selection> parseSelection(const QString& text) {
    // Spaces are allowed around the parts, and the corners may come in any order: "3:4-1:2"
    // selects rows 1-3 and columns 2-4, which become rows 0-2 and columns 1-3.
    static const QRegularExpression form(
        QStringLiteral(R"(^\s*(\d+):(\d+)\s*(?:-\s*(\d+):(\d+)\s*)?$)"));
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int r1 = m.captured(1).toInt(), c1 = m.captured(2).toInt();
    const int r2 = m.hasCaptured(3) ? m.captured(3).toInt() : r1;
    const int c2 = m.hasCaptured(4) ? m.captured(4).toInt() : c1;
    return Selection{std::min(c1, c2) - 1, std::min(r1, r2) - 1, std::max(c1, c2) - 1,
                     std::max(r1, r2) - 1};
}

std::optional<CommandResult> frameCommand(Invocation& in, bool write) {
    // The parameter is limited to one byte in both modes; write's value may use the full 32 bits,
    // while step's value must fit a byte.
    const std::optional<unsigned> parameter = parseNumber(in.args.at(0), 0xFF);
    if (!parameter) {
        in.err << QStringLiteral("Bad parameter \"%1\": a number 0-255, decimal or 0x hex.\n")
                      .arg(in.args.at(0));
        return std::nullopt;
    }
    const std::optional<unsigned> value = parseNumber(in.args.at(1), write ? 0xFFFFFFFFu : 0xFFu);
    if (!value) {
        in.err << QStringLiteral("Bad value \"%1\": a number%2, decimal or 0x hex.\n")
                      .arg(in.args.at(1), write ? QString() : QStringLiteral(" 0-255"));
        return std::nullopt;
    }
    const auto p = static_cast<std::uint8_t>(*parameter);
    return write ? in.console.buttonWrite(p, *value)
                 : in.console.buttonIncDec(p, static_cast<std::uint8_t>(*value));
}

std::optional<CommandResult> powerCommand(Invocation& in) {
    const QString& what = in.args.at(0);
    // Only the exact lower-case words are accepted, so "ON" is reported as a bad power state.
    if (what == QLatin1String("on"))
        return in.console.powerOn();
    if (what == QLatin1String("off"))
        return in.console.powerOff(); // no confirmation from a script
    in.err << QStringLiteral("Bad power state \"%1\": on or off.\n").arg(what);
    return std::nullopt;
}

std::optional<CommandResult> readCommand(Invocation& in) {
    const std::optional<unsigned> parameter = parseNumber(in.args.at(0), 0xFF);
    if (!parameter) {
        in.err << QStringLiteral("Bad parameter \"%1\": a number 0-255, decimal or 0x hex.\n")
                      .arg(in.args.at(0));
        return std::nullopt;
    }
    // readKindOf picks how the reply is read from the parameter number itself; only the reply's
    // value is printed, as "value N".
    const ReadEvent e = in.console.readParameter(static_cast<std::uint8_t>(*parameter),
                                                 readKindOf(int(*parameter)));
    if (!e.ok)
        return CommandResult::refused(QStringLiteral("no screen answered the read"));
    in.results << QStringLiteral("value %1").arg(e.reply.value);
    return CommandResult{};
}

// The command's first argument as a source, or a message and nothing.
std::optional<int> sourceArgument(Invocation& in) {
    // The board chosen in the settings decides which source names the argument may use.
    const int board = in.console.state().settings.BoardSel;
    const std::optional<int> code = parseSource(in.args.at(0), board);
    if (!code)
        in.err << QStringLiteral(
                      "Bad source \"%1\": a source code 0-11 or a source name of board %2.\n")
                      .arg(in.args.at(0))
                      .arg(board);
    return code;
}

std::optional<CommandResult> sourceCommand(Invocation& in) {
    const std::optional<int> code = sourceArgument(in);
    if (!code)
        return std::nullopt;
    return in.console.switchMainSource(*code, in.singleScreen);
}

std::optional<CommandResult> readSourcesCommand(Invocation& in) {
    Console& c = in.console;
    // The read's success is kept for later: every selected cell is printed, top to bottom and left
    // to right, even when a screen did not answer, and only then is the command refused.
    const bool ok = c.getMainSource();
    const WallGrid& grid = c.grid();
    const Selection s = grid.selection();
    for (int r = s.top; r <= s.bottom; ++r)
        for (int col = s.left; col <= s.right; ++col)
            in.results << QStringLiteral("source %1")
                              .arg(grid.cellText(r, col, c.state().settings.BoardSel));
    if (!ok)
        return CommandResult::refused(QStringLiteral("a screen did not answer"));
    return CommandResult{};
}

std::optional<CommandResult> applyCommand(Invocation& in) {
    QString error;
    const std::optional<QStringList> lines = loadCommandFile(in.args.at(0), &error);
    if (!lines)
        return CommandResult::refused(QStringLiteral("cannot read %1").arg(error));
    // The loaded lines replace the console's command list before it is applied.
    in.console.commandList() = *lines;
    const Console::ApplyReport report = in.console.applyCommandList();
    // Lines without a known parameter name only produce a warning; lines whose value does not fit
    // the frame make the whole command refused.
    if (report.skipped > 0)
        in.err << QStringLiteral("%1 line(s) without a known parameter name skipped.\n")
                      .arg(report.skipped);
    if (report.refused > 0)
        return CommandResult::refused(
            QStringLiteral("%1 line(s) not sent: the value does not fit the frame")
                .arg(report.refused));
    return CommandResult{};
}

// The source and the 1-based matrix input of `matrix` and `route`, and board
// 8's picture: --picture, else the input-routing window's stored source item
// (1 … 4 are AV1 … AV4).
struct MatrixArguments {
    int source;
    int input;
    int picture;
};
std::optional<MatrixArguments> matrixArguments(Invocation& in) {
    const std::optional<int> source = sourceArgument(in);
    if (!source)
        return std::nullopt;
    // The input is 1-based, from 1 to kMaxMatrixInputs; 0 passes parseNumber and is rejected here.
    const std::optional<unsigned> input = parseNumber(in.args.at(1), kMaxMatrixInputs);
    if (!input || *input == 0) {
        in.err << QStringLiteral("Bad matrix input \"%1\": a number 1-%2.\n")
                      .arg(in.args.at(1))
                      .arg(kMaxMatrixInputs);
        return std::nullopt;
    }
    // Without --picture, the stored setting is read, and -1 stands for a missing entry.
    const int picture =
        in.picture ? *in.picture : in.console.settings().open().readInt("Unit14", "ComboBox18", -1);
    return MatrixArguments{*source, int(*input), picture};
}

std::optional<CommandResult> matrixCommand(Invocation& in) {
    const std::optional<MatrixArguments> a = matrixArguments(in);
    if (!a)
        return std::nullopt;
    // The picture is stored in the console state before routing, since routeMatrixInput takes no
    // picture argument.
    in.console.state().matrixPicture.sourceItem = a->picture;
    return in.console.routeMatrixInput(a->source, a->input, in.switchType);
}

// The input-routing window's OK: input I of the source's kind, the stored
// switch type unless --type, single-screen with --single.
std::optional<CommandResult> routeCommand(Invocation& in) {
    const std::optional<MatrixArguments> a = matrixArguments(in);
    if (!a)
        return std::nullopt;
    RoutingChoice choice;
    choice.sourceCode = a->source;
    // The one 0-based input is written into every entry of inputItems.
    choice.inputItems.fill(a->input - 1);
    choice.singleScreen = in.singleScreen;
    choice.switchType = in.switchType;
    choice.picture.sourceItem = a->picture;
    return in.console.inputRouting().route(choice);
}

std::optional<CommandResult> planSaveCommand(Invocation& in) {
    const std::optional<int> n = planArgument(in);
    if (!n)
        return std::nullopt;
    return in.console.plans().save(*n);
}

std::optional<CommandResult> planRenameCommand(Invocation& in) {
    const std::optional<int> n = planArgument(in);
    if (!n)
        return std::nullopt;
    return in.console.plans().rename(*n, in.args.at(1));
}

// The plan list's double-click: matrices and wall in the SwitchOrder.
std::optional<CommandResult> planRecallCommand(Invocation& in) {
    const std::optional<int> n = planArgument(in);
    if (!n)
        return std::nullopt;
    return in.console.planRecall().recall(*n);
}

// The matrices alone, as scheduled tasks and remote recalls restore them.
std::optional<CommandResult> planRestoreCommand(Invocation& in) {
    const std::optional<int> n = planArgument(in);
    if (!n)
        return std::nullopt;
    // The plan is made current first, because the matrix recall takes no plan number.
    in.console.plans().setCurrent(*n);
    return in.console.planRecall().matrixRecallyPlan();
}

bool planNumberCheck(Invocation& in) {
    return planArgument(in).has_value();
}

QString planRecallRefusal(Invocation& in) {
    // A bad number yields no refusal here; the check, which runs earlier, has already reported it.
    const std::optional<int> n = planArgument(in);
    return n ? in.console.planRecall().refusal(*n) : QString();
}

std::optional<CommandResult> planListCommand(Invocation& in) {
    const PlanStore& plans = in.console.plans();
    const QStringList names = plans.names();
    // Each line is the 1-based number, "saved" or "-", and the name; the number of name entries
    // sets how many lines there are.
    for (int n = 0; n < names.size(); ++n)
        in.results << QStringLiteral("%1 %2 %3")
                          .arg(n + 1)
                          .arg(plans.saved(n) ? QStringLiteral("saved") : QStringLiteral("-"))
                          .arg(names[n]);
    return CommandResult{};
}

const Command kCommands[] = {
    {"write", 2, "write P V     set parameter P to V on the selection (0xB1)",
     [](Invocation& in) { return frameCommand(in, true); }},
    {"step", 2, "step P V      step parameter P (V 0 down, 1 up) or trigger action P (0xB0)",
     [](Invocation& in) { return frameCommand(in, false); }},
    {"power", 1, "power on|off  switch the selection on (staggered by PowerDelayTime10Ms) or off",
     powerCommand},
    {"read", 1,
     "read P        read parameter P back from the selection (replies: --reply in trace mode)",
     readCommand},
    {"source", 1,
     "source S      switch the selection to source S (code 0-12 or a name; --single: 0x31)",
     sourceCommand},
    {"read-sources", 0, "read-sources  read the main source of every selected screen",
     readSourcesCommand},
    {"apply", 1, "apply FILE    write every line of a command file to the selection, 10 ms apart",
     applyCommand},
    {"matrix", 2,
     "matrix S I    route matrix input I to the selection for source S (--type, --picture)",
     matrixCommand},
    {"route", 2,
     "route S I     put source S on the selection through matrix input I, as the "
     "input-routing window's OK does (--single, --type, --picture)",
     routeCommand},
    {"plan save", 1,
     "plan save N   store the wall as plan N (1-48): the file, the switchers' presets, the "
     "screens (0xC9)",
     planSaveCommand, true, planNumberCheck},
    {"plan recall", 1,
     "plan recall N recall plan N (1-48) as a double-click on the plan list does: the switchers "
     "and the screens (0xCA) in the SwitchOrder, MatrixToScreenTime x 10 ms apart",
     planRecallCommand, true, planNumberCheck, planRecallRefusal},
    {"plan restore", 1,
     "plan restore N restore plan N (1-48) on the grid, in the file and on the switchers only, "
     "as a scheduled task does; no screen command",
     planRestoreCommand, true, planNumberCheck, planRecallRefusal},
    {"plan rename", 2, "plan rename N NAME  name plan N (1-48); the file only", planRenameCommand,
     false},
    {"plan list", 0, "plan list     every plan: number, saved or -, name", planListCommand, false},
};

// Declared ahead so commandHelp can use the table list that is defined further down.
std::vector<std::span<const Command>> commandTables();

QString commandHelp() {
    QString help = QStringLiteral("Commands:\n");
    for (std::span<const Command> table : commandTables())
        for (const Command& c : table)
            help += QStringLiteral("  %1\n").arg(QString::fromUtf8(c.synopsis));
    return help;
}

// Forwards to the trace or, once they are open, to the real devices.
struct SwitchableIo final : DeviceIo {
    DeviceIo* target = nullptr;
    DeviceLink& link(int device) override { return target->link(device); }
    Pacer& pacer() override { return target->pacer(); }
    Clock& clock() override { return target->clock(); }
};

// The core table and the groups beside it, in the order help lists them.
std::vector<std::span<const Command>> commandTables() {
    // This order is the help order, and it breaks ties in the lookup, because only a strictly
    // longer match replaces one found earlier.
    return {kCommands, timerCommands(), serviceCommands(), popCommands(), toolCommands()};
}

// The options the groups add.
std::vector<std::span<const CommandOption>> optionGroups() {
    return {timerOptions(), serviceOptions(), popOptions(), toolOptions()};
}

// Whether an option of a group goes with the command.
bool appliesTo(const CommandOption& option, const Command& command) {
    // The test is a plain string prefix, so "timer add" matches every "timer add …" command, and
    // "ptz press" would also match a command whose name merely begins with those characters.
    const QString name = QLatin1String(command.name);
    const QStringList beginnings = QString::fromLatin1(option.appliesTo).split(u'|');
    return std::any_of(beginnings.begin(), beginnings.end(),
                       [&name](const QString& b) { return name.startsWith(b); });
}

} // namespace
} // namespace wall::cli

namespace wall {

using namespace cli;

int runWallctl(const QStringList& arguments, QTextStream& out, QTextStream& err,
               const WallctlEnvironment& env) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Sends wall commands with the console's settings.\n\n") + commandHelp());
    const QCommandLineOption settingsOption(
        QStringLiteral("settings"),
        QStringLiteral("Settings file (default: %1).").arg(env.defaultSettingsPath),
        QStringLiteral("FILE"));
    const QCommandLineOption traceOption(
        QStringLiteral("trace"),
        QStringLiteral("Send nothing and wait for nothing; print the frames and pauses instead."));
    const QCommandLineOption selectOption(
        QStringLiteral("select"),
        QStringLiteral(
            "Screens to address, R:C or R1:C1-R2:C2, 1-based (default: the whole wall)."),
        QStringLiteral("RANGE"));
    const QCommandLineOption replyOption(
        QStringLiteral("reply"),
        QStringLiteral(
            "With --trace: a package the wall link receives, as hex (repeatable, in order)."),
        QStringLiteral("HEX"));
    const QCommandLineOption singleOption(
        QStringLiteral("single"),
        QStringLiteral("With source: the single-screen mode switch (0x31)."));
    const QCommandLineOption typeOption(
        QStringLiteral("type"),
        QStringLiteral("With matrix: 0 video and audio, 1 video, 2 audio (default: the "
                       "input-routing window's choice)."),
        QStringLiteral("N"));
    const QCommandLineOption pictureOption(
        QStringLiteral("picture"),
        QStringLiteral("With matrix on board 8: the picture AV1-AV4 of each screen, 1-4."),
        QStringLiteral("K"));
    parser.addOptions({settingsOption, traceOption, selectOption, replyOption, singleOption,
                       typeOption, pictureOption});
    // Group options that have a value name take a value; those without one are flags.
    for (std::span<const CommandOption> group : optionGroups())
        for (const CommandOption& o : group)
            parser.addOption(
                o.valueName
                    ? QCommandLineOption(QLatin1String(o.name), QString::fromUtf8(o.description),
                                         QLatin1String(o.valueName))
                    : QCommandLineOption(QLatin1String(o.name), QString::fromUtf8(o.description)));
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("See the commands above."));
    const QCommandLineOption helpOption = parser.addHelpOption();

    // parse() only records errors and does not exit, so unknown options and missing values return
    // Usage here.
    if (!parser.parse(arguments)) {
        err << parser.errorText() << '\n';
        return Usage;
    }
    if (parser.isSet(helpOption)) {
        out << parser.helpText();
        return Done;
    }

    const QStringList args = parser.positionalArguments();
    const Command* command = nullptr;
    // The longest name that starts the arguments: "timer add plan" before "timer".
    for (std::span<const Command> table : commandTables())
        for (const Command& c : table)
            if (const QStringList words = c.words();
                args.mid(0, words.size()) == words &&
                (!command || words.size() > command->words().size()))
                command = &c;
    if (!command && !args.isEmpty()) {
        // A command group named without a command of it: its commands.
        QString group;
        for (std::span<const Command> table : commandTables())
            for (const Command& c : table)
                if (c.words().size() > 1 && c.words().first() == args.first())
                    group += QStringLiteral("  %1\n").arg(QString::fromUtf8(c.synopsis));
        if (!group.isEmpty()) {
            // For example, "timer foo" reports "timer foo" as unknown and then lists the timer
            // commands, while a bare "ptz" only lists them.
            if (args.size() > 1)
                err << QStringLiteral("Unknown command \"%1\".\n").arg(args.mid(0, 2).join(u' '));
            err << QStringLiteral("Usage:\n") << group;
            return Usage;
        }
    }
    if (!command) {
        err << (args.isEmpty() ? QStringLiteral("No command given.\n")
                               : QStringLiteral("Unknown command \"%1\".\n").arg(args.first()))
            << commandHelp();
        return Usage;
    }
    // A group's options go with their own commands only.
    for (std::span<const CommandOption> group : optionGroups())
        for (const CommandOption& o : group)
            if (parser.isSet(QLatin1String(o.name)) && !appliesTo(o, *command)) {
                // The accepted commands are shown by turning the "|"-separated applies-to text
                // into a comma list.
                err << QStringLiteral("--%1 goes with %2 only.\n")
                           .arg(QLatin1String(o.name), QString::fromLatin1(o.appliesTo)
                                                           .replace(u'|', QStringLiteral(", ")));
                return Usage;
            }
    const int commandWords = int(command->words().size());
    // The count must match exactly: "plan rename 3 x y" has five words where four are needed, so
    // the synopsis is printed.
    if (args.size() != command->argumentCount + commandWords) {
        err << QStringLiteral("Usage: wallctl %1\n").arg(QString::fromUtf8(command->synopsis));
        return Usage;
    }

    const QString settingsPath =
        parser.isSet(settingsOption) ? parser.value(settingsOption) : env.defaultSettingsPath;
    SettingsStore store(settingsPath);
    // Only a trace sets dry run, so every other run can write the settings file.
    store.setDryRun(parser.isSet(traceOption)); // a trace changes nothing, the file included
    store.setErrorSink([&err](const QString& message) { err << message << '\n'; });

    // The console is loaded before the devices open: they take their
    // settings from it.
    TraceIo trace;
    // A trace's virtual clock starts now: "today" is today for a task added
    // without --date.
    trace.setNow(env.now ? env.now() : QDateTime::currentDateTime());
    for (const QString& hex : parser.values(replyOption)) {
        const QByteArray package = QByteArray::fromHex(hex.toLatin1());
        // QByteArray::fromHex skips characters it cannot read, so anything but hex digits and
        // spaces is refused explicitly, and so is text that yields no bytes.
        if (package.isEmpty() ||
            hex.count(QRegularExpression(QStringLiteral("[^0-9A-Fa-f ]"))) > 0) {
            err << QStringLiteral("Bad reply \"%1\": hexadecimal bytes.\n").arg(hex);
            return Usage;
        }
        // Replies are queued for the wall link in the order the options were given.
        trace.queueReply(kWallLink, package);
    }
    SwitchableIo io;
    io.target = &trace;
    // The Console is built over io while io still points at the trace, so loading the settings
    // cannot reach a real device.
    Console console(store, io);
    console.setMessageLanguage(1); // a shell tool speaks English
    const StartupReport report = console.load(env.executableDir);
    for (const QString& warning : report.warnings)
        err << warning << '\n';
    // The file's own message came through the sink; a wall addressed with
    // defaults instead of the installer's settings is no wall at all.
    if (store.unreadable()) {
        err << QStringLiteral("Nothing was sent.\n");
        return Refused;
    }
    // Creating the file is reported outside a trace; in a trace nothing is created, so a missing
    // file is reported separately.
    if (store.createdFile())
        err << QStringLiteral("%1 did not exist: created it empty; the defaults are used.\n")
                   .arg(settingsPath);
    else if (parser.isSet(traceOption) && !QFileInfo::exists(settingsPath))
        err << QStringLiteral("%1 does not exist: the defaults are used.\n").arg(settingsPath);

    WallGrid& grid = console.grid();
    if (parser.isSet(selectOption)) {
        const std::optional<Selection> s = parseSelection(parser.value(selectOption));
        if (!s) {
            err << QStringLiteral("Bad selection \"%1\": use R:C or R1:C1-R2:C2.\n")
                       .arg(parser.value(selectOption));
            return Usage;
        }
        // A selection that parses but lies outside the grid is refused, not treated as a usage
        // error.
        if (!grid.setSelection(*s)) {
            err << QStringLiteral("Selection %1 is outside the %2 x %3 wall; nothing sent.\n")
                       .arg(parser.value(selectOption))
                       .arg(grid.rows())
                       .arg(grid.cols());
            return Refused;
        }
    }

    std::optional<int> switchType, picture;
    // --type allows 0-2 and --picture 1-4; the same loop checks both and writes into switchType or
    // picture.
    for (auto [option, value, max] :
         {std::tuple{&typeOption, &switchType, 2u}, std::tuple{&pictureOption, &picture, 4u}}) {
        if (!parser.isSet(*option))
            continue;
        const std::optional<unsigned> n = parseNumber(parser.value(*option), max);
        if (!n || (option == &pictureOption && *n == 0)) {
            err << QStringLiteral("Bad --%1 \"%2\": a number %3-%4.\n")
                       .arg(option->names().first(), parser.value(*option))
                       .arg(option == &pictureOption ? 1 : 0)
                       .arg(max);
            return Usage;
        }
        *value = int(*n);
    }

    Invocation invocation{
        console,
        args.mid(commandWords),
        out,
        err,
        parser,
        env,
        trace,
        parser.isSet(traceOption),
        parser.isSet(singleOption),
        switchType,
        picture,
        {},
        {},
        [&io, &trace](DeviceIo* devices) { io.target = devices ? devices : &trace; }};
    // Both the check and the refusal run before any device opens: a failed check exits with Usage,
    // and a refusal exits with Refused.
    if (command->check && !command->check(invocation))
        return Usage;
    if (command->refusal)
        if (const QString why = command->refusal(invocation); !why.isEmpty()) {
            err << refusedLine(why);
            return Refused;
        }

    std::unique_ptr<CommandDevices> realDevices;
    // Devices are opened only for commands flagged as sending and never in a trace; the opener
    // receives the loaded console state.
    if (!parser.isSet(traceOption) && command->sends) {
        QString error;
        if (env.openDevices)
            realDevices = env.openDevices(console.state(), error);
        else
            error = QStringLiteral("no serial device support in this build");
        if (!realDevices) {
            err << QStringLiteral("Cannot open the wall link: %1\n").arg(error);
            return Refused;
        }
        io.target = realDevices.get();
    }

    const std::optional<CommandResult> result = command->run(invocation);
    // finish() runs right after the handler, before the result is inspected, and returns the lines
    // for frames that were not sent.
    const QStringList notSent = realDevices ? realDevices->finish() : QStringList();
    if (!result)
        return Usage;
    // Trace lines come before result lines on standard output.
    for (const QString& line : trace.lines())
        out << line << '\n';
    for (const QString& line : invocation.results)
        out << line << '\n';
    // A command may set its own exit code; otherwise success is Done, and a refusal or unsent
    // frames turn it into Refused.
    int code = invocation.exitCode.value_or(Done);
    if (!result->ok) {
        err << refusedLine(result->message);
        code = Refused;
    }
    for (const QString& line : notSent)
        err << line << '\n';
    if (!notSent.isEmpty())
        code = Refused;
    // The save's own reason came through the sink.
    if (store.failedSaves() > 0) {
        // The message depends on whether anything had already failed, and a failed save always
        // ends in Refused.
        err << (code == Done ? QStringLiteral("The frames were sent, but the settings were not "
                                              "stored.\n")
                             : QStringLiteral("The settings were not stored either.\n"));
        code = Refused;
    }
    return code;
}

} // namespace wall
