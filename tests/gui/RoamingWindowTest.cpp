// The roaming control window (TForm25) on a console whose wall link is the
// recording double's: choosing an open pop window, dragging its rectangle
// with the mouse, the confirmation that follows a frame, the reset, the
// fine-adjustment rows and the input-control window called for the window.
#include "windows/RoamingWindow.h"
#include "ConsoleWindowFixture.h"
#include "matrix/InputControlDialog.h"
#include "pages/PageTables.h"
#include "wall/WallGridWidget.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gmock/gmock.h>

using namespace wall;
using namespace wall::test;
using ::testing::ElementsAreArray;

namespace {

// A 3 x 3 wall in format 0, read-back on; reads poll three times.
constexpr char kSettings[] = "[SETTING]\nRow=3\nCol=3\nbReadEn=1\nCmdDelayTime10Ms=3\n";

// Each test begins with openWindow, which throws away the window, console and trace and builds
// them again from kSettings. No frames, records or widget state carry over between tests, or
// between the passes of a loop that calls it again.
class RoamingWindowTest : public ConsoleWindowFixture {
protected:
    // Opens a pop window over 1:1-2:2 from the roaming page (50 %, centre:
    // the rectangle 204 x 111 at 102, 56), shows the roaming window and,
    // with `choose`, chooses that window. The trace then starts empty.
    void openWindow(bool choose = true) {
        // Dropping the window and console and making a new TraceIo lets the drag test call
        // openWindow once per case. Frames and queued replies from the previous case are not seen.
        window.reset();
        console.reset();
        trace = std::make_unique<TraceIo>();
        writeFile(kSettings);
        start(true);
        // With the tick stopped, every line in the trace comes from something the test itself did.
        find<QTimer>(QStringLiteral("Timer1"))->stop(); // the tick reads the wall link
        QWidget* page = find<QTabWidget>(QStringLiteral("PageControl1"))->widget(kRoamingPage);
        // Both lists go to index 4, the 50 %, centred placement the helper's comment gives.
        // setCurrentIndex alone does not emit activated in Qt, so the signal is emitted by hand to
        // run the page's handler.
        for (const char* list : {"suiComboBox2", "suiComboBox3"}) {
            auto* box = page->findChild<QComboBox*>(QLatin1String(list));
            box->setCurrentIndex(4);
            Q_EMIT box->activated(4);
        }
        // Rows and columns 0 … 1 of the 3 x 3 wall: the 2 x 2 block 1:1-2:2 the pop window is
        // opened over.
        console->grid().setSelection({0, 0, 1, 1});
        // After this click the roaming window's list holds exactly one open window, as the first
        // test checks.
        page->findChild<QPushButton*>(QStringLiteral("suiButton2"))->click();
        // qobject_cast gives nullptr when Form25 is missing or is not a RoamingWindow, so the
        // assertion catches both.
        form = qobject_cast<RoamingWindow*>(window->window(QStringLiteral("Form25")));
        ASSERT_NE(form, nullptr);
        form->show();
        // The helpers below need an exposed window because hover maps rectangle points to global
        // coordinates with mapToGlobal.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        if (choose) {
            // Index 0 is the only open window. The signal is emitted by hand for the same reason
            // as on the page lists.
            control<QComboBox>("ComboBox1")->setCurrentIndex(0);
            Q_EMIT control<QComboBox>("ComboBox1")->activated(0);
            // The rectangle shows only once a window is chosen. Before that it is hidden, as the
            // first test checks.
            ASSERT_TRUE(rectangle()->isVisible());
        }
        // Opening and choosing write frames of their own. Clearing here leaves only what the test
        // body causes.
        trace->clear();
    }
    // A missing child is reported by its name with a non-fatal EXPECT, and the null pointer is
    // returned to the caller.
    template <typename T> T* control(const char* name) const {
        T* w = form->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QWidget* rectangle() const { return control<QWidget>("Panel3"); }
    QWidget* canvas() const { return control<QWidget>("suiStringGrid1"); }
    // geometry() is relative to the canvas, so it compares directly with the 204 x 111 at 102, 56
    // placement.
    QRect rectangleOnCanvas() const { return rectangle()->geometry(); }
    // A point of the canvas as the rectangle takes it, wherever it is now:
    // the widget a button went down on takes the moves that follow.
    QPoint onRectangle(QPoint onCanvas) const { return onCanvas - rectangle()->pos(); }
    // The pointer passing over the rectangle with no button down.
    void hover(QPoint at) const {
        // Both button arguments are NoButton, so the rectangle sees a plain hover. The event is
        // sent directly, with no press before it.
        QMouseEvent e(QEvent::MouseMove, at, rectangle()->mapToGlobal(at), Qt::NoButton,
                      Qt::NoButton, {});
        QCoreApplication::sendEvent(rectangle(), &e);
    }
    // The window's record as stored in the table.
    QRect record() const {
        // The window's record is found by the pair 0x11, 0x22, the same two bytes the roaming
        // frames in these tests carry. The four fields form the same pixel rectangle that
        // rectangleOnCanvas reports.
        const int i = console->pops().getPopIndex(0x11, 0x22);
        const WallPop& r = console->pops().table().records[size_t(i)];
        return {r.IntPIPHPos, r.IntPIPVPos, r.IntPIPHSize, r.IntPIPVSize};
    }
    // Keeps only the lines with "write" and drops the pause lines, so counts mean frames sent.
    QStringList writes() const { return trace->lines().filter(QStringLiteral("write")); }

    RoamingWindow* form = nullptr;
};

TEST_F(RoamingWindowTest, OpeningListsTheOpenWindowsAndChoosingOneSelectsItsScreens) {
    // The list is filled but nothing is chosen, so the empty state can be checked first.
    openWindow(false);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("漫游控制窗口"));
    EXPECT_EQ(control<QComboBox>("ComboBox1")->count(), 1);
    EXPECT_EQ(control<QComboBox>("ComboBox1")->currentIndex(), -1) << "no window chosen";
    EXPECT_EQ(control<QLabel>("Label2")->text(), QStringLiteral("00-00"));
    EXPECT_FALSE(rectangle()->isVisible());
    EXPECT_FALSE(control<QAction>("N1")->isEnabled()) << "no window to send a source to";
    // The 204 x 111 rectangle is half of 409 x 223 with the halves dropped. 102, 56 centres it:
    // (409 - 204) / 2 and (223 - 111) / 2, again with the halves dropped.
    EXPECT_EQ(canvas()->size(), QSize(409, 223));
    EXPECT_EQ(window->statusText(4), QStringLiteral("漫游：1 个子窗口已打开"));

