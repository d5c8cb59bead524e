// The service tools on a console whose links are the recording double's: the
// debugging page's raw sender, the virtual keyboard (TForm23), the unit
// addresses (TForm28), the caption dialog (TForm11), the factory entrance
// (TForm29), the Panasonic menu items, and the page buttons that open
// windows.
#include "ConsoleWindowFixture.h"
#include "pages/PageTables.h"
#include "tools/RawText.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gmock/gmock.h>

using namespace wall;
using namespace wall::test;
using ::testing::HasSubstr;

namespace {

// The index of the debugging page in PageControl1, where the raw sender's ComboBox1 and BitBtn61
// are.
constexpr int kDebugPage = 6;

// open() rebuilds the console for each call, so a test may reopen it on new settings partway
// through.
class DebugToolsWindowsTest : public ConsoleWindowFixture {
protected:
    // The console on these settings with the full access level; the trace
    // starts empty.
    void open(const QByteArray& settings = {}) {
        // The window is destroyed before the console it holds a reference to, and both before the
        // new trace that start() will build on.
        window.reset();
        console.reset();
        trace = std::make_unique<TraceIo>();
        writeFile(settings);
        start(true);
        // Timer1's tick reads the wall link, so it is stopped to keep its traffic out of the
        // trace.
        find<QTimer>(QStringLiteral("Timer1"))->stop();
        // Granted after start() and before the clears, so any traffic or message the grant causes
        // never reaches the checks.
        window->grantAccess(20);
        trace->clear();
        messages.clear();
    }
    QWidget* page(int i) const {
        return find<QTabWidget>(QStringLiteral("PageControl1"))->widget(i);
    }
    // A control of a window, found by the window's and its own name.
    template <typename T> T* in(const char* form, const char* name) const {
        // Looks inside the named top-level window, not the main window's pages. A missing window
        // or control is a non-fatal failure naming both, and null comes back.
        T* w = findIn<T>(QLatin1String(form), QLatin1String(name));
        EXPECT_NE(w, nullptr) << form << " " << name;
        return w;
    }
    // setEditText changes only the typed text, not the list. Any history entry checked later comes
    // from the window's own handling of the click.
    void send(const QString& typed) const {
        auto* box = page(kDebugPage)->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
        box->setEditText(typed);
        page(kDebugPage)->findChild<QPushButton*>(QStringLiteral("BitBtn61"))->click();
    }
};

TEST_F(DebugToolsWindowsTest, SendWritesTheTypedBytesAsTheyAre) {
    struct Case {
        const char* typed;
        const char* trace;
    };
    // The trace prints bytes in upper case whatever case was typed, and dashes separate pairs just
    // as spaces do.
    const Case cases[] = {
        {"fb b1 11 11 63 44 ae", "write 1 FB B1 11 11 63 44 AE\n"},
        {"FB-B0-1", "write 1 FB B0\n"}, // the lone digit is dropped
    };
    open();
    auto* box = page(kDebugPage)->findChild<QComboBox*>(QStringLiteral("ComboBox1"));
    ASSERT_NE(box, nullptr);
    // The box starts with one history entry, which is also its current text.
    EXPECT_EQ(box->itemText(0), QStringLiteral("F5 B0 11 FF 40 01 AE"));
    EXPECT_EQ(box->currentText(), QStringLiteral("F5 B0 11 FF 40 01 AE"));
    for (const Case& c : cases) {
        trace->clear();
        send(QLatin1String(c.typed));
        EXPECT_EQ(trace->text(), QLatin1String(c.trace)) << c.typed;
        // After sending, the box keeps the text exactly as typed, not the cleaned-up bytes.
        EXPECT_EQ(box->currentText(), QLatin1String(c.typed)) << "kept in the box";
        EXPECT_FALSE(window->statusText(4).isEmpty());
    }
    // Each text sent once stands in the history after the first entry.
    QStringList entries;
    for (int i = 0; i < box->count(); ++i)
        entries << box->itemText(i);
    EXPECT_EQ(entries,
              (QStringList{QStringLiteral("F5 B0 11 FF 40 01 AE"),
                           QStringLiteral("fb b1 11 11 63 44 ae"), QStringLiteral("FB-B0-1")}));
    // Sending a text already in the history adds no second entry, so the count stays at 3.
    send(QStringLiteral("FB-B0-1"));
    EXPECT_EQ(box->count(), 3);

    // Nothing but blanks: the box says so and nothing goes out.
    trace->clear();
    send(QStringLiteral("   "));
    EXPECT_TRUE(trace->lines().isEmpty());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].icon, Modal::Icon::Information);
    EXPECT_EQ(messages[0].title, emptyCommandTitle());
    EXPECT_EQ(messages[0].text, QStringLiteral("命令不能为空!"));
    // The refusal text goes to status field 4 as well as to the message box.
    EXPECT_EQ(window->statusText(4), QStringLiteral("命令不能为空!"));

    // The page's remote keys step 0x21 as before.
    trace->clear();
    // Each of these two keys writes one frame with no pause line after it.
    page(kDebugPage)->findChild<QPushButton*>(QStringLiteral("BitBtn62"))->click();
    page(kDebugPage)->findChild<QPushButton*>(QStringLiteral("suiButton135"))->click();
    EXPECT_EQ(trace->text(), QStringLiteral("write 1 FB B0 11 11 21 04 AE\n"
                                            "write 1 FB B0 11 11 DA 01 AE\n"));
}

