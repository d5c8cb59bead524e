// The arbitrary splicing window (TForm21) on a console whose wall link is
// the recording double's: the millimetre boxes and "应  用", the mode switch,
// the fine-adjustment rows and "读本页数据".
#include "windows/SplicingDialog.h"
#include "ConsoleWindowFixture.h"
#include "pages/PageTables.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

using namespace wall;
using namespace wall::test;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// open throws away the window, console and trace and builds them again from its settings, so a
// loop can call it once per case.
class SplicingDialogTest : public ConsoleWindowFixture {
protected:
    // The console on these settings (the first screen selected), the window
    // opened by its button on the windows page; the trace starts empty.
    void open(const QByteArray& settings = "[SETTING]\nbReadEn=1\nCmdDelayTime10Ms=3\n") {
        window.reset();
        console.reset();
        trace = std::make_unique<TraceIo>();
        writeFile(settings);
        start(true);
        find<QTimer>(QStringLiteral("Timer1"))->stop(); // the tick reads the wall link
        window->grantAccess(1);                         // the windows page
        // BitBtn16 on page 1 opens Form21 without a modal run, so dialogs stays empty.
        auto* open = find<QTabWidget>(QStringLiteral("PageControl1"))
                         ->widget(1)
                         ->findChild<QPushButton*>(QStringLiteral("BitBtn16"));
        ASSERT_NE(open, nullptr);
        open->click();
        form = window->window(QStringLiteral("Form21"));
        ASSERT_TRUE(form && form->isVisible());
        trace->clear();
    }
    template <typename T> T* control(const char* name) const {
        T* w = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Edit1 … Edit6 take these texts.
    void type(const std::array<const char*, kSpliceFields>& texts) const {
        for (int f = 0; f < kSpliceFields; ++f)
            if (texts[size_t(f)]) // nullptr: the box keeps its text
                control<QLineEdit>(QStringLiteral("Edit%1").arg(f + 1).toLatin1().constData())
                    ->setText(QString::fromUtf8(texts[size_t(f)]));
    }

    QWidget* form = nullptr;
};

TEST_F(SplicingDialogTest, ApplySendsTheUnitsShareOfTheWallHalfASecondApart) {
    open();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("任意拼接控制窗口"));
    EXPECT_TRUE(dialogs.isEmpty()) << "not modal";
    // Wall 4000 x 2250 mm, the unit at 1000 / 500 mm, 1000 x 750 mm.
    type({"4000", "2250", "1000", "500", "1000", "750"});
    control<QPushButton>("BitBtn1")->click();
    EXPECT_EQ(trace->text(), QStringLiteral("write 1 FB B1 11 11 A8 19 AE\npause 500\n"
                                            "write 1 FB B1 11 11 AA 19 AE\npause 500\n"
                                            "write 1 FB B1 11 11 A9 16 AE\npause 500\n"
                                            "write 1 FB B1 11 11 AB 21 AE\npause 500\n"));
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(window->statusText(4), QStringLiteral("已发送 任意拼接 25% 25% 22% 33% → 1 个屏幕"));
    // The Anomaly section stores the boxes' texts as typed, not the percentages.
    EXPECT_THAT(readFile().toStdString(),
                HasSubstr("[Anomaly]\nHs=4000\nVs=2250\nHst=1000\nVst=500\nHsc=1000\nVsc=750\n"));

    // The next start shows the texts as they were applied.
    window.reset();
    // Only the window is rebuilt, on the same settings file, so the stored Anomaly texts are what
    // fill the boxes.
    start();
    EXPECT_EQ(window->window(QStringLiteral("Form21"))
                  ->findChild<QLineEdit*>(QStringLiteral("Edit6"))
                  ->text(),
              QStringLiteral("750"));
}

