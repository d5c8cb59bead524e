/*
 * Builds the control pages inside an existing tab widget, plus a side panel of read, stop and
 * side-action buttons, and wires every control to the console. Most controls come from definition
 * tables that carry a page number, a parameter code and a caption. The roaming, pattern,
 * command-file and debugging pages add controls of their own. Writes and steps go through
 * buttonWrite or buttonIncDec, and report turns a refusal into the refused signal. Reads go
 * through readParameter, readAll or pageRead, and their answers return through the read listener
 * to onRead, which picks the controls to fill by readPage_ and parameter. Captions are kept
 * untranslated in a "caption" property so that retranslate can re-run them.
 */
#include "ControlPages.h"

#include "ParameterPanels.h"
#include "app/Console.h"
#include "app/Modal.h"
#include "app/SettingsStore.h"
#include "matrix/InputRouting.h"
#include "tools/RawSendLine.h"
#include "wall/BoardSources.h"
#include "wall/CommandFile.h"
#include "windows/PopWindows.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QSignalBlocker>

#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <array>

namespace wall {

namespace {

// Uses the same "wall::Pages" context as the QT_TRANSLATE_NOOP marks in this file, so the marked
// strings find their translations.
QString pageText(const char* source) {
    return QCoreApplication::translate("wall::Pages", source);
}

constexpr int kRowsPerColumn = 3;
// The debugging page: the raw frame sender beside the remote keys.
constexpr int kDebugPage = 6;
// The "读" beside the roaming page's lists, as narrow as those of the rows.
constexpr int kReadButtonWidth = 40;

// The pop window's position and size modes of the roaming page.
constexpr const char* kPositionModes[] = {
    QT_TRANSLATE_NOOP("wall::Pages", "左上"), QT_TRANSLATE_NOOP("wall::Pages", "右上"),
    QT_TRANSLATE_NOOP("wall::Pages", "左下"), QT_TRANSLATE_NOOP("wall::Pages", "右下"),
    QT_TRANSLATE_NOOP("wall::Pages", "中间")};

// The button pairs whose own captions do not tell them apart: each pair
// stands in a group of its own under the group's caption.
struct ButtonGroupDef {
    const char* name; // the group's objectName
    const char* caption;
    std::array<const char*, 2> buttons;
};
// Each button listed here is placed inside its group box rather than straight on the page. groupOf
// finds the group by the button's objectName.
constexpr ButtonGroupDef kButtonGroups[] = {
    {"StandardGroup", QT_TRANSLATE_NOOP("wall::Pages", "制式"), {"suiButton84", "suiButton85"}},
    {"SourceModeGroup",
     QT_TRANSLATE_NOOP("wall::Pages", "信源模式"),
     {"suiButton119", "suiButton122"}},
    {"DynamicModeGroup",
     QT_TRANSLATE_NOOP("wall::Pages", "动态模式"),
     {"suiButton68", "suiButton136"}},
    {"LvdsGroup",
     QT_TRANSLATE_NOOP("wall::Pages", "LVDS信号标准"),
     {"suiButton134", "suiButton135"}},
};

// A linear search over the table. nullptr means the button stands on the page by itself.
const ButtonGroupDef* groupOf(const char* control) {
    for (const ButtonGroupDef& g : kButtonGroups)
        for (const char* b : g.buttons)
            if (qstrcmp(b, control) == 0)
                return &g;
    return nullptr;
}

struct PageLayout {
    QGridLayout* grid;
    int next = 0;
    int top = 0; // a line across the page above the columns takes row 0
    // The nth control goes to row top + n % 3 and column n / 3, filling columns top to bottom. For
    // example, n = 4 goes to row 1 of column 1.
    void add(QWidget* w) {
        grid->addWidget(w, top + next % kRowsPerColumn, next / kRowsPerColumn,
                        Qt::AlignLeft | Qt::AlignTop);
        ++next;
    }
    // A taller group takes a column of its own.
    void addColumn(QWidget* w) {
        // Rounds up to the start of the next column: next = 4 becomes (4 + 2) / 3 × 3 = 6, so
        // column 2. Rows 0–2 are spanned, and next becomes 9.
        next = (next + kRowsPerColumn - 1) / kRowsPerColumn * kRowsPerColumn;
        grid->addWidget(w, top, next / kRowsPerColumn, kRowsPerColumn, 1,
                        Qt::AlignLeft | Qt::AlignTop);
        next += kRowsPerColumn;
    }
    // The line across the page, once its columns stand.
    void addAcross(QWidget* w) {
        // Spans as many columns as exist at the time of the call, so it has to come after every
        // other control on the page. It spans at least one.
        grid->addWidget(w, 0, 0, 1, std::max(grid->columnCount(), 1), Qt::AlignLeft | Qt::AlignTop);
    }
};

} // namespace

// Every page is built before the side panel, so actions_ first holds the pages' buttons and then
// the side ones.
ControlPages::ControlPages(Console& console, QTabWidget* pages, QWidget* window)
    : QObject(window), console_(console), pages_(pages), window_(window) {
    for (int page = 0; page < kPageCount; ++page)
        buildPage(page);

    side_ = new QWidget(window);
    side_->setObjectName(QStringLiteral("SidePanel"));
    auto* sideLayout = new QGridLayout(side_);
    sideLayout->setContentsMargins(0, 0, 0, 0);
    sideLayout->setSpacing(2);
    readAll_ = new QPushButton(side_);
    readAll_->setObjectName(QStringLiteral("Button1"));
    stop_ = new QPushButton(side_);
    stop_->setObjectName(QStringLiteral("suiButton97"));
    sideLayout->addWidget(readAll_, 0, 0);
    sideLayout->addWidget(stop_, 0, 1);
    // Side actions are the table entries with page < 0. They start at slot 2, two per row, because
    // row 0 holds read-all and stop. Slot 5, for example, is row 2, column 1.
    int slot = 2;
    for (const ActionDef& a : actionDefs())
        if (a.page < 0) {
            auto* b = new QPushButton(side_);
            b->setObjectName(QLatin1String(a.control));
            b->setProperty("caption", QByteArray(a.caption));
            sideLayout->addWidget(b, slot / 2, slot % 2);
            ++slot;
            // Unlike the page buttons, these steps are not passed to report, so a refusal raises
            // no refused signal.
            connect(b, &QPushButton::clicked, this, [this, p = a.parameter, v = a.value] {
                console_.buttonIncDec(std::uint8_t(p), std::uint8_t(v));
            });
            actions_ << b;
        }
    connect(readAll_, &QPushButton::clicked, this, &ControlPages::Button1Click);
    connect(stop_, &QPushButton::clicked, this, &ControlPages::suiButton97Click);

    pageMenu_ = new QMenu(window);
    pageMenu_->setObjectName(QStringLiteral("PopupMenu2"));
    QAction* n49 = pageMenu_->addAction(QString());
    n49->setObjectName(QStringLiteral("N49"));
    connect(n49, &QAction::triggered, this, &ControlPages::N49Click);
    pages_->setContextMenuPolicy(Qt::CustomContextMenu);
    // The "read this page" menu opens only while read-back is enabled.
    connect(pages_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (console_.state().settings.bReadEn != 0)
            pageMenu_->popup(pages_->mapToGlobal(at));
    });

