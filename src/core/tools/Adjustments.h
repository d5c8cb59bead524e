#pragma once

#include "app/Console.h"
#include "tools/AdjustmentRows.h"

#include <optional>
#include <vector>

namespace wall {

// One read of a dialog row, for the window to show.
struct AdjustmentRead {
    int row = -1;    // index into the dialog's rows; rows.size() is the list row
    bool ok = false; // a reply came
    int value = -1;  // as received
    // What the row shows (scroll position and edit text): the value times
    // the dialog's scale, within the row's range; for the list row the item,
    // unless the value names none (the list then keeps its item).
    std::optional<int> shown;
    // A single read of a dialog with a hidden landing pair: that pair's
    // position (within 0 … its maximum), copied into the row as `shown`.
    std::optional<int> landing;
    QString refused; // not read at all (a read is running, no such row)
};

// "读本页数据" of a dialog.
struct AdjustmentPageRead {
    std::vector<AdjustmentRead> reads; // in the order sent
    bool ok = false;                   // every row answered
    bool stopped = false;              // "停止读取" ended it between two reads
    QString refused;                   // not started: a read is running
};

// The picture adjustment dialogs (white balance, ADC, overscan) and the
// temperature window's unchecked controls: every row steps, writes and
// reads its parameter on the screens selected in the wall grid.
class Adjustments {
public:
    explicit Adjustments(Console& console) : console_(console) {}

    // "-" / "+": a step of the row's parameter, down (0) or up (1).
    CommandResult step(AdjustmentDialog dialog, int row, bool up);
    // "写": the scroll position divided by the dialog's scale. A position
    // outside the row's range is refused. The temperature rows are written
    // by Temperature, which checks the gap first; here they are refused.
    CommandResult write(AdjustmentDialog dialog, int row, int position);
    // "读" of one row (a slider read; through the landing pair where the
    // dialog has one).
    AdjustmentRead read(AdjustmentDialog dialog, int row);
    // "读本页数据": every row in table order, then the list row; the read
    // status ends as success only when every read answered. The stop button
    // ends it between two reads.
    AdjustmentPageRead readPage(AdjustmentDialog dialog);

    // The list row (overscan on/off): "写" writes the item index; an
    // operator's choice of an item (not an item set by a read) steps the
    // parameter in the direction of the index unless read-back is on, when
    // nothing is sent until "写"; "读" is a list read.
    CommandResult writeSwitch(AdjustmentDialog dialog, int index);
    CommandResult chooseSwitch(AdjustmentDialog dialog, int index);
    AdjustmentRead readSwitch(AdjustmentDialog dialog);

    // The value "写" sends for a scroll position, and what a row shows for
    // a received value.
    static unsigned writtenValue(const AdjustmentDialogDef& dialog, int position);
    static int shownValue(const AdjustmentDialogDef& dialog, const AdjustmentRow& row,
                          int received);

private:
    const AdjustmentRow* rowOf(const AdjustmentDialogDef& d, int row, QString* why) const;
    AdjustmentRead readRow(const AdjustmentDialogDef& d, int row, bool landing);
    AdjustmentRead readList(const AdjustmentDialogDef& d);
    void noticeRead(const AdjustmentDialogDef& d, const AdjustmentRead& r) const;
    QString readingRefusal() const;

    Console& console_;
};

} // namespace wall
