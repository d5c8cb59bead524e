#pragma once

#include "app/Console.h"
#include "wall/ScreenPacket.h"
#include "windows/WallPop.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace wall {

// The area of the roaming control window on which a pop window's rectangle
// is drawn, in pixels. Every pixel geometry of the pop table refers to it, so
// the window and wallctl pass the same size to compute the same frames.
struct CanvasSize {
    int width = 0;
    int height = 0;
    bool operator==(const CanvasSize&) const = default;
};
// The canvas of the roaming control window.
inline constexpr CanvasSize kRoamingCanvas{409, 223};

// The roaming rectangle: the chosen window's place on the canvas.
struct RoamRect {
    int left = 0;
    int top = 0;
    int width = 10;
    int height = 10;
    bool operator==(const RoamRect&) const = default;
};
inline constexpr int kMinRoamSide = 10;
// Where "漫游窗口复位" puts the rectangle; also where it starts.
inline constexpr RoamRect kResetRect{0, 0, kMinRoamSide, kMinRoamSide};

// Pop-table addresses: row in the high nibble, column in the low one, both
// counted from 1; 0 names nothing.
constexpr int popRow(std::uint8_t address) {
    return address >> 4;
}
constexpr int popCol(std::uint8_t address) {
    return address & 0x0F;
}
// The last row or column a pop-table address can name.
inline constexpr int kLastPopSide = 15;
// Whether start..end is a rectangle of screens of this wall: no zero nibble,
// start above and left of end, end inside the wall.
bool popRectOnWall(std::uint8_t start, std::uint8_t end, const WallGrid& grid);
// The rectangle as a grid selection (0-based).
Selection popSelection(std::uint8_t start, std::uint8_t end);
// "1r1c-2r3c": start row, start column, end row, end column.
QString popRectLabel(std::uint8_t start, std::uint8_t end);

// The roaming page's lists: size "10%" … "100%", position "左上" … "中间".
inline constexpr int kPopSizeModes = 10;
inline constexpr int kPopPositionModes = 5;

// What opening a pop window takes from the roaming page.
struct PopOpening {
    int sizeIndex = 0;     // (index + 1) tenths of the canvas
    int positionIndex = 0; // top left, top right, bottom left, bottom right, centre
    int subSourceCode = 0; // SourceCode 0 … 11
};

// Command 99 as the screens report it: size index in the low nibble, the
// position index above it (less 5 from 0x50 on).
struct PopModes {
    int sizeIndex = 0;
    int positionIndex = 0;
    // Whether both name an item of the roaming page's lists.
    bool valid() const {
        return sizeIndex < kPopSizeModes && positionIndex >= 0 && positionIndex < kPopPositionModes;
    }
};
PopModes decodePopModes(int value);

// The sub-source the screens report (command 97).
struct SubSourceRead {
    int wire = 0;
    std::optional<int> sourceCode; // none for a wire code without a translation
    int item = 0; // the sub-source list's entry: the board's offer of that code, else the first
};

// The roaming canvas's grid: one cell per screen of the chosen window.
struct PopGrid {
    int rows = 1;
    int cols = 1;
    int rowHeight = 0;
    int colWidth = 0;
};
// rows x cols cells on the canvas, (extent - count - 1) / count pixels each.
PopGrid popGrid(int rows, int cols, CanvasSize canvas);

// The write frame of a pop rectangle in the three formats (command 0xB1).
QByteArray popFrame(FrameFormat format, std::uint8_t start, std::uint8_t end, std::uint8_t command,
                    std::uint8_t value);

// Pop windows: second pictures over rectangles of screens, opened and closed
// on the roaming page for the grid selection. Keeps the table of WallPop
// records (every change written through to Setting.ini) and the roaming
// rectangle, and sends the open and close sequences.
class PopWindows {
public:
    explicit PopWindows(Console& console) : console_(console) {}