    console_.setReadListener([this](const ReadEvent& e) { onRead(e); });
    console_.setReadStatusListener([this](ReadState s) {
        // The text follows the language kept in the settings at the moment the state changes.
        Q_EMIT readStateChanged(readStateText(console_.state().settings.Language, s));
    });
    retranslate();
}

// The order of the blocks below is their order in the page's columns: colours, sliders, lists, the
// roaming block, files, patterns, action buttons, window buttons, and finally the raw sender
// across the top.
void ControlPages::buildPage(int page) {
    QWidget* tab = pages_->widget(page);
    auto* outer = new QVBoxLayout(tab);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(tab);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    PageLayout layout{new QGridLayout(content)};
    layout.grid->setContentsMargins(4, 2, 4, 0);
    layout.grid->setHorizontalSpacing(10);
    layout.grid->setVerticalSpacing(2);

    if (page == kOpticalPage) {
        auto* box = new QWidget(content);
        auto* row = new QGridLayout(box);
        row->setContentsMargins(0, 0, 0, 0);
        // Each radio button's id is its colour value, so idClicked hands chooseColour the colour
        // directly. They are laid out four to a row.
        colours_ = new QButtonGroup(this);
        int i = 0;
        for (const ColourDef& c : colourDefs()) {
            auto* r = new QRadioButton(box);
            r->setObjectName(QLatin1String(c.control));
            r->setChecked(c.colour == colour_);
            colours_->addButton(r, c.colour);
            row->addWidget(r, i / 4, i % 4);
            ++i;
        }
        connect(colours_, &QButtonGroup::idClicked, this, &ControlPages::chooseColour);
        layout.add(box);
    }
    for (const SliderDef& d : sliderDefs())
        if (d.page == page) {
            auto* panel = new SliderPanel(d, content);
            sliders_ << panel;
            // The optical page's sliders depend on colour_, which chooseColour changes.
            // parameterOf is evaluated on each click, not when the slider is wired.
            wireSlider(panel);
            layout.add(panel);
        }
    for (const ListDef& d : listDefs())
        if (d.page == page) {
            auto* panel = new ListPanel(d, content);
            lists_ << panel;
            wireList(panel);
            layout.add(panel);
        }
    if (page == kRoamingPage) {
        // "开子窗口" and "关子窗口" for the grid's selection.
        auto* popButtons = new QWidget(content);
        auto* row = new QHBoxLayout(popButtons);
        row->setContentsMargins(0, 0, 0, 0);
        popOpen_ = new QPushButton(popButtons);
        popOpen_->setObjectName(QStringLiteral("suiButton2"));
        popClose_ = new QPushButton(popButtons);
        popClose_->setObjectName(QStringLiteral("suiButton3"));
        row->addWidget(popOpen_);
        row->addWidget(popClose_);
        connect(popOpen_, &QPushButton::clicked, this, &ControlPages::suiButton2Click);
        connect(popClose_, &QPushButton::clicked, this, &ControlPages::suiButton3Click);
        layout.add(popButtons);

        auto* modes = new QWidget(content);
        auto* g = new QGridLayout(modes);
        g->setContentsMargins(0, 0, 0, 0);
        subSource_ = new QComboBox(modes);
        subSource_->setObjectName(QStringLiteral("suiComboBox1"));
        subSourceRead_ = new QPushButton(modes);
        subSourceRead_->setObjectName(QStringLiteral("suiButton92"));
        positionMode_ = new QComboBox(modes);
        positionMode_->setObjectName(QStringLiteral("suiComboBox2"));
        sizeMode_ = new QComboBox(modes);
        sizeMode_->setObjectName(QStringLiteral("suiComboBox3"));
        popModesRead_ = new QPushButton(modes);
        popModesRead_->setObjectName(QStringLiteral("suiButton91"));
        for (const char* m : kPositionModes)
            positionMode_->addItem(pageText(m));
        // Index 0 is 10% and index 9 is 100%.
        for (int tenth = 1; tenth <= 10; ++tenth)
            sizeMode_->addItem(QStringLiteral("%1%").arg(tenth * 10));
        // These restores come before any connect, and activated fires only on the operator's
        // choice, so nothing is stored back.
        positionMode_->setCurrentIndex(console_.state().roaming.positionMode);
        sizeMode_->setCurrentIndex(console_.state().roaming.sizeMode);
        const char* modeCaptions[] = {QT_TRANSLATE_NOOP("wall::Pages", "子信号源"),
                                      QT_TRANSLATE_NOOP("wall::Pages", "位置模式"),
                                      QT_TRANSLATE_NOOP("wall::Pages", "尺寸模式")};
        for (int i = 0; i < 3; ++i) {
            auto* label = new QLabel(modes);
            label->setProperty("caption", QByteArray(modeCaptions[i]));
            captions_ << label;
            g->addWidget(label, i, 0);
        }
        g->addWidget(subSource_, 0, 1);
        g->addWidget(subSourceRead_, 0, 2);
        g->addWidget(positionMode_, 1, 1);
        g->addWidget(sizeMode_, 2, 1);
        // One "读" for both: command 99 carries the position and the size.
        g->addWidget(popModesRead_, 1, 2, 2, 1, Qt::AlignVCenter);
        for (QPushButton* b : {subSourceRead_, popModesRead_})
            b->setFixedWidth(kReadButtonWidth);
        // The matrix input a pop window of the sub-source is routed to.
        popUseMatrix_ = new QCheckBox(modes);
        popUseMatrix_->setObjectName(QStringLiteral("suiCheckBox1"));
        popUseMatrix_->setChecked(console_.state().roaming.useMatrix);
        panel30_ = new QLabel(modes);
        panel30_->setObjectName(QStringLiteral("Panel30"));
        panel30_->setProperty("caption", QByteArray(QT_TRANSLATE_NOOP("wall::Pages", "矩阵输入")));
        captions_ << static_cast<QLabel*>(panel30_);
        auto* inputs = new QHBoxLayout;
        inputs->setContentsMargins(0, 0, 0, 0);
        const char* names[] = {"suiComboBox4", "suiComboBox5", "suiComboBox6", "suiComboBox7"};
        for (int i = 0; i < 4; ++i) {
            popInputs_[size_t(i)] = new QComboBox(modes);
            popInputs_[size_t(i)]->setObjectName(QLatin1String(names[i]));
            inputs->addWidget(popInputs_[size_t(i)]);
            // activated, unlike currentIndexChanged, does not fire when SetPipMatrixInput refills
            // the lists.
            connect(popInputs_[size_t(i)], &QComboBox::activated, this,
                    [this, i](int item) { console_.inputRouting().storePopInputItem(i, item); });
        }
        // "使用漫游" is only kept: checked at every start, never changed here.
        useRoaming_ = new QCheckBox(modes);
        useRoaming_->setObjectName(QStringLiteral("suiCheckBox2"));
        useRoaming_->setChecked(console_.state().roaming.useRoaming);
        useRoaming_->setEnabled(false);
        auto* checks = new QHBoxLayout;
        checks->setContentsMargins(0, 0, 0, 0);
        checks->addWidget(popUseMatrix_);
        checks->addWidget(useRoaming_);
        checks->addStretch();
        g->addLayout(checks, 3, 0, 1, 3);
        g->addWidget(panel30_, 4, 0);
        g->addLayout(inputs, 4, 1, 1, 2);
        connect(popUseMatrix_, &QCheckBox::clicked, this, [this](bool on) {
            console_.inputRouting().storePopUseMatrix(on);
            SetPipMatrix();
        });
        connect(subSourceRead_, &QPushButton::clicked, this, [this] {
            if (console_.reading())
                return;
            // Set so that onRead fills this page. The SubSource effect makes onRead map the answer
            // onto the sub-source list.
            readPage_ = kRoamingPage;
            console_.readParameter(0x61, ReadKind::List, PageReadEffect::SubSource);
        });
        connect(subSource_, &QComboBox::activated, this, [this](int index) {
            {
                SettingsScope ini = console_.settings().open();
                ini.writeInt("Unit1", "suiComboBox1", index);
            }
            SetPipMatrix();
        });
        connect(positionMode_, &QComboBox::activated, this,
                [this](int index) { console_.pops().storePositionMode(index); });
        connect(sizeMode_, &QComboBox::activated, this,
                [this](int index) { console_.pops().storeSizeMode(index); });
        connect(popModesRead_, &QPushButton::clicked, this, &ControlPages::suiButton91Click);
        layout.addColumn(modes);
    }
    // Row 0 is left free for the raw sender that addAcross places once the columns stand.
    if (page == kDebugPage)
        layout.top = 1; // the raw sender goes above the remote keys
    if (page == 3) {
        // The command files: SAVE the values read back, LOAD a file, APPLY it.
        auto* config = new QGroupBox(QStringLiteral("Config"), content);
        config->setObjectName(QStringLiteral("ConfigGroup"));
        auto* row = new QHBoxLayout(config);
        row->setContentsMargins(4, 2, 4, 2);
        // Each button name is paired with its handler, so the loop below can wire all three.
        const std::pair<const char*, void (ControlPages::*)()> buttons[] = {
            {"suiButton129", &ControlPages::suiButton129Click},
            {"suiButton130", &ControlPages::suiButton130Click},
            {"suiButton131", &ControlPages::suiButton131Click}};
        const char* captions[] = {"SAVE", "LOAD", "APPLY"};
        for (int i = 0; i < 3; ++i) {
            auto* b = new QPushButton(QLatin1String(captions[i]), config);
            b->setObjectName(QLatin1String(buttons[i].first));
            connect(b, &QPushButton::clicked, this, buttons[i].second);
            row->addWidget(b);
        }
        layout.add(config);
    }
    if (page == 4) {
        auto* box = new QWidget(content);
        auto* g = new QGridLayout(box);
        g->setContentsMargins(0, 0, 0, 0);
        int i = 0;
        for (const PatternDef& p : patternDefs()) {
            auto* b = new QPushButton(box);
            b->setObjectName(QLatin1String(p.control));
            b->setProperty("caption", QByteArray(p.caption));
            connect(b, &QPushButton::clicked, this,
                    [this, n = p.number] { console_.buttonWrite(0xB1, unsigned(n)); });
            g->addWidget(b, i / 8, i % 8);
            actions_ << b;
            ++i;
        }
        // The grey level is stepped; boards 9 and 10 count the steps from 128.
        for (auto [name, up] : {std::pair{"BitBtn55", 0}, std::pair{"BitBtn79", 1}}) {
            auto* b = new QPushButton(up ? QStringLiteral("+") : QStringLiteral("-"), box);
            b->setObjectName(QLatin1String(name));
            connect(b, &QPushButton::clicked, this, [this, up = up] {
                const int board = console_.state().settings.BoardSel;
                // On boards 9 and 10, "-" sends 128 and "+" sends 129. Every other board sends 0
                // and 1.
                const int base = board == 9 || board == 10 ? 128 : 0;
                console_.buttonIncDec(0xB1, std::uint8_t(base + up));
            });
            g->addWidget(b, 2, up);
        }
        layout.add(box);
    }
    // A group box is made when the first of its buttons on this page appears. Its place in the
    // columns is therefore taken at that point.
    QMap<const ButtonGroupDef*, QGroupBox*> groups;
    for (const ActionDef& a : actionDefs())
        if (a.page == page) {
            QGroupBox* group = nullptr;
            if (const ButtonGroupDef* g = groupOf(a.control)) {
                group = groups.value(g);
                if (!group) {
                    group = new QGroupBox(content);
                    group->setObjectName(QLatin1String(g->name));
                    group->setProperty("caption", QByteArray(g->caption));
                    auto* row = new QHBoxLayout(group);
                    row->setContentsMargins(4, 2, 4, 2);
                    groups.insert(g, group);
                    groups_ << group;
                    // Among the debugging page's single keys a group would
                    // stretch their row: it takes a column of its own.
                    if (page == kDebugPage)
                        layout.addColumn(group);
                    else
                        layout.add(group);
                }
            }
            auto* b = new QPushButton(group ? static_cast<QWidget*>(group) : content);
            b->setObjectName(QLatin1String(a.control));
            b->setProperty("caption", QByteArray(a.caption));
            // The whole ActionDef is copied into the handler. Whether it writes or steps is
            // decided by its write flag on each click.
            connect(b, &QPushButton::clicked, this, [this, a] {
                report(a.write ? console_.buttonWrite(std::uint8_t(a.parameter), unsigned(a.value))
                               : console_.buttonIncDec(std::uint8_t(a.parameter),
                                                       std::uint8_t(a.value)));
            });
            actions_ << b;
            if (group)
                group->layout()->addWidget(b);
            else
                layout.add(b);
        }
    for (const WindowButtonDef& w : windowButtonDefs())
        if (w.page == page) {
            auto* b = new QPushButton(content);
            b->setObjectName(QLatin1String(w.control));
            b->setProperty("caption", QByteArray(w.caption));
            connect(b, &QPushButton::clicked, this,
                    [this, form = QLatin1String(w.form)] { Q_EMIT windowRequested(form); });
            actions_ << b;
            layout.add(b);
        }
    if (page == kDebugPage) {
        rawSend_ = new RawSendLine(console_, content);
        layout.addAcross(rawSend_);
    }
    // An empty stretching column and row after the last ones push every control to the top-left.
    // The row is top + 3, under the three rows of a column.
    layout.grid->setColumnStretch(layout.grid->columnCount(), 1);
    layout.grid->setRowStretch(layout.top + kRowsPerColumn, 1);
}

