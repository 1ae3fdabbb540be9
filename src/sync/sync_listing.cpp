#include "sync/multistatus.h"
#include "sync/sync_run.h"
#include "sync/sync_texts.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QIODevice>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

using namespace Qt::StringLiterals;
using sync_texts::slice_ms;

// The listing part of a sync: what changed on the server since the last sync, by sync-collection
// or PROPFIND, read a slice at a time, and the items fetched. Only a complete listing or a 404
// tells a deletion.

namespace {

constexpr std::size_t fetch_batch_size = 100;
constexpr int most_pages = 1000;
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

// RFC 6578 names 403 with `valid-sync-token`; servers also answer 409, 415 or 418, and some say
// nothing more than 400. A refused login or a rate limit is not about the token.
bool refused_token(int status, const QByteArray &token)
{
    return !token.isEmpty() && status >= 400 && status < 500 && status != 401 && status != 404 &&
           status != 429;
}

// A REPORT without a token that the server refuses: it has no sync-collection.
bool without_sync_collection(int status)
{
    return (status >= 400 && status < 500 && status != 401 && status != 404 && status != 429) ||
           status == 501;
}

QByteArray xml_text(const QByteArray &text)
{
    return QString::fromUtf8(text).toHtmlEscaped().toUtf8();
}

} // namespace

void SyncRun::read_in_slices(std::shared_ptr<QIODevice> answer, qint64 bytes_per_item,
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
    make_room(listing.listed);
    make_room(listing.href_at);
    make_room(listing.uid_at);
    make_room(listing.items);
    reader = std::make_unique<multistatus::Reader>(std::move(answer));
    each_response = std::move(each);
    after_reading = std::move(then);
    read_slice();
}

void SyncRun::read_slice()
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
void SyncRun::fetch_everything()
{
    listing.complete = true;
    client.report(QUrl(state.link.collection), 1, all_items_query,
                  [this](const DavClient::Reply &reply) {
                      if (reply.status != 207 || reply.redirected)
                          return fail(reply);
                      take_items(reply, [this] { merge_and_apply(); });
                  });
}

void SyncRun::take_items(const DavClient::Reply &reply, std::function<void()> then)
{
    read_in_slices(
        reply.multistatus, fetched_bytes,
        [this](const multistatus::Response &response) { take_item(response); },
        [this, then = std::move(then)](bool ok, const QByteArray &) {
            if (!ok)
                return end(
                    {Ending::failed, SyncText::tr("The server's answer could not be read.")});
            then();
        });
}

void SyncRun::take_item(const multistatus::Response &response)
{
    listing.answered.insert(key_of(response.href));
    if (response.status == 404 || response.calendar_data.isEmpty())
        return; // gone since the listing: the next listing says so for sure
    const std::optional<vtodo::Todo> todo = vtodo::read(response.calendar_data);
    if (!todo) {
        // An event is no item; a task that does not read is left as it is, and named.
        if (response.calendar_data.contains("BEGIN:VTODO"))
            listing.left_out.push_back(QUrl(response.href).fileName(QUrl::FullyDecoded));
        return;
    }
    const QString key = key_of(response.href);
    // Two of the server's items under one UID: which one the list's item stands for can't be
    // told, so neither is written, and both are named.
    QString other;
    if (const auto same = listing.items.constFind(todo->uid); same != listing.items.cend())
        other = key_of(same->href);
    else if (const auto at = entry_at.constFind(todo->uid); at != entry_at.cend())
        other = key_of(state.entries[*at].href);
    if (!other.isEmpty() && other != key && !listing.removed.contains(other)) {
        if (!listing.twice.contains(todo->uid))
            listing.doubled.push_back(QUrl(other).fileName(QUrl::FullyDecoded));
        listing.doubled.push_back(QUrl(response.href).fileName(QUrl::FullyDecoded));
        listing.twice.insert(todo->uid);
    }
    listing.items.insert(todo->uid,
                         {response.href, response.etag, response.calendar_data, todo->fields});
    listing.uid_at.insert(key, todo->uid);
    listing.listed.insert(key, response.etag);
    listing.href_at.insert(key, response.href);
}

// RFC 6578: changes since the token, or everything with no token; a 507 for the collection means
// the answer was cut short and the token it gave goes on from there.
void SyncRun::list_changes(bool complete)
{
    listing.complete = complete;
    const QByteArray token = complete && listing.pages == 0 ? QByteArray() : state.sync_token;
    const QByteArray from = listing.pages == 0 ? token : listing.new_token;
    client.report(
        QUrl(state.link.collection), 0, sync_body_start + xml_text(from) + sync_body_end,
        [this, from](const DavClient::Reply &reply) {
            if (refused_token(reply.status, from)) {
                // The server no longer knows the token (its history expired, or the
                // collection was replaced): only the token goes. The last sync stays
                // the base, and a complete listing tells what was deleted since.
                state.sync_token.clear();
                state_changed = true;
                listing.pages = 0;
                listing.listed.clear();
                listing.removed.clear();
                return list_changes(true);
            }
            if (without_sync_collection(reply.status)) {
                state.lists_by_propfind = true;
                state_changed = true;
                return list_by_propfind();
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
                        listing.removed.insert(key);
                        listing.listed.remove(key);
                    } else {
                        // A member without an ETag is there all the same: fetched, it
                        // is never taken for deleted.
                        listing.listed.insert(key, response.etag);
                        listing.href_at.insert(key, response.href);
                        listing.removed.remove(key);
                    }
                },
                [this, cut_short](bool ok, const QByteArray &token) {
                    if (!ok)
                        return end({Ending::failed,
                                    SyncText::tr("The server's answer could not be read.")});
                    listing.new_token = token;
                    if (*cut_short) {
                        // Cut short without a token to go on from: nothing to trust.
                        if (listing.new_token.isEmpty() || ++listing.pages >= most_pages)
                            return end(
                                {Ending::failed, SyncText::tr("The server cut its answer short.")});
                        return list_changes(listing.complete);
                    }
                    fetch_changed();
                });
        });
}

