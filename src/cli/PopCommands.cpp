// wallctl pop … and splice …: pop windows and their roaming frames, and
// arbitrary splicing, from a shell.

#include "WallctlCommand.h"

#include "windows/PopWindows.h"
#include "windows/Roaming.h"
#include "windows/Splicing.h"

#include <QRegularExpression>
#include <QTextStream>

#include <array>

namespace wall::cli {

namespace {

constexpr int kMinCanvasSide = 100; // so that 10 % of it is a rectangle of 10 pixels
constexpr int kMaxCanvasSide = 10000;
constexpr int kMaxPixels = 100000; // a pixel argument beyond the largest canvas

// The index into this array is the position mode. "bottom-left" becomes positionIndex 2, so the
// order here fixes what each name means.
constexpr std::array<const char*, kPopPositionModes> kPositionNames = {
    "top-left", "top-right", "bottom-left", "bottom-right", "centre"};
// The order matches the splice arguments and check.badField, so badField 3 names "VST".
constexpr std::array<const char*, kSpliceFields> kFieldNames = {"HS",  "VS",  "HST",
                                                                "VST", "HSC", "VSC"};

// --canvas, or the roaming window's own canvas; a bad one is said.
std::optional<CanvasSize> canvasOf(Invocation& in) {
    // Without the option the roaming window's canvas is used. With it, each side needs 1 to 5
    // digits, separated by x or X, and must lie within 100 to 10000. "1920x1080" passes; "50x50"
    // is refused. The captures are read before hasMatch() is checked, but any non-match is refused
    // anyway.
    if (!in.hasOption(QStringLiteral("canvas")))
        return kRoamingCanvas;
    static const QRegularExpression form(QStringLiteral(R"(^(\d{1,5})[xX](\d{1,5})$)"));
    const QString text = in.option(QStringLiteral("canvas"));
    const QRegularExpressionMatch m = form.match(text);
    const CanvasSize c{m.captured(1).toInt(), m.captured(2).toInt()};
    if (!m.hasMatch() || c.width < kMinCanvasSide || c.height < kMinCanvasSide ||
        c.width > kMaxCanvasSide || c.height > kMaxCanvasSide) {
        in.err << QStringLiteral("Bad --canvas \"%1\": WIDTHxHEIGHT in pixels, each %2-%3.\n")
                      .arg(text)
                      .arg(kMinCanvasSide)
                      .arg(kMaxCanvasSide);
        return std::nullopt;
    }
    return c;
}

// The roaming page's stored choices with the options of this call.
std::optional<PopOpening> openingOf(Invocation& in) {
    // The stored opening is the base, and each option given only overrides its own field.
    PopOpening o = in.console.pops().storedOpening();
    if (in.hasOption(QStringLiteral("size"))) {
        // Two or three digits with an optional percent sign, limited to multiples of 10 from 10 to
        // 100. "30%" gives sizeIndex 2 and "100" gives 9; "05" and "15" are refused.
        static const QRegularExpression form(QStringLiteral(R"(^(\d{2,3})%?$)"));
        const QString text = in.option(QStringLiteral("size"));
        const QRegularExpressionMatch m = form.match(text);
        const int percent = m.captured(1).toInt();
        if (!m.hasMatch() || percent < 10 || percent > 100 || percent % 10 != 0) {
            in.err << QStringLiteral("Bad --size \"%1\": 10, 20, … or 100 (percent).\n").arg(text);
            return std::nullopt;
        }
        o.sizeIndex = percent / 10 - 1;
    }
    if (in.hasOption(QStringLiteral("position"))) {
        const QString text = in.option(QStringLiteral("position"));
        const auto named = std::find_if(kPositionNames.begin(), kPositionNames.end(),
                                        [&](const char* n) { return text == QLatin1String(n); });
        if (named == kPositionNames.end()) {
            in.err << QStringLiteral("Bad --position \"%1\": top-left, top-right, bottom-left, "
                                     "bottom-right or centre.\n")
                          .arg(text);
            return std::nullopt;
        }
        o.positionIndex = int(named - kPositionNames.begin());
    }
    if (in.hasOption(QStringLiteral("source"))) {
        const int board = in.console.state().settings.BoardSel;
        const QString text = in.option(QStringLiteral("source"));
        // The board from the settings is passed along, so the same source name can give different
        // codes on different boards.
        const std::optional<int> code = parseSource(text, board);
        if (!code) {
            in.err << QStringLiteral(
                          "Bad --source \"%1\": a source code 0-11 or a source name of board %2.\n")
                          .arg(text)
                          .arg(board);
            return std::nullopt;
        }
        o.subSourceCode = *code;
    }
    return o;
}

// "N 1r1c-2r3c LEFT TOP WIDTH HEIGHT": window N of the list and its record.
QString windowLine(const Console& c, int number, int record) {
    // record is used as an index without a check; the callers pass records taken from popList() or
    // getPopIndex().
    const WallPop& r = c.pops().table().records[size_t(record)];
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(number)
        .arg(popRectLabel(r.PopStart, r.PopEnd))
        .arg(r.IntPIPHPos)
        .arg(r.IntPIPVPos)
        .arg(r.IntPIPHSize)
        .arg(r.IntPIPVSize);
}

// The list line of the window the pair names, once the list is rebuilt.
void addWindowLine(Invocation& in, std::uint8_t start, std::uint8_t end) {
    PopWindows& pops = in.console.pops();
    // The pair is turned into a record, and the record's place in popList() gives the 1-based
    // number. If the record is not in the list, no line is added.
    const int record = pops.getPopIndex(start, end);
    const std::vector<int>& list = pops.popList();
    const auto at = std::find(list.begin(), list.end(), record);
    if (at != list.end())
        in.results << windowLine(in.console, int(at - list.begin()) + 1, record);
}

bool openCheck(Invocation& in) {
    // Because of the &&, a bad --canvas is said alone and the opening options are not checked.
    return canvasOf(in) && openingOf(in);
}

QString openRefusal(Invocation& in) {
    // Returns an empty refusal when the options do not parse, since openCheck has already said
    // why.
    const std::optional<PopOpening> o = openingOf(in);
    return o ? in.console.pops().openRefusal(*o) : QString();
}

std::optional<CommandResult> openCommand(Invocation& in) {
    const std::optional<CanvasSize> canvas = canvasOf(in);
    const std::optional<PopOpening> opening = openingOf(in);
    if (!canvas || !opening)
        return std::nullopt;
    const CommandResult r = in.console.pops().open(*opening, *canvas);
    if (r.ok) {
        const Selection s = in.console.grid().selection();
        // The start and end screens are packed as (row+1)*16 + column+1. A selection with top 0
        // and left 2 gives 19; bottom 1 and right 3 gives 36.
        addWindowLine(in, std::uint8_t((s.top + 1) * 16 + s.left + 1),
                      std::uint8_t((s.bottom + 1) * 16 + s.right + 1));
    }
    return r;
}

// Windows are numbered from 1 in popList() order, matching the numbers that pop move and pop size
// take.
std::optional<CommandResult> listCommand(Invocation& in) {
    const std::vector<int>& list = in.console.pops().popList();
    for (std::size_t n = 0; n < list.size(); ++n)
        in.results << windowLine(in.console, int(n) + 1, list[n]);
    return CommandResult{};
}

// Window N and two pixel values, or a message and nothing.
struct Placing {
    int window; // 0-based item of the list
    int first;
    int second;
};
std::optional<Placing> placingOf(Invocation& in, bool move) {
    // A number not in the list is refused when the window is chosen (exit 1).
    const std::optional<unsigned> n = parseNumber(in.args.at(0), 0x7FFFFFFF);
    if (!n) {
        in.err << QStringLiteral("Bad window \"%1\": its number in pop list, from 1.\n")
                      .arg(in.args.at(0));
        return std::nullopt;
    }
    int values[2] = {};
    const char* names[2] = {move ? "LEFT" : "WIDTH", move ? "TOP" : "HEIGHT"};
    for (int i = 0; i < 2; ++i) {
        bool ok = false;
        // Any whole number: the drag's limits bring it onto the canvas.
        const qlonglong v = in.args.at(i + 1).toLongLong(&ok);
        values[i] = int(std::clamp<qlonglong>(v, -kMaxPixels, kMaxPixels));
        if (!ok) {
            in.err << QStringLiteral("Bad %1 \"%2\": a whole number of canvas pixels.\n")
                          .arg(QLatin1String(names[i]), in.args.at(i + 1));
            return std::nullopt;
        }
    }
    return Placing{int(*n) - 1, values[0], values[1]};
}

// Move chooses the argument names used in messages: LEFT/TOP or WIDTH/HEIGHT.
template <bool Move> bool placingCheck(Invocation& in) {
    return canvasOf(in) && placingOf(in, Move);
}

// Window N chosen in the roaming window, or why it cannot be.
QString chooseRefusal(Invocation& in) {
    // Opens the roaming window on the canvas and chooses the window as a test. The names from
    // placingOf(in, true) only affect messages, so this serves both move and size.
    const std::optional<CanvasSize> canvas = canvasOf(in);
    const std::optional<Placing> p = placingOf(in, true);
    if (!canvas || !p)
        return {};
    Roaming& roaming = in.console.roaming();
    roaming.open(*canvas);
    const CommandResult chosen = roaming.choose(p->window, *canvas);
    return chosen.ok ? QString() : chosen.message;
}

// The order matters: the roaming window is opened on the canvas, the window is chosen, and only
// then moved or resized. After success, the window's new start and end screens give its list line.
template <bool Move> std::optional<CommandResult> placeCommand(Invocation& in) {
    const std::optional<CanvasSize> canvas = canvasOf(in);
    const std::optional<Placing> p = placingOf(in, Move);
    if (!canvas || !p)
        return std::nullopt;
    Roaming& roaming = in.console.roaming();
    roaming.open(*canvas);
    if (const CommandResult chosen = roaming.choose(p->window, *canvas); !chosen.ok)
        return chosen;
    const CommandResult r = Move ? roaming.moveTo(p->first, p->second, *canvas)
                                 : roaming.resizeTo(p->first, p->second, *canvas);
    if (r.ok)
        addWindowLine(in, roaming.windowStart(), roaming.windowEnd());
    return r;
}

bool canvasCheck(Invocation& in) {
    return canvasOf(in).has_value();
}

// Copies the first kSpliceFields arguments in the order of kFieldNames.
SpliceTexts spliceTexts(const Invocation& in) {
    SpliceTexts texts;
    for (int f = 0; f < kSpliceFields; ++f)
        texts[size_t(f)] = in.args.at(f);
    return texts;
}

// The window's message, and which argument it was about.
QString spliceRefusal(Invocation& in) {
    // When percents is present there is no refusal. A badField below 0 means every field read as a
    // number, but the geometry did not fit.
    const SpliceCheck check = checkSplice(spliceTexts(in));
    if (check.percents)
        return {};
    const QString message = Splicing::errorText(in.console.messageLanguage());
    if (check.badField < 0)
        return message + QStringLiteral(" A start or size is larger than the wall, or the wall "
                                        "is 0 mm");
    return message +
           QStringLiteral(" %1 \"%2\" is not a number of millimetres up to 4294967295")
               .arg(QLatin1String(kFieldNames[size_t(check.badField)]), in.args.at(check.badField));
}

// Each entry gives the command words, its argument count, its help line, the function that runs
// it, a flag, and optional check and refusal functions.
const Command kPopCommands[] = {
    {"pop open", 0,
     "pop open      open a pop window over the selection (--size, --position, --source; "
     "default: the roaming page's choices)",
     openCommand, true, openCheck, openRefusal},
    {"pop close", 0, "pop close     close the pop window of the selection",
     [](Invocation& in) -> std::optional<CommandResult> { return in.console.pops().close(); }, true,
     nullptr, [](Invocation& in) { return in.console.pops().closeRefusal(); }},
    {"pop list", 0, "pop list      the open pop windows: number, screens, left, top, width, height",
     listCommand, false},
    {"pop move", 3,
     "pop move N LEFT TOP   move pop window N on the canvas and send its roaming position",
     placeCommand<true>, true, placingCheck<true>, chooseRefusal},
    {"pop size", 3,
     "pop size N WIDTH HEIGHT  resize pop window N on the canvas and send its roaming size",
     placeCommand<false>, true, placingCheck<false>, chooseRefusal},
    {"pop reset", 0, "pop reset     reset the roaming window (command 110 up on the selection)",
     [](Invocation& in) -> std::optional<CommandResult> { return in.console.roaming().reset(); },
     true, canvasCheck},
    {"splice apply", 6,
     "splice apply HS VS HST VST HSC VSC  place the selected units by millimetres: wall width "
     "and height, unit left, top, width, height",
     [](Invocation& in) -> std::optional<CommandResult> {
         return in.console.splicing().apply(spliceTexts(in));
     },
     true, nullptr, spliceRefusal},
    {"splice on", 0, "splice on     switch arbitrary splicing on for the selection (167 = 1)",
     [](Invocation& in) -> std::optional<CommandResult> {
         return in.console.splicing().writeMode(1);
     }},
    {"splice off", 0, "splice off    switch arbitrary splicing off for the selection (167 = 0)",
     [](Invocation& in) -> std::optional<CommandResult> {
         return in.console.splicing().writeMode(0);
     }},
};

// Each entry gives the option name, the placeholder for its value, its help text, and the command
// it belongs to.
const CommandOption kPopOptions[] = {
    {"canvas", "WxH",
     "With pop: the roaming canvas in pixels (default: the roaming window's, 409x223).", "pop"},
    {"size", "PERCENT", "With pop open: the window's size, 10, 20, … or 100.", "pop open"},
    {"position", "PLACE",
     "With pop open: top-left, top-right, bottom-left, bottom-right or centre.", "pop open"},
    {"source", "S", "With pop open: the sub-source, a code 0-11 or a source name of the board.",
     "pop open"},
};

} // namespace

// These spans point into static arrays, so they stay valid for the whole run.
std::span<const Command> popCommands() {
    return kPopCommands;
}

std::span<const CommandOption> popOptions() {
    return kPopOptions;
}

} // namespace wall::cli
