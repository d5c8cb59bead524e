/*
 * Sends a typed raw frame through the debug tools and keeps an editable combo box in step with the
 * core's command history. The send button and Enter in the box's edit field both run
 * BitBtn61Click. It sends the text, rebuilds the list from the history with the typed text left in
 * the box, and on failure posts a notice and shows a modal box.
 */
#include "RawSendLine.h"

#include "app/Console.h"
#include "app/Modal.h"
#include "tools/DebugTools.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace wall {

namespace {
// Room for a frame of a dozen bytes as the history shows it.
constexpr int kCommandWidth = 260;
} // namespace

RawSendLine::RawSendLine(Console& console, QWidget* parent)
    : QWidget(parent), console_(console), commands_(new QComboBox(this)),
      send_(new QPushButton(this)) {
    setObjectName(QStringLiteral("RawSendLine"));
    commands_->setObjectName(QStringLiteral("ComboBox1"));
    commands_->setEditable(true);
    // The history is the core's: typing adds nothing until it is sent.
    commands_->setInsertPolicy(QComboBox::NoInsert);
    commands_->setFixedWidth(kCommandWidth);
    send_->setObjectName(QStringLiteral("BitBtn61"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(commands_);
    row->addWidget(send_);
    connect(send_, &QPushButton::clicked, this, &RawSendLine::BitBtn61Click);
    connect(commands_->lineEdit(), &QLineEdit::returnPressed, this, &RawSendLine::BitBtn61Click);
    const CommandHistory& history = console_.debugTools().history();
    // QList::value gives an empty string when the selected index is out of range, so an empty
    // history starts with an empty box.
    showHistory(history.entries().value(history.selected()));
    retranslate();
}

void RawSendLine::showHistory(const QString& typed) {
    const CommandHistory& history = console_.debugTools().history();
    // Blocked so that clearing and refilling the box emit no index or text changes.
    const QSignalBlocker quiet(commands_);
    commands_->clear();
    commands_->addItems(history.entries());
    commands_->setCurrentIndex(history.selected());
    // Set after the index, which would otherwise replace the typed text with the selected entry.
    commands_->setEditText(typed);
}

void RawSendLine::BitBtn61Click() {
    const QString typed = commands_->currentText();
    const CommandResult r = console_.debugTools().send(typed);
    // Rebuilt after every send, whether or not it succeeded, with the text as typed kept in the
    // box.
    showHistory(typed);
    if (r.ok)
        return;
    // No hex digit in the text: nothing was sent.
    console_.notice(r.message);
    Modal::message(window(), Modal::Icon::Information, emptyCommandTitle(), emptyCommandText());
}

void RawSendLine::retranslate() {
    send_->setText(QCoreApplication::translate("wall::Pages", "发送"));
}

} // namespace wall
