// Pop windows: the open and close sequences on the wall, the table of
// WallPop records in memory and in Setting.ini, a full table, bad records in
// the file, and the roaming page's reads.

#include "windows/PopWindows.h"
#include "support/TraceConsoleFixture.h"
#include "windows/Roaming.h"

#include <gmock/gmock.h>

#include <vector>

using namespace wall;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Checks pop windows on a wall: opening or closing the selected screens sends a sequence of frames
// and pauses, and updates a table of WallPop records, counted by ListLeng, that is saved to the
// settings file. Helpers set the grid selection before each call and list the enabled windows by
// their row and column labels. The tests cover the traces and file contents of open and close
// sequences, the roaming rectangle and notice, and a table at its slot limit. They also cover
// records from the file that name screens outside the wall, walls taller than 15 rows, and
// decoding of the roaming page's two reads.
class PopWindowsTest : public test::TraceConsoleFixture {
protected:
    // open and close act on the grid's current selection, so it is set first.
    CommandResult open(const Selection& s, PopOpening o = {}) {
        console->grid().setSelection(s);
        return console->pops().open(o);
    }
    CommandResult close(const Selection& s) {
        console->grid().setSelection(s);
        return console->pops().close();
    }
    // The open windows as the roaming window lists them.
    std::vector<std::string> openWindows() {
        std::vector<std::string> labels;
        for (int i : console->pops().popList()) {
            const WallPop& r = console->pops().table().records[size_t(i)];
            labels.push_back(popRectLabel(r.PopStart, r.PopEnd).toStdString());
        }
        return labels;
    }
    std::string file() { return readFile().toStdString(); }
};

// Selections: {left, top, right, bottom}, 0-based.
constexpr Selection k11{0, 0, 0, 0}, k22{1, 1, 1, 1}, k11to22{0, 0, 1, 1}, k11to33{0, 0, 2, 2};
constexpr Selection k12to13{1, 0, 2, 0}, k11to13{0, 0, 2, 0}, k22to23{1, 1, 2, 1};

