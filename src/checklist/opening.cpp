#include "checklist/checklist_app.h"
#include "storage/atomic_write.h"
#include "storage/checklist_file.h"
#include "storage/checklist_store.h"
#include "storage/folder_lock.h"
#include "storage/open_list_mark.h"
#include "storage/per_list_path.h"
#include "sync/sync_state.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QWidget>

// A window of its own, which ends when it is closed; it stands a little below and to the right
// of the window it was opened from, so that both are seen.
void ChecklistApp::open_window(const QString &file)
{
    auto *window = new QWidget;
    new ChecklistApp(window, file);
    window->move(root->pos() + QPoint(40, 40));
    window->show();
}

// Picks a list file, or names a new one, and opens it in a window of its own.
void ChecklistApp::open_list()
{
    // Window-modal and left to the event loop, so that whatever opened it gets its answer at once.
    auto *dialog =
        new QFileDialog(root, tr("Open List"), QDir::currentPath(),
                        //: The file dialog's filter: keep "(*.json)" and "(*)" as they are
                        tr("Lists (*.json);;All files (*)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("open_list_dialog"));
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setLabelText(QFileDialog::Accept, tr("Open"));
    connect(dialog, &QFileDialog::fileSelected, this, &ChecklistApp::open_window);
    dialog->open();
}

// A list to start from: a copy with every item unticked, under a name the user gives, opened in a
// window of its own. The copy is a new list, linked to no server even where an old list of that
// name was.
void ChecklistApp::new_list_from_this()
{
    auto *dialog = new QFileDialog(root, tr("New List from This"),
                                   QFileInfo(store->file_name()).absolutePath(),
                                   tr("Lists (*.json);;All files (*)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("new_list_dialog"));
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setDefaultSuffix(QStringLiteral("json"));
    dialog->setLabelText(QFileDialog::Accept, tr("Save"));
    connect(dialog, &QFileDialog::fileSelected, this, [this](const QString &chosen) {
        const QString file = real_list_path(chosen);
        if (const QString failure = write_unticked_copy(file); !failure.isEmpty()) {
            QMessageBox::warning(
                root, tr("List Not Saved"),
                tr("The new list could not be saved to %1.\n\n%2").arg(chosen, failure));
            return;
        }
        open_window(chosen);
    });
    dialog->open();
}

// Never over a list that a window of this program has open, this one's included: that window
// would show the copy as its own list, every tick gone. A list no window has open is replaced
// whole, and its link to a server goes with it, so that the copy is linked to nothing.
QString ChecklistApp::write_unticked_copy(const QString &file) const
{
    const FolderLock lock(QFileInfo(file).absolutePath());
    if (!lock.held())
        return lock.why_not();
    if (OpenListMark::is_open(file))
        return tr("That list is open in a window of Checklist. Choose another name, or close "
                  "that window first.");
    std::vector<checklist_file::StoredItem> items;
    items.reserve(checklist.items().size());
    for (const ItemRecord &record : checklist.items())
        items.push_back({items.size(), record.text, false});
    // The link is put aside while the copy is written: killed meanwhile, the copy is linked to
    // nothing; if the copy can't be written, the list there keeps its link.
    const QString link = SyncState::path_for(file);
    const QString aside = link + QStringLiteral(".replaced");
    QFile::remove(aside);
    const bool linked = QFile::rename(link, aside);
    const QString failure = write_file_atomically(file, checklist_file::encode(items));
    if (linked && !failure.isEmpty())
        QFile::rename(aside, link);
    QFile::remove(aside);
    return failure;
}
