#include "model/checklist.h"
#include "sync/sync_run.h"
#include "sync/sync_texts.h"

#include <QElapsedTimer>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;
using sync_texts::new_uid;
using sync_texts::quoted;
using sync_texts::slice_ms;

// The merging part of a sync: the three-way merge beside the event loop, and its outcome given to
// the list a slice at a time.

namespace {

// The window lays out and saves the items a slice brings, after the slice.
constexpr std::size_t most_rows_a_slice = 250;

} // namespace

void SyncRun::merge_and_apply()
{
    static_assert(std::is_nothrow_move_constructible_v<Merged>,
                  "a result that can't be moved is copied out of the thread");
    // The merge and all it takes run beside the event loop; the list may change meanwhile.
    const QHash<std::uint64_t, QString> &uid_of = linked;
    Merging in{
        state.entries,  listing.items,    listing.removed,       listing.uid_at,    listing.twice,
        state.reserved, state.last_known, state.link.collection, !uid_of.isEmpty(), {}};
    in.local.reserve(list.items().size());
    const QHash<std::uint64_t, QString> &links = uid_of.isEmpty() ? reserved_for : uid_of;
    for (const ItemRecord &record : list.items())
        in.local.push_back({record.id, links.value(record.id), record.text, record.checked});
    auto *watcher = new QFutureWatcher<Merged>(this);
    connect(watcher, &QFutureWatcher<Merged>::finished, this, [this, watcher] {
        watcher->deleteLater();
        merged(watcher->future().takeResult());
    });
    watcher->setFuture(QtConcurrent::run(&SyncRun::merge_apart, std::move(in)));
}

SyncRun::Merged SyncRun::merge_apart(Merging in)
{
    // The server now: what the last sync knew, less what it says is gone, with what it changed.
    std::vector<merge::Synced> base;
    base.reserve(std::size_t(in.entries.size()));
    merge::Remote remote;
    remote.reserve(in.entries.size() + in.server.size());
    for (const SyncState::Entry &entry : in.entries) {
        base.push_back({entry.uid, entry.fields});
        const QString key = key_in(in.collection, entry.href);
        if (in.removed.contains(key))
            continue;
        const auto now = in.uid_at.constFind(key);
        // An item whose text no longer reads, or that the server holds twice, keeps its last
        // known fields.
        if (now == in.uid_at.cend() || *now == entry.uid || in.left_alone.contains(entry.uid))
            remote.insert(entry.uid, entry.fields);
    }
    for (auto item = in.server.cbegin(); item != in.server.cend(); ++item)
        if ((in.removed.isEmpty() || !in.removed.contains(key_in(in.collection, item->href))) &&
            !in.left_alone.contains(item.key()))
            remote.insert(item.key(), item->fields);

    QHash<QString, std::size_t> in_base;
    for (std::size_t at = 0; at < base.size(); ++at)
        in_base.insert(base[at].uid, at);
    // An item keeps a UID reserved for it until the server is seen to hold it or not: an upload
    // whose answer was lost, edited since, is still that task.
    for (merge::Local &item : in.local)
        if (!in_base.contains(item.uid) && !in.reserved.contains(item.uid))
            item.uid.clear();
    // Within a run the list's items are known by id; only at the first sync of a run are they
    // found again by text and place.
    if (!in.known_by_id)
        merge::link(base, in.local);
    // Once items are known by id, a UID kept for the Undo of a deletion on another device goes
    // only to the item that Undo brings back: the same text typed anew is a new task.
    QHash<QString, QString> by_text = in.reserved;
    if (in.known_by_id)
        for (const SyncState::Entry &entry : std::as_const(in.last_known))
            by_text.remove(entry.uid);
    merge::link_reserved(by_text, in.local);

    Merged out;
    out.seen.reserve(qsizetype(in.local.size()));
    for (const merge::Local &item : in.local)
        out.seen.insert(item.id, {item.text, item.done});
    out.outcome = merge::merge(base, in.local, remote, new_uid);
    QSet<std::uint64_t> staying;
    for (const merge::Row &row : out.outcome.rows)
        if (row.id)
            staying.insert(*row.id);
    for (const merge::Local &item : in.local)
        if (!item.uid.isEmpty() && !staying.contains(item.id))
            out.leaving.insert(item.id, item.uid);
    lay_out_writes(in, out);
    return out;
}

void SyncRun::merged(Merged merged)
{
    merged_now = std::move(merged);
    const merge::Outcome &outcome = merged_now.outcome;
    order.reserve(outcome.rows.size());
    linking.reserve(qsizetype(outcome.rows.size()));
    // Deleted on the server: gone from the list, unless the user changed it since the merge
    // looked, and then the edit wins and goes out as a new item next time.
    std::vector<std::uint64_t> leaving;
    for (const ItemRecord &record : list.items()) {
        const auto seen = merged_now.seen.constFind(record.id);
        if (seen != merged_now.seen.cend() && merged_now.leaving.contains(record.id) &&
            *seen == std::pair(record.text, record.checked))
            leaving.push_back(record.id);
    }
    if (!leaving.empty()) {
        // Taken back, an item goes up again whole, under its UID: it stays reserved, with the
        // last text known of it, until a sync sees it made again or not wanted.
        QHash<QString, std::uint64_t> gone;
        for (const std::uint64_t id : leaving)
            gone.insert(merged_now.leaving.value(id), id);
        for (const SyncState::Entry &entry : std::as_const(state.entries))
            if (const auto id = gone.constFind(entry.uid); id != gone.cend()) {
                merged_now.reserved.insert(entry.uid, merged_now.seen[*id].first);
                merged_now.last_known.push_back(entry);
                linking.insert(*id, entry.uid);
            }
        const std::vector<PlacedItem> placed = list.remove(leaving);
        list_changed();
        Q_EMIT deleted_there(placed);
    }
    later([this] { apply_slice(); });
}

