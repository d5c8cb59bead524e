// wallctl raw, key, address, ptz, fan, panasonic and caption: the debug
// page, the camera window and the small service windows from a shell.

#include "WallctlCommand.h"

#include "tools/CameraControl.h"
#include "tools/DebugTools.h"
#include "tools/Temperature.h"

#include <QTextStream>

#include <algorithm>

namespace wall::cli {

namespace {

// Empty text is rejected, and only ASCII 0-9 count as digits, so signs, spaces and hex letters
// fail.
bool allDigits(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A key by its caption in either language, else a code 0-255.
std::optional<int> keyCode(const QString& text) {
    // The caption lookup is tried before the number, so text that names a key is read as that key
    // even if it also parses as a number.
    if (const VirtualKey* key = findVirtualKey(text))
        return key->code;
    // Accepts decimal or 0x hex up to 255, so "0x41" gives 65 and "256" gives nothing.
    if (const std::optional<unsigned> code = parseNumber(text, 0xFF))
        return int(*code);
    return std::nullopt;
}

// When the key is bad, the error lists every English caption from the virtual-keyboard table.
bool keyCheck(Invocation& in) {
    if (keyCode(in.args.at(0)))
        return true;
    QStringList names;
    for (const VirtualKey& k : virtualKeys())
        names << QLatin1String(k.english);
    in.err << QStringLiteral("Bad key \"%1\": a key of the virtual keyboard (%2, or its Chinese "
                             "caption) or a code 0-255, decimal or 0x hex.\n")
                  .arg(in.args.at(0), names.join(QStringLiteral(", ")));
    return false;
}

// Runs only after addressCheck has accepted 1 to kUnitAddressMax, so value_or(0) is never reached
// with a bad argument.
template <AddressAxis axis> std::optional<CommandResult> addressCommand(Invocation& in) {
    return in.console.debugTools().setUnitAddress(
        axis, int(parseNumber(in.args.at(0), kUnitAddressMax).value_or(0)));
}

bool addressCheck(Invocation& in) {
    // parseNumber accepts 0, so the lower bound of 1 is enforced here.
    const std::optional<unsigned> n = parseNumber(in.args.at(0), kUnitAddressMax);
    if (n && *n >= 1)
        return true;
    in.err << QStringLiteral("Bad address \"%1\": a number 1-%2.\n")
                  .arg(in.args.at(0))
                  .arg(kUnitAddressMax);
    return false;
}

// --- ptz ---------------------------------------------------------------------------

// The number arguments and options of ptz: digits, of any length (they are
// taken modulo 255, as the window's number box is).
bool digitsCheck(Invocation& in, const QString& what, const QString& text) {
    // An empty box is the window's own refusal, with its message (exit 1).
    if (text.isEmpty() || allDigits(text))
        return true;
    in.err << QStringLiteral("Bad %1 \"%2\": digits 0-9 (taken modulo 255).\n").arg(what, text);
    return false;
}

// The named options are checked in order, and the first one with non-digit text stops the check
// with its own message.
bool optionDigitsCheck(Invocation& in, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        const QString option = QLatin1String(name);
        if (in.hasOption(option) &&
            !digitsCheck(in, QStringLiteral("--") + option, in.option(option)))
            return false;
    }
    return true;
}

// Any non-empty text from the camera makes runWallctl refuse the ptz command before the devices
// open.
QString ptzRefusal(Invocation& in) {
    return in.console.camera().silence();
}

// An option given empty is the window's empty box: its message, exit 1.
std::optional<CommandResult> emptyOption(Invocation& in, const char* name, CameraField field) {
    // A missing option or one with text lets the caller go on; only an option given as empty text
    // returns the window's empty-box message, in the console's message language, as a refusal.
    if (!in.hasOption(QLatin1String(name)) || !in.option(QLatin1String(name)).isEmpty())
        return std::nullopt;
    return CommandResult::refused(
        CameraControl::emptyBoxMessage(field, in.console.messageLanguage()));
}

// "监视器" or "摄像机" with the number typed.
std::optional<CommandResult> takeCommand(Invocation& in, CameraField field) {
    CameraControl& camera = in.console.camera();
    // An empty --monitor is refused before the label or the number is touched.
    if (const std::optional<CommandResult> empty = emptyOption(in, "monitor", CameraField::Monitor))
        return empty;
    if (in.hasOption(QStringLiteral("monitor")))
        camera.setLabel(CameraField::Monitor, in.option(QStringLiteral("monitor")));
    // The argument is passed as typed; the take itself refuses an empty box.
    camera.setNumber(in.args.at(0));
    const CommandResult r = camera.take(field);
    // A successful result that carries a message means nothing was sent; the message goes to the
    // error stream while the exit status stays successful.
    if (r.ok && !r.message.isEmpty())
        in.err << r.message << '\n'; // sent nothing, and why
    return r;
}

bool takeCheck(Invocation& in) {
    return digitsCheck(in, QStringLiteral("number"), in.args.at(0)) &&
           optionDigitsCheck(in, {"monitor"});
}

bool buttonCheck(Invocation& in) {
    // The button name must match the camera table; on failure every known name is listed.
    if (!findCameraButton(in.args.at(0))) {
        QStringList names;
        for (const CameraButton& b : cameraButtons())
            names << QLatin1String(b.name);
        in.err << QStringLiteral("Bad button \"%1\": %2.\n")
                      .arg(in.args.at(0), names.join(QStringLiteral(", ")));
        return false;
    }
    return optionDigitsCheck(in, {"station", "speed", "number"});
}

// A button held or let go, with the labels and the box the options give.
template <bool pressed> std::optional<CommandResult> buttonCommand(Invocation& in) {
    CameraControl& camera = in.console.camera();
    // Station is handled before speed, so an empty --station is refused before --speed is looked
    // at.
    for (const auto& [name, field] :
         {std::pair{"station", CameraField::Station}, std::pair{"speed", CameraField::Speed}}) {
        if (const std::optional<CommandResult> empty = emptyOption(in, name, field))
            return empty;
        if (in.hasOption(QLatin1String(name)))
            camera.setLabel(field, in.option(QLatin1String(name)));
    }
    camera.setNumber(in.option(QStringLiteral("number")));
    // buttonCheck has already found this button, because the check runs before the handler.
    const CameraAction action = findCameraButton(in.args.at(0))->action;
    // One template serves press and release; the flag picks the CameraControl call at compile
    // time.
    return pressed ? camera.press(action) : camera.release(action);
}

// --- fan, panasonic, raw, caption ---------------------------------------------------

QString fanRefusal(Invocation& in) {
    // An empty problem means the thresholds are accepted; any text refuses the command before the
    // devices open.
    return checkFanThresholds(in.args.at(0), in.args.at(1)).problem;
}

QString rawRefusal(Invocation& in) {
    // Text with no hex digit would send no bytes, so it is refused with the shared empty-command
    // message.
    return hasHexDigit(in.args.at(0)) ? QString() : emptyCommandText();
}

// Every entry here except caption carries true as its sends flag, so runWallctl opens the real
// devices for it unless --trace is given.
const Command kToolCommands[] = {
    {"raw", 1,
     "raw TEXT      send the hex digits of TEXT as bytes to the wall link, unframed (others are "
     "dropped, a lone last digit too)",
     [](Invocation& in) -> std::optional<CommandResult> {
         return in.console.debugTools().send(in.args.at(0));
     },
     true, nullptr, rawRefusal},
    {"key", 1,
     "key NAME|CODE press a virtual-keyboard key on the selection (a step of 0x20): its caption "
     "in either language, or a code 0-255",
     [](Invocation& in) -> std::optional<CommandResult> {
         // The dereference relies on keyCheck, which ran first and found a key or a code.
         return in.console.debugTools().pressKey(*keyCode(in.args.at(0)));
     },
     true, keyCheck},
    {"address horizontal", 1,
     "address horizontal N  set the horizontal address 1-30 of every unit on the link (206)",
     addressCommand<AddressAxis::Horizontal>, true, addressCheck},
    {"address vertical", 1,
     "address vertical N    set the vertical address 1-30 of every unit on the link (207)",
     addressCommand<AddressAxis::Vertical>, true, addressCheck},
    {"ptz monitor", 1,
     "ptz monitor N select monitor N on the AV matrix's camera keyboard (INFINOVA; MAINVAN has "
     "no monitor command and sends nothing)",
     [](Invocation& in) { return takeCommand(in, CameraField::Monitor); }, true, takeCheck,
     ptzRefusal},
    {"ptz camera", 1,
     "ptz camera N  select camera N (--monitor M: the monitor MAINVAN's frame carries)",
     [](Invocation& in) { return takeCommand(in, CameraField::Camera); }, true, takeCheck,
     ptzRefusal},
    {"ptz press", 1,
     "ptz press BUTTON  press up, down, left, right, iris-open, iris-close, focus-near, "
     "focus-far, zoom-in or zoom-out (--station, --speed, --number)",
     buttonCommand<true>, true, buttonCheck, ptzRefusal},
    {"ptz release", 1, "ptz release BUTTON  let the button go (--station, --speed, --number)",
     buttonCommand<false>, true, buttonCheck, ptzRefusal},
    {"fan", 2,
     "fan ON OFF    the fan thresholds of the selection in degrees: 209 = ON, then 210 = OFF, "
     "when ON is at least 10 above OFF",
     [](Invocation& in) -> std::optional<CommandResult> {
         return in.console.temperature().writeBoth(in.args.at(0), in.args.at(1));
     },
     true, nullptr, fanRefusal},
    {"panasonic login", 0, "panasonic login   the Panasonic login frame on the AV matrix link",
     [](Invocation& in) -> std::optional<CommandResult> {
         // The refusal's argument picks the case: false for login, true for logout.
         return in.console.debugTools().panasonicLogin();
     },
     true, nullptr, [](Invocation& in) { return in.console.debugTools().panasonicRefusal(false); }},
    {"panasonic logout", 0,
     "panasonic logout  the Panasonic logout of every selected screen (1-32), 60 ms apart",
     [](Invocation& in) -> std::optional<CommandResult> {
         return in.console.debugTools().panasonicLogout();
     },
     true, nullptr, [](Invocation& in) { return in.console.debugTools().panasonicRefusal(true); }},
    {"caption", 1, "caption TEXT  the main window's caption (SETTING/Caption); the file only",
     [](Invocation& in) -> std::optional<CommandResult> {
         return in.console.debugTools().setCaption(in.args.at(0));
     },
     false},
};

// The applies-to field lists prefixes separated by "|", so --station is accepted by both ptz press
// and ptz release.
const CommandOption kToolOptions[] = {
    {"monitor", "M", "With ptz camera: the monitor the camera frame carries (MAINVAN).",
     "ptz camera"},
    {"station", "S", "With ptz press and release: the camera's address (station).",
     "ptz press|ptz release"},
    {"speed", "V", "With ptz press and release: the pan and tilt speed (MAINVAN: at most 63).",
     "ptz press|ptz release"},
    {"number", "N",
     "With ptz press and release: the number box, whose number modulo 7 leads an INFINOVA "
     "direction as a binary speed byte.",
     "ptz press|ptz release"},
};

} // namespace

std::span<const Command> toolCommands() {
    return kToolCommands;
}

std::span<const CommandOption> toolOptions() {
    return kToolOptions;
}

} // namespace wall::cli
