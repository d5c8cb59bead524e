#pragma once

#include "Wallctl.h"
#include "serial/TraceIo.h"
#include "support/IniFixture.h"

#include <QDateTime>
#include <QTextStream>

#include <vector>

#include <gmock/gmock.h>

namespace wall::test {

// Runs wallctl in-process on a settings file of the test's own.
class WallctlFixture : public IniFixture {
protected:
    // "Today" for the command, when set; else the computer's clock.
    QDateTime today;

    struct Run {
        int code;
        QString out;
        QString err;
    };

    // Devices that record what a command sent for real.
    struct RecordingDevices final : CommandDevices {
        explicit RecordingDevices(TraceIo& t) : trace(t) {}
        DeviceLink& link(int device) override { return trace.link(device); }
        Pacer& pacer() override { return trace.pacer(); }
        QStringList finish() override { return {}; }
        TraceIo& trace;
    };

    Run run(QStringList args, TraceIo* sent = nullptr) {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        WallctlEnvironment env;
        env.defaultSettingsPath = path();
        env.executableDir = dirPath();
        if (today.isValid())
            env.now = [this] { return today; };
        if (sent)
            env.openDevices = [sent](ConsoleState&, QString&) {
                return std::make_unique<RecordingDevices>(*sent);
            };
        args.prepend(QStringLiteral("wallctl"));
        const int code = runWallctl(args, outStream, errStream, env);
        outStream.flush();
        errStream.flush();
        return {code, out, err};
    }

    // One traced command and what it must print on stdout, with its exit code.
    struct TraceCase {
        const char* what;
        QByteArray settings;
        std::vector<const char*> args;
        const char* out;
        int code = 0;
    };
    // Runs each case; a command that succeeds also says nothing on stderr.
    void expectTraces(std::initializer_list<TraceCase> cases) {
        for (const TraceCase& c : cases) {
            const Run r = trace(c.settings, c.args);
            EXPECT_EQ(r.code, c.code) << c.what << ": " << r.err.toStdString();
            EXPECT_EQ(r.out, QLatin1String(c.out)) << c.what;
            if (c.code == 0) {
                EXPECT_TRUE(r.err.isEmpty()) << c.what << ": " << r.err.toStdString();
            }
        }
    }

    Run trace(const QByteArray& settings, const std::vector<const char*>& args) {
        writeFile(settings);
        QStringList list{QStringLiteral("--trace")};
        for (const char* a : args)
            list << QString::fromUtf8(a);
        return run(list);
    }
};

} // namespace wall::test
