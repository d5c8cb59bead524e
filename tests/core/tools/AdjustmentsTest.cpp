// The picture adjustment dialogs: what each row's buttons send, what reads
// show, the whole-dialog reads in their order and the overscan switch.

#include "tools/Adjustments.h"
#include "support/TraceConsoleFixture.h"

#include <gmock/gmock.h>

#include <functional>

using namespace wall;

namespace {

// Checks the picture adjustment dialogs through the fixture's io trace, which lists each write as
// a "write" line with its link and bytes and each wait as a "pause" line. A case loads settings,
// clears the trace, queues format 0 reply packages on the wall link, runs one action on the
// console's Adjustments and compares two things: what the action shows and the exact trace. Writes
// and steps are shown through result. Reads are shown through the shown helpers, which turn each
// row into one token, so a whole page becomes one string ending in ok or failed. A second test
// checks that dialog reads tag their read events with a form name and plain parameter reads do
// not.
class AdjustmentsTest : public test::TraceConsoleFixture {};

using D = AdjustmentDialog;

// "shown" of a read ("-" when the row keeps its value, "x" without an
// answer), with "landing>" in front when it went through the hidden pair.
QString shown(const AdjustmentRead& r) {
    // Checked first, so a refusal takes precedence over the ok flag and over any value the read
    // carries.
    if (!r.refused.isEmpty())
        return QStringLiteral("refused");
    // A row that got no answer shows "x" whatever shown holds, as the temperature page's second
    // row does.
    if (!r.ok)
        return QStringLiteral("x");
    // An empty shown means the row keeps its value, rendered as "-", as for a switch value past
    // its items.
    const QString s = r.shown ? QString::number(*r.shown) : QStringLiteral("-");
    // Example: a temperature read of 150 with landing 150 and shown 100 renders as "150>100".
    return r.landing ? QStringLiteral("%1>%2").arg(*r.landing).arg(s) : s;
}

// Joins the row tokens in read order and appends the page verdict, for example "45 x failed" when
// the second row had no answer.
QString shown(const AdjustmentPageRead& page) {
    QStringList parts;
    for (const AdjustmentRead& r : page.reads)
        parts << shown(r);
    parts << (page.ok ? QStringLiteral("ok") : QStringLiteral("failed"));
    return parts.join(u' ');
}

// Success maps to the empty string, so the cases' expected "" means success and the message text
// itself is never compared here.
QString result(const CommandResult& r) {
    return r.ok ? QString() : QStringLiteral("refused");
}

// A slider read of P to the first screen, answered at the first poll.
QString sliderRead(const char* p) {
    // Builds the trace one answered read leaves: the B2 frame naming parameter p, then the single
    // pause after which the queued answer is taken.
    return QStringLiteral("write 1 FB B2 11 11 %1 01 AE\npause 1\n").arg(QLatin1String(p));
}

// Each expected trace is the whole io text, so an extra write or pause fails a case just as a
// wrong byte does.
TEST_F(AdjustmentsTest, RowsSendReadAndShowAsTheDialogsDo) {
    struct Case {
        const char* what;
        QByteArray settings;
        std::vector<const char*> replies; // format 0 packages, in order
        std::function<QString(Adjustments&)> act;
        QString trace;
        const char* shown;
    };
    // These settings turn read-back on with a delay of 1. Cases with empty settings run without
    // read-back, and that changes whether choosing a switch value sends at once.
    const QByteArray readBack = "[SETTING]\nCmdDelayTime10Ms=1\nbReadEn=1\n";
    // Overscan is divided by 4 on write and multiplied by 4 on read, capped at 1000. On write,
    // 1000 becomes 0xFA = 250 and 3 truncates to 0. On read, 0x3E = 62 becomes 248, and 0xFA and
    // 0xFF both show 1000. The temperature page answers 0x2D = 45 for its first row and nothing
    // for its second.
    const Case cases[] = {
        {"overscan: 1000 is written as 250",
         "",
         {},
         [](Adjustments& a) { return result(a.write(D::Overscan, 0, 1000)); },
         QStringLiteral("write 1 FB B1 11 11 9F FA AE\n"),
         ""},
        {"overscan: 3 is written as 0",
         "",
         {},
         [](Adjustments& a) { return result(a.write(D::Overscan, 2, 3)); },
         QStringLiteral("write 1 FB B1 11 11 A1 00 AE\n"),
         ""},
        {"white balance writes the position, steps its row",
         "",
         {},
         [](Adjustments& a) {
             // The step down goes out as a B0 frame with 00 before the write's B1 frame carries
             // 0xC8 = 200.
             a.step(D::WhiteBalance, 3, false);
             return result(a.write(D::WhiteBalance, 3, 200));
         },
         QStringLiteral("write 1 FB B0 11 11 89 00 AE\nwrite 1 FB B1 11 11 89 C8 AE\n"),
         ""},
        {"a position past the row's range is refused",
         "",
         {},
         [](Adjustments& a) { return result(a.write(D::Adc, 0, 256)); },
         QString(),
         "refused"},
        {"the temperature rows are written only with their check",
         "",
         {},
         [](Adjustments& a) { return result(a.write(D::Temperature, 0, 45)); },
         QString(),
         "refused"},
        {"white balance: six reads, 134 to 139, fill the six rows",
         readBack,
         {"11860AAE", "11870BAE", "11880CAE", "11890DAE", "118A0EAE", "118B0FAE"},
         [](Adjustments& a) { return shown(a.readPage(D::WhiteBalance)); },
         sliderRead("86") + sliderRead("87") + sliderRead("88") + sliderRead("89") +
             sliderRead("8A") + sliderRead("8B"),
         "10 11 12 13 14 15 ok"},
        {"ADC: its rows in table order, gains first",
         readBack,
         {"115701AE", "115802AE", "115903AE", "115404AE", "115505AE", "115606AE"},
         [](Adjustments& a) { return shown(a.readPage(D::Adc)); },
         sliderRead("57") + sliderRead("58") + sliderRead("59") + sliderRead("54") +
             sliderRead("55") + sliderRead("56"),
         "1 2 3 4 5 6 ok"},
        {"overscan: four rows shown times 4 (at most 1000), then the switch",
         readBack,
         {"119F3EAE", "11A0FAAE", "11A100AE", "11A2FFAE", "119E01AE"},
         [](Adjustments& a) { return shown(a.readPage(D::Overscan)); },
         sliderRead("9F") + sliderRead("A0") + sliderRead("A1") + sliderRead("A2") +
             QStringLiteral("write 1 FB B2 11 11 9E 01 AE\n"),
         "248 1000 0 1000 1 ok"},
        {"a row without an answer fails the page and keeps its value",
         readBack,
         {"11D12DAE"},
         [](Adjustments& a) { return shown(a.readPage(D::Temperature)); },
         sliderRead("D1") + QStringLiteral("write 1 FB B2 11 11 D2 01 AE\npause 10\npause 1\n"),
         "45 x failed"},
        {"a single overscan read lands in the hidden pair, times 4",
         readBack,
         {"11A03EAE"},
         [](Adjustments& a) { return shown(a.read(D::Overscan, 1)); },
         sliderRead("A0"),
         "248>248"},
        {"a temperature read of 150 lands as 150; its row shows 100",
         readBack,
         {"11D196AE"},
         [](Adjustments& a) { return shown(a.read(D::Temperature, 0)); },
         sliderRead("D1"),
         "150>100"},
        {"white balance reads straight into its row",
         readBack,
         {"1186FFAE"},
         [](Adjustments& a) { return shown(a.read(D::WhiteBalance, 0)); },
         sliderRead("86"),
         "255"},
        {"a switch value past its items leaves the list",
         readBack,
         {"119E05AE"},
         [](Adjustments& a) { return shown(a.readSwitch(D::Overscan)); },
         QStringLiteral("write 1 FB B2 11 11 9E 01 AE\n"),
         "-"},
        {"without read-back, choosing 开 steps 158 up at once",
         "",
         {},
         [](Adjustments& a) { return result(a.chooseSwitch(D::Overscan, 1)); },
         QStringLiteral("write 1 FB B0 11 11 9E 01 AE\n"),
         ""},
        {"with read-back, choosing sends nothing until 写",
         readBack,
         {},
         [](Adjustments& a) {
             // With read-back on, this choice only selects an item, so the trace holds just the
             // writeSwitch frame below.
             a.chooseSwitch(D::Overscan, 1);
             return result(a.writeSwitch(D::Overscan, 1));
         },
         QStringLiteral("write 1 FB B1 11 11 9E 01 AE\n"),
         ""},
    };
    // Each case reloads its own settings, so no state carries over between cases. The trace is
    // cleared after loading, so only the action's traffic is compared.
    for (const Case& c : cases) {
        load(c.settings);
        io.clear();
        // Replies are queued before the action because the reads consume them in order during the
        // call.
        for (const char* reply : c.replies)
            io.queueReply(kWallLink, hex(reply));
        // A null const char* would not do here; every case gives at least "", which compares equal
        // to an empty QString.
        EXPECT_EQ(c.act(console->adjustments()), QLatin1String(c.shown)) << c.what;
        EXPECT_EQ(io.text().toStdString(), c.trace.toStdString()) << c.what;
    }
}

TEST_F(AdjustmentsTest, DialogReadsNameTheirDialogForThePagesToIgnore) {
    load("[SETTING]\nCmdDelayTime10Ms=1\n");
    std::string form;
    // Keeps the form of the most recent read event, so each read overwrites what the previous one
    // left.
    console->setReadListener([&form](const ReadEvent& e) { form = e.form; });
    io.queueReply(kWallLink, hex("11D22DAE"));
    // A temperature row read from the adjustments dialog tags its event "Form33".
    console->adjustments().read(D::Temperature, 1);
    EXPECT_EQ(form, "Form33");
    // A plain slider read of parameter 0x41 still raises an event, but with an empty form, which
    // clears the value left by the dialog read.
    console->readParameter(0x41, ReadKind::Slider);
    EXPECT_EQ(form, "");
}

} // namespace
