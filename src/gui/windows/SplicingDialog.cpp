/*
 * Builds the arbitrary-splicing dialog from six millimetre boxes filled with the texts the
 * splicing core loaded, a fine-adjustment group of parameter rows, and a mode list with its own
 * read and write buttons. "应  用" collects the boxes' texts in field order and lets checkSplice
 * judge them. Only when the check yields percentages are the texts handed to the core to send;
 * otherwise the bad box or the misfit is reported on the status bar and in a message box. Reads go
 * through the console, which refuses one while another is running. The read-back setting decides
 * whether the read controls show, both at construction and again at each showing.
 */
#include "SplicingDialog.h"

#include "app/Console.h"
#include "app/Modal.h"
#include "pages/PageTables.h"
#include "pages/ParameterPanels.h"
#include "pages/ParameterRows.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace wall {

namespace {

// The millimetre boxes as they stand in the window, top to bottom; box
// EditN holds field N - 1.
struct FieldRow {
    int field;
    const char* label;
    const char* caption;
};
// This order is only the layout order; the arrays are indexed by field, so rows could list the
// fields in any order.
constexpr FieldRow kFieldRows[] = {
    {splice::Hs, "Label1", QT_TRANSLATE_NOOP("wall::SplicingDialog", "幕墙总长度")},
    {splice::Vs, "Label3", QT_TRANSLATE_NOOP("wall::SplicingDialog", "幕墙总高度")},
    {splice::Hst, "Label5", QT_TRANSLATE_NOOP("wall::SplicingDialog", "单元水平起始位置")},
    {splice::Hsc, "Label6", QT_TRANSLATE_NOOP("wall::SplicingDialog", "单元水平大小")},
    {splice::Vst, "Label7", QT_TRANSLATE_NOOP("wall::SplicingDialog", "单元垂直起始位置")},
    {splice::Vsc, "Label8", QT_TRANSLATE_NOOP("wall::SplicingDialog", "单元垂直大小")},
};

// The rows' labels by their parameters.
struct RowLabel {
    int parameter;
    const char* name;
};
constexpr RowLabel kRowLabels[] = {
    {0xA3, "Label14"}, {0xA5, "Label16"}, {0xA4, "Label15"}, {0xA6, "Label17"}};

constexpr int kEditWidth = 90;

// What typing may put into a millimetre box: digits, and the editing keys
// (Backspace, Delete, the shortcuts) whose text is a control character.
bool typable(const QString& text) {
    // Each character passes if it is an ASCII digit or a control character (below 0x20, or DEL).
    // For example "7" passes and "a" fails, and a non-ASCII digit also fails because only codes
    // under 0x80 count; an empty text, as arrow keys give, passes.
    for (const QChar c : text)
        if (!(c.isDigit() && c.unicode() < 0x80) && c.unicode() >= 0x20 && c.unicode() != 0x7F)
            return false;
    return true;
}

} // namespace

