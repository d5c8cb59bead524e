/*
 * Describes the four adjustment dialogs as compile-time tables. Each dialog entry names its form,
 * its title and its menu caption. It points at its array of slider rows and, for overscan alone,
 * at an on/off switch row. It also holds the dialog's scale and its landing controls. Each row
 * pairs the parameter number the console sends with a caption, an English text, the names of its
 * widgets, and the range its slider allows. The captions go through QT_TRANSLATE_NOOP, so they
 * stay plain C strings in constexpr data while the translation scan still collects them.
 * adjustmentDialogs hands out the whole table, and adjustmentDialog picks one entry by id.
 */
#include "AdjustmentRows.h"

#include <QtGlobal>

#include <algorithm>

namespace wall {

namespace {

// Captions are marked in the context of the parameter pages, whose panel
// builder shows these rows; each mark is written out so that the
// translation scan finds it.

constexpr AdjustmentRow kWhiteBalance[] = {
    {134, QT_TRANSLATE_NOOP("wall::Pages", "亮平衡-红"), "Bright R", "Label1", "BitBtn1", "BitBtn2",
     "suiButton2", "suiButton1", "suiScrollBar1", "suiEdit1", 0, 255},
    {135, QT_TRANSLATE_NOOP("wall::Pages", "亮平衡-绿"), "Bright G", "Label2", "BitBtn3", "BitBtn4",
     "suiButton4", "suiButton3", "suiScrollBar2", "suiEdit2", 0, 255},
    {136, QT_TRANSLATE_NOOP("wall::Pages", "亮平衡-蓝"), "Bright B", "Label3", "BitBtn5", "BitBtn6",
     "suiButton6", "suiButton5", "suiScrollBar3", "suiEdit3", 0, 255},
    {137, QT_TRANSLATE_NOOP("wall::Pages", "暗平衡-红"), "Contrast R", "Label6", "BitBtn7",
     "BitBtn8", "suiButton12", "suiButton11", "suiScrollBar6", "suiEdit6", 0, 255},
    {138, QT_TRANSLATE_NOOP("wall::Pages", "暗平衡-绿"), "Contrast G", "Label5", "BitBtn9",
     "BitBtn10", "suiButton10", "suiButton9", "suiScrollBar5", "suiEdit5", 0, 255},
    {139, QT_TRANSLATE_NOOP("wall::Pages", "暗平衡-蓝"), "Contrast B", "Label4", "BitBtn11",
     "BitBtn12", "suiButton8", "suiButton7", "suiScrollBar4", "suiEdit4", 0, 255},
};

// The gain labels hold an ideographic space (U+3000) between 增 and 益.
constexpr AdjustmentRow kAdc[] = {
    {87, QT_TRANSLATE_NOOP("wall::Pages", "增　益-红"), "Gain R", "Label1", "BitBtn1", "BitBtn2",
     "suiButton2", "suiButton1", "suiScrollBar1", "suiEdit1", 0, 255},
    {88, QT_TRANSLATE_NOOP("wall::Pages", "增　益-绿"), "Gain G", "Label2", "BitBtn4", "BitBtn3",
     "suiButton3", "suiButton4", "suiScrollBar2", "suiEdit2", 0, 255},
    {89, QT_TRANSLATE_NOOP("wall::Pages", "增　益-蓝"), "Gain B", "Label3", "BitBtn5", "BitBtn6",
     "suiButton5", "suiButton6", "suiScrollBar3", "suiEdit3", 0, 255},
    {84, QT_TRANSLATE_NOOP("wall::Pages", "偏移量-红"), "Offset R", "Label6", "BitBtn7", "BitBtn9",
     "suiButton7", "suiButton8", "suiScrollBar4", "suiEdit4", 0, 255},
    {85, QT_TRANSLATE_NOOP("wall::Pages", "偏移量-绿"), "Offset G", "Label5", "BitBtn10",
     "BitBtn11", "suiButton9", "suiButton10", "suiScrollBar5", "suiEdit5", 0, 255},
    {86, QT_TRANSLATE_NOOP("wall::Pages", "偏移量-蓝"), "Offset B", "Label4", "BitBtn12",
     "BitBtn13", "suiButton11", "suiButton12", "suiScrollBar6", "suiEdit6", 0, 255},
};

// Overscan positions run 0 … 1000, and the dialog's scale of 4 makes "写" send 0 … 250. The row
// order, which the whole-page read follows, does not follow the widget numbering: the third row
// uses suiScrollBar2 and Label4.
constexpr AdjustmentRow kOverscan[] = {
    {159, QT_TRANSLATE_NOOP("wall::Pages", "水平起始"), "Hor Star", "Label1", "BitBtn4", "BitBtn3",
     "suiButton1", "suiButton2", "suiScrollBar1", "suiEdit1", 0, 1000},
    {160, QT_TRANSLATE_NOOP("wall::Pages", "水平大小"), "Hor Size", "Label2", "BitBtn5", "BitBtn6",
     "suiButton5", "suiButton6", "suiScrollBar3", "suiEdit3", 0, 1000},
    {161, QT_TRANSLATE_NOOP("wall::Pages", "垂直起始"), "Ver Star", "Label4", "BitBtn7", "BitBtn9",
     "suiButton3", "suiButton4", "suiScrollBar2", "suiEdit2", 0, 1000},
    {162, QT_TRANSLATE_NOOP("wall::Pages", "垂直大小"), "Ver Size", "Label3", "BitBtn10",
     "BitBtn11", "suiButton7", "suiButton8", "suiScrollBar4", "suiEdit4", 0, 1000},
};

// These thresholds run 0 … 100. Their English texts begin with a space, which englishOf trims for
// the status line. The dialog is gap-checked, so Adjustments::write refuses these rows.
constexpr AdjustmentRow kTemperature[] = {
    {209, QT_TRANSLATE_NOOP("wall::Pages", "开风扇温度"), " Fan Open", "Label1", "BitBtn4",
     "BitBtn3", "suiButton1", "suiButton2", "suiScrollBar1", "suiEdit1", 0, 100},
    {210, QT_TRANSLATE_NOOP("wall::Pages", "关风扇温度"), " Fan Close", "Label2", "BitBtn5",
     "BitBtn6", "suiButton4", "suiButton3", "suiScrollBar2", "suiEdit2", 0, 100},
};

// The item index is the value written and read, so "关" has to stay at 0 and "开" at 1.
// writeSwitch's English notice also relies on this, saying "off" for 0 and "on" otherwise.
constexpr const char* kOnOffItems[] = {QT_TRANSLATE_NOOP("wall::Pages", "关"),
                                       QT_TRANSLATE_NOOP("wall::Pages", "开")};

// This is the overscan dialog's list row. The whole-page read takes it after the four sliders, as
// item index 4.
constexpr AdjustmentSwitch kOverscanSwitch{158,
                                           QT_TRANSLATE_NOOP("wall::Pages", "重显率"),
                                           "OverScan",
                                           "Label47",
                                           "suiComboBox8",
                                           "suiButton51",
                                           "suiButton96",
                                           kOnOffItems};

// Lookups go by id, not by position. White balance and ADC have scale 1 and no landing controls,
// so a read goes straight into the row. Overscan and temperature reads land in a hidden scroll bar
// and edit box first, both with a landing maximum of 1000.
constexpr AdjustmentDialogDef kDialogs[] = {
    {AdjustmentDialog::WhiteBalance, "Form6", QT_TRANSLATE_NOOP("wall::Pages", "白平衡调整"),
     "White Balance", "N1", QT_TRANSLATE_NOOP("wall::Pages", "读本页数据"), kWhiteBalance, nullptr,
     1, nullptr, nullptr, 0, false},
    {AdjustmentDialog::Adc, "Form18", QT_TRANSLATE_NOOP("wall::Pages", "ADC调整"), "ADC Adjust",
     "N1", QT_TRANSLATE_NOOP("wall::Pages", "读本页数据"), kAdc, nullptr, 1, nullptr, nullptr, 0,
     false},
    {AdjustmentDialog::Overscan, "Form20", QT_TRANSLATE_NOOP("wall::Pages", "重显率"), "OverScan",
     "N1", QT_TRANSLATE_NOOP("wall::Pages", "读本页数据"), kOverscan, &kOverscanSwitch, 4,
     "suiScrollBar5", "suiEdit5", 1000, false},
    // The temperature window's title stays Chinese in both languages.
    {AdjustmentDialog::Temperature, "Form33", "温度控制", "温度控制", "N1",
     QT_TRANSLATE_NOOP("wall::Pages", "读取本页数据"), kTemperature, nullptr, 1, "suiScrollBar3",
     "suiEdit3", 1000, true},
};

} // namespace

// The span covers the whole static array, so it stays valid for the life of the program.
std::span<const AdjustmentDialogDef> adjustmentDialogs() {
    return kDialogs;
}

// This is a linear search over four entries, and each of the four AdjustmentDialog values has one
// entry in kDialogs.
const AdjustmentDialogDef& adjustmentDialog(AdjustmentDialog dialog) {
    return *std::find_if(std::begin(kDialogs), std::end(kDialogs),
                         [dialog](const AdjustmentDialogDef& d) { return d.id == dialog; });
}

} // namespace wall
