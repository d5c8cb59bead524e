#pragma once

#include "app/Console.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace wall {

// The six millimetre boxes of the splicing window, in the order they are
// read (Edit1 … Edit6) and stored (section Anomaly).
namespace splice {
enum Field { Hs = 0, Vs, Hst, Vst, Hsc, Vsc };
} // namespace splice
inline constexpr int kSpliceFields = 6;
using SpliceTexts = std::array<QString, kSpliceFields>;
// The keys of section Anomaly, in field order.
const char* spliceKey(int field);

// A box's millimetres: its decimal digits read as one number, every other
// character dropped ("12 34" is 1234). Nothing for a box without digits, or
// for a number past 32 bits.
std::optional<std::uint32_t> readMillimetres(const QString& text);

// The unit's place in percent of the wall: commands 168, 170, 169, 171.
struct SplicePercents {
    int hStart = 0;
    int hSize = 0;
    int vStart = 0;
    int vSize = 0;
    bool operator==(const SplicePercents&) const = default;
};
// The percentages, or nothing with the first box that failed (-1 when every
// box reads but the values do not fit the wall: a start or size beyond the
// wall's, or a wall of 0 mm).
struct SpliceCheck {
    std::optional<SplicePercents> percents;
    int badField = -1;
};
SpliceCheck checkSplice(const SpliceTexts& texts);

// Arbitrary splicing: units of any size and place each show their part of
// one picture, from the wall's and the unit's millimetres.
class Splicing {
public:
    explicit Splicing(Console& console) : console_(console) {}

    // The six texts as stored (empty when missing).
    SpliceTexts load() const;
    // "应  用": the percentages written to the selection as 168, 170, 169,
    // 171, each followed by 500 ms, then the six texts stored as typed.
    // Refused with errorText() (nothing sent, nothing stored) for a box
    // without digits, a number past 32 bits, a start or size beyond the
    // wall, or a wall of 0 mm.
    CommandResult apply(const SpliceTexts& texts);
    // The mode list "关"/"开" (0/1): "写" writes 167; a change of the list
    // steps 167 in that direction unless read-back is enabled, when it sends
    // nothing (the "写" button is shown then).
    CommandResult writeMode(int index);
    CommandResult changeMode(int index);

    // The message of a refused apply and its box's title.
    static QString errorText(int language);
    static QString errorTitle(int language);

private:
    Console& console_;
};

} // namespace wall