TEST_F(PopWindowsTest, OpenAndCloseSequencesAndTheTable) {
    struct Step {
        bool open;
        Selection selection;
        PopOpening opening{};
    };
    struct Case {
        const char* what;
        QByteArray settings;
        std::vector<Step> steps;
        // The trace is cleared before every step, so only the last step's traffic is compared.
        const char* lastTrace; // of the last step alone
        std::vector<std::string> openAfter;
        // Expected record count. Opening a 2 × 2 selection adds one record per screen plus one for
        // the window, giving 4 + 1 = 5; a 3 × 3 gives 9 + 1 = 10.
        int listLeng;
        std::vector<const char*> fileHas{};
        std::vector<const char*> fileLacks{};
    };
    // Unit1 check boxes and AV matrix protocol 4 with zero delay make an open route its input
    // through the matrix before the window frames.
    const QByteArray avMatrix = "[Unit1]\nsuiCheckBox1=1\nsuiComboBox5=2\n"
                                "[Matrix]\nAV_Company=4\nAV_ID=1\nMatrix_AV_DelayTime=0\n";
    // The full canvas is 409 × 223. At 50 % the window is 409/2 = 204 by 223/2 = 111, centred at
    // (409-204)/2 = 102 and (223-111)/2 = 56. PopStart 17 and PopEnd 34 match the frame's 0x11 and
    // 0x22 address bytes. Existing screen records are reused: 1:2-1:3 takes 3 slots, and then
    // 1:1-1:3 only appends its window, giving 5. Format 1 adds a 00 byte, and format 2 sends four
    // address bytes.
    const Case cases[] = {
        {"50 % in the centre: 204 x 111 at (102, 56), command 99 = 0x44",
         "",
         {{true, k11to22, {4, 4, 10}}},
         "pause 300\nwrite 1 FB B1 11 22 63 44 AE\npause 200\n"
         "write 1 FB B1 11 22 61 0E AE\npause 200\n",
         {"1r1c-2r2c"},
         5,
         {"[Wall]\nIntPIPHPos=102\nIntPIPVPos=56\nIntPIPHSize=204\nIntPIPVSize=111\n",
          "4Enable=1\n4PopStart=17\n4PopEnd=34\n4IntPIPHPos=102\n4IntPIPVPos=56\n"
          "4IntPIPHSize=204\n4IntPIPVSize=111\n4PopCoorS=17\n4PopCoorE=34\n",
          "[WallPopList]\nListLeng=5\n"}},
        {"100 % bottom right: 0x39, the whole canvas",
         "",
         {{true, k11to33, {9, 3, 0}}},
         "pause 300\nwrite 1 FB B1 11 33 63 39 AE\npause 200\n"
         "write 1 FB B1 11 33 61 0C AE\npause 200\n",
         {"1r1c-3r3c"},
         10,
         {"9IntPIPHPos=0\n9IntPIPVPos=0\n9IntPIPHSize=409\n9IntPIPVSize=223\n"}},
        {"a rectangle over two open windows closes both, 100 ms apart",
         "",
         {{true, k11}, {true, k12to13}, {true, k11to13}},
         "write 1 FB B1 11 11 6D 00 AE\npause 100\nwrite 1 FB B1 12 13 6D 00 AE\npause 100\n"
         "pause 300\nwrite 1 FB B1 11 13 63 00 AE\npause 200\n"
         "write 1 FB B1 11 13 61 0C AE\npause 200\n",
         {"1r1c-1r3c"},
         5,
         {"3Enable=0\n3PopStart=18\n3PopEnd=19\n"}},
        {"the same rectangle again: closed first, a new record appended",
         "",
         {{true, k11to22}, {true, k11to22}},
         "write 1 FB B1 11 22 6D 00 AE\npause 100\n"
         "pause 300\nwrite 1 FB B1 11 22 63 00 AE\npause 200\n"
         "write 1 FB B1 11 22 61 0C AE\npause 200\n",
         {"1r1c-2r2c"},
         6,
         {"4Enable=0\n4PopStart=17\n4PopEnd=34\n", "5Enable=1\n5PopStart=17\n5PopEnd=34\n"}},
        {"one screen without a record: screen and window share one slot",
         "",
         {{true, k22}},
         "pause 300\nwrite 1 FB B1 22 22 63 00 AE\npause 200\n"
         "write 1 FB B1 22 22 61 0C AE\npause 200\n",
         {"2r2c-2r2c"},
         1,
         {"0Enable=1\n0PopStart=34\n0PopEnd=34\n"},
         {"1Enable"}},
        {"one screen with a screen record: reset, the window appended after it",
         "",
         {{true, k22to23}, {false, k22to23}, {true, k22}},
         "pause 300\nwrite 1 FB B1 22 22 63 00 AE\npause 200\n"
         "write 1 FB B1 22 22 61 0C AE\npause 200\n",
         {"2r2c-2r2c"},
         4,
         {"0Enable=0\n0PopStart=34\n0PopEnd=34\n", "3Enable=1\n3PopStart=34\n3PopEnd=34\n"}},
        {"closing a selection never opened: the step and the write, no record",
         "",
         {{false, k11}},
         "write 1 FB B0 11 11 6D 00 AE\nwrite 1 FB B1 11 11 6D 00 AE\n",
         {},
         0,
         {},
         {"WallPop"}},
        {"close with the 8-byte frames",
         "CmdForm=1\n",
         {{true, k11to22}, {false, k11to22}},
         "write 1 FB B0 11 22 6D 00 00 AE\nwrite 1 FB B1 11 22 6D 00 00 AE\n",
         {},
         5,
         {"4Enable=0\n"}},
        {"close with the 9-byte frames",
         "CmdForm=2\n",
         {{true, k11to22}, {false, k11to22}},
         "write 1 FB B0 01 01 02 02 6D 00 AE\nwrite 1 FB B1 01 01 02 02 6D 00 AE\n",
         {},
         5},
        {"with the matrix: the roaming page's AV input routed as video first",
         avMatrix,
         {{true, k11, {0, 0, 2}}},
         "pause 300\nwrite 1 FF 01 05 03 01 AA\nwrite 1 FB B1 11 11 63 00 AE\npause 200\n"
         "write 1 FB B1 11 11 61 00 AE\npause 200\n",
         {"1r1c-1r1c"},
         1},
        {"S-video has no matrix: no matrix command",
         avMatrix,
         {{true, k11, {0, 0, 7}}},
         "pause 300\nwrite 1 FB B1 11 11 63 00 AE\npause 200\n"
         "write 1 FB B1 11 11 61 09 AE\npause 200\n",
         {"1r1c-1r1c"},
         1},
    };
    for (const Case& c : cases) {
        // The case settings follow the [SETTING] header, so bare keys such as CmdForm land in that
        // section.
        load("[SETTING]\nRow=3\nCol=3\n" + c.settings);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            io.clear();
            const Step& s = c.steps[i];
            // ASSERT stops the case at the first failed step, since later checks would only repeat
            // the failure.
            ASSERT_TRUE((s.open ? open(s.selection, s.opening) : close(s.selection)).ok) << c.what;
        }
        EXPECT_EQ(io.text(), QLatin1String(c.lastTrace)) << c.what;
        EXPECT_EQ(openWindows(), c.openAfter) << c.what;
        EXPECT_EQ(console->pops().table().listLeng, c.listLeng) << c.what;
        for (const char* text : c.fileHas)
            EXPECT_THAT(file(), HasSubstr(text)) << c.what;
        for (const char* text : c.fileLacks)
            EXPECT_THAT(file(), Not(HasSubstr(text))) << c.what;
    }
    // The last case's matrix routing leaves the switch type at video.
    EXPECT_EQ(console->state().settings.matrixSwitchType, 1);
}

