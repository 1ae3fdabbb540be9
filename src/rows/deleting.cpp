#include "checklist/checklist_app.h"
#include "rows/items_frame.h"

#include <QMessageBox>

namespace {

bool confirm_deletion(QWidget *parent, const QString &question)
{
    return QMessageBox::question(parent, QStringLiteral("Confirm Deletion"), question) ==
           QMessageBox::Yes;
}

} // namespace

void ChecklistApp::delete_item(std::uint64_t id)
{
    if (!confirm_deletion(root, QStringLiteral("Are you sure you want to delete this item?")))
        return;
    checklist.remove({id});
    refresh_items();
    save_items();
}

void ChecklistApp::delete_all_items()
{
    // What the user sees now; an item another writer adds while the question is open stays.
    std::vector<std::uint64_t> seen = checklist.ids();
    if (confirm_deletion(root, QStringLiteral("Are you sure you want to delete all items?"))) {
        checklist.remove(std::move(seen));
        items_frame->forget_rows();
        save_items();
    }
}
