#pragma once

#include "model/checklist.h"
#include "rows/item_label.h"

#include <QLabel>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;

// The list area: as tall as all its rows laid out in a grid of check box, label and delete
// button with the entry field under the last row, but only the rows in view (and the one holding
// the focus) have widgets, which pass from row to row as the list scrolls. Ten thousand rows of
// widgets would take seconds to open and half a gigabyte.
class ItemsFrame : public QWidget {
    Q_OBJECT

public:
    ItemsFrame(Checklist &list, QScrollArea *scroll);
    ~ItemsFrame() override;

    void set_entry(QLineEdit *entry);
    // Lays the rows out again from `first_row` on, after rows were added, removed or renumbered.
    void rows_changed(int first_row);
    void forget_rows();
    // Shows the rows again after the list was replaced under them; rows that are still there
    // keep their widgets, and so the focus.
    void list_replaced();
    // The list's own actions, which its context menu offers after the row's; null separates.
    void set_list_actions(const QList<QAction *> &actions) { list_actions = actions; }
    // Opens the context menu at `global_pos`, with the row's own entries first when `row` is one
    // of the list's rows.
    void show_menu(int row, QPoint global_pos);

    // The widget shown in a cell ({row, column}), if that row has widgets; the entry field is in
    // column 1 of the row after the last.
    QWidget *cell_widget(int row, int column) const;
    std::pair<int, int> cell_of(const QWidget *widget) const;

    // Which rows are in view: all, or not the checked ones, and only those whose text holds
    // `text`, whatever its case and accents. Rows out of view keep their place in the list.
    void set_hide_checked(bool hide);
    void set_filter(const QString &text);
    bool filtering() const { return !filter.isEmpty(); }
    int hidden_checked() const { return hidden_checked_count; }
    int matches() const { return match_count; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void toggled(std::uint64_t id, bool checked, QLabel *label);
    void delete_clicked(std::uint64_t id);
    void edited(std::uint64_t id, const QString &text);
    void moved(std::uint64_t id, int row);
    // The context menu is about to show the list's actions.
    void menu_opening();
    // Rows went out of view or came back.
    void shown_changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int box_column = 0;
    static constexpr int text_column = 1;
    static constexpr int trash_column = 2;

    struct RowWidgets {
        std::uint64_t id = 0;
        bool bound = false;
        QCheckBox *check_box = nullptr;
        ItemLabel *label = nullptr;
        QPushButton *trash_button = nullptr;

        std::array<QWidget *, 3> cells() const;
    };

    bool is_shown(int row) const;
    // The next row in view from `row` on in that direction, or -1 above the first, or the
    // number of rows below the last.
    int shown_row(int row, int step) const;
    void linger(std::uint64_t id);
    void count_shown();
    void measure_fixed_sizes();
    int measure_labels();
    QSize one_line(const ItemRecord &record) const;
    int fitting_text_width() const;
    int least_text_width() const;
    int label_height(ItemRecord &record, const QFont &font) const;
    int row_at(int y) const;
    QRect cell_rect(int row, int column) const;
    void place_rows();
    RowWidgets *make_row_widgets();
    void bind(RowWidgets &row_widgets, int row);
    void place(const RowWidgets &row_widgets, int row) const;
    const RowWidgets *widgets_of_row(int row) const;
    const RowWidgets *widgets_holding(const QWidget *widget) const;
    void focus_cell(int row, int column, Qt::FocusReason reason);
    void build_menu();
    void start_edit(int row);
    void finish_edit(bool keep);
    void move_row(std::uint64_t id, int row);
    bool drag_event(const RowWidgets &widgets, QEvent *event);
    void drag_to(QPoint at);
    void end_drag(bool drop);
    QWidget *neighbour_outside(bool next) const;

    const Checklist &list;
    std::vector<ItemRecord> &items;
    QScrollArea *scroll;
    QLineEdit *entry = nullptr;
    // Edits a row's text in place, over its label; the row is named by its item's id.
    QLineEdit *editor = nullptr;
    std::uint64_t editing = 0;
    std::vector<std::unique_ptr<RowWidgets>> row_widgets;
    QList<QAction *> list_actions;
    // One menu for the whole run, filled anew each time: a screen reader knows a menu's entries
    // by the menu they were first shown in, and stops hearing them once that menu is gone.
    QMenu *menu = nullptr;
    QList<QAction *> row_actions; // Edit, Move Up, Move Down, Delete
    std::uint64_t menu_item = 0;  // the row the menu was opened on
    // A row's text pressed with the mouse, which a move turns into a drag; the row keeps its
    // widgets meanwhile, so that the label goes on getting the mouse.
    std::optional<std::uint64_t> pressed;
    QPoint press_point;
    bool dragging = false;
    int drop_row = -1; // the gap above this row, where the line shows
    QWidget *drop_line = nullptr;

    bool hide_checked = false;
    QString filter; // folded
    // Texts Find has folded, by id: texts in plain ASCII need no folding, others keep theirs
    // while Find is open and the list stays as it is.
    mutable std::unordered_map<std::uint64_t, QString> folded_texts;
    // Rows ticked while checked ones are hidden, kept in view a moment so that a mis-click shows.
    std::unordered_set<std::uint64_t> lingering;
    int hidden_checked_count = 0;
    int match_count = 0;

    // Rows' tops from the frame's top, with one more entry for the entry field's row.
    std::vector<int> row_tops{0};
    int check_box_width = 0;
    int text_width = 0;
    int widest_text = 0;
    bool in_rows_changed = false;
    int trash_width = 0;
    QSize check_box_size;
    QSize unmeasured_label;
    bool measuring_later = false;
    QSize trash_sizes[2]; // before and after a re-layout
};
