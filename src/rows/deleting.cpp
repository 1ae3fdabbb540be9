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

void ChecklistApp::delete_item(std::uint64_t index)
{
    if (!confirm_deletion(root, QStringLiteral("Are you sure you want to delete this item?")))
        return;
    if (const ItemRecord *record = find_item(index))
        items.erase(items.begin() + (record - items.data()));
    refresh_items();
    save_items();
}

void ChecklistApp::delete_all_items()
{
    if (confirm_deletion(root, QStringLiteral("Are you sure you want to delete all items?"))) {
        items.clear();
        items_frame->forget_rows();
        save_items();
    }
}
