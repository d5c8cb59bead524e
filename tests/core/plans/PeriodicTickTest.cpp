// The periodic tick on the virtual clock: when tasks fire (latches, C and T
// with 30-day months, one-shot years), what a firing task sends, and the
// remote recall watch on the wall link.

#include "plans/PeriodicTick.h"
#include "app/SettingsStore.h"
#include "plans/PlanStore.h"
#include "plans/TimerSystem.h"
#include "serial/TraceIo.h"
#include "support/TraceConsoleFixture.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace wall;
using namespace wall::test;

namespace {

// One stored task: kind, date and time, command; rows and columns 1-1.
struct Task {
    // Defaults describe a live daily power-on in slot 0 for wall cell 1-1: the daily case uses
    // kind 3, and the power-on frame cases below use command 0x10 with parameter 1.
    int slot = 0;
    int kind = 3;
    int year = 2010, month = 1, day = 1, weekday = 0;
    int hour = 0, minute = 0, second = 0;
    int command = 0x10, parameter = 1;
    int enable = 1;
    int startH = 1, startL = 1, endH = 1, endL = 1;
};

// Renders one task as an INI section named NO.<slot>, with every key prefixed by TimerSystem. and
// with wIndex repeating the slot; for example, slot 4 gives a [NO.4] header followed by
// TimerSystem.bEnable=1 and the other keys.
std::string section(const Task& t) {
    auto kv = [](const char* k, int v) {
        return std::string("TimerSystem.") + k + "=" + std::to_string(v) + "\n";
    };
    return "[NO." + std::to_string(t.slot) + "]\n" + kv("bEnable", t.enable) +
           kv("wIndex", t.slot) + kv("wYear", t.year) + kv("wMonth", t.month) +
           kv("wDayOfWeek", t.weekday) + kv("wDay", t.day) + kv("wHour", t.hour) +
           kv("wMinute", t.minute) + kv("wSecond", t.second) + kv("RepeatTimeSel", t.kind) +
           kv("ucWallStartH", t.startH) + kv("ucWallStartL", t.startL) + kv("ucWallEndH", t.endH) +
           kv("ucWallEndL", t.endL) + kv("ucCommand", t.command) +
           kv("ucCommandParameter", t.parameter);
}

// The setting text lands inside SETTING, after the 4 by 4 grid size. The extra text follows the
// TimerSystem Enable line, so it must open its own section, such as Wall or Matrix, to leave
// TimerSystem. The task sections come last, in the given order.
QByteArray settingsFile(const std::vector<Task>& tasks, const std::string& setting = "",
                        const std::string& extra = "", bool on = true) {
    std::string t = "[SETTING]\nRow=4\nCol=4\n" + setting +
                    "[TimerSystem]\nEnable=" + (on ? "1" : "0") + "\n" + extra;
    for (const Task& task : tasks)
        t += section(task);
    return QByteArray::fromStdString(t);
}

// Tries the millisecond layout first and falls back to whole seconds, so both "2025-03-10
// 23:59:59.900" and "2025-03-10 09:00:00" parse. Text matching neither layout yields an invalid
// QDateTime.
QDateTime moment(const char* text) {
    QDateTime t =
        QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz"));
    if (!t.isValid())
        t = QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return t;
}

class PeriodicTickTest : public TraceConsoleFixture {
protected:
    // The tick under test belongs to the fixture's console, so it sees whatever the last load put
    // in place.
    PeriodicTick& tick() { return console->tick(); }
    // Opens the file on disk afresh rather than reading the console's memory, so a result proves
    // what was written; a missing key reads as -1.
    int fileInt(const std::string& sec, const char* key) {
        SettingsStore reader(path());
        const SettingsScope ini = reader.open();
        return ini.readInt(sec, key, -1);
    }
    // Ticks at each moment; returns "moment slot" for every task fired.
    std::vector<std::string> run(const std::vector<const char*>& moments) {
        std::vector<std::string> fired;
        for (const char* m : moments) {
            // Moving the virtual clock before each tick is how time passes for the scheduler in
            // these tests.
            io.setNow(moment(m));
            // Each fired slot is tagged with its moment text, so a case states exactly which tick
            // fired, for example "2025-03-11 08:00:00 #0".
            for (int slot : tick().tick().fired)
                fired.push_back(std::string(m) + " #" + std::to_string(slot));
        }
        return fired;
    }
};

// --- When tasks fire -----------------------------------------------------

TEST_F(PeriodicTickTest, DueTasksOnTheVirtualClock) {
    // enabledAfter is slot 0's bEnable after all ticks: 0 shows a one-shot was freed, 1 that the
    // task stays live, and 2 the occupied-but-idle flag.
    struct Case {
        const char* what;
        Task task;
        std::vector<const char*> ticks;
        std::vector<std::string> fired;
        int enabledAfter;
    };
    // Designated initializers change only the named fields; the rest keep the Task defaults, so
    // each of these is a power-on in slot 0.
    Task daily{.kind = 3, .hour = 8};
    Task everyMinute{.kind = 1, .second = 0};
    // Its moment, 10 March 2025 08:00, has already passed at the first tick, 09:00 that day.
    Task pastOneShot{.kind = 0, .year = 2025, .month = 3, .day = 10, .hour = 8};
    Task nextYear{.kind = 0, .year = 2026, .month = 3, .day = 10, .hour = 8};
    Task monthly{.kind = 5, .day = 15, .hour = 10};
    Task yearly{.kind = 6, .month = 2, .day = 1, .hour = 8};
    Task oneShotFeb{.kind = 0, .year = 2025, .month = 2, .day = 1, .hour = 8};
    // The case below expects kind 9 never to fire, whatever the clock shows.
    Task kind9{.kind = 9};
    // bEnable 2 marks the slot as taken without the task ever running, as the last case checks.
    Task enable2{.kind = 1, .enable = 2};
    // Each case lists every tick and the subset expected to fire. Ticks just before and after the
    // due moment check that it fires only then; for example, the daily task fires at 08:00:00 on
    // 11 March but not at 08:00:00.100 or 08:00:01.
    const Case cases[] = {
        {"daily 08:00 started at 09:00 waits for the next day",
         daily,
         {"2025-03-10 09:00:00", "2025-03-10 23:59:59.900", "2025-03-11 00:00:00",
          "2025-03-11 07:59:59.900", "2025-03-11 08:00:00", "2025-03-11 08:00:00.100",
          "2025-03-11 08:00:01"},
         {"2025-03-11 08:00:00 #0"},
         1},
        {"target 0 fires on alternate ticks while C stays 0",
         everyMinute,
         {"2025-03-10 10:00:00", "2025-03-10 10:00:00.100", "2025-03-10 10:00:00.200",
          "2025-03-10 10:00:00.300", "2025-03-10 10:00:00.400", "2025-03-10 10:00:00.500",
          "2025-03-10 10:00:00.600", "2025-03-10 10:00:00.700", "2025-03-10 10:00:00.800",
          "2025-03-10 10:00:00.900", "2025-03-10 10:00:01", "2025-03-10 10:00:01.100"},
         {"2025-03-10 10:00:00.100 #0", "2025-03-10 10:00:00.300 #0", "2025-03-10 10:00:00.500 #0",
          "2025-03-10 10:00:00.700 #0", "2025-03-10 10:00:00.900 #0"},
         1},
        {"target 0 armed by the last tick of the second fires once more after it",
         everyMinute,
         {"2025-03-10 10:00:00", "2025-03-10 10:00:00.100", "2025-03-10 10:00:00.200",
          "2025-03-10 10:00:01", "2025-03-10 10:00:01.100"},
         {"2025-03-10 10:00:00.100 #0", "2025-03-10 10:00:01 #0"},
         1},
        {"a one-shot already past at start-up never fires and stays live",
         pastOneShot,
         {"2025-03-10 09:00:00", "2025-12-31 23:59:59", "2026-01-01 00:00:00",
          "2026-03-10 08:00:00", "2026-03-10 08:00:01"},
         {},
         1},
        {"next year's one-shot arms at once and fires at its moment",
         nextYear,
         {"2025-05-01 12:00:00", "2025-12-31 23:59:59", "2026-03-10 07:59:59.900",
          "2026-03-10 08:00:00", "2026-03-10 08:00:01"},
         {"2026-03-10 08:00:00 #0"},
         0},
        {"monthly on the 15th at 10:00:00",
         monthly,
         {"2025-04-15 09:00:00", "2025-04-15 10:00:00", "2025-04-15 10:00:01",
          "2025-04-16 00:00:00", "2025-05-01 00:00:00", "2025-05-15 09:59:59.900",
          "2025-05-15 10:00:00"},
         {"2025-04-15 10:00:00 #0", "2025-05-15 10:00:00 #0"},
         1},
        {"yearly 1 February fires on 31 January and again on 1 February",
         yearly,
         {"2025-01-31 07:00:00", "2025-01-31 08:00:00", "2025-01-31 23:59:59",
          "2025-02-01 00:00:00", "2025-02-01 08:00:00", "2025-02-01 08:00:01"},
         {"2025-01-31 08:00:00 #0", "2025-02-01 08:00:00 #0"},
         1},
        {"a one-shot for 1 February fires on 31 January and is freed",
         oneShotFeb,
         {"2025-01-31 07:00:00", "2025-01-31 08:00:00", "2025-02-01 00:00:00",
          "2025-02-01 08:00:00"},
         {"2025-01-31 08:00:00 #0"},
         0},
        {"kind 9 never fires",
         kind9,
         {"2025-01-31 00:00:00", "2025-01-31 00:00:01", "2025-01-31 00:00:02"},
         {},
         1},
        {"flag 2 occupies the slot but never runs",
         enable2,
         {"2025-01-31 00:00:00.500", "2025-01-31 00:00:01", "2025-01-31 00:00:02"},
         {},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case loads its own single-task file before running its ticks.
        load(settingsFile({c.task}));
        EXPECT_EQ(run(c.ticks), c.fired);
        // Reading slot 0 back from memory tells a freed one-shot apart from a task that stays
        // live.
        EXPECT_EQ(console->state().timers[0].bEnable, c.enabledAfter);
    }
}

TEST_F(PeriodicTickTest, SwitchedOffNothingFires) {
    // The last argument writes Enable=0 under TimerSystem, switching the whole system off while
    // the task's own flag stays 1.
    load(settingsFile({Task{.kind = 1, .second = 5}}, "", "", false));
    EXPECT_TRUE(run({"2025-01-01 00:00:01", "2025-01-01 00:00:05"}).empty());
    // Besides firing nothing, the switched-off ticks write nothing to any device trace.
    EXPECT_EQ(io.text().toStdString(), "");
}

// --- What a firing task sends ----------------------------------------------

TEST_F(PeriodicTickTest, FiringTasksSendTheirFrames) {
    // setting goes into SETTING (for example CmdForm) and extra adds other sections. trace is the
    // exact device trace of the firing tick, and currentPlan is the plan index read afterwards.
    struct Case {
        const char* what;
        std::vector<Task> tasks;
        std::string setting;
        std::string extra;
        const char* trace;
        int currentPlan;
    };
    // Spans cells 1-1 to 3-3. With CmdForm 0, each cell becomes one byte H*16+L, so the start is
    // 0x11 and the end 0x33. CmdForm 2 sends the four values 01 01 03 03 unchanged.
    Task powerOn{.kind = 1, .second = 1, .startH = 1, .startL = 1, .endH = 3, .endL = 3};
    // Start 17,2 gives 17*16+2 = 274, kept modulo 256 as 0x12; end 0x12,0x20 gives 18*16+32 = 320,
    // kept as 0x40.
    Task bigWall{.kind = 1, .second = 1, .startH = 17, .startL = 2, .endH = 0x12, .endL = 0x20};
    // The slot-order case expects slot 2's frame before slot 5's, though slot 5 is listed first.
    // For 0xCA, parameters 3 and 4 get a 200 ms pause before and after the frame, while 0 and 49
    // get one only after. A Matrix section adds a second frame one second later on device 1 or 2.
    const Case cases[] = {
        {"power on, CmdForm 0", {powerOn}, "", "", "write 1 FB B0 11 33 10 01 AE\n", 0},
        {"power on, CmdForm 1",
         {powerOn},
         "CmdForm=1\n",
         "",
         "write 1 FB B1 11 33 10 01 00 AE\n",
         0},
        {"power on, CmdForm 2",
         {powerOn},
         "CmdForm=2\n",
         "",
         "write 1 FB B0 01 01 03 03 10 01 AE\n",
         0},
        {"addresses over 15 wrap modulo 256",
         {bigWall},
         "",
         "",
         "write 1 FB B0 12 40 10 01 AE\n",
         0},
        {"two tasks in one tick run in slot order",
         {Task{.slot = 5, .kind = 1, .second = 1, .parameter = 0},
          Task{.slot = 2, .kind = 1, .second = 1, .command = 0x33, .parameter = 7}},
         "",
         "",
         "write 1 FB B0 11 11 33 07 AE\nwrite 1 FB B0 11 11 10 00 AE\n",
         0},
        {"plan 3 recalled (no switcher in use): wait, frame, wait",
         {Task{.kind = 1, .second = 1, .command = 0xCA, .parameter = 3}},
         "",
         "[Wall]\nWall_Mode2_En=1\n",
         "pause 200\nwrite 1 FB B0 11 11 CA 03 AE\npause 200\n",
         2},
        {"an unsaved plan recalls nothing, the frame still goes",
         {Task{.kind = 1, .second = 1, .command = 0xCA, .parameter = 4}},
         "",
         "",
         "pause 200\nwrite 1 FB B0 11 11 CA 04 AE\npause 200\n",
         3},
        {"plan 0: no recall, no recall wait",
         {Task{.kind = 1, .second = 1, .command = 0xCA, .parameter = 0}},
         "",
         "[Wall]\nWall_Mode0_En=1\nWall_Mode=5\n",
         "write 1 FB B0 11 11 CA 00 AE\npause 200\n",
         5},
        {"plan 49: no recall",
         {Task{.kind = 1, .second = 1, .command = 0xCA, .parameter = 49}},
         "",
         "",
         "write 1 FB B0 11 11 CA 31 AE\npause 200\n",
         0},
        {"VGA SISO: the follow-up a second later on the VGA link",
         {Task{.kind = 1, .second = 1, .command = 0xCA, .parameter = 0}},
         "",
         "[Matrix]\nVGA_Company=27\n",
         "write 1 FB B0 11 11 CA 00 AE\npause 1000\nwrite 1 F2 00 00 22 00 01 00 23\npause 200\n",
         0},
        {"AV ACV: the follow-up on the AV link",
         {Task{.kind = 1, .second = 1, .command = 0xCA, .parameter = 0}},
         "",
         "[Matrix]\nAV_Company=84\n[YbCommDevice]\nMatrixUseComOnly=1\n",
         "write 1 FB B0 11 11 CA 00 AE\npause 1000\nwrite 2 F2 00 00 22 00 01 00 23\npause 200\n",
         0},
        {"Matrix_Use 0: no follow-up",
         {Task{.kind = 1, .second = 1, .command = 0xCA, .parameter = 0}},
         "",
         "[Matrix]\nVGA_Company=37\nMatrix_Use=0\n",
         "write 1 FB B0 11 11 CA 00 AE\npause 200\n",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        load(settingsFile(c.tasks, c.setting, c.extra));
        // The first tick only arms the every-minute task due at second 1; clearing the trace
        // leaves just what the firing tick sends.
        run({"2025-01-01 00:00:00"}); // arms
        io.clear();
        run({"2025-01-01 00:00:01"});
        EXPECT_EQ(io.text().toStdString(), c.trace);
        // For the plan-0 case, the current plan afterwards equals Wall_Mode from the file, 5.
        EXPECT_EQ(console->plans().current(), c.currentPlan);
    }
}

TEST_F(PeriodicTickTest, AFiredOneShotIsFreedInTheFileAndNotLoadedAgain) {
    // A one-shot in slot 4 for 1 June 2025 at 22:00, with parameter 0, giving the 10 00 frame
    // checked below.
    load(settingsFile({Task{
        .slot = 4, .kind = 0, .year = 2025, .month = 6, .day = 1, .hour = 22, .parameter = 0}}));
    // Loaded live, the task yields one list line before it fires.
    ASSERT_EQ(console->timers().listLines().size(), 1);
    EXPECT_EQ(run({"2025-06-01 21:00:00", "2025-06-01 22:00:00"}),
              std::vector<std::string>{"2025-06-01 22:00:00 #4"});
    EXPECT_EQ(io.text().toStdString(), "write 1 FB B0 11 11 10 00 AE\n");
    EXPECT_EQ(console->state().timers[4].bEnable, 0);
    // Freeing is written through to section NO.4, not only kept in memory.
    EXPECT_EQ(fileInt("NO.4", "TimerSystem.bEnable"), 0);
    // Its line stays until the next start.
    EXPECT_EQ(console->timers().listLines().size(), 1);

    // A second console on the same store and device trace reads the changed file the way the next
    // start-up would.
    Console next(*store, io);
    next.load(dirPath());
    EXPECT_EQ(next.state().timers[4].bEnable, 0);
    EXPECT_TRUE(next.timers().listLines().isEmpty());
}

// --- The receive watch -----------------------------------------------------

TEST_F(PeriodicTickTest, ReceiveWatch) {
    // Each package is delivered before its own tick. characters picks character mode for the memo
    // text, recalled collects the plan bytes acted on, and noSuchPlan collects those that named no
    // plan.
    struct Case {
        const char* what;
        std::vector<QByteArray> packages; // one per tick
        bool characters;
        QStringList memo;
        std::vector<int> recalled;
        const char* trace;
        int currentPlan;
        std::vector<int> noSuchPlan = {}; // frames naming no plan
    };
    // The case names call plan byte 2 plan 3. As the hex memos show, a frame is FA F5, the same
    // fixed body, the plan byte and 2E.
    const QByteArray plan3 = remoteRecallFrame(2);
    // A frame counts only when it arrives whole within one read. Split across two ticks, or ending
    // in 21 instead of 2E, it recalls nothing; two frames in one read recall in order.
    const Case cases[] = {
        {"plan 3 in hex mode",
         {QByteArray::fromHex("FAF552656361 6C6C022E")},
         false,
         {QStringLiteral("FA F5 52 65 63 61 6C 6C 02 2E ")},
         {2},
         "pause 200\n",
         2},
        {"plan 3 in character mode, after noise",
         {QByteArray("ab") + plan3},
         true,
         {QString::fromLatin1(QByteArray("ab\xFA\xF5Recall\x02."))},
         {2},
         "pause 200\n",
         2},
        {"two frames in one read recall twice",
         {remoteRecallFrame(1) + plan3},
         false,
         {QStringLiteral("FA F5 52 65 63 61 6C 6C 01 2E FA F5 52 65 63 61 6C 6C 02 2E ")},
         {1, 2},
         "pause 200\npause 200\n",
         2},
        {"a split frame is not recognised",
         {plan3.left(5), plan3.mid(5)},
         false,
         {QStringLiteral("FA F5 52 65 63 "), QStringLiteral("61 6C 6C 02 2E ")},
         {},
         "",
         0},
        {"a frame without its end byte",
         {plan3.left(9) + "!"},
         false,
         {QStringLiteral("FA F5 52 65 63 61 6C 6C 02 21 ")},
         {},
         "",
         0},
        {"plan byte 48 recalls nothing",
         {remoteRecallFrame(48)},
         false,
         {QStringLiteral("FA F5 52 65 63 61 6C 6C 30 2E ")},
         {},
         "",
         0,
         {48}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Plans 1 and 2 are marked enabled under Wall, matching the bytes the successful cases
        // recall; byte 48 has no such entry.
        load(settingsFile({}, "", "[Wall]\nWall_Mode1_En=1\nWall_Mode2_En=1\n"));
        // In hex mode each byte shows as two digits and a blank; in character mode the bytes
        // appear as Latin-1 text.
        tick().setCharacterMode(c.characters);
        QStringList memo;
        std::vector<int> recalled, noSuchPlan;
        for (const QByteArray& p : c.packages) {
            // Bytes queued on the wall link are read by the next tick, one package per tick here.
            io.receiveNow(kWallLink, p);
            const PeriodicTick::Report r = tick().tick();
            memo += r.memoLines;
            recalled.insert(recalled.end(), r.recalled.begin(), r.recalled.end());
            noSuchPlan.insert(noSuchPlan.end(), r.noSuchPlan.begin(), r.noSuchPlan.end());
        }
        EXPECT_EQ(noSuchPlan, c.noSuchPlan);
        EXPECT_EQ(memo, c.memo);
        EXPECT_EQ(recalled, c.recalled);
        // Each recall adds one 200 ms pause to the trace and writes no frame.
        EXPECT_EQ(io.text().toStdString(), c.trace);
        EXPECT_EQ(console->plans().current(), c.currentPlan);
        io.clear();
    }
}

TEST_F(PeriodicTickTest, NothingReceivedOrDisplayOffAddsNoLine) {
    load(settingsFile({}, "", "[Wall]\nWall_Mode2_En=1\n"));
    // With nothing received, the tick adds no memo line.
    EXPECT_TRUE(tick().tick().memoLines.isEmpty());
    // With the display off, a received frame neither adds a line nor changes the current plan.
    tick().setDisplayOn(false);
    io.receiveNow(kWallLink, remoteRecallFrame(2));
    EXPECT_TRUE(tick().tick().memoLines.isEmpty());
    EXPECT_EQ(console->plans().current(), 0);
    // Switched on again, the watch starts from then: the recall that came
    // while it was off is dropped, not acted on late; a new one is heard.
    tick().setDisplayOn(true);
    EXPECT_TRUE(tick().tick().recalled.empty());
    io.receiveNow(kWallLink, remoteRecallFrame(1));
    EXPECT_EQ(tick().tick().recalled, std::vector<int>{1});
}

TEST_F(PeriodicTickTest, ALongBurstIsReadUpToTheBuffer) {
    load(settingsFile({}));
    tick().setCharacterMode(false);
    io.receiveNow(kWallLink, QByteArray(1500, char(0xFA)));
    const PeriodicTick::Report r = tick().tick();
    // The read is capped at kReceiveBuffer bytes. The single memo line holds three characters per
    // byte read: two hex digits and a blank.
    EXPECT_EQ(r.received.size(), PeriodicTick::kReceiveBuffer);
    ASSERT_EQ(r.memoLines.size(), 1);
    EXPECT_EQ(r.memoLines[0].size(), 3 * PeriodicTick::kReceiveBuffer);
}

} // namespace

namespace {

// Devices whose pauses run a tick of their own, as a window's timer would
// during a wait if nothing held it back.
struct TickingIo final : wall::DeviceIo, wall::Pacer {
    // Records link writes and pauses through the plain trace device; this type only adds the hook
    // inside pause.
    wall::TraceIo trace;
    // A test sets this to run code in the middle of a pause, such as another tick.
    std::function<void()> duringPause;
    wall::DeviceLink& link(int device) override { return trace.link(device); }
    wall::Pacer& pacer() override { return *this; }
    wall::Clock& clock() override { return trace.clock(); }
    // The pause is recorded first; the hook then runs while the outer tick is still inside its
    // wait.
    void pause(int ms) override {
        trace.pacer().pause(ms);
        if (duringPause)
            duringPause();
    }
};

TEST(PeriodicTickNesting, ATickAskedForDuringAWaitDoesNothing) {
    QTemporaryDir dir;
    // The file holds only the TimerSystem and Wall sections and the two task sections, with no
    // SETTING section.
    const QString path = dir.filePath(QStringLiteral("Setting.ini"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A daily recall of plan 1 at 08:00 (0xCA waits 200 ms inside the tick).
    Task t; // every day
    t.hour = 8;
    t.command = 0xCA;
    t.parameter = 1;
    Task second; // and a power-on at the same moment, in the next slot
    second.slot = 1;
    second.hour = 8;
    f.write(QByteArray::fromStdString("[TimerSystem]\nEnable=1\n[Wall]\nWall_Mode0_En=1\n" +
                                      section(t) + section(second)));
    f.close();
    wall::SettingsStore store(path);
    TickingIo io;
    wall::Console console(store, io);
    console.load(dir.path());
    // A tick one second before 08:00 arms both daily tasks without firing them.
    io.trace.setNow(QDateTime(QDate(2026, 12, 11), QTime(7, 59, 59)));
    console.tick().tick();
    io.trace.setNow(QDateTime(QDate(2026, 12, 11), QTime(8, 0, 0)));
    std::vector<int> nestedFired;
    // The hook is installed only after arming, so only the firing tick's pauses run nested ticks.
    io.duringPause = [&] {
        const auto nested = console.tick().tick();
        nestedFired.insert(nestedFired.end(), nested.fired.begin(), nested.fired.end());
    };
    const auto report = console.tick().tick();
    EXPECT_EQ(report.fired, (std::vector<int>{0, 1})) << "both, in slot order, by the one tick";
    // The nested ticks run inside the 0xCA wait of the outer tick and must fire nothing.
    EXPECT_TRUE(nestedFired.empty()) << "no tick inside a tick";
}

} // namespace