// Walks the shared virtualKeys() table, so every key listed there is checked: its visibility, its
// caption, and that a click writes one frame carrying its code.
TEST_F(DebugToolsWindowsTest, EveryKeyOfTheVirtualKeyboardStepsItsCode) {
    open();
    find<QAction>(QStringLiteral("N21"))->trigger();
    QWidget* form = window->window(QStringLiteral("Form23"));
    ASSERT_TRUE(form->isVisible());
    for (const VirtualKey& k : virtualKeys()) {
        auto* b = in<QPushButton>("Form23", k.control);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->isHidden(), k.hidden) << k.control;
        EXPECT_EQ(b->text(), QString::fromUtf8(k.caption)) << k.control;
        trace->clear();
        b->click();
        // The code becomes two upper-case hex digits; for example, 10 formats as "0A" and 5 as
        // "05".
        const QString code = QStringLiteral("%1").arg(k.code, 2, 16, QLatin1Char('0')).toUpper();
        EXPECT_EQ(trace->text(), QStringLiteral("write 1 FB B0 11 11 20 %1 AE\n").arg(code))
            << k.control;
    }
    // In English only the window title and two captions are compared.
    window->SetLanguage(1);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Key"));
    EXPECT_EQ(in<QPushButton>("Form23", "BitBtn11")->text(), QStringLiteral("ID.SEL"));
    EXPECT_EQ(in<QPushButton>("Form23", "BitBtn9")->text(), QStringLiteral("TEST.P"));
}