// Colour 2 on a slider defined at 0xD1 gives 0xD1 + 6 = 0xD7, which is also coordinate index 7 of
// colourCoordinates.
int ControlPages::parameterOf(const SliderPanel* panel) const {
    // The optical-engine sliders follow the chosen colour.
    return panel->def().page == kOpticalPage ? panel->def().parameter + 3 * colour_
                                             : panel->def().parameter;
}

void ControlPages::wireSlider(SliderPanel* panel) {
    const SliderDef& d = panel->def();
    // The window's position and size (page 2, and the vertical position of
    // the roaming page) keep the interlock of boards 10 and 11.
    const bool pipPage = d.page == kPipPage;
    // Only this one roaming slider joins the page-2 sliders in reporting its sends to the
    // interlock.
    const bool roamingSteps = d.page == kRoamingPage && d.parameter == 0x66;
    auto sent = [this](int p) {
        {
            console_.pipValueSent(p);
            refreshInterlock();
        }
    };
    // "-" sends 0 and "+" sends 1 as the step's second byte.
    for (auto [button, up] :
         {std::pair{panel->minusButton(), 0}, std::pair{panel->plusButton(), 1}})
        connect(button, &QPushButton::clicked, this,
                [this, panel, sent, up = up, pipPage, roamingSteps] {
                    const int p = parameterOf(panel);
                    // The interlock hears of the value only when the console accepted the step.
                    if (report(console_.buttonIncDec(std::uint8_t(p), std::uint8_t(up))) &&
                        (pipPage || roamingSteps))
                        sent(p);
                });
    connect(panel->writeButton(), &QPushButton::clicked, this, [this, panel, sent, pipPage] {
        const int p = parameterOf(panel);
        if (report(console_.buttonWrite(std::uint8_t(p), unsigned(panel->slider()->value())))) {
            if (pipPage)
                sent(p);
            if (panel->def().page == kOpticalPage)
                console_.state().colourCoordinates[size_t(p - 0xD0)] = panel->slider()->value();
        }
    });
    connect(panel->readButton(), &QPushButton::clicked, this, [this, panel] {
        // A new read is not started while another is running.
        if (console_.reading())
            return;
        readPage_ = panel->def().page;
        const int p = parameterOf(panel);
        const ReadEvent e = console_.readParameter(std::uint8_t(p), ReadKind::Slider,
                                                   panel->def().page == kOpticalPage
                                                       ? PageReadEffect::ColourCoordinate
                                                       : PageReadEffect::None);
        // Only a successful read updates the interlock.
        if (e.ok && panel->def().page == kPipPage) {
            console_.pipValueRead(p); // read back: its own write may be used
            refreshInterlock();
        }
    });
}

