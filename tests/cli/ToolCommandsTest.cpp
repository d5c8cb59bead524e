// wallctl raw, key, address, ptz, fan, panasonic and caption: the exact
// frames and pauses, and what is refused before anything is sent.
#include "WallctlFixture.h"

#include <gmock/gmock.h>

using namespace wall;
using ::testing::HasSubstr;

namespace {

// Adds nothing to the fixture; each test writes its own settings text through trace or writeFile
// before running wallctl.
class ToolCommandsTest : public test::WallctlFixture {};

// Settings selecting matrix kind 5 on the AV link; the ptz cases using it expect seven-byte frames
// beginning F2 or F4, each followed by a 100 ms pause.
const QByteArray kMainvan = "[Matrix]\nAV_Company=5\n";
// Matrix kind 16; its ptz frames are short byte runs of varying length, each also followed by a
// 100 ms pause.
const QByteArray kInfinova = "[Matrix]\nAV_Company=16\n";
// Kind 88 is the only kind the panasonic subcommand accepts, as the refusal "Panasonic (88) only"
// below checks.
const QByteArray kPanasonic = "[Matrix]\nAV_Company=88\n";

// Each case runs with --trace, so expectTraces compares the printed write and pause lines byte for
// byte and needs an empty stderr. raw keeps only whole hex pairs: FB-B0-1 loses its dashes and its
// lone trailing digit. Address 12 goes out as 0C, and CmdForm=2 widens the frame to nine bytes.
// Matrix_AV_DelayTime=40 with AVMatrixUseComOnly=1 moves the ptz frame to link 2 and its pause to
// 40 ms. fan 45 35 becomes two frames, 2D then 23.
TEST_F(ToolCommandsTest, TracesPrintTheFrames) {
    expectTraces({
        {"raw", "", {"raw", "fb b1 11 11 63 44 ae"}, "write 1 FB B1 11 11 63 44 AE\n"},
        {"raw drops separators and a lone digit", "", {"raw", "FB-B0-1"}, "write 1 FB B0\n"},
        {"key by its English caption",
         "",
         {"--select", "1:1", "key", "menu"},
         "write 1 FB B0 11 11 20 4A AE\n"},
        {"key by its Chinese caption",
         "",
         {"--select", "1:1", "key", "信号源"},
         "write 1 FB B0 11 11 20 1E AE\n"},
        {"the digit key 3", "", {"--select", "1:1", "key", "3"}, "write 1 FB B0 11 11 20 11 AE\n"},
        {"key by code", "", {"--select", "1:1", "key", "0x7B"}, "write 1 FB B0 11 11 20 7B AE\n"},
        {"vertical address 12",
         "",
         {"address", "vertical", "12"},
         "write 1 FB B1 00 00 CF 0C AE\n"},
        {"horizontal address, format 2",
         "[SETTING]\nCmdForm=2\n",
         {"address", "horizontal", "3"},
         "write 1 FB B1 00 00 00 00 CE 03 AE\n"},
        {"INFINOVA camera 300",
         kInfinova,
         {"ptz", "camera", "300"},
         "write 1 34 35 23 61\npause 100\n"},
        {"INFINOVA monitor",
         kInfinova,
         {"ptz", "monitor", "12"},
         "write 1 31 32 4D 61\npause 100\n"},
        {"INFINOVA direction with a number",
         kInfinova,
         {"ptz", "press", "right", "--number", "9"},
         "write 1 02 52 61\npause 100\n"},
        {"INFINOVA lens released",
         kInfinova,
         {"ptz", "release", "focus-far"},
         "write 1 30 46 61\npause 100\n"},
        {"MAINVAN UP at station 3, speed 10",
         kMainvan,
         {"ptz", "press", "up", "--station", "3", "--speed", "10"},
         "write 1 F2 03 01 00 0A 00 0E\npause 100\n"},
        {"MAINVAN speed 100 goes as 63",
         kMainvan,
         {"ptz", "press", "left", "--speed", "100"},
         "write 1 F2 00 04 00 3F 00 43\npause 100\n"},
        {"MAINVAN UP released",
         kMainvan,
         {"ptz", "release", "up", "--station", "3"},
         "write 1 F2 03 07 00 00 00 0A\npause 100\n"},
        {"MAINVAN camera with its monitor",
         kMainvan,
         {"ptz", "camera", "300", "--monitor", "7"},
         "write 1 F4 2D 21 07 00 00 55\npause 100\n"},
        {"the AV link and delay",
         kInfinova + "Matrix_AV_DelayTime=40\n[YbCommDevice]\n"
                     "AVMatrixUseComOnly=1\n",
         {"ptz", "camera", "2"},
         "write 2 32 23 61\npause 40\n"},
        {"fan",
         "",
         {"--select", "2:2", "fan", "45", "35"},
         "write 1 FB B1 22 22 D1 2D AE\nwrite 1 FB B1 22 22 D2 23 AE\n"},
        {"panasonic login",
         kPanasonic,
         {"panasonic", "login"},
         "write 1 02 43 4D 44 3A 41 30 30 30 30 30 2D 30 30 30 30 30 03\n"},
        {"panasonic logout of screen 7",
         kPanasonic,
         {"--select", "3:1", "panasonic", "logout"},
         "write 1 02 43 4D 44 3A 48 30 37 4C 47 03\npause 60\n"},
    });
}

// Every case is refused or ignored before a frame is printed, so stdout stays empty while the exit
// code and a piece of stderr name the reason; here unparsable arguments give 2 and refusals by the
// settings or value rules give 1.
TEST_F(ToolCommandsTest, RefusalsSendNothing) {
    struct Case {
        QByteArray settings;
        std::vector<const char*> args;
        int code;
        const char* err;
    };
    // The x1 case expects code 0 and an empty err string, which HasSubstr always matches. Against
    // the fan 45 35 trace above, a gap of 10 passes and the gap of 9 in 45 36 is refused. Row=6
    // Col=6 makes the logout message list screens 33-36.
    const Case cases[] = {
        {"", {"raw", "   "}, 1, "命令不能为空!"},
        {"", {"raw", "zz-zz"}, 1, "命令不能为空!"},
        {"", {"raw", "x1"}, 0, ""}, // one digit makes no byte: nothing sent, no refusal
        {"", {"key", "nope"}, 2, "Bad key \"nope\""},
        {"", {"key", "256"}, 2, "Bad key"},
        {"", {"address", "vertical", "31"}, 2, "1-30"},
        {"", {"address", "vertical", "0"}, 2, "1-30"},
        {"", {"ptz", "camera", "3"}, 1, "NotUsed has no camera commands"},
        {"[System]\nPTZ=2\n" + kMainvan, {"ptz", "press", "up"}, 1, "the camera group is VGA"},
        {kMainvan, {"ptz", "camera", "3x"}, 2, "digits 0-9"},
        {kMainvan, {"ptz", "camera", ""}, 1, "Input CAM number pleass!"},
        {kMainvan, {"ptz", "press", "up", "--station", ""}, 1, "Input ID number pleass!"},
        {kMainvan, {"ptz", "press", "sideways"}, 2, "Bad button"},
        {kMainvan, {"ptz", "press", "up", "--speed", "-1"}, 2, "--speed"},
        {kMainvan, {"ptz", "camera", "3", "--speed", "4"}, 2, "goes with ptz press, ptz release"},
        {"", {"fan", "45", "36"}, 1, "温度间距太小,请重新设置!"},
        {"", {"fan", "30", "40"}, 1, "关风扇温度大于开风扇温度,请重新设置"},
        {"", {"fan", "forty", "30"}, 1, "温度须为0到100的整数,请重新设置!"},
        {"", {"panasonic", "login"}, 1, "Panasonic (88) only"},
        {kPanasonic + "[SETTING]\nPanasonicLogin=12345\n", {"panasonic", "login"}, 1, "12345"},
        {kPanasonic + "[SETTING]\nRow=6\nCol=6\n", {"panasonic", "logout"}, 1, "33,34,35,36"},
        {"", {"caption", "two\nlines"}, 1, "line break"},
    };
    for (const Case& c : cases) {
        const Run r = trace(c.settings, c.args);
        // Joins the arguments so a failing expectation names its case.
        std::string what;
        for (const char* a : c.args)
            what += std::string(a) + ' ';
        EXPECT_EQ(r.code, c.code) << what;
        // An empty out means not a single write or pause line was traced.
        EXPECT_EQ(r.out, QString()) << what;
        EXPECT_THAT(r.err.toStdString(), HasSubstr(c.err)) << what;
    }
}

// Kind 5 has no monitor frame, yet the command still exits 0; it prints nothing and says on stderr
// what it skipped.
TEST_F(ToolCommandsTest, MainvanMonitorSaysItSendsNothing) {
    const Run r = trace(kMainvan, {"ptz", "monitor", "12"});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, QString());
    EXPECT_THAT(r.err.toStdString(), HasSubstr("MAINVAN has no monitor command: monitor 12"));
}

// With Language=1 a real run stores the caption in quotes, keeping its outer blanks; the traced
// caption that follows must not replace it.
TEST_F(ToolCommandsTest, CaptionIsStoredAsTyped) {
    writeFile("[SETTING]\nLanguage=1\n");
    const Run r = run({QStringLiteral("caption"), QStringLiteral(" Control room ")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_THAT(readFile().toStdString(), HasSubstr("Caption=\" Control room \""));
    // Passes the stored file back in, so the trace starts from exactly what the real run wrote.
    EXPECT_EQ(trace(readFile(), {"caption", "other"}).code, 0);
    EXPECT_THAT(readFile().toStdString(), HasSubstr("Control room")) << "a trace stores nothing";
}

} // namespace
