// The debug page and the small service windows: raw frames, the virtual
// keyboard, unit addresses, the factory entrance, the Panasonic login and
// logout, the caption.

#include "tools/DebugTools.h"
#include "support/TraceConsoleFixture.h"

#include <gmock/gmock.h>

#include <functional>

using namespace wall;
using ::testing::HasSubstr;

namespace {

// Checks the debug page's service tools against the fixture's io trace: raw hex frames typed as
// text, the virtual key step, unit address frames in the three command formats, the factory
// entrance code, and the login and logout frames of AV protocol 88. The table expects either a
// success or a refusal whose message contains a given fragment, together with the exact trace.
// Separate tests check the history of sent texts and the caption. The caption test saves a caption
// and reloads it from the written file, and builds a Console directly to see the start-up warning
// for a malformed login parameter.
class DebugToolsTest : public test::TraceConsoleFixture {};

// The login and logout need this AV protocol. With another protocol they are refused with a
// message naming that protocol.
constexpr const char* kPanasonic = "[Matrix]\nAV_Company=88\n";

TEST_F(DebugToolsTest, FramesAndRefusalsOfTheServiceTools) {
    struct Case {
        const char* what;
        QByteArray settings;
        std::function<CommandResult(Console&)> act;
        QString trace;
        // Left null for the cases expected to succeed. When set, it only has to appear somewhere
        // in the refusal message.
        const char* refusal = nullptr; // a part of the message
    };
    // 100000 characters of 'a' pair up into 50000 bytes of 0xAA, which must leave in one write
    // line rather than being split.
    const QString longText(100000, u'a');
    // Raw text is read in hex digit pairs. Separators are skipped, and a lone last digit is
    // dropped, so "FB-B0-1" gives FB B0. Key 74 is sent as 0x4A. Address 12 goes out as 0x0C and
    // 30 as 0x1E, with format 1 adding a byte and format 2 using four address bytes. A digest that
    // is not of the digest form rejects every code, even 7410.
    const Case cases[] = {
        {"raw: lower-case text", "",
         [](Console& c) { return c.debugTools().send(QStringLiteral("fb b1 11 11 63 44 ae")); },
         QStringLiteral("write 1 FB B1 11 11 63 44 AE\n")},
        {"raw: separators go, a lone last digit is dropped", "",
         [](Console& c) { return c.debugTools().send(QStringLiteral("FB-B0-1")); },
         QStringLiteral("write 1 FB B0\n")},
        {"raw: only blanks is an empty command", "",
         [](Console& c) { return c.debugTools().send(QStringLiteral("   ")); }, QString(),
         "命令不能为空!"},
        {"raw: letters past F and full-width digits count as nothing", "",
         [](Console& c) { return c.debugTools().send(QStringLiteral("ＦＢ ｇ中 12 xyz 3")); },
         QStringLiteral("write 1 12\n")},
        {"raw: 100,000 characters go out as 50,000 bytes in one write", "",
         [&longText](Console& c) { return c.debugTools().send(longText); },
         QStringLiteral("write 1 ") + QStringList(50000, QStringLiteral("AA")).join(u' ') + u'\n'},
        {"key: a step of 0x20 with its code", "",
         [](Console& c) { return c.debugTools().pressKey(74); },
         QStringLiteral("write 1 FB B0 11 11 20 4A AE\n")},
        {"vertical address 12, format 0", "",
         [](Console& c) { return c.debugTools().setUnitAddress(AddressAxis::Vertical, 12); },
         QStringLiteral("write 1 FB B1 00 00 CF 0C AE\n")},
        {"horizontal address 30, format 1", "[SETTING]\nCmdForm=1\n",
         [](Console& c) { return c.debugTools().setUnitAddress(AddressAxis::Horizontal, 30); },
         QStringLiteral("write 1 FB B1 00 00 CE 1E 00 AE\n")},
        {"vertical address 1, format 2", "[SETTING]\nCmdForm=2\n",
         [](Console& c) { return c.debugTools().setUnitAddress(AddressAxis::Vertical, 1); },
         QStringLiteral("write 1 FB B1 00 00 00 00 CF 01 AE\n")},
        {"address 31 is not in the list", "",
         [](Console& c) { return c.debugTools().setUnitAddress(AddressAxis::Vertical, 31); },
         QString(), "1-30"},
        {"factory: the default code", "",
         [](Console& c) { return c.debugTools().enterFactory(QStringLiteral("7410")); },
         QStringLiteral("write 1 FB B0 11 11 C6 01 AE\n")},
        {"factory: a wrong code", "",
         [](Console& c) { return c.debugTools().enterFactory(QStringLiteral("1234")); }, QString(),
         "数据输入错误!"},
        {"factory: the site's own code",
         "[SETTING]\nFactoryCodeDigest=" +
             factoryCodeDigest(QStringLiteral("2468")).toUpper().toLatin1() + "\n",
         [](Console& c) { return c.debugTools().enterFactory(QStringLiteral("2468")); },
         QStringLiteral("write 1 FB B0 11 11 C6 01 AE\n")},
        {"factory: a malformed digest opens for no code", "[SETTING]\nFactoryCodeDigest=7410\n",
         [](Console& c) { return c.debugTools().enterFactory(QStringLiteral("7410")); }, QString(),
         "数据输入错误!"},
        {"Panasonic login", kPanasonic, [](Console& c) { return c.debugTools().panasonicLogin(); },
         QStringLiteral("write 1 02 43 4D 44 3A 41 30 30 30 30 30 2D 30 30 30 30 30 03\n")},
        {"Panasonic login: the site's parameter, on the AV link",
         QByteArray(kPanasonic) + "[SETTING]\nPanasonicLogin=P12345-67890\n[YbCommDevice]\n"
                                  "MatrixUseComOnly=1\n",
         [](Console& c) { return c.debugTools().panasonicLogin(); },
         QStringLiteral("write 2 02 43 4D 44 3A 50 31 32 33 34 35 2D 36 37 38 39 30 03\n")},
        {"Panasonic login: a parameter of the wrong form is not sent",
         QByteArray(kPanasonic) + "[SETTING]\nPanasonicLogin=p1234-567890\n",
         [](Console& c) { return c.debugTools().panasonicLogin(); }, QString(), "p1234-567890"},
        {"Panasonic login: another AV protocol", "[Matrix]\nAV_Company=16\n",
         [](Console& c) { return c.debugTools().panasonicLogin(); }, QString(), "INFINOVA"},
        {"Panasonic logout: screens 7 and 8 of a 3 x 3 wall, 60 ms each", kPanasonic,
         [](Console& c) {
             // Left 0, top 2, right 1, bottom 2 is the third row, first two columns. Numbered row
             // by row on a 3 × 3 wall, those are screens 7 and 8, each followed by a 60 ms pause.
             c.grid().setSelection({0, 2, 1, 2});
             return c.debugTools().panasonicLogout();
         },
         QStringLiteral("write 1 02 43 4D 44 3A 48 30 37 4C 47 03\npause 60\n"
                        "write 1 02 43 4D 44 3A 48 30 38 4C 47 03\npause 60\n")},
        {"Panasonic logout: screens past 32 are refused, nothing sent",
         QByteArray(kPanasonic) + "[SETTING]\nRow=6\nCol=6\n",
         [](Console& c) {
             // The whole 6 × 6 wall has 36 screens. Because 33 to 36 are past 32, the entire
             // logout is refused and not even screens 1 to 32 are sent.
             c.grid().setSelection(c.grid().wholeWall());
             return c.debugTools().panasonicLogout();
         },
         QString(), "33,34,35,36"},
    };
    // Each case starts from its own settings, and the trace is cleared after loading so it holds
    // only the tool's frames.
    for (const Case& c : cases) {
        load(c.settings);
        io.clear();
        const CommandResult r = c.act(*console);
        // Success is expected exactly when the case gives no refusal fragment.
        EXPECT_EQ(r.ok, c.refusal == nullptr) << c.what;
        if (c.refusal) {
            EXPECT_THAT(r.message.toStdString(), HasSubstr(c.refusal)) << c.what;
        }
        EXPECT_EQ(io.text(), c.trace) << c.what;
    }
}

TEST_F(DebugToolsTest, TheHistoryKeepsEachTextOnce) {
    load("");
    DebugTools& d = console->debugTools();
    // A blank text is refused and not stored, and sending the same text twice keeps one entry. The
    // newest text is first, and the selection points at it.
    d.send(QStringLiteral("FB B0 11 11 41 01 AE"));
    d.send(QStringLiteral("   "));
    d.send(QStringLiteral("FB B0 11 11 41 01 AE"));
    d.send(QStringLiteral("F5 B0 11 FF 40 01 AE"));
    EXPECT_EQ(d.history().entries(), QStringList({QStringLiteral("F5 B0 11 FF 40 01 AE"),
                                                  QStringLiteral("FB B0 11 11 41 01 AE")}));
    EXPECT_EQ(d.history().selected(), 0);
    // Sends more distinct texts than the cap. The list stays at kMaxEntries, and the expected
    // first and last entries fix which texts survive.
    for (int i = 0; i < CommandHistory::kMaxEntries + 5; ++i)
        d.send(QString::number(i));
    EXPECT_EQ(d.history().entries().size(), CommandHistory::kMaxEntries);
    EXPECT_EQ(d.history().entries().first(), QStringLiteral("F5 B0 11 FF 40 01 AE"));
    EXPECT_EQ(d.history().entries().last(), QString::number(CommandHistory::kMaxEntries + 4));
}

TEST_F(DebugToolsTest, TheCaptionComesBackAsTyped) {
    for (const QString& caption : {QStringLiteral(" LCD wall"), QStringLiteral("\"quoted\""),
                                   QStringLiteral("大屏 = 控制 [1]")}) {
        load("");
        // The caption is saved, then reloaded from the written file. It must come back unchanged,
        // including a leading blank, quotes, an equals sign and brackets.
        ASSERT_TRUE(console->debugTools().setCaption(caption).ok);
        load(readFile());
        EXPECT_EQ(console->mainCaption(), caption);
    }
    load("[SETTING]\nCaption=Kept\n");
    // A caption with a line break is refused, and the file keeps its earlier caption.
    EXPECT_FALSE(console->debugTools().setCaption(QStringLiteral("two\nlines")).ok);
    EXPECT_THAT(readFile().toStdString(), HasSubstr("Caption=Kept"));
    // A start-up warning names a site value of the wrong form.
    writeFile("[SETTING]\nPanasonicLogin=A1-2\n");
    SettingsStore s(path());
    // A fresh Console over the fixture's file. load returns warnings, and one of them must name
    // the malformed login value A1-2.
    Console c(s, io);
    EXPECT_THAT(c.load(dirPath()).warnings.join(u'\n').toStdString(), HasSubstr("A1-2"));
}

} // namespace
