/*
 * Builds the pan-tilt-zoom window and hands every user action to the console's camera control,
 * which holds the number being typed, the four value labels and the group. The window only mirrors
 * that state. The digit keys, the number box and the clear button edit the core's number, and the
 * field buttons take it into a station, monitor, camera or speed value. refresh then copies the
 * number and all four values back. The buttons listed by cameraButtons() send one command on press
 * and another on release, and a local table places them in a joystick cross or in the iris, focus
 * and zoom boxes. The group radios store the chosen group and report it, or report why that group
 * is silent.
 */
#include "CameraWindow.h"

#include "app/Console.h"
#include "app/Modal.h"
#include "matrix/CameraProtocols.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace wall {

namespace {

using A = CameraAction;
using F = CameraField;

// Indexed by group minus one, since the groups are numbered from 1.
constexpr const char* kGroupNames[kCameraGroupCount] = {"AV", "VGA", "DVI", "YPbPr"};

// The buttons that take the number box, top to bottom beside the digits.
struct FieldButton {
    const char* control;
    const char* caption;
    CameraField field;
};
// These go down column 3 of the key grid in this order.
constexpr FieldButton kFieldButtons[] = {
    {"suiButton10", QT_TRANSLATE_NOOP("wall::CameraWindow", "监视器"), F::Monitor},
    {"suiButton12", QT_TRANSLATE_NOOP("wall::CameraWindow", "摄像机"), F::Camera},
    {"btn1", "ID", F::Station},
    {"btn2", "SD", F::Speed},
};

// The value labels, each under its caption, in CameraField order.
struct FieldLabel {
    const char* caption;
    const char* captionName;
    const char* valueName;
};
// The order must follow CameraField: refresh shows valueOf(labels, CameraField(i)) in label i.
constexpr FieldLabel kFieldLabels[] = {
    {QT_TRANSLATE_NOOP("wall::CameraWindow", "站点"), "Label1", "Label4"},
    {QT_TRANSLATE_NOOP("wall::CameraWindow", "监视器"), "Label2", "Label5"},
    {QT_TRANSLATE_NOOP("wall::CameraWindow", "摄像机"), "Label3", "Label6"},
    {QT_TRANSLATE_NOOP("wall::CameraWindow", "速度"), "lbl1", "lbl2"},
};

// The boxes of the held buttons: the joystick, then iris, focus and zoom.
struct HeldBox {
    const char* name;
    const char* caption;
};
// Index 0 is the joystick box and 1 to 3 are the lens boxes; HeldPlace::box indexes this table.
constexpr HeldBox kHeldBoxes[] = {
    {"Panel1", QT_TRANSLATE_NOOP("wall::CameraWindow", "遥杆")},
    {"suiGroupBox1", QT_TRANSLATE_NOOP("wall::CameraWindow", "镜头调节")},
    {"suiGroupBox2", QT_TRANSLATE_NOOP("wall::CameraWindow", "焦距")},
    {"suiGroupBox3", QT_TRANSLATE_NOOP("wall::CameraWindow", "缩放")},
};

// Where each held button stands: its box and its cell there (the joystick
// as a cross).
struct HeldPlace {
    CameraAction action;
    int box;
    int row;
    int column;
};
// Up at (0,1), Left at (1,0), Right at (1,2) and Down at (2,1) form a cross with the centre cell
// left empty.
constexpr HeldPlace kHeldPlaces[] = {
    {A::Up, 0, 0, 1},        {A::Left, 0, 1, 0},      {A::Right, 0, 1, 2},
    {A::Down, 0, 2, 1},      {A::IrisClose, 1, 0, 0}, {A::IrisOpen, 1, 0, 1},
    {A::FocusNear, 2, 0, 0}, {A::FocusFar, 2, 0, 1},  {A::ZoomIn, 3, 0, 0},
    {A::ZoomOut, 3, 0, 1},
};

constexpr QSize kPanButton(72, 40);

// Returns null for an action not in the table; the constructor then uses box 0 and row 3.
const HeldPlace* placeOf(CameraAction action) {
    for (const HeldPlace& p : kHeldPlaces)
        if (p.action == action)
            return &p;
    return nullptr;
}

// Speed, and any value outside the four, falls through to labels.speed.
int valueOf(const CameraLabels& labels, CameraField field) {
    switch (field) {
    case F::Station:
        return labels.station;
    case F::Monitor:
        return labels.monitor;
    case F::Camera:
        return labels.camera;
    case F::Speed:
        break;
    }
    return labels.speed;
}

// With autoDefault off, Enter in the number box clicks no button.
QPushButton* button(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

} // namespace

CameraWindow::CameraWindow(Console& console, QWidget* parent) : QDialog(parent), console_(console) {
    setObjectName(QStringLiteral("Form31"));
    auto* layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Left: the group, the number box with its buttons, the values.
    auto* left = new QVBoxLayout;
    groupBox_ = new QGroupBox(this);
    groupBox_->setObjectName(QStringLiteral("suiGroupBox4"));
    auto* groupRow = new QHBoxLayout(groupBox_);
    groups_ = new QButtonGroup(this);
    for (int g = 1; g <= kCameraGroupCount; ++g) {
        auto* r = new QRadioButton(QLatin1String(kGroupNames[g - 1]), groupBox_);
        r->setObjectName(QStringLiteral("suiRadioButton%1").arg(g));
        // The radio ids are the group numbers 1 to 4, so idClicked hands chooseGroup the group
        // itself.
        groups_->addButton(r, g);
        groupRow->addWidget(r);
    }
    // A stored group outside 1 … 4 checks none.
    if (QAbstractButton* chosen = groups_->button(console_.camera().group()))
        chosen->setChecked(true);
    connect(groups_, &QButtonGroup::idClicked, this, &CameraWindow::chooseGroup);
    left->addWidget(groupBox_);

    number_ = new QLineEdit(this);
    number_->setObjectName(QStringLiteral("suiEdit1"));
    // Key presses reach eventFilter before the edit itself sees them.
    number_->installEventFilter(this);
    // Pasted or cut text: the core keeps its digits.
    connect(number_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // textEdited fires only on user edits, not on the setText in refresh, so this does not
        // loop.
        console_.camera().setNumber(text);
        refresh();
    });
    left->addWidget(number_);

