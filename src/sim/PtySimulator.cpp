/*
 * Feeds everything the console writes on the pseudo-terminal's master to the simulated wall and
 * writes the wall's replies back. A socket notifier on the master drives readMaster from the event
 * loop.
 */
#include "PtySimulator.h"

#include "plans/PeriodicTick.h"

#include <QSocketNotifier>

#include <unistd.h>

namespace wall {

PtySimulator::PtySimulator(std::unique_ptr<SimulatedWall> wall, QObject* parent)
    : QObject(parent), wall_(std::move(wall)) {}

PtySimulator::~PtySimulator() {
    stop();
}

bool PtySimulator::start(QString& error) {
    stop();
    // The master is opened non-blocking so readMaster can drain it until read returns nothing,
    // instead of blocking the event loop.
    if (!pty_.open(error, true))
        return false;
    notifier_ = new QSocketNotifier(pty_.master(), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { readMaster(); });
    return true;
}

void PtySimulator::stop() {
    // The notifier is deleted before the descriptor it watches is closed.
    delete notifier_;
    notifier_ = nullptr;
    pty_.close();
}

bool PtySimulator::sendRemoteRecall(int plan) {
    if (plan < 1 || plan > 256)
        return false;
    // Callers number plans from 1, while the frame carries them from 0: plan 1 goes out as 0 and
    // plan 256 as 255.
    return send(remoteRecallFrame(static_cast<std::uint8_t>(plan - 1)));
}

bool PtySimulator::send(QByteArrayView bytes) {
    return pty_.write(bytes);
}

void PtySimulator::readMaster() {
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(pty_.master(), buffer, sizeof buffer);
        if (n <= 0)
            break;
        const QByteArray bytes(buffer, qsizetype(n));
        Q_EMIT bytesReceived(bytes);
        // The log is cleared before each chunk so framesDecoded carries only the lines that chunk
        // produced.
        wall_->clearLog();
        const QList<QByteArray> replies = wall_->feed(bytes);
        if (!wall_->log().isEmpty())
            Q_EMIT framesDecoded(wall_->log());
        for (const QByteArray& reply : replies)
            send(reply);
    }
}

} // namespace wall