TEST_F(DebugToolsWindowsTest, UnitAddressesGoToEveryUnitInTheFramesFormat) {
    struct Case {
        int format;
        const char* button;
        const char* list;
        int item;
        const char* trace;
    };
    // CmdForm 0 uses suiComboBox2 with suiButton2, while formats 1 and 2 use suiComboBox1 with
    // suiButton1. Items 0, 11 and 29 cover the first, a middle and the last of the 30 entries.
    const Case cases[] = {
        {0, "suiButton2", "suiComboBox2", 11, "write 1 FB B1 00 00 CF 0C AE\n"},
        {1, "suiButton1", "suiComboBox1", 0, "write 1 FB B1 00 00 CE 01 00 AE\n"},
        {2, "suiButton1", "suiComboBox1", 29, "write 1 FB B1 00 00 00 00 CE 1E AE\n"},
    };
    for (const Case& c : cases) {
        open("[SETTING]\nCmdForm=" + QByteArray::number(c.format) + "\n");
        page(3)->findChild<QPushButton*>(QStringLiteral("suiButton86"))->click();
        ASSERT_TRUE(window->window(QStringLiteral("Form28"))->isVisible());
        auto* list = in<QComboBox>("Form28", c.list);
        EXPECT_EQ(list->count(), 30);
        // setCurrentIndex is enough here because only the button click reads the list.
        list->setCurrentIndex(c.item);
        in<QPushButton>("Form28", c.button)->click();
        EXPECT_EQ(trace->text(), QLatin1String(c.trace)) << c.format;
    }
    window->SetLanguage(1);
    EXPECT_EQ(window->window(QStringLiteral("Form28"))->windowTitle(), QStringLiteral("Addr Set"));
    for (const auto& [name, english] :
         {std::pair{"Label1", "Hor Addr"}, std::pair{"Label2", "Ver Addr"}})
        EXPECT_EQ(in<QLabel>("Form28", name)->text(), QLatin1String(english));
    EXPECT_EQ(in<QPushButton>("Form28", "suiButton2")->text(), QStringLiteral("Set"));
}

TEST_F(DebugToolsWindowsTest, TheCaptionDialogSetsTheMainWindowsCaption) {
    open("[SETTING]\nImageFile=logo.bmp\n");
    find<QAction>(QStringLiteral("N10"))->trigger();
    QWidget* form = window->window(QStringLiteral("Form11"));
    ASSERT_TRUE(form->isVisible());
    auto* edit = in<QLineEdit>("Form11", "Edit1");
    // With no Caption stored, the box opens on the same default text the main window shows as its
    // title.
    EXPECT_EQ(edit->text(), QStringLiteral("液晶幕墙系统软件"));
    EXPECT_TRUE(in<QLineEdit>("Form11", "Edit2")->isHidden());

    // A caption that cannot be one line is refused; the dialog stays open.
    edit->setText(QStringLiteral("Hall\tA"));
    in<QPushButton>("Form11", "BitBtn1")->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("液晶幕墙系统软件"));

    edit->setText(QStringLiteral("控制室 A"));
    in<QPushButton>("Form11", "BitBtn1")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("控制室 A"));
    // Accepting closes the dialog, retitles the window and stores the text as Caption= in the
    // settings file.
    EXPECT_THAT(readFile().toStdString(), HasSubstr("Caption=控制室 A"));
    // Both languages show it; the dialog opens on it.
    window->SetLanguage(1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("控制室 A"));
    // Reopening shows the last accepted caption, not the default.
    find<QAction>(QStringLiteral("N10"))->trigger();
    EXPECT_EQ(edit->text(), QStringLiteral("控制室 A"));
    EXPECT_EQ(in<QLabel>("Form11", "Label1")->text(), QStringLiteral("Subtitles"));
    EXPECT_EQ(in<QPushButton>("Form11", "BitBtn2")->text(), QStringLiteral("Cancel"));

    // 取  消 changes nothing.
    edit->setText(QStringLiteral("other"));
    in<QPushButton>("Form11", "BitBtn2")->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("控制室 A"));
}

