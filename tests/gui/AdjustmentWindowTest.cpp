// The adjustment dialogs built from the core's row tables, on a console whose
// wall link is the recording double's: white balance (TForm6), ADC balance
// (TForm18), overscan (TForm20) and the temperature window (TForm33).
#include "ConsoleWindowFixture.h"
#include "pages/PageTables.h"
#include "tools/AdjustmentRows.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

#include <gmock/gmock.h>

using namespace wall;
using namespace wall::test;
using ::testing::HasSubstr;

namespace {

// Format 0, the first screen selected; reads poll three times.
constexpr char kReadBack[] = "[SETTING]\nbReadEn=1\nCmdDelayTime10Ms=3\n";
constexpr char kNoReadBack[] = "[SETTING]\nbReadEn=0\n";

// Two upper-case hex digits, padded with a zero, so 159 gives "9F" and 3 gives "03". Values above
// 255 would give more digits.
QString hexByte(int value) {
    return QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
}

// A format-0 reply to a read of `parameter`.
QByteArray reply(int parameter, int value) {
    return QByteArray::fromHex("11") + char(parameter) + char(value) + QByteArray::fromHex("AE");
}

class AdjustmentWindowTest : public ConsoleWindowFixture {
protected:
    // The console on these settings with the full access level, the dialog
    // opened as an operator opens it: the temperature window by N62, the
    // others by their page buttons. The trace then starts empty.
    void open(AdjustmentDialog dialog, const QByteArray& settings = kReadBack) {
        window.reset();
        console.reset();
        trace = std::make_unique<TraceIo>();
        writeFile(settings);
        start(true);
        // Without this, the periodic tick would add wall-link reads to every expected trace.
        find<QTimer>(QStringLiteral("Timer1"))->stop(); // the tick reads the wall link
        window->grantAccess(20);
        def = &adjustmentDialog(dialog);
        const QString name = QLatin1String(def->form);
        // The temperature window opens from the N62 action. The other dialogs open from the page
        // button whose definition names their form.
        if (dialog == AdjustmentDialog::Temperature)
            find<QAction>(QStringLiteral("N62"))->trigger();
        for (const WindowButtonDef& w : windowButtonDefs())
            if (name == QLatin1String(w.form))
                find<QTabWidget>(QStringLiteral("PageControl1"))
                    ->widget(w.page)
                    ->findChild<QPushButton*>(QLatin1String(w.control))
                    ->click();
        // The dialog must be visible. Otherwise every control lookup below would search a form
        // that did not open.
        form = window->window(name);
        ASSERT_TRUE(form && form->isVisible()) << def->form;
        trace->clear();
    }
    // Reports a missing control with the form's name, then returns the pointer anyway, so the
    // caller still dereferences it.
    template <typename T> T* control(const char* name) const {
        T* w = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << def->form << " " << name;
        return w;
    }
    void click(const char* name) const { control<QPushButton>(name)->click(); }
    QAction* pageRead() const { return form->findChild<QAction*>(QLatin1String(def->pageMenu)); }
    // Keeps only the sent frames and drops the pause lines. Reads are sent as write lines too.
    QStringList writes() const { return trace->lines().filter(QStringLiteral("write")); }

