#include "checklist/announce.h"
#include "checklist/checklist_app.h"
#include "checklist/notice_bar.h"
#include "checklist/sync_dialog.h"
#include "checklist/sync_password.h"
#include "rows/items_frame.h"
#include "storage/checklist_store.h"
#include "sync/list_sync.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

QString keyring_key(const SyncState::Link &link)
{
    return link.user + u'@' + link.collection;
}

} // namespace

// Unlinked, the window shows nothing of syncing but the menu entry that starts it, and has none of
// its machinery (network, threads, timers) until the list is first linked.
void ChecklistApp::build_sync()
{
    //: Menu entry that opens the Sync with Server window
    sync_with_server_action =
        add_action(tr("Sync with Server\u2026"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    connect(sync_with_server_action, &QAction::triggered, this, &ChecklistApp::open_sync_dialog);
    sync_now_action = add_action(tr("Sync Now"), {QKeySequence(Qt::Key_F5)});
    stop_syncing_action = add_action(tr("Stop Syncing"), {});
    connect(stop_syncing_action, &QAction::triggered, this, &ChecklistApp::stop_syncing);
    if (QFileInfo::exists(SyncState::path_for(store->file_name())))
        make_sync();
    update_sync_actions();

    if (sync && sync->linked())
        QTimer::singleShot(0, this, [this] {
            sync_password::read(keyring_key(sync->link()), this,
                                [this](const std::optional<QString> &password) {
                                    if (password) {
                                        sync->set_password(*password);
                                        sync->sync_now();
                                    } else {
                                        ask_sync_password();
                                    }
                                });
        });
}

void ChecklistApp::make_sync()
{
    sync = new ListSync(checklist, store->file_name(), this);
    sync_status->setVisible(sync->linked());
    connect(sync, &ListSync::status_changed, this, [this](const QString &text) {
        announce(sync_status, text);
        sync_status->setVisible(sync->linked() && !text.isEmpty());
    });
    connect(sync, &ListSync::list_updated, this, [this] {
        items_frame->list_replaced();
        // A modal box would hold the sync, and the user, inside it: the notice bar says it, and
        // the sync keeps its last state until the list is saved.
        if (const QString failure = store->save(); !failure.isEmpty())
            notice_bar->post(tr("The checklist could not be saved to %1.\n\n%2\n\nThe change is "
                                "shown but not kept; the next change will try to save again.")
                                 .arg(store->file_name(), failure)
                                 .replace(u"\n\n"_s, u" "_s),
                             {}, {});
    });
    connect(sync, &ListSync::told, this,
            [this](const QString &text) { notice_bar->post(text, {}, {}); });
    connect(store, &ChecklistStore::list_replaced, sync, &ListSync::list_changed);
    connect(sync_now_action, &QAction::triggered, sync, &ListSync::sync_now);
    sync->set_list_saver([this] { return store->save(); });
    connect(sync, &ListSync::task_list_emptied, this, &ChecklistApp::ask_about_emptied_list);
    connect(sync, &ListSync::task_list_gone, this, &ChecklistApp::ask_about_gone_list);
    connect(sync, &ListSync::deleted_there, this, &ChecklistApp::tell_deleted_there);
}

// Deletions come from another device one or a few at a time; each can be taken back, and then
// goes to the server again as a new item.
void ChecklistApp::tell_deleted_there(const std::vector<PlacedItem> &items)
{
    const QString text =
        items.size() == 1
            ? tr("“%1” was deleted on another device.").arg(items.front().record.text)
            : tr("%Ln item(s) were deleted on another device.", nullptr, int(items.size()));
    notice_bar->post(text, tr("Undo"), [this, items] {
        checklist.restore(items);
        items_frame->list_replaced();
        save_items();
    });
}

// The task list itself is gone from the server: made again, or the link goes.
void ChecklistApp::ask_about_gone_list()
{
    notice_bar->ask(
        tr("The task list “%1” is no longer on the server. Make it again with this "
           "list's items, or stop syncing?")
            .arg(sync->link().name),
        tr("Make It Again"), [this] { sync->make_task_list_again(); }, tr("Stop Syncing"),
        [this] { unlink_list(); });
}

// Nothing is deleted on a guess: an empty or unrecognised task list may be a fault of the server.
void ChecklistApp::ask_about_emptied_list(bool replaced)
{
    const QString name = sync->link().name;
    if (replaced)
        //: A task list is a list of tasks on the server
        notice_bar->ask(
            tr("The task list “%1” on the server holds none of the items this list "
               "last synced with it. Use its items in place of this list's, or keep "
               "both?")
                .arg(name),
            tr("Use the Server's Items"), [this] { sync->take_server_list(); }, tr("Keep Both"),
            [this] { sync->upload_again(); });
    else
        notice_bar->ask(
            tr("The task list “%1” on the server is now empty. Empty this list too, "
               "or upload its items to the server again?")
                .arg(name),
            tr("Empty This List"), [this] { sync->take_server_list(); }, tr("Upload Again"),
            [this] { sync->upload_again(); });
}

void ChecklistApp::update_sync_actions()
{
    const bool linked = sync && sync->linked();
    sync_now_action->setVisible(linked);
    stop_syncing_action->setVisible(linked);
}

// With no keyring the password lives in memory for the run, asked for once at start.
void ChecklistApp::ask_sync_password()
{
    const SyncState::Link &link = sync->link();
    bool given = false;
    const QString password =
        QInputDialog::getText(root, tr("Sync with Server"),
                              tr("Password of %1 for syncing with “%2”:").arg(link.user, link.name),
                              QLineEdit::Password, {}, &given);
    if (!given) {
        announce(sync_status, tr("Not synced: Sync with Server… to enter the password"));
        return;
    }
    sync->set_password(password);
    sync->sync_now();
}

// The windows below are window-modal and left to the event loop, so that whatever opened them,
// a screen reader pressing the menu entry included, gets its answer at once.
void ChecklistApp::open_sync_dialog()
{
    const QFileInfo file(store->file_name());
    const QString name = file.fileName() == u"checklist.json"_s ? file.absoluteDir().dirName()
                                                                : file.completeBaseName();
    auto *dialog = new SyncDialog(root, sync ? sync->link() : SyncState::Link(), {}, name);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] { link_as_chosen(dialog); });
    dialog->open();
}

void ChecklistApp::link_as_chosen(const SyncDialog *dialog)
{
    const SyncState::Link link = dialog->link();
    const QString password = dialog->password();
    if (!sync)
        make_sync();
    sync->link_to(link, password);
    update_sync_actions();
    sync_status->setVisible(true);
    sync_password::write(keyring_key(link), password, this, [this](bool stored) {
        if (!stored)
            notice_bar->post(tr("There is no keyring to keep the password in, so it will be asked "
                                "for each time the list opens."),
                             {}, {});
    });
}

void ChecklistApp::stop_syncing()
{
    auto *question = new QMessageBox(
        QMessageBox::Question, tr("Stop Syncing"),
        tr("Stop syncing this list with “%1”? The list and the task list both keep the items "
           "they have now.")
            .arg(sync->link().name),
        QMessageBox::Yes | QMessageBox::No, root);
    question->setAttribute(Qt::WA_DeleteOnClose);
    connect(question, &QMessageBox::finished, this, [this](int answer) {
        if (answer == QMessageBox::Yes)
            unlink_list();
    });
    question->open();
}

void ChecklistApp::unlink_list()
{
    const QString key = keyring_key(sync->link());
    if (!sync->unlink())
        return;
    sync_password::forget(key);
    update_sync_actions();
    sync_status->hide();
}
