/*
 * Turns an operator's source choice into screen switches and, where the external matrix is in use,
 * a matrix routing, and keeps both windows' chooser positions in the settings file. route and
 * routeRoamingWindow both call choiceRefusal first, which checks the source, derives the 1-based
 * matrix input from the chooser of the source's kind and rejects out-of-range inputs and switch
 * types. Only after that is anything recorded or sent. The shared ConsoleState holds the
 * Matrix_Use flag, the switch order and the pause that decide what goes out and in which order.
 * Stored chooser positions are read back through validItem, so a position past the current input
 * count falls back to item 0.
 */
#include "InputRouting.h"

#include "app/SettingsStore.h"
#include "matrix/MatrixControl.h"
#include "matrix/MatrixInputNames.h"
#include "matrix/MatrixPort.h"
#include "matrix/MatrixProtocol.h"
#include "serial/DeviceIo.h"
#include "wall/BoardSources.h"
#include "wall/ScreenPacket.h"
#include "windows/Roaming.h"

namespace wall {

namespace {

// Chooser index to matrix kind. chooserMatrixKind, chooserOf and both settings-key tables below
// all use this same index order.
constexpr MatrixKind kChooserKinds[kChooserCount] = {MatrixKind::VGA, MatrixKind::AV,
                                                     MatrixKind::DVI, MatrixKind::YUV};
constexpr const char* kDialogChoosers[kChooserCount] = {"ComboBox1", "ComboBox2", "ComboBox3",
                                                        "ComboBox4"};
constexpr const char* kPopChoosers[kChooserCount] = {"suiComboBox4", "suiComboBox5", "suiComboBox6",
                                                     "suiComboBox7"};
// Settings sections: the input-routing window's keys live under kDialog, the roaming page's under
// kMainForm.
constexpr const char* kDialog = "Unit14";
constexpr const char* kMainForm = "Unit1";

// Sent before a routing to the switchers whose protocol needs it.
const QByteArray kPreamble = QByteArray::fromHex("F200002200010023");

bool nameIn(std::string_view name, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (n == name)
            return true;
    return false;
}

} // namespace

// An out-of-range index is clamped rather than read past the table, so -1 gives VGA and 7 gives
// YUV.
MatrixKind chooserMatrixKind(int chooser) {
    return kChooserKinds[std::clamp(chooser, 0, kChooserCount - 1)];
}

// A kind that is not in the table falls back to chooser 0, so its item is read from the VGA
// chooser.
int chooserOf(MatrixKind kind) {
    for (int i = 0; i < kChooserCount; ++i)
        if (kChooserKinds[i] == kind)
            return i;
    return 0;
}

// A source with no matrix kind, a company that matches no protocol, and protocol index 0 all give
// nullopt. Callers then use input 1 and leave the matrix input out of their notice.
std::optional<MatrixKind> InputRouting::routedKind(int sourceCode) const {
    const std::optional<MatrixKind> kind = matrixKindForSource(sourceCode);
    if (!kind)
        return std::nullopt;
    const MatrixProtocol* protocol =
        findMatrixProtocol(*kind, console_.state().matrix.settings(*kind).company);
    if (!protocol || protocol->index == 0)
        return std::nullopt; // "NotUsed"
    return kind;
}

QStringList InputRouting::inputItems(MatrixKind kind) const {
    return console_.matrixInputNames().names(kind);
}

int InputRouting::inputCount(MatrixKind kind) const {
    // inputMax comes from the settings and is clamped to 0 … kMaxMatrixInputs. A negative stored
    // value gives 0 inputs, and validItem then turns every position into 0.
    return std::clamp(console_.state().matrix.settings(kind).inputMax, 0, kMaxMatrixInputs);
}

// With 8 inputs, stored 7 stays 7 (input 8), while stored 8 or -1 becomes 0 (input 1).
int InputRouting::validItem(MatrixKind kind, int stored) const {
    return stored >= 0 && stored < inputCount(kind) ? stored : 0;
}

// Each chooser's item is checked against its kind's current input count, so a stored position left
// over from a larger matrix reads as 0.
InputRouting::Stored InputRouting::stored() const {
    SettingsScope ini = console_.settings().open();
    Stored s;
    s.sourceItem = ini.readInt(kDialog, "ComboBox18", 0);
    for (int i = 0; i < kChooserCount; ++i)
        s.inputItems[size_t(i)] =
            validItem(chooserMatrixKind(i), ini.readInt(kDialog, kDialogChoosers[i], 0));
    s.singleScreen = ini.readInt(kDialog, "NoWallMode", 0) != 0;
    return s;
}

void InputRouting::storeSourceItem(int item) {
    console_.settings().open().writeInt(kDialog, "ComboBox18", item);
}

void InputRouting::storeInputItem(int chooser, int item) {
    // The chooser index is clamped to 0 … 3, so an out-of-range index writes the first or last key
    // instead of indexing past kDialogChoosers.
    console_.settings().open().writeInt(kDialog, kDialogChoosers[std::clamp(chooser, 0, 3)], item);
}

void InputRouting::storeSingleScreen(bool on) {
    console_.settings().open().writeInt(kDialog, "NoWallMode", on ? 1 : 0);
}

// Both the live setting and the Unit14 key change, so the new type applies without reloading the
// file.
void InputRouting::storeSwitchType(int type) {
    console_.state().settings.matrixSwitchType = type;
    console_.settings().open().writeInt(kDialog, "suiRadioGroup1", type);
}

void InputRouting::storeMatrixUse(bool on) {
    // "使用矩阵" of the window and of the roaming page are one switch.
    ConsoleState& s = console_.state();
    // Setting both flags makes the roaming page's useMatrix, which routePopWindow checks, follow
    // this switch.
    s.matrix.matrixUse = on ? 1 : 0;
    s.roaming.useMatrix = on;
    SettingsScope ini = console_.settings().open();
    ini.writeInt("Matrix", "Matrix_Use", on ? 1 : 0);
}

// The roaming page's positions (Unit1, suiComboBox4 … 7), validated in the same way as stored().
std::array<int, kChooserCount> InputRouting::storedPopInputItems() const {
    SettingsScope ini = console_.settings().open();
    std::array<int, kChooserCount> items{};
    for (int i = 0; i < kChooserCount; ++i)
        items[size_t(i)] =
            validItem(chooserMatrixKind(i), ini.readInt(kMainForm, kPopChoosers[i], 0));
    return items;
}

void InputRouting::storePopInputItem(int chooser, int item) {
    console_.settings().open().writeInt(kMainForm, kPopChoosers[std::clamp(chooser, 0, 3)], item);
}

// Only the roaming page's flag changes. matrix.matrixUse, which route() and routeRoamingWindow
// check, keeps its value.
void InputRouting::storePopUseMatrix(bool on) {
    console_.state().roaming.useMatrix = on;
    console_.settings().open().writeInt(kMainForm, "suiCheckBox1", on ? 1 : 0);
}

// When no protocol matches the kind's company, nothing is sent. The preamble goes out only for AV
// with SISO or ACV, or VGA with SISO, HOKUTO or ACV, and only while that kind's own COM-only flag
// is 0. The general matrixUseComOnly flag then chooses link 2 over the wall link.
void InputRouting::sendPreamble(MatrixKind kind) {
    const ConsoleState& s = console_.state();
    const MatrixProtocol* protocol = findMatrixProtocol(kind, s.matrix.settings(kind).company);
    if (!protocol)
        return;
    const bool av = kind == MatrixKind::AV && s.routing.avMatrixUseComOnly == 0 &&
                    nameIn(protocol->name, {"SISO", "ACV"});
    const bool vga = kind == MatrixKind::VGA && s.routing.vgaMatrixUseComOnly == 0 &&
                     nameIn(protocol->name, {"SISO", "HOKUTO", "ACV"});
    if (av || vga)
        console_.io().link(s.routing.matrixUseComOnly != 0 ? 2 : kWallLink).write(kPreamble);
}

std::optional<CommandResult> InputRouting::choiceRefusal(const RoutingChoice& choice,
                                                         int& input) const {
    const bool english = console_.messageLanguage() != 0;
    auto refuse = [&](const QString& en, const QString& zh) {
        return CommandResult::refused(english ? en : zh);
    };
    // A source without a wire code, or one at or above kNoSource, is refused before any input is
    // worked out.
    const std::optional<int> wire = sourceToWire(choice.sourceCode);
    if (!wire || choice.sourceCode >= kNoSource)
        return refuse(QStringLiteral("no such source"), QStringLiteral("没有此信号源"));
    // Sources whose kind is not routed keep input 1. A routed kind takes its chooser item plus
    // one, so item 3 becomes input 4.
    input = 1;
    if (const std::optional<MatrixKind> kind = routedKind(choice.sourceCode)) {
        input = choice.inputItems[size_t(chooserOf(*kind))] + 1;
        const int count = inputCount(*kind);
        // The range check applies only while matrixUse is 1. With the matrix off, an out-of-range
        // input passes and is not used for routing.
        if (console_.state().matrix.matrixUse == 1 && (input < 1 || input > count))
            return refuse(QStringLiteral("matrix input %1 is outside 1-%2").arg(input).arg(count),
                          QStringLiteral("矩阵输入 %1 超出 1-%2").arg(input).arg(count));
    }
    // The switch-type override is checked whether or not the matrix is in use. Without an
    // override, the stored type is not checked here.
    if (choice.switchType && (*choice.switchType < 0 || *choice.switchType > 2))
        return refuse(QStringLiteral("switch type %1 is not 0, 1 or 2").arg(*choice.switchType),
                      QStringLiteral("切换类型 %1 不是 0、1 或 2").arg(*choice.switchType));
    return std::nullopt;
}

// This uses matrixKindForSource, not routedKind. A kind whose protocol is "NotUsed" still reaches
// matrixControl with the given input. The override replaces only this context's switch type and
// leaves the stored setting unchanged.
void InputRouting::routeMatrix(const RoutingChoice& choice, int input) {
    ConsoleState& s = console_.state();
    if (const std::optional<MatrixKind> any = matrixKindForSource(choice.sourceCode)) {
        s.matrixPicture = choice.picture;
        MatrixContext context = console_.matrixContext();
        context.switchType = choice.switchType.value_or(context.switchType);
        matrixControl(context, choice.sourceCode, input, s.matrix.settings(*any).id);
    }
}

CommandResult InputRouting::route(const RoutingChoice& choice) {
    Console& c = console_;
    ConsoleState& s = c.state();
    const bool english = c.messageLanguage() != 0;
    auto refuse = [&](const QString& en, const QString& zh) {
        return CommandResult::refused(english ? en : zh);
    };
    // Refusals come in this order: a running read, a selection outside the grid, the choice
    // itself, and then the frame check.
    if (c.reading())
        return refuse(QStringLiteral("a read is running"), QStringLiteral("正在读取"));
    if (!s.grid.isInside(s.grid.selection()))
        return refuse(QStringLiteral("the selection is outside the wall"),
                      QStringLiteral("所选屏幕超出幕墙范围"));
    int input = 1;
    // choiceRefusal has already refused any source without a wire code, so the dereference of
    // sourceToWire below always has a value.
    if (const std::optional<CommandResult> refused = choiceRefusal(choice, input))
        return *refused;
    // A switch the frame cannot carry refuses the whole OK: nothing is
    // recorded, routed or sent.
    if (const ScreenFrame frame = buildScreenFrame(
            c.frameFormat(), ScreenCommand::Step, s.grid.selection(),
            choice.singleScreen ? 0x31 : 0x30, unsigned(*sourceToWire(choice.sourceCode)));
        !frame.ok())
        return CommandResult::refused(describe(frame.error, c.messageLanguage()));

    const bool useMatrix = s.matrix.matrixUse == 1;
    const std::optional<MatrixKind> kind = routedKind(choice.sourceCode);
    c.recordSelectionSource(choice.sourceCode);
    const int pause = s.settings.MatrixToScreenTime;
    auto switchScreens = [&] { return c.sendSourceSwitch(choice.sourceCode, choice.singleScreen); };
    // With SwitchOrder 1 the order is screens, pause, matrix. With any other value it is matrix,
    // pause, screens. The pause runs exactly once in either order.
    if (s.settings.SwitchOrder == 1) {
        switchScreens();
        c.io().pacer().pause(pause);
    }
    if (useMatrix) {
        if (kind)
            sendPreamble(*kind);
        routeMatrix(choice, input);
    }
    if (s.settings.SwitchOrder != 1) {
        c.io().pacer().pause(pause);
        switchScreens();
    }
    const Selection sel = s.grid.selection();
    const QString name = boardSourceName(s.settings.BoardSel, choice.sourceCode);
    // The notice names the matrix input only when the matrix is on and the kind is routed. Its
    // count is the number of selected cells, so a 2×3 selection gives 6.
    const bool routed = useMatrix && kind;
    c.noticeSent({routed ? QStringLiteral("信号源 %1，矩阵输入 %2").arg(name).arg(input)
                         : QStringLiteral("信号源 %1").arg(name),
                  routed ? QStringLiteral("source %1 with matrix input %2").arg(name).arg(input)
                         : QStringLiteral("source %1").arg(name)},
                 sel.rowCount() * sel.columnCount());
    return {};
}

// The roaming window's own refusal comes first, then the shared choice checks. The roaming frames
// are sent before the matrix is touched, and if that send fails its result is returned with no
// matrix routing. Unlike route(), there is no preamble, no pause and no recording of the source
// for the screens.
CommandResult InputRouting::routeRoamingWindow(const RoutingChoice& choice, CanvasSize canvas) {
    Console& c = console_;
    Roaming& roaming = c.roaming();
    if (const QString why = roaming.windowRefusal(); !why.isEmpty())
        return CommandResult::refused(why);
    int input = 1;
    if (const std::optional<CommandResult> refused = choiceRefusal(choice, input))
        return *refused;
    const CommandResult sent = roaming.sendWindowSource(*sourceToWire(choice.sourceCode), canvas);
    if (!sent.ok)
        return sent;
    // The matrix is routed whenever Matrix_Use is 1, but the notice names the input only when
    // routedKind also finds a protocol other than "NotUsed".
    const bool routed = c.state().matrix.matrixUse == 1;
    if (routed)
        routeMatrix(choice, input);
    const Selection sel = popSelection(roaming.windowStart(), roaming.windowEnd());
    const QString name = boardSourceName(c.state().settings.BoardSel, choice.sourceCode);
    const QString window = roaming.addressLabel();
    c.noticeSent(
        {routed && routedKind(choice.sourceCode)
             ? QStringLiteral("子窗口 %1 信号源 %2，矩阵输入 %3").arg(window, name).arg(input)
             : QStringLiteral("子窗口 %1 信号源 %2").arg(window, name),
         routed && routedKind(choice.sourceCode)
             ? QStringLiteral("window %1 source %2 with matrix input %3")
                   .arg(window, name)
                   .arg(input)
             : QStringLiteral("window %1 source %2").arg(window, name)},
        sel.rowCount() * sel.columnCount());
    return {};
}

void InputRouting::routePopWindow(int subSourceCode) {
    ConsoleState& s = console_.state();
    if (!s.roaming.useMatrix)
        return;
    // The switch type is set before the kind check, so even a source with no matrix kind leaves
    // the type at 1.
    s.settings.matrixSwitchType = 1; // video, for later routings too
    const std::optional<MatrixKind> kind = matrixKindForSource(subSourceCode);
    if (!kind)
        return;
    // The roaming page's stored chooser item, plus one, is the matrix input.
    const int item = storedPopInputItems()[size_t(chooserOf(*kind))];
    matrixControl(console_.matrixContext(), subSourceCode, item + 1, s.matrix.settings(*kind).id);
}

} // namespace wall