    console->grid().setSelection({2, 2, 2, 2});
    control<QComboBox>("ComboBox1")->setCurrentIndex(0);
    Q_EMIT control<QComboBox>("ComboBox1")->activated(0);
    EXPECT_EQ(control<QLabel>("Label2")->text(), QStringLiteral("1r1c-2r2c"));
    EXPECT_TRUE(rectangle()->isVisible());
    EXPECT_EQ(rectangleOnCanvas(), QRect(102, 56, 204, 111));
    EXPECT_TRUE(control<QAction>("N1")->isEnabled());
    EXPECT_EQ(window->grid()->selection(), (Selection{0, 0, 1, 1}))
        << "the main grid shows the window's screens";
    EXPECT_EQ(window->statusText(4), QStringLiteral("漫游窗口 1：1r1c-2r2c"));

    // Closed from the page, the window is gone from the next opening's list.
    form->hide();
    find<QTabWidget>(QStringLiteral("PageControl1"))
        ->widget(kRoamingPage)
        ->findChild<QPushButton*>(QStringLiteral("suiButton3"))
        ->click();
    form->show();
    // After the close, the list that show builds again is empty.
    EXPECT_EQ(control<QComboBox>("ComboBox1")->count(), 0);
    EXPECT_EQ(window->statusText(4), QStringLiteral("漫游：没有打开的子窗口"));
}