void ControlPages::wireList(ListPanel* panel) {
    // Copied by value, so the handlers keep their own definition.
    const ListDef d = panel->def();
    auto send = [this, d](int index) {
        if (index < 0)
            return;
        // Write sends the item index as the value. Any other choice sends it as the step's second
        // byte.
        report(d.onChoose == ListChoice::Write
                   ? console_.buttonWrite(std::uint8_t(d.parameter), unsigned(index))
                   : console_.buttonIncDec(std::uint8_t(d.parameter), std::uint8_t(index)));
    };
    connect(panel->writeButton(), &QPushButton::clicked, this, [this, panel, d] {
        if (panel->list()->currentIndex() >= 0)
            report(console_.buttonWrite(std::uint8_t(d.parameter),
                                        unsigned(panel->list()->currentIndex())));
    });
    connect(panel->list(), &QComboBox::activated, this, [this, send](int index) {
        // Without read-back, picking an item sends it at once. With read-back, only the list's
        // write button sends.
        if (console_.state().settings.bReadEn == 0)
            send(index); // with read-back the "写" button sends it
    });
    connect(panel->readButton(), &QPushButton::clicked, this, [this, panel] {
        if (console_.reading())
            return;
        readPage_ = panel->def().page;
        console_.readParameter(std::uint8_t(panel->def().parameter), ReadKind::List);
    });
}

