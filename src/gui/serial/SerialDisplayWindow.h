#pragma once

#include <QDialog>

class QAction;
class QMenuBar;
class QPlainTextEdit;

namespace wall {

class Console;

// TForm24 "串口信息显示窗口": what arrives on the wall link, one line per
// tick that read something, as characters or as hex. Its menu switches the
// receive watch on and off (with it the remote plan recall) and the way
// bytes are shown; both switches are the tick's own. Created at start-up,
// which switches the display on.
class SerialDisplayWindow final : public QDialog {
    Q_OBJECT
public:
    SerialDisplayWindow(Console& console, QWidget* parent);

    // The memo keeps at most this many lines; the oldest go first.
    static constexpr int kMemoLines = 5000;

    void N0Click(); // open: the display on
    void N1Click(); // close: the display off
    void N2Click(); // clear the memo
    void N3Click(); // hexadecimal
    void N4Click(); // characters

    // The lines one tick read, each added at the end of the memo.
    void showReceived(const QStringList& lines);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void tell(const char* chinese, const char* english);

    Console& console_;
    QMenuBar* menu_;       // MainMenu1
    QPlainTextEdit* memo_; // Memo1
    QAction* open_;        // N0
    QAction* close_;       // N1
    QAction* clear_;       // N2
    QAction* hex_;         // N3
    QAction* characters_;  // N4
};

} // namespace wall