TEST_F(RoamingWindowTest, TheCursorNamesTheZoneUnderThePointer) {
    openWindow();
    // In the 204 x 111 rectangle, x 201 lies near the right edge and y 108 near the bottom edge.
    const struct {
        QPoint at; // inside the 204 x 111 rectangle
        Qt::CursorShape cursor;
    } cases[] = {
        {{100, 50}, Qt::PointingHandCursor}, {{201, 50}, Qt::SizeHorCursor},
        {{100, 108}, Qt::SizeVerCursor},     {{201, 108}, Qt::SizeFDiagCursor},
        {{201, 2}, Qt::PointingHandCursor},  {{2, 108}, Qt::PointingHandCursor},
    };
    // Only a strip along the right edge below the top sizes horizontally, and only a strip along
    // the bottom right of the left end sizes vertically. Where the two meet, the diagonal cursor
    // shows. Points at 201, 2 and 2, 108 still give the move hand.
    for (const auto& c : cases) {
        hover(c.at);
        EXPECT_EQ(rectangle()->cursor().shape(), c.cursor) << c.at.x() << "," << c.at.y();
    }
    // The cursor changes locally; no frame or pause reaches the trace.
    EXPECT_TRUE(trace->lines().isEmpty()) << "hovering sends nothing";
}

TEST_F(RoamingWindowTest, ADragEndsInTheFrameOfItsKindWhenTheLeftButtonGoesUp) {
    struct Case {
        const char* what;
        QPoint press; // inside the rectangle
        QPoint by;    // the pointer's way on the canvas
        Qt::MouseButton button;
        QRect after;
        const char* frame; // nullptr: none, and no flash
    };
    // Each frame is followed by the rectangle's flash.
    const QLatin1String flash("pause 1000\npause 500\npause 500\n");
    // The percentages divide by the free room: 409 - 204 = 205 and 223 - 111 = 112 for moves, 409
    // - 102 = 307 and 223 - 56 = 167 for sizes. 74, 23 are 4A 17; the clamp to 205 gives 100 = 64
    // and 56 x 100 / 112 = 50 = 32. The floor case gives 10 x 100 / 307 = 3 and 10 x 100 / 167 =
    // 5. The click gives 102 x 100 / 205 = 49 = 31. Move cases carry 70 in the fifth byte, sizing
    // cases 71.
    const Case cases[] = {
        {"a move: 152 x 100 / 205 = 74 %, 26 x 100 / 112 = 23 %",
         {48, 44},
         {50, -30},
         Qt::LeftButton,
         {152, 26, 204, 111},
         "pause 10\nwrite 1 F0 B3 11 22 70 4A 17 A0\n"},
        {"pushed back inside at the right: x = 100 %",
         {48, 44},
         {300, 0},
         Qt::LeftButton,
         {205, 56, 204, 111},
         "pause 10\nwrite 1 F0 B3 11 22 70 64 32 A0\n"},
        {"the right edge: 222 x 100 / 307 = 72 %, 111 x 100 / 167 = 66 %",
         {201, 50},
         {21, 0},
         Qt::LeftButton,
         {102, 56, 222, 111},
         "pause 10\nwrite 1 F0 B3 11 22 71 48 42 A0\n"},
        {"the corner shrinks to 10 x 10 and no less",
         {201, 108},
         {-250, -250},
         Qt::LeftButton,
         {102, 56, 10, 10},
         "pause 10\nwrite 1 F0 B3 11 22 71 03 05 A0\n"},
        {"a click sends the place as it is",
         {48, 44},
         {0, 0},
         Qt::LeftButton,
         {102, 56, 204, 111},
         "pause 10\nwrite 1 F0 B3 11 22 70 31 32 A0\n"},
        {"the right button (the menu's) moves nothing and sends nothing",
         {48, 44},
         {50, -30},
         Qt::RightButton,
         {102, 56, 204, 111},
         nullptr},
    };
    // The grab directory comes from a compile definition and may not exist yet. mkpath creates it
    // before the saves below.
    QDir().mkpath(QStringLiteral(WALL_GRAB_DIR));
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        openWindow();
        // The start point is taken on the canvas before the press, because the rectangle's own
        // origin moves during the drag.
        const QPoint from = rectangle()->pos() + c.press; // on the canvas
        QTest::mousePress(rectangle(), c.button, {}, c.press);
        // In steps, as a hand moves; the grab point stays under the pointer.
        for (int step = 1; step <= 4; ++step) {
            // At step 4 the offset is c.by exactly, so the last move lands where the release is
            // sent.
            QTest::mouseMove(rectangle(), onRectangle(from + c.by * step / 4));
            // Only the first four cases save images; n numbers them 1 … 4 in the file names.
            if (n <= 4) // a move, a push to the edge, a width, the corner
                form->grab().save(
                    QStringLiteral(WALL_GRAB_DIR "/Form25-drag%1-step%2.png").arg(n).arg(step));
        }
        // The frame and flash follow the left button going up, not the moves.
        QTest::mouseRelease(rectangle(), c.button, {}, onRectangle(from + c.by));
        EXPECT_EQ(rectangleOnCanvas(), c.after) << c.what;
        EXPECT_EQ(record(), c.after) << c.what << ": stored in the window's record";
        // With no frame, the trace must stay wholly empty: no pause lines from a flash either.
        EXPECT_EQ(trace->text(), c.frame ? QLatin1String(c.frame) + flash : QString()) << c.what;
        EXPECT_TRUE(rectangle()->isVisible() && rectangle()->isEnabled()) << c.what;
        // The right-button case opens PopupMenu1 on release. The menu is closed so the next case's
        // openWindow does not meet an open menu.
        if (c.button == Qt::RightButton) {
            auto* menu = control<QMenu>("PopupMenu1");
            EXPECT_TRUE(menu->isVisible()) << "the canvas menu opens as the button goes up";
            menu->close();
        }
    }
}

