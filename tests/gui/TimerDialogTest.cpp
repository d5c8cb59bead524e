// The timer dialog (TForm26) and the serial display window (TForm24), on a
// console whose wall link and clock are the recording double's, and the
// main window's tick that feeds them.
#include "ConsoleWindowFixture.h"
#include "plans/PeriodicTick.h"
#include "plans/PlanStore.h"
#include "plans/TimerSystem.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <gmock/gmock.h>

using namespace wall;
using namespace wall::test;

namespace {

// Friday 31 May 2024, 10:00:00 on the console's clock.
const QDateTime kNow(QDate(2024, 5, 31), QTime(10, 0));

// A live task in slot `slot`: every day at 06:00:00, power on for the first
// screen.
QByteArray taskIn(int slot) {
    // wIndex repeats the slot number, and RepeatTimeSel 3 is the kind the list shows as 每天重复. The
    // returned section is appended to other sections by the tests.
    return QStringLiteral("[NO.%1]\nTimerSystem.bEnable=1\nTimerSystem.wIndex=%1\n"
                          "TimerSystem.wHour=6\nTimerSystem.RepeatTimeSel=3\n")
        .arg(slot)
        .toUtf8();
}

class TimerWindowsTest : public ConsoleWindowFixture {
protected:
    // The console on these settings, its clock at kNow; the window's own
    // timer is stopped so that only the test ticks.
    void open(const QByteArray& settings = {}) {
        trace = std::make_unique<TraceIo>();
        // The clock is set before start, so the window's first view and every later tick read kNow
        // until the test advances it.
        trace->setNow(kNow);
        writeFile(settings);
        start();
        // The tests call Timer1Timer themselves, so the only ticks are the ones they send.
        find<QTimer>(QStringLiteral("Timer1"))->stop();
        timer = window->window(QStringLiteral("Form26"));
        display = window->window(QStringLiteral("Form24"));
        ASSERT_TRUE(timer && display);
    }
    template <typename T> T* in(QWidget* form, const char* name) const {
        T* w = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QComboBox* box(const char* name) const { return in<QComboBox>(timer, name); }
    QListWidget* tasks() const { return in<QListWidget>(timer, "ListBox1"); }
    void click(const char* button) const { in<QPushButton>(timer, button)->click(); }
    QStringList lines() const {
        QStringList l;
        for (int i = 0; i < tasks()->count(); ++i)
            l << tasks()->item(i)->text();
        return l;
    }
    // The -1 default tells a missing key apart from a stored 0.
    int stored(const char* section, const char* key) const {
        return store->open().readInt(section, key, -1);
    }
    QPlainTextEdit* memo() const { return in<QPlainTextEdit>(display, "Memo1"); }
    void menu(const char* item) const { in<QAction>(display, item)->trigger(); }

    QWidget* timer = nullptr;
    QWidget* display = nullptr;
};

// ---- The timer dialog -------------------------------------------------------

TEST_F(TimerWindowsTest, OpensOnTheClocksTodayEveryDayWithTheCustomTaskHidden) {
    // With Enable=1 the switch starts checked, and the one task fills the list.
    open("[TimerSystem]\nEnable=1\n" + taskIn(4));
    EXPECT_EQ(timer->windowTitle(), QStringLiteral("定时系统"));
    EXPECT_EQ(in<QDateEdit>(timer, "DateTimePicker1")->date(), kNow.date());
    // The 31st chooses the list's last day, 30.
    EXPECT_EQ(box("ComboBox4")->currentIndex(), 4);
    // Month index 4 is May from 0 = January, and day index 29 is the 30th.
    EXPECT_EQ(box("ComboBox5")->currentIndex(), 29);
    // Weekday 5 is Friday, counting from 0 = Sunday as the language test's lists show. Repeat kind
    // 3 is every day.
    EXPECT_EQ(box("ComboBox3")->currentIndex(), 5);
    EXPECT_EQ(box("ComboBox6")->currentIndex(), 3);
    for (const char* hidden : {"BitBtn5", "Edit1", "Edit2"})
        EXPECT_TRUE(in<QWidget>(timer, hidden)->isHidden()) << hidden;
    EXPECT_TRUE(in<QCheckBox>(timer, "CheckBox1")->isChecked());
    EXPECT_EQ(lines(), QStringList{QStringLiteral(
                           "每天重复 6时0分0秒 起始地址(11) 结束地址(11) 开机 NO.4 ")});

    // The date picker sets month, day and weekday: Tuesday 14 February.
    in<QDateEdit>(timer, "DateTimePicker1")->setDate(QDate(2023, 2, 14));
    EXPECT_EQ(box("ComboBox4")->currentIndex(), 1);
    EXPECT_EQ(box("ComboBox5")->currentIndex(), 13);
    EXPECT_EQ(box("ComboBox3")->currentIndex(), 2);
}

TEST_F(TimerWindowsTest, EachRepeatKindShowsOnlyTheChoosersItUses) {
    open();
    const char* choosers[] = {"DateTimePicker1", "ComboBox3", "ComboBox4", "ComboBox5",
                              "ComboBox1",       "ComboBox2", "ComboBox8"};
    // Per kind, the choosers above that show, in that order.
    const char* shown[] = {"1111111", "0000001", "0000011", "0000111",
                           "0100111", "0001111", "0011111"};
    for (int kind = 0; kind < 7; ++kind) {
        box("ComboBox6")->setCurrentIndex(kind);
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(!in<QWidget>(timer, choosers[c])->isHidden(), shown[kind][c] == '1')
                << "kind " << kind << " " << choosers[c];
        // These stay visible for every kind.
        for (const char* always :
             {"ComboBox7", "BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4", "CheckBox1", "ListBox1"})
            EXPECT_FALSE(in<QWidget>(timer, always)->isHidden()) << always;
    }
}

TEST_F(TimerWindowsTest, ListsAreRebuiltInTheNewLanguageKeepingTheirChoice) {
    open();
    struct Case {
        const char* list;
        int chosen;
        const char *chinese, *english;
    };
    const Case cases[] = {
        {"ComboBox6", 4, "每周重复", "Every Week"}, {"ComboBox3", 0, "星期日", "Sunday"},
        {"ComboBox4", 11, "12月", "December"},      {"ComboBox5", 29, "30日", "30 Day"},
        {"ComboBox1", 8, "8点", "8 Hour"},          {"ComboBox2", 59, "59分", "59 Minute"},
        {"ComboBox8", 0, "0秒", "0 Second"},        {"ComboBox7", 5, "模式6", "Mode6"},
    };
    // Every list gets a choice before the switch, so the check can see whether switching keeps it.
    for (const Case& c : cases)
        box(c.list)->setCurrentIndex(c.chosen);
    // Switching to English and back rebuilds each list twice. Index and text are checked after
    // each switch.
    for (int language : {1, 0}) {
        window->SetLanguage(language);
        for (const Case& c : cases) {
            EXPECT_EQ(box(c.list)->currentIndex(), c.chosen) << c.list;
            EXPECT_EQ(box(c.list)->currentText(),
                      QString::fromUtf8(language ? c.english : c.chinese))
                << c.list;
        }
    }
}

TEST_F(TimerWindowsTest, PowerOnIsStoredForTheSelectionAndListedInEitherLanguage) {
    open();
    // The start and end stored below are 2, 3 both times, so a single screen is addressed.
    console->grid().setSelection({2, 1, 2, 1}); // row 2, column 3
    box("ComboBox6")->setCurrentIndex(4);       // every week
    box("ComboBox3")->setCurrentIndex(3);       // Wednesday
    box("ComboBox1")->setCurrentIndex(8);
    box("ComboBox2")->setCurrentIndex(30);
    click("BitBtn1");
    EXPECT_EQ(lines(), QStringList{QStringLiteral(
                           "每周重复 星期三 8时30分0秒 起始地址(32) 结束地址(32) 开机 NO.0 ")});
    EXPECT_EQ(window->statusText(4), QStringLiteral("定时任务 NO.0 已添加"));
    // Year and month come from the clock, and day 30 from the day box's default index 29. Weekday
    // 3 is Wednesday and kind 4 every week. Command 0x10 with parameter 1 is the power-on line of
    // the list.
    const std::pair<const char*, int> keys[] = {
        {"TimerSystem.bEnable", 1},      {"TimerSystem.wYear", 2024},
        {"TimerSystem.wMonth", 5},       {"TimerSystem.wDay", 30},
        {"TimerSystem.wDayOfWeek", 3},   {"TimerSystem.wHour", 8},
        {"TimerSystem.wMinute", 30},     {"TimerSystem.RepeatTimeSel", 4},
        {"TimerSystem.ucWallStartH", 2}, {"TimerSystem.ucWallStartL", 3},
        {"TimerSystem.ucWallEndH", 2},   {"TimerSystem.ucWallEndL", 3},
        {"TimerSystem.ucCommand", 0x10}, {"TimerSystem.ucCommandParameter", 1},
    };
    for (const auto& [key, value] : keys)
        EXPECT_EQ(stored("NO.0", key), value) << key;

    window->SetLanguage(1);
    EXPECT_EQ(lines(),
              QStringList{QStringLiteral("Every Week Wednesday 8Hour 30Minute 0Second  "
                                         "Start Address(32) End address(32) PowerOn NO.0 ")});
    // BitBtn2 adds the power-off task into the next free slot, 1, and selects its line.
    click("BitBtn2");
    EXPECT_EQ(lines().value(1), QStringLiteral("Every Week Wednesday 8Hour 30Minute 0Second  "
                                               "Start Address(32) End address(32) PowerOff NO.1 "));
    EXPECT_EQ(window->statusText(4), QStringLiteral("Timer task NO.1 added"));
    EXPECT_EQ(tasks()->currentRow(), 1);
}

TEST_F(TimerWindowsTest, DeleteFreesTheSlotTheSelectedLineNames) {
    open(taskIn(7) + taskIn(12));
    // Nothing chosen: nothing deleted, and the status bar says why.
    click("BitBtn4");
    EXPECT_EQ(lines().size(), 2);
    EXPECT_EQ(window->statusText(4), QStringLiteral("请先选择要删除的定时任务"));

    // Row 1 is NO.12: the list is in slot order.
    tasks()->setCurrentRow(1);
    click("BitBtn4");
    EXPECT_EQ(lines(), QStringList{QStringLiteral(
                           "每天重复 6时0分0秒 起始地址(11) 结束地址(11) 开机 NO.7 ")});
    EXPECT_EQ(stored("NO.12", "TimerSystem.bEnable"), 0);
    EXPECT_EQ(stored("NO.12", "TimerSystem.wHour"), 6) << "only the flag is rewritten";
    EXPECT_EQ(stored("NO.7", "TimerSystem.bEnable"), 1);
    // The console's table in memory is cleared along with the file's flag.
    EXPECT_EQ(console->state().timers[12].bEnable, 0);
    EXPECT_EQ(window->statusText(4), QStringLiteral("定时任务 NO.12 已删除"));
    // The current row becomes -1 after a delete, so a second click deletes nothing.
    EXPECT_EQ(tasks()->currentRow(), -1) << "a second click must not delete the next line";
}

TEST_F(TimerWindowsTest, TheSwitchIsWrittenAtOnce) {
    open();
    auto* onOff = in<QCheckBox>(timer, "CheckBox1");
    EXPECT_EQ(onOff->text(), QStringLiteral("ON / OFF"));
    EXPECT_FALSE(onOff->isChecked());
    for (bool on : {true, false}) {
        onOff->click();
        // Reading with the opposite default makes a missing key fail the check.
        EXPECT_EQ(store->open().readBool("TimerSystem", "Enable", !on), on);
        EXPECT_EQ(console->timers().enabled(), on);
        EXPECT_EQ(window->statusText(4),
                  on ? QStringLiteral("定时系统已开启") : QStringLiteral("定时系统已关闭"));
    }
}

TEST_F(TimerWindowsTest, AnUnsavedPlanIsRefusedWithAMessageAndASavedOneIsScheduled) {
    // Wall_Mode2_En turns on the plans that ComboBox7 chooses.
    open("[Wall]\nWall_Mode2_En=1\n");
    struct Case {
        int language;
        const char *title, *text;
    };
    // The refusal is checked in both languages: a plain message box, the same text in the status
    // bar, no line and nothing stored.
    for (const Case& c :
         {Case{0, "错误提示", "没有保存此预案"}, Case{1, "Error", "Do not save this plan!"}}) {
        window->SetLanguage(c.language);
        messages.clear();
        box("ComboBox7")->setCurrentIndex(0);
        click("BitBtn3");
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].icon, Modal::Icon::Plain);
        EXPECT_EQ(messages[0].title, QString::fromUtf8(c.title));
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.text));
        EXPECT_EQ(window->statusText(4), QString::fromUtf8(c.text));
        EXPECT_TRUE(lines().isEmpty());
        EXPECT_EQ(stored("NO.0", "TimerSystem.bEnable"), -1) << "nothing stored";
    }
    messages.clear();
    // Plan index 2 is accepted; the list shows it as Plan[3] and the console's current plan
    // becomes 2.
    box("ComboBox7")->setCurrentIndex(2);
    click("BitBtn3");
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_THAT(lines().value(0).toStdString(), testing::EndsWith(" Plan[3] NO.0 "));
    EXPECT_EQ(stored("NO.0", "TimerSystem.ucCommand"), 0xCA);
    EXPECT_EQ(console->plans().current(), 2);
}