void ControlPages::onRead(const ReadEvent& e) {
    // A dialog's read (a temperature of 209 or 210, a white balance row)
    // fills that dialog, never a page's slider of the same code.
    if (!e.form.empty())
        return;
    if (!e.ok)
        return; // the controls keep what they showed
    // A read that names its page, as each page of readAll does, overrides the page chosen by the
    // last button.
    if (e.page >= 0)
        readPage_ = e.page;
    if (e.effect == PageReadEffect::SubSource) {
        // The wire code names a source; the list offers the board's sources.
        const std::optional<int> code = sourceFromWire(e.reply.value);
        const auto offered = boardSourceList(console_.state().settings.BoardSel);
        int index = 0;
        for (std::size_t i = 0; i < offered.size(); ++i)
            if (code && offered[i] == *code)
                index = int(i);
        if (subSource_)
            subSource_->setCurrentIndex(index);
        return;
    }
    if (e.effect == PageReadEffect::PopModes) {
        const PopModes modes = decodePopModes(e.reply.value);
        if (!modes.valid()) {
            // The lists keep what they showed.
            const QString value =
                QStringLiteral("0x%1").arg(e.reply.value, 2, 16, QLatin1Char('0'));
            Q_EMIT refused(console_.english()
                               ? QStringLiteral("The screens report %1 for the sub-window's size "
                                                "and position, which names no size or position")
                                     .arg(value)
                               : QStringLiteral("屏幕回读的子窗口尺寸与位置为 %1，"
                                                "不对应任何尺寸模式或位置模式")
                                     .arg(value));
            return;
        }
        sizeMode_->setCurrentIndex(modes.sizeIndex);
        positionMode_->setCurrentIndex(modes.positionIndex);
        return;
    }
    for (SliderPanel* panel : std::as_const(sliders_)) {
        if (panel->def().page != readPage_)
            continue;
        const bool colour = panel->def().page == kOpticalPage;
        const int base = panel->def().parameter - 0xD0; // the coordinate, for the colour sliders
        // A colour slider takes a read from any colour with the same coordinate. With base 1, a
        // read of 0xD4 or 0xD7 gives 4 % 3 or 7 % 3 = 1 and fills it. Codes below 0xD0 never
        // match.
        const bool matches = colour ? e.parameter >= 0xD0 && (e.parameter - 0xD0) % 3 == base
                                    : panel->def().parameter == e.parameter;
        if (matches)
            panel->showRead(e.reply.value, e.reply.minimum, e.reply.maximum);
    }
    // A value beyond a list's items leaves the list as it was.
    for (ListPanel* panel : std::as_const(lists_))
        if (panel->def().page == readPage_ && panel->def().parameter == e.parameter &&
            e.reply.value < panel->list()->count())
            panel->list()->setCurrentIndex(e.reply.value);
    // Run after every successful read, since a read-back value may change which write buttons are
    // allowed.
    refreshInterlock();
}

