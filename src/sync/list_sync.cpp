#include "sync/list_sync.h"
#include "model/checklist.h"
#include "sync/list_sync_parts.h"
#include "sync/multistatus.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLocale>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

using namespace Qt::StringLiterals;
using list_sync::new_uid;
using list_sync::quoted;
using list_sync::slice_ms;

namespace {

constexpr std::size_t fetch_batch_size = 100;
constexpr int most_pages = 1000;
// A lock file is written at once; one left empty this long was left by a killed process.
constexpr qint64 orphan_after_s = 10;
// About the fewest bytes an answer takes for an item: its href, status and ETag in a listing, and
// with its text when it is fetched.
constexpr qint64 listed_bytes = 150;
constexpr qint64 fetched_bytes = 300;

const QByteArray sync_body_start = R"(<?xml version="1.0" encoding="utf-8"?>)"
                                   R"(<d:sync-collection xmlns:d="DAV:"><d:sync-token>)";
const QByteArray sync_body_end =
    "</d:sync-token><d:sync-level>1</d:sync-level><d:prop><d:getetag/></d:prop>"
    "</d:sync-collection>";
const QByteArray all_items_query =
    R"(<?xml version="1.0" encoding="utf-8"?><c:calendar-query xmlns:d="DAV:")"
    R"( xmlns:c="urn:ietf:params:xml:ns:caldav"><d:prop><d:getetag/><c:calendar-data/></d:prop>)"
    R"(<c:filter><c:comp-filter name="VCALENDAR"><c:comp-filter name="VTODO"/></c:comp-filter>)"
    R"(</c:filter></c:calendar-query>)";

// Tells whether a file was written since: its time and size.
std::pair<QDateTime, qint64> stamp_of(const QString &path)
{
    const QFileInfo file(path);
    return {file.lastModified(), file.size()};
}

QByteArray xml_text(const QByteArray &text)
{
    return QString::fromUtf8(text).toHtmlEscaped().toUtf8();
}

// The locale's short form of a time of day; Qt's C locale would add the seconds.
QString clock_time(const QTime &time)
{
    const QLocale locale;
    return locale.language() == QLocale::C ? time.toString(u"HH:mm"_s)
                                           : locale.toString(time, QLocale::ShortFormat);
}

} // namespace

QString list_sync::new_uid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString list_sync::quoted(const QString &text)
{
    //: A task list's or an item's text quoted in a notice; use the language's quotation marks
    return ListSync::tr("\u201c%1\u201d").arg(text);
}

ListSync::ListSync(Checklist &list, const QString &list_file, QObject *parent)
    : QObject(parent)
    , list(list)
    , list_file(QFileInfo(list_file).absoluteFilePath())
    , state_path(SyncState::path_for(list_file))
    , read_stamp(stamp_of(state_path))
    , state(SyncState::load_head(state_path, list_file))
    , client(this)
{
    soon.setSingleShot(true);
    soon.setInterval(gather_ms);
    every.setInterval(every_ms);
    connect(&soon, &QTimer::timeout, this, &ListSync::sync_now);
    connect(&every, &QTimer::timeout, this, &ListSync::sync_now);
    saver.setMaxThreadCount(1);
    client.set_login(state.link.user, {});
    client.set_trusted_certificate(state.link.certificate);
    client.set_plain_http_allowed(state.link.plain_http);
    if (!linked())
        return;
    if (automatic)
        every.start();
    // The items of a long list's state take a tenth of a second to read: the window opens without
    // waiting for them, and a sync asked for meanwhile waits.
    loading = new QFutureWatcher<SyncState>(this);
    connect(loading, &QFutureWatcherBase::finished, this, [this] {
        take_loaded();
        if (phase == Phase::loading) {
            phase = Phase::idle;
            sync_now();
        }
    });
    loading->setFuture(QtConcurrent::run(&saver, &SyncState::load, state_path, list_file));
}

