#pragma once

#include "sync/dav_client.h"
#include "sync/merge.h"
#include "sync/sync_state.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QHash>
#include <QLockFile>
#include <QObject>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class Checklist;
class QIODevice;
namespace multistatus {
class Reader;
struct Response;
} // namespace multistatus

// Keeps a list and its task list on a CalDAV server the same, both ways. It is another writer of
// the list, like the file store: what the server changed reaches the list through the list's own
// operations, and what the list changed goes out as conditional writes, each made on the version
// it was merged with. Nothing is deleted on either side unless the other side said so.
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
    bool running() const { return phase != Phase::idle; }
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
    // Something changed the list: it goes out within `gather_ms`.
    void list_changed();

Q_SIGNALS:
    void status_changed(const QString &text);
    // The server changed the list; the window shows it and the store saves it. A long merge comes
    // a slice at a time.
    void list_updated();
    void told(const QString &text);
    void password_refused();
    // A complete listing found the task list empty, or holding none of the last sync's items
    // (`replaced`): nothing is changed on either side until the user answers.
    void task_list_emptied(bool replaced);
    void finished(bool ok);

private:
    enum class Phase { idle, loading, listing, fetching, merging, writing };

    struct ServerItem {
        QString href;
        QByteArray etag;
        QByteArray ics;
        vtodo::Fields fields;
    };
    struct Write {
        enum class Kind { create, update, remove } kind = Kind::create;
        QString uid;
        std::optional<std::uint64_t> id; // the list's item
        vtodo::Fields fields;            // what the server should hold
        vtodo::Fields base;              // what both held at the last sync
        ServerItem server;               // the version the write is made on
        QByteArray body;                 // what was sent
        int tries = 0;
    };

    // A merge takes what it needs to the thread it runs on, copied cheaply: the list as it is, and
    // the sync's own findings.
    struct Merging {
        QList<SyncState::Entry> entries; // the last sync's
        QHash<QString, ServerItem> server;
        QSet<QString> removed;
        QHash<QString, QString> uid_at;
        QHash<QString, QString> reserved;
        QString collection;
        bool known_by_id = false; // the list's items are linked by id, as within a run
        std::vector<merge::Local> local;
    };
    // The outcome, with the sync state and the writes that follow from it. Moved, never copied,
    // out of the thread: every member moves without throwing.
    struct Merged {
        merge::Outcome outcome;
        QHash<std::uint64_t, std::pair<QString, bool>> seen; // the list as merged: text and tick
        QList<SyncState::Entry> entries;
        QHash<QString, std::size_t> entry_at;
        QHash<QString, QString> reserved;
        std::vector<Write> writes;
        bool entries_changed = false;
    };
    static Merged merge_apart(Merging in);
    // What a listing means against the last sync.
    struct Changes {
        bool emptied = false;  // the listing is empty, or shares no item with the last sync
        bool replaced = false; // ... and is not empty
        QSet<QString> removed;
        std::vector<QString> to_fetch;
    };
    static Changes changes_of(const QList<SyncState::Entry> &entries,
                              const QHash<QString, QByteArray> &listed, bool complete,
                              bool take_emptied, const QString &collection);
    static void lay_out_writes(const Merging &in, Merged &out);

    void take_loaded();
    bool take_lock();
    void read_in_slices(std::shared_ptr<QIODevice> answer, qint64 bytes_per_item,
                        std::function<void(const multistatus::Response &)> each,
                        std::function<void(bool ok, const QByteArray &token)> then);
    void read_slice();
    void fetch_everything();
    void take_items(const DavClient::Reply &reply, std::function<void()> then);
    void take_item(const multistatus::Response &response);
    void merged(Merged merged);
    void list_changes(bool complete);
    void list_by_propfind();
    void fetch_changed();
    void fetch_batch();
    void merge_and_apply();
    void apply_slice();
    bool place_in_order();
    void tell_merged();
    void start_writes(Merged &merged, const QSet<QString> &stale);
    void write_next();
    void send(Write write);
    void written(Write write, const DavClient::Reply &reply);
    void send_again_as_new(Write write);
    void refetch(Write write);
    void merge_again(Write write, const ServerItem &now);
    void keep_entry(const QString &uid, const ServerItem &item);
    void drop_entry(const QString &uid);
    void finish(bool ok, const QString &failure = {});
    void fail(const DavClient::Reply &reply);
    void later(std::function<void()> step);
    void set_status(const QString &text);
    int waiting_changes() const;
    QUrl url_of(const QString &href) const;
    QString href_of(const Write &write) const;
    QString key_of(const QString &href) const;
    static QString key_in(const QString &collection, const QString &href);
    void save_state_later(std::function<void(const QString &failure)> then = {});
    bool list_saved();

    Checklist &list;
    const QString list_file;
    const QString state_path;
    std::pair<QDateTime, qint64> read_stamp; // the state file's, when it was read
    SyncState state;
    QFutureWatcher<SyncState> *loading = nullptr; // the whole state, while it is read
    DavClient client;
    std::unique_ptr<QLockFile> lock;
    QTimer soon;
    QTimer every;
    QDateTime not_before; // the server asked to be left alone until then
    bool automatic = true;
    bool password_known = false; // from the keyring or the user, until then no sync
    std::function<QString()> save_list;

    Phase phase = Phase::idle;
    quint64 run = 0; // counts syncs, so that an answer to an earlier one is known
    // A long answer is read a slice per turn of the event loop.
    std::unique_ptr<multistatus::Reader> reader;
    std::function<void(const multistatus::Response &)> each_response;
    std::function<void(bool, const QByteArray &)> after_reading;
    // The state is written on a thread of its own, one write after the other.
    QThreadPool saver;
    // The merge reaches the list a slice at a time.
    struct Applying {
        Merged merged;
        std::size_t next = 0;               // the outcome's next row
        std::vector<std::uint64_t> order;   // the list's items in the outcome's order
        QHash<std::uint64_t, QString> uids; // becomes `uid_of` once the whole outcome is in
        QSet<QString> stale;                // items the user changed meanwhile, by UID
    } applying;
    bool again = false;
    bool first_sync = false;
    QString status_text;

    // One sync's findings.
    SyncState at_start;        // what the last sync left, kept should the list fail to save
    bool list_touched = false; // the sync changed the list since it was last saved
    QString save_failure;
    bool complete_listing = false;
    int pages = 0;
    QByteArray new_token;
    QHash<QString, QByteArray> listed; // href key -> ETag
    QHash<QString, QString> href_at;   // href key -> the href as the server wrote it
    QSet<QString> removed;             // href keys
    std::vector<QString> to_fetch;
    std::size_t fetched_up_to = 0;
    QHash<QString, ServerItem> server; // by UID, after the listing
    QHash<QString, QString> uid_at;    // href key -> UID
    QStringList unreadable_items;      // file names of items whose text does not read
    std::deque<Write> writes;
    int in_flight = 0;
    QString write_failure;
    bool refused = false;       // the server refused the password
    bool asking = false;        // until the user answers `task_list_emptied`
    bool take_emptied = false;  // the user's answer: the server's empty or new list is right
    bool state_changed = false; // since the state was last written
    int unsaved_writes = 0;

    // The item each of the list's items was linked to, for this run.
    QHash<std::uint64_t, QString> uid_of;
    QHash<QString, std::size_t> entry_at; // UID -> index in state.entries
};
