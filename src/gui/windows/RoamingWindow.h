#pragma once

#include <QDialog>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMouseEvent;

namespace wall {

class Console;
class ParameterRows;
class RoamCanvas;

// TForm25 "漫游控制窗口": one of the open pop windows chosen, its rectangle
// dragged on the canvas (the roaming frame goes out when the button is
// released) or adjusted by the fine-adjustment rows. The window draws and
// forwards the pointer; choosing, dragging and the frames are the core's.
class RoamingWindow final : public QDialog {
    Q_OBJECT
public:
    RoamingWindow(Console& console, QWidget* parent);

    // "拖拉控制": shown modally, its list of open windows rebuilt.
    void openModal();
    void ComboBox1Change(int item); // a window chosen from the list
    void PIP1Click();               // 漫游窗口复位
    void MenuItem1Click();          // 读取本页数据
    // The read and write controls of the rows follow the read-back setting.
    void ReadEnable(bool on);
    // The rectangle is confirming a frame: drags are not taken meanwhile.
    bool busy() const { return busy_; }

Q_SIGNALS:
    // "输入控制": the input-control window, called for the chosen window.
    void inputControlRequested();
    // Choosing a window selected its screens in the main grid.
    void selectionChanged();
    // "读取本页数据" ended: whether every read succeeded.
    void readFinished(bool ok);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The opening: the list rebuilt with no entry chosen, the rectangle
    // hidden, the canvas one cell.
    void prepare();
    void retranslate();
    // "输入控制" only with a window chosen.
    void enableInputControl();
    // Panel3 where the core keeps the rectangle.
    void placeRectangle();
    void rectanglePressed(const QMouseEvent& event);
    void rectangleMoved(const QMouseEvent& event);
    void rectangleReleased(const QMouseEvent& event);
    // The visible confirmation of a frame sent: hidden, shown, hidden, shown.
    void flash();

    Console& console_;
    QGroupBox* selection_ = nullptr; // GroupBox2
    QLabel* addressCaption_ = nullptr;
    QLabel* address_ = nullptr; // Label2
    QLabel* indexCaption_ = nullptr;
    QComboBox* windows_ = nullptr;    // ComboBox1
    QLabel* canvasCaption_ = nullptr; // Panel1
    RoamCanvas* canvas_ = nullptr;    // suiStringGrid1
    QFrame* rectangle_ = nullptr;     // Panel3
    QMenu* canvasMenu_ = nullptr;     // PopupMenu1
    QMenu* formMenu_ = nullptr;       // suiPopupMenu1
    QGroupBox* adjust_ = nullptr;     // GroupBox1
    ParameterRows* rows_ = nullptr;
    bool busy_ = false;
};

} // namespace wall