// Installs the state read beside the event loop, waiting for it if it is not read yet.
void ListSync::take_loaded()
{
    if (!loading)
        return;
    loading->waitForFinished();
    state = loading->future().takeResult();
    loading->deleteLater();
    loading = nullptr;
}

ListSync::~ListSync()
{
    saver.waitForDone();
}

void ListSync::set_automatic(bool on)
{
    automatic = on;
    if (!on) {
        soon.stop();
        every.stop();
    } else if (linked()) {
        every.start();
    }
}

void ListSync::link_to(const SyncState::Link &link, const QString &password)
{
    take_loaded();
    client.cancel_all();
    ++run;
    reader.reset();
    phase = Phase::idle;
    if (!take_lock()) {
        set_status(tr("Another window syncs this list."));
        return;
    }
    // Another task list, or the same one under another address: nothing known carries over, so
    // the first sync merges by text and removes nothing.
    if (link.collection != state.link.collection) {
        state = SyncState();
        uid_of.clear();
    }
    state.link = link;
    client.set_login(link.user, password);
    password_known = true;
    client.set_trusted_certificate(link.certificate);
    client.set_plain_http_allowed(link.plain_http);
    save_state_later();
    if (automatic)
        every.start();
    sync_now();
}

bool ListSync::unlink()
{
    take_loaded();
    // The window that syncs would write the link back.
    if (!take_lock()) {
        set_status(tr("Another window syncs this list: stop syncing there."));
        return false;
    }
    client.cancel_all();
    ++run;
    reader.reset();
    phase = Phase::idle;
    soon.stop();
    every.stop();
    state = SyncState();
    uid_of.clear();
    saver.waitForDone(); // a write under way would bring the file back
    QFile::remove(state_path);
    lock.reset();
    set_status({});
    return true;
}

void ListSync::set_password(const QString &password)
{
    client.set_login(state.link.user, password);
    password_known = true;
}

bool ListSync::take_lock()
{
    if (lock)
        return true;
    auto taken = std::make_unique<QLockFile>(state_path + u".lock"_s);
    taken->setStaleLockTime(0);
    QDir().mkpath(QFileInfo(state_path).absolutePath());
    if (!taken->tryLock(0)) {
        // A lock file that names no process is what a kill between its making and its writing
        // leaves; it would keep the list from syncing for good.
        qint64 pid = 0;
        QString host;
        QString program;
        const QFileInfo file(state_path + u".lock"_s);
        if (taken->getLockInfo(&pid, &host, &program) ||
            file.lastModified().secsTo(QDateTime::currentDateTime()) < orphan_after_s ||
            !taken->removeStaleLockFile() || !taken->tryLock(0))
            return false;
    }
    lock = std::move(taken);
    // Another window may have synced before this one took over. Read again only then: the state
    // of a long list takes a tenth of a second to read.
    if (!loading && stamp_of(state_path) != read_stamp)
        state = SyncState::load(state_path, list_file);
    return true;
}

void ListSync::list_changed()
{
    if (linked() && automatic && !soon.isActive())
        soon.start();
}

void ListSync::sync_now()
{
    // Asking without the password would be a failed login, which some servers answer by
    // locking the account for a while.
    if (!linked() || !password_known)
        return;
    if (running()) {
        again = true;
        return;
    }
    if (!take_lock()) {
        set_status(tr("Another window syncs this list."));
        return;
    }
    if (loading) {
        phase = Phase::loading;
        return;
    }
    soon.stop();
    again = false;
    first_sync = state.entries.empty() && state.sync_token.isEmpty();
    listed.clear();
    href_at.clear();
    removed.clear();
    to_fetch.clear();
    server.clear();
    uid_at.clear();
    writes.clear();
    write_failure.clear();
    refused = false;
    merged_anew = false;
    pages = 0;
    ++run;
    phase = Phase::listing;
    if (state.entries.empty())
        fetch_everything();
    else
        list_changes(state.sync_token.isEmpty());
}

