/*
 * Builds the remote-control dialog from the core's key table. There is one button per key, placed
 * in a fixed grid by its control name. Each click sends the key's code through pressKey and leaves
 * a notice when that fails. Hidden keys still get a button, so the button list stays index-aligned
 * with the table, which retranslate relies on to caption the buttons.
 */
#include "VirtualKeyboard.h"

#include "app/Console.h"
#include "tools/DebugTools.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QPushButton>

namespace wall {

namespace {

// Where the keys stand, as on the remote control: the power keys, the menu
// keys, the arrows as a cross, then the digits.
struct KeyPlace {
    const char* control;
    int row;
    int column;
};
// The places use rows 0 to 4 and 6 to 9; row 5 stays empty as the gap.
constexpr KeyPlace kPlaces[] = {
    {"suiButton1", 0, 0}, {"suiButton2", 0, 2}, {"BitBtn3", 1, 0},  {"BitBtn4", 1, 1},
    {"BitBtn10", 1, 2},   {"BitBtn11", 2, 0},   {"BitBtn5", 2, 1},  {"BitBtn9", 2, 2},
    {"BitBtn7", 3, 0},    {"BitBtn8", 3, 2},    {"BitBtn6", 4, 1},  {"BitBtn13", 6, 0},
    {"BitBtn14", 6, 1},   {"BitBtn15", 6, 2},   {"BitBtn19", 7, 0}, {"BitBtn20", 7, 1},
    {"BitBtn21", 7, 2},   {"BitBtn16", 8, 0},   {"BitBtn17", 8, 1}, {"BitBtn18", 8, 2},
    {"BitBtn12", 9, 1},
};
// Row 5 keeps the digits apart from the keys above them.
constexpr int kGapRow = 5;
constexpr int kGap = 10;
constexpr int kColumns = 3;
constexpr int kPlacedRows = 10;

// A linear search by name; it returns null for a control that the table does not place.
const KeyPlace* placeOf(const char* control) {
    for (const KeyPlace& p : kPlaces)
        if (qstrcmp(p.control, control) == 0)
            return &p;
    return nullptr;
}

} // namespace

VirtualKeyboard::VirtualKeyboard(Console& console, QWidget* parent)
    : QDialog(parent), console_(console) {
    setObjectName(QStringLiteral("Form23"));
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setRowMinimumHeight(kGapRow, kGap);
    int extra = 0; // a key the places do not name goes below them
    for (const VirtualKey& k : virtualKeys()) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(k.control));
        b->setAutoDefault(false);
        keys_ << b;
        // The key's code is captured by value, so each button keeps its own code.
        connect(b, &QPushButton::clicked, this, [this, code = k.code] {
            if (const CommandResult r = console_.debugTools().pressKey(code); !r.ok)
                console_.notice(r.message);
        });
        if (k.hidden) {
            b->hide();
            continue;
        }
        if (const KeyPlace* p = placeOf(k.control)) {
            grid->addWidget(b, p->row, p->column);
        } else {
            // Unplaced keys fill rows from kPlacedRows on, three to a row: the fifth one (extra 4)
            // goes to row 11, column 1.
            grid->addWidget(b, kPlacedRows + extra / kColumns, extra % kColumns);
            ++extra;
        }
    }
    retranslate();
}

void VirtualKeyboard::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void VirtualKeyboard::retranslate() {
    setWindowTitle(tr("虚拟键盘"));
    const auto keys = virtualKeys();
    // Bounded by both sizes in case the table and the buttons differ in length.
    for (int i = 0; i < int(keys_.size()) && i < int(keys.size()); ++i)
        keys_[i]->setText(QCoreApplication::translate("wall::Keys", keys[size_t(i)].caption));
}

} // namespace wall
