#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <span>

namespace wall {

// The debug page's "发送": typed text to raw bytes. Every character that is
// not one of 0-9, a-f, A-F (ASCII) is dropped; the rest is paired from the
// left, high nibble first; a last unpaired digit is dropped. Empty when no
// hex digit is left (the empty-command message then) or only one.
QByteArray rawBytesFromText(const QString& text);
// Whether any character of the text is a hex digit: only a text without one
// is refused as empty.
bool hasHexDigit(const QString& text);

// The empty-command message box: text and title, Chinese in both languages.
QString emptyCommandText();  // "命令不能为空!"
QString emptyCommandTitle(); // "命令提示信息框"

// The command list's entries of one run: the first is the design-time
// command, each text sent is added once. The list is bounded: when full,
// the oldest typed entry makes room (the first entry stays).
class CommandHistory {
public:
    static constexpr int kMaxEntries = 64;
    static constexpr const char* kFirstEntry = "F5 B0 11 FF 40 01 AE";

    CommandHistory() : entries_{QString::fromLatin1(kFirstEntry)} {}

    const QStringList& entries() const { return entries_; }
    // The entry the list shows selected: the last one sent.
    int selected() const { return selected_; }
    // "发送" of `typed`: a text not in the list yet is added; its entry
    // becomes the selected one. A blank text is not kept.
    void remember(const QString& typed);

private:
    QStringList entries_;
    int selected_ = 0;
};

// The virtual keyboard: each button steps command 0x20 with its key code.
struct VirtualKey {
    const char* control;
    const char* caption; // source text of the "wall::Keys" translation context
    const char* english;
    int code;
    bool hidden; // on the form, never shown
};
std::span<const VirtualKey> virtualKeys();
// The key whose caption in either language is `name` (English without
// regard to case); null when none.
const VirtualKey* findVirtualKey(const QString& name);

} // namespace wall