TEST_F(TimerWindowsTest, AFullTableSaysSoInTheStatusBarOnly) {
    QByteArray all;
    // Every slot from 0 to kTimerSlots - 1 is taken, so BitBtn1 finds no free slot.
    for (int slot = 0; slot < kTimerSlots; ++slot)
        all += taskIn(slot);
    open(all);
    const QStringList before = lines();
    const QByteArray file = readFile();
    click("BitBtn1");
    EXPECT_EQ(lines(), before);
    // The file is compared byte for byte, so a refused add writes nothing at all.
    EXPECT_EQ(readFile(), file);
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(window->statusText(4), QStringLiteral("50 个定时任务已全部使用"));
}

// ---- The serial display window and the tick ---------------------------------

TEST_F(TimerWindowsTest, TheDisplayStartsOpenInCharactersAndItsMenuSaysEachStep) {
    open();
    EXPECT_EQ(display->windowTitle(), QStringLiteral("串口信息显示窗口"));
    EXPECT_EQ(memo()->toPlainText(), QStringLiteral("<Open>\n<Char>"));
    EXPECT_TRUE(memo()->isReadOnly());
    struct Step {
        const char* item;
        const char* memo;
        bool displayOn, characters;
    };
    // Each menu item appends its marker to the memo, except N2, which empties it. N1 disables the
    // memo and stops the display, N0 starts it again, N3 and N4 switch between hex and characters.
    const Step steps[] = {
        {"N3", "<Open>\n<Char>\n<Hex>", true, false},
        {"N1", "<Open>\n<Char>\n<Hex>\n<Close>", false, false},
        {"N0", "<Open>\n<Char>\n<Hex>\n<Close>\n<Open>", true, false},
        {"N4", "<Open>\n<Char>\n<Hex>\n<Close>\n<Open>\n<Char>", true, true},
        {"N2", "", true, true},
    };
    for (const Step& s : steps) {
        const QString before = window->statusText(4);
        menu(s.item);
        EXPECT_EQ(memo()->toPlainText(), QLatin1String(s.memo)) << s.item;
        EXPECT_EQ(console->tick().displayOn(), s.displayOn) << s.item;
        EXPECT_EQ(memo()->isEnabled(), s.displayOn) << s.item;
        EXPECT_EQ(console->tick().characterMode(), s.characters) << s.item;
        // Every item must change the status bar, whatever it shows.
        EXPECT_NE(window->statusText(4), before) << s.item << " is answered";
    }
    window->SetLanguage(1);
    EXPECT_EQ(display->windowTitle(), QStringLiteral("Com Display Window"));
    const std::pair<const char*, const char*> captions[] = {
        {"N0", "Open"}, {"N1", "Close"}, {"N2", "Clear"}, {"N3", "Hex"}, {"N4", "Char"}};
    for (const auto& [item, caption] : captions)
        EXPECT_EQ(in<QAction>(display, item)->text(), QLatin1String(caption));
}

