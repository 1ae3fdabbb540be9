#include "checklist/checklist_app.h"
#include "checklist/notice_bar.h"
#include "model/list_commands.h"
#include "rows/items_frame.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QUndoStack>

namespace {

bool confirm_deletion(QWidget *parent, const QString &question)
{
    return QMessageBox::question(parent,
                                 QCoreApplication::translate("ChecklistApp", "Confirm Deletion"),
                                 question) == QMessageBox::Yes;
}

} // namespace

void ChecklistApp::delete_item(std::uint64_t id)
{
    if (!confirm_deletion(root, tr("Are you sure you want to delete this item?")))
        return;
    auto *step = new RemoveItemsCommand(checklist, {id});
    const int count = step->count();
    const QString item = step->item();
    history->push(step);
    refresh_items();
    save_items();
    tell_deleted(count, item);
}

void ChecklistApp::delete_all_items()
{
    // What the user sees now; an item another writer adds while the question is open stays.
    std::vector<std::uint64_t> seen = checklist.ids();
    if (confirm_deletion(root, tr("Are you sure you want to delete all items?"))) {
        auto *step = new RemoveItemsCommand(checklist, std::move(seen));
        const int count = step->count();
        const QString item = step->item();
        history->push(step);
        items_frame->forget_rows();
        save_items();
        tell_deleted(count, item);
    }
}

void ChecklistApp::tell_deleted(int count, const QString &item)
{
    if (count == 1)
        //: Notice; %1 is the quoted item, such as “Milk”
        tell_done(tr("Deleted %1.").arg(item));
    else if (count > 1)
        tell_done(tr("Deleted %Ln item(s).", nullptr, count));
}
