#pragma once

#include <QWidget>

class QComboBox;
class QPushButton;

namespace wall {

class Console;

// The debug page's raw frame sender: the command list ComboBox1 with the
// run's history and "发送" (BitBtn61), which sends the typed hex digits to
// the wall link as they are.
class RawSendLine final : public QWidget {
    Q_OBJECT
public:
    RawSendLine(Console& console, QWidget* parent);

    void BitBtn61Click(); // 发送
    void retranslate();

private:
    void showHistory(const QString& typed);

    Console& console_;
    QComboBox* commands_; // ComboBox1
    QPushButton* send_;   // BitBtn61
};

} // namespace wall
