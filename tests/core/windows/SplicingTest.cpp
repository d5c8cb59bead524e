// Arbitrary splicing: the millimetre boxes, the four percentages an apply
// writes to the selection, what is refused, what is stored, and the mode.

#include "windows/Splicing.h"
#include "support/TraceConsoleFixture.h"

#include <gmock/gmock.h>

using namespace wall;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

class SplicingTest : public test::TraceConsoleFixture {};

// The four writes to the whole 3 x 3 wall, each followed by 500 ms.
QString writes(int hStart, int hSize, int vStart, int vSize) {
    QString t;
    const std::pair<const char*, int> order[] = {
        {"A8", hStart}, {"AA", hSize}, {"A9", vStart}, {"AB", vSize}};
    for (const auto& [parameter, value] : order)
        t += QStringLiteral("write 1 FB B1 11 33 %1 %2 AE\npause 500\n")
                 .arg(QLatin1String(parameter),
                      QString::number(value, 16).toUpper().rightJustified(2, u'0'));
    return t;
}

// Each percentage is a start or size divided by the wall's size in that direction, rounded down.
// For example, 500 / 2250 gives 22 and 750 / 2250 gives 33.
TEST_F(SplicingTest, ApplyWritesThePercentagesOrRefusesWithNothingSentOrStored) {
    struct Case {
        const char* what;
        std::array<const char*, kSpliceFields> boxes; // Hs, Vs, Hst, Vst, Hsc, Vsc
        std::optional<SplicePercents> sent;
    };
    // Cases worth noting: a blank inside a number is skipped and trailing letters are ignored, so
    // "1234mm" reads as 1234. 4294967295 / 4294967295 still gives 100, so the multiplication does
    // not overflow at the 32-bit maximum. Only a unit size above the wall's size is refused; a
    // start plus size past the edge is accepted.
    const Case cases[] = {
        {"4000 x 2250 wall, unit at 1000 / 500, 1000 x 750",
         {"4000", "2250", "1000", "500", "1000", "750"},
         SplicePercents{25, 25, 22, 33}},
        {"start and size past the wall's edge are not checked",
         {"4000", "2250", "3000", "0", "2000", "2250"},
         SplicePercents{75, 50, 0, 100}},
        {"12, a blank and 34 is 1234",
         {"12 34", "100", "617", "1", "1234mm", "1"},
         SplicePercents{50, 100, 1, 1}},
        {"the largest 32-bit number",
         {"4294967295", "1", "4294967295", "0", "1", "1"},
         SplicePercents{100, 0, 0, 100}},
        {"an empty box", {"4000", "2250", "", "500", "1000", "750"}, std::nullopt},
        {"a box without digits", {"4000", "2250", "1000", "abc", "1000", "750"}, std::nullopt},
        {"a unit wider than the wall", {"4000", "2250", "0", "0", "4001", "750"}, std::nullopt},
        {"a wall of 0 mm", {"0", "2250", "0", "0", "0", "750"}, std::nullopt},
        {"a number past 32 bits", {"4294967296", "2250", "0", "0", "0", "750"}, std::nullopt},
    };
    for (const Case& c : cases) {
        SpliceTexts texts;
        for (int f = 0; f < kSpliceFields; ++f)
            texts[size_t(f)] = QString::fromUtf8(c.boxes[size_t(f)]);
        // The file is reloaded for each case, so the snapshot taken below holds only the settings
        // and nothing a case before stored.
        load("[SETTING]\nRow=3\nCol=3\n");
        io.clear();
        console->grid().setSelection({0, 0, 2, 2});
        // Taken just before apply(), so a refusal can be shown to leave the file unchanged.
        const QByteArray before = readFile();
        const CommandResult r = console->splicing().apply(texts);
        EXPECT_EQ(r.ok, c.sent.has_value()) << c.what;
        if (!c.sent) {
            // With no Language key, the message is the Chinese one. errorText(1) below gives the
            // English text.
            EXPECT_EQ(r.message, QStringLiteral("数据输入错误!")) << c.what;
            EXPECT_TRUE(io.lines().isEmpty()) << c.what;
            EXPECT_EQ(readFile(), before) << c.what;
            continue;
        }
        EXPECT_EQ(
            io.text().toStdString(),
            writes(c.sent->hStart, c.sent->hSize, c.sent->vStart, c.sent->vSize).toStdString())
            << c.what;
        // Stored as typed, and read back so when the window opens.
        EXPECT_EQ(console->splicing().load(), texts) << c.what;
        // Only the first four boxes are checked in the [Anomaly] section. The unit's size keys are
        // not asserted here.
        EXPECT_THAT(readFile().toStdString(),
                    HasSubstr(QStringLiteral("[Anomaly]\nHs=%1\nVs=%2\nHst=%3\nVst=%4\n")
                                  .arg(texts[splice::Hs], texts[splice::Vs], texts[splice::Hst],
                                       texts[splice::Vst])
                                  .toStdString()))
            << c.what;
    }
    EXPECT_EQ(Splicing::errorText(1), QStringLiteral("Data entry errors!"));
    EXPECT_EQ(Splicing::errorTitle(0), QStringLiteral("命令提示信息框"));
    EXPECT_EQ(Splicing::errorTitle(1), QStringLiteral("Command prompt message box"));
}

// With read back off, writeMode sends one frame per call, and changeMode sends its own step frame.
// The two kinds differ in their second byte, as the trace shows.
TEST_F(SplicingTest, TheModeIsWrittenOrSteppedUnlessReadBackIsOn) {
    load("[SETTING]\nbReadEn=0\n");
    ASSERT_TRUE(console->splicing().writeMode(1).ok);
    ASSERT_TRUE(console->splicing().writeMode(0).ok);
    ASSERT_TRUE(console->splicing().changeMode(1).ok);
    EXPECT_EQ(io.text(), QStringLiteral("write 1 FB B1 11 11 A7 01 AE\n"
                                        "write 1 FB B1 11 11 A7 00 AE\n"
                                        "write 1 FB B0 11 11 A7 01 AE\n"));
    load("[SETTING]\nbReadEn=1\n");
    io.clear();
    // With read back on, changeMode neither sends nor stores anything.
    ASSERT_TRUE(console->splicing().changeMode(0).ok);
    EXPECT_TRUE(io.lines().isEmpty()) << "the write button sends it then";
    EXPECT_THAT(readFile().toStdString(), Not(HasSubstr("Anomaly")));
}

} // namespace
