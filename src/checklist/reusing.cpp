#include "checklist/checklist_app.h"
#include "model/list_commands.h"
#include "rows/items_frame.h"
#include "storage/list_memory.h"

#include <QLineEdit>
#include <QUndoStack>

#include <algorithm>

namespace {

std::vector<std::uint64_t> checked_ids(const Checklist &list)
{
    std::vector<std::uint64_t> ids;
    for (const ItemRecord &record : list.items())
        if (record.checked)
            ids.push_back(record.id);
    return ids;
}

} // namespace

void ChecklistApp::uncheck_all()
{
    std::vector<std::uint64_t> ids = checked_ids(checklist);
    if (ids.empty())
        return;
    const std::size_t count = ids.size();
    history->push(new SetCheckedItemsCommand(checklist, std::move(ids), false));
    items_frame->list_replaced();
    save_items();
    tell_done(tr("Unchecked %Ln item(s).", nullptr, int(count)));
}

void ChecklistApp::delete_checked()
{
    std::vector<std::uint64_t> ids = checked_ids(checklist);
    if (ids.empty())
        return;
    const std::size_t count = ids.size();
    history->push(new RemoveItemsCommand(checklist, std::move(ids)));
    refresh_items();
    save_items();
    tell_done(tr("Deleted %Ln checked item(s).", nullptr, int(count)));
}

// Text of several lines is a list: one item a line, added as one step.
void ChecklistApp::add_pasted(const QString &text)
{
    std::vector<NewItem> items = pasted_items(text);
    if (items.empty())
        return;
    const std::size_t count = items.size();
    QStringList texts;
    for (const NewItem &item : items)
        texts << item.text;
    clear_find();
    follow_entry = true;
    history->push(new AddItemsCommand(checklist, std::move(items)));
    items_frame->rows_changed(int(checklist.items().size() - count));
    save_items();
    memory->remember(texts);
    tell_done(tr("Added %Ln item(s).", nullptr, int(count)));
}

// Lines in a field for a new item came from a paste or a drop: they are a list, added one item a
// line as one step, and the Add Item dialog then closes as after "Add". Returns whether they were.
bool ChecklistApp::take_list(QLineEdit *field, const QString &text)
{
    if (!holds_many_items(text))
        return false;
    // Which also leaves the field no typing to undo, so that Ctrl+Z takes back the whole list.
    field->setText(QString());
    add_pasted(text);
    if (field != click_entry)
        field->window()->close();
    return true;
}

void ChecklistApp::update_list_actions()
{
    const bool any_checked = std::ranges::any_of(
        checklist.items(), [](const ItemRecord &record) { return record.checked; });
    uncheck_all_action->setEnabled(any_checked);
    delete_checked_action->setEnabled(any_checked);
}