void ListSync::read_in_slices(std::shared_ptr<QIODevice> answer, qint64 bytes_per_item,
                              std::function<void(const multistatus::Response &)> each,
                              std::function<void(bool, const QByteArray &)> then)
{
    // The answer's length tells roughly how many items it names. Tables that grow as they fill
    // pause for milliseconds each time they do on a long answer; room made at once costs little.
    const qsizetype most = answer ? qsizetype(answer->bytesAvailable() / bytes_per_item) : 0;
    const auto make_room = [most](auto &table) {
        if (table.capacity() < table.size() + most)
            table.reserve(table.size() + most);
    };
    make_room(listed);
    make_room(href_at);
    make_room(uid_at);
    make_room(server);
    reader = std::make_unique<multistatus::Reader>(std::move(answer));
    each_response = std::move(each);
    after_reading = std::move(then);
    read_slice();
}

void ListSync::read_slice()
{
    if (!reader)
        return;
    QElapsedTimer slice;
    slice.start();
    while (slice.elapsed() < slice_ms) {
        std::optional<multistatus::Response> response = reader->next();
        if (!response) {
            // What comes next works on all that was read, in a turn of its own.
            later([ok = reader->ok(), token = reader->sync_token(),
                   then = std::move(after_reading)] { then(ok, token); });
            reader.reset();
            return;
        }
        each_response(*response);
    }
    later([this] { read_slice(); });
}

// A first sync fetches everything in one calendar-query, several times faster than asking for
// each item. It takes no sync token: on some servers reading one costs as much as all the items,
// so the next sync, which has time, lists the task list whole and gets one then.
void ListSync::fetch_everything()
{
    complete_listing = true;
    phase = Phase::fetching;
    client.report(QUrl(state.link.collection), 1, all_items_query,
                  [this](const DavClient::Reply &reply) {
                      if (phase != Phase::fetching)
                          return;
                      if (reply.status != 207 || reply.redirected)
                          return fail(reply);
                      take_items(reply, [this] { merge_and_apply(); });
                  });
}

void ListSync::take_items(const DavClient::Reply &reply, std::function<void()> then)
{
    read_in_slices(
        reply.multistatus, fetched_bytes,
        [this](const multistatus::Response &response) { take_item(response); },
        [this, then = std::move(then)](bool ok, const QByteArray &) {
            if (!ok)
                return finish(false, tr("The server's answer could not be read."));
            then();
        });
}

void ListSync::take_item(const multistatus::Response &response)
{
    if (response.status == 404 || response.calendar_data.isEmpty())
        return; // gone since the listing: the next listing says so for sure
    const std::optional<vtodo::Todo> todo = vtodo::read(response.calendar_data);
    if (!todo)
        return; // not an item: an event, or text that does not read
    const QString key = key_of(response.href);
    server.insert(todo->uid, {response.href, response.etag, response.calendar_data, todo->fields});
    uid_at.insert(key, todo->uid);
    listed.insert(key, response.etag);
    href_at.insert(key, response.href);
}

QUrl ListSync::url_of(const QString &href) const
{
    return QUrl(state.link.collection).resolved(QUrl(href));
}

QString ListSync::key_of(const QString &href) const
{
    return key_in(state.link.collection, href);
}

// The item's path, decoded, as a key that does not depend on how the server wrote it.
QString ListSync::key_in(const QString &collection, const QString &href)
{
    // Servers write paths, mostly plain ones; resolving each of ten thousand as a URL took as long
    // as the rest, and decoding them 10 ms.
    const bool path_written = href.startsWith(u'/');
    if (path_written && !href.contains(u'%') && !href.endsWith(u'/'))
        return href;
    QString path = path_written ? QUrl::fromPercentEncoding(href.toUtf8())
                                : QUrl(collection).resolved(QUrl(href)).path(QUrl::FullyDecoded);
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}

