/*
 * Stands between one wallctl command or the service and the real serial devices: each device gets
 * a GuardedLink, and one GuardedPacer serves all of them. A device's lost signal arrives on its
 * I/O thread. It records the first lost device in lostDevice_ and each link's own loss in
 * service_, guarded by lostMutex_. In Command mode that first loss makes stopped() true, so the
 * links drop writes and the pacer stops waiting. In Service mode open(state) and maintain() say
 * losses and drops as lines and retry wanted closed links every kRetryMs. finish() drains each
 * open device for a bounded time, closes them all, and returns what was not sent.
 */
#include "CliDevices.h"

#include "app/ConsoleState.h"
#include "serial/SerialSettings.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutexLocker>
#include <QTextStream>
#include <QThread>

#include <algorithm>

namespace wall {

namespace {
// The pacer sleeps in steps of this size, so a pause keeps blocking for at most about one slice
// after stopped() turns true.
constexpr int kSliceMs = 10; // how soon a wait notices a lost link
} // namespace

// Forwards to the device until any link is lost; then drops and counts.
class CliDevices::GuardedLink final : public DeviceLink {
public:
    // Neither reference is owned. links_ is declared after devices_ in CliDevices, so the links
    // are destroyed before the devices they point to.
    GuardedLink(SerialDevice& device, const CliDevices& owner) : device_(device), owner_(owner) {}

    bool isOpen() const override { return device_.isOpen(); }
    bool open(const SerialSettings& settings, QString& error) override {
        return device_.open(settings, error);
    }
    void close() override { device_.close(); }
    void write(QByteArrayView bytes) override {
        // In Service mode stopped() is always false, so every write reaches the device; the frames
        // the device drops show in its droppedFrames(), which sayDropped() reports. Empty writes
        // are never counted.
        if (owner_.stopped() && !bytes.isEmpty()) {
            ++stoppedFrames;
            return;
        }
        device_.write(bytes);
    }
    int readPackage(char* buffer, int capacity) override {
        return device_.readPackage(buffer, capacity);
    }
    void discardInput() override { device_.discardInput(); }