TEST_F(RoamingWindowTest, TheRectangleFlashesAfterAFrameAndTakesNoDragMeanwhile) {
    openWindow();
    struct Seen {
        int ms;
        bool visible, enabled, busy;
        Qt::CursorShape cursor;
    };
    std::vector<Seen> seen;
    const QRect before = rectangleOnCanvas();
    // The listener runs at each pause the trace records, so it sees the rectangle's state at the
    // frame's pause and at each of the flash's three pauses.
    trace->setPauseListener([&](int ms) {
        seen.push_back({ms, rectangle()->isVisible(), rectangle()->isEnabled(), form->busy(),
                        rectangle()->cursor().shape()});
        // The 1000 ms pause falls while the rectangle is hidden and disabled. A press, a held move
        // and a second move are sent to try a drag right then.
        if (ms == 1000) {
            // The operator tries another drag while the rectangle is away.
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseMove}) {
                QMouseEvent e(type, QPointF(50, 40), rectangle()->mapToGlobal(QPointF(50, 40)),
                              Qt::LeftButton, Qt::LeftButton, {});
                QCoreApplication::sendEvent(rectangle(), &e);
            }
            QMouseEvent move(QEvent::MouseMove, QPointF(90, 90),
                             rectangle()->mapToGlobal(QPointF(90, 90)), Qt::NoButton,
                             Qt::LeftButton, {});
            QCoreApplication::sendEvent(rectangle(), &move);
        }
    });
    // A click without movement sends the rectangle's current place, so the rectangle must end
    // where it started.
    QTest::mouseClick(rectangle(), Qt::LeftButton, {}, QPoint(100, 50));
    trace->setPauseListener({});
    // One 10 ms pause comes before the frame, then the three of the flash: four samples in all.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].ms, 10);
    EXPECT_TRUE(seen[0].visible) << "the frame is not sent yet";
    // Hidden for 1000 ms, shown for 500 ms, hidden for 500 ms. Throughout, it is disabled, busy
    // and shows the wait cursor.
    const std::pair<int, bool> flash[] = {{1000, false}, {500, true}, {500, false}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i + 1].ms, flash[i].first) << i;
        EXPECT_EQ(seen[i + 1].visible, flash[i].second) << i;
        EXPECT_FALSE(seen[i + 1].enabled) << i;
        EXPECT_TRUE(seen[i + 1].busy) << i;
        EXPECT_EQ(seen[i + 1].cursor, Qt::WaitCursor) << i;
    }
    // The drag tried during the 1000 ms pause moved nothing.
    EXPECT_EQ(rectangleOnCanvas(), before) << "no drag while it flashes";
    EXPECT_FALSE(form->busy());
    EXPECT_TRUE(rectangle()->isVisible() && rectangle()->isEnabled());
    EXPECT_EQ(rectangle()->cursor().shape(), Qt::PointingHandCursor);
    // The drag attempt during the flash added no second frame.
    EXPECT_EQ(writes().size(), 1) << "one frame, for the click";
}

