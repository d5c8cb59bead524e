#pragma once

#include "PageTables.h"

#include <QList>
#include <QWidget>

#include <span>

namespace wall {

class Console;
class SliderPanel;
struct CommandResult;

// A window's fine-adjustment rows: one SliderPanel per row of a table, in a
// column, each wired to the console's step, write and read for the screens
// selected in the main grid. A refused command is said in the status bar.
class ParameterRows final : public QWidget {
    Q_OBJECT
public:
    ParameterRows(Console& console, std::span<const SliderDef> rows, QWidget* parent);

    // With read-back the scroll bars, number boxes, "写" and "读" show.
    void setReadBack(bool on);
    void retranslate();
    // Reads every row in table order; whether all of them answered.
    bool readAll();
    // The row of a parameter, or nullptr.
    SliderPanel* row(int parameter) const;

private:
    bool read(SliderPanel* panel);
    void report(const CommandResult& result);

    Console& console_;
    QList<SliderPanel*> panels_;
};

} // namespace wall