TEST_F(SplicingDialogTest, ABoxWithoutDigitsOrAUnitBeyondTheWallIsRefusedAndNothingGoesOut) {
    struct Case {
        std::array<const char*, kSpliceFields> texts;
        const char* status;
        const char* focused; // the box to correct, or nullptr
    };
    // The first case leaves the unit horizontal start empty, so focus goes to Edit3. In the
    // second, the unit's 5000 mm exceeds the 4000 mm wall, and no box is singled out.
    const Case cases[] = {
        {{"4000", "2250", "", "500", "1000", "750"}, "数据输入错误! (单元水平起始位置)", "Edit3"},
        {{"4000", "2250", "1000", "500", "5000", "750"},
         "数据输入错误! (单元起始位置或大小超出幕墙，或幕墙为 0 mm)",
         nullptr},
    };
    for (const Case& c : cases) {
        open();
        messages.clear();
        type(c.texts);
        control<QPushButton>("BitBtn1")->click();
        ASSERT_EQ(messages.size(), 1) << c.status;
        EXPECT_EQ(messages[0].icon, Modal::Icon::Information);
        EXPECT_EQ(messages[0].title, QStringLiteral("命令提示信息框"));
        EXPECT_EQ(messages[0].text, QStringLiteral("数据输入错误!"));
        EXPECT_EQ(window->statusText(4), QString::fromUtf8(c.status));
        EXPECT_TRUE(trace->lines().isEmpty()) << c.status;
        // A refused apply writes no Anomaly section, so nothing from the last successful apply is
        // overwritten.
        EXPECT_THAT(readFile().toStdString(), Not(HasSubstr("Anomaly"))) << c.status;
        if (c.focused) {
            EXPECT_EQ(form->focusWidget(), control<QLineEdit>(c.focused)) << c.status;
        }
    }
    // The boxes still hold the last case's texts, so the click is refused again, now with English
    // captions.
    window->SetLanguage(1);
    control<QPushButton>("BitBtn1")->click();
    EXPECT_EQ(messages.last().title, QStringLiteral("Command prompt message box"));
    EXPECT_EQ(messages.last().text, QStringLiteral("Data entry errors!"));
}

