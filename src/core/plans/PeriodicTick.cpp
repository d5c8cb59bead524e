/*
 * Drives the periodic tick: it reads the wall link for remote recall frames and fires due timer
 * tasks by comparing a clock value with each task's target through a per-slot latch. decideTask is
 * pure: tick passes it the slot's latch from latches_ and stores the returned latch back. As a
 * result, a task fires once when C reaches T after C was seen below T. runTask recalls the plan if
 * the task asks for one, sends the task's screen frame, adds the matrix follow-up and a pause for
 * plan recalls, and then clears one-shot tasks in memory and in the file.
 */
#include "PeriodicTick.h"

#include <QScopeGuard>

#include "PlanRecall.h"
#include "PlanStore.h"
#include "app/SettingsStore.h"
#include "matrix/MatrixPort.h"
#include "matrix/MatrixProtocol.h"
#include "serial/DeviceIo.h"

namespace wall {

namespace {

constexpr char kRecallHead[] = {char(0xFA), char(0xF5), 'R', 'e', 'c', 'a', 'l', 'l'};
constexpr char kRecallEnd = 0x2E;

// A frame needs kRemoteRecallLength bytes from j, so with m = 10 only j = 0 can match. Byte 8 is
// the plan and byte 9 must be the end byte.
bool recallFrameAt(const char* bytes, int m, int j) {
    if (j + kRemoteRecallLength > m)
        return false;
    for (int k = 0; k < int(sizeof kRecallHead); ++k)
        if (bytes[j + k] != kRecallHead[k])
            return false;
    return bytes[j + 9] == kRecallEnd;
}

// The VGA and AV protocols whose switchers take the follow-up frame after a
// scheduled recall: SISO, HOKUTO, ACV (VGA) and SISO, ACV (AV).
bool followsUp(MatrixKind kind, int company) {
    if (kind == MatrixKind::VGA)
        return company == 27 || company == 37 || company == 66;
    // Any kind other than VGA is checked against the AV list.
    return company == 22 || company == 84;
}

} // namespace

QByteArray remoteRecallFrame(std::uint8_t plan) {
    QByteArray f(kRecallHead, sizeof kRecallHead);
    f.append(char(plan));
    f.append(kRecallEnd);
    return f;
}

// QDate::dayOfWeek runs from 1 (Monday) to 7 (Sunday); % 7 maps Sunday to 0 and leaves the other
// days unchanged.
Moment Moment::of(const QDateTime& t) {
    const QDate d = t.date();
    const QTime tm = t.time();
    return {d.year(), d.month(), d.day(), tm.hour(), tm.minute(), tm.second(), d.dayOfWeek() % 7};
}

// Kind 1 gives the seconds within the minute, kind 2 within the hour, kind 3 within the day, and
// kind 4 within a week counted from the weekday. At 01:02:03, kind 3 gives (1×60+2)×60+3 = 3723.
// Kinds 5, 0 and 6 multiply the 1-based day and month, so their values never start at zero. The
// task side is computed the same way, so the comparison still holds.
std::uint32_t currentValue(int kind, const Moment& n) {
    using U = std::uint32_t;
    const U s = U(n.second), mi = U(n.minute), h = U(n.hour);
    switch (kind) {
    case 1:
        return s;
    case 2:
        return mi * 60 + s;
    case 3:
        return (h * 60 + mi) * 60 + s;
    case 4:
        return ((U(n.weekday) * 24 + h) * 60 + mi) * 60 + s;
    case 5:
        return ((U(n.day) * 24 + h) * 60 + mi) * 60 + s;
    default: // 0 and 6
        return (((U(n.month) * 30 + U(n.day)) * 24 + h) * 60 + mi) * 60 + s;
    }
}

// The task's own moment, measured the same way as the clock's.
std::uint32_t targetValue(const TimerSystem& t) {
    return currentValue(t.RepeatTimeSel, Moment{t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute,
                                                t.wSecond, t.wDayOfWeek});
}

// Latch 1 means armed: C was seen below T. Take a daily task at 08:00, so T = 28800. At 07:59:59,
// C = 28799 arms it. At 08:00:00, C = 28800 fires it and disarms it. It stays disarmed until after
// midnight, when C drops below T again.
TaskDecision decideTask(const TimerSystem& task, const Moment& now, std::uint8_t latch) {
    const int kind = task.RepeatTimeSel;
    if (kind < 0 || kind > 6)
        return {false, latch};
    const std::uint32_t c = currentValue(kind, now);
    const std::uint32_t t = targetValue(task);
    // One-shot tasks compare years first. An earlier year fires only if the task is already armed,
    // and a later year always arms it.
    if (kind == 0) {
        if (task.wYear < now.year)
            return latch == 1 ? TaskDecision{true, 0} : TaskDecision{false, latch};
        if (task.wYear > now.year)
            return {false, 1};
        if (c >= t && latch == 1)
            return {true, 0};
        if (c < t && latch == 0)
            return {false, 1};
        return {false, latch};
    }
    if (c >= t && latch == 1)
        return {true, 0};
    // With T = 0, C can never be below T. C = 0 therefore arms the latch instead, and the next
    // tick, with C still 0 or later, fires.
    if (latch == 0 && (c < t || (c == 0 && t == 0)))
        return {false, 1};
    return {false, latch};
}

namespace {
QByteArray bytes(std::initializer_list<char> list) {
    return QByteArray(list.begin(), qsizetype(list.size()));
}
} // namespace

// Start and end combine the H and L bytes as H×16+L modulo 256, so H 2 and L 3 give 0x23. Form 2
// sends the four bytes separately, form 1 adds a 0x00 byte before the end byte, and any other form
// uses the seven-byte layout.
QByteArray PeriodicTick::taskFrame(const TimerSystem& t, int cmdForm) {
    const char s = char((t.ucWallStartH * 16 + t.ucWallStartL) % 256);
    const char e = char((t.ucWallEndH * 16 + t.ucWallEndL) % 256);
    const char code = char(t.ucCommand);
    const char value = char(t.ucCommandParameter);
    switch (cmdForm) {
    case 1:
        return bytes({char(0xFB), char(0xB1), s, e, code, value, 0x00, char(0xAE)});
    case 2:
        return bytes({char(0xFB), char(0xB0), char(t.ucWallStartH), char(t.ucWallStartL),
                      char(t.ucWallEndH), char(t.ucWallEndL), code, value, char(0xAE)});
    default:
        return bytes({char(0xFB), char(0xB0), s, e, code, value, char(0xAE)});
    }
}

QByteArray PeriodicTick::followUpFrame() {
    // These are the same bytes as the routing preamble that InputRouting sends.
    return QByteArray::fromHex("F200002200010023");
}

// plan is 0-based. The recall result is dropped, and the pause runs whether or not anything was
// recalled.
void PeriodicTick::recall(int plan) {
    console_.plans().setCurrent(plan);
    // An unsaved plan recalls nothing; nobody is told.
    (void)console_.planRecall().matrixRecallyPlan();
    console_.io().pacer().pause(kRecallPauseMs);
}

void PeriodicTick::setDisplayOn(bool on) {
    // Input is dropped only on the switch from off to on. Setting the flag on while it is already
    // on keeps what is waiting.
    if (on && !display_)
        console_.io().link(kWallLink).discardInput();
    display_ = on;
}

PeriodicTick::Report PeriodicTick::tick() {
    Report report;
    // The time is taken before the re-entry check, so even a skipped tick reports when it
    // happened. The scope guard clears ticking_ on every return path.
    report.at = console_.io().clock().now();
    if (ticking_)
        return report;
    ticking_ = true;
    const auto done = qScopeGuard([this] { ticking_ = false; });
    // The input watch runs even when the timer system is disabled.
    if (display_)
        watchInput(report);
    if (!console_.state().settings.timerSystemEnabled)
        return report;
    const Moment now = Moment::of(report.at);
    TimerTable& table = console_.state().timers;
    for (int i = 0; i < kTimerSlots; ++i) {
        const TimerSystem& task = table[size_t(i)];
        // Disabled slots keep their latch untouched, so a task that is enabled again resumes with
        // its old latch.
        if (task.bEnable != 1)
            continue;
        const TaskDecision d = decideTask(task, now, latches_[size_t(i)]);
        latches_[size_t(i)] = d.latch;
        if (d.fires)
            runTask(i, report);
    }
    return report;
}

void PeriodicTick::watchInput(Report& report) {
    char buffer[kReceiveBuffer];
    const int m = console_.io().link(kWallLink).readPackage(buffer, kReceiveBuffer);
    if (m <= 0)
        return;
    report.received = QByteArray(buffer, m);
    QString line;
    for (int j = 0; j < m; ++j) {
        // Every offset is tested, so several frames in one read each trigger a recall. The frame's
        // bytes also appear on the display line.
        if (recallFrameAt(buffer, m, j)) {
            const int plan = std::uint8_t(buffer[j + 8]);
            // Only plans 1 … 48 exist; any other number recalls nothing.
            if (plan < kPlanCount) {
                recall(plan);
                report.recalled.push_back(plan);
            } else {
                report.noSuchPlan.push_back(plan);
            }
        }
        const std::uint8_t b = std::uint8_t(buffer[j]);
        if (characters_)
            line += QChar(char16_t(b));
        else
            line += QStringLiteral("%1 ").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    }
    report.memoLines.append(line);
}

void PeriodicTick::runTask(int slot, Report& report) {
    ConsoleState& state = console_.state();
    TimerSystem& task = state.timers[size_t(slot)];
    DeviceIo& io = console_.io();
    report.fired.push_back(slot);
    const bool planRecall = task.ucCommand == kPlanRecallCode;
    // Plans are numbered 1 … 48 in a task; 0 and higher numbers recall
    // nothing, but the task's screen frame still goes out.
    if (planRecall && task.ucCommandParameter >= 1 && task.ucCommandParameter <= kPlanCount)
        recall(task.ucCommandParameter - 1);

    io.link(kWallLink).write(taskFrame(task, state.settings.CmdForm));

    if (planRecall) {
        if (state.matrix.matrixUse != 0) {
            // VGA is tried first, and the loop stops after the first kind that follows up, so each
            // recall sends at most one follow-up frame. A company with no protocol entry uses the
            // kind's default port rule.
            for (MatrixKind kind : {MatrixKind::VGA, MatrixKind::AV}) {
                const int company = state.matrix.settings(kind).company;
                if (!followsUp(kind, company))
                    continue;
                const MatrixProtocol* protocol = findMatrixProtocol(kind, company);
                const PortRule rule = protocol ? portRule(kind, *protocol) : defaultPortRule(kind);
                io.pacer().pause(kFollowUpPauseMs);
                io.link(matrixPort(rule, state.routing)).write(followUpFrame());
                break;
            }
        }
        io.pacer().pause(kRecallPauseMs);
    }

    // A one-shot task is disabled after it fires. Only its bEnable key is rewritten, and a failed
    // write is reported but does not undo the change in memory.
    if (task.RepeatTimeSel == 0) {
        task.bEnable = 0;
        SettingsScope ini = console_.settings().open();
        ini.writeInt(indexedKey("NO.", slot), "TimerSystem.bEnable", 0);
        QString error;
        if (!ini.release(&error))
            console_.settings().reportError(error);
    }
}

} // namespace wall
