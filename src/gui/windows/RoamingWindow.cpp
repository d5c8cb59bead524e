/*
 * Lets the user pick an open pop window and move or resize it on the wall by dragging a rectangle
 * over a drawing of its screens, with sliders for fine adjustment. The geometry lives in the
 * core's Roaming object. Mouse events on the rectangle reach it through eventFilter as press, drag
 * and release, and placeRectangle copies its rect back onto the canvas. Each non-spontaneous show
 * calls prepare, which reopens the roaming state and clears the choice; choosing from the list
 * sets the grid and shows the rectangle. A left release that sends a frame runs flash, during
 * which busy_ makes the rectangle ignore input.
 */
#include "RoamingWindow.h"

#include "app/Console.h"
#include "app/Modal.h"
#include "pages/PageTables.h"
#include "pages/ParameterPanels.h"
#include "pages/ParameterRows.h"
#include "serial/DeviceIo.h"
#include "windows/Roaming.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace wall {

namespace {

// The confirmation after a frame: shown after 1000 ms, hidden after 500 ms
// more, shown again after another 500 ms.
constexpr int kFlashFirstMs = 1000;
// Together with kFlashFirstMs these give a flash of about two seconds: hidden for 1000 ms, shown
// for 500, hidden for 500, then shown again.
constexpr int kFlashStepMs = 500;

// The captions of the rows' labels, in the order of the roaming page's rows.
struct RowLabel {
    // The row's parameter number in ParameterRows; rows it does not have are skipped.
    int parameter;
    const char* name;
};
constexpr RowLabel kRowLabels[] = {
    {0x65, "Label39"}, {0x66, "Label41"}, {0x67, "Label40"}, {0x68, "Label42"}};

// Hand, and any value not listed, gives the pointing hand.
Qt::CursorShape shapeOf(RoamCursor cursor) {
    switch (cursor) {
    case RoamCursor::SizeHorizontal:
        return Qt::SizeHorCursor;
    case RoamCursor::SizeVertical:
        return Qt::SizeVerCursor;
    case RoamCursor::SizeDiagonal:
        return Qt::SizeFDiagCursor;
    case RoamCursor::Hand:
        break;
    }
    return Qt::PointingHandCursor;
}

// Any button other than left or right, including no button, counts as Middle.
RoamButton buttonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return RoamButton::Left;
    case Qt::RightButton:
        return RoamButton::Right;
    default:
        return RoamButton::Middle;
    }
}

} // namespace

// The roaming canvas: one cell per screen of the chosen window, as the core
// lays the grid out, each marked with its screen. It takes no input itself;
// the rectangle on it does.
class RoamCanvas final : public QWidget {
public:
    explicit RoamCanvas(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("suiStringGrid1"));
        setFixedSize(kRoamingCanvas.width, kRoamingCanvas.height);
        // Opaque because paintEvent fills the whole widget before drawing the cells.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    void setGrid(const PopGrid& grid, int firstRow, int firstCol) {
        grid_ = grid;
        firstRow_ = firstRow;
        firstCol_ = firstCol;
        update();
    }
    const PopGrid& grid() const { return grid_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // Filled first so that the one-pixel gaps left between cells show as grid lines.
        p.fillRect(rect(), QColor(0x5B, 0x6B, 0x7C)); // the grid lines and the space beyond
        QFont small = font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        p.setFont(small);
        p.setPen(QColor(0x6A, 0x78, 0x88));
        for (int r = 0; r < grid_.rows; ++r)
            for (int c = 0; c < grid_.cols; ++c) {
                // Each cell is offset by one pixel plus one pixel per earlier cell: with colWidth
                // 50, column 0 starts at x 1 and column 1 at x 52, leaving x 51 as a line.
                const QRect cell(1 + c * (grid_.colWidth + 1), 1 + r * (grid_.rowHeight + 1),
                                 grid_.colWidth, grid_.rowHeight);
                p.fillRect(cell, QColor(0xE4, 0xEA, 0xF0));
                // Cells are marked row:column counted from the window's first screen, and only
                // once a window is chosen.
                if (firstRow_ > 0)
                    p.drawText(cell.adjusted(3, 1, -2, -1), Qt::AlignLeft | Qt::AlignTop,
                               QStringLiteral("%1:%2").arg(firstRow_ + r).arg(firstCol_ + c));
            }
    }

