#pragma once

#include "windows/Splicing.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wall {

class Console;
class ListPanel;
class ParameterRows;

// TForm21 "任意拼接控制窗口": the wall's and the unit's millimetres turned
// into the unit's share of the picture, the mode switch and the fine
// adjustment of the four values, all for the screens selected in the grid.
class SplicingDialog final : public QDialog {
    Q_OBJECT
public:
    SplicingDialog(Console& console, QWidget* parent);

    void BitBtn1Click();     // 应  用
    void suiButton1Click();  // 读本页数据
    void suiButton51Click(); // 读 the mode
    void suiButton96Click(); // 写 the mode
    // The read and write controls follow the read-back setting.
    void ReadEnable(bool on);

Q_SIGNALS:
    // "读本页数据" ended: whether every read succeeded.
    void readFinished(bool ok);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    SpliceTexts texts() const;
    bool readMode();

    Console& console_;
    std::array<QLineEdit*, kSpliceFields> edits_{}; // Edit1 … Edit6, in field order
    std::array<QLabel*, kSpliceFields> captions_{};
    QList<QLabel*> units_;         // "mm"
    QPushButton* apply_ = nullptr; // BitBtn1
    QGroupBox* adjust_ = nullptr;  // GroupBox1
    ParameterRows* rows_ = nullptr;
    ListPanel* mode_ = nullptr;       // suiComboBox8 with 写 and 读
    QPushButton* readPage_ = nullptr; // suiButton1
};

} // namespace wall
