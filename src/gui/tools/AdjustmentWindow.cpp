/*
 * Builds one adjustment dialog from the table that adjustmentDialog returns for its id. Each table
 * row becomes a panel of the shared ParameterRows, whose step, write and read hooks call back into
 * the console's adjustments with this dialog's id. An optional on/off list gets its own write and
 * read buttons, and an optional hidden slider and edit receive single-row reads. Every read goes
 * through showRead, which puts the value into its row or into the list. The pop-up menu's one
 * action reads the whole page; it and the read controls follow the read-back setting, which is
 * checked again at each show.
 */
#include "AdjustmentWindow.h"

#include "app/Console.h"
#include "app/Modal.h"
#include "pages/ParameterPanels.h"
#include "pages/ParameterRows.h"
#include "tools/Adjustments.h"
#include "tools/Temperature.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <vector>

namespace wall {

namespace {

// The table's captions are source texts of the parameter pages' context,
// which the shared panels translate in.
QString pageText(const char* source) {
    // The "wall::Pages" context is used rather than this class's own, so the tables' source texts
    // match the translations the parameter pages already carry.
    return QCoreApplication::translate("wall::Pages", source);
}

// A dialog row as the parameter pages' panel builder takes it.
SliderDef sliderDefOf(const AdjustmentRow& r) {
    // The order must match SliderDef's members, since this is aggregate initialization; -1 fills
    // the first member for every row.
    return {-1,        r.caption, r.slider, r.edit, r.parameter, r.minimum,
            r.maximum, r.write,   r.minus,  r.plus, r.read};
}

ListDef listDefOf(const AdjustmentSwitch& s) {
    // Every on/off list is built with ListChoice::Step.
    return {-1, s.caption, s.list, s.parameter, s.write, s.read, ListChoice::Step, s.items};
}

} // namespace

AdjustmentWindow::AdjustmentWindow(Console& console, AdjustmentDialog dialog, QWidget* parent)
    : QDialog(parent), console_(console), def_(adjustmentDialog(dialog)) {
    setObjectName(QLatin1String(def_.form));
    auto* layout = new QVBoxLayout(this);
    // The dialog takes the size of its content and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    std::vector<SliderDef> rows;
    for (const AdjustmentRow& r : def_.rows)
        rows.push_back(sliderDefOf(r));
    RowOperations operations;
    // The hooks capture this and read def_.id at each call.
    operations.step = [this](int row, bool up) {
        return console_.adjustments().step(def_.id, row, up);
    };
    // Writes and reads go through the members, so the fan check and the landing copy apply to
    // every row.
    operations.write = [this](int row, int position) { return write(row, position); };
    operations.read = [this](int row) { return read(row); };
    rows_ = new ParameterRows(console_, rows, this, std::move(operations));
    for (int i = 0; i < rows_->count(); ++i)
        rows_->panel(i)->caption()->setObjectName(QLatin1String(def_.rows[size_t(i)].label));
    layout->addWidget(rows_);

    if (def_.onOff) {
        onOff_ = new ListPanel(listDefOf(*def_.onOff), this);
        onOff_->caption()->setObjectName(QLatin1String(def_.onOff->label));
        layout->addWidget(onOff_);
        // activated fires only on a user's choice, not on the setCurrentIndex in showRead, so a
        // read-back never sends a choice back out.
        connect(onOff_->list(), &QComboBox::activated, this,
                [this](int index) { report(console_.adjustments().chooseSwitch(def_.id, index)); });
        connect(onOff_->writeButton(), &QPushButton::clicked, this, [this] {
            report(console_.adjustments().writeSwitch(def_.id, onOff_->list()->currentIndex()));
        });
        connect(onOff_->readButton(), &QPushButton::clicked, this, &AdjustmentWindow::readSwitch);
    }
    if (def_.landingSlider) {
        // Never shown: a single row's read lands here and is copied into the row.
        landingSlider_ = new QScrollBar(Qt::Horizontal, this);
        landingSlider_->setObjectName(QLatin1String(def_.landingSlider));
        // setValue clamps to this range, so the edit below shows the clamped value: with a maximum
        // of 255, a landing of 300 shows 255.
        landingSlider_->setRange(0, def_.landingMaximum);
        landingEdit_ = new QLineEdit(QStringLiteral("0"), this);
        landingEdit_->setObjectName(QLatin1String(def_.landingEdit));
        landingSlider_->hide();
        landingEdit_->hide();
    }

    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("PopupMenu1"));
    readPage_ = menu_->addAction(QString());
    readPage_->setObjectName(QLatin1String(def_.pageMenu));
    connect(readPage_, &QAction::triggered, this, &AdjustmentWindow::N1Click);