private:
    // Until setGrid is called, the canvas shows a single cell.
    PopGrid grid_ = popGrid(1, 1, kRoamingCanvas);
    int firstRow_ = 0; // 0: no window chosen, the cell is unmarked
    int firstCol_ = 0;
};

RoamingWindow::RoamingWindow(Console& console, QWidget* parent)
    : QDialog(parent), console_(console) {
    setObjectName(QStringLiteral("Form25"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    selection_ = new QGroupBox(this);
    selection_->setObjectName(QStringLiteral("GroupBox2"));
    auto* choice = new QHBoxLayout(selection_);
    addressCaption_ = new QLabel(selection_);
    addressCaption_->setObjectName(QStringLiteral("Label1"));
    address_ = new QLabel(selection_);
    address_->setObjectName(QStringLiteral("Label2"));
    address_->setFrameShape(QFrame::StyledPanel);
    // Room for the widest address a pop window can have.
    address_->setMinimumWidth(address_->fontMetrics().horizontalAdvance(popRectLabel(0xFF, 0xFF)) +
                              12);
    indexCaption_ = new QLabel(selection_);
    indexCaption_->setObjectName(QStringLiteral("Label3"));
    windows_ = new QComboBox(selection_);
    windows_->setObjectName(QStringLiteral("ComboBox1"));
    windows_->setMinimumWidth(80);
    choice->addWidget(addressCaption_);
    choice->addWidget(address_);
    choice->addSpacing(24);
    choice->addWidget(indexCaption_);
    choice->addWidget(windows_);
    choice->addStretch();
    layout->addWidget(selection_);

    auto* body = new QHBoxLayout;
    auto* canvasColumn = new QVBoxLayout;
    canvasCaption_ = new QLabel(this);
    canvasCaption_->setObjectName(QStringLiteral("Panel1"));
    auto* panel2 = new QFrame(this);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFrameShape(QFrame::Panel);
    panel2->setFrameShadow(QFrame::Sunken);
    auto* holder = new QVBoxLayout(panel2);
    // Margins equal to the frame width keep the canvas just inside the sunken frame.
    holder->setContentsMargins(panel2->frameWidth(), panel2->frameWidth(), panel2->frameWidth(),
                               panel2->frameWidth());
    canvas_ = new RoamCanvas(panel2);
    holder->addWidget(canvas_);
    canvasColumn->addWidget(canvasCaption_);
    canvasColumn->addWidget(panel2);
    canvasColumn->addStretch();
    body->addLayout(canvasColumn);

    // A child of the canvas, so its geometry uses the same coordinates as the core's rect.
    rectangle_ = new QFrame(canvas_);
    rectangle_->setObjectName(QStringLiteral("Panel3"));
    rectangle_->setStyleSheet(
        QStringLiteral("#Panel3 { background: #1FB83A; border: 1px solid #0B6B1C; }"));
    rectangle_->setMouseTracking(true); // the cursor tells the zones apart
    rectangle_->setCursor(Qt::PointingHandCursor);
    // Its menu opens when the right button goes up, after the release is taken.
    rectangle_->setContextMenuPolicy(Qt::PreventContextMenu);
    // Its mouse events are handled in eventFilter and never reach the frame itself.
    rectangle_->installEventFilter(this);
    // Shown only once a window is chosen.
    rectangle_->hide();

    adjust_ = new QGroupBox(this);
    adjust_->setObjectName(QStringLiteral("GroupBox1"));
    auto* adjustLayout = new QVBoxLayout(adjust_);
    rows_ = new ParameterRows(console_, pageSliderDefs(kRoamingPage), adjust_);
    for (const RowLabel& l : kRowLabels)
        if (SliderPanel* row = rows_->row(l.parameter))
            row->caption()->setObjectName(QLatin1String(l.name));
    adjustLayout->addWidget(rows_);
    adjustLayout->addStretch();
    body->addWidget(adjust_);
    layout->addLayout(body);

    canvasMenu_ = new QMenu(this);
    canvasMenu_->setObjectName(QStringLiteral("PopupMenu1"));
    QAction* n1 = canvasMenu_->addAction(QString());
    n1->setObjectName(QStringLiteral("N1"));
    QAction* pip1 = canvasMenu_->addAction(QString());
    pip1->setObjectName(QStringLiteral("PIP1"));
    connect(n1, &QAction::triggered, this, &RoamingWindow::inputControlRequested);
    connect(pip1, &QAction::triggered, this, &RoamingWindow::PIP1Click);
    // The canvas menu opens from a right click on bare canvas; on the rectangle, rectangleReleased
    // opens it instead.
    canvas_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(canvas_, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { canvasMenu_->popup(canvas_->mapToGlobal(at)); });

    formMenu_ = new QMenu(this);
    formMenu_->setObjectName(QStringLiteral("suiPopupMenu1"));
    QAction* menuItem1 = formMenu_->addAction(QString());
    menuItem1->setObjectName(QStringLiteral("MenuItem1"));
    connect(menuItem1, &QAction::triggered, this, &RoamingWindow::MenuItem1Click);

    // activated fires only on a user's choice, so the setCurrentIndex(-1) in prepare does not
    // choose a window.
    connect(windows_, &QComboBox::activated, this, &RoamingWindow::ComboBox1Change);
    // Enter steps nothing: no button here is the window's default.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    retranslate();
    // Read-back follows the stored setting here, and again on each prepare.
    ReadEnable(console_.state().settings.bReadEn != 0);
}

void RoamingWindow::openModal() {
    Modal::exec(*this);
}

void RoamingWindow::prepare() {
    // The count sets the list: item i stands for window i + 1.
    const int count = console_.roaming().open(kRoamingCanvas);
    windows_->clear();
    for (int n = 1; n <= count; ++n)
        windows_->addItem(QString::number(n));
    // No item is current, so a window is chosen only when the user picks one.
    windows_->setCurrentIndex(-1);
    windows_->setFocus(); // the first thing to do is to choose a window
    rectangle_->hide();
    // A first row of 0 leaves the cells unmarked until a window is chosen.
    canvas_->setGrid(console_.roaming().grid(), 0, 0);
    address_->setText(console_.roaming().addressLabel());
    enableInputControl();
    ReadEnable(console_.state().settings.bReadEn != 0);
    const bool english = console_.english();
    console_.notice(count == 0
                        ? (english ? QStringLiteral("Roaming: no sub-window is open")
                                   : QStringLiteral("漫游：没有打开的子窗口"))
                        : (english ? QStringLiteral("Roaming: %1 sub-windows open").arg(count)
                                   : QStringLiteral("漫游：%1 个子窗口已打开").arg(count)));
}

void RoamingWindow::ComboBox1Change(int item) {
    Roaming& roaming = console_.roaming();
    // On failure, the canvas, the rectangle and the address keep what they showed before.
    const CommandResult r = roaming.choose(item, kRoamingCanvas);
    if (!r.ok) {
        console_.notice(r.message);
        return;
    }
    // The window's start screen gives the row and column that number the cells.
    canvas_->setGrid(roaming.grid(), popRow(roaming.windowStart()), popCol(roaming.windowStart()));
    placeRectangle();
    rectangle_->show();
    address_->setText(roaming.addressLabel());
    enableInputControl();
    // Emitted only after a successful choice, once the canvas and address are updated.
    Q_EMIT selectionChanged();
    console_.notice(
        console_.english()
            ? QStringLiteral("Roaming window %1: %2").arg(item + 1).arg(roaming.addressLabel())
            : QStringLiteral("漫游窗口 %1：%2").arg(item + 1).arg(roaming.addressLabel()));
}

void RoamingWindow::enableInputControl() {
    // The input-control window sends to the chosen window, so there must be one.
    canvasMenu_->actions().at(0)->setEnabled(console_.roaming().chosen());
}

void RoamingWindow::placeRectangle() {
    const RoamRect& r = console_.roaming().rect();
    // Places the rectangle at the core's rect, in canvas coordinates.
    rectangle_->setGeometry(r.left, r.top, r.width, r.height);
}

void RoamingWindow::PIP1Click() {
    // The rectangle moves only if the core's reset succeeded.
    const CommandResult r = console_.roaming().reset();
    if (!r.ok) {
        console_.notice(r.message);
        return;
    }
    placeRectangle();
}

void RoamingWindow::MenuItem1Click() {
    // Nothing is read while the console is already reading.
    if (console_.reading())
        return;
    Q_EMIT readFinished(rows_->readAll());
}

void RoamingWindow::ReadEnable(bool on) {
    rows_->setReadBack(on);
}

bool RoamingWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched != rectangle_)
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        rectanglePressed(static_cast<const QMouseEvent&>(*event));
        // Returning true keeps these events from the rectangle; a double click is taken as a plain
        // press.
        return true;
    case QEvent::MouseMove:
        rectangleMoved(static_cast<const QMouseEvent&>(*event));
        return true;
    case QEvent::MouseButtonRelease:
        rectangleReleased(static_cast<const QMouseEvent&>(*event));
        return true;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

void RoamingWindow::rectanglePressed(const QMouseEvent& event) {
    // Presses during a flash are ignored.
    if (busy_)
        return;
    const QPoint at = event.position().toPoint();
    console_.roaming().press(at.x(), at.y());
}

void RoamingWindow::rectangleMoved(const QMouseEvent& event) {
    const QPoint at = event.position().toPoint();
    Roaming& roaming = console_.roaming();
    // With no press under way, a move only changes the cursor to match the zone beneath it, and
    // not during a flash.
    if (!roaming.pressed()) {
        if (!busy_)
            rectangle_->setCursor(shapeOf(roaming.zoneAt(at.x(), at.y()).cursor));
        return;
    }
    // Only the left button drags: a frame follows its release. The right
    // button opens the menu, and a rectangle it moved would be stored but
    // never sent, leaving the wall elsewhere than the canvas shows.
    if (busy_ || !(event.buttons() & Qt::LeftButton))
        return;
    roaming.drag(at.x(), at.y(), kRoamingCanvas);
    placeRectangle();
}

void RoamingWindow::rectangleReleased(const QMouseEvent& event) {
    Roaming& roaming = console_.roaming();
    const RoamButton button = buttonOf(event.button());
    // A frame goes out only for a left button that went down on the rectangle.
    const bool frame = roaming.pressed() && roaming.chosen() && button == RoamButton::Left;
    const CommandResult r = roaming.release(button, kRoamingCanvas);
    if (!r.ok)
        console_.notice(r.message);
    else if (frame)
        flash();
    // The right button opens the canvas menu where it was released, whether or not release
    // reported an error.
    if (button == RoamButton::Right)
        canvasMenu_->popup(event.globalPosition().toPoint());
}

void RoamingWindow::flash() {
    Pacer& pacer = console_.io().pacer();
    // busy_ and the disabled state keep the rectangle from taking a new press while the pauses
    // run, and the wait cursor shows this.
    busy_ = true;
    rectangle_->setCursor(Qt::WaitCursor);
    rectangle_->setEnabled(false);
    rectangle_->hide();
    pacer.pause(kFlashFirstMs);
    rectangle_->show();
    pacer.pause(kFlashStepMs);
    rectangle_->hide();
    pacer.pause(kFlashStepMs);
    rectangle_->show();
    rectangle_->setEnabled(true);
    rectangle_->setCursor(Qt::PointingHandCursor);
    busy_ = false;
}

void RoamingWindow::contextMenuEvent(QContextMenuEvent* event) {
    // "读取本页数据" reads back: offered only where read-back is in use.
    if (console_.state().settings.bReadEn != 0)
        formMenu_->popup(event->globalPos());
}

void RoamingWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous())
        prepare(); // each opening, not each return from being minimised
}

void RoamingWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void RoamingWindow::retranslate() {
    setWindowTitle(tr("漫游控制窗口"));
    selection_->setTitle(tr("漫游窗口选择"));
    addressCaption_->setText(tr("地址"));
    indexCaption_->setText(tr("开窗序号"));
    canvasCaption_->setText(tr("选中窗口"));
    adjust_->setTitle(tr("微调控制"));
    canvasMenu_->actions().at(0)->setText(tr("输入控制"));
    canvasMenu_->actions().at(1)->setText(tr("漫游窗口复位"));
    formMenu_->actions().at(0)->setText(tr("读取本页数据"));
    rows_->retranslate();
}

} // namespace wall
