// The temperature window: the gap check in front of every threshold write,
// and the steps that go without it.

#include "tools/Temperature.h"
#include "support/TraceConsoleFixture.h"
#include "tools/Adjustments.h"

#include <gmock/gmock.h>

using namespace wall;

namespace {

// Checks the temperature window's fan thresholds. Before any threshold write, both boxes must hold
// integers from 0 to 100, fan-off must not be above fan-on, and the two must be far enough apart.
// A refusal returns one of three fixed messages and sends nothing. The table runs single-row
// writes and the both-rows write of writeBoth, comparing the message and the exact trace. After
// the table, the test shows that the adjustments dialog's steps on the same rows go out without
// any of these checks.
class TemperatureTest : public test::TraceConsoleFixture {};

// The three refusal texts are compared exactly, and they stay in this language even with
// Language=1.
constexpr const char* kOrder = "关风扇温度大于开风扇温度,请重新设置";
constexpr const char* kGap = "温度间距太小,请重新设置!";
constexpr const char* kNotNumber = "温度须为0到100的整数,请重新设置!";

TEST_F(TemperatureTest, ThresholdsAreWrittenOnlyFarEnoughApart) {
    struct Case {
        const char* what;
        const char* fanOn;
        const char* fanOff;
        int row; // -1: both, as wallctl fan does
        const char* trace;
        const char* message = "";
        int language = 0;
    };
    // 45/35 has a gap of 10 and is written, while 45/36 has a gap of 9 and is refused. Written
    // values appear as 0x2D = 45, 0x23 = 35 and 0x64 = 100. For 30/40 fan-off is above fan-on, so
    // the order message wins. " 100 " passes because surrounding blanks are ignored, but 101, -5,
    // "3x" and a number past 32 bits are refused.
    const Case cases[] = {
        {"45/35: fan-on written", "45", "35", kFanOnRow, "write 1 FB B1 11 11 D1 2D AE\n"},
        {"45/35: fan-off written", "45", "35", kFanOffRow, "write 1 FB B1 11 11 D2 23 AE\n"},
        {"45/35: both, no pause between", "45", "35", -1,
         "write 1 FB B1 11 11 D1 2D AE\nwrite 1 FB B1 11 11 D2 23 AE\n"},
        {"45/36: the gap message, either row", "45", "36", kFanOffRow, "", kGap},
        {"45/36: both", "45", "36", -1, "", kGap},
        {"30/40: the order message", "30", "40", kFanOnRow, "", kOrder},
        {"the messages stay Chinese in English", "30", "40", kFanOnRow, "", kOrder, 1},
        {"blanks around a number are fine", " 100 ", "0", -1,
         "write 1 FB B1 11 11 D1 64 AE\nwrite 1 FB B1 11 11 D2 00 AE\n"},
        {"an empty box is not a number", "", "35", kFanOnRow, "", kNotNumber},
        {"letters are not a number", "45", "3x", -1, "", kNotNumber},
        {"a negative number", "45", "-5", -1, "", kNotNumber},
        {"past the rows' 100", "101", "35", -1, "", kNotNumber},
        {"past 32 bits", "99999999999", "35", -1, "", kNotNumber},
    };
    for (const Case& c : cases) {
        load(c.language ? "[SETTING]\nLanguage=1\n" : "");
        io.clear();
        const QString on = QString::fromUtf8(c.fanOn), off = QString::fromUtf8(c.fanOff);
        // A single-row write receives both boxes, for the checks, and the row's own value. For an
        // empty or non-numeric box toInt gives 0, but the checks refuse that case before any send.
        const CommandResult r =
            c.row < 0 ? console->temperature().writeBoth(on, off)
                      : console->temperature().write(c.row, on, off,
                                                     c.row == kFanOnRow ? on.toInt() : off.toInt());
        EXPECT_EQ(r.message, QString::fromUtf8(c.message)) << c.what;
        // Success is expected exactly when the case gives no message.
        EXPECT_EQ(r.ok, *c.message == 0) << c.what;
        EXPECT_EQ(io.text().toStdString(), c.trace) << c.what;
    }
    // "-" and "+" are not checked: they step whatever the boxes hold.
    load("");
    io.clear();
    // The steps go out as B0 frames, 01 for up and 00 for down, even though the boxes were never
    // filled in.
    console->adjustments().step(AdjustmentDialog::Temperature, kFanOffRow, true);
    console->adjustments().step(AdjustmentDialog::Temperature, kFanOnRow, false);
    EXPECT_EQ(io.text(), QStringLiteral("write 1 FB B0 11 11 D2 01 AE\n"
                                        "write 1 FB B0 11 11 D1 00 AE\n"));
}

} // namespace
