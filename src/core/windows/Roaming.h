#pragma once

#include "windows/PopWindows.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace wall {

// What a button going down on the rectangle starts.
enum class DragMode { None = 0, Width = 1, Height = 2, Both = 3, Move = 4 };
// The pointer's shape over each zone of the rectangle.
enum class RoamCursor { SizeHorizontal, SizeVertical, SizeDiagonal, Hand };
struct RoamZone {
    DragMode mode = DragMode::Move;
    RoamCursor cursor = RoamCursor::Hand;
    bool operator==(const RoamZone&) const = default;
};
// The zone under the pointer at (x, y) inside a rectangle of that size: the
// right edge, the bottom edge, their corner (5 pixels each), or elsewhere.
RoamZone roamZone(const RoamRect& rect, int x, int y);
inline constexpr int kRoamEdge = 5;

// The drag limits: a moved rectangle is pushed back inside the canvas; a
// resized one keeps sides of 10 pixels and more and ends at the canvas's edge.
RoamRect clampRect(RoamRect rect, DragMode mode, CanvasSize canvas);

// The window's place as the screens take it: x and y within the free space
// of its screens, w and h of the space right of and below its top-left
// corner; each 0 … 100. A rectangle as wide (high) as the canvas has no free
// space on that axis and is at 0 % on it.
struct RoamPercents {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const RoamPercents&) const = default;
};
RoamPercents roamPercents(const RoamRect& rect, CanvasSize canvas);

// F0 B3, the window's addresses (two bytes, or row and column of each with
// `rowColAddress`), 70 x y (move) or 71 w h (size), A0.
enum class RoamGroup : std::uint8_t { Move = 0x70, Size = 0x71 };
QByteArray roamingFrame(bool rowColAddress, std::uint8_t start, std::uint8_t end, RoamGroup group,
                        const RoamPercents& percents);

enum class RoamButton { Left, Right, Middle };

// The roaming control window without its widgets: the open windows to
// choose from, the chosen one's grid and rectangle, dragging it, and the
// roaming frame each drag ends in. The rectangle itself is kept by
// PopWindows (console.pops().rect()).
class Roaming {
public:
    explicit Roaming(Console& console) : console_(console) {}

    // The window opens: the list of open windows rebuilt, none chosen (the
    // rectangle hidden), the canvas grid one cell. Returns how many windows
    // the list holds ("1" … "n").
    int open(CanvasSize canvas = kRoamingCanvas);
    int windowCount() const { return int(list_.size()); }
    // Window `item` (0-based) of the list: its grid and stored rectangle, the
    // label, and the main grid's selection set to its screens. A record whose
    // screens are not on this wall is refused and nothing changes.
    CommandResult choose(int item, CanvasSize canvas = kRoamingCanvas);
    bool chosen() const { return chosen_; }
    std::uint8_t windowStart() const { return start_; }
    std::uint8_t windowEnd() const { return end_; }
    // "1r1c-2r3c" for the chosen window, "00-00" before one is chosen.
    QString addressLabel() const;
    const PopGrid& grid() const { return grid_; }
    const RoamRect& rect() const;

    // The pointer on the rectangle, (x, y) inside it.
    RoamZone zoneAt(int x, int y) const { return roamZone(rect(), x, y); }
    void press(int x, int y);
    // A pointer move while pressed; the window does not call it while it
    // flashes the rectangle.
    void drag(int x, int y, CanvasSize canvas = kRoamingCanvas);
    bool pressed() const { return pressed_; }
    DragMode dragMode() const { return mode_; }
    // A button goes up: the rectangle is stored in the window's record; the
    // left button then waits 10 ms and sends the roaming frame of the drag
    // (the window confirms it by flashing the rectangle). The right button
    // (the pop-up menu) stores only.
    CommandResult release(RoamButton button, CanvasSize canvas = kRoamingCanvas);
    // Numeric placing, as a drag ending with the left button would: the
    // rectangle moved to left, top (or resized to width, height), within the
    // drag limits, stored, the move (size) frame after 10 ms.
    CommandResult moveTo(int left, int top, CanvasSize canvas = kRoamingCanvas);
    CommandResult resizeTo(int width, int height, CanvasSize canvas = kRoamingCanvas);
    // "漫游窗口复位": command 110 stepped up on the selection, the rectangle
    // back to (0, 0) 10 x 10 and written to section Wall; the record stays.
    CommandResult reset();

    // The input-control window's OK when called for the chosen window: the
    // sub-source (command 97, the wire code) to its screens, 1000 ms and
    // 20 ms, the move group, 300 ms, the size group, both frames with the
    // two-byte address. Refused, nothing sent, without a chosen window on
    // this wall.
    CommandResult sendWindowSource(int wire, CanvasSize canvas = kRoamingCanvas);
    // Why sendWindowSource() would refuse now, or empty.
    QString windowRefusal() const;

private:
    CommandResult sendFrame(RoamGroup group, bool rowColAddress, CanvasSize canvas);
    CommandResult placeAndSend(const RoamRect& target, DragMode mode, CanvasSize canvas);

    Console& console_;
    std::vector<int> list_;
    bool chosen_ = false;
    std::uint8_t start_ = 0;
    std::uint8_t end_ = 0;
    PopGrid grid_;
    bool pressed_ = false;
    DragMode mode_ = DragMode::None;
    int grabX_ = 0;
    int grabY_ = 0;
};

} // namespace wall
