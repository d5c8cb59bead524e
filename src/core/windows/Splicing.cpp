/*
 * Reads the splicing window's six millimetre boxes, turns them into whole percentages of the wall,
 * and writes those to the selected screens through the console. `readMillimetres` reads each box
 * and `checkSplice` checks the values and converts them. `apply` then sends four parameters with a
 * 500 ms pause after each, stores the texts in section Anomaly and posts a notice in both
 * languages. `writeMode` and `changeMode` send the mode parameter alone.
 */
#include "Splicing.h"

#include "app/SettingsStore.h"
#include "serial/DeviceIo.h"

#include <limits>

namespace wall {

namespace {

constexpr const char* kSection = "Anomaly";
// Indexed by `splice::Field`, so this order must match the enum and the `SpliceTexts` slots.
constexpr const char* kKeys[kSpliceFields] = {"Hs", "Vs", "Hst", "Vst", "Hsc", "Vsc"};
constexpr std::uint8_t kMode = 0xA7;
constexpr int kWriteGapMs = 500;

// The four writes of an apply, in the order sent.
struct SpliceWrite {
    std::uint8_t parameter;
    int SplicePercents::*percent;
};
// Sent as horizontal start, horizontal size, vertical start, vertical size; the member pointer
// picks each value out of `SplicePercents`.
constexpr SpliceWrite kWrites[] = {
    {0xA8, &SplicePercents::hStart},
    {0xAA, &SplicePercents::hSize},
    {0xA9, &SplicePercents::vStart},
    {0xAB, &SplicePercents::vSize},
};

// Integer division truncates: 333 mm of a 1000 mm wall gives 33. `whole` must not be 0, which
// `checkSplice` ensures first.
int percentOf(std::uint64_t part, std::uint64_t whole) {
    return int(part * 100 / whole);
}

} // namespace

// `field` is not range-checked and must be 0 … 5.
const char* spliceKey(int field) {
    return kKeys[field];
}

std::optional<std::uint32_t> readMillimetres(const QString& text) {
    std::uint64_t value = 0;
    bool digits = false;
    for (const QChar ch : text) {
        if (ch < u'0' || ch > u'9')
            continue;
        digits = true;
        value = value * 10 + std::uint64_t(ch.unicode() - u'0');
        // Checked after every digit, so `value` stays well inside 64 bits. "12a3" reads as 123.
        if (value > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    if (!digits)
        return std::nullopt;
    return std::uint32_t(value);
}

SpliceCheck checkSplice(const SpliceTexts& texts) {
    using namespace splice;
    std::array<std::uint64_t, kSpliceFields> mm{};
    // Stops at the first box that fails, so `badField` is the lowest failing index.
    for (int f = 0; f < kSpliceFields; ++f) {
        const std::optional<std::uint32_t> v = readMillimetres(texts[size_t(f)]);
        if (!v)
            return {std::nullopt, f};
        mm[size_t(f)] = *v;
    }
    // The sum of a start and its size is not checked: a unit may reach past
    // the wall's edge.
    if (mm[Hs] == 0 || mm[Vs] == 0 || mm[Hst] > mm[Hs] || mm[Hsc] > mm[Hs] || mm[Vst] > mm[Vs] ||
        mm[Vsc] > mm[Vs])
        return {};
    // For example, a wall of 1920 mm with a start of 480 mm gives an hStart of 25.
    return {SplicePercents{percentOf(mm[Hst], mm[Hs]), percentOf(mm[Hsc], mm[Hs]),
                           percentOf(mm[Vst], mm[Vs]), percentOf(mm[Vsc], mm[Vs])},
            -1};
}

QString Splicing::errorText(int language) {
    return language == 0 ? QStringLiteral("数据输入错误!") : QStringLiteral("Data entry errors!");
}

QString Splicing::errorTitle(int language) {
    return language == 0 ? QStringLiteral("命令提示信息框")
                         : QStringLiteral("Command prompt message box");
}

SpliceTexts Splicing::load() const {
    SettingsScope ini = console_.settings().open();
    SpliceTexts texts;
    for (int f = 0; f < kSpliceFields; ++f)
        texts[size_t(f)] = ini.readText(kSection, kKeys[f], QString());
    return texts;
}

CommandResult Splicing::apply(const SpliceTexts& texts) {
    const SpliceCheck check = checkSplice(texts);
    if (!check.percents)
        return CommandResult::refused(errorText(console_.messageLanguage()));
    const SplicePercents& p = *check.percents;
    SettingsScope ini = console_.settings().open();
    for (const SpliceWrite& w : kWrites) {
        // Only the first write can be refused (a read running, a selection
        // outside the wall); then nothing went out and nothing is stored.
        if (const CommandResult r = console_.buttonWrite(w.parameter, unsigned(p.*w.percent));
            !r.ok)
            return r;
        // The pause also follows the last write, so apply takes at least 2 s.
        console_.io().pacer().pause(kWriteGapMs);
    }
    // The texts are stored as typed, not as the digits read from them.
    for (int f = 0; f < kSpliceFields; ++f)
        ini.writeText(kSection, kKeys[f], texts[size_t(f)]);
    const Selection s = console_.grid().selection();
    const QString values =
        QStringLiteral("%1% %2% %3% %4%").arg(p.hStart).arg(p.hSize).arg(p.vStart).arg(p.vSize);
    console_.noticeSent({QStringLiteral("任意拼接 %1").arg(values),
                         QStringLiteral("arbitrary splicing %1").arg(values)},
                        s.rowCount() * s.columnCount());
    return {};
}

CommandResult Splicing::writeMode(int index) {
    // Any nonzero index sends 1.
    const CommandResult r = console_.buttonWrite(kMode, index != 0 ? 1 : 0);
    if (r.ok) {
        const Selection s = console_.grid().selection();
        console_.noticeSent(
            {index != 0 ? QStringLiteral("任意拼接 开") : QStringLiteral("任意拼接 关"),
             index != 0 ? QStringLiteral("arbitrary splicing on")
                        : QStringLiteral("arbitrary splicing off")},
            s.rowCount() * s.columnCount());
    }
    return r;
}

CommandResult Splicing::changeMode(int index) {
    // With read-back enabled this sends nothing and reports success.
    if (console_.state().settings.bReadEn != 0)
        return {};
    return console_.buttonIncDec(kMode, index != 0 ? 1 : 0);
}

} // namespace wall
