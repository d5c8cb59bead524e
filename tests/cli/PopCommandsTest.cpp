// wallctl pop … and splice …: the exact frames and pauses, what is printed,
// what is refused, and what is stored.
#include "WallctlFixture.h"

#include <gmock/gmock.h>

using namespace wall;
using ::testing::HasSubstr;

namespace {

// Runs wallctl in-process with `--settings` and the fixture's path() put before the given
// arguments, so every command in these tests reads and writes that one settings file.
class PopCommandsTest : public test::WallctlFixture {
protected:
    // When `sent` is given, the frames written are collected into it; the last test passes the
    // same TraceIo to several calls and then finds a move frame from an earlier call, so the
    // record builds up across runs.
    Run wallctl(std::initializer_list<const char*> args, TraceIo* sent = nullptr) {
        QStringList list{QStringLiteral("--settings"), path()};
        for (const char* a : args)
            list << QString::fromUtf8(a);
        return run(list, sent);
    }
};

// The 3 x 3 wall of the defaults with one open window over 1:1-2:2, 50 % in
// the centre.
const QByteArray kOneWindow =
    "[WallPopList]\nListLeng=1\n[WallPop]\n0Enable=1\n0PopStart=17\n"
    "0PopEnd=34\n0IntPIPHPos=102\n0IntPIPVPos=56\n0IntPIPHSize=204\n0IntPIPVSize=111\n"
    "0PopCoorS=17\n0PopCoorE=34\n";

TEST_F(PopCommandsTest, TracesPrintTheFramesPausesAndTheWindow) {
    // Each entry gives a name, the settings file's text, the arguments and the exact output.
    // Window lines read as number, first-last screen, x, y, width, height in canvas pixels. On the
    // default canvas a full window is 409 x 223, so 50 % centred gives 204 x 111 at 102, 56.
    // Moving x to 500 is pushed back to 409 - 204 = 205, which is the whole free space, so the
    // frame sends 0x64 (100 %). A height of 900 stops at 223 - 56 = 167, also 0x64. A width of 3
    // is raised to 10, about 3 % of the 307 pixels right of the corner, sent as 0x03.
    expectTraces({
        {"open 50 % in the centre with DVI",
         "",
         {"--select", "1:1-2:2", "pop", "open", "--size", "50", "--position", "centre", "--source",
          "DVI"},
         "pause 300\nwrite 1 FB B1 11 22 63 44 AE\npause 200\nwrite 1 FB B1 11 22 61 0E AE\n"
         "pause 200\n1 1r1c-2r2c 102 56 204 111\n"},
        {"open with the roaming page's stored choices: 100 %, bottom right, AV",
         "[Unit1]\nsuiComboBox3=9\nsuiComboBox2=3\nsuiComboBox1=1\n",
         {"--select", "1:1", "pop", "open"},
         "pause 300\nwrite 1 FB B1 11 11 63 39 AE\npause 200\nwrite 1 FB B1 11 11 61 00 AE\n"
         "pause 200\n1 1r1c-1r1c 0 0 409 223\n"},
        {"open on another canvas",
         "",
         {"--canvas", "800x600", "--select", "1:1", "pop", "open", "--size", "50%", "--position",
          "centre"},
         "pause 300\nwrite 1 FB B1 11 11 63 44 AE\npause 200\nwrite 1 FB B1 11 11 61 0C AE\n"
         "pause 200\n1 1r1c-1r1c 200 150 400 300\n"},
        {"close",
         kOneWindow,
         {"--select", "1:1-2:2", "pop", "close"},
         "write 1 FB B0 11 22 6D 00 AE\nwrite 1 FB B1 11 22 6D 00 AE\n"},
        {"list", kOneWindow, {"pop", "list"}, "1 1r1c-2r2c 102 56 204 111\n"},
        {"move past the right end: pushed back, x 100 %",
         kOneWindow,
         {"pop", "move", "1", "500", "0"},
         "pause 10\nwrite 1 F0 B3 11 22 70 64 00 A0\n1 1r1c-2r2c 205 0 204 111\n"},
        {"size below 10 and past the bottom",
         kOneWindow,
         {"pop", "size", "1", "3", "900"},
         "pause 10\nwrite 1 F0 B3 11 22 71 03 64 A0\n1 1r1c-2r2c 102 56 10 167\n"},
        {"move with the 9-byte format on another canvas",
         "[SETTING]\nCmdForm=2\n" + kOneWindow,
         {"--canvas", "600x400", "pop", "move", "--", "1", "-5", "0"},
         "pause 10\nwrite 1 F0 B3 01 01 02 02 70 00 00 A0\n1 1r1c-2r2c 0 0 204 111\n"},
        {"reset", kOneWindow, {"pop", "reset"}, "write 1 FB B0 11 33 6E 01 AE\n"},
        {"splice apply",
         "",
         {"--select", "2:2", "splice", "apply", "4000", "2250", "1000", "500", "1000", "750"},
         "write 1 FB B1 22 22 A8 19 AE\npause 500\nwrite 1 FB B1 22 22 AA 19 AE\npause 500\n"
         "write 1 FB B1 22 22 A9 16 AE\npause 500\nwrite 1 FB B1 22 22 AB 21 AE\npause 500\n"},
        {"splice on", "", {"splice", "on"}, "write 1 FB B1 11 33 A7 01 AE\n"},
        {"splice off", "", {"splice", "off"}, "write 1 FB B1 11 33 A7 00 AE\n"},
    });
}

// Refusals exit with 1 and bad arguments with 2. Either way the expected message is the whole of
// stderr and nothing is printed on stdout; for the trace cases that means no frame at all.
TEST_F(PopCommandsTest, RefusalsAndBadArgumentsSendNothing) {
    // 1024 records in use is the table's limit, so `pop open` must be refused before it builds any
    // frame.
    QByteArray full = "[WallPopList]\nListLeng=1024\n";
    struct Case {
        QByteArray settings;
        std::vector<const char*> args;
        int code;
        const char* err;
    };
    const Case cases[] = {
        {kOneWindow, {"pop", "move", "2", "0", "0"}, 1, "Refused: no open window 2 (1 open).\n"},
        {kOneWindow, {"pop", "move", "0", "0", "0"}, 1, "Refused: no open window 0 (1 open).\n"},
        {"[SETTING]\nRow=16\nCol=16\n",
         {"--select", "16:16", "pop", "close"},
         1,
         "Refused: a pop window covers rows and columns 1 to 15 only.\n"},
        {"", {"pop", "size", "1", "20", "20"}, 1, "Refused: no open window 1 (0 open).\n"},
        {"",
         {"splice", "apply", "4000", "2250", "", "500", "1000", "750"},
         1,
         "Refused: Data entry errors! HST \"\" is not a number of millimetres up to "
         "4294967295.\n"},
        {"",
         {"splice", "apply", "0", "2250", "0", "0", "0", "750"},
         1,
         "Refused: Data entry errors! A start or size is larger than the wall, or the wall is 0 "
         "mm.\n"},
        {full,
         {"pop", "open"},
         1,
         "Refused: the pop-window table is full (1024 of 1024 records in use): no more windows "
         "can be opened.\n"},
        {kOneWindow,
         {"pop", "move", "x", "0", "0"},
         2,
         "Bad window \"x\": its number in pop list, from 1.\n"},
        {kOneWindow,
         {"pop", "size", "1", "wide", "0"},
         2,
         "Bad WIDTH \"wide\": a whole number of canvas pixels.\n"},
        {kOneWindow,
         {"--canvas", "50x50", "pop", "move", "1", "0", "0"},
         2,
         "Bad --canvas \"50x50\": WIDTHxHEIGHT in pixels, each 100-10000.\n"},
        {"",
         {"pop", "open", "--size", "55"},
         2,
         "Bad --size \"55\": 10, 20, … or 100 (percent).\n"},
        {"",
         {"pop", "open", "--position", "middle"},
         2,
         "Bad --position \"middle\": top-left, top-right, bottom-left, bottom-right or centre.\n"},
        {"",
         {"pop", "open", "--source", "12"},
         2,
         "Bad --source \"12\": a source code 0-11 or a source name of board 4.\n"},
    };
    // The expected message goes with a wrong exit code so that a failure shows which case it was.
    for (const Case& c : cases) {
        const Run r = trace(c.settings, c.args);
        EXPECT_EQ(r.code, c.code) << c.err;
        EXPECT_EQ(r.err, QString::fromUtf8(c.err));
        EXPECT_TRUE(r.out.isEmpty()) << c.err << r.out.toStdString();
    }
}

// Runs without --trace, so each command reads the file the command before it stored.
TEST_F(PopCommandsTest, WithoutTraceTheTableIsStoredForTheNextRun) {
    writeFile("[SETTING]\nRow=3\nCol=3\n");
    TraceIo sent;
    ASSERT_EQ(
        wallctl({"--select", "1:1-2:2", "pop", "open", "--size", "50", "--position", "centre"},
                &sent)
            .code,
        0);
    // A trace leaves the file as it is.
    const QByteArray before = readFile();
    // The move is only previewed here. The unchanged file shows that the list below still has the
    // window at 102, 56.
    ASSERT_EQ(wallctl({"--trace", "pop", "move", "1", "0", "0"}).code, 0);
    EXPECT_EQ(readFile(), before);

    EXPECT_EQ(wallctl({"pop", "list"}).out, QStringLiteral("1 1r1c-2r2c 102 56 204 111\n"));
    // A single open window leaves the table recorded as 5 records long.
    EXPECT_THAT(readFile().toStdString(), HasSubstr("[WallPopList]\nListLeng=5\n"));
    EXPECT_EQ(wallctl({"pop", "move", "1", "0", "0"}, &sent).code, 0);
    // The stored move took x and y to 0 and kept the size at 204 x 111.
    EXPECT_EQ(wallctl({"pop", "list"}).out, QStringLiteral("1 1r1c-2r2c 0 0 204 111\n"));
    EXPECT_EQ(wallctl({"--select", "1:1-2:2", "pop", "close"}, &sent).code, 0);
    EXPECT_EQ(wallctl({"pop", "list"}).out, QString());
    // The move sends both groups as 0 % with the 3 x 3 addresses 11 22. The 204 x 111 size stays
    // in pixels and is not part of this frame.
    EXPECT_THAT(sent.text().toStdString(), HasSubstr("write 1 F0 B3 11 22 70 00 00 A0\n"));

    // "10 00" is taken and stored exactly as typed, while an empty HST is refused in the test
    // above.
    EXPECT_EQ(
        wallctl({"splice", "apply", "4000", "2250", "10 00", "500", "1000", "750"}, &sent).code, 0);
    EXPECT_THAT(readFile().toStdString(),
                HasSubstr("[Anomaly]\nHs=4000\nVs=2250\nHst=10 00\nVst=500\nHsc=1000\nVsc=750\n"));
}

} // namespace
