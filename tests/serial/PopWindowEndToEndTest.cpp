// A pop window opened, moved, resized and closed on the simulated wall,
// through a pseudo-terminal, which places it by the roaming frames.
#include "SimulatedWallConsole.h"
#include "wall/BoardSources.h"
#include "windows/PopWindows.h"
#include "windows/Roaming.h"

#include <gtest/gtest.h>

using namespace wall;

namespace {

using test::SimulatedWallConsole;

TEST(PopWindowEndToEnd, OpenedMovedResizedAndClosedOnTheSimulatedWall) {
    // Each command format gets its own simulated wall and console, built from settings that name
    // that format, so nothing carries over between the two passes.
    for (int cmdForm : {0, 2}) {
        SimulatedWallConsole on(cmdForm, "[SETTING]\nCmdForm=" + QByteArray::number(cmdForm));
        Console& console = *on.console;
        SimulatedWall& wall = on.sim.wall();
        // Polls the wall's log up to 300 times with a pause of 10 between tries, and reports
        // whether the line ever arrived, so a slow wall fails the expectation rather than hanging.
        const auto settle = [&](const QString& line) {
            for (int i = 0; i < 300 && !wall.log().contains(line); ++i)
                on.pacer.pause(10);
            return wall.log().contains(line);
        };

        // Rows and columns 0 to 1 are the 2x2 block the wall logs in one-based form as 1:1-2:2.
        console.grid().setSelection({0, 0, 1, 1}); // 1:1-2:2
        ASSERT_TRUE(console.pops().open({4, 4, 10}).ok) << "format " << cmdForm;
        Roaming& roaming = console.roaming();
        ASSERT_EQ(roaming.open(), 1);
        ASSERT_TRUE(roaming.choose(0).ok);
        // The expected log line reads move 100% 0%, so a position past the right edge ends up at
        // the far right.
        ASSERT_TRUE(roaming.moveTo(409, 0).ok); // pushed back to the right end
        ASSERT_TRUE(roaming.resizeTo(102, 56).ok);
        EXPECT_TRUE(settle(QStringLiteral("roam 1:1-2:2 move 100% 0%"))) << "format " << cmdForm;
        EXPECT_TRUE(settle(QStringLiteral("roam 1:1-2:2 size 50% 25%")))
            << "format " << cmdForm << "\n"
            << wall.log().join(u'\n').toStdString();
        const SimulatedWall::RoamingWindow* placed = wall.roamingWindow({0, 0, 1, 1});
        ASSERT_NE(placed, nullptr);
        // These are the same numbers as the percentages in the two log lines above.
        EXPECT_EQ(std::tuple(placed->x, placed->y, placed->w, placed->h),
                  std::tuple(100, 0, 50, 25));
        // The layout and the sub-source reached every screen of the window.
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c) {
                EXPECT_EQ(wall.unit(r, c).values.at(0x63), 0x44);
                EXPECT_EQ(wall.unit(r, c).values.at(0x61), *sourceToWire(10));
            }

        ASSERT_TRUE(console.pops().close().ok);
        // Stepped down from 50 first, then written 0.
        const auto closed = [&] {
            const auto v = wall.unit(1, 1).values.find(0x6D);
            return v != wall.unit(1, 1).values.end() && v->second == 0;
        };
        // Waits until the last screen of the block reads 0 at 0x6D, after the stepped values the
        // close writes first.
        for (int i = 0; i < 300 && !closed(); ++i)
            on.pacer.pause(10);
        EXPECT_EQ(wall.unit(1, 1).values[0x6D], 0) << "closed by 109 = 0";
        // Unit (2,2) lies outside the selected block, so the close must never write 0x6D there.
        EXPECT_EQ(wall.unit(2, 2).values.count(0x6D), 0u) << "outside the window";
        EXPECT_TRUE(console.pops().popList().empty());
    }
}

} // namespace
