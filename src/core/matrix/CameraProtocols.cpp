#include "CameraProtocols.h"

#include "MatrixFrames.h"
#include "MatrixProtocol.h"

#include <algorithm>

namespace wall {

namespace {

using A = CameraAction;

// clang-format off
constexpr CameraButton kButtons[] = {
    {A::Up,        "BitBtn1",     "UP",     "UP",    "up",         'U', 0x01, true},
    {A::Left,      "BitBtn2",     "LEFT",   "LEFT",  "left",       'L', 0x04, true},
    {A::Right,     "BitBtn3",     "RIGHT",  "RIGHT", "right",      'R', 0x08, true},
    {A::Down,      "BitBtn4",     "DOWN",   "DOWN",  "down",       'D', 0x02, true},
    {A::IrisClose, "suiButton14", "光圈缩", "CLOSE", "iris-close", 'C', 0x0C, false},
    {A::FocusNear, "suiButton15", "近焦",   "NEAR",  "focus-near", 'N', 0x0E, false},
    {A::ZoomIn,    "suiButton16", "近景",   "TELE",  "zoom-in",    'T', 0x10, false},
    {A::IrisOpen,  "suiButton17", "光圈放", "OPEN",  "iris-open",  'O', 0x0B, false},
    {A::FocusFar,  "suiButton18", "远焦",   "FAR",   "focus-far",  'F', 0x0D, false},
    {A::ZoomOut,   "suiButton19", "远景",   "WIDE",  "zoom-out",   'W', 0x0F, false},
};
// clang-format on

// --- INFINOVA: ASCII text ending in 'a' -------------------------------------

QByteArray asciiMonitor(const CameraValues& v) {
    return Frame().dec(v.monitor).s("Ma").data();
}

QByteArray asciiCamera(const CameraValues& v) {
    return Frame().dec(v.camera).s("#a").data();
}

// A direction with a number in the box leads with the number modulo 7 as a
// binary speed value 0 … 6: as an ASCII digit, 0, 7, 14 … would send "0",
// letter, "a", which is the release, and the camera would stop instead of
// moving.
QByteArray asciiPress(const CameraButton& b, const CameraValues& v) {
    Frame f;
    if (!b.pan)
        f.s("1");
    else if (!v.number.isEmpty())
        f.b({std::uint8_t(digitsModulo(v.number, 7))});
    return f.b({b.letter}).s("a").data();
}

QByteArray asciiRelease(const CameraButton& b, const CameraValues&) {
    return Frame().s("0").b({b.letter}).s("a").data();
}

// --- MAINVAN: 7-byte frames -------------------------------------------------

constexpr int kMainvanSpeedLimit = 63;

// F2 station command 00 data 00 S[1..5]
QByteArray mainvanHead(const CameraValues& v, int command, int data) {
    return Frame().b({0xF2, v.station, command, 0x00, data, 0x00}).sum(1, 5).data();
}

// The camera selection is the routing frame with the camera as input and
// the monitor as output: F4 camera 21 monitor 00 00 S[1..5].
QByteArray mainvanCamera(const CameraValues& v) {
    return mainvanFrame(v.camera, v.monitor);
}

QByteArray mainvanPress(const CameraButton& b, const CameraValues& v) {
    return mainvanHead(v, b.pressCommand, b.pan ? std::min(v.speed, kMainvanSpeedLimit) : 0);
}

QByteArray mainvanRelease(const CameraButton& b, const CameraValues& v) {
    return mainvanHead(v, b.pan ? 0x07 : 0x03, 0);
}

constexpr CameraProtocol kProtocols[] = {
    {5, "MAINVAN", kMainvanSpeedLimit, nullptr, mainvanCamera, mainvanPress, mainvanRelease},
    {16, "INFINOVA", 254, asciiMonitor, asciiCamera, asciiPress, asciiRelease},
};

} // namespace

std::span<const CameraButton> cameraButtons() {
    return kButtons;
}

const CameraButton& cameraButton(CameraAction action) {
    return *std::find_if(std::begin(kButtons), std::end(kButtons),
                         [action](const CameraButton& b) { return b.action == action; });
}

const CameraButton* findCameraButton(QStringView name) {
    for (const CameraButton& b : kButtons)
        if (name == QLatin1String(b.name))
            return &b;
    return nullptr;
}

std::span<const CameraProtocol> cameraProtocols() {
    return kProtocols;
}

const CameraProtocol* findCameraProtocol(int avProtocol) {
    for (const CameraProtocol& p : kProtocols)
        if (p.avProtocol == avProtocol)
            return &p;
    return nullptr;
}

int digitsModulo(QStringView digits, int m) {
    int r = 0;
    for (const QChar c : digits)
        if (c >= u'0' && c <= u'9')
            r = (r * 10 + (c.unicode() - u'0')) % m;
    return r;
}

} // namespace wall
