/*
 * Shows the lines the console's periodic tick reads from the wall link in a read-only memo, and
 * drives the tick's two switches: whether the display is on and whether bytes appear as characters
 * or as hex. Each menu action changes one switch on the tick, marks the change in the memo with a
 * tag such as <Open> or <Hex>, and tells the status bar through the console in the language in
 * force. Received lines come in through showReceived, and the memo's line cap drops the oldest
 * lines once it is full.
 */
#include "SerialDisplayWindow.h"

#include "app/Console.h"
#include "plans/PeriodicTick.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace wall {

SerialDisplayWindow::SerialDisplayWindow(Console& console, QWidget* parent)
    : QDialog(parent), console_(console), menu_(new QMenuBar(this)),
      memo_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("Form24"));
    // Modeless, so the window can stay open while lines keep arriving.
    setModal(false);
    menu_->setObjectName(QStringLiteral("MainMenu1"));
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    // A wall that keeps talking must not fill the memory: old lines go.
    memo_->setMaximumBlockCount(kMemoLines);
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    open_ = menu_->addAction(QString());
    close_ = menu_->addAction(QString());
    hex_ = menu_->addAction(QString());
    characters_ = menu_->addAction(QString());
    clear_ = menu_->addAction(QString());
    // The menu order is open, close, hex, characters, clear, while the names follow the handlers'
    // numbers, so clear is N2 although it stands last.
    const std::pair<QAction*, const char*> items[] = {
        {open_, "N0"}, {close_, "N1"}, {hex_, "N3"}, {characters_, "N4"}, {clear_, "N2"}};
    for (const auto& [action, name] : items)
        action->setObjectName(QLatin1String(name));
    connect(open_, &QAction::triggered, this, &SerialDisplayWindow::N0Click);
    connect(close_, &QAction::triggered, this, &SerialDisplayWindow::N1Click);
    connect(clear_, &QAction::triggered, this, &SerialDisplayWindow::N2Click);
    connect(hex_, &QAction::triggered, this, &SerialDisplayWindow::N3Click);
    connect(characters_, &QAction::triggered, this, &SerialDisplayWindow::N4Click);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menu_);
    layout->addWidget(memo_);
    resize(560, 380);
    // Every action was added with empty text, so the captions exist only once retranslate has run.
    retranslate();

    // FormCreate: the display on, and the memo says how bytes will show.
    PeriodicTick& tick = console_.tick();
    // The display is switched on here whatever the tick held before, but the character mode is
    // left as the tick holds it and only reported in the second tag.
    tick.setDisplayOn(true);
    memo_->setPlainText(QStringLiteral("<Open>"));
    memo_->appendPlainText(tick.characterMode() ? QStringLiteral("<Char>")
                                                : QStringLiteral("<Hex>"));
}

void SerialDisplayWindow::N0Click() {
    // The tick is switched on before the memo is enabled again and tagged.
    console_.tick().setDisplayOn(true);
    memo_->setEnabled(true);
    memo_->appendPlainText(QStringLiteral("<Open>"));
    tell("串口显示已打开：监视幕墙串口", "Com display open: watching the wall link");
}

void SerialDisplayWindow::N1Click() {
    // The <Close> tag is written before the memo is disabled, so it stays as the last line,
    // greyed.
    memo_->appendPlainText(QStringLiteral("<Close>"));
    console_.tick().setDisplayOn(false);
    memo_->setEnabled(false);
    // Remote plan recalls are no longer heard either.
    tell("串口显示已关闭：不再监视幕墙串口（含远程调用预案）",
         "Com display closed: wall link and remote recalls not watched");
}

void SerialDisplayWindow::N2Click() {
    // Tags go too, and neither of the tick's switches changes.
    memo_->clear();
    tell("串口显示已清空", "Com display cleared");
}

void SerialDisplayWindow::N3Click() {
    console_.tick().setCharacterMode(false);
    memo_->appendPlainText(QStringLiteral("<Hex>"));
    tell("串口显示：十六进制", "Com display: hex");
}

void SerialDisplayWindow::N4Click() {
    console_.tick().setCharacterMode(true);
    memo_->appendPlainText(QStringLiteral("<Char>"));
    tell("串口显示：字符", "Com display: characters");
}

// Each line becomes its own block. With kMemoLines at 5000, every line added to a full memo
// removes the oldest one. An empty list adds nothing.
void SerialDisplayWindow::showReceived(const QStringList& lines) {
    for (const QString& line : lines)
        memo_->appendPlainText(line);
}

void SerialDisplayWindow::tell(const char* chinese, const char* english) {
    // The language is chosen at the moment of the call, and both texts are read as UTF-8.
    console_.notice(console_.english() ? QString::fromUtf8(english) : QString::fromUtf8(chinese));
}

void SerialDisplayWindow::changeEvent(QEvent* event) {
    // The captions are set again before the event is passed on.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void SerialDisplayWindow::retranslate() {
    // The sources are the Chinese texts; the loaded translation gives the English.
    setWindowTitle(tr("串口信息显示窗口"));
    open_->setText(tr("打开"));
    close_->setText(tr("关闭"));
    clear_->setText(tr("清空"));
    hex_->setText(tr("十六进制"));
    characters_->setText(tr("字符"));
}

} // namespace wall
