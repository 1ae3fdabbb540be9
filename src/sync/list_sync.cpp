#include "sync/list_sync.h"
#include "model/checklist.h"
#include "sync/multistatus.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

constexpr std::size_t fetch_batch_size = 100;
constexpr int most_in_flight = 6;
constexpr int most_tries = 3;
constexpr int most_pages = 1000;
// While writing, the state is saved after this many answers, so that a kill repeats little.
constexpr int save_every = 50;
// A lock file is written at once; one left empty this long was left by a killed process.
constexpr qint64 orphan_after_s = 10;
// How long a slice of work may hold the event loop.
constexpr qint64 slice_ms = 4;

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
const QString unreadable = QStringLiteral("The server's answer could not be read.");

QString new_uid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QByteArray xml_text(const QByteArray &text)
{
    return QString::fromUtf8(text).toHtmlEscaped().toUtf8();
}

QString quoted(const QString &text)
{
    return u"“"_s + text + u"”"_s;
}

} // namespace

ListSync::ListSync(Checklist &list, const QString &list_file, QObject *parent)
    : QObject(parent)
    , list(list)
    , list_file(QFileInfo(list_file).absoluteFilePath())
    , state_path(SyncState::path_for(list_file))
    , state(SyncState::load(state_path, list_file))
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
    if (linked() && automatic)
        every.start();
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
    client.cancel_all();
    ++run;
    reader.reset();
    phase = Phase::idle;
    if (!take_lock()) {
        set_status(u"Another window syncs this list."_s);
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
    client.set_trusted_certificate(link.certificate);
    client.set_plain_http_allowed(link.plain_http);
    save_state_later();
    if (automatic)
        every.start();
    sync_now();
}

