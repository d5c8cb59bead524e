// The camera control window (TForm31) on a console whose AV matrix link is
// the recording double's: the number box, the buttons that take it, the
// value labels, the held buttons and the camera group.
#include "ConsoleWindowFixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

using namespace wall;
using namespace wall::test;
using ::testing::HasSubstr;

namespace {

// These settings select the two protocols the cases name, INFINOVA with AV_Company=16 and MAINVAN
// with AV_Company=5.
constexpr char kInfinova[] = "[Matrix]\nAV_Company=16\n";
constexpr char kMainvan[] = "[Matrix]\nAV_Company=5\n";

// Each test rebuilds the console through open(), so no settings file, trace or captured message
// carries over from one case into the next.
class CameraWindowTest : public ConsoleWindowFixture {
protected:
    // The console on these settings, the window opened by N26; the trace
    // starts empty.
    void open(const QByteArray& settings) {
        // The window is destroyed before the console it was built on, and both before the new
        // trace exists. start() then builds the new console on that trace.
        window.reset();
        console.reset();
        trace = std::make_unique<TraceIo>();
        writeFile(settings);
        start(true);
        // Timer1's tick reads the wall link, so it is stopped to keep its traffic out of the
        // trace.
        find<QTimer>(QStringLiteral("Timer1"))->stop();
        find<QAction>(QStringLiteral("N26"))->trigger();
        form = window->window(QStringLiteral("Form31"));
        ASSERT_TRUE(form && form->isVisible());
        // Clearing only after the window is up drops whatever start-up and opening sent or said,
        // so a test sees just its own clicks.
        trace->clear();
        messages.clear();
    }
    // Searches the camera window only. A missing control is a non-fatal failure naming it, and the
    // null pointer still comes back to the caller.
    template <typename T> T* control(const char* name) const {
        T* w = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    // Types the digits with the digit buttons (suiButton11 is "0").
    void typeDigits(const char* digits) const {
        // Digits 1 to 9 map to suiButton plus the digit, so "40" clicks suiButton4 and then
        // suiButton11. The temporary QByteArray lives to the end of the full expression, which
        // includes the click.
        for (const char* d = digits; *d; ++d)
            button(*d == '0' ? "suiButton11" : QByteArray("suiButton").append(*d).constData())
                ->click();
    }
    // Station, monitor, camera and speed as the labels show them.
    QString labels() const {
        // The order is fixed and the texts are joined by single spaces, so a fresh window reads "0
        // 0 0 0" and taking camera 7 reads "0 0 7 0".
        QStringList shown;
        for (const char* name : {"Label4", "Label5", "Label6", "lbl2"})
            shown << control<QLabel>(name)->text();
        return shown.join(u' ');
    }

    // Set by open() and null before it, so control(), button() and labels() need open() first.
    QWidget* form = nullptr;
};

// Keys are filtered as they arrive: from "1a2 -3" only 1, 2 and 3 stay, and Backspace does not
// remove the 3 either.
TEST_F(CameraWindowTest, TheNumberBoxKeepsDigitsOnly) {
    open(kInfinova);
    auto* box = control<QLineEdit>("suiEdit1");
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("1a2 -3"));
    QTest::keyClick(box, Qt::Key_Backspace); // discarded too
    EXPECT_EQ(box->text(), QStringLiteral("123"));
    typeDigits("40");
    EXPECT_EQ(box->text(), QStringLiteral("12340"));
    // Clear empties the whole box instead of stepping back one digit.
    button("suiButton13")->click(); // 清除
    EXPECT_EQ(box->text(), QString());
    // A paste keeps its digits.
    box->insert(QStringLiteral("7 x8"));
    // Emitting textEdited with the box's current text runs the window's filter the way a paste
    // would, so "7 x8" comes down to "78".
    Q_EMIT box->textEdited(box->text());
    EXPECT_EQ(box->text(), QStringLiteral("78"));
    // Typing, clearing and pasting never write anything on the link.
    EXPECT_TRUE(trace->lines().isEmpty());
}

TEST_F(CameraWindowTest, TakingTheNumberShowsItAndSendsTheProtocolsFrame) {
    struct Case {
        const char* what;
        const char* settings;
        const char* digits;
        const char* button;
        const char* trace;
        const char* labels; // station monitor camera speed
    };
    // Station (btn1) and speed (btn2) only change the labels; monitor (suiButton10) and camera
    // (suiButton12) write one frame followed by a 100 ms pause. The label can differ from the
    // typed number: camera 300 under INFINOVA shows 45, and speed 100 under MAINVAN shows 63.
    const Case cases[] = {
        {"INFINOVA camera 300 is 45", kInfinova, "300", "suiButton12",
         "write 1 34 35 23 61\npause 100\n", "0 0 45 0"},
        {"INFINOVA monitor", kInfinova, "12", "suiButton10", "write 1 31 32 4D 61\npause 100\n",
         "0 12 0 0"},
        {"INFINOVA speed 100 stays", kInfinova, "100", "btn2", "", "0 0 0 100"},
        {"MAINVAN speed 100 is 63", kMainvan, "100", "btn2", "", "0 0 0 63"},
        {"MAINVAN station", kMainvan, "3", "btn1", "", "3 0 0 0"},
        {"MAINVAN camera with monitor 0", kMainvan, "7", "suiButton12",
         "write 1 F4 07 21 00 00 00 28\npause 100\n", "0 0 7 0"},
    };
    for (const Case& c : cases) {
        // Reopening per case gives each case a fresh trace, all labels at 0 and an empty box.
        open(c.settings);
        typeDigits(c.digits);
        button(c.button)->click();
        EXPECT_EQ(trace->text(), QLatin1String(c.trace)) << c.what;
        EXPECT_EQ(labels(), QLatin1String(c.labels)) << c.what;
        EXPECT_EQ(control<QLineEdit>("suiEdit1")->text(), QString()) << c.what;
        EXPECT_TRUE(messages.isEmpty()) << c.what;
        // Every take leaves text in status field 4, including the station and speed takes that
        // write nothing.
        EXPECT_FALSE(window->statusText(4).isEmpty()) << c.what;
    }
}

TEST_F(CameraWindowTest, HeldButtonsSendOnMouseDownAndAgainOnMouseUp) {
    open(kMainvan);
    // Station 3 and speed 10 are taken first, so the held button acts with both set. Clearing the
    // trace then leaves only the press and release frames.
    typeDigits("3");
    button("btn1")->click();
    typeDigits("10");
    button("btn2")->click();
    trace->clear();
    // The press alone writes one frame and its pause; nothing waits for the release.
    QTest::mousePress(button("BitBtn1"), Qt::LeftButton); // UP
    EXPECT_EQ(trace->text(), QStringLiteral("write 1 F2 03 01 00 0A 00 0E\npause 100\n"));
    QTest::mouseRelease(button("BitBtn1"), Qt::LeftButton);
    // mid(2) skips the press's write and pause lines, leaving only what the release added.
    EXPECT_EQ(trace->lines().mid(2).join(u'\n'),
              QStringLiteral("write 1 F2 03 07 00 00 00 0A\npause 100"));

    // The INFINOVA lens buttons: "1" and the letter held, "0" and it on release.
    open(kInfinova);
    // INFINOVA needs no station or speed first. One press and release must give exactly the two
    // frames, in that order.
    QTest::mousePress(button("suiButton19"), Qt::LeftButton); // 远景
    QTest::mouseRelease(button("suiButton19"), Qt::LeftButton);
    EXPECT_EQ(trace->text(), QStringLiteral("write 1 31 57 61\npause 100\n"
                                            "write 1 30 57 61\npause 100\n"));
}

// With the box empty, each taking button raises exactly one plain message box in the current
// language and copies its text to status field 4.
TEST_F(CameraWindowTest, AnEmptyBoxIsSaidInABoxAndNothingChanges) {
    struct Case {
        const char* button;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {{"suiButton10", "请输入监视器号!", "Input MON number pleass!"},
                          {"suiButton12", "请输入摄像机号!", "Input CAM number pleass!"},
                          {"btn1", "请输入ID号!", "Input ID number pleass!"},
                          {"btn2", "请输入速度!", "Input Speed number pleass!"}};
    open(kInfinova);
    // Language 0 is Chinese and 1 is English, switched on the open window without reopening it.
    for (const int language : {0, 1}) {
        window->SetLanguage(language);
        for (const Case& c : cases) {
            // Cleared per click so the size check counts only this button's box.
            messages.clear();
            button(c.button)->click();
            ASSERT_EQ(messages.size(), 1) << c.button;
            EXPECT_EQ(messages[0].icon, Modal::Icon::Plain);
            EXPECT_EQ(messages[0].title,
                      language == 0 ? QStringLiteral("提示") : QStringLiteral("Tips"));
            EXPECT_EQ(messages[0].text, QString::fromUtf8(language == 0 ? c.chinese : c.english));
            EXPECT_EQ(window->statusText(4), messages[0].text);
        }
    }
    // Across all eight clicks nothing was written and every label still reads 0.
    EXPECT_TRUE(trace->lines().isEmpty());
    EXPECT_EQ(labels(), QStringLiteral("0 0 0 0"));
}

TEST_F(CameraWindowTest, AnotherGroupOrProtocolSendsNothingAndSaysWhy) {
    open(kMainvan);
    EXPECT_TRUE(control<QRadioButton>("suiRadioButton1")->isChecked());
    // Choosing VGA is stored at once as PTZ=2 and named in status field 4. A settings file without
    // PTZ opens on suiRadioButton1.
    control<QRadioButton>("suiRadioButton2")->click(); // VGA
    EXPECT_THAT(readFile().toStdString(), HasSubstr("PTZ=2"));
    EXPECT_THAT(window->statusText(4).toStdString(), HasSubstr("VGA"));
    // Under VGA, neither taking a camera nor holding BitBtn4 writes a frame, and status field 4
    // ends up holding 未发送.
    typeDigits("5");
    button("suiButton12")->click();
    QTest::mousePress(button("BitBtn4"), Qt::LeftButton);
    QTest::mouseRelease(button("BitBtn4"), Qt::LeftButton);
    EXPECT_TRUE(trace->lines().isEmpty());
    EXPECT_THAT(window->statusText(4).toStdString(), HasSubstr("未发送"));
    EXPECT_EQ(labels(), QStringLiteral("0 0 5 0")) << "the label takes the number all the same";

    // Stored as VGA, the window opens on it.
    open("[System]\nPTZ=2\n[Matrix]\nAV_Company=5\n");
    EXPECT_TRUE(control<QRadioButton>("suiRadioButton2")->isChecked());
    // A protocol without cameras is said as soon as the window shows.
    open("[Matrix]\nAV_Company=1\n");
    // AV_Company=1 puts 没有云台命令 in status field 4 on opening, before any button is used.
    EXPECT_THAT(window->statusText(4).toStdString(), HasSubstr("没有云台命令"));
}

// After SetLanguage(1), every listed button, label and group box carries its English caption.
// Switching back to 0 is checked on one button and one box.
TEST_F(CameraWindowTest, CaptionsFollowTheLanguage) {
    open(kInfinova);
    window->SetLanguage(1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("PTZ control"));
    const std::pair<const char*, const char*> captions[] = {
        {"suiButton10", "MON"},   {"suiButton12", "CAM"},  {"suiButton13", "CLEAR"},
        {"suiButton14", "CLOSE"}, {"suiButton15", "NEAR"}, {"suiButton16", "TELE"},
        {"suiButton17", "OPEN"},  {"suiButton18", "FAR"},  {"suiButton19", "WIDE"},
        {"BitBtn1", "UP"},        {"BitBtn2", "LEFT"},     {"BitBtn3", "RIGHT"},
        {"BitBtn4", "DOWN"},      {"btn1", "ID"},          {"btn2", "SD"}};
    for (const auto& [name, english] : captions)
        EXPECT_EQ(button(name)->text(), QLatin1String(english)) << name;
    const std::pair<const char*, const char*> labelsAndBoxes[] = {
        {"Label1", "SITE"}, {"Label2", "MON"}, {"Label3", "CAM"}, {"lbl1", "SPEED"}};
    for (const auto& [name, english] : labelsAndBoxes)
        EXPECT_EQ(control<QLabel>(name)->text(), QLatin1String(english)) << name;
    // Panel1 is looked up as a QGroupBox whatever its name, so its title is what gets compared.
    const std::pair<const char*, const char*> boxes[] = {{"Panel1", "Joystick"},
                                                         {"suiGroupBox1", "Lens Adj"},
                                                         {"suiGroupBox2", "Camera"},
                                                         {"suiGroupBox3", "Zoom"},
                                                         {"suiGroupBox4", "PTZ select"}};
    for (const auto& [name, english] : boxes)
        EXPECT_EQ(control<QGroupBox>(name)->title(), QLatin1String(english)) << name;
    // Switching back needs no reopening; the Chinese captions return on the same window.
    window->SetLanguage(0);
    EXPECT_EQ(button("suiButton14")->text(), QStringLiteral("光圈缩"));
    EXPECT_EQ(control<QGroupBox>("Panel1")->title(), QStringLiteral("遥杆"));
}

} // namespace
