/*
 * Pairs a console with a 3 x 3 simulated wall over a pseudo-terminal. The constructor starts the
 * simulator and writes the given settings into a temporary Setting.ini, adding a port name for the
 * simulator's slave path. It then loads a console from that file and opens serial link 1 on the
 * path.
 */
#pragma once

#include "PtySimulator.h"
#include "SerialDevices.h"
#include "app/Console.h"
#include "app/SettingsStore.h"
#include "support/EventLoopPacer.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace wall::test {

// A console on its own settings file whose wall link is the simulated wall.
struct SimulatedWallConsole {
    SimulatedWallConsole(int cmdForm, const QByteArray& settings)
        : sim(std::make_unique<SimulatedWall>(3, 3, frameFormatFor(cmdForm))) {
        QString error;
        EXPECT_TRUE(sim.start(error)) << error.toStdString();
        ini = dir.filePath(QStringLiteral("Setting.ini"));
        QFile f(ini);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(settings + "\n[YbCommDevice1 Com Set]\nPortName=" + sim.slavePath().toUtf8() +
                "\n");
        f.close();
        store = std::make_unique<SettingsStore>(ini);
        console = std::make_unique<Console>(*store, devices);
        console->load(dir.path());
        EXPECT_TRUE(devices.link(1).open(console->state().serialDevice(1), error))
            << error.toStdString();
    }
    PtySimulator sim;
    QTemporaryDir dir;
    QString ini;
    EventLoopPacer pacer;
    // Declared after pacer, so the pacer it is given already exists when it is built.
    SerialDevices devices{pacer};
    std::unique_ptr<SettingsStore> store;
    // Declared last, so it is destroyed before the store it was built on.
    std::unique_ptr<Console> console;
};

} // namespace wall::test
