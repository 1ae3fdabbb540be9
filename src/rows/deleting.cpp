#include "checklist/checklist_app.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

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
    if (ItemRecord *record = find_item(index)) {
        discard_row_widgets(*record);
        items.erase(items.begin() + row_of(*record));
    }
    refresh_items();
    save_items();
}

void ChecklistApp::delete_all_items()
{
    if (confirm_deletion(root, QStringLiteral("Are you sure you want to delete all items?"))) {
        for (const ItemRecord &record : items)
            discard_row_widgets(record);
        clear_grid();
        discard_check_boxes();
        items.clear();
        save_items();
    }
    update_click_entry_position();
}

// The grid lets go of them when it is laid anew.
void ChecklistApp::discard_row_widgets(const ItemRecord &record)
{
    record.label->hide();
    record.trash_button->hide();
    // Later, because the delete button may be the sender of the click being handled.
    record.label->deleteLater();
    record.trash_button->deleteLater();
}

void ChecklistApp::discard_check_boxes()
{
    qDeleteAll(items_frame->findChildren<QCheckBox *>(Qt::FindDirectChildrenOnly));
}
