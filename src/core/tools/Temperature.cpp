/*
 * Checks the temperature window's two fan-threshold boxes and writes them to the selected screens.
 * checkFanThresholds parses both texts and tests their order and gap; write and writeBoth run it
 * before anything is sent. writeRow sends one row's parameter through the console's button write
 * and posts a notice counted over the selected screens. writeBoth sends fan-on, then fan-off, and
 * stops at the first refusal.
 */
#include "Temperature.h"

#include "tools/AdjustmentRows.h"

namespace wall {

namespace {

// A box's whole degrees: ASCII digits with blanks around them, 0 … 100.
std::optional<int> degrees(const QString& text) {
    const QString t = text.trimmed();
    // The nine-character limit keeps value * 10 from overflowing an int: 999999999 still fits.
    // Signs are refused by the digit test, so "-5" fails, while "007" gives 7.
    if (t.isEmpty() || t.size() > 9)
        return std::nullopt;
    int value = 0;
    for (const QChar c : t) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    if (value > kFanThresholdMax)
        return std::nullopt;
    return value;
}

} // namespace

FanCheck checkFanThresholds(const QString& fanOnText, const QString& fanOffText) {
    FanCheck check;
    const std::optional<int> on = degrees(fanOnText);
    const std::optional<int> off = degrees(fanOffText);
    if (!on || !off) {
        check.problem = QStringLiteral("温度须为0到100的整数,请重新设置!");
        return check;
    }
    // Both degrees are filled in even when a problem follows, so callers must test ok() before
    // using them.
    check.fanOn = *on;
    check.fanOff = *off;
    // For example, fan-on 50 and fan-off 45 give d = 5, which is below kFanGapMin, so the gap
    // message is set. 60 and 50 give d = 10 and pass.
    const int d = *on - *off;
    if (d < 0)
        check.problem = QStringLiteral("关风扇温度大于开风扇温度,请重新设置");
    else if (d < kFanGapMin)
        check.problem = QStringLiteral("温度间距太小,请重新设置!");
    return check;
}

CommandResult Temperature::writeRow(int row, int value) {
    // The row is not range-checked here; write and writeBoth only pass kFanOnRow or kFanOffRow.
    const AdjustmentRow& r = adjustmentDialog(AdjustmentDialog::Temperature).rows[size_t(row)];
    const CommandResult sent = console_.buttonWrite(std::uint8_t(r.parameter), unsigned(value));
    if (sent.ok) {
        const Selection s = console_.grid().selection();
        // The notice counts the selection's screens: a 2 × 3 selection reports 6.
        console_.noticeSent(
            {QStringLiteral("%1 = %2").arg(QString::fromUtf8(r.caption)).arg(value),
             QStringLiteral("%1 = %2").arg(QString::fromUtf8(r.english).trimmed()).arg(value)},
            s.rowCount() * s.columnCount());
    }
    return sent;
}

CommandResult Temperature::write(int row, const QString& fanOnText, const QString& fanOffText,
                                 int position) {
    const FanCheck check = checkFanThresholds(fanOnText, fanOffText);
    if (!check.ok())
        return CommandResult::refused(check.problem);
    // The check reads the box texts, but the value sent is `position`. With boxes "60" and "50"
    // passing, a position of 75 is written as 75.
    if ((row != kFanOnRow && row != kFanOffRow) || position < 0 || position > kFanThresholdMax)
        return CommandResult::refused(console_.messageLanguage() == 0
                                          ? QStringLiteral("没有此行或数值超出范围")
                                          : QStringLiteral("no such row, or the value is "
                                                           "outside 0-100"));
    return writeRow(row, position);
}

CommandResult Temperature::writeBoth(const QString& fanOnText, const QString& fanOffText) {
    const FanCheck check = checkFanThresholds(fanOnText, fanOffText);
    if (!check.ok())
        return CommandResult::refused(check.problem);
    // A refused first frame returns at once, so fan-off is never sent without fan-on.
    if (const CommandResult first = writeRow(kFanOnRow, check.fanOn); !first.ok)
        return first;
    const CommandResult second = writeRow(kFanOffRow, check.fanOff);
    // Each writeRow already posts its own notice, so a full success gives three notices: one per
    // row, then this combined one.
    if (second.ok) {
        const Selection s = console_.grid().selection();
        console_.noticeSent(
            {QStringLiteral("开风扇温度 %1, 关风扇温度 %2").arg(check.fanOn).arg(check.fanOff),
             QStringLiteral("fan on at %1, off at %2").arg(check.fanOn).arg(check.fanOff)},
            s.rowCount() * s.columnCount());
    }
    return second;
}

} // namespace wall
