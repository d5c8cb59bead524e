// wallctl timer … and wallctl --trace serve, in-process on the virtual clock.
#include "WallctlFixture.h"

#include <gmock/gmock.h>

using namespace wall;
using ::testing::HasSubstr;

namespace {

// Fixes the fixture's `today`, and `timer add` takes its default date and weekday from it. Slot 0
// below stores 2026-12-11 with weekday 5.
class TimerCommandsTest : public test::WallctlFixture {
protected:
    TimerCommandsTest() { today = QDateTime(QDate(2026, 12, 11), QTime(10, 0)); } // a Friday

    // The arguments go to run unchanged: no --settings is added here, unlike the pop tests.
    Run wallctl(std::initializer_list<const char*> args) {
        QStringList list;
        for (const char* a : args)
            list << QString::fromUtf8(a);
        return run(list);
    }
    // Keys inside a slot's section carry this prefix, e.g. "TimerSystem.wYear=".
    static QString key(const char* field) {
        return QStringLiteral("TimerSystem.%1=").arg(QLatin1String(field));
    }
    // The value of one key of slot `slot` in the file, or empty.
    QString stored(int slot, const char* field) {
        // Finds the "[NO.n]" header and cuts the text up to the next '['. The search starts one
        // past the header so that its own bracket is skipped. Within that part it takes the rest
        // of the key's line, trimmed. The closing bracket in the header keeps "[NO.1]" from
        // matching "[NO.10]".
        const QString text = QString::fromUtf8(readFile());
        const qsizetype section = text.indexOf(QStringLiteral("[NO.%1]").arg(slot));
        if (section < 0)
            return {};
        const qsizetype end = text.indexOf(u'[', section + 1);
        const QString body = text.mid(section, end < 0 ? -1 : end - section);
        const QString k = key(field);
        const qsizetype at = body.indexOf(k);
        return at < 0 ? QString() : body.mid(at + k.size()).section(u'\n', 0, 0).trimmed();
    }
};

TEST_F(TimerCommandsTest, AddListDeleteAndSwitchAsTheDialogDoes) {
    writeFile("[SETTING]\nRow=3\nCol=3\n");
    struct Step {
        std::initializer_list<const char*> args;
        const char* out;
    };
    // Runs in order against one file, so slot numbers depend on the steps before. After slot 1 is
    // deleted, the year task takes NO.1 again and the list prints it between NO.0 and NO.2.
    const Step steps[] = {
        // Defaults as the dialog opens: today, 00:00:00, every day; the
        // address part shows the column before the row.
        {{"--select", "2:3", "timer", "add", "power-on"},
         "每天重复 0时0分0秒 起始地址(32) 结束地址(32) 开机 NO.0 \n"},
        // The 31st selects day 30; the weekday is the date's own.
        {{"timer", "add", "custom", "c9", "1", "--repeat", "once", "--date", "2027-01-31", "--time",
          "08:05:09"},
         "不重复 2027-1-30 星期日 8:5:9 起始地址(11) 结束地址(33) C9[01] NO.1 \n"},
        {{"timer", "add", "custom", "ZZ", "1", "--repeat", "week", "--weekday", "2"},
         "每周重复 星期二 0时0分0秒 起始地址(11) 结束地址(33) 00[01] NO.2 \n"},
        {{"timer", "add", "power-off", "--repeat", "minute", "--time", "00:00:30"},
         "每分钟重复 30秒 起始地址(11) 结束地址(33) 关机 NO.3 \n"},
        {{"timer", "delete", "1"}, ""},
        // The freed slot is taken again; the list stays in slot order.
        {{"timer", "add", "power-on", "--repeat", "year", "--date", "2027-02-01"},
         "每年重复 2月1日0时0分0秒 起始地址(11) 结束地址(33) 开机 NO.1 \n"},
        {{"timer", "list"},
         "每天重复 0时0分0秒 起始地址(32) 结束地址(32) 开机 NO.0 \n"
         "每年重复 2月1日0时0分0秒 起始地址(11) 结束地址(33) 开机 NO.1 \n"
         "每周重复 星期二 0时0分0秒 起始地址(11) 结束地址(33) 00[01] NO.2 \n"
         "每分钟重复 30秒 起始地址(11) 结束地址(33) 关机 NO.3 \n"},
        {{"timer", "on"}, ""},
    };
    // Every step must exit 0; stderr is shown on failure.
    for (const Step& s : steps) {
        const Run r = wallctl(s.args);
        EXPECT_EQ(r.code, 0) << s.out << r.err.toStdString();
        EXPECT_EQ(r.out, QString::fromUtf8(s.out));
    }
    EXPECT_EQ(stored(0, "wYear"), QStringLiteral("2026"));
    EXPECT_EQ(stored(0, "wMonth"), QStringLiteral("12"));
    EXPECT_EQ(stored(0, "wDay"), QStringLiteral("11"));
    EXPECT_EQ(stored(0, "wDayOfWeek"), QStringLiteral("5"));
    // Selecting 2:3 is stored as row 2 in the high byte and column 3 in the low byte, and listed
    // as address (32).
    EXPECT_EQ(stored(0, "ucWallStartH"), QStringLiteral("2"));
    EXPECT_EQ(stored(0, "ucWallStartL"), QStringLiteral("3"));
    // The custom command "ZZ" is stored as 0 with parameter 1, listed as "00[01]".
    EXPECT_EQ(stored(2, "ucCommand"), QStringLiteral("0"));
    EXPECT_EQ(stored(2, "ucCommandParameter"), QStringLiteral("1"));
    EXPECT_THAT(QString::fromUtf8(readFile()).toStdString(), HasSubstr("[TimerSystem]\nEnable=1"));

    // Delete writes the flag alone; the other keys stay in the file.
    EXPECT_EQ(wallctl({"timer", "delete", "3"}).code, 0);
    EXPECT_EQ(stored(3, "bEnable"), QStringLiteral("0"));
    EXPECT_EQ(stored(3, "wSecond"), QStringLiteral("30"));
    // A slot whose flag is already 0 counts as empty, so a second delete is refused with exit 1.
    const Run again = wallctl({"timer", "delete", "3"});
    EXPECT_EQ(again.code, 1);
    EXPECT_EQ(again.err, QStringLiteral("Refused: slot NO.3 holds no task.\n"));

    // The file's language is the list's.
    writeFile(readFile() + "[SETTING]\nLanguage=1\n");
    // With Language=1 the same tasks list in English. NO.3 is gone, because its flag is 0 even
    // though its other keys stay in the file.
    EXPECT_EQ(wallctl({"timer", "list"}).out,
              QStringLiteral("Every Day 0Hour 0Minute 0Second  Start Address(32) End "
                             "address(32) PowerOn NO.0 \n"
                             "Every Year 2Month 1Day 0Hour 0Minute 0Second  Start Address(11) "
                             "End address(33) PowerOn NO.1 \n"
                             "Every Week Tuesday 0Hour 0Minute 0Second  Start Address(11) End "
                             "address(33) 00[01] NO.2 \n"));
}

TEST_F(TimerCommandsTest, RefusalsAndBadArgumentsChangeNothing) {
    // A full table and an unsaved plan are refused (exit 1); bad arguments
    // are said (exit 2). The file stays as it was in every case.
    QByteArray full = "[TimerSystem]\nEnable=false\n";
    // All 50 slots have a nonzero flag, slot 7 with 2 rather than 1, and the table still counts as
    // full.
    for (int slot = 0; slot < 50; ++slot)
        full += "[NO." + QByteArray::number(slot) +
                "]\nTimerSystem.bEnable=" + (slot == 7 ? "2" : "1") + "\n";
    struct Case {
        QByteArray settings;
        std::initializer_list<const char*> args;
        int code;
        const char* err;
    };
    const Case cases[] = {
        {full, {"timer", "add", "power-on"}, 1, "Refused: All 50 timer tasks are in use.\n"},
        {{}, {"timer", "add", "plan", "4"}, 1, "Refused: Do not save this plan!\n"},
        {{}, {"timer", "add", "plan", "49"}, 2, "Bad plan \"49\": a number 1-48.\n"},
        {{}, {"timer", "add", "custom", "", "1"}, 1, "Refused: ucCommand or Parameter is NULL!\n"},
        {{},
         {"timer", "add", "power-on", "--date", "2026-02-30"},
         2,
         "Bad --date \"2026-02-30\": a date YYYY-MM-DD.\n"},
        {{},
         {"timer", "add", "power-on", "--time", "8:61:00"},
         2,
         "Bad --time \"8:61:00\": a time hh:mm:ss.\n"},
        {{},
         {"timer", "add", "power-on", "--repeat", "fortnight"},
         2,
         "Bad --repeat \"fortnight\": once, minute, hour, day, week, month or year.\n"},
        {{},
         {"timer", "add", "power-on", "--weekday", "7"},
         2,
         "Bad --weekday \"7\": 0 (Sunday) to 6 (Saturday).\n"},
        {{},
         {"timer", "delete", "50"},
         2,
         "Bad slot \"50\": a number 0-49, as a task line ends (NO.n).\n"},
    };
    for (const Case& c : cases) {
        // Cases without settings get a minimal file, so the comparison after the run always has
        // text to check.
        const QByteArray before =
            c.settings.isEmpty() ? QByteArray("[SETTING]\nRow=2\n") : c.settings;
        writeFile(before);
        const Run r = wallctl(c.args);
        EXPECT_EQ(r.code, c.code) << c.err;
        EXPECT_EQ(r.err, QString::fromUtf8(c.err));
        // The file must be byte for byte as written, for refusals and for bad arguments alike.
        EXPECT_EQ(readFile(), before) << c.err;
    }
}

// A room with a daily power-on at 08:00:00, a one-shot power-off at
// 08:00:02 and plan 3 saved; the timer system on.
const QByteArray kSchedule = "[SETTING]\nRow=3\nCol=3\n[TimerSystem]\nEnable=1\n"
                             "[Wall]\nWall_Mode2_En=1\n"
                             "[NO.0]\nTimerSystem.bEnable=1\nTimerSystem.RepeatTimeSel=3\n"
                             "TimerSystem.wHour=8\nTimerSystem.ucWallEndH=3\n"
                             "TimerSystem.ucWallEndL=3\n"
                             "[NO.4]\nTimerSystem.bEnable=1\nTimerSystem.RepeatTimeSel=0\n"
                             "TimerSystem.wYear=2026\nTimerSystem.wMonth=12\nTimerSystem.wDay=12\n"
                             "TimerSystem.wDayOfWeek=6\n"
                             "TimerSystem.wHour=8\nTimerSystem.wSecond=2\n"
                             "TimerSystem.ucWallEndH=3\nTimerSystem.ucWallEndL=3\n"
                             "TimerSystem.ucCommandParameter=0\n";

// The clock ticks every 100 ms from 07:59:59. At 08:00:00.000 slot 0 (RepeatTimeSel 3, listed as
// every day) fires power-on, frame 10 01, on 11-33. The package received at .050 is handled on the
// .100 tick as a recall of plan 3. The one at 08:00:01 has only four bytes and recalls nothing. At
// 08:00:02 the one-shot slot 4, with parameter 0, fires power-off, frame 10 00.
TEST_F(TimerCommandsTest, TracedServicePrintsEachTicksFramesAfterItsMoment) {
    writeFile(kSchedule);
    const Run r = trace(kSchedule, {"serve", "--from", "2026-12-12 07:59:59", "--until",
                                    "2026-12-12 08:00:03", "--hex", "--receive",
                                    "2026-12-12 08:00:00.050 FA F5 52 65 63 61 6C 6C 02 2E",
                                    "--receive", "2026-12-12 08:00:01 FA F5 52 65"});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    // The remote recall waits 200 ms, so the next tick comes 200 ms later
    // rather than 100; a recall frame that is not whole recalls nothing.
    EXPECT_EQ(r.out.toStdString(),
              "at 2026-12-12 08:00:00.000\n"
              "2026-12-12 08:00:00 task fired: 每天重复 8时0分0秒 起始地址(11) 结束地址(33) 开机 "
              "NO.0\n"
              "write 1 FB B0 11 33 10 01 AE\n"
              "at 2026-12-12 08:00:00.100\n"
              "2026-12-12 08:00:00 received FA F5 52 65 63 61 6C 6C 02 2E \n"
              "2026-12-12 08:00:00 remote recall of plan 3 (模式3)\n"
              "pause 200\n"
              "2026-12-12 08:00:01 received FA F5 52 65 \n"
              "at 2026-12-12 08:00:02.000\n"
              "2026-12-12 08:00:02 task fired: 不重复 2026-12-12 星期六 8:0:2 起始地址(11) "
              "结束地址(33) 关机 NO.4\n"
              "write 1 FB B0 11 33 10 00 AE\n");
    // The file is checked after trace has run with the same text.
    EXPECT_EQ(readFile(), kSchedule) << "a preview leaves the file as it is";
}

// Each bad range exits 2 with its message alone and nothing on stdout.
TEST_F(TimerCommandsTest, TracedServiceRefusesABadRange) {
    struct Case {
        std::vector<const char*> args;
        const char* err;
    };
    const Case cases[] = {
        {{"serve", "--from", "2026-12-12 08:00:00"},
         "serve with --trace needs --from and --until (\"YYYY-MM-DD hh:mm:ss\").\n"},
        {{"serve", "--from", "2026-12-12 8:00", "--until", "2026-12-12 09:00:00"},
         "Bad --from \"2026-12-12 8:00\": a moment \"YYYY-MM-DD hh:mm:ss\".\n"},
        {{"serve", "--from", "2026-12-12 09:00:00", "--until", "2026-12-12 08:00:00"},
         "--from 2026-12-12 09:00:00 is after --until 2026-12-12 08:00:00.\n"},
        {{"serve", "--from", "2026-01-01 00:00:00", "--until", "2027-01-01 00:00:01"},
         "The range from 2026-01-01 00:00:00 to 2027-01-01 00:00:01 is over a year; preview at "
         "most a year at a time.\n"},
    };
    for (const Case& c : cases) {
        const Run r = trace(kSchedule, c.args);
        EXPECT_EQ(r.code, 2) << c.err;
        EXPECT_EQ(r.err, QString::fromUtf8(c.err));
        EXPECT_TRUE(r.out.isEmpty());
    }
    // These are refused in turn: a moment with no bytes, a word that is not a moment, a non-hex
    // byte, and a single hex digit.
    for (const char* receive : {"2026-12-12 08:00:00", "tomorrow FA F5", "2026-12-12 08:00:00 FG",
                                "2026-12-12 08:00:00 F"}) {
        const Run r = trace(kSchedule, {"serve", "--from", "2026-12-12 07:59:59", "--until",
                                        "2026-12-12 08:00:03", "--receive", receive});
        EXPECT_EQ(r.code, 2) << receive;
        EXPECT_THAT(r.err.toStdString(), HasSubstr("Bad --receive")) << receive;
    }
    // Packages come with their moments; options go with their own commands.
    const Run reply = trace(kSchedule, {"serve", "--from", "2026-12-12 07:59:59", "--until",
                                        "2026-12-12 08:00:03", "--reply", "FA"});
    // --reply is refused for serve, which takes its packages only through --receive.
    EXPECT_EQ(reply.code, 2);
    EXPECT_THAT(reply.err.toStdString(), HasSubstr("--reply does not go with serve"));
    // An option given with the wrong command exits 2 before anything runs.
    const Run misplaced = trace(kSchedule, {"timer", "list", "--date", "2026-12-12"});
    EXPECT_EQ(misplaced.code, 2);
    EXPECT_EQ(misplaced.err, QStringLiteral("--date goes with timer add only.\n"));

    // The live service runs on the computer's clock.
    const Run live = run(
        {QStringLiteral("serve"), QStringLiteral("--from"), QStringLiteral("2026-12-12 07:59:59")});
    // Without --trace, serve would run on the computer's clock, so --from is refused with exit 2.
    EXPECT_EQ(live.code, 2);
    EXPECT_EQ(live.err, QStringLiteral("--from needs --trace: the live service runs on the "
                                       "computer's clock.\n"));
}

} // namespace
