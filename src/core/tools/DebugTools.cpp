/*
 * Backs the debug and factory tools: raw hex sends on the wall link, virtual keys and factory
 * initialisation through the console's button command, broadcast unit addresses, and the main
 * caption in Setting.ini. It also checks the factory code against a salted SHA-256 digest and
 * sends Panasonic login and logout frames on the AV matrix link. load() must run first: it reads
 * the Panasonic login parameter and the factory digest from SETTING, validates both and stores
 * flags that later gate panasonicLogin() and factoryCodeAccepted(). A value that fails validation
 * becomes a warning, not an error. Every send posts a notice naming the bytes, key or screens
 * concerned.
 */
#include "DebugTools.h"

#include "app/SettingsStore.h"
#include "matrix/MatrixFrames.h"
#include "matrix/MatrixPort.h"
#include "matrix/MatrixProtocol.h"
#include "serial/DeviceIo.h"
#include "serial/TraceIo.h"

#include <QCryptographicHash>
#include <QRegularExpression>

#include <algorithm>
#include <string_view>

namespace wall {

namespace {

constexpr const char* kSetting = "SETTING";
// Hashed ahead of the code, so a stored digest matches only codes hashed with this same prefix;
// changing it stops every stored digest from matching.
constexpr std::string_view kFactorySalt = "LCD wall console / factory v1\n";
// The digest of the default code, 7410.
constexpr const char* kDefaultFactoryDigest =
    "9bfe3876fd8d8a8a1a6cb74ced2ce6168e12ff5b675b147f489430e0651d94a0";

// Command bytes for the console's button command: a virtual key carries its code, factory
// initialisation carries 1.
constexpr std::uint8_t kKeyCommand = 0x20;
constexpr std::uint8_t kFactoryInit = 0xC6;
// Delimiters around each Panasonic text command.
constexpr int kStx = 0x02;
constexpr int kEtx = 0x03;

// For example "A12345-67890" passes, while a lowercase letter or a missing hyphen fails.
bool validLoginParameter(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[A-Z][0-9]{5}-[0-9]{5}$"));
    return form.match(text).hasMatch();
}

// Accepts either case; load() lowercases the digest before this check.
bool validDigest(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^[0-9A-Fa-f]{64}$"));
    return form.match(text).hasMatch();
}

// Setting.ini reads a value without its outer blanks and without one pair
// of quotes around it: such a caption is stored inside quotes, which the
// read takes off again.
QString storedCaption(const QString& caption) {
    // For example " Wall" is stored as "\" Wall\"" and "'x'" as "\"'x'\"", so the read takes off
    // only the added quotes.
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    const bool outerBlank = !caption.isEmpty() && (blank(caption.front()) || blank(caption.back()));
    const bool quoted = caption.size() >= 2 &&
                        (caption.front() == u'"' || caption.front() == u'\'') &&
                        caption.back() == caption.front();
    return outerBlank || quoted ? u'"' + caption + u'"' : caption;
}

} // namespace

// Salt first, then the code's UTF-8 bytes; toHex gives lowercase hex, matching the lowercased
// stored digest.
QString factoryCodeDigest(const QString& code) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArrayView(kFactorySalt.data(), qsizetype(kFactorySalt.size())));
    hash.addData(code.toUtf8());
    return QString::fromLatin1(hash.result().toHex());
}

void DebugTools::load(QStringList& warnings) {
    SettingsScope ini = console_.settings().open();
    // Absent keys fall back to the defaults, so a fresh Setting.ini still validates.
    panasonicLogin_ =
        ini.readText(kSetting, kPanasonicLoginKey, QString::fromLatin1(kDefaultPanasonicLogin));
    panasonicLoginValid_ = validLoginParameter(panasonicLogin_);
    if (!panasonicLoginValid_)
        warnings << QStringLiteral("SETTING/%1=%2 in Setting.ini is not a capital letter, five "
                                   "digits, a hyphen and five digits; the Panasonic login is not "
                                   "sent until it is")
                        .arg(QLatin1String(kPanasonicLoginKey), panasonicLogin_);
    // Lowercased so an uppercase digest in the file still compares equal with the lowercase hex
    // from factoryCodeDigest().
    factoryDigest_ =
        ini.readText(kSetting, kFactoryDigestKey, QString::fromLatin1(kDefaultFactoryDigest))
            .toLower();
    factoryDigestValid_ = validDigest(factoryDigest_);
    if (!factoryDigestValid_)
        warnings << QStringLiteral("SETTING/%1 in Setting.ini is not 64 hexadecimal digits; the "
                                   "factory menu entrance accepts no code until it is")
                        .arg(QLatin1String(kFactoryDigestKey));
}

