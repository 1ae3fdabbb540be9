#pragma once

#include "model/checklist.h"
#include "sync/dav_client.h"
#include "sync/merge.h"
#include "sync/sync_state.h"

#include <QHash>
#include <QObject>
#include <QSet>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;
namespace multistatus {
class Reader;
struct Response;
} // namespace multistatus

// One sync, from the listing to the saved state. What it learns lives and dies with it; it ends
// once, in `end`, with one of its named endings, and the state it leaves is the one to keep.
class SyncRun : public QObject {
    Q_OBJECT

public:
    enum class Ending {
        synced,
        failed,           // `failure` says why
        password_refused, // nothing more is sent until a new password
        busy,             // the server asked to be left alone for `retry_after_s`
        offline,
        certificate,   // the server's certificate is not trusted
        emptied,       // a complete listing is empty or holds none of the last sync's items
        gone,          // the task list itself is not there
        list_not_saved // the state stays the last sync's
    };
    struct Result {
        Result(Ending ending = Ending::synced, const QString &failure = {})
            : ending(ending)
            , failure(failure)
        {
        }
        Ending ending;
        QString failure;
        bool replaced = false; // emptied, but holding other items
        int retry_after_s = -1;
        int waiting = 0;       // offline: changes that wait
        QStringList left_out;  // synced: the server's items that do not read, by file
        QStringList doubled;   // synced: the server's items that share a UID, by file
        QString state_failure; // the state could not be written
        bool ok() const { return ending == Ending::synced && state_failure.isEmpty(); }
    };
    // What a run works with and does not own.
    struct Context {
        Checklist &list;
        DavClient &client;
        std::function<QString()> save_list; // the list file: empty, or why it failed
        std::function<void(const SyncState &, std::function<void(const QString &)>)> save_state;
    };

    // Where a run starts from, handed over whole: it works on its own copies and hands back the
    // state and the links at its one end.
    struct Start {
        SyncState state;
        QHash<std::uint64_t, QString> linked; // the list's items linked to the server's, by id
        // Before a session's first sync: items whose upload may have reached the server, linked to
        // their reserved UIDs when the state was read.
        QHash<std::uint64_t, QString> reserved_for;
        bool take_emptied = false; // the user said the server's empty or new task list is right
        bool make_list = false;    // the task list is made again first
    };

    SyncRun(const Context &context, Start start, QObject *parent = nullptr);
    ~SyncRun() override;

