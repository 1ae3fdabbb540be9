#include "model/checklist.h"
#include "sync/sync_run.h"
#include "sync/sync_texts.h"

#include <QLocale>
#include <QPointer>

using namespace Qt::StringLiterals;
using sync_texts::quoted;

// The writing half of a sync: conditional writes, a few at a time, and what a refused one does.

namespace {

constexpr int most_in_flight = 6;

} // namespace

// The state once the list has the outcome, and the writes to the server. Until the server takes
// a write, the last sync's version stays the base.
void SyncRun::lay_out_writes(const Merging &in, Merged &out)
{
    QHash<QString, const SyncState::Entry *> old;
    old.reserve(in.entries.size());
    for (const SyncState::Entry &entry : in.entries)
        old.insert(entry.uid, &entry);
    // What the server holds: what this sync fetched, else what the last one knew.
    const auto on_server = [&](const QString &uid) -> ServerItem {
        if (const auto item = in.server.constFind(uid);
            item != in.server.cend() && !in.left_alone.contains(uid))
            return *item;
        if (const SyncState::Entry *entry = old.value(uid))
            return {entry->href, entry->etag, entry->ics, entry->fields};
        return {};
    };
    QHash<QString, const SyncState::Entry *> last_known;
    for (const SyncState::Entry &entry : in.last_known)
        last_known.insert(entry.uid, &entry);
    const merge::Outcome &outcome = out.outcome;
    out.entries.reserve(qsizetype(outcome.rows.size() + outcome.deletes.size()));
    for (const merge::Row &row : outcome.rows) {
        const SyncState::Entry *was = old.value(row.uid);
        if (row.write == merge::Row::Write::none || in.left_alone.contains(row.uid)) {
            const ServerItem item = on_server(row.uid);
            out.entries.push_back({row.uid, item.href, item.etag, item.ics, row.fields});
            continue;
        }
        if (was && row.write != merge::Row::Write::create)
            out.entries.push_back(*was);
        Write write;
        write.uid = row.uid;
        write.id = row.id;
        write.fields = row.fields;
        if (was)
            write.base = was->fields;
        if (row.write == merge::Row::Write::create) {
            write.kind = Write::Kind::create;
            out.reserved.insert(row.uid, row.fields.text);
            // Made again after a deletion there: from its last known text, at its old place.
            if (const SyncState::Entry *known = was ? was : last_known.value(row.uid)) {
                write.server = {known->href, {}, known->ics, known->fields};
                if (write.fields.order == 0)
                    write.fields.order = known->fields.order;
                out.last_known.push_back(*known);
            }
        } else {
            write.kind = Write::Kind::update;
            write.server = on_server(row.uid);
            // An item the last sync did not know: both sides now know the server's version, and
            // the sync token moves past it, so it is the base even if the write fails.
            if (!was) {
                write.base = row.server;
                out.entries.push_back(
                    {row.uid, write.server.href, write.server.etag, write.server.ics, row.server});
            }
        }
        out.writes.push_back(std::move(write));
    }
    for (const QString &uid : outcome.deletes) {
        const SyncState::Entry *entry = old.value(uid);
        if (!entry || in.left_alone.contains(uid))
            continue;
        out.entries.push_back(*entry);
        Write write;
        write.kind = Write::Kind::remove;
        write.uid = uid;
        write.base = entry->fields;
        write.server = on_server(uid);
        out.writes.push_back(std::move(write));
    }
    out.entry_at.reserve(out.entries.size());
    for (qsizetype at = 0; at < out.entries.size(); ++at)
        out.entry_at.insert(out.entries[at].uid, std::size_t(at));
    const auto same = [](const SyncState::Entry &a, const SyncState::Entry &b) {
        return a.uid == b.uid && a.href == b.href && a.etag == b.etag && a.fields == b.fields;
    };
    out.entries_changed =
        out.entries.size() != in.entries.size() ||
        !std::equal(in.entries.cbegin(), in.entries.cend(), out.entries.cbegin(), same);
}

void SyncRun::start_writes()
{
    if (!list_saved())
        return end({Ending::list_not_saved});
    Merged &merged = merged_now;
    // An item the user changed while its merge reached the list keeps the last sync's version,
    // ETag and all, so that the next sync meets the server's change again and keeps both; what
    // this sync would have written for it waits until then.
    if (!stale.isEmpty()) {
        QHash<QString, const SyncState::Entry *> old;
        for (const SyncState::Entry &entry : std::as_const(state.entries))
            if (stale.contains(entry.uid))
                old.insert(entry.uid, &entry);
        for (SyncState::Entry &entry : merged.entries)
            if (const SyncState::Entry *was = old.value(entry.uid))
                entry = *was;
        std::erase_if(merged.writes, [&](const Write &write) { return stale.contains(write.uid); });
        merged.entries_changed = true;
    }
    state_changed |= merged.entries_changed || !state.reserved.isEmpty() ||
                     !state.last_known.isEmpty() ||
                     (!listing.new_token.isEmpty() && listing.new_token != state.sync_token);
    state.entries = std::move(merged.entries);
    state.reserved = std::move(merged.reserved);
    state.last_known = std::move(merged.last_known);
    entry_at = std::move(merged.entry_at);
    writing.queue.assign(std::make_move_iterator(merged.writes.begin()),
                         std::make_move_iterator(merged.writes.end()));
    merged_now = {};
    if (!listing.new_token.isEmpty())
        state.sync_token = listing.new_token;
    if (state.reserved.isEmpty())
        return write_next();
    // The UIDs of new items are kept before they are sent: a create whose answer is lost is
    // recognised next time rather than made twice.
    checkpoint([run = QPointer(this)](const QString &failure) {
        if (!run)
            return;
        if (failure.isEmpty())
            run->write_next();
        else
            run->end({Ending::failed,
                      SyncText::tr("The sync state could not be kept: %1").arg(failure)});
    });
}

