#include "TimerDialog.h"

#include "app/Console.h"
#include "app/Modal.h"
#include "plans/PlanStore.h"
#include "serial/DeviceIo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace wall {

namespace {

constexpr const char* kRepeatKinds[] = {
    QT_TRANSLATE_NOOP("wall::TimerDialog", "不重复"),
    QT_TRANSLATE_NOOP("wall::TimerDialog", "每分钟重复"),
    QT_TRANSLATE_NOOP("wall::TimerDialog", "每小时重复"),
    QT_TRANSLATE_NOOP("wall::TimerDialog", "每天重复"),
    QT_TRANSLATE_NOOP("wall::TimerDialog", "每周重复"),
    QT_TRANSLATE_NOOP("wall::TimerDialog", "每月重复"),
    QT_TRANSLATE_NOOP("wall::TimerDialog", "每年重复"),
};
constexpr int kEveryDay = 3;

constexpr const char* kWeekdays[] = {
    QT_TRANSLATE_NOOP("wall::TimerDialog", "星期日"),
    QT_TRANSLATE_NOOP("wall::TimerDialog", "星期一"),
    QT_TRANSLATE_NOOP("wall::TimerDialog", "星期二"),
    QT_TRANSLATE_NOOP("wall::TimerDialog", "星期三"),
    QT_TRANSLATE_NOOP("wall::TimerDialog", "星期四"),
    QT_TRANSLATE_NOOP("wall::TimerDialog", "星期五"),
    QT_TRANSLATE_NOOP("wall::TimerDialog", "星期六"),
};

constexpr const char* kMonths[] = {
    QT_TRANSLATE_NOOP("wall::TimerDialog", "1月"),  QT_TRANSLATE_NOOP("wall::TimerDialog", "2月"),
    QT_TRANSLATE_NOOP("wall::TimerDialog", "3月"),  QT_TRANSLATE_NOOP("wall::TimerDialog", "4月"),
    QT_TRANSLATE_NOOP("wall::TimerDialog", "5月"),  QT_TRANSLATE_NOOP("wall::TimerDialog", "6月"),
    QT_TRANSLATE_NOOP("wall::TimerDialog", "7月"),  QT_TRANSLATE_NOOP("wall::TimerDialog", "8月"),
    QT_TRANSLATE_NOOP("wall::TimerDialog", "9月"),  QT_TRANSLATE_NOOP("wall::TimerDialog", "10月"),
    QT_TRANSLATE_NOOP("wall::TimerDialog", "11月"), QT_TRANSLATE_NOOP("wall::TimerDialog", "12月"),
};

// The choosers a repeat kind uses; the others are hidden. The plan chooser,
// the buttons and the list always show.
struct Shown {
    bool date, weekday, month, day, hour, minute, second;
};
constexpr std::array<Shown, 7> kShown = {{
    {true, true, true, true, true, true, true},       // not repeated: the whole moment
    {false, false, false, false, false, false, true}, // every minute
    {false, false, false, false, false, true, true},  // every hour
    {false, false, false, false, true, true, true},   // every day
    {false, true, false, false, true, true, true},    // every week
    {false, false, false, true, true, true, true},    // every month
    {false, false, true, true, true, true, true},     // every year
}};

// A line of the task list is the core's, made when the task was added or
// loaded. When it is still its slot's task in some language and address
// layout, it is shown as that task in this language and layout; a line whose
// slot has since been taken by another task keeps its own text.
QString shownLine(const QString& line, const TimerTable& table, bool english, int cmdForm) {
    const std::optional<int> slot = TimerTasks::slotOfLine(line);
    if (!slot || *slot >= kTimerSlots)
        return line;
    const TimerSystem& task = table[size_t(*slot)];
    for (int form : {cmdForm, 0, 1, 2})
        for (bool language : {english, !english})
            if (TimerTasks::taskLine(task, language, form) == line)
                return TimerTasks::taskLine(task, english, cmdForm);
    return line;
}

// The room the longest task line takes: a yearly recall of plan 48 in slot
// 49 with two-digit addresses, in the longer language.
int widestLine(const QFontMetrics& metrics) {
    TimerSystem task;
    task.wIndex = kTimerSlots - 1;
    task.wMonth = 12;
    task.wDay = 30;
    task.wHour = 23;
    task.wMinute = 59;
    task.wSecond = 59;
    task.RepeatTimeSel = 6;
    task.ucWallStartH = task.ucWallStartL = task.ucWallEndH = task.ucWallEndL = 0xFF;
    task.ucCommand = kPlanRecallCode;
    task.ucCommandParameter = kPlanCount;
    int widest = 0;
    for (bool english : {false, true})
        widest =
            std::max(widest, metrics.horizontalAdvance(TimerTasks::taskLine(task, english, 2)));
    return widest;
}

// Refills a list with new items and keeps the chosen position (the first
// when none was chosen yet).
void refill(QComboBox* box, const QStringList& items) {
    const QSignalBlocker quiet(box);
    const int chosen = std::clamp(box->currentIndex(), 0, int(items.size()) - 1);
    box->clear();
    box->addItems(items);
    box->setCurrentIndex(chosen);
}

QStringList numbered(int count, const QString& pattern) {
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << pattern.arg(i);
    return items;
}

} // namespace

