/*
 * Builds the status-bar lines, picking the Chinese text when the language is 0 and English for any
 * other value. Each function fills a fixed template with the counts and labels it is given and
 * returns the finished QString. sourcesRead is the only one with branches: an early return when no
 * answer was awaited, then either an all-answered line or a capped list of silent screens, then an
 * optional suffix for a stopped read.
 */
#include "Notices.h"

#include <QStringList>

namespace wall::notices {

namespace {
// With 15 silent screens, the first 12 are named and " and 3 more" follows.
constexpr std::size_t kNamedScreens = 12; // more are counted, not named
} // namespace

QString sent(int language, const Label& what, int screens) {
    if (language == 0)
        return QStringLiteral("已发送 %1 → %2 个屏幕").arg(what.chinese).arg(screens);
    // The plural "s" is dropped only when screens is exactly 1, so 0 reads "0 screens".
    return QStringLiteral("Sent %1 to %2 screen%3")
        .arg(what.english)
        .arg(screens)
        .arg(screens == 1 ? QString() : QStringLiteral("s"));
}

QString sentOn(int language, const Label& what, int device) {
    if (language == 0)
        return QStringLiteral("已发送 %1（串口 %2）").arg(what.chinese).arg(device);
    return QStringLiteral("Sent %1 on serial device %2").arg(what.english).arg(device);
}

QString portNotOpen(int language) {
    return language == 0 ? QStringLiteral("串口未打开，未发送")
                         : QStringLiteral("Port not open: nothing sent");
}

QString readProgress(int language, int done, int total) {
    return (language == 0 ? QStringLiteral("读取所有 %1/%2") : QStringLiteral("Read all %1/%2"))
        .arg(done)
        .arg(total);
}

QString sourcesRead(int language, const SourceRead& o) {
    const bool zh = language == 0;
    // This returns early, so an unawaited read never shows the silent list or the stop suffix.
    if (!o.awaited)
        return zh ? QStringLiteral("读信号源: 已向 %1 个屏幕发送读取，未等待应答（回读等待为 0）")
                        .arg(o.read)
                  : QStringLiteral("Read sources: %1 reads sent, no answer awaited (read-back "
                                   "wait is 0)")
                        .arg(o.read);
    QString text;
    if (o.silent.empty())
        text = zh ? QStringLiteral("读信号源: %1 个屏幕全部应答").arg(o.read)
                  : QStringLiteral("Read sources: all %1 screens answered").arg(o.read);
    else {
        QStringList named;
        for (std::size_t i = 0; i < o.silent.size() && i < kNamedScreens; ++i)
            named << hoverHint(o.silent[i]);
        QString list = named.join(QStringLiteral(", "));
        if (o.silent.size() > kNamedScreens) {
            const auto more = qsizetype(o.silent.size() - kNamedScreens);
            list += zh ? QStringLiteral(" 等另 %1 个").arg(more)
                       : QStringLiteral(" and %1 more").arg(more);
        }
        text = zh ? QStringLiteral("读信号源: %1/%2 个屏幕未应答: %3")
                        .arg(o.silent.size())
                        .arg(o.read)
                        .arg(list)
                  : QStringLiteral("Read sources: %1 of %2 screens did not answer: %3")
                        .arg(o.silent.size())
                        .arg(o.read)
                        .arg(list);
    }
    // This is added after either branch and sets the frames sent (read) against the screens
    // selected.
    if (o.stopped)
        text += zh ? QStringLiteral("（在 %1/%2 处停止）").arg(o.read).arg(o.screens)
                   : QStringLiteral(" (stopped after %1 of %2)").arg(o.read).arg(o.screens);
    return text;
}

} // namespace wall::notices
