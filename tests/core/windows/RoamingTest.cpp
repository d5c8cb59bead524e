// The roaming control window's core: the zones of the rectangle, dragging it
// within its limits, the roaming frame a release sends, choosing a window,
// the reset, and the input-control window's OK for a roamed window.

#include "windows/Roaming.h"
#include "matrix/InputRouting.h"
#include "support/TraceConsoleFixture.h"

#include <gmock/gmock.h>

#include <vector>

using namespace wall;
using ::testing::HasSubstr;

namespace {

// Each test builds on a 3 x 3 wall loaded by the fixture. `io` records every frame and pause, so
// comparing its text checks the exact order of what was sent.
class RoamingTest : public test::TraceConsoleFixture {
protected:
    // Opens a window over `screens` (10 %, top left) and chooses it in the
    // roaming window; the trace starts empty.
    void chooseOpened(const QByteArray& settings, const Selection& screens) {
        // The grid keys come first, so a case's own settings, such as CmdForm, are added under the
        // same section.
        load("[SETTING]\nRow=3\nCol=3\n" + settings);
        console->grid().setSelection(screens);
        // The window opens over the selection set just before, so the selection must be set first.
        ASSERT_TRUE(console->pops().open({}).ok);
        // open() returns the number of windows that can be chosen. It also clears any earlier
        // choice, which the last test relies on.
        ASSERT_EQ(roaming().open(), 1);
        ASSERT_TRUE(roaming().choose(0).ok);
        // Cleared so that a test's trace holds only what its own steps send.
        io.clear();
    }
    Roaming& roaming() { return console->roaming(); }
    // Reads the geometry stored in a window's record in the table, not the live rectangle, so a
    // test can tell what was stored from what is only shown.
    RoamRect record(int index) const {
        const WallPop& r = console->pops().table().records[size_t(index)];
        return {r.IntPIPHPos, r.IntPIPVPos, r.IntPIPHSize, r.IntPIPVSize};
    }
};

constexpr Selection k11to22{0, 0, 1, 1};
constexpr int kWindowRecord = 4; // after the four screen records of 1:1-2:2

// The rectangle is 100 x 50 at the origin. The cases pin the boundaries: x 95 still moves and x 96
// resizes the width. Near the top of the right edge (y 2) and near the left of the bottom edge (x
// 2) the zone is still a move. Only the bottom-right corner gives both directions.
TEST(RoamZone, EdgesCornerAndElsewhere) {
    struct Case {
        int x, y;
        RoamZone zone;
    };
    const RoamZone move{DragMode::Move, RoamCursor::Hand};
    const Case cases[] = {
        {50, 25, move},
        {96, 25, {DragMode::Width, RoamCursor::SizeHorizontal}},
        {95, 25, move}, // 5 pixels from the edge is inside
        {96, 2, move},  // the top of the right edge moves
        {50, 46, {DragMode::Height, RoamCursor::SizeVertical}},
        {2, 46, move}, // the left of the bottom edge moves
        {96, 46, {DragMode::Both, RoamCursor::SizeDiagonal}},
        {99, 49, {DragMode::Both, RoamCursor::SizeDiagonal}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(roamZone({0, 0, 100, 50}, c.x, c.y), c.zone) << c.x << "," << c.y;
}

// Each case is a press, any number of moves and a release. `after` is both the live rectangle and
// what the record must hold.
TEST_F(RoamingTest, DragsAndTheFramesTheirReleaseSends) {
    struct Point {
        int x, y;
    };
    struct Case {
        const char* what;
        QByteArray settings;
        RoamRect from;
        Point press;
        std::vector<Point> moves;
        RoamButton button;
        RoamRect after;
        const char* trace;
    };
    // Drag coordinates are taken inside the rectangle as it stands. Each move shifts the rectangle
    // by the pointer minus the grab point. The canvas is 409 wide, and the bottom-edge case (100 +
    // 123) gives a height of 223 here.
    const Case cases[] = {
        {"a click without moving sends the position",
         "",
         {102, 56, 204, 111},
         {50, 20},
         {},
         RoamButton::Left,
         {102, 56, 204, 111},
         "pause 10\nwrite 1 F0 B3 11 22 70 31 32 A0\n"},
        {"a click on the right edge sends the size",
         "",
         {102, 56, 204, 111},
         {202, 50},
         {},
         RoamButton::Left,
         {102, 56, 204, 111},
         "pause 10\nwrite 1 F0 B3 11 22 71 42 42 A0\n"},
        {"100 x 50 to the right end of 409: left 309, x 100 %",
         "",
         {0, 0, 100, 50},
         {50, 25},
         {{500, 25}},
         RoamButton::Left,
         {309, 0, 100, 50},
         "pause 10\nwrite 1 F0 B3 11 22 70 64 00 A0\n"},
        {"the grab point stays under the pointer",
         "",
         {0, 0, 100, 50},
         {10, 10},
         {{20, 10}, {20, 10}, {10, 20}},
         RoamButton::Left,
         {20, 10, 100, 50},
         "pause 10\nwrite 1 F0 B3 11 22 70 06 05 A0\n"},
        {"shrinking stops at 10 pixels",
         "",
         {0, 0, 100, 50},
         {98, 48},
         {{3, 3}},
         RoamButton::Left,
         {0, 0, 10, 10},
         "pause 10\nwrite 1 F0 B3 11 22 71 02 04 A0\n"},
        {"growing stops at the canvas's edge",
         "",
         {300, 100, 100, 50},
         {97, 25},
         {{500, 25}},
         RoamButton::Left,
         {300, 100, 109, 50},
         "pause 10\nwrite 1 F0 B3 11 22 71 64 28 A0\n"},
        {"the bottom edge changes the height alone",
         "",
         {0, 100, 100, 50},
         {50, 47},
         {{50, 300}},
         RoamButton::Left,
         {0, 100, 100, 123},
         "pause 10\nwrite 1 F0 B3 11 22 71 18 64 A0\n"},
        {"a right-button release stores and sends nothing",
         "",
         {0, 0, 100, 50},
         {50, 25},
         {{60, 35}},
         RoamButton::Right,
         {10, 10, 100, 50},
         ""},
        {"four address bytes with the 9-byte format",
         "CmdForm=2\n",
         {30, 20, 100, 50},
         {50, 25},
         {{10, 5}},
         RoamButton::Left,
         {0, 0, 100, 50},
         "pause 10\nwrite 1 F0 B3 01 01 02 02 70 00 00 A0\n"},
        {"as wide as the canvas: pushed back, x 0 %",
         "",
         {0, 100, 409, 50},
         {200, 25},
         {{210, 20}},
         RoamButton::Left,
         {0, 95, 409, 50},
         "pause 10\nwrite 1 F0 B3 11 22 70 00 36 A0\n"},
    };
    // chooseOpened reloads the console for every case, so no rectangle, record or trace carries
    // over from the case before.
    for (const Case& c : cases) {
        chooseOpened(c.settings, k11to22);
        // Sets the starting geometry directly, without a release, so nothing is stored or sent
        // before the press.
        console->pops().setRect(c.from);
        roaming().press(c.press.x, c.press.y);
        for (const Point& p : c.moves)
            roaming().drag(p.x, p.y);
        ASSERT_TRUE(roaming().release(c.button).ok) << c.what;
        // Release ends the drag whichever button it was, including the right button, which sends
        // nothing.
        EXPECT_FALSE(roaming().pressed()) << c.what;
        EXPECT_EQ(console->pops().rect(), c.after) << c.what;
        EXPECT_EQ(io.text(), QLatin1String(c.trace)) << c.what;
        // Every release stores the rectangle in the window's record, at once.
        EXPECT_EQ(record(kWindowRecord), c.after) << c.what;
        // The keys in the file carry the record's index, 4, as a prefix. Each of the four values
        // must appear in this order.
        EXPECT_THAT(readFile().toStdString(),
                    HasSubstr(QStringLiteral("4IntPIPHPos=%1\n4IntPIPVPos=%2\n4IntPIPHSize=%3\n"
                                             "4IntPIPVSize=%4\n")
                                  .arg(c.after.left)
                                  .arg(c.after.top)
                                  .arg(c.after.width)
                                  .arg(c.after.height)
                                  .toStdString()))
            << c.what;
    }
}

// Two windows are opened: one over 1:1-2:3 and one over 3:1. The roaming window's grid and its
// label then follow whichever window is chosen.
TEST_F(RoamingTest, ChoosingAWindowDrawsItsScreensAndSelectsThem) {
    load("[SETTING]\nRow=3\nCol=3\n");
    console->grid().setSelection({0, 0, 2, 1}); // 1:1-2:3
    ASSERT_TRUE(console->pops().open({}).ok);
    console->grid().setSelection({0, 2, 0, 2}); // 3:1
    ASSERT_TRUE(console->pops().open({}).ok);

    // The live rectangle is set to something else first, so the check after choose() proves that
    // choosing replaces it.
    console->pops().setRect({7, 7, 70, 70});
    EXPECT_EQ(roaming().open(), 2);
    EXPECT_FALSE(roaming().chosen());
    EXPECT_EQ(roaming().addressLabel(), QStringLiteral("00-00"));
    // Before anything is chosen, the drawing is a single 407 x 221 cell.
    EXPECT_EQ(roaming().grid().rowHeight, 221);
    EXPECT_EQ(roaming().grid().colWidth, 407);
    // Nothing chosen: nothing to drag.
    roaming().press(5, 5);
    EXPECT_FALSE(roaming().pressed());

    ASSERT_TRUE(roaming().choose(0).ok);
    EXPECT_EQ(roaming().addressLabel(), QStringLiteral("1r1c-2r3c"));
    const PopGrid g = roaming().grid();
    // Choosing divides the same area by the window's rows and columns: 221 / 2 gives 110 and 407 /
    // 3 gives 135, both rounded down.
    EXPECT_EQ(std::tuple(g.rows, g.cols, g.rowHeight, g.colWidth), std::tuple(2, 3, 110, 135));
    EXPECT_EQ(console->grid().selection(), (Selection{0, 0, 2, 1}));
    // choose() loads the record's geometry into the live rectangle. An open with no earlier
    // release stores {0, 0, 40, 22}.
    EXPECT_EQ(console->pops().rect(), (RoamRect{0, 0, 40, 22})) << "the stored geometry";

    // Only indices 0 and 1 exist, so index 2 is refused and leaves the label and the choice as
    // they were.
    EXPECT_FALSE(roaming().choose(2).ok);
    EXPECT_EQ(roaming().addressLabel(), QStringLiteral("1r1c-2r3c")) << "unchanged";
}

// setRect alone stores nothing. After the reset, the window's record still holds the geometry it
// opened with.
TEST_F(RoamingTest, ResetStepsCommand110AndLeavesTheRecord) {
    chooseOpened("", k11to22);
    console->pops().setRect({50, 50, 100, 100});
    ASSERT_TRUE(roaming().reset().ok);
    // A reset is one step frame with no pause before it, unlike the frames a release sends.
    EXPECT_EQ(io.text(), QStringLiteral("write 1 FB B0 11 22 6E 01 AE\n"));
    EXPECT_EQ(console->pops().rect(), kResetRect);
    // The reset rectangle goes to the [Wall] section, not to the window's numbered record.
    EXPECT_THAT(readFile().toStdString(),
                HasSubstr("[Wall]\nIntPIPHPos=0\nIntPIPVPos=0\nIntPIPHSize=10\nIntPIPVSize=10\n"));
    EXPECT_EQ(record(kWindowRecord), (RoamRect{0, 0, 40, 22}));
}

TEST_F(RoamingTest, TheInputControlOkForARoamedWindow) {
    // The source to the window's screens as its sub-source, then the move
    // and size groups with the two-byte address whatever the format.
    const char* placed = "write 1 FB B1 01 01 02 02 61 00 AE\npause 1000\npause 20\n"
                         "write 1 F0 B3 11 22 70 31 32 A0\npause 300\n"
                         "write 1 F0 B3 11 22 71 42 42 A0\n";
    struct Case {
        const char* what;
        QByteArray settings;
        const char* matrix; // what follows the frames
    };
    const Case cases[] = {
        {"Matrix_Use 0: the window alone", "[Matrix]\nMatrix_Use=0\nAV_Company=4\n", ""},
        {"Matrix_Use 1: then the AV input, without a preamble",
         "[Matrix]\nAV_Company=4\nAV_ID=1\nMatrix_AV_DelayTime=0\n",
         "write 1 FF 01 05 03 01 AA\nwrite 1 FF 01 05 03 02 AA\n"
         "write 1 FF 01 05 03 04 AA\nwrite 1 FF 01 05 03 05 AA\n"},
    };
    // Every input item is 2. The same choice is used for both cases and for the refusal at the
    // end.
    RoutingChoice choice;
    choice.sourceCode = 2; // AV, wire code 0
    choice.inputItems.fill(2);
    for (const Case& c : cases) {
        // CmdForm=2 is set in both cases, yet the move and size frames in `placed` keep the
        // two-byte address.
        chooseOpened("CmdForm=2\n" + c.settings, k11to22);
        console->pops().setRect({102, 56, 204, 111});
        // The rectangle is set without a release. The two frames after the sub-source write come
        // from this geometry, and they match the frames of the click cases above.
        ASSERT_TRUE(console->inputRouting().routeRoamingWindow(choice).ok) << c.what;
        EXPECT_EQ(io.text(), QLatin1String(placed) + QLatin1String(c.matrix)) << c.what;
        // Only the window's routing is sent. No screen's main source is written to the file.
        EXPECT_THAT(readFile().toStdString(), testing::Not(HasSubstr("Source0")))
            << "the screens' main sources are not recorded";
    }
    // No window chosen: refused, nothing sent.
    roaming().open();
    io.clear();
    EXPECT_FALSE(console->inputRouting().routeRoamingWindow(choice).ok);
    EXPECT_TRUE(io.lines().isEmpty());
}

} // namespace