SplicingDialog::SplicingDialog(Console& console, QWidget* parent)
    : QDialog(parent), console_(console) {
    setObjectName(QStringLiteral("Form21"));
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* top = new QHBoxLayout;

    auto* fields = new QGridLayout;
    fields->setVerticalSpacing(8);
    // Each box opens with the stored text for its own field rather than blank.
    const SpliceTexts stored = console_.splicing().load();
    int line = 0;
    for (const FieldRow& f : kFieldRows) {
        auto* caption = new QLabel(this);
        caption->setObjectName(QLatin1String(f.label));
        // The untranslated caption is kept on the label so retranslate() can look it up again
        // after a language change.
        caption->setProperty("caption", QByteArray(f.caption));
        auto* edit = new QLineEdit(stored[size_t(f.field)], this);
        edit->setObjectName(QStringLiteral("Edit%1").arg(f.field + 1));
        edit->setFixedWidth(kEditWidth);
        edit->installEventFilter(this);
        auto* unit = new QLabel(QStringLiteral("mm"), this);
        captions_[size_t(f.field)] = caption;
        edits_[size_t(f.field)] = edit;
        units_ << unit;
        fields->addWidget(caption, line, 0);
        fields->addWidget(edit, line, 1);
        fields->addWidget(unit, line, 2);
        ++line;
    }
    apply_ = new QPushButton(this);
    apply_->setObjectName(QStringLiteral("BitBtn1"));
    // The button sits under the last box, spanning the box and unit columns; the stretch row below
    // keeps the fields packed at the top when the adjustment group is taller.
    fields->addWidget(apply_, line, 1, 1, 2, Qt::AlignRight);
    fields->setRowStretch(line + 1, 1);
    top->addLayout(fields);
    top->addSpacing(12);

    adjust_ = new QGroupBox(this);
    adjust_->setObjectName(QStringLiteral("GroupBox1"));
    auto* adjustLayout = new QVBoxLayout(adjust_);
    rows_ = new ParameterRows(console_, splicingSliderDefs(), adjust_);
    // row() may give null for a parameter with no row; that label is then skipped rather than
    // dereferenced.
    for (const RowLabel& l : kRowLabels)
        if (SliderPanel* row = rows_->row(l.parameter))
            row->caption()->setObjectName(QLatin1String(l.name));
    adjustLayout->addWidget(rows_);
    top->addWidget(adjust_);
    layout->addLayout(top);

    auto* bottom = new QHBoxLayout;
    mode_ = new ListPanel(splicingModeDef(), this);
    mode_->caption()->setObjectName(QStringLiteral("Label47"));
    readPage_ = new QPushButton(this);
    readPage_->setObjectName(QStringLiteral("suiButton1"));
    bottom->addWidget(mode_);
    bottom->addStretch();
    bottom->addWidget(readPage_, 0, Qt::AlignBottom);
    layout->addLayout(bottom);

    connect(apply_, &QPushButton::clicked, this, &SplicingDialog::BitBtn1Click);
    connect(readPage_, &QPushButton::clicked, this, &SplicingDialog::suiButton1Click);
    connect(mode_->readButton(), &QPushButton::clicked, this, &SplicingDialog::suiButton51Click);
    connect(mode_->writeButton(), &QPushButton::clicked, this, &SplicingDialog::suiButton96Click);
    // Choosing an entry switches the mode at once through the core, while the 写 button sends
    // whatever entry is shown again through writeMode.
    connect(mode_->list(), &QComboBox::activated, this, [this](int index) {
        if (const CommandResult r = console_.splicing().changeMode(index); !r.ok)
            console_.notice(r.message);
    });
    // Enter sends nothing: a number typed in a row is written by its "写",
    // the millimetres by "应  用".
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    // Texts are set only after every widget exists, because retranslate() reaches the rows, the
    // mode panel and all captions; the findChildren loop above is recursive, so it also covers the
    // buttons inside the rows and the mode panel.
    retranslate();
    ReadEnable(console_.state().settings.bReadEn != 0);
}

// Text is taken exactly as typed; whether it forms a valid number is left to checkSplice.
SpliceTexts SplicingDialog::texts() const {
    SpliceTexts t;
    for (int f = 0; f < kSpliceFields; ++f)
        t[size_t(f)] = edits_[size_t(f)]->text();
    return t;
}

void SplicingDialog::BitBtn1Click() {
    const SpliceTexts t = texts();
    const int language = console_.messageLanguage();
    // Any nonzero message language counts as English for the texts built here; errorText and
    // errorTitle receive the language itself.
    const bool english = language != 0;
    // A check without percentages is a refusal and nothing is sent. With badField at 0 or above,
    // the reason is that box's caption; below 0, it is that the unit does not fit the wall. The
    // bad box, if any, gets focus with its text selected for retyping.
    if (const SpliceCheck check = checkSplice(t); !check.percents) {
        // The status bar names the box, or what does not fit.
        const QString why =
            check.badField >= 0
                ? captions_[size_t(check.badField)]->text()
                : (english ? QStringLiteral("the unit's start or size exceeds the wall, or the "
                                            "wall is 0 mm")
                           : QStringLiteral("单元起始位置或大小超出幕墙，或幕墙为 0 mm"));
        console_.notice(QStringLiteral("%1 (%2)").arg(Splicing::errorText(language), why));
        Modal::message(this, Modal::Icon::Information, Splicing::errorTitle(language),
                       Splicing::errorText(language));
        if (check.badField >= 0) {
            edits_[size_t(check.badField)]->setFocus();
            edits_[size_t(check.badField)]->selectAll();
        }
        return;
    }
    // Four writes 500 ms apart: the status bar says so meanwhile.
    console_.notice(english ? QStringLiteral("Arbitrary splicing: sending ...")
                            : QStringLiteral("任意拼接：正在发送 ..."));
    // The sending notice comes first so that it shows during the writes; a failure replaces it
    // with the core's message, and on success it stays.
    if (const CommandResult r = console_.splicing().apply(t); !r.ok)
        console_.notice(r.message);
}