TEST_F(RoamingWindowTest, TheResetPutsTheRectangleInTheCornerAndLeavesTheRecord) {
    openWindow();
    // The reset writes one frame with value 01 and no pauses, so no flash follows it.
    control<QAction>("PIP1")->trigger();
    EXPECT_EQ(trace->text(), QStringLiteral("write 1 FB B0 11 22 6E 01 AE\n"));
    EXPECT_EQ(rectangleOnCanvas(), QRect(0, 0, 10, 10));
    // The table record keeps the place it had, while the settings file gets the corner values 0,
    // 0, 10, 10.
    EXPECT_EQ(record(), QRect(102, 56, 204, 111));
    const QByteArray file = readFile();
    for (const char* key : {"IntPIPHPos=0", "IntPIPVPos=0", "IntPIPHSize=10", "IntPIPVSize=10"})
        EXPECT_THAT(file.toStdString(), testing::HasSubstr(key));
}

TEST_F(RoamingWindowTest, InputControlSendsTheSourceToTheChosenWindow) {
    openWindow();
    bool calledForWindow = false;
    answerDialog = [&](QDialog& dialog) {
        auto& form14 = static_cast<InputControlDialog&>(dialog);
        calledForWindow = form14.calledForWindow();
        form14.findChild<QComboBox*>(QStringLiteral("ComboBox18"))->setCurrentIndex(0); // VGA
        form14.Button1Click();
        return int(QDialog::Accepted);
    };
    control<QAction>("N1")->trigger();
    EXPECT_THAT(dialogs, ElementsAreArray({QStringLiteral("Form14")}));
    EXPECT_TRUE(calledForWindow);
    // VGA's wire code 12 to the window's screens, then its place again.
    EXPECT_EQ(trace->text(), QStringLiteral("write 1 FB B1 11 22 61 0C AE\npause 1000\npause 20\n"
                                            "write 1 F0 B3 11 22 70 31 32 A0\npause 300\n"
                                            "write 1 F0 B3 11 22 71 42 42 A0\n"));
    auto* form14 = qobject_cast<InputControlDialog*>(window->window(QStringLiteral("Form14")));
    // The flag is read from the Form14 the console keeps; it is cleared once that showing ends.
    EXPECT_FALSE(form14->calledForWindow()) << "the mode ends with the showing";
    EXPECT_EQ(window->statusText(4),
              QStringLiteral("已发送 子窗口 1r1c-2r2c 信号源 VGA → 4 个屏幕"));
}