TimerDialog::TimerDialog(Console& console, QWidget* parent)
    : QDialog(parent), console_(console), date_(new QDateEdit(this)), repeat_(new QComboBox(this)),
      weekday_(new QComboBox(this)), month_(new QComboBox(this)), day_(new QComboBox(this)),
      hour_(new QComboBox(this)), minute_(new QComboBox(this)), second_(new QComboBox(this)),
      plan_(new QComboBox(this)), addRecall_(new QPushButton(this)), addOn_(new QPushButton(this)),
      addOff_(new QPushButton(this)), remove_(new QPushButton(this)),
      addCustom_(new QPushButton(this)), command_(new QLineEdit(this)),
      parameter_(new QLineEdit(this)), switch_(new QCheckBox(this)), tasks_(new QListWidget(this)) {
    setObjectName(QStringLiteral("Form26"));
    setModal(false);
    const std::pair<QObject*, const char*> names[] = {
        {date_, "DateTimePicker1"}, {repeat_, "ComboBox6"},  {weekday_, "ComboBox3"},
        {month_, "ComboBox4"},      {day_, "ComboBox5"},     {hour_, "ComboBox1"},
        {minute_, "ComboBox2"},     {second_, "ComboBox8"},  {plan_, "ComboBox7"},
        {addRecall_, "BitBtn3"},    {addOn_, "BitBtn1"},     {addOff_, "BitBtn2"},
        {remove_, "BitBtn4"},       {addCustom_, "BitBtn5"}, {command_, "Edit1"},
        {parameter_, "Edit2"},      {switch_, "CheckBox1"},  {tasks_, "ListBox1"},
    };
    for (const auto& [object, name] : names)
        object->setObjectName(QLatin1String(name));

    date_->setCalendarPopup(true);
    date_->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    for (QComboBox* box : {repeat_, weekday_, month_, day_, hour_, minute_, second_})
        box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Plan names are the operator's: the chooser keeps a steady width.
    plan_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    plan_->setMinimumContentsLength(12);
    for (QLineEdit* e : {command_, parameter_}) {
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 12);
    }
    // Lime on dark grey, as the wall's operators know it.
    tasks_->setStyleSheet(QStringLiteral(
        "QListWidget#ListBox1 { background-color: #404040; color: #00ff00; }"
        "QListWidget#ListBox1::item:selected { background-color: #1f5f9f; color: #00ff00; }"));
    tasks_->setMinimumSize(widestLine(tasks_->fontMetrics()) + 32, 240);

    auto* when = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{repeat_, date_, weekday_, month_, day_, hour_,
                                                      minute_, second_})
        when->addWidget(w);
    when->addStretch();
    auto* commands = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{plan_, addRecall_, addOn_, addOff_, remove_,
                                                      addCustom_, command_, parameter_})
        commands->addWidget(w);
    commands->addStretch();
    commands->addWidget(switch_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(when);
    layout->addLayout(commands);
    layout->addWidget(tasks_, 1);

    connect(date_, &QDateEdit::dateChanged, this, &TimerDialog::DateTimePicker1Change);
    connect(repeat_, &QComboBox::currentIndexChanged, this, &TimerDialog::suitempComboBox6Change);
    connect(addOn_, &QPushButton::clicked, this, &TimerDialog::suitempBitBtn1Click);
    connect(addOff_, &QPushButton::clicked, this, &TimerDialog::suitempBitBtn2Click);
    connect(addRecall_, &QPushButton::clicked, this, &TimerDialog::suitempBitBtn3Click);
    connect(remove_, &QPushButton::clicked, this, &TimerDialog::suitempBitBtn4Click);
    connect(addCustom_, &QPushButton::clicked, this, &TimerDialog::suitempBitBtn5Click);

    retranslate();
    switch_->setChecked(console_.timers().enabled());
    // Connected after the switch is set from the file: only the operator's
    // click writes it.
    connect(switch_, &QCheckBox::toggled, this, &TimerDialog::CheckBox1Click);
    FormCreate();
}

