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

// Unlinked, the window shows nothing of syncing but the menu entry that starts it.
void ChecklistApp::build_sync()
{
    sync = new ListSync(checklist, store->file_name(), this);
    sync_status->setVisible(sync->linked());
    connect(sync, &ListSync::status_changed, this, [this](const QString &text) {
        sync_status->setText(text);
        sync_status->setVisible(sync->linked() && !text.isEmpty());
    });
    connect(sync, &ListSync::list_updated, this, [this] {
        items_frame->list_replaced();
        store_items();
    });
    connect(sync, &ListSync::told, this,
            [this](const QString &text) { notice_bar->post(text, {}, {}); });
    connect(store, &ChecklistStore::list_replaced, sync, &ListSync::list_changed);
    sync->set_list_saver([this] { return store->save(); });
    connect(sync, &ListSync::task_list_emptied, this, &ChecklistApp::ask_about_emptied_list);

    sync_with_server_action = add_action(u"Sync with Server\u2026"_s, {});
    connect(sync_with_server_action, &QAction::triggered, this, &ChecklistApp::open_sync_dialog);
    sync_now_action = add_action(u"Sync Now"_s, {QKeySequence(Qt::Key_F5)});
    connect(sync_now_action, &QAction::triggered, sync, &ListSync::sync_now);
    stop_syncing_action = add_action(u"Stop Syncing"_s, {});
    connect(stop_syncing_action, &QAction::triggered, this, &ChecklistApp::stop_syncing);
    update_sync_actions();

    if (sync->linked())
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
    sync_now_action->setVisible(sync->linked());
    stop_syncing_action->setVisible(sync->linked());
}

// With no keyring the password lives in memory for the run, asked for once at start.
void ChecklistApp::ask_sync_password()
{
    const SyncState::Link &link = sync->link();
    bool given = false;
    const QString password =
        QInputDialog::getText(root, u"Sync with Server"_s,
                              u"Password of %1 for syncing with “%2”:"_s.arg(link.user, link.name),
                              QLineEdit::Password, {}, &given);
    if (!given) {
        sync_status->setText(u"Not synced: Sync with Server… to enter the password"_s);
        return;
    }
    sync->set_password(password);
    sync->sync_now();
}

void ChecklistApp::open_sync_dialog()
{
    const QFileInfo file(store->file_name());
    const QString name = file.fileName() == u"checklist.json"_s ? file.absoluteDir().dirName()
                                                                : file.completeBaseName();
    SyncDialog dialog(root, sync->link(), {}, name);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const SyncState::Link link = dialog.link();
    const QString password = dialog.password();
    sync->link_to(link, password);
    update_sync_actions();
    sync_status->setVisible(true);
    sync_password::write(keyring_key(link), password, this, [this](bool stored) {
        if (!stored)
            notice_bar->post(u"There is no keyring to keep the password in, so it will be asked "
                             "for each time the list opens."_s,
                             {}, {});
    });
}

void ChecklistApp::stop_syncing()
{
    const QMessageBox::StandardButton answer = QMessageBox::question(
        root, u"Stop Syncing"_s,
        u"Stop syncing this list with “%1”? The list and the task list both keep the items "
        "they have now."_s.arg(sync->link().name));
    if (answer != QMessageBox::Yes)
        return;
    const QString key = keyring_key(sync->link());
    if (!sync->unlink())
        return;
    sync_password::forget(key);
    update_sync_actions();
    sync_status->hide();
}
