/*
 * Drives the camera window: a digit-only number box, four value labels reduced modulo 255, and
 * frames from the AV matrix's camera protocol written to the AV matrix link. The group is read
 * from System/PTZ by load() and written back at once by setGroup(). silence() is the one check
 * that decides whether anything goes out: the group must be AV and the AV protocol must have a
 * camera set. take() turns the box into a label and, for monitor and camera, a frame; press() and
 * release() send held-button frames; every frame goes through send(), which pauses for the AV
 * delay time and posts a notice.
 */
#include "CameraControl.h"

#include "app/SettingsStore.h"
#include "matrix/MatrixPort.h"
#include "matrix/MatrixProtocol.h"
#include "serial/DeviceIo.h"

#include <algorithm>
#include <array>

namespace wall {

namespace {

// Every taken value is reduced by this modulus, which keeps labels within 0 … 254; for example
// "300" becomes 45.
constexpr int kLabelModulus = 255;

struct FieldTexts {
    const char* chinese; // the label's caption
    const char* english;
    const char* emptyChinese; // the empty box's message
    const char* emptyEnglish;
};
// In CameraField order.
constexpr std::array<FieldTexts, 4> kFields = {{
    {"站点", "station", "请输入ID号!", "Input ID number pleass!"},
    {"监视器", "monitor", "请输入监视器号!", "Input MON number pleass!"},
    {"摄像机", "camera", "请输入摄像机号!", "Input CAM number pleass!"},
    {"速度", "speed", "请输入速度!", "Input Speed number pleass!"},
}};

// Indexed by group minus one, so group 1 names "AV" and group 4 names "YPbPr"; silence() checks
// the range before indexing.
constexpr std::array<const char*, kCameraGroupCount> kGroupNames = {"AV", "VGA", "DVI", "YPbPr"};

// The enum's value indexes kFields directly, so the table's order must follow CameraField.
const FieldTexts& textsOf(CameraField field) {
    return kFields[size_t(field)];
}

// Speed breaks out of the switch and the final return covers it, so every field yields a reference
// into the labels.
int& labelOf(CameraLabels& labels, CameraField field) {
    switch (field) {
    case CameraField::Station:
        return labels.station;
    case CameraField::Monitor:
        return labels.monitor;
    case CameraField::Camera:
        return labels.camera;
    case CameraField::Speed:
        break;
    }
    return labels.speed;
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

void CameraControl::load() {
    // With no stored key the group starts as AV.
    group_ = console_.settings().open().readInt("System", "PTZ", kCameraGroupAV);
}

void CameraControl::setGroup(int group) {
    group_ = group;
    SettingsScope ini = console_.settings().open();
    ini.writeInt("System", "PTZ", group);
}

// A non-digit leaves the box unchanged and returns false, which the window answers with a beep.
bool CameraControl::typeKey(QChar key) {
    if (!isDigit(key))
        return false;
    number_ += key;
    return true;
}

// Digits outside 0 … 9 are ignored without a message.
void CameraControl::pressDigit(int digit) {
    if (digit >= 0 && digit <= 9)
        number_ += QChar(u'0' + digit);
}

// Replaces the whole box and keeps only digits, so a paste of "a1-2b3" leaves "123".
void CameraControl::setNumber(const QString& text) {
    number_.clear();
    for (const QChar c : text)
        if (isDigit(c))
            number_ += c;
}

QString CameraControl::emptyBoxMessage(CameraField field, int language) {
    const FieldTexts& t = textsOf(field);
    return language == 0 ? QString::fromUtf8(t.emptyChinese) : QString::fromUtf8(t.emptyEnglish);
}

QString CameraControl::messageTitle(int language) {
    return language == 0 ? QStringLiteral("提示") : QStringLiteral("Tips");
}

const CameraProtocol* CameraControl::protocol() const {
    return findCameraProtocol(console_.state().matrix.settings(MatrixKind::AV).company);
}

int CameraControl::device() const {
    return matrixPort(PortRule::A, console_.state().routing);
}

// The group is checked before the protocol, so a non-AV group is reported even when the AV
// protocol has commands.
QString CameraControl::silence() const {
    const bool zh = console_.messageLanguage() == 0;
    if (group_ != kCameraGroupAV) {
        // A stored group outside 1 … 4 is named "none" rather than indexing past the table.
        const QString name = group_ >= 1 && group_ <= kCameraGroupCount
                                 ? QLatin1String(kGroupNames[size_t(group_ - 1)])
                                 : (zh ? QStringLiteral("未选择") : QStringLiteral("none"));
        return zh ? QStringLiteral("云台选择为 %1，只有 AV 有云台命令").arg(name)
                  : QStringLiteral("the camera group is %1; only the AV group has camera "
                                   "commands")
                        .arg(name);
    }
    if (protocol())
        return {};
    const int company = console_.state().matrix.settings(MatrixKind::AV).company;
    const MatrixProtocol* matrix = findMatrixProtocol(MatrixKind::AV, company);
    // The protocol is named from the matrix table when known, "NotUsed" for company 0, otherwise
    // by its number.
    const QString name =
        matrix         ? QString::fromLatin1(matrix->name.data(), qsizetype(matrix->name.size()))
        : company == 0 ? QStringLiteral("NotUsed")
                       : QString::number(company);
    return zh ? QStringLiteral("AV矩阵协议 %1 没有云台命令（只有 MAINVAN 和 INFINOVA 有）")
                    .arg(name)
              : QStringLiteral("the AV matrix protocol %1 has no camera commands (MAINVAN and "
                               "INFINOVA have)")
                    .arg(name);
}

// A snapshot of the labels and the box, passed to the protocol's frame builders.
CameraValues CameraControl::values() const {
    return {labels_.station, labels_.monitor, labels_.camera, labels_.speed, number_};
}

int CameraControl::takeValue(CameraField field, const QString& digits) const {
    const int n = digitsModulo(digits, kLabelModulus);
    // The speed cap applies only with group AV and a known protocol; for example "100" with a
    // limit of 63 becomes 63.
    if (field == CameraField::Speed && group_ == kCameraGroupAV)
        if (const CameraProtocol* p = protocol())
            return std::min(n, p->speedLimit);
    return n;
}

// Sets the label exactly as take() would, but leaves the box alone and sends nothing.
void CameraControl::setLabel(CameraField field, const QString& digits) {
    labelOf(labels_, field) = takeValue(field, digits);
}

void CameraControl::send(const QByteArray& frame, const notices::Label& label) {
    const int d = device();
    console_.io().link(d).write(frame);
    // The pause after each write spaces consecutive frames by the AV matrix's delay time.
    console_.io().pacer().pause(console_.state().matrix.settings(MatrixKind::AV).delayTime);
    console_.noticeSentOn(
        {QStringLiteral("云台 ") + label.chinese, QStringLiteral("PTZ ") + label.english}, d);
}

CommandResult CameraControl::silent(const notices::Label& label) {
    const bool zh = console_.messageLanguage() == 0;
    const QString why = silence();
    const QString line = zh ? QStringLiteral("云台 %1 未发送：%2").arg(label.chinese, why)
                            : QStringLiteral("PTZ %1 not sent: %2").arg(label.english, why);
    console_.notice(line);
    // The result counts as success with a message: the command was not sent, but nothing was wrong
    // with the input.
    return {true, line};
}

CommandResult CameraControl::take(CameraField field) {
    const int language = console_.messageLanguage();
    if (number_.isEmpty())
        return CommandResult::refused(emptyBoxMessage(field, language));
    const int n = takeValue(field, number_);
    // The box is emptied and the label set before the silence check, so even an unsent take
    // consumes the number.
    number_.clear();
    labelOf(labels_, field) = n;

    const FieldTexts& t = textsOf(field);
    const notices::Label label{QStringLiteral("%1 %2").arg(QString::fromUtf8(t.chinese)).arg(n),
                               QStringLiteral("%1 %2").arg(QLatin1String(t.english)).arg(n)};
    // Station and speed only change labels; they reach the matrix later through values() in
    // monitor, camera and button frames.
    if (field == CameraField::Station || field == CameraField::Speed) {
        console_.notice(language == 0 ? QStringLiteral("云台 %1").arg(label.chinese)
                                      : QStringLiteral("PTZ %1").arg(label.english));
        return {};
    }
    if (!silence().isEmpty())
        return silent(label);
    // silence() being empty implies protocol() is non-null here.
    const CameraProtocol& p = *protocol();
    // A protocol without a monitor builder keeps the label and says the monitor rides along with
    // the next camera frame.
    if (field == CameraField::Monitor && !p.monitor) {
        const QString name = QString::fromLatin1(p.name.data(), qsizetype(p.name.size()));
        const QString note =
            language == 0
                ? QStringLiteral("%1 没有监视器命令：监视器 %2 随下一次摄像机选择发送")
                      .arg(name)
                      .arg(n)
                : QStringLiteral("%1 has no monitor command: monitor %2 goes with the next "
                                 "camera selection")
                      .arg(name)
                      .arg(n);
        console_.notice(note);
        return {true, note};
    }
    send(field == CameraField::Monitor ? p.monitor(values()) : p.camera(values()), label);
    return {};
}

CommandResult CameraControl::press(CameraAction action) {
    const CameraButton& b = cameraButton(action);
    const notices::Label label{QStringLiteral("%1 按下").arg(QString::fromUtf8(b.caption)),
                               QStringLiteral("%1 pressed").arg(QLatin1String(b.english))};
    if (!silence().isEmpty())
        return silent(label);
    // The box's number is passed in values() but not cleared, so it stays for the next press.
    send(protocol()->press(b, values()), label);
    return {};
}

CommandResult CameraControl::release(CameraAction action) {
    const CameraButton& b = cameraButton(action);
    const notices::Label label{QStringLiteral("%1 松开").arg(QString::fromUtf8(b.caption)),
                               QStringLiteral("%1 released").arg(QLatin1String(b.english))};
    if (!silence().isEmpty())
        return silent(label);
    send(protocol()->release(b, values()), label);
    return {};
}

} // namespace wall