void TimerDialog::FormCreate() {
    // The custom task has no way in from this window: only tasks written
    // into the file by other means carry other commands.
    for (QWidget* w : std::initializer_list<QWidget*>{addCustom_, command_, parameter_})
        w->hide();
    // Today by the console's clock, and its month, day and weekday chosen.
    const QDate today = console_.io().clock().now().date();
    date_->setDate(today);
    DateTimePicker1Change();
    repeat_->setCurrentIndex(kEveryDay);
    suitempComboBox6Change();
    showTasks();
}

void TimerDialog::DateTimePicker1Change() {
    TaskSchedule picked;
    picked.setDate(date_->date()); // the 31st chooses day 30: the list ends there
    month_->setCurrentIndex(picked.month - 1);
    day_->setCurrentIndex(picked.day - 1);
    weekday_->setCurrentIndex(picked.weekday);
}

void TimerDialog::suitempComboBox6Change() {
    const int kind = repeat_->currentIndex();
    if (kind < 0 || kind >= int(kShown.size()))
        return;
    const Shown& s = kShown[size_t(kind)];
    date_->setVisible(s.date);
    weekday_->setVisible(s.weekday);
    month_->setVisible(s.month);
    day_->setVisible(s.day);
    hour_->setVisible(s.hour);
    minute_->setVisible(s.minute);
    second_->setVisible(s.second);
}

TaskSchedule TimerDialog::schedule() const {
    TaskSchedule s;
    s.year = date_->date().year();
    s.month = month_->currentIndex() + 1;
    s.day = day_->currentIndex() + 1;
    s.weekday = weekday_->currentIndex();
    s.hour = hour_->currentIndex();
    s.minute = minute_->currentIndex();
    s.second = second_->currentIndex();
    s.repeat = repeat_->currentIndex();
    return s;
}

void TimerDialog::suitempBitBtn1Click() {
    added(console_.timers().addPowerOn(schedule()));
}

void TimerDialog::suitempBitBtn2Click() {
    added(console_.timers().addPowerOff(schedule()));
}

void TimerDialog::suitempBitBtn3Click() {
    const int position = plan_->currentIndex();
    const TimerTasks::Added outcome = console_.timers().addPlanRecall(schedule(), position);
    if (!outcome.slot && !console_.plans().saved(position)) {
        refuse(outcome.result.message);
        return;
    }
    added(outcome);
}

void TimerDialog::suitempBitBtn5Click() {
    const QString command = command_->text(), parameter = parameter_->text();
    const TimerTasks::Added outcome = console_.timers().addCustom(schedule(), command, parameter);
    if (!outcome.slot && (command.isEmpty() || parameter.isEmpty())) {
        refuse(outcome.result.message);
        return;
    }
    added(outcome);
}

void TimerDialog::suitempBitBtn4Click() {
    const bool english = console_.english();
    const int row = tasks_->currentRow();
    if (row < 0 || tasks_->selectedItems().isEmpty()) {
        console_.notice(english ? QStringLiteral("Choose the timer task to delete first")
                                : QStringLiteral("请先选择要删除的定时任务"));
        return;
    }
    const QStringList& lines = console_.timers().listLines();
    const std::optional<int> slot =
        row < lines.size() ? TimerTasks::slotOfLine(lines[row]) : std::nullopt;
    console_.timers().deleteLine(row);
    showTasks(); // nothing stays selected: a second click deletes nothing
    if (slot)
        console_.notice(english ? QStringLiteral("Timer task NO.%1 deleted").arg(*slot)
                                : QStringLiteral("定时任务 NO.%1 已删除").arg(*slot));
    else
        console_.notice(english ? QStringLiteral("Timer task line removed")
                                : QStringLiteral("定时任务行已删除"));
}

