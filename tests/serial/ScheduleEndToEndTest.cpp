// Remote recalls and scheduled tasks over a pseudo-terminal: the simulated
// wall asks for a plan, and wallctl serve fires a task as a program.
#include "SimulatedWallConsole.h"
#include "plans/PeriodicTick.h"
#include "plans/PlanStore.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <gtest/gtest.h>

using namespace wall;

namespace {

using test::SimulatedWallConsole;

TEST(ScheduleEndToEnd, TheWallAsksForAPlanAndTheConsoleRecallsIt) {
    SimulatedWallConsole on(0, "[SETTING]\nRow=3\nCol=3\n[Wall]\nWall_Mode2_En=1");
    Console& console = *on.console;
    on.sim.sendRemoteRecall(3);

    PeriodicTick::Report report;
    const QDeadlineTimer deadline(5000);
    while (report.recalled.empty() && !deadline.hasExpired()) {
        on.pacer.pause(100); // the window's timer period
        report = console.tick().tick();
    }
    EXPECT_EQ(report.recalled, std::vector<int>{2});
    EXPECT_EQ(report.received, remoteRecallFrame(2));
    EXPECT_EQ(console.plans().current(), 2);
    on.pacer.pause(100);
    EXPECT_TRUE(on.sim.wall().log().isEmpty()) << "a remote recall sends no screen command";
}

// The first line of `process`'s output that contains `text`, within the time.
QString awaitLine(QProcess& process, const QString& text, int ms) {
    const QDeadlineTimer deadline(ms);
    QString seen;
    while (!deadline.hasExpired()) {
        process.waitForReadyRead(100);
        seen += QString::fromUtf8(process.readAllStandardOutput());
        for (const QString& line : seen.split(u'\n'))
            if (line.contains(text))
                return line;
    }
    return {};
}

TEST(ScheduleEndToEnd, ServiceFiresATaskDueAheadAndStopsCleanlyOnSigterm) {
    QTemporaryDir dir;
    const QString link = dir.filePath(QStringLiteral("wall"));
    QProcess sim;
    sim.start(QStringLiteral(WALLSIM_PATH), {QStringLiteral("--link"), link});
    ASSERT_FALSE(awaitLine(sim, QStringLiteral("wallsim:"), 5000).isEmpty());

    // A one-shot power-on for the whole 3 x 3 wall, a few seconds ahead: the
    // service must have ticked once before it to arm it.
    const QDateTime at = QDateTime::currentDateTime().addSecs(5);
    const QString ini = dir.filePath(QStringLiteral("Setting.ini"));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[SETTING]\nRow=3\nCol=3\n[TimerSystem]\nEnable=1\n"
                           "[YbCommDevice1 Com Set]\nPortName=%1\n"
                           "[NO.0]\nTimerSystem.bEnable=1\nTimerSystem.RepeatTimeSel=0\n"
                           "TimerSystem.wYear=%2\nTimerSystem.wMonth=%3\nTimerSystem.wDay=%4\n"
                           "TimerSystem.wHour=%5\nTimerSystem.wMinute=%6\nTimerSystem.wSecond=%7\n"
                           "TimerSystem.ucWallEndH=3\nTimerSystem.ucWallEndL=3\n")
                .arg(link)
                .arg(at.date().year())
                .arg(at.date().month())
                .arg(at.date().day())
                .arg(at.time().hour())
                .arg(at.time().minute())
                .arg(at.time().second())
                .toUtf8());
    f.close();

    QProcess serve;
    serve.start(QStringLiteral(WALLCTL_PATH),
                {QStringLiteral("--settings"), ini, QStringLiteral("serve")});
    EXPECT_EQ(awaitLine(sim, QStringLiteral("frame"), 15000),
              QStringLiteral("frame FB B0 11 33 10 01 AE"));
    serve.terminate(); // SIGTERM
    ASSERT_TRUE(serve.waitForFinished(5000));
    EXPECT_EQ(serve.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(serve.exitCode(), 0) << serve.readAllStandardError().constData();
    EXPECT_TRUE(serve.readAllStandardOutput().contains(" task fired: "));

    // The fired one-shot task is freed in the file, the rest of it kept.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_TRUE(text.contains("[NO.0]\nTimerSystem.bEnable=0\n")) << text.constData();
    EXPECT_TRUE(text.contains(QByteArray(QByteArray("PortName=") + link.toUtf8())))
        << text.constData();
    sim.terminate();
    sim.waitForFinished(5000);
}

} // namespace