// --- Debug page ----------------------------------------------------------------

CommandResult DebugTools::send(const QString& typed) {
    // Recorded before any check, so even refused or empty input stays in the history.
    history_.remember(typed);
    if (!hasHexDigit(typed))
        return CommandResult::refused(emptyCommandText());
    const QByteArray bytes = rawBytesFromText(typed);
    if (bytes.isEmpty()) {
        // One hex digit makes no byte: nothing goes out, and that is said.
        console_.notice(console_.messageLanguage() != 0
                            ? QStringLiteral("Nothing sent: one hex digit makes no byte")
                            : QStringLiteral("未发送：单个十六进制数字不成字节"));
        return {};
    }
    console_.io().link(kWallLink).write(bytes);
    // At most the first 16 bytes are shown; 20 bytes show 16 followed by " …".
    const QString shown = hexBytes(bytes.first(std::min<qsizetype>(bytes.size(), 16))) +
                          (bytes.size() > 16 ? QStringLiteral(" …") : QString());
    console_.noticeSentOn({QStringLiteral("%1 字节: %2").arg(bytes.size()).arg(shown),
                           QStringLiteral("%1 byte%2: %3")
                               .arg(bytes.size())
                               .arg(bytes.size() == 1 ? QString() : QStringLiteral("s"))
                               .arg(shown)},
                          kWallLink);
    return {};
}

// --- Virtual keyboard ----------------------------------------------------------

CommandResult DebugTools::pressKey(int code) {
    // The range is checked before narrowing to a byte, so 256 is refused rather than wrapping to
    // 0.
    if (code < 0 || code > 0xFF)
        return CommandResult::refused(console_.messageLanguage() == 0
                                          ? QStringLiteral("键码须为 0-255")
                                          : QStringLiteral("a key code is 0-255"));
    const CommandResult sent = console_.buttonIncDec(kKeyCommand, std::uint8_t(code));
    // The notice is posted only when the console reports success, counting every screen in the
    // selection.
    if (sent.ok) {
        const auto keys = virtualKeys();
        // Hidden keys are skipped in the lookup, so their code shows as hex, for example 10 as
        // "0x0A".
        const auto key = std::find_if(keys.begin(), keys.end(), [code](const VirtualKey& k) {
            return k.code == code && !k.hidden;
        });
        const QString name = key != keys.end()
                                 ? QString::fromUtf8(key->caption)
                                 : QStringLiteral("0x") +
                                       QString::number(code, 16).toUpper().rightJustified(2, u'0');
        const QString english = key != keys.end() ? QLatin1String(key->english) : name;
        const Selection s = console_.grid().selection();
        console_.noticeSent(
            {QStringLiteral("虚拟键盘 %1").arg(name), QStringLiteral("key %1").arg(english)},
            s.rowCount() * s.columnCount());
    }
    return sent;
}

// --- Unit addresses --------------------------------------------------------------

CommandResult DebugTools::setUnitAddress(AddressAxis axis, int address) {
    const bool zh = console_.messageLanguage() == 0;
    if (address < 1 || address > kUnitAddressMax)
        return CommandResult::refused(
            zh ? QStringLiteral("地址须为 1-%1").arg(kUnitAddressMax)
               : QStringLiteral("an address is 1-%1").arg(kUnitAddressMax));
    const bool horizontal = axis == AddressAxis::Horizontal;
    // One broadcast frame gives every unit the same address; the axis chooses the register value.
    const ScreenFrame frame = buildBroadcastFrame(console_.frameFormat(), ScreenCommand::Write,
                                                  horizontal ? 0xCE : 0xCF, unsigned(address));
    console_.io().link(kWallLink).write(frame.bytes);
    console_.noticeSentOn(
        {QStringLiteral("%1 %2（全部单元）")
             .arg(horizontal ? QStringLiteral("水平地址") : QStringLiteral("垂直地址"))
             .arg(address),
         QStringLiteral("%1 address %2 to every unit")
             .arg(horizontal ? QStringLiteral("horizontal") : QStringLiteral("vertical"))
             .arg(address)},
        kWallLink);
    return {};
}

