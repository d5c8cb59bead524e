#pragma once

#include <QByteArray>
#include <QStringView>

#include <span>
#include <string_view>

namespace wall {

// The camera (pan-tilt head) keyboards of two AV matrix switchers: the
// command sets that go beside their routing frames, on the same link.

// The held buttons of the camera window.
enum class CameraAction {
    Up,
    Down,
    Left,
    Right,
    IrisOpen,
    IrisClose,
    FocusNear,
    FocusFar,
    ZoomIn,
    ZoomOut,
};

// One held button: its control and captions, and what each command set
// makes of it.
struct CameraButton {
    CameraAction action;
    const char* control; // BitBtn1, suiButton14 …
    const char* caption; // Chinese source text
    const char* english;
    const char* name; // wallctl's word: up, iris-close …
    char letter;      // the ASCII set's letter
    int pressCommand; // the binary set's command while held
    // Pan and tilt: the binary set sends the speed while held and command
    // 0x07 on release; the ASCII set reads the number box. The lens buttons
    // send data 0 and command 0x03 on release.
    bool pan;
};
std::span<const CameraButton> cameraButtons();
const CameraButton& cameraButton(CameraAction action);
// The button of a wallctl word; null for any other word.
const CameraButton* findCameraButton(QStringView name);

// What a command is built from: the value labels (each 0 … 254) and the
// number box's digits.
struct CameraValues {
    int station = 0;
    int monitor = 0;
    int camera = 0;
    int speed = 0;
    QStringView number; // digits only; may be empty
};

// A camera command set, named by the AV matrix protocol it belongs to.
struct CameraProtocol {
    int avProtocol; // the AV_Company index
    std::string_view name;
    int speedLimit;                             // the largest speed the set carries
    QByteArray (*monitor)(const CameraValues&); // null: the set has no monitor command
    QByteArray (*camera)(const CameraValues&);
    QByteArray (*press)(const CameraButton&, const CameraValues&);
    QByteArray (*release)(const CameraButton&, const CameraValues&);
};
std::span<const CameraProtocol> cameraProtocols();
// The set of an AV protocol; null for the protocols without cameras.
const CameraProtocol* findCameraProtocol(int avProtocol);

// A decimal number of any length, modulo m (1 … 1000), without overflow;
// 0 for an empty text. Characters other than ASCII digits count as nothing.
int digitsModulo(QStringView digits, int m);

} // namespace wall
