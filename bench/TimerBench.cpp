// The periodic tick with a full day's schedule: one tick with 50 live tasks
// and nothing due, and a week of ticks previewed by wallctl --trace serve.
#include "Wallctl.h"
#include "app/Console.h"
#include "app/SettingsStore.h"
#include "plans/PeriodicTick.h"
#include "serial/TraceIo.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

// 50 live tasks of every periodic kind, spread over the day, the timer
// system on.
QString scheduleFile(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("Setting.ini"));
    wall::SettingsStore store(path);
    wall::SettingsScope ini = store.open();
    ini.writeInt("TimerSystem", "Enable", 1);
    for (int slot = 0; slot < 50; ++slot) {
        const std::string s = "NO." + std::to_string(slot);
        ini.writeInt(s, "TimerSystem.bEnable", 1);
        ini.writeInt(s, "TimerSystem.wIndex", slot);
        ini.writeInt(s, "TimerSystem.RepeatTimeSel", 2 + slot % 5);
        ini.writeInt(s, "TimerSystem.wHour", slot % 24);
        ini.writeInt(s, "TimerSystem.wMinute", (slot * 7) % 60);
        ini.writeInt(s, "TimerSystem.wDayOfWeek", slot % 7);
        ini.writeInt(s, "TimerSystem.wDay", 1 + slot % 30);
        ini.writeInt(s, "TimerSystem.wMonth", 1 + slot % 12);
        ini.writeInt(s, "TimerSystem.ucWallEndH", 3);
        ini.writeInt(s, "TimerSystem.ucWallEndL", 3);
    }
    ini.release();
    return path;
}

void PeriodicTick_FiftyLiveTasksNothingDue(benchmark::State& state) {
    QTemporaryDir dir;
    wall::SettingsStore store(scheduleFile(dir));
    wall::TraceIo io;
    wall::Console console(store, io);
    console.load(dir.path());
    // Ticks within one second in which no task is due: the tasks are armed
    // by the first tick and wait.
    io.setNow(QDateTime(QDate(2026, 12, 12), QTime(0, 0, 30)));
    console.tick().tick();
    for (auto _ : state) {
        const wall::PeriodicTick::Report r = console.tick().tick();
        if (!r.fired.empty())
            state.SkipWithError("a task was due");
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(PeriodicTick_FiftyLiveTasksNothingDue)->Unit(benchmark::kMicrosecond);

void WallctlServe_SevenVirtualDays(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = scheduleFile(dir);
    for (auto _ : state) {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        wall::WallctlEnvironment env;
        env.defaultSettingsPath = path;
        env.executableDir = dir.path();
        QElapsedTimer took;
        took.start();
        const int code = wall::runWallctl(
            {QStringLiteral("wallctl"), QStringLiteral("--trace"), QStringLiteral("serve"),
             QStringLiteral("--from"), QStringLiteral("2026-12-12 00:00:00"),
             QStringLiteral("--until"), QStringLiteral("2026-12-19 00:00:00")},
            outStream, errStream, env);
        if (code != 0)
            state.SkipWithError("serve failed");
        state.counters["seconds"] = double(took.elapsed()) / 1000.0;
        state.counters["output_lines"] = double(out.count(u'\n'));
    }
}
BENCHMARK(WallctlServe_SevenVirtualDays)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