void ControlPages::chooseColour(int colour) {
    colour_ = colour;
    for (SliderPanel* panel : std::as_const(sliders_))
        if (panel->def().page == kOpticalPage)
            panel->showRead(console_.state().colourCoordinates[size_t(parameterOf(panel) - 0xD0)],
                            {}, {});
}

void ControlPages::Button1Click() {
    if (console_.reading())
        return;
    // −1 matches no page, so only the answers that name their own page fill controls.
    readPage_ = -1; // each page read fills its own page
    const std::optional<bool> result = console_.readAll();
    if (result) // a stop after a page read ends without a message
        showReadOutcome(console_.stopRequested());
}

void ControlPages::suiButton2Click() {
    const int board = console_.state().settings.BoardSel;
    const auto offered = boardSourceList(board);
    const int item = subSource_->currentIndex();
    PopOpening opening;
    opening.sizeIndex = sizeMode_->currentIndex();
    opening.positionIndex = positionMode_->currentIndex();
    // An empty list, or an index past the offered sources, opens the window with no sub-source.
    opening.subSourceCode =
        item >= 0 && item < int(offered.size()) ? offered[size_t(item)] : kNoSource;
    report(console_.pops().open(opening, kRoamingCanvas));
}

void ControlPages::suiButton3Click() {
    report(console_.pops().close());
}

void ControlPages::suiButton91Click() {
    if (console_.reading())
        return;
    readPage_ = kRoamingPage;
    // The answer returns through onRead with the PopModes effect.
    console_.pops().readModes(); // the lists take the answer as it is read
}

void ControlPages::suiButton97Click() {
    console_.requestStop();
}

