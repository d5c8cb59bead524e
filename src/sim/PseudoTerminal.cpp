/*
 * Opens a pseudo-terminal master with posix_openpt, then grants, unlocks and names its slave,
 * opens that slave too and puts it in raw mode. Both descriptors are closed together and reset to
 * -1. Writes loop until every byte is taken, and reads poll the master against a single deadline.
 */
#include "PseudoTerminal.h"

#include <QDeadlineTimer>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace wall {

bool PseudoTerminal::open(QString& error, bool nonBlockingMaster) {
    // Reopening first releases any earlier pair; on any failed step errno supplies the reason and
    // close() releases whatever was opened.
    close();
    master_ = posix_openpt(O_RDWR | O_NOCTTY | (nonBlockingMaster ? O_NONBLOCK : 0));
    char name[128] = {};
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0 ||
        ptsname_r(master_, name, sizeof name) != 0 ||
        (slave_ = ::open(name, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC)) < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        close();
        return false;
    }
    slavePath_ = QString::fromLocal8Bit(name);
    // Programs started from here must not keep the terminal alive: closing
    // the master is how a pulled cable looks to the port's user.
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    termios raw{};
    if (tcgetattr(slave_, &raw) == 0) {
        // Raw mode stops echo and line handling so bytes cross unchanged; if the attributes cannot
        // be read, the terminal stays as it is and open still succeeds.
        cfmakeraw(&raw);
        tcsetattr(slave_, TCSANOW, &raw);
    }
    return true;
}

void PseudoTerminal::close() {
    if (slave_ >= 0)
        ::close(slave_);
    if (master_ >= 0)
        ::close(master_);
    slave_ = master_ = -1;
}

bool PseudoTerminal::write(QByteArrayView bytes) {
    qsizetype done = 0;
    while (master_ >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(master_, bytes.data() + done, size_t(bytes.size() - done));
        // A short write continues from where it stopped; an error, including EAGAIN on a
        // non-blocking master, ends the loop and yields false.
        if (n <= 0)
            break;
        done += n;
    }
    return done == bytes.size();
}

QByteArray PseudoTerminal::read(int count, int msecs) {
    QByteArray got;
    const QDeadlineTimer deadline(msecs);
    while (got.size() < count && !deadline.hasExpired() && master_ >= 0) {
        pollfd p{master_, POLLIN, 0};
        if (::poll(&p, 1, int(std::max<qint64>(deadline.remainingTime(), 0))) <= 0)
            break;
        char buffer[256];
        // One read may take up to 256 bytes, so the result can exceed count: asking for 4 with 10
        // waiting returns all 10.
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0)
            break;
        got.append(buffer, qsizetype(n));
    }
    return got;
}

} // namespace wall
