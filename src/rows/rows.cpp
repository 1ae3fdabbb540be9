#include "checklist/checklist_app.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <QHash>

#include <algorithm>

namespace {

const QColor ticked_colour(0xbe, 0xbe, 0xbe); // the toolkit colour named "gray"

void show_ticked_look(QLabel *label, bool ticked)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ticked ? ticked_colour : QColor(Qt::black));
    label->setPalette(palette);
    QFont font = label->font();
    font.setStrikeOut(ticked);
    label->setFont(font);
}

constexpr qsizetype longest_shown_text = 500;
constexpr auto whole_text = "item_text";
constexpr auto item_index = "item_index";

void place_label(QGridLayout *grid, QLabel *label, int row)
{
    grid->addWidget(label, row, 1, Qt::AlignLeft);
}

// A widget that was laid out before is first searched for in the whole new grid, to take it out
// of there; it isn't in it, as the grid is new.
void forget_old_grid(QWidget *widget)
{
    widget->setAttribute(Qt::WA_LaidOut, false);
}

} // namespace

void set_item_text(QLabel *label, const QString &text)
{
    if (text.size() <= longest_shown_text) {
        label->setText(text);
        return;
    }
    label->setText(text.first(longest_shown_text) + u'\u2026');
    label->setProperty(whole_text, text);
}

QString item_text(const QLabel *label)
{
    const QVariant whole = label->property(whole_text);
    return whole.isValid() ? whole.toString() : label->text();
}

void ChecklistApp::add_click_entry()
{
    click_entry = new QLineEdit(items_frame);
    click_entry->setObjectName(QStringLiteral("click_entry"));
    click_entry->setAccessibleName(QStringLiteral("New item"));
    update_click_entry_position();
    connect(click_entry, &QLineEdit::returnPressed, this, &ChecklistApp::add_item);

    // The entry field is the last row: after an add, stay at the bottom as the list grows, until
    // the user scrolls elsewhere.
    const QScrollBar *bar = items_scroll->verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (follow_entry)
            items_scroll->verticalScrollBar()->setValue(maximum);
    });
    connect(bar, &QScrollBar::actionTriggered, this, [this] { follow_entry = false; });
    click_entry->setFocus();
}

void ChecklistApp::update_click_entry_position()
{
    items_grid->removeWidget(click_entry);
    items_grid->addWidget(click_entry, int(items.size()), 1, Qt::AlignLeft);
    // New rows join the end of the Tab order; the entry field stays after them.
    if (!items.empty())
        QWidget::setTabOrder(items.back().trash_button, click_entry);
}

void ChecklistApp::create_item(const QString &text)
{
    add_row(text);
    update_click_entry_position();
}

// A row without the move of the entry field, which loading does once after all its rows.
QCheckBox *ChecklistApp::add_row(const QString &text)
{
    const std::uint64_t index = item_counter;
    const int row = int(items.size());

    auto *label = new QLabel(items_frame);
    label->setTextFormat(Qt::PlainText);
    set_item_text(label, text);
    label->setContentsMargins(10, 5, 10, 5);
    place_label(items_grid, label, row);

    items.push_back({index, label, false, nullptr});
    ItemRecord &record = items.back();
    // Made before the delete button, so that Tab meets them in the order they are seen.
    QCheckBox *check_box = place_check_box(row, record);

    record.trash_button = new QPushButton(QStringLiteral("\U0001F5D1\uFE0F"), items_frame);
    record.trash_button->setObjectName(QStringLiteral("trash_button"));
    record.trash_button->setToolTip(QStringLiteral("Delete item"));
    record.trash_button->setAccessibleName(QStringLiteral("Delete item"));
    items_grid->addWidget(record.trash_button, row, 2);
    connect(record.trash_button, &QPushButton::clicked, this,
            [this, index] { delete_item(index); });
    ++item_counter;
    return check_box;
}

QCheckBox *ChecklistApp::place_check_box(int row, const ItemRecord &record)
{
    auto *check_box = new QCheckBox(items_frame);
    check_box->setProperty(item_index, QVariant::fromValue(record.index));
    check_box->setChecked(record.checked);
    check_box->setAccessibleName(record.label->text());
    items_grid->addWidget(check_box, row, 0);
    // Every way of flipping the box counts: a click, Space, or a screen reader's toggle.
    connect(check_box, &QCheckBox::toggled, this,
            [this, index = record.index, label = record.label](bool checked) {
                find_item(index)->checked = checked;
                toggle_strike(checked, label);
            });
    return check_box;
}

int ChecklistApp::row_of(const ItemRecord &record) const
{
    return int(&record - items.data());
}

ItemRecord *ChecklistApp::find_item(std::uint64_t index)
{
    const auto record = std::find_if(items.begin(), items.end(),
                                     [index](const ItemRecord &r) { return r.index == index; });
    return record == items.end() ? nullptr : &*record;
}

void ChecklistApp::toggle_strike(bool item_var, QLabel *item_label)
{
    show_ticked_look(item_label, item_var);
    save_items();
}

void ChecklistApp::show_loaded_tick(ItemRecord &record, QCheckBox *check_box)
{
    record.checked = true;
    const QSignalBlocker loading(check_box);
    check_box->setChecked(true);
    show_ticked_look(record.label, true);
}

void ChecklistApp::refresh_items()
{
    // Each remaining row keeps its check box: making new ones means reordering the Tab chain
    // box by box, and each step of that walks the whole chain.
    QHash<std::uint64_t, QCheckBox *> check_boxes;
    for (QCheckBox *check_box : items_frame->findChildren<QCheckBox *>(Qt::FindDirectChildrenOnly))
        check_boxes.insert(check_box->property(item_index).toULongLong(), check_box);

    clear_grid();
    for (int row = 0; row < int(items.size()); ++row) {
        const ItemRecord &record = items[std::size_t(row)];
        QCheckBox *check_box = check_boxes.take(record.index);
        forget_old_grid(record.label);
        forget_old_grid(record.trash_button);
        forget_old_grid(check_box);
        place_label(items_grid, record.label, row);
        if (!record.trash_button->property("relaid").toBool()) {
            record.trash_button->setProperty("relaid", true);
            record.trash_button->style()->unpolish(record.trash_button);
            record.trash_button->style()->polish(record.trash_button);
        }
        items_grid->addWidget(record.trash_button, row, 2);
        items_grid->addWidget(check_box, row, 0);
    }
    // What is left belonged to deleted rows.
    qDeleteAll(check_boxes);
    update_click_entry_position();
}

void ChecklistApp::add_item()
{
    const QString text = click_entry->text();
    if (text.isEmpty()) {
        open_add_item_dialog();
        return;
    }
    create_item(text);
    save_items();
    click_entry->clear();
    click_entry->setFocus();
    follow_entry = true;
}
