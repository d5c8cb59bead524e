/*
 * Drags the roaming rectangle of one chosen pop window on the canvas and turns its geometry into
 * roaming frames for the wall. open() takes a snapshot of the open windows, choose() picks one of
 * them and loads its record's geometry, then press(), drag() and release() resize or move the
 * rectangle kept by PopWindows and, for a left-button release, send one move or size frame.
 * moveTo() and resizeTo() run the same release path without the mouse. Positions and sizes go to
 * the wall as percentages of the free canvas space, so the wall scales them to its own units.
 */
#include "Roaming.h"

#include "serial/DeviceIo.h"

#include <algorithm>
#include <utility>

namespace wall {

namespace {

constexpr std::uint8_t kRoamHead = 0xF0;
constexpr std::uint8_t kRoamCommand = 0xB3;
constexpr std::uint8_t kRoamTail = 0xA0;
constexpr std::uint8_t kRoamReset = 0x6E;
constexpr std::uint8_t kSubSource = 0x61;
// Pause after a left-button release before its frame goes out.
constexpr int kReleaseToFrameMs = 10;
// The input-control window's OK for a roamed window: after the sub-source,
// and between the move and the size group.
constexpr int kSourceSettleMs = 1000;
constexpr int kSourceToMoveMs = 20;
constexpr int kMoveToSizeMs = 300;

// numerator x 100 / divisor within 0 … 100; a divisor of 0 or less (no free
// space on that axis) gives 0.
int percent(qint64 numerator, qint64 divisor) {
    // Guards the division and the case where the rectangle fills its axis.
    if (divisor <= 0)
        return 0;
    // 64-bit intermediate so numerator x 100 cannot overflow int; the result fits one frame byte.
    return int(std::clamp<qint64>(numerator * 100 / divisor, 0, 100));
}

} // namespace

RoamZone roamZone(const RoamRect& rect, int x, int y) {
    // x and y are measured from the rectangle's top-left: a point within kRoamEdge of the right or
    // bottom side picks a size grip.
    const bool right = rect.width - x < kRoamEdge;
    const bool bottom = rect.height - y < kRoamEdge;
    if (right && bottom)
        return {DragMode::Both, RoamCursor::SizeDiagonal};
    // The right edge sizes the width only below the top band and the bottom edge sizes the height
    // only right of the left band, so those corners move the rectangle.
    if (right && y >= kRoamEdge)
        return {DragMode::Width, RoamCursor::SizeHorizontal};
    if (bottom && x >= kRoamEdge)
        return {DragMode::Height, RoamCursor::SizeVertical};
    return {DragMode::Move, RoamCursor::Hand};
}

RoamRect clampRect(RoamRect r, DragMode mode, CanvasSize canvas) {
    if (mode == DragMode::Move) {
        // A move keeps the size and shifts the rectangle back on the canvas, e.g. left 390, width
        // 30 on 409 gives left 379.
        r.left = std::max(r.left, 0);
        r.top = std::max(r.top, 0);
        if (r.left + r.width > canvas.width)
            r.left = std::max(canvas.width - r.width, 0);
        if (r.top + r.height > canvas.height)
            r.top = std::max(canvas.height - r.height, 0);
    }
    if (mode == DragMode::Width || mode == DragMode::Both) {
        // A width drag cannot go below 10 pixels and is cut at the canvas's right edge.
        r.width = std::max(r.width, kMinRoamSide);
        if (r.left + r.width > canvas.width)
            r.width = canvas.width - r.left;
    }
    if (mode == DragMode::Height || mode == DragMode::Both) {
        r.height = std::max(r.height, kMinRoamSide);
        if (r.top + r.height > canvas.height)
            r.height = canvas.height - r.top;
    }
    return r;
}

RoamPercents roamPercents(const RoamRect& r, CanvasSize canvas) {
    // Position is the share of free space: left 100 with width 209 on 409 gives 100 x 100 / 200 =
    // 50; size is the share from the position to the far edge: 209 of 309 gives 67.
    return {percent(r.left, qint64(canvas.width) - r.width),
            percent(r.top, qint64(canvas.height) - r.height),
            percent(r.width, qint64(canvas.width) - r.left),
            percent(r.height, qint64(canvas.height) - r.top)};
}

QByteArray roamingFrame(bool rowColAddress, std::uint8_t start, std::uint8_t end, RoamGroup group,
                        const RoamPercents& p) {
    QByteArray b;
    auto put = [&b](int byte) { b.append(static_cast<char>(byte)); };
    put(kRoamHead);
    put(kRoamCommand);
    // Row/column addressing sends four nibble bytes, else the two address bytes, giving a frame of
    // 10 or 8 bytes.
    if (rowColAddress) {
        put(popRow(start));
        put(popCol(start));
        put(popRow(end));
        put(popCol(end));
    } else {
        put(start);
        put(end);
    }
    put(int(group));
    // A move frame carries x and y, a size frame width and height.
    put(group == RoamGroup::Move ? p.x : p.w);
    put(group == RoamGroup::Move ? p.y : p.h);
    put(kRoamTail);
    return b;
}

const RoamRect& Roaming::rect() const {
    return console_.pops().rect();
}

int Roaming::open(CanvasSize canvas) {
    // A snapshot taken on opening; choose() indexes it by list item, so it does not follow later
    // table changes.
    list_ = console_.pops().popList();
    chosen_ = false;
    start_ = end_ = 0;
    pressed_ = false;
    mode_ = DragMode::None;
    // With no window chosen the canvas shows one cell.
    grid_ = popGrid(1, 1, canvas);
    return windowCount();
}

QString Roaming::addressLabel() const {
    return chosen_ ? popRectLabel(start_, end_) : QStringLiteral("00-00");
}

CommandResult Roaming::choose(int item, CanvasSize canvas) {
    const bool english = console_.messageLanguage() != 0;
    if (item < 0 || item >= windowCount())
        return CommandResult::refused(
            english ? QStringLiteral("no open window %1 (%2 open)").arg(item + 1).arg(windowCount())
                    : QStringLiteral("没有第 %1 个子窗口（共 %2 个）")
                          .arg(item + 1)
                          .arg(windowCount()));
    // The item is a position in the snapshot, mapped to a table slot.
    const WallPop& record = console_.pops().table().records[size_t(list_[size_t(item)])];
    if (!popRectOnWall(record.PopStart, record.PopEnd, console_.grid()))
        return CommandResult::refused(english
                                          ? QStringLiteral("window %1 (%2) lies outside the wall")
                                                .arg(item + 1)
                                                .arg(popRectLabel(record.PopStart, record.PopEnd))
                                          : QStringLiteral("第 %1 个子窗口（%2）超出幕墙范围")
                                                .arg(item + 1)
                                                .arg(popRectLabel(record.PopStart, record.PopEnd)));
    chosen_ = true;
    start_ = record.PopStart;
    end_ = record.PopEnd;
    PopWindows& pops = console_.pops();
    // drawPopGrid() already loads the record's geometry; setPopPos() loads it again only for an
    // enabled record.
    grid_ = pops.drawPopGrid(start_, end_, canvas);
    pops.setPopPos(start_, end_, canvas);
    // The wall grid's selection follows the chosen window, so later selection-based commands
    // address its screens.
    console_.grid().setSelection(popSelection(start_, end_));
    return {};
}

void Roaming::press(int x, int y) {
    if (!chosen_)
        return;
    pressed_ = true;
    mode_ = zoneAt(x, y).mode;
    grabX_ = x;
    grabY_ = y;
}

// Width and height drags take the pointer's coordinates directly; a move shifts by the pointer's
// offset from the press point.
void Roaming::drag(int x, int y, CanvasSize canvas) {
    if (!pressed_)
        return;
    RoamRect r = rect();
    switch (mode_) {
    case DragMode::Width:
        r.width = x;
        break;
    case DragMode::Height:
        r.height = y;
        break;
    case DragMode::Both:
        r.width = x;
        r.height = y;
        break;
    case DragMode::Move:
        r.left += x - grabX_;
        r.top += y - grabY_;
        break;
    case DragMode::None:
        return;
    }
    // The rectangle is clamped for the mode and stored in PopWindows, where release() and the
    // frames read it.
    console_.pops().setRect(clampRect(r, mode_, canvas));
}

CommandResult Roaming::release(RoamButton button, CanvasSize canvas) {
    // exchange clears both drag flags before any return, so a second release does nothing.
    if (!std::exchange(pressed_, false))
        return {};
    const DragMode mode = std::exchange(mode_, DragMode::None);
    if (!chosen_)
        return {};
    // The geometry is stored in the record on every release of a chosen window, whichever button.
    console_.pops().writePopConfig(start_, end_);
    // Any button other than the left only stores, with a notice and no frame.
    if (button != RoamButton::Left) {
        console_.notice(console_.messageLanguage() != 0
                            ? QStringLiteral("Roaming window %1 stored").arg(addressLabel())
                            : QStringLiteral("漫游窗口 %1 已保存").arg(addressLabel()));
        return {};
    }
    console_.io().pacer().pause(kReleaseToFrameMs);
    // Width, height and diagonal drags all send the size group.
    return sendFrame(mode == DragMode::Move ? RoamGroup::Move : RoamGroup::Size,
                     console_.frameFormat() == FrameFormat::RowCol, canvas);
}

CommandResult Roaming::sendFrame(RoamGroup group, bool rowColAddress, CanvasSize canvas) {
    if (!popRectOnWall(start_, end_, console_.grid()))
        return CommandResult::refused(
            console_.messageLanguage() != 0
                ? QStringLiteral("window %1 lies outside the wall").arg(addressLabel())
                : QStringLiteral("子窗口 %1 超出幕墙范围").arg(addressLabel()));
    // Percentages come from the rectangle as currently stored, so a release and a later source
    // change send the same values.
    const RoamPercents p = roamPercents(rect(), canvas);
    console_.io().link(kWallLink).write(roamingFrame(rowColAddress, start_, end_, group, p));
    const bool move = group == RoamGroup::Move;
    // The two values shown in the notice are the two value bytes of the frame.
    const int a = move ? p.x : p.w, b = move ? p.y : p.h;
    const Selection s = popSelection(start_, end_);
    const QString label = addressLabel();
    console_.noticeSent({QStringLiteral("漫游 %1 %2 %3% %4%")
                             .arg(label, move ? QStringLiteral("位置") : QStringLiteral("大小"))
                             .arg(a)
                             .arg(b),
                         QStringLiteral("roaming %1 %2 %3% %4%")
                             .arg(label, move ? QStringLiteral("position") : QStringLiteral("size"))
                             .arg(a)
                             .arg(b)},
                        s.rowCount() * s.columnCount());
    return {};
}

CommandResult Roaming::placeAndSend(const RoamRect& target, DragMode mode, CanvasSize canvas) {
    if (const QString why = windowRefusal(); !why.isEmpty())
        return CommandResult::refused(why);
    console_.pops().setRect(clampRect(target, mode, canvas));
    // Sets the state press() would leave, so release() stores the record and sends the frame
    // exactly as after a drag.
    pressed_ = true;
    mode_ = mode;
    return release(RoamButton::Left, canvas);
}

CommandResult Roaming::moveTo(int left, int top, CanvasSize canvas) {
    RoamRect r = rect();
    r.left = left;
    r.top = top;
    return placeAndSend(r, DragMode::Move, canvas);
}

CommandResult Roaming::resizeTo(int width, int height, CanvasSize canvas) {
    RoamRect r = rect();
    r.width = width;
    r.height = height;
    return placeAndSend(r, DragMode::Both, canvas);
}

CommandResult Roaming::reset() {
    PopWindows& pops = console_.pops();
    // Command 110 stepped by 1; a failed step leaves the rectangle as it was.
    const CommandResult stepped = console_.buttonIncDec(kRoamReset, 1);
    if (!stepped.ok)
        return stepped;
    // The Wall section gets the reset rectangle; the chosen window's record is not changed.
    pops.setRect(kResetRect);
    pops.storeWallGeometry();
    const Selection s = console_.grid().selection();
    console_.noticeSent({QStringLiteral("漫游窗口复位"), QStringLiteral("reset roaming window")},
                        s.rowCount() * s.columnCount());
    return {};
}

QString Roaming::windowRefusal() const {
    const bool english = console_.messageLanguage() != 0;
    if (console_.reading())
        return english ? QStringLiteral("a read is running") : QStringLiteral("正在读取");
    if (!chosen_)
        return english ? QStringLiteral("no roaming window is chosen")
                       : QStringLiteral("没有选择漫游窗口");
    if (!popRectOnWall(start_, end_, console_.grid()))
        return english ? QStringLiteral("window %1 lies outside the wall").arg(addressLabel())
                       : QStringLiteral("子窗口 %1 超出幕墙范围").arg(addressLabel());
    return {};
}

CommandResult Roaming::sendWindowSource(int wire, CanvasSize canvas) {
    if (const QString why = windowRefusal(); !why.isEmpty())
        return CommandResult::refused(why);
    Pacer& pacer = console_.io().pacer();
    // The result of popCmd is not checked; windowRefusal() has already required the rectangle to
    // be on the wall.
    console_.pops().popCmd(start_, end_, std::uint8_t(wire), kSubSource);
    // The two pauses add up to 1020 ms between the sub-source and the move frame.
    pacer.pause(kSourceSettleMs);
    pacer.pause(kSourceToMoveMs);
    // Both frames here use one-byte addresses whatever the console's frame format.
    sendFrame(RoamGroup::Move, false, canvas);
    pacer.pause(kMoveToSizeMs);
    // Only the size frame's result is returned; the move frame's result is dropped.
    return sendFrame(RoamGroup::Size, false, canvas);
}

} // namespace wall
