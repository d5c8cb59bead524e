// The camera window: the number box, the four labels and the frames of the
// two camera command sets on the AV matrix link.

#include "tools/CameraControl.h"
#include "support/TraceConsoleFixture.h"

#include <gmock/gmock.h>

#include <functional>

using namespace wall;
using ::testing::HasSubstr;

namespace {

// Checks the camera window: the number box, the four stored labels, and the frames each action
// sends for the two camera command sets chosen by AV_Company 16 and 5. A case sets the box, takes
// it into a field, or presses and releases a direction or lens button. The table then compares ok,
// the refusal message, the exact io trace and the labels string. After the table, the group choice
// is checked both for being written to the settings file at once and for being read back on load.
// A last test checks which typed characters the box keeps.
class CameraControlTest : public test::TraceConsoleFixture {
protected:
    // "station monitor camera speed"
    QString labels() const {
        // The four values are joined with spaces in the same order as the Case labels column, so a
        // mismatch shows the whole state at once.
        const CameraLabels& l = console->camera().labels();
        return QStringLiteral("%1 %2 %3 %4")
            .arg(l.station)
            .arg(l.monitor)
            .arg(l.camera)
            .arg(l.speed);
    }
};

// AV_Company 16 and 5 pick the two command sets the cases are named after. Any other value, such
// as 88, sends no camera frames.
constexpr const char* kInfinova = "[Matrix]\nAV_Company=16\n";
constexpr const char* kMainvan = "[Matrix]\nAV_Company=5\n";

// Fills the box first because take reads its field value only from the box. The result is take's
// own.
CommandResult take(CameraControl& c, const char* digits, CameraField field) {
    c.setNumber(QString::fromLatin1(digits));
    return c.take(field);
}

TEST_F(CameraControlTest, FramesLabelsAndMessagesOfBothSets) {
    using F = CameraField;
    using A = CameraAction;
    struct Case {
        const char* what;
        QByteArray settings;
        std::function<CommandResult(CameraControl&)> act; // the last step's result is checked
        const char* trace;
        const char* labels; // station monitor camera speed
        const char* message = "";
        // Most cases expect success, so only the refusal cases set message and ok.
        bool ok = true;
    };
    // Taken numbers are reduced modulo 255 as the box holds them: camera 300 becomes 45 and
    // station 255 becomes 0, with nothing sent. Speed 100 is kept by set 16 but stored as 63 by
    // set 5. Station, monitor and speed takes send nothing; only camera takes and button presses
    // produce frames.
    const Case cases[] = {
        {"INFINOVA: 300 as camera is 45", kInfinova,
         [](CameraControl& c) { return take(c, "300", F::Camera); },
         "write 1 34 35 23 61\npause 100\n", "0 0 45 0"},
        {"INFINOVA: a monitor", kInfinova,
         [](CameraControl& c) { return take(c, "12", F::Monitor); },
         "write 1 31 32 4D 61\npause 100\n", "0 12 0 0"},
        {"a number past 32 bits is taken modulo 255 as it stands", kInfinova,
         [](CameraControl& c) { return take(c, "99999999999999999999", F::Camera); },
         "write 1 35 34 23 61\npause 100\n", "0 0 54 0"},
        {"255 is 0", kInfinova, [](CameraControl& c) { return take(c, "255", F::Station); }, "",
         "0 0 0 0"},
        {"INFINOVA: speed 100 stays 100", kInfinova,
         [](CameraControl& c) { return take(c, "100", F::Speed); }, "", "0 0 0 100"},
        {"MAINVAN: speed 100 is 63", kMainvan,
         [](CameraControl& c) { return take(c, "100", F::Speed); }, "", "0 0 0 63"},
        {"MAINVAN: station 3, UP at speed 10 pressed and released", kMainvan,
         [](CameraControl& c) {
             // Station 3 and speed 10 are stored without frames. Then press and release each send
             // one frame carrying the station and speed.
             take(c, "3", F::Station);
             take(c, "10", F::Speed);
             c.press(A::Up);
             return c.release(A::Up);
         },
         "write 1 F2 03 01 00 0A 00 0E\npause 100\nwrite 1 F2 03 07 00 00 00 0A\npause 100\n",
         "3 0 0 10"},
        {"MAINVAN: a lens button sends data 0 and releases with 0x03", kMainvan,
         [](CameraControl& c) {
             take(c, "10", F::Speed);
             c.press(A::IrisOpen);
             return c.release(A::IrisOpen);
         },
         "write 1 F2 00 0B 00 00 00 0B\npause 100\nwrite 1 F2 00 03 00 00 00 03\npause 100\n",
         "0 0 0 10"},
        {"MAINVAN: no monitor frame; the monitor goes in the camera frame", kMainvan,
         [](CameraControl& c) {
             // Set 5 has no monitor frame, so this take sends nothing and only reports the monitor
             // in its message. The camera take that follows sends a single frame holding both
             // monitor 7 and camera 45.
             const CommandResult monitor = take(c, "7", F::Monitor);
             EXPECT_THAT(monitor.message.toStdString(), HasSubstr("监视器 7"));
             return take(c, "300", F::Camera);
         },
         "write 1 F4 2D 21 07 00 00 55\npause 100\n", "0 7 45 0"},
        {"INFINOVA: a direction with an empty box, then released", kInfinova,
         [](CameraControl& c) {
             // With an empty box, the press frame has no leading value. The release repeats the
             // button with a leading 30 instead.
             c.press(A::Down);
             return c.release(A::Down);
         },
         "write 1 44 61\npause 100\nwrite 1 30 44 61\npause 100\n", "0 0 0 0"},
        {"INFINOVA: a number in the box leads as its binary value modulo 7, and stays", kInfinova,
         [](CameraControl& c) {
             // 10 modulo 7 = 3 leads the press frame as the byte 03. The box is not cleared by the
             // press, which the check below pins.
             c.setNumber(QStringLiteral("10"));
             c.press(A::Left);
             EXPECT_EQ(c.number(), QStringLiteral("10"));
             return c.release(A::Left);
         },
         "write 1 03 4C 61\npause 100\nwrite 1 30 4C 61\npause 100\n", "0 0 0 0"},
        {"INFINOVA: a number divisible by 7 still moves (speed 0 is not the release)", kInfinova,
         [](CameraControl& c) {
             // 14 modulo 7 = 0 leads as 00, which is still a move frame. It differs from the
             // release frame, which leads with 30.
             c.setNumber(QStringLiteral("14"));
             return c.press(A::Up);
         },
         "write 1 00 55 61\npause 100\n", "0 0 0 0"},
        {"INFINOVA: a lens button pressed and released", kInfinova,
         [](CameraControl& c) {
             c.press(A::ZoomIn);
             return c.release(A::ZoomIn);
         },
         "write 1 31 54 61\npause 100\nwrite 1 30 54 61\npause 100\n", "0 0 0 0"},
        {"the AV flag: the second device, with the AV delay",
         "[Matrix]\nAV_Company=16\n"
         "Matrix_AV_DelayTime=250\n[YbCommDevice]\nAVMatrixUseComOnly=1\n",
         [](CameraControl& c) { return take(c, "1", F::Camera); }, "write 2 31 23 61\npause 250\n",
         "0 0 1 0"},
        {"VGA chosen: nothing sent, the choice stored", kMainvan,
         [](CameraControl& c) {
             // Group 2 stops both the camera take and the press from sending, yet the camera
             // number 5 is still stored in the labels.
             c.setGroup(2);
             take(c, "5", F::Camera);
             return c.press(A::Up);
         },
         "", "0 0 5 0"},
        {"a protocol without cameras sends nothing", "[Matrix]\nAV_Company=88\n",
         [](CameraControl& c) { return take(c, "5", F::Camera); }, "", "0 0 5 0"},
        {"an empty box is refused", kInfinova, [](CameraControl& c) { return c.take(F::Monitor); },
         "", "0 0 0 0", "请输入监视器号!", false},
        {"an empty box, English", "[SETTING]\nLanguage=1\n",
         [](CameraControl& c) { return c.take(F::Speed); }, "", "0 0 0 0",
         "Input Speed number pleass!", false},
    };
    // Like the other tables, each case reloads its settings and clears the trace, so one case's
    // labels or group never leak into the next.
    for (const Case& c : cases) {
        load(c.settings);
        io.clear();
        const CommandResult r = c.act(console->camera());
        EXPECT_EQ(r.ok, c.ok) << c.what;
        // The message is compared only for refusals, since successful takes may carry a
        // descriptive message such as the monitor one.
        if (!c.ok) {
            EXPECT_EQ(r.message, QString::fromUtf8(c.message)) << c.what;
        }
        EXPECT_EQ(io.text().toStdString(), c.trace) << c.what;
        EXPECT_EQ(labels(), QLatin1String(c.labels)) << c.what;
    }
    // A group is stored when chosen and read when the window is made.
    load(kMainvan);
    // The group is written to the settings file as soon as it is chosen, under [System] PTZ.
    console->camera().setGroup(2);
    EXPECT_THAT(readFile().toStdString(), HasSubstr("[System]\nPTZ=2"));
    // Loading these settings sets the group that the window reports.
    load("[System]\nPTZ=3\n");
    EXPECT_EQ(console->camera().group(), 3);
}

TEST_F(CameraControlTest, TheNumberBoxTakesAsciiDigitsOnly) {
    load(kInfinova);
    CameraControl& c = console->camera();
    // Of these keys, the box ends up holding 12, and pressDigit(0) then appends 0, giving 120. The
    // full-width one is not taken as a digit.
    for (QChar key : {QChar(u'1'), QChar(u'a'), QChar(u'\b'), QChar(u'\xFF11'), QChar(u'2')})
        c.typeKey(key);
    c.pressDigit(0);
    EXPECT_EQ(c.number(), QStringLiteral("120"));
    // setNumber filters its text the same way, keeping only the ASCII digits 4 and 5.
    c.setNumber(QStringLiteral("4-5 ６"));
    EXPECT_EQ(c.number(), QStringLiteral("45"));
    // After clearing, the box is empty, so taking a camera number is refused with the camera
    // prompt.
    c.clearNumber();
    EXPECT_TRUE(c.take(CameraField::Camera).message == QStringLiteral("请输入摄像机号!"));
}

} // namespace