bool ListSync::unlink()
{
    // The window that syncs would write the link back.
    if (!take_lock()) {
        set_status(u"Another window syncs this list: stop syncing there."_s);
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
    // Another window may have synced before this one took over.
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
    if (!linked())
        return;
    if (running()) {
        again = true;
        return;
    }
    if (!take_lock()) {
        set_status(u"Another window syncs this list."_s);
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

void ListSync::read_in_slices(const QByteArray &body,
                              std::function<void(const multistatus::Response &)> each,
                              std::function<void(bool, const QByteArray &)> then)
{
    reader = std::make_unique<multistatus::Reader>(body);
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
            const bool ok = reader->ok();
            const QByteArray token = reader->sync_token();
            reader.reset();
            after_reading(ok, token);
            return;
        }
        each_response(*response);
    }
    QTimer::singleShot(0, this, &ListSync::read_slice);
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
        reply.body, [this](const multistatus::Response &response) { take_item(response); },
        [this, then = std::move(then)](bool ok, const QByteArray &) {
            if (!ok)
                return finish(false, unreadable);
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
    // Servers write paths; resolving each of ten thousand as a URL took as long as the rest.
    QString path = href.startsWith(u'/') ? QUrl::fromPercentEncoding(href.toUtf8())
                                         : url_of(href).path(QUrl::FullyDecoded);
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
                          reply.body,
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
                                  return finish(false, unreadable);
                              new_token = token;
                              if (*cut_short) {
                                  // Cut short without a token to go on from: nothing to trust.
                                  if (new_token.isEmpty() || ++pages >= most_pages)
                                      return finish(false, u"The server cut its answer short."_s);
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
                        const multistatus::Answer answer = multistatus::read(reply.body);
                        const QString own = key_of(state.link.collection);
                        const bool has_own = std::any_of(
                            answer.responses.begin(), answer.responses.end(),
                            [&](const auto &response) { return key_of(response.href) == own; });
                        // Only a listing that is surely of this collection is complete.
                        if (reply.status != 207 || !answer.ok || reply.redirected || !has_own) {
                            fail(reply);
                            return;
                        }
                        for (const multistatus::Response &response : answer.responses)
                            if (key_of(response.href) != own && !response.collection &&
                                !response.etag.isEmpty()) {
                                listed.insert(key_of(response.href), response.etag);
                                href_at.insert(key_of(response.href), response.href);
                            }
                        fetch_changed();
                    });
}

void ListSync::fetch_changed()
{
    phase = Phase::fetching;
    QHash<QString, const SyncState::Entry *> known;
    for (const SyncState::Entry &entry : state.entries)
        known.insert(key_of(entry.href), &entry);
    // A whole listing that shares no item with the last sync is of another collection under the
    // same address: nothing known of the old one can tell a deletion, so the two sides are merged
    // as at a first sync.
    if (complete_listing && !known.isEmpty() &&
        std::none_of(known.keyBegin(), known.keyEnd(),
                     [this](const QString &key) { return listed.contains(key); })) {
        state.entries.clear();
        uid_of.clear();
        known.clear();
        merged_anew = true;
    }
    // An empty listing of a list that had items is more likely an error than a deletion of all.
    if (complete_listing && !listed.isEmpty())
        for (auto entry = known.cbegin(); entry != known.cend(); ++entry)
            if (!listed.contains(entry.key()))
                removed.insert(entry.key());
    for (auto item = listed.cbegin(); item != listed.cend(); ++item) {
        const auto was = known.constFind(item.key());
        if (was == known.cend() || (*was)->etag != item.value())
            to_fetch.push_back(item.key());
    }
    fetched_up_to = 0;
    fetch_batch();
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

void ListSync::merge_and_apply()
{
    // The server now: what the last sync knew, less what it says is gone, with what it changed.
    std::vector<merge::Synced> base;
    base.reserve(state.entries.size());
    merge::Remote remote;
    remote.reserve(qsizetype(state.entries.size() + server.size()));
    for (const SyncState::Entry &entry : state.entries) {
        base.push_back({entry.uid, entry.fields});
        const QString key = key_of(entry.href);
        if (removed.contains(key))
            continue;
        const auto now = uid_at.constFind(key);
        // An item whose text no longer reads keeps its last known fields.
        if (now == uid_at.cend() || *now == entry.uid)
            remote.insert(entry.uid, entry.fields);
        if (!server.contains(entry.uid))
            server.insert(entry.uid, {entry.href, entry.etag, entry.ics, entry.fields});
    }
    for (auto item = server.cbegin(); item != server.cend(); ++item)
        if (!removed.contains(key_of(item->href)))
            remote.insert(item.key(), item->fields);

    QHash<QString, std::size_t> in_base;
    for (std::size_t at = 0; at < base.size(); ++at)
        in_base.insert(base[at].uid, at);
    QHash<QString, std::vector<QString>> reserved_by_text;
    for (auto item = state.reserved.cbegin(); item != state.reserved.cend(); ++item)
        reserved_by_text[item.value()].push_back(item.key());
    std::vector<merge::Local> local;
    local.reserve(list.items().size());
    for (const ItemRecord &record : list.items()) {
        merge::Local item{record.id, uid_of.value(record.id), record.text, record.checked};
        if (!in_base.contains(item.uid))
            item.uid.clear();
        local.push_back(std::move(item));
    }
    // Within a run the list's items are known by id; only at the first sync of a run are they
    // found again by text and place.
    if (uid_of.isEmpty())
        merge::link(base, local);
    for (merge::Local &item : local) {
        if (!item.uid.isEmpty())
            continue;
        const auto held = reserved_by_text.find(item.text);
        if (held != reserved_by_text.end() && !held->empty()) {
            item.uid = held->back();
            held->pop_back();
        }
    }

    seen.clear();
    seen.reserve(qsizetype(local.size()));
    for (const merge::Local &item : local)
        seen.insert(item.id, {item.text, item.done});
    // The merge is pure and runs beside the event loop; the list may change meanwhile.
    phase = Phase::merging;
    auto *watcher = new QFutureWatcher<merge::Outcome>(this);
    connect(watcher, &QFutureWatcher<merge::Outcome>::finished, this,
            [this, watcher, merging = run] {
                watcher->deleteLater();
                if (merging == run && phase == Phase::merging)
                    merged(watcher->result());
            });
    watcher->setFuture(QtConcurrent::run(
        [base = std::move(base), local = std::move(local), remote = std::move(remote)] {
            return merge::merge(base, local, remote, new_uid);
        }));
}

void ListSync::merged(const merge::Outcome &outcome)
{
    apply_locally(outcome);

    if (first_sync && (outcome.sent || outcome.received))
        Q_EMIT told(u"First sync with %1: %2 sent to the server, %3 received from it."_s.arg(
            quoted(state.link.name), QString::number(outcome.sent),
            QString::number(outcome.received)));
    if (merged_anew)
        Q_EMIT told(u"The server no longer knew the last sync with %1, so the list and the task "
                    "list were merged again; nothing was removed."_s.arg(quoted(state.link.name)));
    for (const QString &text : outcome.both_edited)
        Q_EMIT told(
            u"%1 was also edited on another device; both texts are kept."_s.arg(quoted(text)));
    for (const QString &text : outcome.edit_kept)
        Q_EMIT told(
            u"%1 was deleted on one side and edited on the other; it is kept."_s.arg(quoted(text)));
    // In a turn of its own: a long list's changes and its writes each take a while.
    QTimer::singleShot(0, this, [this, outcome, merging = run] {
        if (merging == run && phase == Phase::merging)
            start_writes(outcome);
    });
}

// What the user changed while the merge ran stays as the user left it, and goes out next time.
void ListSync::apply_locally(const merge::Outcome &outcome)
{
    QSet<std::uint64_t> staying;
    for (const merge::Row &row : outcome.rows)
        if (row.id)
            staying.insert(*row.id);
    std::vector<std::uint64_t> leaving;
    for (const ItemRecord &record : list.items())
        if (seen.contains(record.id) && !staying.contains(record.id))
            leaving.push_back(record.id);
    bool changed = !leaving.empty();
    if (changed)
        list.remove(leaving);

    uid_of.clear();
    std::vector<std::uint64_t> order;
    order.reserve(outcome.rows.size());
    for (const merge::Row &row : outcome.rows) {
        std::uint64_t id = 0;
        if (row.id) {
            id = *row.id;
            const int at = list.row_of(id);
            if (at < 0)
                continue; // deleted meanwhile
            const ItemRecord &record = list.items()[std::size_t(at)];
            const auto &[text, done] = seen[id];
            if (record.text != row.fields.text && record.text == text) {
                list.edit(id, row.fields.text);
                changed = true;
            }
            if (record.checked != row.fields.done && record.checked == done) {
                list.set_checked(id, row.fields.done);
                changed = true;
            }
        } else {
            id = list.add(row.fields.text, row.fields.done);
            changed = true;
        }
        order.push_back(id);
        uid_of.insert(id, row.uid);
    }
    // New items came in at the end; only those out of place move.
    for (std::size_t row = 0; row < order.size(); ++row)
        if (list.items()[row].id != order[row]) {
            list.move_to_row(order[row], row);
            changed = true;
        }
    if (changed)
        Q_EMIT list_updated();
}

void ListSync::start_writes(const merge::Outcome &outcome)
{
    phase = Phase::writing;
    QHash<QString, SyncState::Entry> old;
    for (SyncState::Entry &entry : state.entries)
        old.insert(entry.uid, std::move(entry));
    state.entries.clear();
    state.reserved.clear();
    for (const merge::Row &row : outcome.rows) {
        const auto was = old.constFind(row.uid);
        if (row.write == merge::Row::Write::none) {
            const ServerItem &item = server[row.uid];
            state.entries.push_back({row.uid, item.href, item.etag, item.ics, row.fields});
            continue;
        }
        // Until the server takes the write, the last sync's version stays the base.
        if (was != old.cend())
            state.entries.push_back(*was);
        Write write;
        write.uid = row.uid;
        write.id = row.id;
        write.fields = row.fields;
        if (was != old.cend())
            write.base = was->fields;
        if (row.write == merge::Row::Write::create) {
            write.kind = Write::Kind::create;
            state.reserved.insert(row.uid, row.fields.text);
        } else {
            write.kind = Write::Kind::update;
            write.server = server[row.uid];
            // An item the last sync did not know: both sides now know the server's version, and
            // the sync token moves past it, so it is the base even if the write fails.
            if (was == old.cend()) {
                write.base = row.server;
                state.entries.push_back(
                    {row.uid, write.server.href, write.server.etag, write.server.ics, row.server});
            }
        }
        writes.push_back(std::move(write));
    }
    for (const QString &uid : outcome.deletes) {
        const SyncState::Entry &entry = old[uid];
        state.entries.push_back(entry);
        Write write;
        write.kind = Write::Kind::remove;
        write.uid = uid;
        write.base = entry.fields;
        write.server = server.value(uid, {entry.href, entry.etag, entry.ics, entry.fields});
        writes.push_back(std::move(write));
    }
    entry_at.clear();
    for (std::size_t at = 0; at < state.entries.size(); ++at)
        entry_at.insert(state.entries[at].uid, at);
    if (!new_token.isEmpty())
        state.sync_token = new_token;
    unsaved_writes = 0;
    if (state.reserved.isEmpty())
        return write_next();
    // The UIDs of new items are kept before they are sent: a create whose answer is lost is
    // recognised next time rather than made twice.
    save_state_later([this, writing = run](const QString &failure) {
        if (writing != run || phase != Phase::writing)
            return;
        if (failure.isEmpty())
            write_next();
        else
            finish(false, u"The sync state could not be kept: "_s + failure);
    });
}

void ListSync::write_next()
{
    while (in_flight < most_in_flight && !writes.empty()) {
        Write write = std::move(writes.front());
        writes.pop_front();
        send(std::move(write));
    }
    if (in_flight == 0 && writes.empty())
        QTimer::singleShot(0, this, [this, writing = run] {
            if (writing == run && phase == Phase::writing)
                finish(write_failure.isEmpty(), write_failure);
        });
}

void ListSync::send(Write write)
{
    ++in_flight;
    ++write.tries;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (write.kind == Write::Kind::create)
        write.body = vtodo::created(write.uid, write.fields, now);
    else if (write.kind == Write::Kind::update)
        write.body = vtodo::edited(write.server.ics, write.server.fields, write.fields, now);
    if (write.kind == Write::Kind::update && write.body.isEmpty()) {
        // Sending the server's text unchanged would report a change that never happened.
        --in_flight;
        if (write_failure.isEmpty())
            write_failure = u"%1 can't be changed on the server: its entry there can't be edited "
                            "safely."_s.arg(quoted(write.fields.text));
        return;
    }
    const QUrl url = url_of(href_of(write));
    const auto answer = [this, write](const DavClient::Reply &reply) {
        --in_flight;
        written(write, reply);
    };
    if (write.kind == Write::Kind::remove)
        client.remove(url, write.server.etag, answer);
    else
        client.put(url, write.body,
                   write.kind == Write::Kind::create ? QByteArray() : write.server.etag, answer);
}

QString ListSync::href_of(const Write &write) const
{
    return write.kind == Write::Kind::create
               ? QUrl(state.link.collection).path() + write.uid + u".ics"_s
               : write.server.href;
}

void ListSync::written(Write write, const DavClient::Reply &reply)
{
    if (phase != Phase::writing)
        return;
    const int status = reply.status;
    if (reply.ok()) {
        if (write.kind == Write::Kind::remove) {
            drop_entry(write.uid);
        } else {
            // No ETag in the answer: the next listing shows the item as changed and fetches it.
            keep_entry(write.uid, {href_of(write), reply.etag, write.body, write.fields});
            state.reserved.remove(write.uid);
        }
    } else if (status == 412 && write.tries < most_tries) {
        refetch(std::move(write));
        return;
    } else if (status == 404 && write.kind == Write::Kind::remove) {
        drop_entry(write.uid);
    } else if (status == 404 && write.kind == Write::Kind::update) {
        // Deleted on the server while this side edited it: the edit wins.
        Q_EMIT told(u"%1 was deleted on one side and edited on the other; it is kept."_s.arg(
            quoted(write.fields.text)));
        drop_entry(write.uid);
        const QString uid = new_uid();
        if (write.id)
            uid_of.insert(*write.id, uid);
        state.reserved.insert(uid, write.fields.text);
        write.kind = Write::Kind::create;
        write.uid = uid;
        write.tries = 0;
        writes.push_back(std::move(write));
    } else if (status == 401) {
        refused = true;
        write_failure = u"The server refused the password."_s;
    } else if (write_failure.isEmpty()) {
        write_failure = status ? u"The server answered %1 to a change of %2."_s.arg(
                                     QString::number(status), quoted(write.fields.text))
                               : reply.error;
    }
    if (++unsaved_writes >= save_every) {
        unsaved_writes = 0;
        save_state_later();
    }
    write_next();
}

// Someone else changed the item since it was read: fetch it and merge again, never resend.
void ListSync::refetch(Write write)
{
    ++in_flight;
    const QString href = href_of(write);
    client.get(url_of(href), [this, write, href](const DavClient::Reply &reply) {
        --in_flight;
        if (phase != Phase::writing)
            return;
        std::optional<vtodo::Todo> todo;
        if (reply.ok())
            todo = vtodo::read(reply.body);
        if (reply.status == 404) {
            if (write.kind == Write::Kind::remove) {
                drop_entry(write.uid);
            } else {
                Write again = write;
                again.kind = Write::Kind::create;
                writes.push_back(std::move(again));
            }
        } else if (todo && todo->uid == write.uid) {
            merge_again(write, {href, reply.etag, reply.body, todo->fields});
        } else if (write_failure.isEmpty()) {
            write_failure = reply.status
                                ? u"The server answered %1 while fetching %2."_s.arg(
                                      QString::number(reply.status), quoted(write.fields.text))
                                : reply.error;
        }
        write_next();
    });
}

// Field by field against the last sync's version: each side's change is kept.
void ListSync::merge_again(Write write, const ServerItem &now)
{
    const vtodo::Fields &base = write.base;
    if (write.kind == Write::Kind::remove) {
        if (now.fields.text == base.text && now.fields.done == base.done) {
            write.server = now;
            writes.push_back(std::move(write));
            return;
        }
        Q_EMIT told(u"%1 was deleted on one side and edited on the other; it is kept."_s.arg(
            quoted(now.fields.text)));
        const std::uint64_t id = list.add(now.fields.text, now.fields.done);
        uid_of.insert(id, write.uid);
        keep_entry(write.uid, now);
        Q_EMIT list_updated();
        return;
    }
    vtodo::Fields merged = write.fields;
    if (write.kind == Write::Kind::create) {
        // Our own earlier upload whose answer was lost: the server's copy is the base.
        write.base = now.fields;
    } else {
        if (write.fields.text == base.text)
            merged.text = now.fields.text;
        else if (now.fields.text != base.text && now.fields.text != write.fields.text) {
            Q_EMIT told(u"%1 was also edited on another device; both texts are kept."_s.arg(
                quoted(now.fields.text)));
            const std::uint64_t copy = list.add(now.fields.text, now.fields.done);
            if (write.id && list.row_of(*write.id) >= 0)
                list.move_to_row(copy, std::size_t(list.row_of(*write.id)) + 1);
            Write extra;
            extra.kind = Write::Kind::create;
            extra.uid = new_uid();
            extra.id = copy;
            extra.fields = {now.fields.text, now.fields.done, write.fields.order + 1};
            uid_of.insert(copy, extra.uid);
            state.reserved.insert(extra.uid, extra.fields.text);
            writes.push_back(std::move(extra));
            Q_EMIT list_updated();
        }
        if (write.fields.done == base.done)
            merged.done = now.fields.done;
        if (write.fields.order == base.order)
            merged.order = now.fields.order;
    }
    if (write.id && list.row_of(*write.id) >= 0) {
        const ItemRecord &record = list.items()[std::size_t(list.row_of(*write.id))];
        if (record.text != merged.text || record.checked != merged.done) {
            if (record.text != merged.text)
                list.edit(*write.id, merged.text);
            if (record.checked != merged.done)
                list.set_checked(*write.id, merged.done);
            Q_EMIT list_updated();
        }
    }
    write.kind = Write::Kind::update;
    write.base = now.fields;
    write.fields = merged;
    write.server = now;
    if (merged == now.fields) {
        keep_entry(write.uid, now);
        state.reserved.remove(write.uid);
        return;
    }
    writes.push_back(std::move(write));
}

void ListSync::keep_entry(const QString &uid, const ServerItem &item)
{
    const SyncState::Entry entry{uid, item.href, item.etag, item.ics, item.fields};
    if (const auto at = entry_at.constFind(uid); at != entry_at.cend()) {
        state.entries[*at] = entry;
        return;
    }
    entry_at.insert(uid, state.entries.size());
    state.entries.push_back(entry);
}

void ListSync::drop_entry(const QString &uid)
{
    const auto at = entry_at.constFind(uid);
    if (at == entry_at.cend())
        return;
    // Marked now, taken out when the sync ends, so that the indexes stay valid.
    state.entries[*at].uid.clear();
    entry_at.erase(at);
}

void ListSync::finish(bool ok, const QString &failure)
{
    phase = Phase::idle;
    // The base follows the list's order, for the next sync to tell who moved what.
    QHash<QString, int> row_of_uid;
    row_of_uid.reserve(uid_of.size());
    for (auto item = uid_of.cbegin(); item != uid_of.cend(); ++item)
        row_of_uid.insert(item.value(), list.row_of(item.key()));
    std::vector<std::pair<int, std::size_t>> ranks;
    ranks.reserve(state.entries.size());
    for (std::size_t at = 0; at < state.entries.size(); ++at)
        if (!state.entries[at].uid.isEmpty())
            ranks.emplace_back(row_of_uid.value(state.entries[at].uid, INT_MAX), at);
    std::stable_sort(ranks.begin(), ranks.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<SyncState::Entry> entries;
    entries.reserve(ranks.size());
    for (const auto &[rank, at] : ranks)
        entries.push_back(std::move(state.entries[at]));
    state.entries = std::move(entries);
    entry_at.clear();
    save_state_later([this, ok, failure](const QString &saving) {
        if (!linked())
            return;
        if (ok && saving.isEmpty()) {
            set_status(u"Synced with %1 at %2"_s.arg(quoted(state.link.name),
                                                     QTime::currentTime().toString(u"HH:mm"_s)));
        } else if (refused) {
            set_status(u"The server refused the password: Sync with Server… to enter it again"_s);
            Q_EMIT password_refused();
        } else {
            set_status(failure.isEmpty() ? u"The sync state could not be kept: "_s + saving
                                         : u"Sync incomplete: "_s + failure);
        }
        Q_EMIT finished(ok && saving.isEmpty());
        if (again)
            sync_now();
    });
}

void ListSync::fail(const DavClient::Reply &reply)
{
    QString failure;
    if (reply.status == 401) {
        refused = true;
    } else if (!reply.certificate.isEmpty()) {
        set_status(
            u"The server's certificate could not be verified: Sync with Server… to check it"_s);
        phase = Phase::idle;
        Q_EMIT finished(false);
        return;
    } else if (reply.status == 0 && !reply.too_large) {
        const int waiting = waiting_changes();
        phase = Phase::idle;
        set_status(waiting == 0   ? u"Offline: no changes wait"_s
                   : waiting == 1 ? u"Offline: 1 change waits"_s
                                  : u"Offline: %1 changes wait"_s.arg(waiting));
        Q_EMIT finished(false);
        return;
    } else if (reply.too_large) {
        failure = reply.error;
    } else {
        failure = reply.redirected
                      ? u"The task list has moved to %1; link it again."_s.arg(reply.url.toString())
                      : u"The server answered %1."_s.arg(reply.status);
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

void ListSync::set_status(const QString &text)
{
    status_text = text;
    Q_EMIT status_changed(text);
}

void ListSync::save_state_later(std::function<void(const QString &)> then)
{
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
