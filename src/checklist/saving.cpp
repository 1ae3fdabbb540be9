#include "checklist/checklist_app.h"
#include "checklist/notice_bar.h"
#include "rows/items_frame.h"
#include "storage/checklist_store.h"
#include "sync/list_sync.h"

#include <QMessageBox>
#include <QTimer>

void ChecklistApp::save_items()
{
    store_items();
    if (sync)
        sync->list_changed();
}

void ChecklistApp::store_items()
{
    const QString failure = store->save();
    if (!failure.isEmpty())
        QMessageBox::warning(root, tr("Checklist Not Saved"),
                             tr("The checklist could not be saved to %1.\n\n%2\n\n"
                                "The change is shown but not kept; the next change will try to "
                                "save again.")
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

void ChecklistApp::offer_conflict_copy(const QString &name, std::size_t items, std::size_t ticks)
{
    // One number to a message: where the copy holds and ticks, the ticks are a part of their own.
    //: The end of a notice on a conflicting copy: It holds 3 items that this list lacks, and
    //: ticks <this>.
    const QString unticked = tr("%Ln item(s) that this list leaves unticked", nullptr, int(ticks));
    //: %1 is the copy's file name
    const QString text =
        items && ticks
            ? tr("A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) that "
                 "this list lacks, and ticks %2.",
                 nullptr, int(items))
                  .arg(name, unticked)
        : items ? tr("A sync tool left a conflicting copy of the list, %1. It holds %Ln item(s) "
                     "that this list lacks.",
                     nullptr, int(items))
                      .arg(name)
                : tr("A sync tool left a conflicting copy of the list, %1. It ticks %Ln item(s) "
                     "that this list leaves unticked.",
                     nullptr, int(ticks))
                      .arg(name);
    // Worked out again when taken: another window may have taken some of it meanwhile.
    notice_bar->post(text, items ? tr("Add to List") : tr("Tick Them"), [this, name] {
        const ChecklistStore::CopyGap now = store->gap_to(name);
        for (const std::uint64_t id : now.ticks)
            checklist.set_checked(id, true);
        for (const checklist_file::LoadedItem &item : now.items)
            checklist.add(item.text, item.checked);
        items_frame->list_replaced();
        save_items();
    });
}