// Servers without sync-collection: every member's ETag, compared with what is known.
void SyncRun::list_by_propfind()
{
    listing.complete = true;
    listing.new_token.clear();
    listing.listed.clear();
    listing.removed.clear();
    client.propfind(
        QUrl(state.link.collection), 1, "<d:getetag/><d:resourcetype/>",
        [this](const DavClient::Reply &reply) {
            if (reply.status != 207 || reply.redirected)
                return fail(reply);
            const QString own = key_of(state.link.collection);
            auto has_own = std::make_shared<bool>(false);
            auto cut_short = std::make_shared<bool>(false);
            read_in_slices(
                reply.multistatus, listed_bytes,
                [this, own, has_own, cut_short](const multistatus::Response &response) {
                    const QString key = key_of(response.href);
                    *cut_short |= response.status == 507;
                    if (key == own) {
                        *has_own = true;
                    } else if (!response.collection && response.status != 404) {
                        listing.listed.insert(key, response.etag);
                        listing.href_at.insert(key, response.href);
                    }
                },
                [this, has_own, cut_short](bool ok, const QByteArray &) {
                    if (*cut_short)
                        return end(
                            {Ending::failed, SyncText::tr("The server cut its answer short.")});
                    // Only a listing that is surely of this collection is complete.
                    if (!ok || !*has_own)
                        return end({Ending::failed,
                                    SyncText::tr("The server's answer could not be read.")});
                    fetch_changed();
                });
        });
}

void SyncRun::fetch_changed()
{
    auto *watcher = new QFutureWatcher<Changes>(this);
    connect(watcher, &QFutureWatcher<Changes>::finished, this, [this, watcher] {
        watcher->deleteLater();
        Changes changes = watcher->future().takeResult();
        if (changes.emptied && !take_emptied) {
            Result asked{Ending::emptied};
            asked.replaced = changes.replaced;
            return end(asked);
        }
        listing.removed.unite(changes.removed);
        listing.to_fetch = std::move(changes.to_fetch);
        if (!listing.to_fetch.empty() && entry_at.isEmpty())
            for (qsizetype at = 0; at < state.entries.size(); ++at)
                entry_at.insert(state.entries[at].uid, std::size_t(at));
        listing.fetched_up_to = 0;
        fetch_batch();
    });
    watcher->setFuture(QtConcurrent::run(&SyncRun::changes_of, state.entries, listing.listed,
                                         listing.removed, listing.complete, take_emptied,
                                         state.link.collection));
}

// Beside the event loop: for ten thousand items this took 12 ms.
SyncRun::Changes SyncRun::changes_of(const QList<SyncState::Entry> &entries,
                                     const QHash<QString, QByteArray> &listed,
                                     const QSet<QString> &reported_removed, bool complete,
                                     bool take_emptied, const QString &collection)
{
    Changes changes;
    QHash<QString, const SyncState::Entry *> known;
    known.reserve(entries.size());
    for (const SyncState::Entry &entry : entries)
        known.insert(key_in(collection, entry.href), &entry);
    // A whole listing that is empty, or shares no item with the last sync, is as likely an error
    // or another collection under the same address as a deletion of everything: the user says.
    // So does a token's report that removes every item.
    const auto gone = [&](const QString &key) {
        return complete ? !listed.contains(key) : reported_removed.contains(key);
    };
    changes.emptied = !known.isEmpty() && std::all_of(known.keyBegin(), known.keyEnd(), gone);
    changes.replaced = changes.emptied && !listed.isEmpty();
    if (complete && (!changes.emptied || take_emptied))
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

void SyncRun::fetch_batch()
{
    if (listing.fetched_up_to >= listing.to_fetch.size()) {
        // An item listed but left out of the answers is fetched next time: the token stays
        // where it names it again.
        if (std::any_of(listing.to_fetch.cbegin(), listing.to_fetch.cend(),
                        [this](const QString &key) { return !listing.answered.contains(key); }))
            listing.new_token.clear();
        merge_and_apply();
        return;
    }
    const std::size_t last =
        std::min(listing.to_fetch.size(), listing.fetched_up_to + fetch_batch_size);
    QByteArray body =
        R"(<?xml version="1.0" encoding="utf-8"?>)"
        R"(<c:calendar-multiget xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">)"
        "<d:prop><d:getetag/><c:calendar-data/></d:prop>";
    for (std::size_t at = listing.fetched_up_to; at < last; ++at)
        body += "<d:href>" + xml_text(listing.href_at.value(listing.to_fetch[at]).toUtf8()) +
                "</d:href>";
    body += "</c:calendar-multiget>";
    listing.fetched_up_to = last;
    client.report(QUrl(state.link.collection), 1, body, [this](const DavClient::Reply &reply) {
        if (reply.status != 207)
            return fail(reply);
        take_items(reply, [this] { fetch_batch(); });
    });
}
