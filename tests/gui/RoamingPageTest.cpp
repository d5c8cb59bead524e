// The roaming page of the main window on a console whose wall link is the
// recording double's: opening and closing a pop window for the selection,
// reading its size and position back, and the page's own controls.
#include "ConsoleWindowFixture.h"
#include "windows/PopWindows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gmock/gmock.h>

using namespace wall;
using namespace wall::test;
using ::testing::HasSubstr;

namespace {

// Unlike the other suites' open(), this one leaves the trace and messages as start-up left them.
// Tests clear the trace themselves before the click they check.
class RoamingPageTest : public ConsoleWindowFixture {
protected:
    void open(const QByteArray& settings) {
        window.reset();
        console.reset();
        trace = std::make_unique<TraceIo>();
        writeFile(settings);
        start(true);
        find<QTimer>(QStringLiteral("Timer1"))->stop(); // the tick reads the wall link
        page = find<QTabWidget>(QStringLiteral("PageControl1"))->widget(kRoamingPage);
    }
    template <typename T> T* control(const char* name) const {
        T* w = page->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // setCurrentIndex does not emit activated, which Qt emits only for user picks, so the signal
    // is emitted by hand to run the page's handler.
    void choose(const char* list, int item) const {
        control<QComboBox>(list)->setCurrentIndex(item);
        Q_EMIT control<QComboBox>(list)->activated(item);
    }

    QWidget* page = nullptr;
};

TEST_F(RoamingPageTest, OpenAndCloseSendTheirSequencesToTheSelection) {
    open("[SETTING]\nRow=3\nCol=3\n");
    // A pick is stored in the settings file at once, checked here for suiComboBox3.
    choose("suiComboBox3", 4); // 50 %
    choose("suiComboBox2", 4); // 中间
    EXPECT_THAT(readFile().toStdString(), HasSubstr("suiComboBox3=4"));
    console->grid().setSelection({0, 0, 1, 1});
    trace->clear();
    control<QPushButton>("suiButton2")->click();
    // Recorded, 300 ms, position x 16 + size, 200 ms, VGA's wire code, 200 ms.
    EXPECT_EQ(trace->text(), QStringLiteral("pause 300\nwrite 1 FB B1 11 22 63 44 AE\npause 200\n"
                                            "write 1 FB B1 11 22 61 0C AE\npause 200\n"));
    // The status line counts rows and columns from 1, so the selection {0, 0, 1, 1} reads
    // 1r1c-2r2c and covers 4 screens.
    EXPECT_EQ(window->statusText(4), QStringLiteral("已发送 开子窗口 1r1c-2r2c VGA → 4 个屏幕"));
    // Opening adds one entry to the console's pop list, and closing removes it again.
    EXPECT_EQ(console->pops().popList().size(), 1u);

    trace->clear();
    control<QPushButton>("suiButton3")->click();
    // Close writes two frames with no pause between or after them.
    EXPECT_EQ(trace->text(),
              QStringLiteral("write 1 FB B0 11 22 6D 00 AE\nwrite 1 FB B1 11 22 6D 00 AE\n"));
    EXPECT_EQ(window->statusText(4), QStringLiteral("已发送 关子窗口 1r1c-2r2c → 4 个屏幕"));
    EXPECT_TRUE(console->pops().popList().empty());
}

TEST_F(RoamingPageTest, AnOpeningTheWallCannotTakeIsRefusedInTheStatusBar) {
    open("[SETTING]\nRow=1\nCol=16\n");
    // On a 1 by 16 wall this is column 15, the sixteenth; the opening is refused before anything
    // is written.
    console->grid().setSelection({15, 0, 15, 0});
    trace->clear();
    control<QPushButton>("suiButton2")->click();
    EXPECT_TRUE(trace->lines().isEmpty());
    EXPECT_EQ(window->statusText(4), QStringLiteral("子窗口只能位于第1至15行和列"));
}

TEST_F(RoamingPageTest, ReadShowsTheSizeAndPositionTheScreensReport) {
    open("[SETTING]\nbReadEn=1\nCmdDelayTime10Ms=3\n");
    struct Case {
        int value; // command 99 as read
        const char* size;
        const char* position;
    };
    const Case cases[] = {
        {0x44, "50%", "中间"},
        {0x39, "100%", "右下"},
        {0x52, "30%", "左上"}, // from 0x50 on the position is less 5
        {0x1A, "30%", "左上"}, // size 11 names no entry: the lists stay
    };
    for (const Case& c : cases) {
        // Each case queues one reply on the wall link before clicking R, so that click's read gets
        // exactly this value.
        trace->queueReply(kWallLink,
                          QByteArray::fromHex("1163") + char(c.value) + QByteArray::fromHex("AE"));
        control<QPushButton>("suiButton91")->click();
        EXPECT_EQ(control<QComboBox>("suiComboBox3")->currentText(), QString::fromUtf8(c.size))
            << c.value;
        EXPECT_EQ(control<QComboBox>("suiComboBox2")->currentText(), QString::fromUtf8(c.position))
            << c.value;
    }
    // Only the last value, 0x1A, is still in status field 4 when the loop ends.
    EXPECT_THAT(window->statusText(4).toStdString(), HasSubstr("0x1a"))
        << "a value naming no entry is said";
}

// Even a stored suiCheckBox2=0 opens checked and disabled. The captions are then checked in both
// languages on the same window.
TEST_F(RoamingPageTest, UseRoamingIsCheckedAtEveryStartAndCaptionsFollowTheLanguage) {
    open("[Unit1]\nsuiCheckBox2=0\n");
    auto* useRoaming = control<QCheckBox>("suiCheckBox2");
    EXPECT_TRUE(useRoaming->isChecked());
    EXPECT_FALSE(useRoaming->isEnabled());
    const struct {
        const char* name;
        const char* chinese;
        const char* english;
    } captions[] = {{"suiButton2", "开子窗口", "OpenWin"},
                    {"suiButton3", "关子窗口", "CloseWin"},
                    {"suiButton91", "读", "R"},
                    {"suiButton87", "拖拉控制", "Drag control"},
                    {"suiButton4", "主副交换", "Swap"},
                    {"suiCheckBox2", "使用漫游", "UseRoam"}};
    for (const int language : {0, 1}) {
        window->SetLanguage(language);
        for (const auto& c : captions)
            EXPECT_EQ(control<QAbstractButton>(c.name)->text(),
                      QString::fromUtf8(language == 0 ? c.chinese : c.english))
                << c.name;
    }
}

} // namespace