// --- Caption -----------------------------------------------------------------------

CommandResult DebugTools::setCaption(const QString& caption) {
    // Control characters are refused before anything is written, since the caption is stored as
    // one line in Setting.ini.
    const bool control = std::any_of(caption.begin(), caption.end(),
                                     [](QChar c) { return c.category() == QChar::Other_Control; });
    const bool zh = console_.messageLanguage() == 0;
    if (control)
        return CommandResult::refused(zh ? QStringLiteral("标题不能含有换行或控制字符")
                                         : QStringLiteral("a caption cannot hold a line break "
                                                          "or another control character"));
    SettingsScope ini = console_.settings().open();
    ini.writeText(kSetting, "Caption", storedCaption(caption));
    QString error;
    // A failed write is reported through the settings and refused; on success the notice reads the
    // caption back through mainCaption().
    if (!ini.release(&error)) {
        console_.settings().reportError(error);
        return CommandResult::refused(error);
    }
    console_.notice(zh ? QStringLiteral("标题已设为 %1").arg(console_.mainCaption())
                       : QStringLiteral("Caption set to %1").arg(console_.mainCaption()));
    return {};
}

// --- Factory menu entrance ------------------------------------------------------------

bool DebugTools::factoryCodeAccepted(const QString& code) const {
    // With an invalid stored digest every code is rejected.
    return factoryDigestValid_ && factoryCodeDigest(code) == factoryDigest_;
}

QString DebugTools::factoryErrorText(int language) {
    return language == 0 ? QStringLiteral("数据输入错误!") : QStringLiteral("Data entry errors!");
}

QString DebugTools::factoryErrorTitle(int language) {
    return language == 0 ? QStringLiteral("错误提示") : QStringLiteral("errors");
}

CommandResult DebugTools::enterFactory(const QString& code) {
    if (!factoryCodeAccepted(code))
        return CommandResult::refused(factoryErrorText(console_.messageLanguage()));
    // Initialisation is sent only after the code matches.
    const CommandResult sent = console_.buttonIncDec(kFactoryInit, 1);
    if (sent.ok) {
        const Selection s = console_.grid().selection();
        console_.noticeSent(
            {QStringLiteral("工厂初始化"), QStringLiteral("factory initialisation")},
            s.rowCount() * s.columnCount());
    }
    return sent;
}

// --- Panasonic ------------------------------------------------------------------------

QByteArray DebugTools::panasonicLoginFrame(const QString& parameter) {
    // STX, "CMD:", the parameter as Latin-1, then ETX; for example "A12345-67890" gives STX
    // "CMD:A12345-67890" ETX.
    return Frame().b({kStx}).s("CMD:").s(parameter.toLatin1().toStdString()).b({kEtx}).data();
}

QByteArray DebugTools::panasonicLogoutFrame(int screen) {
    // The screen number goes between "CMD:H" and "LG", written by dec with width 2.
    return Frame().b({kStx}).s("CMD:H").dec(screen, 2).s("LG").b({kEtx}).data();
}

int DebugTools::avDevice() const {
    return matrixPort(PortRule::A, console_.state().routing);
}

