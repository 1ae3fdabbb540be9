#include "rows/items_frame.h"
#include "rows/item_label.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QWidgetItem>

#include <algorithm>

namespace {

// Rows given widgets above and below the view, so that a scroll by one row shows no gap.
constexpr int spare_rows = 2;

// How long a row ticked while checked ones are hidden stays in view.
constexpr int linger_ms = 1000;

// Text as Find compares it: without case or accents, so that "cafe" finds "Café".
QString folded_for_find(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            folded += c;
    return folded.toCaseFolded();
}

bool is_ascii(const QString &text)
{
    return std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

// The size a grid layout gives a widget's cell.
QSize layout_hint(const QWidget *widget)
{
    return widget->sizeHint()
        .expandedTo(widget->minimumSizeHint())
        .boundedTo(widget->maximumSize())
        .expandedTo(widget->minimumSize());
}

void set_relaid(QPushButton *trash_button, bool relaid)
{
    if (trash_button->property("relaid").toBool() == relaid)
        return;
    trash_button->setProperty("relaid", relaid);
    trash_button->style()->unpolish(trash_button);
    trash_button->style()->polish(trash_button);
}

} // namespace

ItemsFrame::ItemsFrame(Checklist &list, QScrollArea *scroll)
    : list(list)
    , items(list.items())
    , scroll(scroll)
{
    setObjectName(QStringLiteral("items_frame"));
    // Reached by Tab from the button bar; hands the focus on to the first row.
    setFocusPolicy(Qt::TabFocus);
    // A taller view shows more rows even when the frame, already taller still, keeps its size.
    scroll->viewport()->installEventFilter(this);
}

ItemsFrame::~ItemsFrame() = default;

// Under a style sheet a font reaches a widget's children only as they are made, so those made
// later, and all of them when the list's font changes, are given it.
void ItemsFrame::set_entry(QLineEdit *click_entry)
{
    entry = click_entry;
    entry->setFont(font());
}

// Sizes that are the same in every row; measured once the window's style sheet applies.
void ItemsFrame::measure_fixed_sizes()
{
    if (check_box_size.isValid())
        return;
    const RowWidgets *probe = make_row_widgets();
    probe->check_box->ensurePolished();
    check_box_size = layout_hint(probe->check_box);
    for (const bool relaid : {false, true}) {
        set_relaid(probe->trash_button, relaid);
        trash_sizes[relaid] = layout_hint(probe->trash_button);
    }
}

void ItemsFrame::rows_changed(int first_row)
{
    // An empty list shows no delete button, so opening it needs no emoji font.
    if (!items.empty())
        measure_fixed_sizes();
    row_tops.resize(items.size() + 1);
    first_row = std::min(first_row, measure_labels());
    bool any_relaid = false, any_fresh = false;
    widest_text = entry->sizeHint().width();
    for (const ItemRecord &record : items) {
        widest_text = std::max(widest_text, one_line(record).width());
        (record.relaid ? any_relaid : any_fresh) = true;
    }
    check_box_width = items.empty() ? 0 : check_box_size.width();
    trash_width = std::max(any_fresh ? trash_sizes[false].width() : 0,
                           any_relaid ? trash_sizes[true].width() : 0);
    // The list area is no narrower than a row beside the scroll bar, so that no delete button
    // goes under it; the window's layout keeps the window as wide.
    scroll->setMinimumWidth(check_box_width + least_text_width() + trash_width +
                            scroll->verticalScrollBar()->sizeHint().width());
    // Showing more or fewer scroll bars changes the room, so the rows are laid out until it holds.
    const QScopedValueRollback laying_out(in_rows_changed, true);
    for (int pass = 0; pass < 3; ++pass) {
        const int width = fitting_text_width();
        if (width != text_width) {
            text_width = width;
            first_row = 0;
        } else if (pass > 0) {
            break;
        }
        const QFont font = this->font();
        for (std::size_t row = std::size_t(first_row); row < items.size(); ++row) {
            ItemRecord &record = items[row];
            const int height = !is_shown(int(row))
                                   ? 0
                                   : std::max({check_box_size.height(), label_height(record, font),
                                               trash_sizes[record.relaid].height()});
            row_tops[row + 1] = row_tops[row] + height;
        }
        updateGeometry();
        // The scroll area fits the frame to its new size now, so that a scroll to the end that
        // follows sees the new end.
        QEvent layout_request(QEvent::LayoutRequest);
        QApplication::sendEvent(scroll, &layout_request);
    }
    place_rows();
    count_shown();
}

bool ItemsFrame::is_shown(int row) const
{
    const ItemRecord &record = items[std::size_t(row)];
    if (hide_checked && record.checked && !lingering.contains(record.id))
        return false;
    if (filter.isEmpty())
        return true;
    if (is_ascii(record.text))
        return record.text.contains(filter, Qt::CaseInsensitive);
    auto folded = folded_texts.find(record.id);
    if (folded == folded_texts.end())
        folded = folded_texts.emplace(record.id, folded_for_find(record.text)).first;
    return folded->second.contains(filter);
}

int ItemsFrame::shown_row(int row, int step) const
{
    const int rows = int(items.size());
    for (row += step; row >= 0 && row < rows; row += step)
        if (is_shown(row))
            return row;
    return row < 0 ? -1 : rows;
}

void ItemsFrame::count_shown()
{
    int hidden = 0, shown = 0;
    if (hide_checked || !filter.isEmpty()) {
        for (int row = 0; row < int(items.size()); ++row) {
            const ItemRecord &record = items[std::size_t(row)];
            if (hide_checked && record.checked && !lingering.contains(record.id))
                ++hidden;
            // A row out of view takes no room.
            if (row_tops[std::size_t(row) + 1] != row_tops[std::size_t(row)])
                ++shown;
        }
    }
    hidden_checked_count = hidden;
    match_count = shown;
    Q_EMIT shown_changed();
}

void ItemsFrame::set_hide_checked(bool hide)
{
    if (hide == hide_checked)
        return;
    hide_checked = hide;
    lingering.clear();
    rows_changed(0);
}

void ItemsFrame::set_filter(const QString &text)
{
    const QString folded = folded_for_find(text);
    if (folded == filter)
        return;
    filter = folded;
    if (filter.isEmpty())
        folded_texts.clear();
    rows_changed(0);
}

void ItemsFrame::linger(std::uint64_t id)
{
    lingering.insert(id);
    QTimer::singleShot(linger_ms, this, [this, id] {
        if (lingering.erase(id))
            rows_changed(0);
    });
}

QSize ItemsFrame::one_line(const ItemRecord &record) const
{
    return record.label_size.isValid() ? record.label_size : unmeasured_label;
}

// The text column is as wide as the widest text, but no wider than the list area leaves beside
// the boxes and delete buttons, so that no text pushes them out of view; until the window is
// shown there is no list area to go by.
int ItemsFrame::fitting_text_width() const
{
    if (!scroll->viewport()->isVisible())
        return widest_text;
    const int room = scroll->viewport()->width() - check_box_width - trash_width;
    return std::max(least_text_width(), std::min(widest_text, room));
}

// A few words a line: texts wrap to it, and the new-item field keeps room to show its typing.
int ItemsFrame::least_text_width() const
{
    return fontMetrics().averageCharWidth() * 10;
}

int ItemsFrame::label_height(ItemRecord &record, const QFont &font) const
{
    if (one_line(record).width() <= text_width)
        return one_line(record).height();
    if (record.wrapped.width() != text_width)
        record.wrapped = {text_width,
                          wrapped_label_height(font, shown_text(record.text), text_width)};
    return record.wrapped.height();
}

// Shaping the texts of 100,000 rows takes a quarter of a second, longer than opening the list
// may. So a long list measures the rows in view and a slice of the others at once, and the rest a
// slice at a time while the window is idle; until then a row counts as one line of no width.
// Returns the first row measured, or the number of rows.
int ItemsFrame::measure_labels()
{
    constexpr int slice = 4000;
    constexpr int view_rows = 100;
    // Rows' labels take their font from the frame, since the style sheet sets none.
    const QFontMetrics metrics(font());
    unmeasured_label = QSize(0, item_label_size(metrics, QString()).height());
    const int rows = int(items.size());
    int first = rows, measured = 0;
    const auto measure = [&](int row) {
        ItemRecord &record = items[std::size_t(row)];
        if (record.label_size.isValid())
            return;
        record.label_size = item_label_size(metrics, record.text);
        first = std::min(first, row);
        ++measured;
    };
    const int view_top = std::clamp(row_at(-pos().y()), 0, rows);
    for (int row = view_top; row < std::min(rows, view_top + view_rows); ++row)
        measure(row);
    int row = 0;
    for (; row < rows && measured < slice; ++row)
        measure(row);
    while (row < rows && items[std::size_t(row)].label_size.isValid())
        ++row;
    if (row < rows && !measuring_later) {
        measuring_later = true;
        QTimer::singleShot(0, this, [this] {
            measuring_later = false;
            rows_changed(int(items.size()));
        });
    }
    return first;
}

void ItemsFrame::forget_rows()
{
    for (const auto &widgets : row_widgets)
        widgets->bound = false;
    rows_changed(0);
}

void ItemsFrame::list_replaced()
{
    folded_texts.clear();
    for (const auto &widgets : row_widgets) {
        const int row = widgets->bound ? list.row_of(widgets->id) : -1;
        if (row >= 0)
            bind(*widgets, row);
        else
            widgets->bound = false;
    }
    rows_changed(0);
}

QSize ItemsFrame::sizeHint() const
{
    const int entry_height = entry ? entry->sizeHint().height() : 0;
    return {check_box_width + text_width + trash_width, row_tops.back() + entry_height};
}

QSize ItemsFrame::minimumSizeHint() const
{
    return sizeHint();
}

int ItemsFrame::row_at(int y) const
{
    const auto after = std::upper_bound(row_tops.begin(), row_tops.end(), y);
    return int(after - row_tops.begin()) - 1;
}

// Where a cell is seen: from the left in a left-to-right window, mirrored in a right-to-left one.
QRect ItemsFrame::cell_rect(int row, int column) const
{
    const int left[] = {0, check_box_width, check_box_width + text_width};
    const int width[] = {check_box_width, text_width, trash_width};
    const int top = row_tops[std::size_t(row)];
    const int bottom = std::size_t(row) < items.size() ? row_tops[std::size_t(row) + 1]
                                                       : top + entry->sizeHint().height();
    return QStyle::visualRect(layoutDirection(), rect(),
                              QRect(left[column], top, width[column], bottom - top));
}

std::array<QWidget *, 3> ItemsFrame::RowWidgets::cells() const
{
    return {check_box, label, trash_button};
}

ItemsFrame::RowWidgets *ItemsFrame::make_row_widgets()
{
    auto &made = row_widgets.emplace_back(std::make_unique<RowWidgets>());
    RowWidgets *widgets = made.get();
    // Focus comes to rows by a click or from the frame's own Tab order, never from the window's.
    widgets->check_box = new QCheckBox(this);
    widgets->check_box->setFocusPolicy(Qt::ClickFocus);
    widgets->label = new ItemLabel(this);
    widgets->trash_button = new QPushButton(QStringLiteral("\U0001F5D1\uFE0F"), this);
    widgets->trash_button->setObjectName(QStringLiteral("trash_button"));
    widgets->trash_button->setFocusPolicy(Qt::ClickFocus);
    widgets->trash_button->setToolTip(tr("Delete item"));
    widgets->trash_button->setAccessibleName(tr("Delete item"));
    for (QWidget *widget : widgets->cells()) {
        widget->setFont(font());
        widget->hide();
    }

    // Every way of flipping the box counts: a click, Space, or a screen reader's toggle.
    connect(widgets->check_box, &QCheckBox::toggled, this, [this, widgets](bool checked) {
        if (checked && hide_checked)
            linger(widgets->id);
        Q_EMIT toggled(widgets->id, checked, widgets->label);
    });
    connect(widgets->trash_button, &QPushButton::clicked, this,
            [this, widgets] { Q_EMIT delete_clicked(widgets->id); });
    // Delete on a row's box or button deletes the row, as its button does; F2 there or a double
    // click on the text edits it.
    for (QWidget *cell : widgets->cells())
        cell->installEventFilter(this);
    return widgets;
}

void ItemsFrame::bind(RowWidgets &widgets, int row)
{
    const ItemRecord &record = items[std::size_t(row)];
    widgets.id = record.id;
    widgets.bound = true;
    set_item_text(widgets.label, record.text);
    show_ticked_look(widgets.label, record.checked);
    {
        const QSignalBlocker binding(widgets.check_box);
        widgets.check_box->setChecked(record.checked);
    }
    widgets.check_box->setAccessibleName(widgets.label->text());
    set_relaid(widgets.trash_button, record.relaid);
}

void ItemsFrame::place(const RowWidgets &widgets, int row) const
{
    const bool wraps = one_line(items[std::size_t(row)]).width() > text_width;
    widgets.label->set_wrap_width(wraps ? text_width : 0);
    for (int column = 0; column < 3; ++column) {
        QWidget *widget = widgets.cells()[std::size_t(column)];
        widget->show();
        // Where a grid would put it: a widget item applies its size policy and alignment.
        QWidgetItem cell(widget);
        cell.setAlignment(column == text_column ? Qt::AlignLeft : Qt::Alignment());
        cell.setGeometry(cell_rect(row, column));
    }
}

// Gives widgets to the rows in view and to the row with the focus, taking them from rows that
// left the view; widgets left over are dropped.
void ItemsFrame::place_rows()
{
    if (!entry || !parentWidget())
        return;
    if (editor) {
        const int row = list.row_of(editing);
        if (row < 0)
            finish_edit(false);
        else if (!is_shown(row))
            // Kept, once this layout is done: keeping it lays the rows out again.
            QMetaObject::invokeMethod(
                this, [this] { finish_edit(true); }, Qt::QueuedConnection);
        else
            editor->setGeometry(cell_rect(row, text_column));
    }
    QWidgetItem entry_cell(entry);
    entry_cell.setAlignment(Qt::AlignLeft);
    entry_cell.setGeometry(cell_rect(int(items.size()), text_column));

    const QRect view(-pos(), parentWidget()->size());
    const int first = std::max(0, row_at(view.top()) - spare_rows);
    const int last = std::min(int(items.size()) - 1, row_at(view.bottom()) + spare_rows);
    // The window's focus child, which gets the focus back when a message box closes.
    const RowWidgets *focused = widgets_holding(window()->focusWidget());
    const int focused_row = focused && focused->bound ? list.row_of(focused->id) : -1;
    const int pressed_row = pressed ? list.row_of(*pressed) : -1;
    // A row dragged away by another writer's change ends the drag.
    if (pressed && pressed_row < 0)
        end_drag(false);
    // A focused row that leaves the view hands the focus on to the next row in view, or else the
    // one before it.
    int heir = -1;
    if (focused_row >= 0 && !is_shown(focused_row)) {
        heir = shown_row(focused_row, 1);
        if (heir == int(items.size()))
            heir = shown_row(focused_row, -1);
        if (heir >= 0 && !widgets_of_row(heir))
            bind(*make_row_widgets(), heir);
    }
    const auto wanted = [&](int row) {
        return row >= 0 && is_shown(row) &&
               ((row >= first && row <= last) || row == focused_row || row == pressed_row ||
                row == heir);
    };

    std::vector<RowWidgets *> free;
    for (const auto &widgets : row_widgets) {
        const int row = widgets->bound ? list.row_of(widgets->id) : -1;
        if (wanted(row)) {
            set_relaid(widgets->trash_button, items[std::size_t(row)].relaid);
            place(*widgets, row);
        } else {
            widgets->bound = false;
            free.push_back(widgets.get());
        }
    }
    // The focus was on a row that is gone; the entry field takes it, as at start.
    if (focused && !focused->bound) {
        const auto cells = focused->cells();
        const auto column = std::ranges::find(cells, window()->focusWidget()) - cells.begin();
        QWidget *cell = heir >= 0 ? cell_widget(heir, int(column)) : nullptr;
        (cell ? cell : static_cast<QWidget *>(entry))->setFocus();
    }
    for (int row = first; row <= last; ++row) {
        if (widgets_of_row(row) || !is_shown(row))
            continue;
        RowWidgets *widgets = free.empty() ? make_row_widgets() : free.back();
        if (!free.empty())
            free.pop_back();
        bind(*widgets, row);
        place(*widgets, row);
    }
    // A screenful of widgets left over waits hidden for rows to come back, as when a Delete All
    // is undone: making them anew would take longer than the rest of the undo.
    const std::size_t spare = std::size_t(view.height() / std::max(1, check_box_size.height()) + 1);
    for (RowWidgets *widgets : free)
        for (QWidget *widget : widgets->cells())
            widget->hide();
    if (free.size() <= spare)
        return;
    const std::vector<RowWidgets *> dropped(free.begin() + std::ptrdiff_t(spare), free.end());
    for (RowWidgets *widgets : dropped) {
        for (QWidget *widget : widgets->cells()) {
            widget->disconnect(this);
            // Later, because the delete button may be the sender of the click being handled.
            widget->deleteLater();
        }
    }
    std::erase_if(row_widgets, [&dropped](const auto &widgets) {
        return std::ranges::find(dropped, widgets.get()) != dropped.end();
    });
}

const ItemsFrame::RowWidgets *ItemsFrame::widgets_of_row(int row) const
{
    if (row < 0 || std::size_t(row) >= items.size())
        return nullptr;
    const std::uint64_t id = items[std::size_t(row)].id;
    for (const auto &widgets : row_widgets)
        if (widgets->bound && widgets->id == id)
            return widgets.get();
    return nullptr;
}

const ItemsFrame::RowWidgets *ItemsFrame::widgets_holding(const QWidget *widget) const
{
    for (const auto &widgets : row_widgets) {
        const auto cells = widgets->cells();
        if (std::ranges::find(cells, widget) != cells.end())
            return widgets.get();
    }
    return nullptr;
}

QWidget *ItemsFrame::cell_widget(int row, int column) const
{
    if (std::size_t(row) == items.size())
        return column == text_column ? entry : nullptr;
    const RowWidgets *widgets = widgets_of_row(row);
    return widgets ? widgets->cells()[std::size_t(column)] : nullptr;
}

std::pair<int, int> ItemsFrame::cell_of(const QWidget *widget) const
{
    if (widget && widget == entry)
        return {int(items.size()), text_column};
    const RowWidgets *widgets = widgets_holding(widget);
    if (!widgets || !widgets->bound)
        return {-1, -1};
    const auto cells = widgets->cells();
    return {list.row_of(widgets->id), int(std::ranges::find(cells, widget) - cells.begin())};
}

// Scrolls the cell's row into view, which gives it widgets, and focuses the cell as Tab does in
// a scroll area.
void ItemsFrame::focus_cell(int row, int column, Qt::FocusReason reason)
{
    const QRect cell = cell_rect(row, column);
    scroll->ensureVisible(cell.left(), cell.center().y(), 0, cell.height() / 2 + 1);
    if (QWidget *widget = cell_widget(row, column)) {
        widget->setFocus(reason);
        scroll->ensureWidgetVisible(widget);
    }
}

// Tab goes through the rows in the order they are seen: each row's box and delete button, then
// the entry field; what comes before and after the list is the window's business.
bool ItemsFrame::focusNextPrevChild(bool next)
{
    const auto [row, column] = cell_of(QApplication::focusWidget());
    const int rows = int(items.size());
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    QWidget *outside = nullptr;
    if (row < 0)
        return QWidget::focusNextPrevChild(next);
    const int above = shown_row(row, -1);
    if (row == rows) {
        if (next || above < 0)
            outside = neighbour_outside(next);
        else
            focus_cell(above, trash_column, reason);
    } else if (next) {
        if (column == box_column)
            focus_cell(row, trash_column, reason);
        else if (const int below = shown_row(row, 1); below < rows)
            focus_cell(below, box_column, reason);
        else
            focus_cell(rows, text_column, reason);
    } else {
        if (column == trash_column)
            focus_cell(row, box_column, reason);
        else if (above >= 0)
            focus_cell(above, trash_column, reason);
        else
            outside = neighbour_outside(next);
    }
    if (outside)
        outside->setFocus(reason);
    return true;
}

// The first widget outside the frame that Tab (or Shift+Tab) would reach from it.
QWidget *ItemsFrame::neighbour_outside(bool next) const
{
    QWidget *widget = const_cast<ItemsFrame *>(this);
    do {
        widget = next ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (!isAncestorOf(widget) && widget != this && (widget->focusPolicy() & Qt::TabFocus) &&
            widget->isVisibleTo(window()) && widget->isEnabled())
            return widget;
    } while (widget != this);
    return nullptr;
}

void ItemsFrame::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (event->reason() != Qt::TabFocusReason) {
        entry->setFocus(event->reason());
        return;
    }
    const int first = shown_row(-1, 1);
    focus_cell(first, first == int(items.size()) ? text_column : box_column, event->reason());
}