    // --- The roaming page ----------------------------------------------
    // "开子窗口" for the selection: records the window (closing, 100 ms apart,
    // every open window it overlaps), waits 300 ms, then with "使用矩阵" routes
    // the sub-source's matrix input, writes command 99 (position x 16 + size),
    // 200 ms, command 97 (the sub-source's wire code), and lays out the
    // rectangle (section Wall), 200 ms. Refused with nothing sent or stored:
    // see openRefusal().
    CommandResult open(const PopOpening& opening, CanvasSize canvas = kRoamingCanvas);
    // Why open() would refuse now, or empty: a read running, a selection
    // outside the wall or past row or column 15, a source without a wire code,
    // a table without room for the records the window needs.
    QString openRefusal(const PopOpening& opening) const;
    // "关子窗口" for the selection: command 109 stepped down, then 109 = 0
    // written to the rectangle, whose record (if any) is closed.
    CommandResult close();
    // Why close() would refuse now, or empty: a read running, a selection
    // outside the wall or past row or column 15.
    QString closeRefusal() const;
    // The roaming page's stored choices: the size and position lists, and
    // the sub-source list's item (Unit1/suiComboBox1) as its SourceCode.
    PopOpening storedOpening() const;
    // The size and position lists changed: kept in memory and in Unit1.
    void storeSizeMode(int index);
    void storePositionMode(int index);
    // The two "读" of the roaming page: command 99 decoded, and command 97
    // as the sub-source list's entry. Nothing when no screen answered.
    std::optional<PopModes> readModes();
    std::optional<SubSourceRead> readSubSource();

    // --- The table ----------------------------------------------------
    // The highest index of all 1024 slots holding this pair, or -1.
    int getPopIndex(std::uint8_t start, std::uint8_t end) const;
    // Whether the record of the pair is an open window.
    bool isOldPop(std::uint8_t start, std::uint8_t end) const;
    // Records a new open window over start..end, closing on the wall and in
    // the table every open window that shares a screen with it.
    void openNewPop(std::uint8_t start, std::uint8_t end, const PopOpening& opening,
                    CanvasSize canvas);
    // An open window's record moves the roaming rectangle to its geometry.
    void setPopPos(std::uint8_t start, std::uint8_t end, CanvasSize canvas);
    // The roaming rectangle copied into the pair's record, stored at once.
    void writePopConfig(std::uint8_t start, std::uint8_t end);
    // Closes the window of the pair: its record and 109 = 0 to the rectangle.
    // Returns whether the frame went out.
    bool sendCloseCmd(std::uint8_t start, std::uint8_t end);
    // One write frame to start..end. Sends nothing, and returns false, for a
    // zero nibble or a rectangle outside the wall.
    bool popCmd(std::uint8_t start, std::uint8_t end, std::uint8_t value, std::uint8_t command);
    // The records of the open windows, in table order; the roaming window
    // numbers them 1, 2, …
    const std::vector<int>& popList();
    // The canvas grid for the window of the pair, and the rectangle moved to
    // its record's geometry.
    PopGrid drawPopGrid(std::uint8_t start, std::uint8_t end, CanvasSize canvas);
    // Sends the window's layout (show) and sub-source to the selection.
    void openPopWin(bool show, const PopOpening& opening, CanvasSize canvas);

    const WallPopTable& table() const { return console_.state().pops; }

    // --- The roaming rectangle ------------------------------------------
    const RoamRect& rect() const { return rect_; }
    void setRect(const RoamRect& rect) { rect_ = rect; }
    // The rectangle's left, top, width and height in section Wall.
    void storeWallGeometry();

private:
    WallPopTable& pops() { return console_.state().pops; }
    void storeRecord(SettingsScope& ini, int index);
    void storeCount();
    // A record's geometry as a rectangle inside the canvas.
    static RoamRect fitted(const WallPop& record, CanvasSize canvas);

    Console& console_;
    RoamRect rect_ = kResetRect;
    std::vector<int> list_;
};

// A size or position index the lists do not offer (none chosen, a stored
// value out of range) counts as the first item: 10 %, top left.
int popSizeIndex(int stored);
int popPositionIndex(int stored);

} // namespace wall