// Opening the 2 × 2 selection at size 4 and position 4 places the window at 102, 56 with size 204
// × 111, the same numbers the table saves to the file.
TEST_F(PopWindowsTest, TheLayoutOfTheOpenedWindowIsTheRoamingRectangle) {
    load("");
    ASSERT_TRUE(open(k11to22, {4, 4, 10}).ok);
    EXPECT_EQ(console->pops().rect(), (RoamRect{102, 56, 204, 111}));
    // The window's notice names it and its source.
    QString notice;
    // Keeps the last notice. With message language 1 it reads in English and counts the window's 4
    // screens.
    console->setNoticeListener([&](const QString& n) { notice = n; });
    console->setMessageLanguage(1);
    ASSERT_TRUE(open(k11to22, {4, 4, 10}).ok);
    // Opening the same rectangle again closed it first, and says so.
    EXPECT_EQ(notice,
              QStringLiteral("Sent open sub-window 1r1c-2r2c DVI (closed 1r1c-2r2c) to 4 screens"));
}

TEST_F(PopWindowsTest, AFullTableRefusesANewWindowAndNeverWritesPastIt) {
    struct Case {
        const char* what;
        int listLeng;
        Selection selection;
        bool opens;
    };
    // One screen needs one slot, so 1023 + 1 fits. Two screens plus their window need three, so
    // 1022 + 3 does not fit and 1021 + 3 fills the table exactly.
    const Case cases[] = {
        {"1024 in use", 1024, k11, false},
        {"one screen needs one slot: the last one", 1023, k11, true},
        {"two screens and the window need three", 1022, k12to13, false},
        {"two screens and the window fit in three", 1021, k12to13, true},
    };
    for (const Case& c : cases) {
        load("[WallPopList]\nListLeng=" + QByteArray::number(c.listLeng) + "\n");
        // The file is snapshotted so a refusal can be shown to leave it byte for byte unchanged.
        const QByteArray before = readFile();
        io.clear();
        const CommandResult r = open(c.selection);
        EXPECT_EQ(r.ok, c.opens) << c.what << " " << r.message.toStdString();
        if (c.opens) {
            // Even a successful open must never count past the table size.
            EXPECT_LE(console->pops().table().listLeng, kPopTableSize) << c.what;
            continue;
        }
        EXPECT_THAT(r.message.toStdString(), HasSubstr("子窗口记录表已满")) << c.what;
        EXPECT_TRUE(io.lines().isEmpty()) << c.what;
        EXPECT_EQ(readFile(), before) << c.what;
    }
    // Full now: the next window is refused too.
    EXPECT_FALSE(open(k11).ok);
}

