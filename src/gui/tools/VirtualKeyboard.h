#pragma once

#include <QDialog>
#include <QList>

class QPushButton;

namespace wall {

class Console;

// TForm23 "虚拟键盘": the display units' remote control, one button per key
// of the core's table (its hidden keys stay hidden); each steps the key
// command with the key's code on the screens selected in the grid.
class VirtualKeyboard final : public QDialog {
    Q_OBJECT
public:
    VirtualKeyboard(Console& console, QWidget* parent);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    Console& console_;
    QList<QPushButton*> keys_; // in table order
};

} // namespace wall
