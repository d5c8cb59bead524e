/*
 * Builds the byte frames sent to wall screens in three formats chosen by the CmdForm setting and
 * gives the text for each build error. buildScreenFrame checks the selection and the address
 * range, writes the head, the command and the address bytes, and leaves the parameter, value and
 * tail to finish and putValue. buildBroadcastFrame writes zero address bytes in place of a
 * selection. A frame carries bytes only when its error is None.
 */
#include "ScreenPacket.h"

namespace wall {

namespace {
// The last 0-based row or column a one-byte address can name.
constexpr int kLastNibbleIndex = 14;
} // namespace

// Any other value, negative ones included, gives the Short format.
FrameFormat frameFormatFor(int cmdForm) {
    switch (cmdForm) {
    case 1:
        return FrameFormat::Wide;
    case 2:
        return FrameFormat::RowCol;
    default:
        return FrameFormat::Short;
    }
}

// Short has 7 bytes: head, command, two address bytes, parameter, value and tail. Wide adds a high
// value byte to make 8, and RowCol has four address bytes to make 9.
int frameLength(FrameFormat format) {
    switch (format) {
    case FrameFormat::Wide:
        return 8;
    case FrameFormat::RowCol:
        return 9;
    case FrameFormat::Short:
        break;
    }
    return 7;
}

QString describe(FrameError error, int language) {
    // Language 0 gives Chinese; any other value gives English.
    const bool chinese = language == 0;
    switch (error) {
    case FrameError::None:
        return {};
    case FrameError::EmptySelection:
        return chinese ? QStringLiteral("没有选中的屏幕")
                       : QStringLiteral("the selection is empty");
    case FrameError::AddressOverflow:
        return chinese
                   ? QStringLiteral(
                         "7字节和8字节命令只能寻址第1至15行和列；更大的幕墙请使用9字节命令")
                   : QStringLiteral("frame formats 0 and 1 address rows and columns 1 to 15 only; "
                                    "use frame format 2 for larger walls");
    case FrameError::ValueOverflow:
        return chinese ? QStringLiteral("数值超出此命令格式的范围")
                       : QStringLiteral("the value does not fit this frame format");
    }
    return {};
}

namespace {

// P, the value bytes and the tail. For a write in format 1 the value goes out
// as value mod 256 and value / 255; elsewhere it must fit one byte.
FrameError putValue(QByteArray& b, FrameFormat format, ScreenCommand command,
                    std::uint8_t parameter, unsigned value) {
    unsigned low = value;
    unsigned high = 0;
    // A Wide write of 300 gives low 44 and high 1. In Short, 300 stays as the single low byte and
    // is refused with ValueOverflow. Wide reads send the high byte as 0.
    if (format == FrameFormat::Wide && command == ScreenCommand::Write) {
        low = value % 256;
        high = value / 255;
    }
    if (low > 0xFF || high > 0xFF)
        return FrameError::ValueOverflow;
    b.append(static_cast<char>(parameter));
    b.append(static_cast<char>(low));
    if (format == FrameFormat::Wide)
        b.append(static_cast<char>(high));
    b.append(static_cast<char>(kFrameTail));
    return FrameError::None;
}

ScreenFrame finish(QByteArray head, FrameFormat format, ScreenCommand command,
                   std::uint8_t parameter, unsigned value) {
    ScreenFrame frame;
    frame.error = putValue(head, format, command, parameter, value);
    // On an error the frame's bytes stay empty, so callers cannot send a partial frame.
    if (frame.ok())
        frame.bytes = std::move(head);
    return frame;
}

} // namespace

ScreenFrame buildScreenFrame(FrameFormat format, ScreenCommand command, const Selection& target,
                             std::uint8_t parameter, unsigned value) {
    ScreenFrame frame;
    // The selection is checked before the address limits, so an empty one always reports
    // EmptySelection.
    if (target.left < 0 || target.top < 0 || target.left > target.right ||
        target.top > target.bottom) {
        frame.error = FrameError::EmptySelection;
        return frame;
    }
    const bool nibbleAddress = format != FrameFormat::RowCol;
    // One-byte addresses reach 0-based index 14, which is rows and columns 1 … 15.
    if (nibbleAddress && (target.bottom > kLastNibbleIndex || target.right > kLastNibbleIndex)) {
        frame.error = FrameError::AddressOverflow;
        return frame;
    }
    // The largest index is 254 because the address byte is sent one-based, and 255 is the most a
    // byte holds.
    if (format == FrameFormat::RowCol && (target.bottom > 254 || target.right > 254)) {
        frame.error = FrameError::AddressOverflow;
        return frame;
    }

    QByteArray b;
    b.reserve(frameLength(format));
    auto put = [&b](unsigned byte) { b.append(static_cast<char>(byte & 0xFF)); };
    put(kFrameHead);
    put(static_cast<unsigned>(command));
    if (nibbleAddress) {
        put(static_cast<unsigned>(screenAddress(target.top, target.left)));
        put(static_cast<unsigned>(screenAddress(target.bottom, target.right)));
    } else {
        put(static_cast<unsigned>(target.top + 1));
        put(static_cast<unsigned>(target.left + 1));
        put(static_cast<unsigned>(target.bottom + 1));
        put(static_cast<unsigned>(target.right + 1));
    }
    return finish(std::move(b), format, command, parameter, value);
}

ScreenFrame buildBroadcastFrame(FrameFormat format, ScreenCommand command, std::uint8_t parameter,
                                unsigned value) {
    QByteArray b;
    b.reserve(frameLength(format));
    b.append(static_cast<char>(kFrameHead));
    b.append(static_cast<char>(command));
    // A broadcast does no selection check. For RowCol it is head, command, four zero bytes,
    // parameter, value and tail: 9 bytes.
    b.append(format == FrameFormat::RowCol ? 4 : 2, '\0');
    return finish(std::move(b), format, command, parameter, value);
}

} // namespace wall