TEST_F(PopWindowsTest, BadRecordsLoadAndNeverAddressScreensOutsideTheWall) {
    // Record 0: screen 1:1, covered by window 4:4-5:5 of a larger wall;
    // record 1: that window, open, with wild geometry; record 2: a window of
    // this wall with negative geometry.
    load("[SETTING]\nRow=3\nCol=3\n[WallPopList]\nListLeng=3\n[WallPop]\n"
         "0Enable=0\n0PopStart=17\n0PopEnd=17\n0PopCoorS=68\n0PopCoorE=85\n"
         "1Enable=1\n1PopStart=68\n1PopEnd=85\n1IntPIPHPos=-40\n1IntPIPVPos=99999999\n"
         "1IntPIPHSize=2147483647\n1IntPIPVSize=-5\n1PopCoorS=68\n1PopCoorE=85\n"
         "2Enable=1\n2PopStart=546\n2PopEnd=51\n2IntPIPHPos=-9\n2IntPIPVPos=-9\n"
         "2IntPIPHSize=-9\n2IntPIPVSize=-9\n2PopCoorS=34\n2PopCoorE=51\n");
    // Record 0 is a disabled screen record, so only records 1 and 2 are listed, labelled from
    // their PopStart and PopEnd as stored.
    EXPECT_EQ(openWindows(), (std::vector<std::string>{"4r4c-5r5c", "2r2c-3r3c"}));

    // The roaming window: the window of the other wall cannot be chosen; the
    // other one is drawn inside the canvas and sends percentages 0 … 100.
    Roaming& roaming = console->roaming();
    roaming.open();
    // Record 0 in the list is the window of the larger wall. Choosing it is refused and leaves
    // nothing chosen.
    EXPECT_FALSE(roaming.choose(0).ok);
    EXPECT_FALSE(roaming.chosen());
    ASSERT_TRUE(roaming.choose(1).ok);
    // Record 2's negative geometry comes out as the rectangle 0, 0 with size 10 × 10.
    EXPECT_EQ(console->pops().rect(), (RoamRect{0, 0, 10, 10}));
    io.clear();
    // A press at 5, 5 and a left release send a 10 ms pause and one B3 frame. Its 22 33 bytes
    // match record 2's PopCoorS 34 and PopCoorE 51.
    roaming.press(5, 5);
    ASSERT_TRUE(roaming.release(RoamButton::Left).ok);
    EXPECT_EQ(io.text(), QStringLiteral("pause 10\nwrite 1 F0 B3 22 33 70 00 00 A0\n"));

    // Opening over screen 1:1 closes the window it names in the table, but
    // sends nothing to screens this wall does not have.
    io.clear();
    // Record 0's PopCoorS 68 and PopCoorE 85 point at the window of screens 4:4 to 5:5. It is
    // disabled in the file, but neither its frame nor its 100 ms pause is sent.
    ASSERT_TRUE(open(k11).ok);
    EXPECT_FALSE(io.text().contains(QStringLiteral("44 55"))) << io.text().toStdString();
    EXPECT_FALSE(io.text().contains(QStringLiteral("pause 100")));
    EXPECT_THAT(file(), HasSubstr("1Enable=0\n"));
    // Nor does a rectangle with a zero row or column.
    io.clear();
    // Address 0x10 has a zero column and 0x20 a zero column too. Both are refused and write
    // nothing.
    EXPECT_FALSE(console->pops().popCmd(0x10, 0x22, 0, 0x61));
    EXPECT_FALSE(console->pops().popCmd(0x11, 0x20, 0, 0x61));
    EXPECT_TRUE(io.lines().isEmpty());

    // A count that is no number reads as 0: nothing is loaded.
    load("[WallPopList]\nListLeng=many\n[WallPop]\n0Enable=1\n0PopStart=17\n0PopEnd=17\n");
    EXPECT_EQ(console->pops().table().listLeng, 0);
    EXPECT_TRUE(openWindows().empty());
}

TEST_F(PopWindowsTest, AWindowPastRow15CannotBeAddressedAndIsRefused) {
    // 16 rows with command format 2. The selection below covers rows 15 and 16, and row 16 is past
    // the 15 rows that can be addressed.
    load("[SETTING]\nRow=16\nCol=2\nCmdForm=2\n");
    for (bool opening : {true, false}) {
        io.clear();
        // Opening and closing are both refused before sending, and no WallPop record is written
        // either way.
        const CommandResult r = opening ? open({0, 14, 1, 15}) : close({0, 14, 1, 15});
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(io.lines().isEmpty());
    }
    EXPECT_THAT(file(), Not(HasSubstr("WallPop")));
}

TEST_F(PopWindowsTest, TheTwoReadsOfTheRoamingPage) {
    struct Case {
        int value;
        PopModes modes;
        bool valid;
    };
    const Case cases[] = {
        {0x44, {4, 4}, true},   {0x39, {9, 3}, true}, {0x54, {4, 0}, true},
        {0x4A, {10, 4}, false}, {0x95, {5, 4}, true},
    };
    for (const Case& c : cases) {
        const PopModes m = decodePopModes(c.value);
        EXPECT_EQ(m.sizeIndex, c.modes.sizeIndex) << c.value;
        EXPECT_EQ(m.positionIndex, c.modes.positionIndex) << c.value;
        EXPECT_EQ(m.valid(), c.valid) << c.value;
    }
    // Through the wall link: command 99, then 97 with wire code 14 (DVI),
    // the fourth entry of board 1's list.
    load("[SETTING]\nCmdDelayTime10Ms=2\n[System]\nBoardSel=1\n");
    // The answer carries 0x39, which reads back as size 9 and position 3.
    io.queueReply(kWallLink, hex("116339AE"));
    const std::optional<PopModes> modes = console->pops().readModes();
    ASSERT_TRUE(modes);
    EXPECT_EQ(modes->sizeIndex, 9);
    EXPECT_EQ(modes->positionIndex, 3);
    // Wire code 0x0E = 14 is looked up in board 1's list: source code 10, at the 0-based item 3.
    io.queueReply(kWallLink, hex("11610EAE"));
    const std::optional<SubSourceRead> sub = console->pops().readSubSource();
    ASSERT_TRUE(sub);
    EXPECT_EQ(sub->sourceCode, 10);
    EXPECT_EQ(sub->item, 3);
    // Nothing is queued this time, so the read gets no answer and returns an empty optional.
    EXPECT_FALSE(console->pops().readModes()) << "no answer";
}

} // namespace