bool ItemsFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == scroll->viewport() && event->type() == QEvent::Resize) {
        if (!in_rows_changed && fitting_text_width() != text_width)
            rows_changed(0);
        else
            place_rows();
    }
    if (watched == editor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        finish_edit(false);
        return true;
    }
    const RowWidgets *widgets = widgets_holding(qobject_cast<QWidget *>(watched));
    if (widgets && widgets->bound) {
        const auto *key =
            event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
        if (key && key->matches(QKeySequence::Delete) && watched != widgets->label) {
            Q_EMIT delete_clicked(widgets->id);
            return true;
        }
        const bool double_click =
            event->type() == QEvent::MouseButtonDblClick && watched == widgets->label;
        if (double_click ||
            (key && key->key() == Qt::Key_F2 && key->modifiers() == Qt::NoModifier)) {
            start_edit(list.row_of(widgets->id));
            return true;
        }
        if (key && key->modifiers() == Qt::AltModifier &&
            (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            // Among the rows in view; those out of view keep their places.
            const int to = shown_row(list.row_of(widgets->id), key->key() == Qt::Key_Up ? -1 : 1);
            if (to >= 0 && std::size_t(to) < items.size())
                move_row(widgets->id, to);
            return true;
        }
        if (watched == widgets->label && drag_event(*widgets, event))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A new font, as when the window zooms, changes every size measured with the old one.
void ItemsFrame::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::FontChange || !entry)
        return;
    check_box_size = QSize();
    for (ItemRecord &record : items)
        record.label_size = record.wrapped = QSize();
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            child->setFont(font());
    // Labels keep their strike-out.
    for (const auto &widgets : row_widgets)
        if (widgets->bound)
            bind(*widgets, list.row_of(widgets->id));
    rows_changed(0);
}

void ItemsFrame::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    place_rows();
}

void ItemsFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place_rows();
}
