#include "checklist/checklist_app.h"
#include "checklist/notice_bar.h"
#include "rows/items_frame.h"
#include "storage/checklist_store.h"

#include <QMessageBox>
#include <QTimer>

void ChecklistApp::save_items()
{
    const QString failure = store->save();
    if (!failure.isEmpty())
        QMessageBox::warning(root, QStringLiteral("Checklist Not Saved"),
                             QStringLiteral("The checklist could not be saved to %1.\n\n%2\n\n"
                                            "The change is shown but not kept; the next change "
                                            "will try to save again.")
                                 .arg(store->file_name(), failure));
}

void ChecklistApp::load_items()
{
    store->load();
    items_frame->rows_changed(0);
    store->watch();
}

// Shown once the window is up, so that the user sees the list the message talks about.
void ChecklistApp::show_later(const QString &title, const QString &text)
{
    QTimer::singleShot(0, root,
                       [root = root, title, text] { QMessageBox::warning(root, title, text); });
}

void ChecklistApp::offer_conflict_copy(const QString &name,
                                       const std::vector<checklist_file::LoadedItem> &lacking)
{
    const QString text =
        lacking.size() == 1
            ? QStringLiteral("A sync tool left a conflicting copy of the list, %1. It holds 1 item "
                             "that this list lacks.")
                  .arg(name)
            : QStringLiteral("A sync tool left a conflicting copy of the list, %1. It holds %2 "
                             "items that this list lacks.")
                  .arg(name)
                  .arg(lacking.size());
    notice_bar->post(text, QStringLiteral("Add to List"), [this, lacking] {
        for (const checklist_file::LoadedItem &item : lacking)
            checklist.add(item.text, item.checked);
        update_click_entry_position();
        save_items();
    });
}