// RFC 6578: changes since the token, or everything with no token; a 507 for the collection means
// the answer was cut short and the token it gave goes on from there.
void ListSync::list_changes(bool complete)
{
    complete_listing = complete;
    const QByteArray token = complete && pages == 0 ? QByteArray() : state.sync_token;
    const QByteArray from = pages == 0 ? token : new_token;
    client.report(QUrl(state.link.collection), 0, sync_body_start + xml_text(from) + sync_body_end,
                  [this](const DavClient::Reply &reply) {
                      if (phase != Phase::listing)
                          return;
                      if (reply.status == 403 || reply.status == 409 ||
                          (reply.status == 400 && pages == 0 && !complete_listing)) {
                          // The server no longer knows the last sync: the collection was
                          // replaced, or its history expired. Nothing known of it can tell a
                          // deletion now, so the two sides are merged as at a first sync.
                          if (!complete_listing) {
                              state.entries.clear();
                              uid_of.clear();
                              merged_anew = true;
                              state_changed = true;
                              listed.clear();
                              removed.clear();
                              fetch_everything();
                          } else {
                              list_by_propfind();
                          }
                          return;
                      }
                      if (reply.status == 501 || reply.status == 405 || reply.status == 400 ||
                          reply.status == 415) {
                          list_by_propfind();
                          return;
                      }
                      if (reply.status != 207 || reply.redirected)
                          return fail(reply);
                      const QString own = key_of(state.link.collection);
                      auto cut_short = std::make_shared<bool>(false);
                      read_in_slices(
                          reply.multistatus, listed_bytes,
                          [this, own, cut_short](const multistatus::Response &response) {
                              const QString key = key_of(response.href);
                              if (key == own) {
                                  *cut_short |= response.status == 507;
                              } else if (response.status == 404) {
                                  removed.insert(key);
                                  listed.remove(key);
                              } else if (!response.etag.isEmpty()) {
                                  listed.insert(key, response.etag);
                                  href_at.insert(key, response.href);
                                  removed.remove(key);
                              }
                          },
                          [this, cut_short](bool ok, const QByteArray &token) {
                              if (!ok)
                                  return finish(false,
                                                tr("The server's answer could not be read."));
                              new_token = token;
                              if (*cut_short) {
                                  // Cut short without a token to go on from: nothing to trust.
                                  if (new_token.isEmpty() || ++pages >= most_pages)
                                      return finish(false, tr("The server cut its answer short."));
                                  return list_changes(complete_listing);
                              }
                              fetch_changed();
                          });
                  });
}

// Servers without sync-collection: every member's ETag, compared with what is known.
void ListSync::list_by_propfind()
{
    complete_listing = true;
    new_token.clear();
    listed.clear();
    removed.clear();
    client.propfind(QUrl(state.link.collection), 1, "<d:getetag/><d:resourcetype/>",
                    [this](const DavClient::Reply &reply) {
                        if (phase != Phase::listing)
                            return;
                        if (reply.status != 207 || reply.redirected)
                            return fail(reply);
                        const QString own = key_of(state.link.collection);
                        auto has_own = std::make_shared<bool>(false);
                        read_in_slices(
                            reply.multistatus, listed_bytes,
                            [this, own, has_own](const multistatus::Response &response) {
                                const QString key = key_of(response.href);
                                if (key == own) {
                                    *has_own = true;
                                } else if (!response.collection && !response.etag.isEmpty()) {
                                    listed.insert(key, response.etag);
                                    href_at.insert(key, response.href);
                                }
                            },
                            [this, has_own](bool ok, const QByteArray &) {
                                // Only a listing that is surely of this collection is complete.
                                if (!ok || !*has_own)
                                    return finish(false,
                                                  tr("The server's answer could not be read."));
                                fetch_changed();
                            });
                    });
}

void ListSync::fetch_changed()
{
    phase = Phase::fetching;
    auto *watcher = new QFutureWatcher<Changes>(this);
    connect(watcher, &QFutureWatcher<Changes>::finished, this, [this, watcher, listing = run] {
        watcher->deleteLater();
        if (listing != run || phase != Phase::fetching)
            return;
        Changes changes = watcher->future().takeResult();
        if (changes.anew) {
            state.entries.clear();
            uid_of.clear();
            merged_anew = true;
            state_changed = true;
        }
        removed.unite(changes.removed);
        to_fetch = std::move(changes.to_fetch);
        fetched_up_to = 0;
        fetch_batch();
    });
    watcher->setFuture(QtConcurrent::run(&ListSync::changes_of, state.entries, listed,
                                         complete_listing, state.link.collection));
}