void ControlPages::suiButton129Click() {
    const QString chosen = Modal::saveFileName(window_, QStringLiteral("Config (*.cfg)"),
                                               QStringLiteral("cfg"), QStringLiteral("myFile"));
    if (chosen.isEmpty())
        return;
    QString error;
    // saveCommandFile gets the chosen name through commandFileName and writes the console's
    // current command list.
    if (!saveCommandFile(commandFileName(chosen), console_.commandList(), &error))
        Modal::message(window_, Modal::Icon::Plain,
                       console_.english() ? QStringLiteral("Error") : QStringLiteral("错误提示"),
                       error);
}

void ControlPages::suiButton130Click() {
    const QString chosen = Modal::openFileName(window_, QStringLiteral("Config (*.cfg)"));
    if (chosen.isEmpty())
        return;
    QString error;
    // The command list is replaced only when the file loads. On failure it stays as it was and the
    // error is shown.
    if (const std::optional<QStringList> lines = loadCommandFile(chosen, &error))
        console_.commandList() = *lines;
    else
        Modal::message(window_, Modal::Icon::Plain,
                       console_.english() ? QStringLiteral("Error") : QStringLiteral("错误提示"),
                       error);
}

void ControlPages::suiButton131Click() {
    if (console_.reading())
        return;
    const Console::ApplyReport r = console_.applyCommandList();
    const bool english = console_.english();
    // A fully written list passes silently. Only skipped or refused lines raise a status message
    // with all three counts.
    if (r.skipped > 0 || r.refused > 0)
        Q_EMIT refused(
            english ? QStringLiteral("APPLY: %1 written, %2 skipped (unknown name), %3 refused")
                          .arg(r.written)
                          .arg(r.skipped)
                          .arg(r.refused)
                    : QStringLiteral("APPLY: 已写 %1 行，跳过 %2 行（名称未知），拒绝 %3 行")
                          .arg(r.written)
                          .arg(r.skipped)
                          .arg(r.refused));
}

void ControlPages::N49Click() {
    if (console_.reading())
        return;
    // Clears any earlier stop request, so it cannot end this page read at its start.
    console_.clearStop();
    // The tab now shown decides both which page is read and which page onRead fills.
    readPage_ = pages_->currentIndex();
    const bool ok = console_.pageRead(readPage_);
    Q_EMIT readStateChanged(readStateText(console_.state().settings.Language,
                                          ok ? ReadState::Success : ReadState::Failure));
    showReadOutcome(console_.stopRequested());
}

void ControlPages::showReadOutcome(bool stopped) {
    const bool english = console_.english();
    Modal::message(window_, Modal::Icon::Information,
                   english ? QStringLiteral("Tips") : QStringLiteral("信息提示框"),
                   stopped
                       ? (english ? QStringLiteral("You terminated the read!")
                                  : QStringLiteral("您终止了读取!"))
                       : (english ? QStringLiteral("Read Over!") : QStringLiteral("读取结束!")));
}

// Returns the console's verdict so callers can follow a send with interlock work only when it was
// accepted.
bool ControlPages::report(const CommandResult& result) {
    if (!result.ok)
        Q_EMIT refused(result.message);
    return result.ok;
}

// Turning read-back off hides every read control: each panel's read part, read-all, stop, the
// roaming page's two "读" buttons and the page menu.
void ControlPages::ReadEnable(bool on) {
    for (SliderPanel* p : std::as_const(sliders_))
        p->setReadBack(on);
    for (ListPanel* p : std::as_const(lists_))
        p->setReadBack(on);
    readAll_->setVisible(on);
    stop_->setVisible(on);
    // These buttons exist only when the roaming page has been built, hence the null checks.
    for (QPushButton* b : {subSourceRead_, popModesRead_})
        if (b)
            b->setVisible(on);
    pageMenu_->menuAction()->setVisible(on);
    for (QAction* a : pageMenu_->actions())
        a->setVisible(on);
}

void ControlPages::applyBoard(int board) {
    // Boards 10 and 11 show the page-2 size panels and hide page 1's frame panels, its 0x9A list
    // and the BitBtn5/BitBtn6 buttons. Every other board does the reverse.
    const bool pipLayout = board == 10 || board == 11;
    for (SliderPanel* p : std::as_const(sliders_)) {
        const int param = p->def().parameter;
        if (p->def().page == 1 && (param == 0x9B || param == 0x9C))
            p->setVisible(!pipLayout); // the frame panels
        if (p->def().page == kPipPage && (param == 0x67 || param == 0x68))
            p->setVisible(pipLayout); // the size panels
    }
    for (ListPanel* p : std::as_const(lists_))
        if (p->def().page == 1 && p->def().parameter == 0x9A)
            p->setVisible(!pipLayout);
    for (QPushButton* b : std::as_const(actions_))
        if (b->objectName() == QLatin1String("BitBtn5") ||
            b->objectName() == QLatin1String("BitBtn6"))
            b->setVisible(!pipLayout);
    // A board change starts the interlock afresh before the write buttons are re-enabled from it.
    console_.resetPipInterlock();
    refreshInterlock();
}

