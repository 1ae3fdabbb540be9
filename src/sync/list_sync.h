#pragma once

#include "sync/dav_client.h"
#include "sync/sync_run.h"
#include "sync/sync_state.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QHash>
#include <QLockFile>
#include <QObject>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

class Checklist;

// Keeps a list and its task list on a CalDAV server the same, both ways. It is another writer of
// the list, like the file store: what the server changed reaches the list through the list's own
// operations, and what the list changed goes out as conditional writes, each made on the version
// it was merged with. Nothing is deleted on either side unless the other side said so.
// This is the link, the schedule and the lock; each sync is a `SyncRun` of its own.
class ListSync : public QObject {
    Q_OBJECT

public:
    // Changes made within this time go out together, and reach the server within 2 s.
    static constexpr int gather_ms = 1500;
    static constexpr int every_ms = 60'000;

    ListSync(Checklist &list, const QString &list_file, QObject *parent = nullptr);
    ~ListSync() override;

    bool linked() const { return state.linked(); }
    const SyncState::Link &link() const { return state.link; }
    bool running() const { return run || waiting_for_state; }
    // The whole state is read; it is read beside the event loop as the list opens.
    bool state_read() const { return !loading; }
    const QString &status() const { return status_text; }

    // Links the list to a task list and syncs: the first sync merges the two.
    void link_to(const SyncState::Link &link, const QString &password);
    // Forgets the link; both sides keep what they hold. Only the window that syncs can.
    bool unlink();
    void set_password(const QString &password);
    // The timers and the window's own triggers start syncing; tests drive it by hand.
    void set_automatic(bool automatic);

    // Saves the list file. The sync state advances only after the list it describes is saved: a
    // state ahead of the file would read the file's older items as edits made here.
    void set_list_saver(std::function<QString()> save) { save_list = std::move(save); }

    void sync_now();
    // The answers to `task_list_emptied`: take the server's list as it is, or send the list's
    // items to it again as new.
    void take_server_list();
    void upload_again();
    // The answer to `task_list_gone`: the task list is made again, empty, and the list's items
    // go to it as new.
    void make_task_list_again();
    // Something changed the list: it goes out within `gather_ms`.
    void list_changed();

Q_SIGNALS:
    void status_changed(const QString &text);
    // The server changed the list; the window shows it and the store saves it. A long merge comes
    // a slice at a time.
    void list_updated();
    void told(const QString &text);
    // The server deleted these items, as the user last saw them; they can be put back.
    void deleted_there(const std::vector<PlacedItem> &items);
    void password_refused();
    // A complete listing found the task list empty, or holding none of the last sync's items
    // (`replaced`): nothing is changed on either side until the user answers.
    void task_list_emptied(bool replaced);
    // The task list is not on the server: nothing is synced until the user answers.
    void task_list_gone();
    void finished(bool ok);

private:
    void take_loaded();
    bool take_lock();
    void cancel_run();
    void run_ended(const SyncRun::Result &result);
    void set_status(const QString &text);
    void save_state_later(const SyncState &copy, std::function<void(const QString &)> then = {});
    void forget_last_sync();
    void read_state();
    void read_state_again(QHash<std::uint64_t, QString> links);
    void link_reserved();

    Checklist &list;
    const QString list_file;
    const QString state_path;
    std::pair<QDateTime, qint64> read_stamp; // the state file's, when it was read
    SyncState state;
    QFutureWatcher<SyncState> *loading = nullptr; // the whole state, while it is read
    bool waiting_for_state = false;               // a sync asked for while it is read
    DavClient client;
    std::unique_ptr<QLockFile> lock;
    QTimer soon;
    QTimer every;
    QTimer resume;
    QDateTime not_before; // the server asked to be left alone until then
    bool automatic = true;
    bool password_known = false; // from the keyring or the user, until then no sync
    bool asking = false;         // until the user answers about the task list
    bool take_emptied = false;   // the user's answer: the server's empty or new list is right
    bool make_list = false;      // the user's answer: the task list is made again
    bool again = false;
    std::function<QString()> save_list;
    // The state is written on a thread of its own, one write after the other.
    QThreadPool saver;
    SyncRun *run = nullptr;
    // The item each of the list's items is linked to, from one sync to the next.
    QHash<std::uint64_t, QString> uid_of;
    // Until the first sync links them all: the items an upload whose answer was lost may stand
    // for, linked as the state is read, before the user edits them.
    QHash<std::uint64_t, QString> reserved_for;
    QString status_text;
};
