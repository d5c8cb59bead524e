#pragma once

#include "plans/TimerSystem.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace wall {

class Console;

// TForm26 "定时系统": the scheduled tasks. The choosers give the moment and
// the repeat kind, the add buttons store a task for the grid's selection at
// the moment of the click, the list shows the live tasks and deletes them
// line by line, and the check box switches the whole timer system. Created
// once at start-up; every change is in Setting.ini at once.
class TimerDialog final : public QDialog {
    Q_OBJECT
public:
    TimerDialog(Console& console, QWidget* parent);

    void DateTimePicker1Change();
    void suitempComboBox6Change(); // the repeat kind: only its choosers are shown
    void suitempBitBtn1Click();    // add power-on
    void suitempBitBtn2Click();    // add power-off
    void suitempBitBtn3Click();    // add a recall of the chosen plan
    void suitempBitBtn4Click();    // delete the selected line
    void suitempBitBtn5Click();    // add the command typed in Edit1, Edit2
    void CheckBox1Click();

    // What the choosers hold now, hidden ones included.
    TaskSchedule schedule() const;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void retranslate();
    void fillLists();
    // The task list from the core's lines, in the language shown now.
    void showTasks();
    // After an add: the new line selected and the status bar told, or the
    // refusal said there.
    void added(const TimerTasks::Added& outcome);
    void refuse(const QString& message);

    Console& console_;
    QDateEdit* date_;        // DateTimePicker1
    QComboBox* repeat_;      // ComboBox6
    QComboBox* weekday_;     // ComboBox3
    QComboBox* month_;       // ComboBox4
    QComboBox* day_;         // ComboBox5
    QComboBox* hour_;        // ComboBox1
    QComboBox* minute_;      // ComboBox2
    QComboBox* second_;      // ComboBox8
    QComboBox* plan_;        // ComboBox7
    QPushButton* addRecall_; // BitBtn3
    QPushButton* addOn_;     // BitBtn1
    QPushButton* addOff_;    // BitBtn2
    QPushButton* remove_;    // BitBtn4
    QPushButton* addCustom_; // BitBtn5
    QLineEdit* command_;     // Edit1
    QLineEdit* parameter_;   // Edit2
    QCheckBox* switch_;      // CheckBox1
    QListWidget* tasks_;     // ListBox1
};

} // namespace wall