void ControlPages::refreshInterlock() {
    for (SliderPanel* p : std::as_const(sliders_))
        if (p->def().page == kPipPage)
            p->writeButton()->setEnabled(console_.pipWriteEnabled(p->def().parameter));
}

void ControlPages::SetPipMatrixInput() {
    // popUseMatrix_ is null until the roaming page is built, and then every roaming-page control
    // this uses is null too.
    if (!popUseMatrix_)
        return;
    const std::array<int, kChooserCount> stored = console_.inputRouting().storedPopInputItems();
    for (int i = 0; i < kChooserCount; ++i) {
        QComboBox* chooser = popInputs_[size_t(i)];
        // Blocked per chooser so the refill and restore below store nothing back.
        const QSignalBlocker quiet(chooser);
        chooser->clear();
        for (const QString& name : console_.inputRouting().inputItems(chooserMatrixKind(i))) {
            // Names are cut at 160 pixels with an ellipsis. The tooltip role keeps the full name.
            chooser->addItem(chooser->fontMetrics().elidedText(name, Qt::ElideRight, 160));
            chooser->setItemData(chooser->count() - 1, name, Qt::ToolTipRole);
        }
        chooser->setCurrentIndex(stored[size_t(i)]);
    }
}

void ControlPages::showPopUseMatrix(bool on) {
    if (!popUseMatrix_)
        return;
    const QSignalBlocker quiet(popUseMatrix_);
    popUseMatrix_->setChecked(on);
    SetPipMatrix();
}

void ControlPages::SetPipMatrix() {
    if (!popUseMatrix_)
        return;
    for (QComboBox* c : popInputs_)
        c->hide();
    panel30_->hide();
    const auto offered = boardSourceList(console_.state().settings.BoardSel);
    const int item = subSource_->currentIndex();
    // With no sub-source chosen, or one past the offered sources, every matrix-input chooser and
    // its label stay hidden.
    if (item < 0 || item >= int(offered.size()))
        return;
    const std::optional<MatrixKind> kind =
        console_.inputRouting().routedKind(offered[size_t(item)]);
    if (!kind)
        return;
    // The chooser for the routed kind is shown but can be used only while "使用矩阵" is checked.
    const bool enabled = popUseMatrix_->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(popInputs_[size_t(chooserOf(*kind))]), panel30_}) {
        w->show();
        w->setEnabled(enabled);
    }
}

void ControlPages::retranslate() {
    for (SliderPanel* p : std::as_const(sliders_))
        p->retranslate();
    for (ListPanel* p : std::as_const(lists_))
        p->retranslate();
    for (QPushButton* b : std::as_const(actions_))
        b->setText(pageText(b->property("caption").toByteArray().constData()));
    for (QLabel* l : std::as_const(captions_))
        l->setText(pageText(l->property("caption").toByteArray().constData()));
    for (QGroupBox* g : std::as_const(groups_))
        g->setTitle(pageText(g->property("caption").toByteArray().constData()));
    readAll_->setText(QCoreApplication::translate("wall::Pages", "读取所有"));
    stop_->setText(QCoreApplication::translate("wall::Pages", "停止读取"));
    for (QPushButton* b : {subSourceRead_, popModesRead_})
        if (b)
            b->setText(QCoreApplication::translate("wall::Pages", "读"));
    if (popOpen_) {
        popOpen_->setText(QCoreApplication::translate("wall::Pages", "开子窗口"));
        popClose_->setText(QCoreApplication::translate("wall::Pages", "关子窗口"));
        useRoaming_->setText(QCoreApplication::translate("wall::Pages", "使用漫游"));
    }
    if (positionMode_)
        for (int i = 0; i < positionMode_->count(); ++i)
            positionMode_->setItemText(i, pageText(kPositionModes[i]));
    // The sub-source list is rebuilt so its long names follow the new language, keeping the index
    // that was chosen. An unchosen list (−1) selects item 0.
    if (subSource_) {
        const int keep = subSource_->currentIndex();
        subSource_->clear();
        for (int code : boardSourceList(console_.state().settings.BoardSel))
            subSource_->addItem(boardSourceLongName(console_.state().settings.BoardSel, code));
        subSource_->setCurrentIndex(std::max(keep, 0));
    }
    if (popUseMatrix_) {
        popUseMatrix_->setText(QCoreApplication::translate("wall::Pages", "使用矩阵"));
        SetPipMatrixInput(); // the default names follow the language
        SetPipMatrix();
    }
    if (colours_)
        for (const ColourDef& c : colourDefs())
            colours_->button(c.colour)->setText(pageText(c.caption));
    if (rawSend_)
        rawSend_->retranslate();
    // The page menu holds only N49, its first action.
    pageMenu_->actions().first()->setText(
        QCoreApplication::translate("wall::Pages", "读取本页数据"));
}

} // namespace wall
