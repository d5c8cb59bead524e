#include "ParameterRows.h"

#include "ParameterPanels.h"
#include "app/Console.h"

#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace wall {

ParameterRows::ParameterRows(Console& console, std::span<const SliderDef> rows, QWidget* parent)
    : QWidget(parent), console_(console) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    for (const SliderDef& d : rows) {
        auto* panel = new SliderPanel(d, this);
        panels_ << panel;
        column->addWidget(panel);
        const auto p = std::uint8_t(d.parameter);
        connect(panel->minusButton(), &QPushButton::clicked, this,
                [this, p] { report(console_.buttonIncDec(p, 0)); });
        connect(panel->plusButton(), &QPushButton::clicked, this,
                [this, p] { report(console_.buttonIncDec(p, 1)); });
        connect(panel->writeButton(), &QPushButton::clicked, this, [this, p, panel] {
            report(console_.buttonWrite(p, unsigned(panel->slider()->value())));
        });
        connect(panel->readButton(), &QPushButton::clicked, this, [this, panel] { read(panel); });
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
    if (e.ok)
        panel->showRead(e.reply.value, e.reply.minimum, e.reply.maximum);
    return e.ok;
}

bool ParameterRows::readAll() {
    bool all = true;
    for (SliderPanel* panel : std::as_const(panels_))
        all = read(panel) && all;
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
