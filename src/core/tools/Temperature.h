#pragma once

#include "app/Console.h"

#include <QString>

#include <optional>

namespace wall {

// The fan thresholds are whole degrees 0 … 100 (the rows' scroll range),
// written only when fan-on is at least this far above fan-off.
inline constexpr int kFanThresholdMax = 100;
inline constexpr int kFanGapMin = 10;

// The two threshold boxes' texts as the "写" check reads them: the fan-on
// and fan-off degrees, or the message shown instead. The messages are
// Chinese in both languages:
//   "关风扇温度大于开风扇温度,请重新设置"  fan-off above fan-on;
//   "温度间距太小,请重新设置!"            fewer than 10 degrees between them;
//   "温度须为0到100的整数,请重新设置!"     a box that is not a whole number
//                                          0 … 100 (blanks around it allowed).
struct FanCheck {
    int fanOn = 0;
    int fanOff = 0;
    QString problem; // empty: the pair may be written
    bool ok() const { return problem.isEmpty(); }
};
FanCheck checkFanThresholds(const QString& fanOnText, const QString& fanOffText);

// The temperature window's writes (its steps and reads are Adjustments'
// rows of AdjustmentDialog::Temperature).
class Temperature {
public:
    explicit Temperature(Console& console) : console_(console) {}

    // "写" of a row (kFanOnRow or kFanOffRow): the check on both boxes'
    // texts, then the row's parameter (209 or 210) written with the row's
    // scroll position. A failed check is refused with its message, nothing
    // sent.
    CommandResult write(int row, const QString& fanOnText, const QString& fanOffText, int position);
    // Both thresholds at once: the check, then 209 = fan-on and 210 =
    // fan-off, with no pause between them; nothing is sent when the check
    // fails or the first frame is refused.
    CommandResult writeBoth(const QString& fanOnText, const QString& fanOffText);

private:
    CommandResult writeRow(int row, int value);

    Console& console_;
};

} // namespace wall