    auto* keys = new QGridLayout;
    for (int digit = 0; digit <= 9; ++digit) {
        // "1" … "9" are suiButton1 … 9, three to a row; "0" is suiButton11.
        const QByteArray name = "suiButton" + QByteArray::number(digit == 0 ? 11 : digit);
        QPushButton* b = button(this, name.constData());
        b->setText(QString::number(digit));
        if (digit == 0)
            keys->addWidget(b, 3, 1);
        else
            keys->addWidget(b, (digit - 1) / 3, (digit - 1) % 3);
        connect(b, &QPushButton::clicked, this, [this, digit] {
            console_.camera().pressDigit(digit);
            refresh();
        });
    }
    clear_ = button(this, "suiButton13");
    // Clear sits left of 0 on the bottom row.
    keys->addWidget(clear_, 3, 0);
    connect(clear_, &QPushButton::clicked, this, [this] {
        console_.camera().clearNumber();
        refresh();
    });
    int line = 0;
    for (const FieldButton& f : kFieldButtons) {
        QPushButton* b = button(this, f.control);
        // The source text is kept in a property so retranslate can translate it again at each
        // language change; "ID" and "SD" come back unchanged from tr when no translation exists.
        b->setProperty("caption", QByteArray(f.caption));
        keys->addWidget(b, line++, 3);
        fieldButtons_ << b;
        connect(b, &QPushButton::clicked, this, [this, field = f.field] { take(field); });
    }
    left->addLayout(keys);

    auto* valueGrid = new QGridLayout;
    line = 0;
    for (const FieldLabel& l : kFieldLabels) {
        auto* caption = new QLabel(this);
        caption->setObjectName(QLatin1String(l.captionName));
        caption->setProperty("caption", QByteArray(l.caption));
        auto* value = new QLabel(QStringLiteral("0"), this);
        value->setObjectName(QLatin1String(l.valueName));
        value->setFrameShape(QFrame::Panel);
        value->setFrameShadow(QFrame::Sunken);
        // Wide enough for four zeros.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
        captions_ << caption;
        values_[size_t(line)] = value;
        valueGrid->addWidget(caption, line / 2, (line % 2) * 2);
        valueGrid->addWidget(value, line / 2, (line % 2) * 2 + 1);
        ++line;
    }
    left->addLayout(valueGrid);
    left->addStretch();
    layout->addLayout(left);