// Both languages are checked, each on a fresh console opened with that Language setting instead of
// one switched by SetLanguage.
TEST_F(DebugToolsWindowsTest, TheFactoryEntranceTakesOnlyItsCode) {
    for (const int language : {0, 1}) {
        open("[SETTING]\nLanguage=" + QByteArray::number(language) + "\n");
        page(3)->findChild<QPushButton*>(QStringLiteral("BitBtn76"))->click();
        QWidget* form = window->window(QStringLiteral("Form29"));
        ASSERT_TRUE(form->isVisible());
        auto* code = in<QLineEdit>("Form29", "Edit1");
        // A wrong code writes nothing, leaves the dialog up and shows one information box in the
        // console's language.
        code->setText(QStringLiteral("1234"));
        in<QPushButton>("Form29", "BitBtn2")->click();
        EXPECT_TRUE(trace->lines().isEmpty());
        EXPECT_TRUE(form->isVisible()) << "kept open for another try";
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].icon, Modal::Icon::Information);
        EXPECT_EQ(messages[0].title,
                  language == 0 ? QStringLiteral("错误提示") : QStringLiteral("errors"));
        EXPECT_EQ(messages[0].text, language == 0 ? QStringLiteral("数据输入错误!")
                                                  : QStringLiteral("Data entry errors!"));
        // The accepted code writes one frame, closes the dialog and empties the code field.
        code->setText(QStringLiteral("7410"));
        in<QPushButton>("Form29", "BitBtn2")->click();
        EXPECT_EQ(trace->text(), QStringLiteral("write 1 FB B0 11 11 C6 01 AE\n"));
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(code->text(), QString()) << "the code is not kept";
    }
    // Checked after the loop, so against the last console, which was opened with Language=1.
    EXPECT_EQ(in<QLabel>("Form29", "Label1")->text(),
              QStringLiteral("Please enter your password:"));
}

TEST_F(DebugToolsWindowsTest, PanasonicItemsSendOnTheAvLinkAndSayWhyNot) {
    // The login needs no selection and goes out as a single frame with no pause.
    open("[SETTING]\nRow=3\nCol=3\n[Matrix]\nAV_Company=88\n");
    find<QAction>(QStringLiteral("PanasonicLogin1"))->trigger();
    EXPECT_EQ(trace->text(),
              QStringLiteral("write 1 02 43 4D 44 3A 41 30 30 30 30 30 2D 30 30 30 30 30 03\n"));
    trace->clear();
    // The selection covers columns 0 and 1 of row 2, two screens, so the logout writes two frames,
    // each followed by a 60 ms pause.
    console->grid().setSelection({0, 2, 1, 2});
    find<QAction>(QStringLiteral("PanasonicLogout1"))->trigger();
    EXPECT_EQ(trace->text(),
              QStringLiteral("write 1 02 43 4D 44 3A 48 30 37 4C 47 03\npause 60\n"
                             "write 1 02 43 4D 44 3A 48 30 38 4C 47 03\npause 60\n"));
    EXPECT_FALSE(window->statusText(4).isEmpty());

    // Past screen 32 the logout is refused and the status bar says which.
    open("[SETTING]\nRow=6\nCol=6\n[Matrix]\nAV_Company=88\n");
    // A 6 by 6 wall has 36 screens, so the whole-wall selection includes screen 33, which status
    // field 4 names.
    console->grid().setSelection(console->grid().wholeWall());
    find<QAction>(QStringLiteral("PanasonicLogout1"))->trigger();
    EXPECT_TRUE(trace->lines().isEmpty());
    EXPECT_THAT(window->statusText(4).toStdString(), HasSubstr("33"));
}

// Each button's caption is the table's caption translated in the wall::Pages context. A click
// either shows its window or runs it modally, and the fixture's hook rejects that dialog at once.
TEST_F(DebugToolsWindowsTest, EveryPageButtonOpensItsWindow) {
    open();
    for (const WindowButtonDef& w : windowButtonDefs()) {
        auto* b = page(w.page)->findChild<QPushButton*>(QLatin1String(w.control));
        ASSERT_NE(b, nullptr) << w.control;
        EXPECT_EQ(b->text(), QCoreApplication::translate("wall::Pages", w.caption));
        b->click();
        QWidget* form = window->window(QLatin1String(w.form));
        ASSERT_NE(form, nullptr) << w.form;
        // The roaming window is the one that opens modally.
        EXPECT_TRUE(form->isVisible() || dialogs.contains(form->objectName()))
            << w.control << " opens " << w.form;
        // Each window is closed again, so a later button's check starts with it hidden.
        form->close();
    }
}

} // namespace