    void start();
    // What the run hands back once it ended, unless the list could not be saved.
    SyncState take_state() { return std::move(state); }
    QHash<std::uint64_t, QString> take_links() { return std::move(linked); }
    // The list and the state were saved together before the end: what a cancelled run leaves.
    bool saved_midway() const { return midway; }
    // The list's items linked to the state's as a session's first sync links them: by text and
    // place, then to the UIDs reserved for uploads, by text.
    static std::vector<merge::Local> linked_by_text(const SyncState &state, const Checklist &list);

Q_SIGNALS:
    void list_updated();
    void told(const QString &text);
    // The server deleted these items, which were in the list as the user last saw them.
    void deleted_there(const std::vector<PlacedItem> &items);
    void ended(const SyncRun::Result &result);

private:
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
        // A recurring task ticked: it moves on to this occurrence, and stays open.
        std::optional<vtodo::Occurrence> comes_back;
    };
    // A merge takes what it needs to the thread it runs on, copied cheaply.
    struct Merging {
        QList<SyncState::Entry> entries; // the last sync's
        QHash<QString, ServerItem> server;
        QSet<QString> removed;
        QHash<QString, QString> uid_at;
        QSet<QString> left_alone; // UIDs no write may touch
        QHash<QString, QString> reserved;
        QList<SyncState::Entry> last_known;
        QString collection;
        bool known_by_id = false; // the list's items are linked by id, as after a sync
        std::vector<merge::Local> local;
    };
    // The outcome, with the sync state and the writes that follow from it. Moved, never copied,
    // out of the thread: every member moves without throwing.
    struct Merged {
        merge::Outcome outcome;
        QHash<std::uint64_t, std::pair<QString, bool>> seen; // the list as merged: text and tick
        QHash<std::uint64_t, QString> leaving; // the list's items the merge takes out: their UIDs
        QList<SyncState::Entry> entries;
        QHash<QString, std::size_t> entry_at;
        QHash<QString, QString> reserved;
        QList<SyncState::Entry> last_known; // of the items made again
        std::vector<Write> writes;
        bool entries_changed = false;
    };
    // What a listing means against the last sync.
    struct Changes {
        bool emptied = false;  // the listing is empty, or shares no item with the last sync
        bool replaced = false; // ... and is not empty
        QSet<QString> removed;
        std::vector<QString> to_fetch;
    };

    // Listing and fetching.
    void make_task_list();
    void list_changes(bool complete);
    void list_by_propfind();
    void fetch_everything();
    void fetch_changed();
    void fetch_batch();
    void take_items(const DavClient::Reply &reply, std::function<void()> then);
    void take_item(const multistatus::Response &response);
    void read_in_slices(std::shared_ptr<QIODevice> answer, qint64 bytes_per_item,
                        std::function<void(const multistatus::Response &)> each,
                        std::function<void(bool ok, const QByteArray &token)> then);
    void read_slice();
    static Changes changes_of(const QList<SyncState::Entry> &entries,
                              const QHash<QString, QByteArray> &listed,
                              const QSet<QString> &reported_removed, bool complete,
                              bool take_emptied, const QString &collection);

    // Merging.
    void merge_and_apply();
    static Merged merge_apart(Merging in);
    static void lay_out_writes(const Merging &in, Merged &out);
    void merged(Merged merged);
    void apply_slice();
    bool place_in_order();
    void tell_merged();

    // Writing.
    void start_writes();
    void write_next();
    void send(Write write);
    void written(Write write, const DavClient::Reply &reply);
    void read_back(Write write);
    void refetch(Write write);
    void merge_again(Write write, const ServerItem &now);
    void merge_deleted(Write write);
    void keep_entry(const QString &uid, const ServerItem &item);
    void drop_entry(const QString &uid);
    void stop(const DavClient::Reply &reply);
    void note_failure(const QString &failure);
    static QString failure_of(const DavClient::Reply &reply, const Write &write);
    void checkpoint(std::function<void(const QString &)> then = {});
    void move_on(Write &write);
    bool made_anew(Write &write, const DavClient::Reply &reply);

    void fail(const DavClient::Reply &reply);
    void end(Result result);
    bool list_saved();
    void order_entries();
    int waiting_changes() const;
    void later(std::function<void()> step);
    void list_changed();
    QUrl url_of(const QString &href) const;
    QString href_of(const Write &write) const;
    QString key_of(const QString &href) const;
    static QString key_in(const QString &collection, const QString &href);

    Checklist &list;
    DavClient &client;
    const std::function<QString()> save_list;
    const std::function<void(const SyncState &, std::function<void(const QString &)>)> save_state;
    SyncState state;
    QHash<std::uint64_t, QString> linked; // the list's items linked to the server's, by id
    const QHash<std::uint64_t, QString> reserved_for;
    const bool take_emptied;
    const bool make_list;
    const bool first_sync;
    bool midway = false;
    bool ending = false;

    // What the listing learns.
    struct Listing {
        bool complete = false; // the whole task list, not a token's report
        int pages = 0;         // of a report cut short
        QByteArray new_token;
        QHash<QString, QByteArray> listed; // href key -> ETag
        QHash<QString, QString> href_at;   // href key -> the href as the server wrote it
        QSet<QString> removed;             // href keys
        std::vector<QString> to_fetch;
        std::size_t fetched_up_to = 0;
        QSet<QString> answered;           // href keys the fetch answered for
        QHash<QString, ServerItem> items; // by UID
        QHash<QString, QString> uid_at;   // href key -> UID
        QSet<QString> twice;              // UIDs the server holds more than once
        QStringList left_out;             // the files of the server's items that do not read
        QStringList doubled;              // the files of the server's items that share a UID
    } listing;
    // A long answer is read a slice per turn of the event loop.
    std::unique_ptr<multistatus::Reader> reader;
    std::function<void(const multistatus::Response &)> each_response;
    std::function<void(bool, const QByteArray &)> after_reading;

    // The merge, reaching the list a slice at a time.
    Merged merged_now;
    std::size_t next_row = 0;              // the outcome's next row
    std::vector<std::uint64_t> order;      // the list's items in the outcome's order
    QHash<std::uint64_t, QString> linking; // becomes `linked` once the whole outcome is in
    QSet<QString> stale;                   // items the user changed meanwhile, by UID

    // What the writes do.
    struct Writing {
        std::deque<Write> queue;
        int in_flight = 0;
        int unsaved = 0; // answers since the state was last kept
        QString failure;
        std::optional<Result> stopped; // nothing more is sent: the password refused, or busy
    } writing;
    QHash<QString, std::size_t> entry_at; // UID -> index in state.entries

    bool state_changed = false; // since the state was last written
    bool list_touched = false;  // the run changed the list since it was last saved
    QString save_failure;
};
