#pragma once

#include <span>

namespace wall {

// The adjustment dialogs as data: one table of rows per dialog, built into
// windows by the same panel builder as the parameter pages' sliders, and
// driven by Adjustments (steps, writes, reads) and Temperature (the checked
// writes). Captions are Chinese source texts of the "wall::Pages"
// translation context; the English ones are the console's own, for the
// status line.

// A slider row: caption, scroll bar with its edit box, "-"/"+", "读"/"写".
struct AdjustmentRow {
    int parameter;
    const char* caption;
    const char* english;
    const char* label;  // the caption's label
    const char* minus;  // "-"
    const char* plus;   // "+"
    const char* read;   // "读"
    const char* write;  // "写"
    const char* slider; // the scroll bar
    const char* edit;   // its number box
    int minimum;
    int maximum;
};

// A list row: "关"/"开" chosen, read and written as the item index.
struct AdjustmentSwitch {
    int parameter;
    const char* caption;
    const char* english;
    const char* label;
    const char* list;
    const char* read;
    const char* write;
    std::span<const char* const> items; // "wall::Pages" source texts
};

enum class AdjustmentDialog { WhiteBalance, Adc, Overscan, Temperature };

struct AdjustmentDialogDef {
    AdjustmentDialog id;
    const char* form;  // "Form6"
    const char* title; // Chinese source text
    const char* english;
    // The pop-up menu's read of the whole dialog and its caption.
    const char* pageMenu;
    const char* pageMenuCaption;
    // The slider rows in the order the whole-dialog read takes them.
    std::span<const AdjustmentRow> rows;
    // The list row, read after the slider rows; null when there is none.
    const AdjustmentSwitch* onOff;
    // "写" sends the scroll position divided by this (overscan: 0 … 1000
    // becomes 0 … 250); a read shows the value times this.
    int scale;
    // The hidden scroll bar and edit box in which a single row's read lands
    // before it is copied into the row; null when reads go straight in.
    const char* landingSlider;
    const char* landingEdit;
    int landingMaximum;
    // "写" checks the gap between the two thresholds (Temperature).
    bool gapChecked;
};

std::span<const AdjustmentDialogDef> adjustmentDialogs();
const AdjustmentDialogDef& adjustmentDialog(AdjustmentDialog dialog);

// The temperature window's rows, by index.
inline constexpr int kFanOnRow = 0;  // 209
inline constexpr int kFanOffRow = 1; // 210

} // namespace wall
