/*
 * Drives the adjustment dialogs from their tables. step sends a "-" or "+" increment. write and
 * writeSwitch send a chosen value. chooseSwitch either sends at once or waits for "写", depending
 * on the settings. read, readSwitch and readPage fetch values through the console's parameter read
 * and turn them into the numbers the widgets show. Every send that succeeds reports a Chinese and
 * an English line for the selected screens through noticeSent. Every read reports through
 * noticeRead. Reads are refused while another read is running. The page read clears the stop flag
 * first and checks it after each item. A message language of 0 means Chinese; any other value
 * means English.
 */
#include "Adjustments.h"

#include <algorithm>

namespace wall {

namespace {

// The captions are UTF-8 source texts, and this passes them on untranslated.
QString chineseOf(const char* caption) {
    return QString::fromUtf8(caption);
}
// Trimming removes leading spaces such as the one in " Fan Open".
QString englishOf(const char* caption) {
    return QString::fromUtf8(caption).trimmed();
}

// This counts the selected screens as rows × columns; a 2 × 3 selection gives 6.
int screensOf(const Console& c) {
    const Selection s = c.state().grid.selection();
    return s.rowCount() * s.columnCount();
}

} // namespace

// A negative position counts as 0. Integer division then drops the remainder: with scale 4, 1000
// gives 250 and 999 gives 249. Scale 1 leaves the position as it is.
unsigned Adjustments::writtenValue(const AdjustmentDialogDef& dialog, int position) {
    return unsigned(std::max(position, 0) / dialog.scale);
}

// The scale makes a read and a write of the same value meet: overscan sends
// a quarter of the position, so a value read is shown four times over and
// "写" sends it back unchanged.
int Adjustments::shownValue(const AdjustmentDialogDef& dialog, const AdjustmentRow& row,
                            int received) {
    // The product is taken in long long so that it cannot overflow int, and it is then held to the
    // row's range. With scale 4, a received 250 shows 1000, 300 shows 1000 after clamping, and a
    // negative value shows the minimum.
    const long long scaled = static_cast<long long>(received) * dialog.scale;
    return int(std::clamp<long long>(scaled, row.minimum, row.maximum));
}

// An empty text means no refusal; callers test it with isEmpty().
QString Adjustments::readingRefusal() const {
    if (!console_.reading())
        return {};
    return console_.messageLanguage() == 0 ? QStringLiteral("正在读取")
                                           : QStringLiteral("a read is running");
}

// A valid index gives a pointer into the static table. Otherwise the message goes into *why, so
// `why` must not be null.
const AdjustmentRow* Adjustments::rowOf(const AdjustmentDialogDef& d, int row, QString* why) const {
    if (row >= 0 && row < int(d.rows.size()))
        return &d.rows[size_t(row)];
    *why = console_.messageLanguage() == 0 ? QStringLiteral("没有第 %1 行").arg(row)
                                           : QStringLiteral("no row %1").arg(row);
    return nullptr;
}

// "+" sends 1 and "-" sends 0 as the second byte. The status line is written only after a send
// succeeds.
CommandResult Adjustments::step(AdjustmentDialog dialog, int row, bool up) {
    QString why;
    const AdjustmentRow* r = rowOf(adjustmentDialog(dialog), row, &why);
    if (!r)
        return CommandResult::refused(why);
    const CommandResult sent =
        console_.buttonIncDec(std::uint8_t(r->parameter), std::uint8_t(up ? 1 : 0));
    if (sent.ok) {
        const QString sign = up ? QStringLiteral("+") : QStringLiteral("-");
        console_.noticeSent(
            {chineseOf(r->caption) + u' ' + sign, englishOf(r->english) + u' ' + sign},
            screensOf(console_));
    }
    return sent;
}

CommandResult Adjustments::write(AdjustmentDialog dialog, int row, int position) {
    const AdjustmentDialogDef& d = adjustmentDialog(dialog);
    const bool zh = console_.messageLanguage() == 0;
    // A gap-checked dialog is refused before its row is even looked at, so the fan thresholds can
    // only be written through the temperature path.
    if (d.gapChecked)
        return CommandResult::refused(zh ? QStringLiteral("风扇温度须经间距检查后写入")
                                         : QStringLiteral("the fan thresholds are written "
                                                          "with their gap check"));
    QString why;
    const AdjustmentRow* r = rowOf(d, row, &why);
    if (!r)
        return CommandResult::refused(why);
    // The range applies to the slider position before scaling: for overscan, 1001 is refused and
    // 1000 sends 250.
    if (position < r->minimum || position > r->maximum)
        return CommandResult::refused(
            zh ? QStringLiteral("%1 超出范围 %2-%3").arg(position).arg(r->minimum).arg(r->maximum)
               : QStringLiteral("%1 is outside %2-%3")
                     .arg(position)
                     .arg(r->minimum)
                     .arg(r->maximum));
    const unsigned value = writtenValue(d, position);
    const CommandResult sent = console_.buttonWrite(std::uint8_t(r->parameter), value);
    // The notice shows the value sent, not the position; overscan position 800 reports "= 200".
    if (sent.ok)
        console_.noticeSent({QStringLiteral("%1 = %2").arg(chineseOf(r->caption)).arg(value),
                             QStringLiteral("%1 = %2").arg(englishOf(r->english)).arg(value)},
                            screensOf(console_));
    return sent;
}

void Adjustments::noticeRead(const AdjustmentDialogDef& d, const AdjustmentRead& r) const {
    // A row index equal to rows.size() stands for the switch row, as readList and readSwitch set
    // it, so onOff must not be null then.
    const bool list = r.row == int(d.rows.size());
    const char* caption = list ? d.onOff->caption : d.rows[size_t(r.row)].caption;
    const char* english = list ? d.onOff->english : d.rows[size_t(r.row)].english;
    const bool zh = console_.messageLanguage() == 0;
    if (!r.ok)
        console_.notice(zh ? QStringLiteral("读 %1: 无应答").arg(chineseOf(caption))
                           : QStringLiteral("Read %1: no answer").arg(englishOf(english)));
    else
        console_.notice(zh ? QStringLiteral("读 %1 = %2").arg(chineseOf(caption)).arg(r.value)
                           : QStringLiteral("Read %1: %2").arg(englishOf(english)).arg(r.value));
}

AdjustmentRead Adjustments::readRow(const AdjustmentDialogDef& d, int row, bool landing) {
    AdjustmentRead r;
    r.row = row;
    const AdjustmentRow& def = d.rows[size_t(row)];
    // The read is made as a slider read, with no page effect, for the dialog's form.
    const ReadEvent e = console_.readParameter(std::uint8_t(def.parameter), ReadKind::Slider,
                                               PageReadEffect::None, d.form);
    r.ok = e.ok;
    if (e.ok) {
        r.value = e.reply.value;
        // The landing value is received × scale, held to 0 … landingMaximum. For overscan, 250
        // lands as 1000.
        if (landing)
            r.landing = int(std::clamp<long long>(static_cast<long long>(r.value) * d.scale, 0,
                                                  d.landingMaximum));
        // The shown value is clamped to the row's own range, which can be narrower than the
        // landing maximum. For temperature, a received 150 lands as 150 but shows 100.
        r.shown = shownValue(d, def, r.value);
    }
    noticeRead(d, r);
    return r;
}

AdjustmentRead Adjustments::readList(const AdjustmentDialogDef& d) {
    AdjustmentRead r;
    r.row = int(d.rows.size());
    const ReadEvent e = console_.readParameter(std::uint8_t(d.onOff->parameter), ReadKind::List,
                                               PageReadEffect::None, d.form);
    r.ok = e.ok;
    if (e.ok) {
        r.value = e.reply.value;
        // A value outside the item indexes still counts as answered, but leaves `shown` at
        // AdjustmentRead's default.
        if (r.value >= 0 && r.value < int(d.onOff->items.size()))
            r.shown = r.value;
    }
    noticeRead(d, r);
    return r;
}

AdjustmentRead Adjustments::read(AdjustmentDialog dialog, int row) {
    const AdjustmentDialogDef& d = adjustmentDialog(dialog);
    AdjustmentRead refused;
    refused.row = row;
    refused.refused = readingRefusal();
    // A running read is checked before the row, and rowOf writes its message straight into the
    // refusal.
    if (!refused.refused.isEmpty() || !rowOf(d, row, &refused.refused))
        return refused;
    return readRow(d, row, d.landingSlider != nullptr);
}

AdjustmentPageRead Adjustments::readPage(AdjustmentDialog dialog) {
    const AdjustmentDialogDef& d = adjustmentDialog(dialog);
    AdjustmentPageRead page;
    page.refused = readingRefusal();
    if (!page.refused.isEmpty())
        return page;
    // The stop flag is cleared first, so a stop left over from an earlier action cannot cut this
    // read short.
    console_.clearStop();
    bool all = true;
    const int total = int(d.rows.size()) + (d.onOff ? 1 : 0);
    // The slider rows come first, then the switch at index rows.size(); overscan reads 5 items.
    // `stopped` is set only when items remain, so a stop requested during the last item still
    // counts as a full read.
    for (int i = 0; i < total && !page.stopped; ++i) {
        page.reads.push_back(i < int(d.rows.size()) ? readRow(d, i, false) : readList(d));
        all = all && page.reads.back().ok;
        page.stopped = console_.stopRequested() && i + 1 < total;
    }
    // Success needs every item answered and no stop. The read state is shown either way.
    page.ok = all && !page.stopped;
    console_.showReadState(page.ok ? ReadState::Success : ReadState::Failure);

    // `total` includes the items never reached after a stop, so a read stopped after three of five
    // overscan items reports 3/5.
    const auto answered = std::count_if(page.reads.begin(), page.reads.end(),
                                        [](const AdjustmentRead& r) { return r.ok; });
    const bool zh = console_.messageLanguage() == 0;
    QString line = zh ? QStringLiteral("%1 %2: %3/%4 项读回")
                            .arg(chineseOf(d.title), chineseOf(d.pageMenuCaption))
                            .arg(answered)
                            .arg(total)
                      : QStringLiteral("%1 read page: %2 of %3 read")
                            .arg(QLatin1String(d.english))
                            .arg(answered)
                            .arg(total);
    if (page.stopped)
        line += zh ? QStringLiteral("（已停止）") : QStringLiteral(" (stopped)");
    console_.notice(line);
    return page;
}

// The item index is the value sent, so it must name an item of the switch's list.
CommandResult Adjustments::writeSwitch(AdjustmentDialog dialog, int index) {
    const AdjustmentDialogDef& d = adjustmentDialog(dialog);
    const bool zh = console_.messageLanguage() == 0;
    if (!d.onOff || index < 0 || index >= int(d.onOff->items.size()))
        return CommandResult::refused(zh ? QStringLiteral("没有此选项")
                                         : QStringLiteral("no such item"));
    const CommandResult sent =
        console_.buttonWrite(std::uint8_t(d.onOff->parameter), unsigned(index));
    if (sent.ok)
        console_.noticeSent({QStringLiteral("%1 %2").arg(chineseOf(d.onOff->caption),
                                                         chineseOf(d.onOff->items[size_t(index)])),
                             QStringLiteral("%1 %2").arg(englishOf(d.onOff->english),
                                                         index == 0 ? QStringLiteral("off")
                                                                    : QStringLiteral("on"))},
                            screensOf(console_));
    return sent;
}

CommandResult Adjustments::chooseSwitch(AdjustmentDialog dialog, int index) {
    const AdjustmentDialogDef& d = adjustmentDialog(dialog);
    const bool zh = console_.messageLanguage() == 0;
    if (!d.onOff || index < 0 || index >= int(d.onOff->items.size()))
        return CommandResult::refused(zh ? QStringLiteral("没有此选项")
                                         : QStringLiteral("no such item"));
    // With bReadEn non-zero, a choice only reminds the user to press "写" and returns a
    // default-constructed result. Otherwise the index is sent at once as an increment command.
    if (console_.state().settings.bReadEn != 0) {
        console_.notice(
            zh ? QStringLiteral("%1: 按“写”发送").arg(chineseOf(d.onOff->caption))
               : QStringLiteral("%1: press W to send").arg(englishOf(d.onOff->english)));
        return {};
    }
    return console_.buttonIncDec(std::uint8_t(d.onOff->parameter), std::uint8_t(index));
}

AdjustmentRead Adjustments::readSwitch(AdjustmentDialog dialog) {
    const AdjustmentDialogDef& d = adjustmentDialog(dialog);
    AdjustmentRead refused;
    refused.row = int(d.rows.size());
    refused.refused = readingRefusal();
    // A running read takes precedence over a dialog without a switch when choosing the refusal
    // text.
    if (!d.onOff && refused.refused.isEmpty())
        refused.refused = console_.messageLanguage() == 0 ? QStringLiteral("没有此选项")
                                                          : QStringLiteral("no such item");
    if (!refused.refused.isEmpty())
        return refused;
    return readList(d);
}

} // namespace wall