TEST_F(TimerWindowsTest, ATickEchoesTheWallLinkAsCharactersOrHexOnlyWhileTheDisplayIsOpen) {
    open();
    // In character mode the reply is appended as it is, after the opening markers.
    trace->queueReply(kWallLink, "OK\x01");
    window->Timer1Timer();
    EXPECT_EQ(memo()->toPlainText(), QStringLiteral("<Open>\n<Char>\nOK\x01"));

    menu("N3");
    trace->queueReply(kWallLink, "OK\x01");
    window->Timer1Timer();
    // In hex mode each byte becomes two digits and a space: "OK\x01" gives 4F 4B 01.
    EXPECT_THAT(memo()->toPlainText().toStdString(), testing::EndsWith("<Hex>\n4F 4B 01 "));

    // Closed, the link is not read: the package waits for the next open.
    menu("N1");
    // With the display closed the tick leaves this reply queued. After N0 it is read and shown in
    // hex, the mode chosen earlier.
    trace->queueReply(kWallLink, "\x7F");
    window->Timer1Timer();
    EXPECT_THAT(memo()->toPlainText().toStdString(), testing::EndsWith("<Close>"));
    menu("N0");
    window->Timer1Timer();
    EXPECT_THAT(memo()->toPlainText().toStdString(), testing::EndsWith("<Open>\n7F "));
}