TEST_F(RoamingWindowTest, TheRowsAddressTheWindowsScreensAndReadThePage) {
    openWindow();
    // Every row of the roaming page gets the same check, addressed to the window's screens 11 22
    // rather than to the main selection.
    for (const SliderDef& d : pageSliderDefs(kRoamingPage)) {
        trace->clear();
        // 70 goes out as 46; the minus and plus buttons send 00 and 01 in place of a value.
        control<QScrollBar>(d.slider)->setValue(70);
        control<QPushButton>(d.write)->click();
        control<QPushButton>(d.minus)->click();
        control<QPushButton>(d.plus)->click();
        const QString p = QString::number(d.parameter, 16).toUpper();
        EXPECT_EQ(trace->text(), QStringLiteral("write 1 FB B1 11 22 %1 46 AE\n"
                                                "write 1 FB B0 11 22 %1 00 AE\n"
                                                "write 1 FB B0 11 22 %1 01 AE\n")
                                     .arg(p))
            << d.slider;
    }
    // "读取本页数据": 101 … 104 in order; all four must answer.
    for (const bool all : {true, false}) {
        // Each reply repeats 0x11, the parameter and a value that rises from 30 for 0x65 to 33 for
        // 0x68. In the second pass 0x67 has no reply, so that read fails.
        for (int p = 0x65; p <= 0x68; ++p)
            if (all || p != 0x67)
                trace->queueReply(kWallLink, QByteArray::fromHex("11") + char(p) +
                                                 char(p - 0x65 + 30) + QByteArray::fromHex("AE"));
        control<QAction>("MenuItem1")->trigger();
        EXPECT_EQ(window->statusText(3),
                  all ? QStringLiteral("读取状态: 成功") : QStringLiteral("读取状态: 失败"));
    }
    // 30 and 33 are the values queued for parameters 0x65 and 0x68.
    EXPECT_EQ(control<QLineEdit>("suiEdit11")->text(), QStringLiteral("30"));
    EXPECT_EQ(control<QLineEdit>("suiEdit13")->text(), QStringLiteral("33"));
}

TEST_F(RoamingWindowTest, DragControlOpensTheWindowModallyInTheConsolesLanguage) {
    // The window is hidden so that suiButton87 can show it again, this time through the modal path
    // the dialogs record captures.
    openWindow(false);
    form->hide();
    dialogs.clear();
    find<QTabWidget>(QStringLiteral("PageControl1"))
        ->widget(kRoamingPage)
        ->findChild<QPushButton*>(QStringLiteral("suiButton87"))
        ->click();
    EXPECT_THAT(dialogs, ElementsAreArray({QStringLiteral("Form25")}));

    window->SetLanguage(1);
    const std::pair<const char*, const char*> captions[] = {{"GroupBox2", "Pop Selections"},
                                                            {"Label1", "Address "},
                                                            {"Label3", "Pop Index"},
                                                            {"Panel1", "Selection window"},
                                                            {"GroupBox1", "Fine-tuning control"},
                                                            {"Label39", "Hor Pos"},
                                                            {"Label41", "Ver Pos"},
                                                            {"Label40", "Hor Size"},
                                                            {"Label42", "Ver Size"}};
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Roaming control window"));
    for (const auto& [name, english] : captions) {
        QWidget* w = control<QWidget>(name);
        // Labels give their text and group boxes their title; any other widget gives an empty
        // string, which fails the check.
        const QString text = qobject_cast<QLabel*>(w)      ? qobject_cast<QLabel*>(w)->text()
                             : qobject_cast<QGroupBox*>(w) ? qobject_cast<QGroupBox*>(w)->title()
                                                           : QString();
        EXPECT_EQ(text, QLatin1String(english)) << name;
    }
    EXPECT_EQ(control<QAction>("PIP1")->text(), QStringLiteral("Roaming window adjust"));
    EXPECT_EQ(control<QAction>("N1")->text(), QStringLiteral("Inputer"));
    EXPECT_EQ(control<QAction>("MenuItem1")->text(), QStringLiteral("Read Page"));
}

} // namespace