    // Right: the joystick beside a column of the three lens boxes; each
    // button sends on mouse down and again on mouse up.
    auto* lens = new QVBoxLayout;
    for (const HeldBox& h : kHeldBoxes) {
        auto* box = new QGroupBox(this);
        box->setObjectName(QLatin1String(h.name));
        box->setProperty("caption", QByteArray(h.caption));
        // The layout is created with the box as parent, so it becomes the box's layout, which
        // box->layout() fetches below.
        new QGridLayout(box);
        boxes_ << box;
        // The first box, the joystick, goes straight into the main row beside the lens column; the
        // rest go into that column.
        if (boxes_.size() == 1)
            layout->addWidget(box);
        else
            lens->addWidget(box);
    }
    lens->addStretch();
    layout->addLayout(lens);
    for (const CameraButton& c : cameraButtons()) {
        const HeldPlace* place = placeOf(c.action);
        QGroupBox* box = boxes_.value(place ? place->box : 0);
        QPushButton* b = button(box, c.control);
        // Pan and tilt keep the shape of a joystick's cross.
        if (c.pan) {
            b->setMinimumSize(kPanButton);
            b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        }
        static_cast<QGridLayout*>(box->layout())
            ->addWidget(b, place ? place->row : 3, place ? place->column : held_.size());
        // held_ keeps cameraButtons() order, and retranslate pairs captions to buttons by that
        // index.
        held_ << b;
        // Press and release each report only a failure.
        connect(b, &QPushButton::pressed, this,
                [this, action = c.action] { report(console_.camera().press(action)); });
        connect(b, &QPushButton::released, this,
                [this, action = c.action] { report(console_.camera().release(action)); });
    }
    retranslate();
}

void CameraWindow::report(const CommandResult& result) const {
    if (!result.ok)
        console_.notice(result.message);
}

void CameraWindow::refresh() {
    // The text is set only when it differs, so an unchanged box keeps its cursor and selection.
    if (number_->text() != console_.camera().number())
        number_->setText(console_.camera().number());
    const CameraLabels& labels = console_.camera().labels();
    for (int f = 0; f < int(values_.size()); ++f)
        values_[size_t(f)]->setText(QString::number(valueOf(labels, CameraField(f))));
}

void CameraWindow::take(CameraField field) {
    // refresh runs before the result is checked, so the box and the labels mirror the core even
    // after a refusal.
    const CommandResult r = console_.camera().take(field);
    refresh();
    if (r.ok)
        return;
    // Only an empty number box is refused.
    console_.notice(r.message);
    const int language = console_.messageLanguage();
    // The box's title and text come from CameraControl in the console's message language, apart
    // from the status bar notice above.
    Modal::message(this, Modal::Icon::Plain, CameraControl::messageTitle(language),
                   CameraControl::emptyBoxMessage(field, language));
}

void CameraWindow::chooseGroup(int group) {
    console_.camera().setGroup(group);
    // A non-empty silence text takes the place of the group notice.
    const QString silence = console_.camera().silence();
    console_.notice(
        !silence.isEmpty() ? silence
        : console_.english()
            ? QStringLiteral("PTZ group: %1").arg(QLatin1String(kGroupNames[group - 1]))
            : QStringLiteral("云台选择: %1").arg(QLatin1String(kGroupNames[group - 1])));
}

bool CameraWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == number_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts (copy, paste, select all) and keys without text (the
        // arrows) work as in any box; a typed key goes to the core, which
        // keeps only digits.
        if (key->text().isEmpty() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0)
            return QDialog::eventFilter(watched, event);
        // typeKey comes first in the &&, so every character is offered to the core even after one
        // is refused. Any refused character gives one beep for the whole key event.
        bool taken = true;
        for (const QChar c : key->text())
            taken = console_.camera().typeKey(c) && taken;
        if (!taken)
            QApplication::beep();
        refresh();
        // Returning true consumes the key, so the edit never inserts it itself; refresh then shows
        // what the core kept.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CameraWindow::showEvent(QShowEvent* event) {
    // The window mirrors the core's number and values even when they changed while it was hidden.
    refresh();
    // Opened for a protocol or group without camera commands: said at once.
    if (const QString silence = console_.camera().silence(); !silence.isEmpty())
        console_.notice(silence);
    QDialog::showEvent(event);
}

void CameraWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void CameraWindow::retranslate() {
    setWindowTitle(tr("云台控制"));
    groupBox_->setTitle(tr("云台选择"));
    clear_->setText(tr("清除"));
    for (QPushButton* b : std::as_const(fieldButtons_))
        b->setText(tr(b->property("caption").toByteArray().constData()));
    for (QLabel* l : std::as_const(captions_))
        l->setText(tr(l->property("caption").toByteArray().constData()));
    for (QGroupBox* box : std::as_const(boxes_))
        box->setTitle(tr(box->property("caption").toByteArray().constData()));
    // The held buttons' table carries both captions.
    const bool english = console_.english();
    const auto buttons = cameraButtons();
    // Captions are paired by index and the loop stops at the shorter of the two lists.
    for (int i = 0; i < int(held_.size()) && i < int(buttons.size()); ++i)
        held_[i]->setText(english ? QLatin1String(buttons[size_t(i)].english)
                                  : QString::fromUtf8(buttons[size_t(i)].caption));
}

} // namespace wall