TEST_F(TimerWindowsTest, ARemoteRecallAndAFiredTaskAreSaidInTheStatusBar) {
    // Every minute at second 5: power on for rows and columns 1 … 2.
    open("[TimerSystem]\nEnable=1\n[NO.3]\nTimerSystem.bEnable=1\nTimerSystem.wIndex=3\n"
         "TimerSystem.wSecond=5\nTimerSystem.RepeatTimeSel=1\nTimerSystem.ucWallEndH=2\n"
         "TimerSystem.ucWallEndL=2\n[Wall]\nWall_Mode2_En=1\n");
    // At 10:00:00 the task is not due. It arms, and nothing is sent.
    window->Timer1Timer(); // second 0: the task arms
    EXPECT_EQ(window->statusText(5), QStringLiteral("2024-05-31 10:00:00"));
    trace->clear();
    // Five seconds on, the tick sends the task's power-on frame with no pause around it.
    trace->advance(5000);
    window->Timer1Timer();
    EXPECT_EQ(window->statusText(5), QStringLiteral("2024-05-31 10:00:05"));
    EXPECT_EQ(trace->lines(), QStringList{QStringLiteral("write 1 FB B0 11 22 10 01 AE")});
    EXPECT_EQ(window->statusText(4), QStringLiteral("定时任务 NO.3 已发送: 开机"));

    struct Case {
        int plan;
        const char* said;
    };
    // Plan 2 is said as 预案 3. Plan 5 is said as unsaved and not called, yet the console's current
    // plan still becomes the one asked for in both cases.
    for (const Case& c :
         {Case{2, "远程调用预案 3"}, Case{5, "远程调用预案 6：该预案未保存，未调用"}}) {
        trace->queueReply(kWallLink, remoteRecallFrame(std::uint8_t(c.plan)));
        window->Timer1Timer();
        EXPECT_EQ(window->statusText(4), QString::fromUtf8(c.said));
        EXPECT_EQ(console->plans().current(), c.plan);
    }
}

} // namespace