// What the user changed while the merge ran stays as the user left it, and goes out next time.
// A slice at a time, each shown and saved as it is made: ten thousand new items held the event
// loop for 20 ms in one step, and saving them all at once for 11 ms more.
void SyncRun::apply_slice()
{
    const std::vector<merge::Row> &rows = merged_now.outcome.rows;
    const std::size_t last = std::min(rows.size(), next_row + most_rows_a_slice);
    QElapsedTimer slice;
    slice.start();
    bool changed = false;
    while (next_row < last && (next_row % 64 != 0 || slice.elapsed() < slice_ms)) {
        const merge::Row &row = rows[next_row++];
        std::uint64_t id = 0;
        if (row.id && list.row_of(*row.id) < 0) {
            // Deleted here while the server's edit of it came: the edit wins, as in any merge.
            const auto &[text, done] = merged_now.seen[*row.id];
            if (row.fields.text == text && row.fields.done == done)
                continue;
            Q_EMIT told(sync_texts::edit_beat_deletion(row.fields.text));
            id = list.add(row.fields.text, row.fields.done);
            changed = true;
        } else if (row.id) {
            id = *row.id;
            const int at = list.row_of(id);
            const ItemRecord &record = list.items()[std::size_t(at)];
            const auto &[text, done] = merged_now.seen[id];
            // A field the merge changes and the user changed too since: the user's stays, and
            // the item is merged again next time.
            bool outdated = false;
            if (row.fields.text != text && record.text == text) {
                list.edit(id, row.fields.text);
                changed = true;
            } else if (row.fields.text != text && record.text != row.fields.text) {
                outdated = true;
            }
            if (row.fields.done != done && record.checked == done) {
                list.set_checked(id, row.fields.done);
                changed = true;
            } else if (row.fields.done != done && record.checked != row.fields.done) {
                outdated = true;
            }
            if (outdated && row.write != merge::Row::Write::create)
                stale.insert(row.uid);
        } else {
            id = list.add(row.fields.text, row.fields.done);
            changed = true;
        }
        order.push_back(id);
        linking.insert(id, row.uid);
    }
    if (next_row < rows.size()) {
        if (changed)
            list_changed();
        later([this] { apply_slice(); });
        return;
    }
    // Only now: an item the sync linked is known by its UID from the next sync on, and one it had
    // not reached yet would count as new.
    linked = std::move(linking);
    if (place_in_order() || changed)
        list_changed();
    tell_merged();
    // In a turn of its own: laying out a long list's writes takes a while.
    later([this] { start_writes(); });
}

// The list takes the merge's order by moving as few items as it can: those off the longest run
// that stands in order already. Items added meanwhile stay where they are among the others.
bool SyncRun::place_in_order()
{
    std::vector<std::uint64_t> ids;
    std::vector<std::optional<qint64>> rows;
    ids.reserve(order.size());
    rows.reserve(order.size());
    for (const std::uint64_t id : order)
        if (const int row = list.row_of(id); row >= 0) {
            ids.push_back(id);
            rows.emplace_back(row);
        }
    const std::vector<bool> kept = merge::longest_rising(rows);
    bool moved = false;
    for (std::size_t at = 0; at < ids.size(); ++at) {
        if (kept[at])
            continue;
        list.move(ids[at], at == 0 ? Place{std::nullopt, 0}
                                   : Place{ids[at - 1], std::size_t(list.row_of(ids[at - 1])) + 1});
        moved = true;
    }
    return moved;
}

void SyncRun::tell_merged()
{
    const merge::Outcome &outcome = merged_now.outcome;
    if (first_sync && (outcome.sent || outcome.received)) {
        // Each number has a sentence of its own, so that each takes its own plural form.
        const int sent = int(outcome.sent);
        const int received = int(outcome.received);
        const QString list = quoted(state.link.name);
        //: %1 is the quoted task list
        const QString sent_text =
            SyncText::tr("First sync with %1: %Ln item(s) sent to the server.", nullptr, sent)
                .arg(list);
        //: %1 is the quoted task list
        const QString received_text =
            SyncText::tr("First sync with %1: %Ln item(s) received from the server.", nullptr,
                         received)
                .arg(list);
        //: Follows "First sync with “Shopping”: 2 items sent to the server."
        const QString also_received =
            SyncText::tr("%Ln item(s) received from the server.", nullptr, received);
        Q_EMIT told(!received ? sent_text
                    : !sent   ? received_text
                              : sent_text + u' ' + also_received);
    }
    for (const QString &text : outcome.both_edited)
        Q_EMIT told(sync_texts::both_texts_kept(text));
    for (const QString &text : outcome.edit_kept)
        Q_EMIT told(sync_texts::edit_beat_deletion(text));
}