void TimerDialog::CheckBox1Click() {
    const bool on = switch_->isChecked();
    console_.timers().setEnabled(on);
    const bool english = console_.english();
    console_.notice(
        on ? (english ? QStringLiteral("Timer system on") : QStringLiteral("定时系统已开启"))
           : (english ? QStringLiteral("Timer system off") : QStringLiteral("定时系统已关闭")));
}

void TimerDialog::added(const TimerTasks::Added& outcome) {
    if (!outcome.slot) {
        // A full table: the status bar says so, nothing is stored.
        console_.notice(outcome.result.message);
        return;
    }
    showTasks();
    tasks_->setCurrentRow(tasks_->count() - 1);
    const bool english = console_.english();
    QString text = english ? QStringLiteral("Timer task NO.%1 added").arg(*outcome.slot)
                           : QStringLiteral("定时任务 NO.%1 已添加").arg(*outcome.slot);
    if (TimerTasks::neverFires(console_.state().timers[size_t(*outcome.slot)],
                               console_.io().clock().now()))
        text += english ? QStringLiteral(", but its moment has passed: it will never fire")
                        : QStringLiteral("，但其时间已过，不会执行");
    console_.notice(text);
}

void TimerDialog::refuse(const QString& message) {
    console_.notice(message);
    Modal::message(this, Modal::Icon::Plain, tr("错误提示"), message);
}

void TimerDialog::showTasks() {
    // The chosen line stays chosen while the lines stay the same ones.
    const int chosen =
        tasks_->count() == console_.timers().listLines().size() ? tasks_->currentRow() : -1;
    const bool english = console_.english();
    const int cmdForm = console_.state().settings.CmdForm;
    QStringList shown;
    for (const QString& line : console_.timers().listLines())
        shown << shownLine(line, console_.state().timers, english, cmdForm);
    tasks_->clear();
    tasks_->addItems(shown);
    if (chosen >= 0 && chosen < tasks_->count())
        tasks_->setCurrentRow(chosen);
}

void TimerDialog::showEvent(QShowEvent* event) {
    // The plan names and the address layout may have changed meanwhile; no
    // line is chosen, so that Delete takes only a line the operator picks.
    fillLists();
    plan_->setCurrentIndex(console_.plans().current());
    showTasks();
    tasks_->clearSelection();
    tasks_->setCurrentRow(-1);
    QDialog::showEvent(event);
}

void TimerDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void TimerDialog::retranslate() {
    setWindowTitle(tr("定时系统"));
    addRecall_->setText(tr("增加调预案"));
    addOn_->setText(tr("增加开机"));
    addOff_->setText(tr("增加关机"));
    remove_->setText(tr("删除"));
    addCustom_->setText(tr("增加自定义"));
    switch_->setText(QStringLiteral("ON / OFF"));
    // The calendar speaks the console's language.
    date_->setLocale(QLocale(console_.english() ? QLocale::English : QLocale::Chinese,
                             console_.english() ? QLocale::UnitedStates : QLocale::China));
    fillLists();
    showTasks();
    // Longer captions need more room: the dialog grows to take them.
    if (const QSize hint = sizeHint(); width() < hint.width() || height() < hint.height())
        resize(width() < hint.width() ? hint.width() : width(),
               height() < hint.height() ? hint.height() : height());
}

void TimerDialog::fillLists() {
    QStringList kinds, weekdays, months;
    for (const char* k : kRepeatKinds)
        kinds << tr(k);
    for (const char* w : kWeekdays)
        weekdays << tr(w);
    for (const char* m : kMonths)
        months << tr(m);
    QStringList days;
    for (int d = 1; d <= 30; ++d)
        days << tr("%1日").arg(d);
    refill(repeat_, kinds);
    refill(weekday_, weekdays);
    refill(month_, months);
    refill(day_, days);
    refill(hour_, numbered(24, tr("%1点")));
    refill(minute_, numbered(60, tr("%1分")));
    refill(second_, numbered(60, tr("%1秒")));
    refill(plan_, console_.plans().names());
}

} // namespace wall