void SplicingDialog::suiButton96Click() {
    if (const CommandResult r = console_.splicing().writeMode(mode_->list()->currentIndex()); !r.ok)
        console_.notice(r.message);
}

void SplicingDialog::suiButton51Click() {
    readMode();
}

// Returns true whenever a reply arrived, even one outside the list. It returns false when another
// read was running or the read failed. For example, with two entries a reply of 1 selects the
// second, while a reply of 2 leaves the list unchanged and only reports the value.
bool SplicingDialog::readMode() {
    if (console_.reading())
        return false;
    const ReadEvent e =
        console_.readParameter(std::uint8_t(splicingModeDef().parameter), ReadKind::List);
    if (!e.ok)
        return false;
    QComboBox* list = mode_->list();
    if (e.reply.value >= 0 && e.reply.value < list->count())
        list->setCurrentIndex(e.reply.value);
    else // the list keeps what it showed
        console_.notice(console_.english()
                            ? QStringLiteral("The screens report %1 for arbitrary splicing, "
                                             "which is neither off nor on")
                                  .arg(e.reply.value)
                            : QStringLiteral("屏幕回读的任意拼接开关为 %1，既不是关也不是开")
                                  .arg(e.reply.value));
    return true;
}

void SplicingDialog::suiButton1Click() {
    // While a read is already running, the whole-page read does nothing and emits no readFinished.
    if (console_.reading())
        return;
    bool all = readMode();
    // readAll() stands first so the rows are read even after the mode read failed; written the
    // other way round, && would skip them.
    all = rows_->readAll() && all;
    Q_EMIT readFinished(all);
}

void SplicingDialog::ReadEnable(bool on) {
    rows_->setReadBack(on);
    mode_->setReadBack(on);
    // With read-back off the page button is hidden, not merely disabled.
    readPage_->setVisible(on);
}

bool SplicingDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the six boxes are filtered, and a rejected key is consumed so the box
    // never sees it. Ctrl+V has a control character as its text, so it passes and pasting bypasses
    // the digit rule.
    if (event->type() == QEvent::KeyPress &&
        std::find(edits_.begin(), edits_.end(), watched) != edits_.end() &&
        !typable(static_cast<QKeyEvent*>(event)->text()))
        return true; // pasted text is taken as it is: its digits count
    return QDialog::eventFilter(watched, event);
}

void SplicingDialog::showEvent(QShowEvent* event) {
    // The setting may change while the dialog is hidden, so it is applied again before each
    // showing.
    ReadEnable(console_.state().settings.bReadEn != 0);
    QDialog::showEvent(event);
}

void SplicingDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void SplicingDialog::retranslate() {
    setWindowTitle(tr("任意拼接控制窗口"));
    // tr() is given the kept source text, and its context matches the QT_TRANSLATE_NOOP marks in
    // kFieldRows, so the translation is found.
    for (QLabel* caption : captions_)
        caption->setText(tr(caption->property("caption").toByteArray().constData()));
    apply_->setText(tr("应  用"));
    adjust_->setTitle(tr("微调控制"));
    readPage_->setText(tr("读本页数据"));
    rows_->retranslate();
    mode_->retranslate();
}

} // namespace wall