TEST_F(SplicingDialogTest, TheBoxesTakeDigitsAndBackspaceFromTheKeyboard) {
    open();
    auto* box = control<QLineEdit>("Edit1");
    box->setFocus();
    // Letters, the space and the minus are dropped by the key filter, which lets digits and
    // backspace through.
    QTest::keyClicks(box, QStringLiteral("12a -3x4"));
    EXPECT_EQ(box->text(), QStringLiteral("1234"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("123"));
    // Pasted text comes in as it is; its digits are what count.
    box->clear();
    // insert goes round the key filter, so the space stays in the box. Only the digits are read:
    // 4000, giving 1000 x 100 / 4000 = 25, or 19.
    box->insert(QStringLiteral("4 000"));
    type({nullptr, "2250", "1000", "500", "1000", "750"});
    control<QPushButton>("BitBtn1")->click();
    EXPECT_THAT(trace->text().toStdString(), HasSubstr("A8 19 AE")) << "4 000 read as 4000";
}

TEST_F(SplicingDialogTest, TheModeSwitchStepsWithoutReadBackAndWritesWithIt) {
    struct Case {
        int readBack;
        const char* trace; // choosing "开", then 写
    };
    // Without read-back, choosing "开" sends a B0 frame at once and the write button is hidden.
    // With read-back, choosing sends nothing and the write button sends a B1 frame. Either way the
    // trace holds one line.
    const Case cases[] = {{0, "write 1 FB B0 11 11 A7 01 AE\n"},
                          {1, "write 1 FB B1 11 11 A7 01 AE\n"}};
    for (const Case& c : cases) {
        open("[SETTING]\nbReadEn=" + QByteArray::number(c.readBack) + "\n");
        auto* mode = control<QComboBox>("suiComboBox8");
        EXPECT_EQ(mode->itemText(1), QStringLiteral("开"));
        mode->setCurrentIndex(1);
        Q_EMIT mode->activated(1);
        auto* write = control<QPushButton>("suiButton96");
        // The write button is pressed only when it shows, so the same code covers both settings.
        if (!write->isHidden())
            write->click();
        EXPECT_EQ(trace->text(), QLatin1String(c.trace)) << c.readBack;
        // The read and write controls show only with read-back.
        for (const char* name : {"suiButton96", "suiButton51", "suiButton1", "suiScrollBar2",
                                 "suiEdit5", "suiButton6", "suiButton11"})
            EXPECT_EQ(control<QWidget>(name)->isHidden(), c.readBack == 0) << name;
        EXPECT_FALSE(control<QWidget>("BitBtn4")->isHidden()) << "the steps stay";
    }
}

TEST_F(SplicingDialogTest, TheRowsWriteAndStepAndTheirPageIsReadInOrder) {
    open();
    for (const SliderDef& d : splicingSliderDefs()) {
        trace->clear();
        // 100 goes out as 64; minus and plus send 00 and 01.
        control<QScrollBar>(d.slider)->setValue(100);
        control<QPushButton>(d.write)->click();
        control<QPushButton>(d.minus)->click();
        control<QPushButton>(d.plus)->click();
        const QString p = QString::number(d.parameter, 16).toUpper();
        EXPECT_EQ(trace->text(), QStringLiteral("write 1 FB B1 11 11 %1 64 AE\n"
                                                "write 1 FB B0 11 11 %1 00 AE\n"
                                                "write 1 FB B0 11 11 %1 01 AE\n")
                                     .arg(p))
            << d.slider;
    }
    // 167, then 163, 165, 164, 166: all five must answer.
    const int order[] = {0xA7, 0xA3, 0xA5, 0xA4, 0xA6};
    for (const bool all : {true, false}) {
        trace->clear();
        // The replies are queued in the reading order. A7 answers 1, and every other parameter
        // answers its own low byte less A0, so A5 answers 5. Leaving A6 out makes the last read
        // fail.
        for (int p : order)
            if (all || p != 0xA6)
                trace->queueReply(kWallLink, QByteArray::fromHex("11") + char(p) +
                                                 char(p == 0xA7 ? 1 : p - 0xA0) +
                                                 QByteArray::fromHex("AE"));
        control<QPushButton>("suiButton1")->click();
        QStringList reads = trace->lines().filter(QStringLiteral("write"));
        EXPECT_EQ(reads.size(), 5);
        // Each written line must carry its parameter in order. arg pads it to two hex digits, and
        // toUpper matches the trace's upper-case bytes.
        for (int i = 0; i < 5 && i < reads.size(); ++i)
            EXPECT_THAT(
                reads[i].toStdString(),
                HasSubstr(QStringLiteral(" %1 ").arg(order[i], 2, 16).toUpper().toStdString()))
                << i;
        EXPECT_EQ(window->statusText(3),
                  all ? QStringLiteral("读取状态: 成功") : QStringLiteral("读取状态: 失败"));
    }
    // A7's reply 1 chooses item 1, "开".
    EXPECT_EQ(control<QComboBox>("suiComboBox8")->currentText(), QStringLiteral("开"));
    // suiEdit3 holds A5's reply, 5.
    EXPECT_EQ(control<QLineEdit>("suiEdit3")->text(), QStringLiteral("5")) << "165";
}

TEST_F(SplicingDialogTest, CaptionsFollowTheLanguage) {
    open();
    // The page button's caption is checked in Chinese before the language switch.
    EXPECT_EQ(find<QTabWidget>(QStringLiteral("PageControl1"))
                  ->widget(1)
                  ->findChild<QPushButton*>(QStringLiteral("BitBtn16"))
                  ->text(),
              QStringLiteral("任意拼接"));
    window->SetLanguage(1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Ratio"));
    const std::pair<const char*, const char*> captions[] = {{"Label47", "Ratio"},
                                                            {"Label1", "Total length of the wall"},
                                                            {"Label3", "Total height of wall"},
                                                            {"Label5", "Unit H Start"},
                                                            {"Label6", "Unit H Size"},
                                                            {"Label7", "Unit V Start"},
                                                            {"Label8", "Unit V Size"},
                                                            {"Label14", "Hor Pos"},
                                                            {"Label16", "Hor Size"},
                                                            {"Label15", "Ver Pos"},
                                                            {"Label17", "Ver Size"}};
    for (const auto& [name, english] : captions)
        EXPECT_EQ(control<QLabel>(name)->text(), QLatin1String(english)) << name;
    EXPECT_EQ(control<QPushButton>("BitBtn1")->text(), QStringLiteral("Applications"));
    EXPECT_EQ(control<QPushButton>("suiButton1")->text(), QStringLiteral("Read Page"));
    EXPECT_EQ(control<QComboBox>("suiComboBox8")->itemText(0), QStringLiteral("Off"));
}

} // namespace
