/*
 * Builds one SliderPanel per table row in a tight column and connects each panel's minus, plus,
 * write and read buttons to the row operations by row index. Any operation the caller does not
 * supply gets a default that goes straight to the console with the row's parameter code. A failed
 * step or write becomes a console notice. A read is refused while another read is running.
 */
#include "ParameterRows.h"

#include "ParameterPanels.h"
#include "app/Console.h"

#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace wall {

ParameterRows::ParameterRows(Console& console, std::span<const SliderDef> rows, QWidget* parent,
                             RowOperations operations)
    : QWidget(parent), console_(console), operations_(std::move(operations)) {
    // Without operations of its own a row drives its parameter directly.
    if (!operations_.step)
        operations_.step = [this](int row, bool up) {
            // The code is narrowed to one byte; every slider code in the tables fits, the largest
            // being 0xB3 and 210.
            return console_.buttonIncDec(std::uint8_t(panels_[row]->def().parameter),
                                         std::uint8_t(up ? 1 : 0));
        };
    if (!operations_.write)
        operations_.write = [this](int row, int position) {
            return console_.buttonWrite(std::uint8_t(panels_[row]->def().parameter),
                                        unsigned(position));
        };
    if (!operations_.read)
        operations_.read = [this](int row) { return read(panels_[row]); };

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    for (const SliderDef& d : rows) {
        // The index the lambdas capture equals the panel's position in panels_, so operations
        // receive the table index.
        const int row = int(panels_.size());
        auto* panel = new SliderPanel(d, this);
        panels_ << panel;
        column->addWidget(panel);
        connect(panel->minusButton(), &QPushButton::clicked, this,
                [this, row] { report(operations_.step(row, false)); });
        connect(panel->plusButton(), &QPushButton::clicked, this,
                [this, row] { report(operations_.step(row, true)); });
        connect(panel->writeButton(), &QPushButton::clicked, this,
                [this, row, panel] { report(operations_.write(row, panel->slider()->value())); });
        connect(panel->readButton(), &QPushButton::clicked, this,
                [this, row] { operations_.read(row); });
    }
}

void ParameterRows::report(const CommandResult& result) {
    if (!result.ok)
        console_.notice(result.message);
}

bool ParameterRows::read(SliderPanel* panel) {
    if (console_.reading())
        return false; // one read at a time; the running one reports itself
    const ReadEvent e =
        console_.readParameter(std::uint8_t(panel->def().parameter), ReadKind::Slider);
    // On a failed read the panel keeps whatever it showed before.
    if (e.ok)
        panel->showRead(e.reply.value, e.reply.minimum, e.reply.maximum);
    return e.ok;
}

bool ParameterRows::readAll() {
    bool all = true;
    for (int row = 0; row < int(panels_.size()); ++row)
        all = operations_.read(row) && all;
    return all;
}

SliderPanel* ParameterRows::row(int parameter) const {
    for (SliderPanel* panel : panels_)
        if (panel->def().parameter == parameter)
            return panel;
    return nullptr;
}

void ParameterRows::setReadBack(bool on) {
    for (SliderPanel* panel : std::as_const(panels_))
        panel->setReadBack(on);
}

void ParameterRows::retranslate() {
    for (SliderPanel* panel : std::as_const(panels_))
        panel->retranslate();
}

} // namespace wall
