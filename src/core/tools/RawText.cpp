/*
 * Turns the debug page's typed text into raw bytes and keeps its command list, and holds the
 * virtual keyboard's key table. hasHexDigit and rawBytesFromText share one digit test, nibble, so
 * the check that refuses a command and the conversion agree on which characters count.
 * CommandHistory::remember runs on each send. It adds new texts after the fixed first entry and,
 * once the list is full, removes the oldest typed one. virtualKeys and findVirtualKey both read
 * the same static table, and the pointer the lookup returns stays valid for the whole run.
 */
#include "RawText.h"

#include <QtGlobal>
#include <algorithm>

#include <optional>

namespace wall {

namespace {

// Only ASCII digits and letters count, because the comparisons are on code units. A full-width '０'
// or any other character gives nullopt and is skipped by the callers.
std::optional<int> nibble(QChar c) {
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return std::nullopt;
}

// Captions marked in the keyboard's context, each written out so that the
// translation scan finds it.
// clang-format off
constexpr VirtualKey kKeys[] = {
    {"suiButton1", QT_TRANSLATE_NOOP("wall::Keys", "PowerON"),  "PowerON",  72,  false},
    {"suiButton2", QT_TRANSLATE_NOOP("wall::Keys", "PowerOFF"), "PowerOFF", 11,  false},
    {"BitBtn3",    QT_TRANSLATE_NOOP("wall::Keys", "信号源"),   "SOURCE",   30,  false},
    {"BitBtn4",    QT_TRANSLATE_NOOP("wall::Keys", "菜单"),     "MENU",     74,  false},
    {"BitBtn5",    QT_TRANSLATE_NOOP("wall::Keys", "上"),       "UP",       158, false},
    {"BitBtn6",    QT_TRANSLATE_NOOP("wall::Keys", "下"),       "DOWN",     159, false},
    {"BitBtn7",    QT_TRANSLATE_NOOP("wall::Keys", "左"),       "LEFT",     157, false},
    {"BitBtn8",    QT_TRANSLATE_NOOP("wall::Keys", "右"),       "RIGHT",    156, false},
    {"BitBtn10",   QT_TRANSLATE_NOOP("wall::Keys", "信息"),     "INFO",     3,   false},
    {"BitBtn11",   QT_TRANSLATE_NOOP("wall::Keys", "ID选择"),   "ID.SEL",   19,  false},
    {"BitBtn9",    QT_TRANSLATE_NOOP("wall::Keys", "测试画面"), "TEST.P",   64,  false},
    {"BitBtn13",   QT_TRANSLATE_NOOP("wall::Keys", "1"),        "1",        0,   false},
    {"BitBtn14",   QT_TRANSLATE_NOOP("wall::Keys", "2"),        "2",        16,  false},
    {"BitBtn15",   QT_TRANSLATE_NOOP("wall::Keys", "3"),        "3",        17,  false},
    {"BitBtn19",   QT_TRANSLATE_NOOP("wall::Keys", "4"),        "4",        20,  false},
    {"BitBtn20",   QT_TRANSLATE_NOOP("wall::Keys", "5"),        "5",        21,  false},
    {"BitBtn21",   QT_TRANSLATE_NOOP("wall::Keys", "6"),        "6",        23,  false},
    {"BitBtn16",   QT_TRANSLATE_NOOP("wall::Keys", "7"),        "7",        25,  false},
    {"BitBtn17",   QT_TRANSLATE_NOOP("wall::Keys", "8"),        "8",        27,  false},
    {"BitBtn18",   QT_TRANSLATE_NOOP("wall::Keys", "9"),        "9",        28,  false},
    {"BitBtn12",   QT_TRANSLATE_NOOP("wall::Keys", "0"),        "0",        76,  false},
    {"BitBtn1",    QT_TRANSLATE_NOOP("wall::Keys", "静音"),     "MUTE",     123, true},
    {"BitBtn2",    QT_TRANSLATE_NOOP("wall::Keys", "电源"),     "POWER",    72,  true},
    {"BitBtn22",   QT_TRANSLATE_NOOP("wall::Keys", "画中画"),   "PIP",      69,  true},
    {"BitBtn23",   QT_TRANSLATE_NOOP("wall::Keys", "副画面"),   "SUB",      80,  true},
    {"BitBtn24",   QT_TRANSLATE_NOOP("wall::Keys", "交换"),     "SWAP",     18,  true},
};
// clang-format on

} // namespace

// A text such as "7" passes this check, yet rawBytesFromText gives no bytes for it, since a lone
// digit is dropped.
bool hasHexDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return nibble(c).has_value(); });
}

QByteArray rawBytesFromText(const QString& text) {
    QByteArray bytes;
    int high = -1; // the first digit of a pair, while its second is awaited
    for (const QChar c : text) {
        const std::optional<int> n = nibble(c);
        if (!n)
            continue;
        // Pairing ignores what lies between the digits. For "F5 B0 1", F and 5 give 0xF5, B and 0
        // give 0xB0, and the trailing 1 is still held in `high` when the loop ends, so it is
        // dropped. "1 2" gives 0x12.
        if (high < 0) {
            high = *n;
            continue;
        }
        bytes.append(static_cast<char>(high * 16 + *n));
        high = -1;
    }
    return bytes;
}

QString emptyCommandText() {
    return QStringLiteral("命令不能为空!");
}

QString emptyCommandTitle() {
    return QStringLiteral("命令提示信息框");
}

void CommandHistory::remember(const QString& typed) {
    if (typed.trimmed().isEmpty())
        return;
    // A repeated text is not added again. Its existing entry becomes the selected one and keeps
    // its place in the list.
    qsizetype at = entries_.indexOf(typed);
    if (at < 0) {
        // Index 0 is the design-time command, so removing at 1 drops the oldest typed entry and
        // the list never grows past kMaxEntries.
        if (entries_.size() >= kMaxEntries)
            entries_.removeAt(1);
        entries_ << typed;
        at = entries_.size() - 1;
    }
    selected_ = int(at);
}

std::span<const VirtualKey> virtualKeys() {
    return kKeys;
}

// Returns the first match in table order. "power" matches the hidden POWER entry by its English
// caption without regard to case, not PowerON, because the comparison is for equality.
const VirtualKey* findVirtualKey(const QString& name) {
    for (const VirtualKey& k : kKeys)
        if (name == QString::fromUtf8(k.caption) ||
            name.compare(QLatin1String(k.english), Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}

} // namespace wall
