#pragma once

#include "app/Console.h"
#include "matrix/CameraProtocols.h"

#include <QString>

namespace wall {

// The camera groups of the window ("云台选择"), stored under System/PTZ.
inline constexpr int kCameraGroupAV = 1; // the only group with commands
inline constexpr int kCameraGroupCount = 4;

// What the number box is taken as: the buttons "站点" (ID), "监视器",
// "摄像机" and "SD".
enum class CameraField { Station, Monitor, Camera, Speed };

// The four value labels; each 0 … 254, all 0 when the window opens.
struct CameraLabels {
    int station = 0;
    int monitor = 0;
    int camera = 0;
    int speed = 0;
};

// The camera window: the number box, the four labels and the frames of the
// camera keyboard of the AV matrix's protocol (MAINVAN or INFINOVA), on the
// AV matrix link (port rule A), each followed by Matrix_AV_DelayTime.
class CameraControl {
public:
    explicit CameraControl(Console& console) : console_(console) {}

    // Reads the group from System/PTZ (the window's creation).
    void load();

    // The group: 1 AV, 2 VGA, 3 DVI, 4 YPbPr; any other stored value checks
    // no button. Only AV sends.
    int group() const { return group_; }
    // A group button: written to System/PTZ at once.
    void setGroup(int group);

    // --- The number box ---------------------------------------------------
    const QString& number() const { return number_; }
    // A key typed into the box: a digit 0-9 is appended; any other key,
    // Backspace included, is not, and the window beeps (false).
    bool typeKey(QChar key);
    // The digit buttons "0" … "9".
    void pressDigit(int digit);
    // "清除".
    void clearNumber() { number_.clear(); }
    // The box's text as a whole (a paste): its digits are kept.
    void setNumber(const QString& text);

    // --- "监视器", "摄像机", "ID", "SD" --------------------------------------
    // An empty box is refused with emptyBoxMessage() (nothing changes).
    // Otherwise n = the number modulo 255 (any length), the box is emptied
    // and the label shows n; then with group AV:
    //   Monitor: INFINOVA sends "nMa"; MAINVAN has no monitor command (the
    //            monitor goes with the next camera frame), which the result's
    //            message says;
    //   Camera:  INFINOVA sends "n#a", MAINVAN F4 n 21 monitor 00 00 sum;
    //   Speed:   under MAINVAN n is limited to 63.
    // With another group or protocol nothing is sent and the message says
    // why (the window shows no box for it, only the status line).
    CommandResult take(CameraField field);
    static QString emptyBoxMessage(CameraField field, int language);
    static QString messageTitle(int language); // "提示" / "Tips"

    const CameraLabels& labels() const { return labels_; }
    // A value the window holds already, for a caller without the window
    // (wallctl): as take() computes it, nothing sent, the box untouched.
    void setLabel(CameraField field, const QString& digits);

    // --- The held buttons -------------------------------------------------
    // Mouse down and mouse up on a direction or lens button: the frame of
    // the AV protocol's set for the labels (and, for an INFINOVA direction,
    // the box's number, which stays in the box).
    CommandResult press(CameraAction action);
    CommandResult release(CameraAction action);

    // Why nothing is sent now: a group other than AV, or an AV protocol
    // without cameras; empty when commands go out.
    QString silence() const;
    // The command set of the AV protocol; null for the others.
    const CameraProtocol* protocol() const;
    // The serial device of the AV matrix link (port rule A).
    int device() const;

private:
    CameraValues values() const;
    int takeValue(CameraField field, const QString& digits) const;
    void send(const QByteArray& frame, const notices::Label& label);
    CommandResult silent(const notices::Label& label);

    Console& console_;
    int group_ = kCameraGroupAV;
    QString number_;
    CameraLabels labels_;
};

} // namespace wall
