#pragma once

#include "SerialDevices.h"
#include "Wallctl.h"
#include "serial/SerialSettings.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QString>

#include <array>
#include <atomic>
#include <memory>

class QTextStream;

namespace wall {

struct ConsoleState;

// The real serial devices for one wallctl command, or for the service.
//
// For a command:
// A link lost while the command runs stops it at once: from then on no
// device sends anything and no pause is waited, so the rest of the command
// runs through in an instant with every frame counted as not sent. At the
// end, finish() waits for the queues to drain for a bounded time (what the
// bytes take at the line's speed, and a little more; a line that takes
// nothing for a while is given up) and names every frame not sent.
//
// For the service: a lost link stops nothing. It is said, and every closed
// link that should be open is tried again every few seconds; frames written
// to a closed link are dropped and said as they are counted.
class CliDevices final : public ServiceDevices {
public:
    enum class Mode { Command, Service };
    explicit CliDevices(Mode mode = Mode::Command);
    ~CliDevices() override;

    // Opens the wall link, which must open, and each further device that has
    // a port; one that does not open is said on `err` and stays closed.
    bool open(ConsoleState& state, QString& error, QTextStream& err);
    // The service's open: what does not open is said by the next maintain().
    void open(ConsoleState& state) override;
    QStringList maintain() override;

    DeviceLink& link(int device) override;
    Pacer& pacer() override;
    QStringList finish() override;

    // How long finish() waits beyond the line's own time, and how long a
    // line may take nothing before it is given up.
    static constexpr int kDrainMarginMs = 2000;
    static constexpr int kStallMs = 2000;
    // How often the service tries a closed link again.
    static constexpr int kRetryMs = 5000;

private:
    class GuardedLink;
    class GuardedPacer;

    void drain(int device);
    bool stopped() const { return mode_ == Mode::Command && lostDevice_.load() != 0; }
    QString deviceName(int device) const;
    bool tryOpen(int device, QString& why);
    // Frames dropped since last said, as one line, or nothing.
    void sayDropped(int device, QStringList& lines);

    const Mode mode_;
    // Declared before the devices: a loss said while they close still lands.
    std::atomic<int> lostDevice_{0}; // the first device lost, 0 while none is
    QMutex lostMutex_;
    QString lostReason_;
    // The service's view of each link; declared before the devices, as a
    // loss said while they close writes to it.
    struct ServiceLink {
        bool wanted = false; // the wall link, or a device with a port
        SerialSettings settings;
        std::atomic<bool> lost{false};
        QString lostReason; // under lostMutex_
        QString openError;  // the last reason it did not open
        QDeadlineTimer retryAt;
        int saidDropped = 0;
    };
    std::array<ServiceLink, kDeviceCount> service_;
    QStringList pendingNotes_;
    std::unique_ptr<GuardedPacer> pacer_;
    SerialDevices devices_;
    std::array<std::unique_ptr<GuardedLink>, kDeviceCount> links_;
    std::array<QString, kDeviceCount> portNames_;
    std::array<int, kDeviceCount> baud_{};
};

} // namespace wall