    // finish() adds this to the device's droppedFrames() to give the count of frames not sent.
    int stoppedFrames = 0; // not sent because the command was stopped

private:
    SerialDevice& device_;
    const CliDevices& owner_;
};

// Blocks the calling thread, in slices, and not at all once a link is lost.
class CliDevices::GuardedPacer final : public Pacer {
public:
    explicit GuardedPacer(const CliDevices& owner) : owner_(owner) {}
    // Each sleep ends at the earlier of the deadline and 10 ms from now. A 250 ms pause is
    // therefore about 25 slices, and a loss during it ends the wait within one slice.
    void pause(int ms) override {
        if (ms <= 0)
            return;
        const QDeadlineTimer deadline(ms, Qt::PreciseTimer);
        while (!owner_.stopped() && !deadline.hasExpired())
            sleepUntil(std::min(deadline, QDeadlineTimer(kSliceMs, Qt::PreciseTimer)));
    }

private:
    const CliDevices& owner_;
};

// pacer_ must exist before devices_ takes *pacer_; the header's declaration order guarantees that.
CliDevices::CliDevices(Mode mode)
    : mode_(mode), pacer_(std::make_unique<GuardedPacer>(*this)), devices_(*pacer_) {
    for (int d = 1; d <= kDeviceCount; ++d) {
        SerialDevice& device = devices_.device_(d);
        links_[size_t(d - 1)] = std::make_unique<GuardedLink>(device, *this);
        // Said from the device's I/O thread, at once.
        QObject::connect(
            &device, &SerialDevice::lost, &device,
            [this, d](const QString& reason) {
                QMutexLocker lock(&lostMutex_);
                int none = 0;
                // Only the loss that finds 0 wins. If device 2 is lost and then device 3,
                // lostDevice_ stays 2 and lostReason_ keeps device 2's reason.
                if (lostDevice_.compare_exchange_strong(none, d))
                    lostReason_ = reason;
                service_[size_t(d - 1)].lostReason = reason;
                // Set after the reason, so a maintain() that sees lost == true reads this loss's
                // reason.
                service_[size_t(d - 1)].lost = true;
            },
            Qt::DirectConnection);
    }
}

CliDevices::~CliDevices() = default;

// Out-of-range numbers fall back to the nearest device: 0 gives device 1, and anything past
// kDeviceCount gives the last one.
DeviceLink& CliDevices::link(int device) {
    return *links_[size_t(std::clamp(device, 1, kDeviceCount) - 1)];
}

Pacer& CliDevices::pacer() {
    return *pacer_;
}

// Port names and baud rates are recorded for every device, even skipped ones, because deviceName()
// and drain() read them. The baud rate falls back to 9600 when the settings give none.
bool CliDevices::open(ConsoleState& state, QString& error, QTextStream& err) {
    for (int d = 1; d <= kDeviceCount; ++d) {
        const SerialSettings& settings = state.serialDevice(d);
        portNames_[size_t(d - 1)] = systemPortName(settings);
        baud_[size_t(d - 1)] = settings.baudRate().value_or(9600);
        if (d != kWallLink && settings.portNo == 0)
            continue;
        QString why;
        if (devices_.device_(d).open(settings, why))
            continue;
        if (d == kWallLink) {
            error = why;
            return false;
        }
        err << QStringLiteral("Serial device %1 stays closed: %2\n").arg(d).arg(why);
    }
    return true;
}

QString CliDevices::deviceName(int device) const {
    const QString& port = portNames_[size_t(device - 1)];
    return QStringLiteral("Serial device %1 (%2)")
        .arg(device)
        .arg(port.isEmpty() ? QStringLiteral("no port") : port);
}

// Uses the settings stored by open(state), so it only makes sense after that call. Clearing lost
// first means a loss reported after this point is seen by the next maintain().
bool CliDevices::tryOpen(int device, QString& why) {
    ServiceLink& s = service_[size_t(device - 1)];
    s.lost = false;
    return devices_.device_(device).open(s.settings, why);
}

// Failures are not returned; each becomes a note with a retry deadline, and the next maintain()
// says it. With kRetryMs at 5000 the note reads "every 5 s".
void CliDevices::open(ConsoleState& state) {
    for (int d = 1; d <= kDeviceCount; ++d) {
        ServiceLink& s = service_[size_t(d - 1)];
        s.settings = state.serialDevice(d);
        portNames_[size_t(d - 1)] = systemPortName(s.settings);
        baud_[size_t(d - 1)] = s.settings.baudRate().value_or(9600);
        s.wanted = d == kWallLink || s.settings.portNo != 0;
        if (!s.wanted)
            continue;
        if (tryOpen(d, s.openError)) {
            s.openError.clear();
            continue;
        }
        s.retryAt = QDeadlineTimer(kRetryMs);
        pendingNotes_ << QStringLiteral("%1 cannot be opened: %2. Trying again every %3 s.")
                             .arg(deviceName(d), s.openError)
                             .arg(kRetryMs / 1000);
    }
}

// Says only the growth since the last report. For example, droppedFrames() 7 with saidDropped 4
// gives "3 frame(s)", and saidDropped becomes 7.
void CliDevices::sayDropped(int device, QStringList& lines) {
    ServiceLink& s = service_[size_t(device - 1)];
    const int dropped = devices_.device_(device).droppedFrames();
    if (dropped <= s.saidDropped)
        return;
    lines << QStringLiteral("%1: %2 frame(s) were not sent.")
                 .arg(deviceName(device))
                 .arg(dropped - s.saidDropped);
    s.saidDropped = dropped;
}

// Notes queued by open(state) come first. Then, for each device, a consumed loss is said and its
// retry is put a full kRetryMs away, new drops are said, and a wanted closed link whose deadline
// has passed is tried again.
QStringList CliDevices::maintain() {
    QStringList lines = std::exchange(pendingNotes_, {});
    for (int d = 1; d <= kDeviceCount; ++d) {
        ServiceLink& s = service_[size_t(d - 1)];
        if (s.lost.exchange(false)) {
            QString reason;
            {
                QMutexLocker lock(&lostMutex_);
                reason = s.lostReason;
            }
            s.openError = reason;
            s.retryAt = QDeadlineTimer(kRetryMs);
            lines << QStringLiteral("%1 was lost: %2. Trying again every %3 s.")
                         .arg(deviceName(d), reason)
                         .arg(kRetryMs / 1000);
        }
        sayDropped(d, lines);
        if (!s.wanted || devices_.device_(d).isOpen() || !s.retryAt.hasExpired())
            continue;
        QString why;
        if (tryOpen(d, why)) {
            s.openError.clear();
            lines << QStringLiteral("%1 is open again.").arg(deviceName(d));
            continue;
        }
        s.retryAt = QDeadlineTimer(kRetryMs);
        // Repeated failures with the same reason, such as "busy" then "busy", produce a line only
        // the first time.
        if (why != s.openError) // the same reason again is not said again
            lines << QStringLiteral("%1 still cannot be opened: %2.").arg(deviceName(d), why);
        s.openError = why;
    }
    return lines;
}

void CliDevices::drain(int device) {
    SerialDevice& d = devices_.device_(device);
    // Ten bits a byte at the line's speed, and the margin.
    const qint64 lineMs = d.pendingBytes() * 10 * 1000 / std::max(baud_[size_t(device - 1)], 1);
    const QDeadlineTimer deadline(lineMs + kDrainMarginMs);
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    qint64 last = d.pendingBytes();
    // The wait also ends when pendingBytes() has not changed for kStallMs.
    while (d.pendingFrames() > 0 && !stopped() && !deadline.hasExpired() &&
           sinceProgress.elapsed() < kStallMs) {
        QThread::msleep(5);
        if (const qint64 now = d.pendingBytes(); now != last) {
            last = now;
            sinceProgress.restart();
        }
    }
    if (d.pendingFrames() == 0)
        d.waitForWritten(kDrainMarginMs); // the last bytes handed on before the port closes
}

// Every open device is drained first, so finish() can take up to each line's time plus the margins
// in turn.
QStringList CliDevices::finish() {
    for (int d = 1; d <= kDeviceCount; ++d)
        if (devices_.device_(d).isOpen())
            drain(d);
    // Closing may drop more frames; the sayDropped() call afterwards reports only those beyond
    // what maintain() already said.
    if (mode_ == Mode::Service) {
        // Losses and drops were said as they came; what is left is what the
        // close drops.
        for (int d = 1; d <= kDeviceCount; ++d)
            devices_.device_(d).close();
        QStringList lines;
        for (int d = 1; d <= kDeviceCount; ++d)
            sayDropped(d, lines);
        return lines;
    }
    // Taken before close(), because after it the queues no longer show what was left.
    std::array<int, kDeviceCount> queuedAtEnd{};
    for (int d = 1; d <= kDeviceCount; ++d)
        queuedAtEnd[size_t(d - 1)] = devices_.device_(d).pendingFrames();
    // Closed before counting: what is still queued now is never sent.
    for (int d = 1; d <= kDeviceCount; ++d)
        devices_.device_(d).close();

    QStringList problems;
    // While no device was lost this is 0, so the d == lost case never matches.
    const int lost = lostDevice_.load();
    QString reason;
    {
        QMutexLocker lock(&lostMutex_);
        reason = lostReason_;
    }
    // Each device gets at most one line, by the first case that applies. A device with nothing
    // queued and nothing dropped gets no line.
    for (int d = 1; d <= kDeviceCount; ++d) {
        const SerialDevice& device = devices_.device_(d);
        const int queued = queuedAtEnd[size_t(d - 1)];
        const int notSent = device.droppedFrames() + links_[size_t(d - 1)]->stoppedFrames;
        const QString name = deviceName(d);
        if (d == lost) {
            problems << QStringLiteral("%1 was lost: %2. %3 frame(s) were not sent.")
                            .arg(name, reason)
                            .arg(notSent);
        } else if (queued > 0) {
            problems << QStringLiteral("%1 did not take %2 queued frame(s) in time; %3 frame(s) "
                                       "were not sent.")
                            .arg(name)
                            .arg(queued)
                            .arg(notSent);
        } else if (notSent > 0) {
            problems << (lost ? QStringLiteral("%1: %2 frame(s) were not sent after serial "
                                               "device %3 was lost.")
                                    .arg(name)
                                    .arg(notSent)
                                    .arg(lost)
                              : QStringLiteral("%1 is closed: %2 frame(s) were not sent.")
                                    .arg(name)
                                    .arg(notSent));
        }
    }
    return problems;
}

} // namespace wall
