#pragma once

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace wall {

class Console;

// TForm28 "设置地址": the horizontal and vertical address "1" … "30", each
// set by its own "设置" on every unit of the wall link at once.
class AddressDialog final : public QDialog {
    Q_OBJECT
public:
    AddressDialog(Console& console, QWidget* parent);

    void suiButton1Click(); // 设置 the horizontal address
    void suiButton2Click(); // 设置 the vertical address

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    Console& console_;
    std::array<QLabel*, 2> labels_{};    // Label1, Label2
    std::array<QComboBox*, 2> lists_{};  // suiComboBox1, suiComboBox2
    std::array<QPushButton*, 2> sets_{}; // suiButton1, suiButton2
};

// TForm11 "标志设置": the main window caption, shown when the dialog opens
// and stored by "确  定" (the main window then shows it).
class CaptionDialog final : public QDialog {
    Q_OBJECT
public:
    CaptionDialog(Console& console, QWidget* parent);

    void BitBtn1Click(); // 确  定

Q_SIGNALS:
    void captionChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    Console& console_;
    QLabel* label_;       // Label1 "字  幕"
    QLineEdit* caption_;  // Edit1
    QLineEdit* logo_;     // Edit2, hidden: the logo file, never written back
    QPushButton* ok_;     // BitBtn1
    QPushButton* cancel_; // BitBtn2
};

// TForm29 "工厂菜单入口": the factory code; a right one starts the factory
// initialisation of the selected screens and closes the dialog.
class FactoryDialog final : public QDialog {
    Q_OBJECT
public:
    FactoryDialog(Console& console, QWidget* parent);

    void BitBtn2Click(); // 确  定

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    Console& console_;
    QLabel* label_;   // Label1 "请输入密码:"
    QLineEdit* code_; // Edit1
    QPushButton* ok_; // BitBtn2
};

} // namespace wall