    const AdjustmentDialogDef* def = nullptr;
    QWidget* form = nullptr;
};

// In every row, minus and then plus each send a step frame of their own. For dialogs that are not
// gap-checked, setting the slider to its maximum and pressing write sends the maximum divided by
// the dialog's scale.
TEST_F(AdjustmentWindowTest, EveryRowStepsAndWritesItsOwnParameter) {
    for (const AdjustmentDialogDef& d : adjustmentDialogs()) {
        open(d.id);
        for (const AdjustmentRow& r : d.rows) {
            trace->clear();
            click(r.minus);
            click(r.plus);
            const QString p = hexByte(r.parameter);
            QString expected = QStringLiteral("write 1 FB B0 11 11 %1 00 AE\n"
                                              "write 1 FB B0 11 11 %1 01 AE\n")
                                   .arg(p);
            if (!d.gapChecked) { // the temperature writes have a test of their own
                control<QScrollBar>(r.slider)->setValue(r.maximum);
                click(r.write);
                expected += QStringLiteral("write 1 FB B1 11 11 %1 %2 AE\n")
                                .arg(p, hexByte(r.maximum / d.scale));
            }
            EXPECT_EQ(trace->text(), expected) << d.form << " " << r.slider;
            EXPECT_EQ(control<QLabel>(r.label)->text(), QString::fromUtf8(r.caption));
        }
    }
    // Overscan writes a quarter of the position: 1000 is 250, 3 is 0.
    open(AdjustmentDialog::Overscan);
    control<QScrollBar>("suiScrollBar1")->setValue(3);
    click("suiButton2");
    EXPECT_EQ(trace->text(), QStringLiteral("write 1 FB B1 11 11 9F 00 AE\n"));
}

// Each dialog runs twice: once with every read answered, and once with the last one withheld.
// Every read is still sent, in order, even when one goes unanswered.
TEST_F(AdjustmentWindowTest, ThePageReadTakesEveryRowInOrderAndFillsIt) {
    struct Case {
        AdjustmentDialog dialog;
        std::vector<int> order; // the parameters read, the last the list where there is one
        int value;              // every row answers this
        const char* edit;       // a row's box afterwards (answered in both runs)
        const char* shown;
    };
    const Case cases[] = {
        {AdjustmentDialog::WhiteBalance, {134, 135, 136, 137, 138, 139}, 40, "suiEdit1", "40"},
        {AdjustmentDialog::Adc, {87, 88, 89, 84, 85, 86}, 40, "suiEdit1", "40"},
        // A quarter was written: the value read shows four times over.
        {AdjustmentDialog::Overscan, {159, 160, 161, 162, 158}, 1, "suiEdit4", "4"},
        {AdjustmentDialog::Temperature, {209, 210}, 40, "suiEdit1", "40"},
    };
    for (const Case& c : cases) {
        // When `all` is false, the last parameter gets no reply. Where a list row exists, that
        // unanswered read is the list's.
        for (const bool all : {true, false}) {
            open(c.dialog);
            for (size_t i = 0; i < c.order.size(); ++i)
                if (all || i + 1 < c.order.size())
                    trace->queueReply(kWallLink, reply(c.order[i], c.value));
            pageRead()->trigger();
            const QStringList sent = writes();
            ASSERT_EQ(sent.size(), qsizetype(c.order.size())) << def->form;
            for (size_t i = 0; i < c.order.size(); ++i)
                EXPECT_THAT(sent[qsizetype(i)].toStdString(),
                            HasSubstr(QString(u"B2 11 11 " + hexByte(c.order[i])).toStdString()))
                    << def->form << " read " << i;
            // Status field 3 reports success only when every read of the page got an answer.
            EXPECT_EQ(window->statusText(3),
                      all ? QStringLiteral("读取状态: 成功") : QStringLiteral("读取状态: 失败"))
                << def->form;
            EXPECT_EQ(control<QLineEdit>(c.edit)->text(), QLatin1String(c.shown)) << def->form;
            // Overscan's list answers 1 and moves to item 1. Unanswered, it stays at item 0.
            if (def->onOff) { // the list row takes its item when it answers
                EXPECT_EQ(control<QComboBox>(def->onOff->list)->currentIndex(), all ? 1 : 0);
            }
        }
    }
}

// The read of parameter 160 lands in a hidden scroll bar and box, scaled by 4 (100 becomes 400),
// and is then copied into the visible row.
TEST_F(AdjustmentWindowTest, ASingleReadLandsInTheHiddenPairAndIsCopiedIntoItsRow) {
    open(AdjustmentDialog::Overscan);
    trace->queueReply(kWallLink, reply(160, 100));
    click("suiButton5"); // 读 水平大小
    EXPECT_EQ(control<QScrollBar>("suiScrollBar5")->value(), 400);
    EXPECT_EQ(control<QLineEdit>("suiEdit5")->text(), QStringLiteral("400"));
    EXPECT_TRUE(control<QScrollBar>("suiScrollBar5")->isHidden());
    EXPECT_EQ(control<QScrollBar>("suiScrollBar3")->value(), 400);
    EXPECT_EQ(control<QLineEdit>("suiEdit3")->text(), QStringLiteral("400"));
    EXPECT_EQ(window->statusText(3), QStringLiteral("读取状态: 成功"));

    // No answer: the row keeps its value and the status says so.
    trace->clear();
    click("suiButton5");
    EXPECT_EQ(control<QLineEdit>("suiEdit3")->text(), QStringLiteral("400"));
    EXPECT_EQ(window->statusText(3), QStringLiteral("读取状态: 失败"));
    EXPECT_THAT(window->statusText(4).toStdString(), HasSubstr("无应答"));
}

// Parameter 227 is read into the optical page's slider first. A dialog read that follows must not
// write into that slider.
TEST_F(AdjustmentWindowTest, ADialogsReadNeverLandsOnAPageSliderOfTheSameCode) {
    open(AdjustmentDialog::Temperature);
    // The optical page's colour Y (209 + 3 x colour, white: 227) read last.
    QWidget* optical = find<QTabWidget>(QStringLiteral("PageControl1"))->widget(kOpticalPage);
    // The optical read is done first, so that slider holds 20 before the dialog's own read.
    trace->queueReply(kWallLink, reply(227, 20));
    optical->findChild<QPushButton*>(QStringLiteral("suiButton114"))->click();
    auto* colourY = optical->findChild<QScrollBar*>(QStringLiteral("suiScrollBar29"));
    ASSERT_EQ(colourY->value(), 20);
    // The fan-on threshold is 209 too.
    trace->queueReply(kWallLink, reply(209, 45));
    click("suiButton1");
    EXPECT_EQ(control<QLineEdit>("suiEdit1")->text(), QStringLiteral("45"));
    EXPECT_EQ(control<QScrollBar>("suiScrollBar3")->value(), 45) << "the hidden pair";
    EXPECT_EQ(colourY->value(), 20);
}

// 45 and 35, ten apart, are written; 45 and 36 are refused. The fan-off value must be below the
// fan-on value, and an empty box is refused. When refused, each of the two write buttons shows its
// own message and nothing is sent.
TEST_F(AdjustmentWindowTest, TheFanThresholdsAreWrittenOnlyFarEnoughApart) {
    struct Case {
        const char* fanOn;
        const char* fanOff;
        const char* problem; // or nullptr: both rows write
    };
    const Case cases[] = {
        {"45", "35", nullptr},
        {"45", "36", "温度间距太小,请重新设置!"},
        {"30", "40", "关风扇温度大于开风扇温度,请重新设置"},
        {"", "40", "温度须为0到100的整数,请重新设置!"},
    };
    for (const int language : {0, 1}) {
        for (const Case& c : cases) {
            open(AdjustmentDialog::Temperature,
                 QByteArray(kReadBack) + "Language=" + QByteArray::number(language) + "\n");
            messages.clear();
            for (const auto& [edit, text] :
                 {std::pair{"suiEdit1", c.fanOn}, std::pair{"suiEdit2", c.fanOff}}) {
                auto* box = control<QLineEdit>(edit);
                box->setText(QLatin1String(text));
                // QLineEdit::setText does not emit textEdited, so the signal is emitted by hand
                // for the row's scroll bar to take the typed value.
                Q_EMIT box->textEdited(box->text()); // as typed: the scroll bar follows
            }
            click("suiButton2"); // 写 fan on
            click("suiButton3"); // 写 fan off
            if (!c.problem) {
                // The written bytes are the typed values in hex: 45 is 2D and 35 is 23.
                EXPECT_EQ(trace->text(), QStringLiteral("write 1 FB B1 11 11 D1 2D AE\n"
                                                        "write 1 FB B1 11 11 D2 23 AE\n"));
                EXPECT_TRUE(messages.isEmpty());
                continue;
            }
            EXPECT_TRUE(trace->lines().isEmpty()) << c.problem;
            // Two messages, one per write button, and status field 4 holds the last message shown.
            ASSERT_EQ(messages.size(), 2) << c.problem;
            // Chinese in both languages, under the application's title.
            EXPECT_EQ(messages[0].text, QString::fromUtf8(c.problem));
            EXPECT_EQ(messages[0].title, window->windowTitle());
            EXPECT_EQ(window->statusText(4), QString::fromUtf8(c.problem));
        }
    }
    // The steps are not checked.
    click("BitBtn4");
    click("BitBtn6");
    EXPECT_EQ(trace->text(), QStringLiteral("write 1 FB B0 11 11 D1 00 AE\n"
                                            "write 1 FB B0 11 11 D2 01 AE\n"));
}

// Without read back, choosing an item sends a step frame straight away and the write button is
// hidden. With read back, choosing sends nothing until write is pressed.
TEST_F(AdjustmentWindowTest, TheOverscanSwitchStepsWithoutReadBackAndWritesWithIt) {
    struct Case {
        const char* settings;
        const char* trace; // choosing "开", then 写 where it shows
    };
    const Case cases[] = {{kNoReadBack, "write 1 FB B0 11 11 9E 01 AE\n"},
                          {kReadBack, "write 1 FB B1 11 11 9E 01 AE\n"}};
    for (const Case& c : cases) {
        open(AdjustmentDialog::Overscan, c.settings);
        auto* list = control<QComboBox>("suiComboBox8");
        list->setCurrentIndex(1);
        // setCurrentIndex does not emit activated, so the signal is emitted as a user's choice
        // would emit it.
        Q_EMIT list->activated(1);
        auto* write = control<QPushButton>("suiButton96");
        if (!write->isHidden())
            write->click();
        EXPECT_EQ(trace->text(), QLatin1String(c.trace)) << c.settings;
    }
    // Read back: a value that names no item leaves the list as it was.
    trace->clear();
    trace->queueReply(kWallLink, reply(158, 0));
    click("suiButton51");
    EXPECT_EQ(control<QComboBox>("suiComboBox8")->currentIndex(), 0);
    trace->queueReply(kWallLink, reply(158, 7));
    click("suiButton51");
    EXPECT_EQ(control<QComboBox>("suiComboBox8")->currentIndex(), 0);
    EXPECT_THAT(window->statusText(4).toStdString(), HasSubstr("既不是关也不是开"));
}

// Without read back, each row keeps only its step buttons. The page-read action and the hidden
// landing pair are hidden as well.
TEST_F(AdjustmentWindowTest, WithoutReadBackOnlyTheStepsShow) {
    for (const AdjustmentDialogDef& d : adjustmentDialogs()) {
        open(d.id, kNoReadBack);
        for (const AdjustmentRow& r : d.rows) {
            for (const char* name : {r.slider, r.edit, r.read, r.write})
                EXPECT_TRUE(control<QWidget>(name)->isHidden()) << d.form << " " << name;
            for (const char* name : {r.minus, r.plus})
                EXPECT_FALSE(control<QWidget>(name)->isHidden()) << d.form << " " << name;
        }
        EXPECT_FALSE(pageRead()->isVisible()) << d.form;
        if (d.landingSlider) {
            EXPECT_TRUE(control<QWidget>(d.landingSlider)->isHidden());
            EXPECT_TRUE(control<QWidget>(d.landingEdit)->isHidden());
        }
    }
}

TEST_F(AdjustmentWindowTest, CaptionsFollowTheLanguage) {
    struct Case {
        AdjustmentDialog dialog;
        const char* title;
        const char* menu;
        std::vector<std::pair<const char*, const char*>> labels;
    };
    const Case cases[] = {
        {AdjustmentDialog::WhiteBalance,
         "White Balance",
         "Read Page",
         {{"Label1", "Bright R"},
          {"Label2", "Bright G"},
          {"Label3", "Bright B"},
          {"Label6", "Contrast R"},
          {"Label5", "Contrast G"},
          {"Label4", "Contrast B"}}},
        {AdjustmentDialog::Adc,
         "ADC Adjust",
         "Read Page",
         {{"Label1", "Gain R"},
          {"Label2", "Gain G"},
          {"Label3", "Gain B"},
          {"Label6", "Offset R"},
          {"Label5", "Offset G"},
          {"Label4", "Offset B"}}},
        {AdjustmentDialog::Overscan,
         "OverScan",
         "Read Page",
         {{"Label47", "OverScan"},
          {"Label1", "Hor Star"},
          {"Label2", "Hor Size"},
          {"Label4", "Ver Star"},
          {"Label3", "Ver Size"}}},
        {AdjustmentDialog::Temperature,
         "温度控制",
         "Read Page",
         {{"Label1", " Fan Open"}, {"Label2", " Fan Close"}}},
    };
    // Each dialog opens in Chinese. SetLanguage(1) switches the open form, so the captions must
    // change without reopening it.
    for (const Case& c : cases) {
        open(c.dialog);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(def->title));
        window->SetLanguage(1);
        // In English the temperature window keeps its Chinese title, as its case shows.
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(pageRead()->text(), QLatin1String(c.menu)) << def->form;
        for (const auto& [name, english] : c.labels)
            EXPECT_EQ(control<QLabel>(name)->text(), QLatin1String(english)) << def->form;
        EXPECT_EQ(control<QPushButton>(def->rows[0].write)->text(), QStringLiteral("W"));
        EXPECT_EQ(control<QPushButton>(def->rows[0].read)->text(), QStringLiteral("R"));
        if (def->onOff) {
            EXPECT_EQ(control<QComboBox>(def->onOff->list)->itemText(1), QStringLiteral("On"));
        }
    }
    // A fresh console is back in language 0. The ADC label contains an ideographic space (U+3000).
    open(AdjustmentDialog::Adc);
    EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral("增\u3000益-红"));
    EXPECT_EQ(pageRead()->text(), QStringLiteral("读本页数据"));
}

} // namespace
