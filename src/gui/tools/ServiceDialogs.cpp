/*
 * Three small service dialogs, each of whose buttons calls one command of the core's debug tools
 * and turns a failed CommandResult into a console notice. The address dialog sets a horizontal or
 * vertical unit address chosen from a list. The caption dialog loads the main caption each time it
 * is shown and stores the edited one. The factory dialog checks a code before entering the factory
 * menu. Failed caption and factory entries also show a modal box and keep their dialog open, and
 * every dialog retranslates its texts on a language change.
 */
#include "ServiceDialogs.h"

#include "app/Console.h"
#include "app/Modal.h"
#include "tools/DebugTools.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wall {

namespace {

// Auto-default is off so that Enter in a dialog does not press whichever button happens to have
// focus; only a button set as default reacts.
QPushButton* button(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

// Success is silent; only a failed result leaves a notice.
void report(const Console& console, const CommandResult& result) {
    if (!result.ok)
        console.notice(result.message);
}

} // namespace

// --- TForm28 ---------------------------------------------------------------

AddressDialog::AddressDialog(Console& console, QWidget* parent)
    : QDialog(parent), console_(console) {
    setObjectName(QStringLiteral("Form28"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setHorizontalSpacing(10);
    // Row 0 is the horizontal address and row 1 the vertical; each row holds its label, list and
    // set button.
    for (int i = 0; i < 2; ++i) {
        labels_[size_t(i)] = new QLabel(this);
        labels_[size_t(i)]->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        lists_[size_t(i)] = new QComboBox(this);
        lists_[size_t(i)]->setObjectName(QStringLiteral("suiComboBox%1").arg(i + 1));
        // Item k shows k + 1, so currentIndex() + 1 is the address: the first item, index 0, sends
        // address 1.
        for (int address = 1; address <= kUnitAddressMax; ++address)
            lists_[size_t(i)]->addItem(QString::number(address));
        sets_[size_t(i)] = button(this, i == 0 ? "suiButton1" : "suiButton2");
        grid->addWidget(labels_[size_t(i)], i, 0);
        grid->addWidget(lists_[size_t(i)], i, 1);
        grid->addWidget(sets_[size_t(i)], i, 2);
    }
    connect(sets_[0], &QPushButton::clicked, this, &AddressDialog::suiButton1Click);
    connect(sets_[1], &QPushButton::clicked, this, &AddressDialog::suiButton2Click);
    retranslate();
}

void AddressDialog::suiButton1Click() {
    report(console_, console_.debugTools().setUnitAddress(AddressAxis::Horizontal,
                                                          lists_[0]->currentIndex() + 1));
}

void AddressDialog::suiButton2Click() {
    report(console_, console_.debugTools().setUnitAddress(AddressAxis::Vertical,
                                                          lists_[1]->currentIndex() + 1));
}

void AddressDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void AddressDialog::retranslate() {
    setWindowTitle(tr("设置地址"));
    labels_[0]->setText(tr("水平地址"));
    labels_[1]->setText(tr("垂直地址"));
    for (QPushButton* b : sets_)
        b->setText(tr("设置"));
}

// --- TForm11 ---------------------------------------------------------------

CaptionDialog::CaptionDialog(Console& console, QWidget* parent)
    : QDialog(parent), console_(console), label_(new QLabel(this)), caption_(new QLineEdit(this)),
      logo_(new QLineEdit(this)), ok_(button(this, "BitBtn1")), cancel_(button(this, "BitBtn2")) {
    setObjectName(QStringLiteral("Form11"));
    label_->setObjectName(QStringLiteral("Label1"));
    caption_->setObjectName(QStringLiteral("Edit1"));
    caption_->setMinimumWidth(260);
    // The logo is not shown: its box only keeps the stored file name.
    logo_->setObjectName(QStringLiteral("Edit2"));
    // Filled once, from the settings as they stand when the dialog is built.
    logo_->setText(console_.state().settings.ImageFile);
    logo_->hide();
    // Made the default so that Enter in the caption box stores the caption.
    ok_->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    auto* line = new QHBoxLayout;
    line->addWidget(label_);
    line->addWidget(caption_, 1);
    layout->addLayout(line);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    connect(ok_, &QPushButton::clicked, this, &CaptionDialog::BitBtn1Click);
    // Cancel only closes the dialog; nothing is sent, and the box is refilled the next time the
    // dialog is shown.
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
}

void CaptionDialog::BitBtn1Click() {
    const CommandResult r = console_.debugTools().setCaption(caption_->text());
    if (!r.ok) {
        // Kept open with the caption as typed, to be corrected.
        console_.notice(r.message);
        Modal::message(this, Modal::Icon::Plain,
                       console_.english() ? QStringLiteral("Error") : QStringLiteral("错误提示"),
                       r.message);
        return;
    }
    // Emitted only after the caption was stored, and before the dialog closes.
    Q_EMIT captionChanged();
    accept();
}

void CaptionDialog::showEvent(QShowEvent* event) {
    // Refilled on each show, so text left by a cancelled edit is discarded; it is selected so that
    // typing replaces it.
    caption_->setText(console_.mainCaption());
    caption_->selectAll();
    caption_->setFocus();
    QDialog::showEvent(event);
}

void CaptionDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void CaptionDialog::retranslate() {
    setWindowTitle(tr("标志设置"));
    label_->setText(tr("字  幕"));
    ok_->setText(tr("确  定"));
    cancel_->setText(tr("取  消"));
}

// --- TForm29 ---------------------------------------------------------------

FactoryDialog::FactoryDialog(Console& console, QWidget* parent)
    : QDialog(parent), console_(console), label_(new QLabel(this)), code_(new QLineEdit(this)),
      ok_(button(this, "BitBtn2")) {
    setObjectName(QStringLiteral("Form29"));
    label_->setObjectName(QStringLiteral("Label1"));
    code_->setObjectName(QStringLiteral("Edit1"));
    code_->setEchoMode(QLineEdit::Password);
    ok_->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(label_);
    layout->addWidget(code_);
    layout->addWidget(ok_, 0, Qt::AlignRight);
    connect(ok_, &QPushButton::clicked, this, &FactoryDialog::BitBtn2Click);
    retranslate();
}

void FactoryDialog::BitBtn2Click() {
    // There are two steps: the code is checked first, and only an accepted one is passed to
    // enterFactory.
    DebugTools& tools = console_.debugTools();
    const QString code = code_->text();
    if (!tools.factoryCodeAccepted(code)) {
        // The dialog stays open for another try.
        const int language = console_.messageLanguage();
        console_.notice(DebugTools::factoryErrorText(language));
        Modal::message(this, Modal::Icon::Information, DebugTools::factoryErrorTitle(language),
                       DebugTools::factoryErrorText(language));
        // Selected and focused so that the next try overwrites the wrong code.
        code_->selectAll();
        code_->setFocus();
        return;
    }
    const CommandResult r = tools.enterFactory(code);
    report(console_, r);
    // Cleared after either outcome, so a failed enterFactory leaves the dialog open with an empty
    // box.
    code_->clear(); // the code is not kept in the box
    if (r.ok)
        accept();
}

void FactoryDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void FactoryDialog::retranslate() {
    setWindowTitle(tr("工厂菜单入口"));
    label_->setText(tr("请输入密码:"));
    ok_->setText(tr("确  定"));
}

} // namespace wall