// Beside the event loop: for ten thousand items this took 12 ms.
ListSync::Changes ListSync::changes_of(const QList<SyncState::Entry> &entries,
                                       const QHash<QString, QByteArray> &listed, bool complete,
                                       const QString &collection)
{
    Changes changes;
    QHash<QString, const SyncState::Entry *> known;
    known.reserve(entries.size());
    for (const SyncState::Entry &entry : entries)
        known.insert(key_in(collection, entry.href), &entry);
    // A whole listing that shares no item with the last sync is of another collection under the
    // same address: nothing known of the old one can tell a deletion, so the two sides are merged
    // as at a first sync.
    if (complete && !known.isEmpty() &&
        std::none_of(known.keyBegin(), known.keyEnd(),
                     [&](const QString &key) { return listed.contains(key); })) {
        known.clear();
        changes.anew = true;
    }
    // An empty listing of a list that had items is more likely an error than a deletion of all.
    if (complete && !listed.isEmpty())
        for (auto entry = known.cbegin(); entry != known.cend(); ++entry)
            if (!listed.contains(entry.key()))
                changes.removed.insert(entry.key());
    for (auto item = listed.cbegin(); item != listed.cend(); ++item) {
        const auto was = known.constFind(item.key());
        if (was == known.cend() || (*was)->etag != item.value())
            changes.to_fetch.push_back(item.key());
    }
    return changes;
}

void ListSync::fetch_batch()
{
    if (fetched_up_to >= to_fetch.size()) {
        merge_and_apply();
        return;
    }
    const std::size_t end = std::min(to_fetch.size(), fetched_up_to + fetch_batch_size);
    QByteArray body =
        R"(<?xml version="1.0" encoding="utf-8"?>)"
        R"(<c:calendar-multiget xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">)"
        "<d:prop><d:getetag/><c:calendar-data/></d:prop>";
    for (std::size_t at = fetched_up_to; at < end; ++at)
        body += "<d:href>" + xml_text(href_at.value(to_fetch[at]).toUtf8()) + "</d:href>";
    body += "</c:calendar-multiget>";
    fetched_up_to = end;
    client.report(QUrl(state.link.collection), 1, body, [this](const DavClient::Reply &reply) {
        if (phase != Phase::fetching)
            return;
        if (reply.status != 207)
            return fail(reply);
        take_items(reply, [this] { fetch_batch(); });
    });
}

void ListSync::finish(bool ok, const QString &failure)
{
    phase = Phase::idle;
    // The base follows the list's order, for the next sync to tell who moved what.
    QHash<QString, int> row_of_uid;
    row_of_uid.reserve(uid_of.size());
    for (auto item = uid_of.cbegin(); item != uid_of.cend(); ++item)
        row_of_uid.insert(item.value(), list.row_of(item.key()));
    const QList<SyncState::Entry> &entries = state.entries;
    std::vector<std::pair<int, qsizetype>> ranks;
    ranks.reserve(std::size_t(entries.size()));
    for (qsizetype at = 0; at < entries.size(); ++at)
        if (!entries[at].uid.isEmpty())
            ranks.emplace_back(row_of_uid.value(entries[at].uid, INT_MAX), at);
    const auto by_rank = [](const auto &a, const auto &b) { return a.first < b.first; };
    // Mostly in that order already, and then left as they are.
    if (qsizetype(ranks.size()) != entries.size() ||
        !std::is_sorted(ranks.begin(), ranks.end(), by_rank)) {
        std::stable_sort(ranks.begin(), ranks.end(), by_rank);
        QList<SyncState::Entry> in_order;
        in_order.reserve(qsizetype(ranks.size()));
        for (const auto &[rank, at] : ranks)
            in_order.push_back(entries[at]);
        state.entries = std::move(in_order);
        state_changed = true;
    }
    entry_at.clear();
    const auto report = [this, ok, failure](const QString &saving) {
        if (!linked())
            return;
        if (ok && saving.isEmpty()) {
            //: The status line; %1 is the quoted task list, %2 the time of day
            set_status(tr("Synced with %1 at %2")
                           .arg(quoted(state.link.name), clock_time(QTime::currentTime())));
        } else if (refused) {
            set_status(tr("The server refused the password: Sync with Server… to enter it again"));
            Q_EMIT password_refused();
        } else {
            //: %1 says why, in a sentence of its own
            set_status(failure.isEmpty() ? tr("The sync state could not be kept: %1").arg(saving)
                                         //: %1 says what went wrong, in a sentence of its own
                                         : tr("Sync incomplete: %1").arg(failure));
        }
        Q_EMIT finished(ok && saving.isEmpty());
        if (again)
            sync_now();
    };
    // A sync that changed nothing writes nothing: the state of a long list is megabytes.
    if (state_changed)
        save_state_later(report);
    else
        report({});
}

