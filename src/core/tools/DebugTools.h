#pragma once

#include "app/Console.h"
#include "tools/RawText.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace wall {

// The unit address dialog's two rows: 206 horizontal, 207 vertical.
enum class AddressAxis { Horizontal, Vertical };
inline constexpr int kUnitAddressMax = 30;

// Panasonic logout numbers the screens 1 … 32; a wall's later screens have
// no number in that command.
inline constexpr int kPanasonicScreenMax = 32;
inline constexpr int kPanasonicLogoutPauseMs = 60;
// The AV matrix protocol with which the Panasonic commands are offered.
inline constexpr int kPanasonicProtocol = 88;

// The site values, in section SETTING of Setting.ini:
//   PanasonicLogin     the login parameter: a capital letter, five digits,
//                      a hyphen, five digits (default A00000-00000);
//   FactoryCodeDigest  the factory code's digest, 64 hex digits: SHA-256 of
//                      "LCD wall console / factory v1\n" and the code (the
//                      default is the digest of 7410).
inline constexpr const char* kPanasonicLoginKey = "PanasonicLogin";
inline constexpr const char* kFactoryDigestKey = "FactoryCodeDigest";
inline constexpr const char* kDefaultPanasonicLogin = "A00000-00000";
// The digest of a code as the key stores it.
QString factoryCodeDigest(const QString& code);

// The service tools of the debug page and the small utility windows: raw
// frames with their history, the virtual keyboard, unit addresses, the
// main window caption, the factory menu entrance and the Panasonic login
// and logout.
class DebugTools {
public:
    explicit DebugTools(Console& console) : console_(console) {}

    // Reads the site values; a stored value of the wrong form is said in
    // `warnings` and its command is refused until the file is corrected.
    void load(QStringList& warnings);

    // --- Debug page ---------------------------------------------------------
    // The command list's entries (kept for the run).
    CommandHistory& history() { return history_; }
    const CommandHistory& history() const { return history_; }
    // "发送": the text goes into the history, then its bytes (RawText rules)
    // to the wall link, unframed. No hex digit: refused with
    // emptyCommandText(), nothing sent.
    CommandResult send(const QString& typed);

    // --- Virtual keyboard -----------------------------------------------------
    // A key: a step of command 0x20 with the key code to the selection.
    CommandResult pressKey(int code);

    // --- Unit addresses ---------------------------------------------------------
    // "设置": a write of 206 or 207 with the address 1 … 30 that every unit
    // on the wall link takes (all address bytes 0, in the CmdForm layout).
    CommandResult setUnitAddress(AddressAxis axis, int address);

    // --- Caption -----------------------------------------------------------------
    // "确  定": SETTING/Caption. A caption with a line break or another
    // control character is refused. The window then shows
    // console.mainCaption(): the caption as stored, empty included (only a
    // missing key gives the language's default).
    CommandResult setCaption(const QString& caption);

    // --- Factory menu entrance -----------------------------------------------------
    // Whether the code's digest is the stored one; the code itself is never
    // kept or compared.
    bool factoryCodeAccepted(const QString& code) const;
    // "确  定": a right code steps 198 up on the selection (the dialog then
    // closes); a wrong one is refused with factoryErrorText() and nothing is
    // sent (the dialog stays open).
    CommandResult enterFactory(const QString& code);
    static QString factoryErrorText(int language);  // "数据输入错误!" / "Data entry errors!"
    static QString factoryErrorTitle(int language); // "错误提示" / "errors"

    // --- Panasonic displays (on the AV matrix link) -----------------------------------
    // Why the login or the logout is not sent: an AV protocol other than
    // Panasonic (the menu items are shown only with it), a login parameter
    // of the wrong form, for the logout a selection outside the wall or
    // holding screens past 32. Empty when it may be sent.
    QString panasonicRefusal(bool logout) const;
    // PanasonicLogin1: STX "CMD:" parameter ETX.
    CommandResult panasonicLogin();
    // PanasonicLogout1: STX "CMD:H" nn "LG" ETX for every selected screen in
    // row order (nn = ScreenIndex + 1, two digits), 60 ms after each.
    CommandResult panasonicLogout();
    static QByteArray panasonicLoginFrame(const QString& parameter);
    static QByteArray panasonicLogoutFrame(int screen);
    const QString& panasonicParameter() const { return panasonicLogin_; }

private:
    int avDevice() const;

    Console& console_;
    CommandHistory history_;
    QString panasonicLogin_ = QString::fromLatin1(kDefaultPanasonicLogin);
    bool panasonicLoginValid_ = true;
    QString factoryDigest_;
    bool factoryDigestValid_ = true;
};

} // namespace wall