// Checks run in order: the AV protocol must be Panasonic; a login then needs a valid parameter; a
// logout needs the selection inside the wall and no screen number above kPanasonicScreenMax.
QString DebugTools::panasonicRefusal(bool logout) const {
    const bool zh = console_.messageLanguage() == 0;
    const int company = console_.state().matrix.settings(MatrixKind::AV).company;
    if (company != kPanasonicProtocol) {
        const MatrixProtocol* p = findMatrixProtocol(MatrixKind::AV, company);
        const QString name = p ? QString::fromLatin1(p->name.data(), qsizetype(p->name.size()))
                             : company == 0 ? QStringLiteral("NotUsed")
                                            : QString::number(company);
        return zh ? QStringLiteral("AV矩阵协议为 %1，松下命令只在协议 Panasonic (88) 下使用")
                        .arg(name)
                  : QStringLiteral("the AV matrix protocol is %1; the Panasonic commands go with "
                                   "protocol Panasonic (88) only")
                        .arg(name);
    }
    if (!logout) {
        if (panasonicLoginValid_)
            return {};
        return zh ? QStringLiteral("SETTING/%1=%2 不是一个大写字母、五位数字、连字符和五位数字")
                        .arg(QLatin1String(kPanasonicLoginKey), panasonicLogin_)
                  : QStringLiteral("SETTING/%1=%2 is not a capital letter, five digits, a hyphen "
                                   "and five digits")
                        .arg(QLatin1String(kPanasonicLoginKey), panasonicLogin_);
    }
    const WallGrid& grid = console_.state().grid;
    const Selection s = grid.selection();
    if (!grid.isInside(s))
        return zh ? QStringLiteral("所选屏幕超出幕墙范围")
                  : QStringLiteral("the selection is outside the wall");
    // The bottom-right screen is taken as the highest number; when it fits, nothing is listed.
    const int last = grid.screenIndex(s.bottom, s.right) + 1;
    if (last <= kPanasonicScreenMax)
        return {};
    QStringList beyond;
    for (int r = s.top; r <= s.bottom; ++r)
        for (int c = s.left; c <= s.right; ++c)
            if (const int n = grid.screenIndex(r, c) + 1; n > kPanasonicScreenMax)
                beyond << QString::number(n);
    // At most six numbers are listed; eight screens beyond the limit show six followed by " …".
    const QString list =
        beyond.size() > 6 ? beyond.mid(0, 6).join(u',') + QStringLiteral(" …") : beyond.join(u',');
    return zh ? QStringLiteral("松下注销只能给 1-%1 号屏幕编号，所选屏幕 %2 超出；请只选择 1-%1 "
                               "号屏幕")
                    .arg(kPanasonicScreenMax)
                    .arg(list)
              : QStringLiteral("the Panasonic logout numbers screens 1-%1 only; selected screen%2 "
                               "%3 %4 no number; select screens 1-%1")
                    .arg(kPanasonicScreenMax)
                    .arg(beyond.size() == 1 ? QString() : QStringLiteral("s"))
                    .arg(list)
                    .arg(beyond.size() == 1 ? QStringLiteral("has") : QStringLiteral("have"));
}

CommandResult DebugTools::panasonicLogin() {
    if (const QString why = panasonicRefusal(false); !why.isEmpty())
        return CommandResult::refused(why);
    const int device = avDevice();
    console_.io().link(device).write(panasonicLoginFrame(panasonicLogin_));
    console_.noticeSentOn({QStringLiteral("松下登录"), QStringLiteral("Panasonic login")}, device);
    return {};
}

CommandResult DebugTools::panasonicLogout() {
    if (const QString why = panasonicRefusal(true); !why.isEmpty())
        return CommandResult::refused(why);
    const int device = avDevice();
    const WallGrid& grid = console_.state().grid;
    const Selection s = grid.selection();
    // One frame per selected screen, row by row, each followed by a pause, with the screen number
    // taken from its grid index plus one.
    for (int r = s.top; r <= s.bottom; ++r)
        for (int c = s.left; c <= s.right; ++c) {
            console_.io().link(device).write(panasonicLogoutFrame(grid.screenIndex(r, c) + 1));
            console_.io().pacer().pause(kPanasonicLogoutPauseMs);
        }
    const int screens = s.rowCount() * s.columnCount();
    console_.noticeSentOn({QStringLiteral("松下注销 %1 个屏幕").arg(screens),
                           QStringLiteral("Panasonic logout of %1 screen%2")
                               .arg(screens)
                               .arg(screens == 1 ? QString() : QStringLiteral("s"))},
                          device);
    return {};
}

} // namespace wall
