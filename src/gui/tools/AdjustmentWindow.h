#pragma once

#include "tools/AdjustmentRows.h"

#include <QDialog>

class QAction;
class QLineEdit;
class QMenu;
class QScrollBar;

namespace wall {

class Console;
class ListPanel;
class ParameterRows;
struct AdjustmentRead;
struct CommandResult;

// The adjustment dialogs built from the core's row tables: white balance
// (TForm6), ADC balance (TForm18), overscan (TForm20) and the temperature
// window (TForm33). Their rows are the parameter pages' panels; each row
// steps, writes and reads through the core's adjustments for the screens
// selected in the grid, and the pop-up menu reads the whole dialog.
class AdjustmentWindow final : public QDialog {
    Q_OBJECT
public:
    AdjustmentWindow(Console& console, AdjustmentDialog dialog, QWidget* parent);

    const AdjustmentDialogDef& def() const { return def_; }
    QMenu* pageMenu() const { return menu_; }

    // N1: "读本页数据" (temperature: "读取本页数据"), every row in table order.
    void N1Click();
    // The read and write controls follow the read-back setting.
    void ReadEnable(bool on);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    CommandResult write(int row, int position);
    bool read(int row);
    void readSwitch();
    void showRead(const AdjustmentRead& read);
    void report(const CommandResult& result) const;
    void retranslate();

    Console& console_;
    const AdjustmentDialogDef& def_;
    ParameterRows* rows_ = nullptr;
    ListPanel* onOff_ = nullptr;          // overscan: suiComboBox8 with 写 and 读
    QScrollBar* landingSlider_ = nullptr; // hidden: where a single read lands
    QLineEdit* landingEdit_ = nullptr;
    QMenu* menu_ = nullptr;
    QAction* readPage_ = nullptr; // N1
    bool readBack_ = true;
};

} // namespace wall
