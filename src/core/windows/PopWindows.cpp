/*
 * Keeps the pop-window table in step with the wall. Each open window has an enabled record for its
 * start..end pair, and each screen it covers gets a disabled single-screen record whose PopCoorS
 * and PopCoorE name that window, so a later window can find and close the windows it overlaps.
 * open() checks openRefusal(), records the window through openNewPop(), then sends the layout and
 * sub-source through openPopWin(); close() steps and writes command 109. The roaming rectangle
 * rect_ carries geometry between records, the Wall section and the frames: writePopConfig() copies
 * it into a record, while setPopPos() and drawPopGrid() load it from one.
 */
#include "PopWindows.h"

#include "app/SettingsStore.h"
#include "matrix/InputRouting.h"
#include "serial/DeviceIo.h"
#include "wall/BoardSources.h"
#include "wall/PageReads.h"

#include <algorithm>

namespace wall {

namespace {

constexpr const char* kPopSection = "WallPop";
constexpr std::uint8_t kPopSize = 0x63;   // position x 16 + size
constexpr std::uint8_t kSubSource = 0x61; // the sub-source's wire code
// Command 109: written with value 0 it closes the window over the addressed rectangle, and close()
// also steps it down first.
constexpr std::uint8_t kPopClose = 0x6D;
constexpr int kCloseGapMs = 100;     // after each window an opening closes
constexpr int kRecordToSendMs = 300; // between recording a window and sending it
constexpr int kLayoutMs = 200;       // after command 99, and after the layout

// Pop-table address of a 1-based row and column, high nibble row and low nibble column: row 2,
// column 3 gives 0x23.
std::uint8_t address(int row, int col) {
    return static_cast<std::uint8_t>(row * 16 + col);
}

// Where the position index puts a rectangle of w x h on the canvas.
std::pair<int, int> placed(int positionIndex, CanvasSize canvas, int w, int h) {
    // Free space on each axis; an index outside 1 … 4 falls to the top-left corner.
    const int right = canvas.width - w, bottom = canvas.height - h;
    switch (positionIndex) {
    case 1:
        return {right, 0};
    case 2:
        return {0, bottom};
    case 3:
        return {right, bottom};
    case 4:
        // Centre halves the free space: a 204 x 111 rectangle on the 409 x 223 canvas lands at
        // 102, 56.
        return {right / 2, bottom / 2};
    default:
        return {0, 0};
    }
}

// Size index 4 on a width of 409 gives 5 x 409 / 10 = 204; the index is normalised first, so an
// unknown stored value yields one tenth.
int tenths(int sizeIndex, int extent) {
    return (popSizeIndex(sizeIndex) + 1) * extent / 10;
}

// Any language other than 0 gets the English text.
QString refusal(const Console& c, const char* english, const char* chinese) {
    return c.messageLanguage() != 0 ? QString::fromUtf8(english) : QString::fromUtf8(chinese);
}

} // namespace

int popSizeIndex(int stored) {
    return stored >= 0 && stored < kPopSizeModes ? stored : 0;
}

int popPositionIndex(int stored) {
    return stored >= 0 && stored < kPopPositionModes ? stored : 0;
}

bool popRectOnWall(std::uint8_t start, std::uint8_t end, const WallGrid& grid) {
    const int r1 = popRow(start), c1 = popCol(start), r2 = popRow(end), c2 = popCol(end);
    // A zero nibble in either address fails the >= 1 or ordering checks, so 0x00..0x00 is never on
    // the wall.
    return r1 >= 1 && c1 >= 1 && r1 <= r2 && c1 <= c2 && r2 <= grid.rows() && c2 <= grid.cols();
}

Selection popSelection(std::uint8_t start, std::uint8_t end) {
    // Back to 0-based left, top, right, bottom: 0x12..0x23 becomes left 1, top 0, right 2, bottom
    // 1.
    return {popCol(start) - 1, popRow(start) - 1, popCol(end) - 1, popRow(end) - 1};
}

QString popRectLabel(std::uint8_t start, std::uint8_t end) {
    return QStringLiteral("%1r%2c-%3r%4c")
        .arg(popRow(start))
        .arg(popCol(start))
        .arg(popRow(end))
        .arg(popCol(end));
}

PopModes decodePopModes(int value) {
    // The low nibble is the size, value / 16 the position: 0x34 gives size 4, position 3, and 0x54
    // gives size 4, position 0 after the 5 is taken off.
    return {value & 0x0F, value / 16 - (value >= 0x50 ? 5 : 0)};
}

PopGrid popGrid(int rows, int cols, CanvasSize canvas) {
    // Counts below 1 are raised to 1, so the divisions below never divide by zero.
    rows = std::max(rows, 1);
    cols = std::max(cols, 1);
    // Two rows on a height of 223 give (223 - 2 - 1) / 2 = 110 pixels; three columns on 409 give
    // 135.
    return {rows, cols, (canvas.height - rows - 1) / rows, (canvas.width - cols - 1) / cols};
}

QByteArray popFrame(FrameFormat format, std::uint8_t start, std::uint8_t end, std::uint8_t command,
                    std::uint8_t value) {
    // Short gives 7 bytes, Wide 8 with a zero high value byte, RowCol 9 with the four nibbles sent
    // as separate bytes.
    QByteArray b;
    auto put = [&b](int byte) { b.append(static_cast<char>(byte)); };
    put(kFrameHead);
    put(int(ScreenCommand::Write));
    if (format == FrameFormat::RowCol) {
        put(popRow(start));
        put(popCol(start));
        put(popRow(end));
        put(popCol(end));
    } else {
        put(start);
        put(end);
    }
    put(command);
    put(value);
    if (format == FrameFormat::Wide)
        put(0x00);
    put(kFrameTail);
    return b;
}

// --- The table --------------------------------------------------------------

int PopWindows::getPopIndex(std::uint8_t start, std::uint8_t end) const {
    const auto& records = table().records;
    // Walks down from the last slot so the newest of duplicate pairs wins; unused slots compare
    // like any other record.
    for (int i = kPopTableSize - 1; i >= 0; --i)
        if (records[size_t(i)].PopStart == start && records[size_t(i)].PopEnd == end)
            return i;
    return -1;
}

bool PopWindows::isOldPop(std::uint8_t start, std::uint8_t end) const {
    const int i = getPopIndex(start, end);
    return i >= 0 && table().records[size_t(i)].Enable;
}

void PopWindows::storeRecord(SettingsScope& ini, int index) {
    // Nine keys per record in section WallPop, named by index, so the file mirrors the table slot
    // for slot.
    const WallPop& r = table().records[size_t(index)];
    auto key = [index](const char* field) { return indexedKey("", index, field); };
    ini.writeBool(kPopSection, key("Enable"), r.Enable);
    ini.writeInt(kPopSection, key("PopStart"), r.PopStart);
    ini.writeInt(kPopSection, key("PopEnd"), r.PopEnd);
    ini.writeInt(kPopSection, key("IntPIPHPos"), r.IntPIPHPos);
    ini.writeInt(kPopSection, key("IntPIPVPos"), r.IntPIPVPos);
    ini.writeInt(kPopSection, key("IntPIPHSize"), r.IntPIPHSize);
    ini.writeInt(kPopSection, key("IntPIPVSize"), r.IntPIPVSize);
    ini.writeInt(kPopSection, key("PopCoorS"), r.PopCoorS);
    ini.writeInt(kPopSection, key("PopCoorE"), r.PopCoorE);
}

void PopWindows::storeCount() {
    // Written as soon as it grows, so that a console that ends without
    // closing its window (or wallctl) keeps the records it appended.
    console_.settings().open().writeInt("WallPopList", "ListLeng", table().listLeng);
}

void PopWindows::writePopConfig(std::uint8_t start, std::uint8_t end) {
    const int i = getPopIndex(start, end);
    // A pair without a record stores nothing.
    if (i < 0)
        return;
    WallPop& r = pops().records[size_t(i)];
    r.IntPIPHPos = rect_.left;
    r.IntPIPVPos = rect_.top;
    r.IntPIPHSize = rect_.width;
    r.IntPIPVSize = rect_.height;
    SettingsScope ini = console_.settings().open();
    storeRecord(ini, i);
}

bool PopWindows::popCmd(std::uint8_t start, std::uint8_t end, std::uint8_t value,
                        std::uint8_t command) {
    // A record from the file may name screens this wall does not have.
    if (!popRectOnWall(start, end, console_.grid()))
        return false;
    // The frame goes out in the console's current format; the caller decides any pause after it.
    console_.io().link(kWallLink).write(
        popFrame(console_.frameFormat(), start, end, command, value));
    return true;
}

bool PopWindows::sendCloseCmd(std::uint8_t start, std::uint8_t end) {
    const int i = getPopIndex(start, end);
    // The file is updated before the frame is sent, and even when popCmd refuses an off-wall
    // rectangle, so a closed record never reloads as open.
    if (i >= 0)
        console_.settings().open().writeBool(kPopSection, indexedKey("", i, "Enable"), false);
    // A pair with no record still gets the close frame.
    const bool sent = popCmd(start, end, 0, kPopClose);
    if (i >= 0)
        pops().records[size_t(i)].Enable = false;
    return sent;
}

RoamRect PopWindows::fitted(const WallPop& r, CanvasSize canvas) {
    RoamRect f;
    // Width is held between 10 pixels (or the whole canvas if smaller) and the canvas; a stored
    // 500 on a 409 canvas becomes 409.
    f.width = std::clamp(r.IntPIPHSize, std::min(kMinRoamSide, canvas.width), canvas.width);
    f.height = std::clamp(r.IntPIPVSize, std::min(kMinRoamSide, canvas.height), canvas.height);
    // Position is clamped after the size, so the rectangle always lies fully on the canvas: that
    // 409-wide rectangle gets left 0.
    f.left = std::clamp(r.IntPIPHPos, 0, canvas.width - f.width);
    f.top = std::clamp(r.IntPIPVPos, 0, canvas.height - f.height);
    return f;
}

void PopWindows::setPopPos(std::uint8_t start, std::uint8_t end, CanvasSize canvas) {
    const int i = getPopIndex(start, end);
    // Disabled records leave rect_ unchanged, unlike drawPopGrid().
    if (i >= 0 && table().records[size_t(i)].Enable)
        rect_ = fitted(table().records[size_t(i)], canvas);
}

const std::vector<int>& PopWindows::popList() {
    // list_ is rebuilt on each call; the returned reference stays valid until the next call.
    list_.clear();
    for (int i = 0; i < kPopTableSize; ++i)
        if (table().records[size_t(i)].Enable)
            list_.push_back(i);
    return list_;
}

PopGrid PopWindows::drawPopGrid(std::uint8_t start, std::uint8_t end, CanvasSize canvas) {
    // One cell per covered screen: 0x11..0x23 gives a grid of 2 rows by 3 columns.
    const PopGrid grid =
        popGrid(popRow(end) - popRow(start) + 1, popCol(end) - popCol(start) + 1, canvas);
    // The rectangle moves to the record's geometry even when the record is disabled.
    if (const int i = getPopIndex(start, end); i >= 0)
        rect_ = fitted(table().records[size_t(i)], canvas);
    return grid;
}

void PopWindows::openNewPop(std::uint8_t start, std::uint8_t end, const PopOpening& opening,
                            CanvasSize canvas) {
    WallPopTable& t = pops();
    // Remembered to decide below whether the count must be stored.
    const int before = t.listLeng;
    const int w = tenths(opening.sizeIndex, canvas.width);
    const int h = tenths(opening.sizeIndex, canvas.height);
    // The position still goes by the rectangle's size before this window;
    // openPopWin lays it out again with the new size.
    const auto [left, top] =
        placed(popPositionIndex(opening.positionIndex), canvas, rect_.width, rect_.height);
    // For a single-screen window the window record and its screen record are the same pair, so
    // only one slot is used.
    const bool single = start == end;
    const WallGrid& grid = console_.grid();
    for (int r = 1; r <= grid.rows(); ++r)
        for (int c = 1; c <= grid.cols(); ++c) {
            // Only screens inside the rectangle and on the wall are visited; start and end are
            // already checked by openRefusal().
            if (r < popRow(start) || r > popRow(end) || c < popCol(start) || c > popCol(end))
                continue;
            const std::uint8_t a = address(r, c);
            // Disabled record of one covered screen, pointing at the new window through its last
            // two fields.
            const WallPop screen{false, a, a, 0, 0, 0, 0, start, end};
            const bool ownSlot = !(single && start == a); // a window of this one screen shares it
            const int i = getPopIndex(a, a);
            if (i < 0) {
                if (t.listLeng >= kPopTableSize)
                    continue; // openRefusal() keeps this from happening
                // The record is placed at the end even when it will not keep the slot, since the
                // window record below overwrites that same slot.
                t.records[size_t(t.listLeng)] = screen;
                if (ownSlot) {
                    // writePopConfig stores the current rect_ geometry into the screen record as
                    // well.
                    writePopConfig(a, a);
                    ++t.listLeng;
                }
                continue;
            }
            const WallPop covered = t.records[size_t(i)];
            // The window that last covered this screen; closing it frees every screen it held from
            // the wall's point of view.
            const int window = getPopIndex(covered.PopCoorS, covered.PopCoorE);
            if (window >= 0 && t.records[size_t(window)].Enable) {
                // The 100 ms gap follows only a frame that actually went out.
                if (sendCloseCmd(covered.PopCoorS, covered.PopCoorE))
                    console_.io().pacer().pause(kCloseGapMs);
                // Disabled here too, for a pair without a record where sendCloseCmd changes
                // nothing.
                t.records[size_t(window)].Enable = false;
            }
            t.records[size_t(i)] = screen;
            if (ownSlot)
                writePopConfig(a, a);
        }

    // An enabled record of the same pair is reused in place; otherwise the window is appended.
    const bool reopened = isOldPop(start, end);
    const int index = reopened ? getPopIndex(start, end) : t.listLeng;
    // A full table leaves the window unrecorded, which openRefusal() is there to prevent.
    if (index < kPopTableSize) {
        t.records[size_t(index)] = {true, start, end, left, top, w, h, start, end};
        // Loads the new record into rect_ clamped to the canvas, and writePopConfig then stores
        // that clamped geometry back.
        setPopPos(start, end, canvas);
        writePopConfig(start, end);
        if (!reopened)
            ++t.listLeng;
    }
    if (t.listLeng != before)
        storeCount();
}

void PopWindows::openPopWin(bool show, const PopOpening& opening, CanvasSize canvas) {
    Console& c = console_;
    // With the matrix in use, the sub-source's input is routed before any wall command.
    if (c.state().roaming.useMatrix)
        c.inputRouting().routePopWindow(opening.subSourceCode);
    const int size = popSizeIndex(opening.sizeIndex);
    const int position = popPositionIndex(opening.positionIndex);
    if (show) {
        // Position 4 and size 4 are sent as 4 x 16 + 4 = 0x44.
        c.buttonWrite(kPopSize, unsigned(position * 16 + size));
        c.io().pacer().pause(kLayoutMs);
    }
    // A sub-source with no wire translation is written as 0.
    c.buttonWrite(kSubSource, unsigned(sourceToWire(opening.subSourceCode).value_or(0)));
    if (show) {
        const int w = tenths(size, canvas.width), h = tenths(size, canvas.height);
        // Here the placement uses the new size, replacing the provisional one openNewPop()
        // recorded.
        const auto [left, top] = placed(position, canvas, w, h);
        rect_ = {left, top, w, h};
        // The Wall section holds the last rectangle laid out, separate from the per-window
        // records.
        storeWallGeometry();
        c.io().pacer().pause(kLayoutMs);
    }
}

void PopWindows::storeWallGeometry() {
    SettingsScope ini = console_.settings().open();
    ini.writeInt("Wall", "IntPIPHPos", rect_.left);
    ini.writeInt("Wall", "IntPIPVPos", rect_.top);
    ini.writeInt("Wall", "IntPIPHSize", rect_.width);
    ini.writeInt("Wall", "IntPIPVSize", rect_.height);
}

// --- The roaming page -------------------------------------------------------

QString PopWindows::closeRefusal() const {
    const Console& c = console_;
    // Refusals are checked in this order, so a running read hides every other reason.
    if (c.reading())
        return refusal(c, "a read is running", "正在读取");
    const WallGrid& grid = c.state().grid;
    const Selection s = grid.selection();
    if (!grid.isInside(s))
        return refusal(c, "the selection is outside the wall", "所选屏幕超出幕墙范围");
    // Selection sides are 0-based, so 15 here is row or column 16, past what one nibble can
    // address.
    if (s.bottom >= kLastPopSide || s.right >= kLastPopSide)
        return refusal(c, "a pop window covers rows and columns 1 to 15 only",
                       "子窗口只能位于第1至15行和列");
    return {};
}

QString PopWindows::openRefusal(const PopOpening& opening) const {
    const Console& c = console_;
    if (const QString why = closeRefusal(); !why.isEmpty())
        return why;
    const Selection s = c.state().grid.selection();
    // kNoSource and anything above it, or a negative code, has no sub-source to send.
    if (opening.subSourceCode < 0 || opening.subSourceCode >= kNoSource)
        return refusal(c, "no such sub-source", "没有此子信号源");
    // Every screen without a record takes a slot, and the window one more
    // (a window of one screen shares its screen's slot).
    const std::uint8_t start = address(s.top + 1, s.left + 1);
    const std::uint8_t end = address(s.bottom + 1, s.right + 1);
    int needed = 0;
    for (int r = s.top + 1; r <= s.bottom + 1; ++r)
        for (int col = s.left + 1; col <= s.right + 1; ++col)
            if (getPopIndex(address(r, col), address(r, col)) < 0)
                ++needed;
    // Example: a new 2 x 2 window over unrecorded screens needs 4 + 1 = 5 slots; a single screen
    // without a record needs 1, and with a record also 1.
    if (!(start == end && needed == 1))
        ++needed;
    if (table().listLeng + needed > kPopTableSize)
        return c.messageLanguage() != 0
                   ? QStringLiteral("the pop-window table is full (%1 of %2 records in use): no "
                                    "more windows can be opened")
                         .arg(table().listLeng)
                         .arg(kPopTableSize)
                   : QStringLiteral("子窗口记录表已满（已用 %1/%2）：不能再开子窗口")
                         .arg(table().listLeng)
                         .arg(kPopTableSize);
    return {};
}

CommandResult PopWindows::open(const PopOpening& opening, CanvasSize canvas) {
    if (const QString why = openRefusal(opening); !why.isEmpty())
        return CommandResult::refused(why);
    Console& c = console_;
    const Selection s = c.grid().selection();
    const std::uint8_t start = address(s.top + 1, s.left + 1);
    const std::uint8_t end = address(s.bottom + 1, s.right + 1);
    // Held open across the whole sequence so the nested writes are saved together.
    SettingsScope ini = c.settings().open(); // the sequence's writes, saved once
    // A copy of the open windows before the change, needed to see which of them openNewPop()
    // closed.
    const std::vector<int> openBefore = popList();
    openNewPop(start, end, opening, canvas);
    c.io().pacer().pause(kRecordToSendMs);
    openPopWin(true, opening, canvas);
    // Stores the final rect_ from openPopWin() into the window record, after openNewPop() stored
    // the provisional one.
    writePopConfig(start, end);
    // The windows the new one closed are said with it.
    QStringList closed;
    // A window counts as closed if it was open before and its record is now disabled.
    for (const int i : openBefore)
        if (const WallPop& r = table().records[size_t(i)]; !r.Enable)
            closed << popRectLabel(r.PopStart, r.PopEnd);
    const QString name = boardSourceName(c.state().settings.BoardSel, opening.subSourceCode);
    const QString list = closed.join(QStringLiteral(", "));
    // The count passed is the number of screens in the selection.
    c.noticeSent(
        {QStringLiteral("开子窗口 %1 %2%3")
             .arg(popRectLabel(start, end), name,
                  closed.isEmpty() ? QString() : QStringLiteral("（已关闭 %1）").arg(list)),
         QStringLiteral("open sub-window %1 %2%3")
             .arg(popRectLabel(start, end), name,
                  closed.isEmpty() ? QString() : QStringLiteral(" (closed %1)").arg(list))},
        s.rowCount() * s.columnCount());
    return {};
}

CommandResult PopWindows::close() {
    Console& c = console_;
    const Selection s = c.grid().selection();
    // The selection is read before the refusal check but used only after it.
    if (const QString why = closeRefusal(); !why.isEmpty())
        return CommandResult::refused(why);
    const std::uint8_t start = address(s.top + 1, s.left + 1);
    const std::uint8_t end = address(s.bottom + 1, s.right + 1);
    SettingsScope ini = c.settings().open();
    // The step goes out before the close write; the close's own result is not checked here.
    c.buttonIncDec(kPopClose, 0);
    sendCloseCmd(start, end);
    c.noticeSent({QStringLiteral("关子窗口 %1").arg(popRectLabel(start, end)),
                  QStringLiteral("close sub-window %1").arg(popRectLabel(start, end))},
                 s.rowCount() * s.columnCount());
    return {};
}

PopOpening PopWindows::storedOpening() const {
    const ConsoleState& s = console_.state();
    const auto offered = boardSourceList(s.settings.BoardSel);
    // The stored list item is read fresh from the file on each call.
    const int item = console_.settings().open().readInt("Unit1", "suiComboBox1", 0);
    PopOpening o;
    o.sizeIndex = popSizeIndex(s.roaming.sizeMode);
    o.positionIndex = popPositionIndex(s.roaming.positionMode);
    if (!offered.empty())
        o.subSourceCode = offered[size_t(item >= 0 && size_t(item) < offered.size() ? item : 0)];
    return o;
}

void PopWindows::storeSizeMode(int index) {
    // Kept unnormalised; popSizeIndex() maps out-of-range values to 10 % when used.
    console_.state().roaming.sizeMode = index;
    console_.settings().open().writeInt("Unit1", "suiComboBox3", index);
}

void PopWindows::storePositionMode(int index) {
    console_.state().roaming.positionMode = index;
    console_.settings().open().writeInt("Unit1", "suiComboBox2", index);
}

std::optional<PopModes> PopWindows::readModes() {
    // The reply value is decoded without a range check; PopModes::valid() tells whether both
    // indices name list items.
    const ReadEvent e = console_.readParameter(kPopSize, ReadKind::List, PageReadEffect::PopModes);
    if (!e.ok)
        return std::nullopt;
    return decodePopModes(e.reply.value);
}

std::optional<SubSourceRead> PopWindows::readSubSource() {
    const ReadEvent e =
        console_.readParameter(kSubSource, ReadKind::List, PageReadEffect::SubSource);
    if (!e.ok)
        return std::nullopt;
    SubSourceRead read;
    read.wire = e.reply.value;
    read.sourceCode = sourceFromWire(read.wire);
    const auto offered = boardSourceList(console_.state().settings.BoardSel);
    // The first matching entry is taken; an untranslated wire code or a code the board does not
    // offer leaves item at 0.
    for (std::size_t i = 0; i < offered.size(); ++i)
        if (read.sourceCode && offered[i] == *read.sourceCode) {
            read.item = int(i);
            break;
        }
    return read;
}

} // namespace wall
