#pragma once

#include "tools/CameraControl.h"

#include <QDialog>
#include <QList>

#include <array>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wall {

class Console;

// TForm31 "云台控制": the camera group, the number box with its digit
// buttons, the buttons that take the number as monitor, camera, station or
// speed, the four value labels, and the direction and lens buttons that
// send while held. Everything goes through the core's camera control; the
// window only shows its number box and labels.
class CameraWindow final : public QDialog {
    Q_OBJECT
public:
    CameraWindow(Console& console, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void take(CameraField field);
    void chooseGroup(int group);
    void refresh();
    void report(const CommandResult& result) const;
    void retranslate();

    Console& console_;
    QButtonGroup* groups_ = nullptr;   // suiRadioButton1 … 4, by group number
    QGroupBox* groupBox_ = nullptr;    // suiGroupBox4
    QLineEdit* number_ = nullptr;      // suiEdit1
    QPushButton* clear_ = nullptr;     // suiButton13
    QList<QPushButton*> fieldButtons_; // 监视器, 摄像机, ID, SD
    QList<QLabel*> captions_;          // 站点, 监视器, 摄像机, 速度
    std::array<QLabel*, 4> values_{};  // Label4, Label5, Label6, lbl2, in CameraField order
    QList<QGroupBox*> boxes_;          // the joystick and the three lens boxes
    QList<QPushButton*> held_;         // the direction and lens buttons, in table order
};

} // namespace wall
