#include "checklist/checklist_app.h"
#include "model/list_commands.h"
#include "rows/item_label.h"
#include "rows/items_frame.h"

#include <QUndoStack>

void ChecklistApp::toggle_strike(bool item_var, QLabel *item_label)
{
    show_ticked_look(item_label, item_var);
    save_items();
}

void ChecklistApp::refresh_items()
{
    for (ItemRecord &record : checklist.items())
        record.relaid = true;
    items_frame->rows_changed(0);
}

void ChecklistApp::edit_item(std::uint64_t id, const QString &text)
{
    history->push(new EditCommand(checklist, id, text));
    items_frame->list_replaced();
    save_items();
}

void ChecklistApp::move_item(std::uint64_t id, int row)
{
    if (checklist.row_of(id) < 0 || row < 0 || std::size_t(row) >= checklist.items().size())
        return;
    history->push(new MoveCommand(checklist, id, std::size_t(row)));
    items_frame->list_replaced();
    save_items();
}