void SyncRun::write_next()
{
    while (writing.in_flight < most_in_flight && !writing.queue.empty()) {
        Write write = std::move(writing.queue.front());
        writing.queue.pop_front();
        send(std::move(write));
    }
    if (writing.in_flight == 0 && writing.queue.empty())
        later([this] {
            if (writing.in_flight == 0 && writing.queue.empty())
                end(writing.stopped
                        ? *writing.stopped
                        : Result{writing.failure.isEmpty() ? Ending::synced : Ending::failed,
                                 writing.failure});
        });
}

void SyncRun::send(Write write)
{
    ++write.tries;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // An item brought back against a deletion is made again from the server's last text.
    if (write.kind == Write::Kind::create)
        write.body = write.server.ics.isEmpty()
                         ? vtodo::created(write.uid, write.fields, now)
                         : vtodo::edited(write.server.ics, write.server.fields, write.fields, now);
    else if (write.kind == Write::Kind::update)
        write.body = vtodo::edited(write.server.ics, write.server.fields, write.fields, now);
    write.comes_back.reset();
    if (write.kind == Write::Kind::update && write.fields.done && !write.server.fields.done)
        write.comes_back = vtodo::next_occurrence(write.server.ics);
    if (write.kind != Write::Kind::remove && write.body.isEmpty()) {
        // Sending the server's text unchanged would report a change that never happened.
        return note_failure(SyncText::tr("%1 can't be changed on the server: its entry there "
                                         "can't be edited safely.")
                                .arg(quoted(write.fields.text)));
    }
    ++writing.in_flight;
    const QUrl url = url_of(href_of(write));
    const auto answer = [this, write](const DavClient::Reply &reply) {
        --writing.in_flight;
        written(write, reply);
    };
    if (write.kind == Write::Kind::remove)
        client.remove(url, write.server.etag, answer);
    else
        client.put(url, write.body,
                   write.kind == Write::Kind::create ? QByteArray() : write.server.etag, answer);
}

QString SyncRun::href_of(const Write &write) const
{
    return write.kind == Write::Kind::create && write.server.href.isEmpty()
               ? QUrl(state.link.collection).path(QUrl::FullyEncoded) +
                     QString::fromLatin1(QUrl::toPercentEncoding(write.uid)) + u".ics"_s
               : write.server.href;
}

// A recurring task ticked here stays open on the server at its next occurrence; the list shows
// it so, or the next sync would take the tick for a new one and skip an occurrence more.
void SyncRun::move_on(Write &write)
{
    const QLocale locale;
    const QDateTime &when = write.comes_back->when;
    const QString text = quoted(write.fields.text);
    if (write.comes_back->all_day)
        //: A notice; %1 is the quoted item, %2 a date
        Q_EMIT told(SyncText::tr("%1 comes back on %2.")
                        .arg(text, locale.toString(when.date(), QLocale::LongFormat)));
    else
        //: A notice; %1 is the quoted item, %2 a date, %3 a time of day
        Q_EMIT told(SyncText::tr("%1 comes back on %2 at %3.")
                        .arg(text, locale.toString(when.date(), QLocale::LongFormat),
                             locale.toString(when.time(), QLocale::ShortFormat)));
    write.fields.done = false;
    if (!write.id || list.row_of(*write.id) < 0)
        return;
    if (list.items()[std::size_t(list.row_of(*write.id))].checked) {
        list.set_checked(*write.id, false);
        list_changed();
    }
}

void SyncRun::keep_entry(const QString &uid, const ServerItem &item)
{
    state_changed = true;
    const SyncState::Entry entry{uid, item.href, item.etag, item.ics, item.fields};
    if (const auto at = entry_at.constFind(uid); at != entry_at.cend()) {
        state.entries[*at] = entry;
        return;
    }
    entry_at.insert(uid, state.entries.size());
    state.entries.push_back(entry);
}

void SyncRun::drop_entry(const QString &uid)
{
    const auto at = entry_at.constFind(uid);
    if (at == entry_at.cend())
        return;
    state_changed = true;
    // Marked now, taken out when the sync ends, so that the indexes stay valid.
    state.entries[*at].uid.clear();
    entry_at.erase(at);
}
