#pragma once

#include "PageTables.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <span>

namespace wall {

class Console;
class SliderPanel;
struct CommandResult;

// What a row's buttons do, by the row's index in its table. A window whose
// rows go through an operation of their own (the adjustment dialogs) gives
// these; without them a row steps, writes and reads its parameter.
struct RowOperations {
    std::function<CommandResult(int row, bool up)> step;       // "-" / "+"
    std::function<CommandResult(int row, int position)> write; // "写"
    std::function<bool(int row)> read;                         // "读": whether it answered
};

// A window's fine-adjustment rows: one SliderPanel per row of a table, in a
// column, each wired to the console's step, write and read for the screens
// selected in the main grid (or to the operations given). A refused command
// is said in the status bar.
class ParameterRows final : public QWidget {
    Q_OBJECT
public:
    ParameterRows(Console& console, std::span<const SliderDef> rows, QWidget* parent,
                  RowOperations operations = {});

    // With read-back the scroll bars, number boxes, "写" and "读" show.
    void setReadBack(bool on);
    void retranslate();
    // Reads every row in table order; whether all of them answered.
    bool readAll();
    // The row of a parameter, or nullptr.
    SliderPanel* row(int parameter) const;
    // The row at an index of the table, or nullptr.
    SliderPanel* panel(int index) const { return panels_.value(index); }
    int count() const { return int(panels_.size()); }

private:
    bool read(SliderPanel* panel);
    void report(const CommandResult& result);

    Console& console_;
    RowOperations operations_;
    QList<SliderPanel*> panels_;
};

} // namespace wall