    // Enter sends nothing: a number typed in a row is written by its "写".
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    retranslate();
    // The read-back setting is applied once here and again at each show.
    ReadEnable(console_.state().settings.bReadEn != 0);
}

void AdjustmentWindow::report(const CommandResult& result) const {
    // Only failures reach the status bar; success says nothing.
    if (!result.ok)
        console_.notice(result.message);
}

CommandResult AdjustmentWindow::write(int row, int position) {
    // Only dialogs marked gapChecked go through the fan check; all others write the row directly.
    if (!def_.gapChecked)
        return console_.adjustments().write(def_.id, row, position);
    // The fan thresholds go out only far enough apart; the box says why not.
    const QString fanOn = rows_->panel(kFanOnRow)->edit()->text();
    const QString fanOff = rows_->panel(kFanOffRow)->edit()->text();
    if (const FanCheck check = checkFanThresholds(fanOn, fanOff); !check.ok()) {
        // The refusal is shown in a modal box and also returned as a refused result.
        Modal::message(this, Modal::Icon::Plain, console_.mainCaption(), check.problem);
        return CommandResult::refused(check.problem);
    }
    return console_.temperature().write(row, fanOn, fanOff, position);
}

bool AdjustmentWindow::read(int row) {
    const AdjustmentRead r = console_.adjustments().read(def_.id, row);
    // A refusal goes to the status bar and returns false without touching the dialog.
    if (!r.refused.isEmpty()) {
        console_.notice(r.refused);
        return false;
    }
    // The landing is copied only when the read carries one and this dialog has a landing slider.
    if (r.landing && landingSlider_) {
        landingSlider_->setValue(*r.landing);
        landingEdit_->setText(QString::number(landingSlider_->value()));
    }
    showRead(r);
    // The result is r.ok even when the read carried no value to show.
    return r.ok;
}

void AdjustmentWindow::readSwitch() {
    const AdjustmentRead r = console_.adjustments().readSwitch(def_.id);
    if (!r.refused.isEmpty()) {
        console_.notice(r.refused);
        return;
    }
    showRead(r);
}

void AdjustmentWindow::showRead(const AdjustmentRead& r) {
    if (!r.ok)
        return; // the row keeps what it showed; the status bar says so
    // Row numbers below the panel count address panels; any higher number is taken as the on/off
    // switch.
    if (r.row < rows_->count()) {
        if (r.shown)
            rows_->panel(r.row)->showRead(*r.shown, {}, {});
        // A row read without a value changes nothing and says nothing.
        return;
    }
    // A read for a row past the panels is ignored when the dialog has no switch.
    if (!onOff_)
        return;
    if (r.shown) {
        onOff_->list()->setCurrentIndex(*r.shown);
        return;
    }
    // The list keeps its item.
    const QString caption = pageText(def_.onOff->caption);
    // The arguments are bound in a different order per language, so each sentence keeps its own
    // word order: the value first in English, the caption first in Chinese.
    console_.notice(
        console_.english()
            ? QStringLiteral("The screens report %1 for %2, which is neither off nor on")
                  .arg(r.value)
                  .arg(caption)
            : QStringLiteral("屏幕回读的%1为 %2，既不是关也不是开").arg(caption).arg(r.value));
}

void AdjustmentWindow::N1Click() {
    // One refusal stops the whole page; otherwise every read is shown in order, and failed ones
    // are skipped inside showRead.
    const AdjustmentPageRead page = console_.adjustments().readPage(def_.id);
    if (!page.refused.isEmpty()) {
        console_.notice(page.refused);
        return;
    }
    for (const AdjustmentRead& r : page.reads)
        showRead(r);
}

void AdjustmentWindow::ReadEnable(bool on) {
    // readBack_ is what the context menu checks.
    readBack_ = on;
    rows_->setReadBack(on);
    if (onOff_)
        onOff_->setReadBack(on);
    readPage_->setVisible(on);
}

void AdjustmentWindow::contextMenuEvent(QContextMenuEvent* event) {
    // The page read belongs to the read-back layout.
    if (readBack_)
        menu_->popup(event->globalPos());
    event->accept();
}

void AdjustmentWindow::showEvent(QShowEvent* event) {
    // Reading the setting again here lets a change made while the dialog was hidden take effect on
    // the next open.
    ReadEnable(console_.state().settings.bReadEn != 0);
    QDialog::showEvent(event);
}

void AdjustmentWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void AdjustmentWindow::retranslate() {
    setWindowTitle(pageText(def_.title));
    // The panels and the list relabel themselves in the same pass.
    readPage_->setText(pageText(def_.pageMenuCaption));
    rows_->retranslate();
    if (onOff_)
        onOff_->retranslate();
}

} // namespace wall