void ListSync::fail(const DavClient::Reply &reply)
{
    QString failure;
    if (reply.status == 401) {
        refused = true;
    } else if (!reply.certificate.isEmpty()) {
        set_status(
            tr("The server's certificate could not be verified: Sync with Server… to check it"));
        phase = Phase::idle;
        Q_EMIT finished(false);
        return;
    } else if (reply.status == 0 && !reply.too_large) {
        const int waiting = waiting_changes();
        phase = Phase::idle;
        set_status(waiting == 0 ? tr("Offline: no changes wait")
                                : tr("Offline: %Ln change(s) wait(s)", nullptr, waiting));
        Q_EMIT finished(false);
        return;
    } else if (reply.too_large) {
        failure = reply.error;
    } else {
        failure =
            reply.redirected
                ? tr("The task list has moved to %1; link it again.").arg(reply.url.toString())
                : tr("The server answered %1.").arg(reply.status);
    }
    writes.clear();
    finish(false, failure);
}

// What the list holds that the last sync did not send.
int ListSync::waiting_changes() const
{
    std::vector<merge::Synced> base;
    for (const SyncState::Entry &entry : state.entries)
        base.push_back({entry.uid, entry.fields});
    std::vector<merge::Local> local;
    for (const ItemRecord &record : list.items())
        local.push_back({record.id, {}, record.text, record.checked});
    merge::link(base, local);
    QHash<QString, const vtodo::Fields *> fields;
    for (const merge::Synced &item : base)
        fields.insert(item.uid, &item.fields);
    int waiting = 0;
    QSet<QString> seen;
    for (const merge::Local &item : local) {
        const auto was = fields.constFind(item.uid);
        if (was == fields.cend() || (*was)->text != item.text || (*was)->done != item.done)
            ++waiting;
        seen.insert(item.uid);
    }
    for (const merge::Synced &item : base)
        waiting += seen.contains(item.uid) ? 0 : 1;
    return waiting;
}

// In a later turn, once what waits there has run: a zero timer lets input and painting go first,
// where a queued call would run before them. Dropped if the sync has moved on.
void ListSync::later(std::function<void()> step)
{
    auto *turn = new QTimer(this);
    turn->setSingleShot(true);
    connect(turn, &QTimer::timeout, this, [this, turn, step = std::move(step), started = run] {
        turn->deleteLater();
        if (started == run)
            step();
    });
    turn->start(0);
}

void ListSync::set_status(const QString &text)
{
    status_text = text;
    Q_EMIT status_changed(text);
}

void ListSync::save_state_later(std::function<void(const QString &)> then)
{
    state_changed = false;
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [watcher, then] {
        watcher->deleteLater();
        if (then)
            then(watcher->result());
    });
    watcher->setFuture(
        QtConcurrent::run(&saver, [copy = state, path = state_path, file = list_file] {
            return copy.save(path, file);
        }));
}
