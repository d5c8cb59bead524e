/*
 * Implements a DeviceIo that only records what happens. Each device's link turns a write into a
 * "write N …" line in the owner's list. The pacer turns each positive pause into a "pause MS" line
 * and moves the shared millisecond count on. The virtual clock reports its start moment plus that
 * count. Reads come from two per-link queues filled in advance. The nested classes keep a
 * reference to the owning TraceIo and use its private lines_, clockMs_ and pauseListener_, and
 * they live in its members, so they go when it goes.
 */
#include "TraceIo.h"

#include <QTimeZone>

#include <QtGlobal>

#include <algorithm>
#include <cstring>

namespace wall {

// toHex's output is plain ASCII, so reading it as Latin-1 loses nothing.
QString hexBytes(QByteArrayView bytes) {
    return QString::fromLatin1(bytes.toByteArray().toHex(' ').toUpper());
}

class TraceIo::Link final : public DeviceLink {
public:
    Link(TraceIo& owner, int device) : owner_(owner), device_(device) {}

    bool isOpen() const override { return open_; }
    // The settings play no part. While openError_ is non-empty, every open fails and leaves the
    // link closed, until setOpenError sets an empty text.
    bool open(const SerialSettings&, QString& error) override {
        if (!openError_.isEmpty()) {
            error = openError_;
            open_ = false;
            return false;
        }
        open_ = true;
        return true;
    }
    void close() override { open_ = false; }

    void write(QByteArrayView bytes) override {
        // A write on a closed link is dropped without a trace line.
        if (!open_)
            return;
        owner_.lines_.append(QStringLiteral("write %1 %2").arg(device_).arg(hexBytes(bytes)));
    }

    int readPackage(char* buffer, int capacity) override {
        // Packages that have already arrived are served before queued replies. A package longer
        // than `capacity` gives only its first `capacity` bytes, and the rest goes with it because
        // takeFirst removes the whole package.
        QList<QByteArray>& from = arrived_.isEmpty() ? replies_ : arrived_;
        if (!open_ || from.isEmpty() || capacity <= 0)
            return 0;
        const QByteArray package = from.takeFirst();
        const int n = std::min<int>(capacity, static_cast<int>(package.size()));
        std::memcpy(buffer, package.constData(), static_cast<size_t>(n));
        return n;
    }

    TraceIo& owner_;
    int device_;
    // Links start open, so they can be used without an open call.
    bool open_ = true;
    QString openError_;
    // Only arrived packages are dropped, so replies queued for later survive the input drop that
    // comes before a request.
    void discardInput() override { arrived_.clear(); }

    QList<QByteArray> arrived_; // received before now
    QList<QByteArray> replies_; // answers still to come
};

class TraceIo::TracePacer final : public Pacer {
public:
    explicit TracePacer(TraceIo& owner) : owner_(owner) {}
    // The listener runs before the clock moves and before the line is added, so it sees
    // elapsedMs() and lines() as they were before this pause.
    void pause(int ms) override {
        if (ms <= 0)
            return;
        if (owner_.pauseListener_)
            owner_.pauseListener_(ms);
        owner_.clockMs_ += ms;
        owner_.lines_.append(QStringLiteral("pause %1").arg(ms));
    }
    TraceIo& owner_;
};

class TraceIo::VirtualClock final : public Clock {
public:
    explicit VirtualClock(const TraceIo& owner) : owner_(owner) {}
    // The local time zone is Qt's own reading of the zone data, not the C
    // library's, which looks at the zone file on every conversion: a week of
    // ticks on this clock takes millions of them.
    QDateTime now() const override {
        return zone_.isValid() ? QDateTime::fromMSecsSinceEpoch(startMs_ + owner_.clockMs_, zone_)
                               : QDateTime::fromMSecsSinceEpoch(startMs_ + owner_.clockMs_);
    }
    const TraceIo& owner_;
    // A zone the system names but Qt cannot read (an unknown TZ) falls back
    // to the C library's local time.
    const QTimeZone zone_ = QTimeZone::systemTimeZone();
    qint64 startMs_ = QDateTime(QDate(2000, 1, 1), QTime(0, 0)).toMSecsSinceEpoch();
};

TraceIo::TraceIo()
    : pacer_(std::make_unique<TracePacer>(*this)), clock_(std::make_unique<VirtualClock>(*this)) {
    for (int i = 0; i < kDeviceCount; ++i)
        links_[static_cast<size_t>(i)] = std::make_unique<Link>(*this, i + 1);
}

TraceIo::~TraceIo() = default;

DeviceLink& TraceIo::link(int device) {
    // at() throws std::out_of_range for a device outside 1 … kDeviceCount.
    return *links_.at(static_cast<size_t>(device - 1));
}

Pacer& TraceIo::pacer() {
    return *pacer_;
}

Clock& TraceIo::clock() {
    return *clock_;
}

void TraceIo::setNow(const QDateTime& moment) {
    // The time already elapsed is subtracted, so now() equals `moment` at once. For example, with
    // clockMs_ at 5000, startMs_ becomes moment − 5000. Later pauses move on from there.
    clock_->startMs_ = moment.toMSecsSinceEpoch() - clockMs_;
}

void TraceIo::advance(qint64 ms) {
    // Non-positive amounts are ignored, so the clock never runs back.
    if (ms > 0)
        clockMs_ += ms;
}

void TraceIo::receiveNow(int device, QByteArray package) {
    // The cast holds because the constructor fills every element of links_ with a Link.
    static_cast<Link&>(link(device)).arrived_.append(std::move(package));
}

void TraceIo::queueReply(int device, QByteArray package) {
    static_cast<Link&>(link(device)).replies_.append(std::move(package));
}

void TraceIo::setOpen(int device, bool open) {
    static_cast<Link&>(link(device)).open_ = open;
}

void TraceIo::setOpenError(int device, QString error) {
    static_cast<Link&>(link(device)).openError_ = std::move(error);
}

QString TraceIo::text() const {
    // An empty trace gives an empty string.
    QString all;
    for (const QString& line : lines_)
        all += line + QLatin1Char('\n');
    return all;
}

} // namespace wall
