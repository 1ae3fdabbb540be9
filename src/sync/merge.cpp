/*
 * Merges a list with its task list three ways and works out the sort orders the result will carry.
 * `merge` gives each list item a UID: its base row's, a server item it matches, or a new one. It
 * runs `merge_item` on the items both sides knew, and splits the rows into those that keep their
 * place in the list and those placed by the server's order. The two are interleaved by order. Then
 * `renumbered`, built on `longest_rising`, gives the rows orders that rise down the list while
 * keeping as many existing ones as it can. `link` and `link_reserved` only fill in empty UIDs on
 * the list's items, which `merge` then reads as links to the base or the server.
 */
#include "sync/merge.h"

#include <QSet>

#include <algorithm>

namespace merge {

namespace {

// The room left between sort orders that this side hands out, so that a later move between two of
// them changes one item only.
constexpr qint64 spacing = 1024;

// Compares text and tick only; the sort order is left out, so an item that only moved counts as
// unchanged.
bool same_content(const QString &text, bool done, const vtodo::Fields &fields)
{
    return text == fields.text && done == fields.done;
}

} // namespace

ItemMerge merge_item(const vtodo::Fields &base, const std::optional<vtodo::Fields> &mine,
                     const std::optional<vtodo::Fields> &theirs)
{
    // One side deleted the item: it stays only if the other side changed its text or tick since
    // the base. Deleted on both sides, or only moved on the side that kept it, gives `gone`.
    if (!mine || !theirs) {
        const std::optional<vtodo::Fields> &left = mine ? mine : theirs;
        if (!left || same_content(left->text, left->done, base))
            return {};
        return {ItemMerge::Is::revived, *left, {}};
    }
    // Starts from this side's fields and takes each field from the server where this side still
    // has the base's value. E.g. base "milk", mine "milk", theirs "oat milk" gives "oat milk";
    // mine "soy milk", theirs "oat milk" keeps mine and returns theirs in `theirs_too`.
    ItemMerge out{ItemMerge::Is::kept, *mine, {}};
    if (mine->text == base.text) {
        out.fields.text = theirs->text;
    } else if (theirs->text != base.text && theirs->text != mine->text) {
        // The server's text comes back as an item of its own, with its tick and a zero order that
        // `merge` replaces when it renumbers.
        out.theirs_too = vtodo::Fields{theirs->text, theirs->done, 0};
    }
    if (mine->done == base.done)
        out.fields.done = theirs->done;
    if (mine->order == base.order)
        out.fields.order = theirs->order;
    return out;
}

std::vector<bool> longest_rising(const std::vector<std::optional<qint64>> &values)
{
    // Patience sorting: `tails[k]` is the index ending a rising run of length k+1 with the
    // smallest last value, and `before` links each index to the one ahead of it in its run.
    // `values.size()` marks a run's start.
    std::vector<std::size_t> tails; // index of the smallest tail of a run of each length
    std::vector<std::size_t> before(values.size(), values.size());
    for (std::size_t at = 0; at < values.size(); ++at) {
        if (!values[at])
            continue;
        // lower_bound finds the first tail not less than the value, so an equal value replaces a
        // tail rather than extending the run, and the run stays strictly rising.
        const auto place =
            std::lower_bound(tails.begin(), tails.end(), *values[at],
                             [&](std::size_t tail, qint64 value) { return *values[tail] < value; });
        if (place != tails.begin())
            before[at] = *(place - 1);
        if (place == tails.end())
            tails.push_back(at);
        else
            *place = at;
    }
    std::vector<bool> kept(values.size(), false);
    // Walks back from the end of the longest run. E.g. [5, 3, 4, none, 8] ends with tails at
    // indices 1, 2 and 4, and marks exactly those. With no values at all, nothing is marked.
    for (std::size_t at = tails.empty() ? values.size() : tails.back(); at < values.size();
         at = before[at])
        kept[at] = true;
    return kept;
}

std::vector<qint64> renumbered(const std::vector<std::optional<qint64>> &current)
{
    const std::size_t n = current.size();
    std::vector<bool> kept = longest_rising(current);
    std::vector<qint64> result(n, 0);
    std::size_t at = 0;
    while (at < n) {
        if (kept[at]) {
            result[at] = *current[at];
            ++at;
            continue;
        }
        // The run of items needing a new order goes from `at` up to the next kept item at `end`;
        // `low` is the result just above it, kept or just assigned.
        std::size_t end = at;
        while (end < n && !kept[end])
            ++end;
        bool has_low = at > 0;
        qint64 low = has_low ? result[at - 1] : 0;
        // Where the items between two kept ones don't fit, the next kept one moves too.
        while (has_low && end < n && *current[end] - low <= qint64(end - at)) {
            // Count distinct integers fit strictly between only if high − low > count. With low 10
            // and high 12, one item fits (11) but two don't, so 12 is given up and the run reaches
            // on to the next kept item.
            kept[end] = false;
            while (end < n && !kept[end])
                ++end;
        }
        const bool has_high = end < n;
        const qint64 high = has_high ? *current[end] : 0;
        const qint64 count = qint64(end - at);
        // Items before the first kept one stay above zero while there is room.
        if (!has_low && has_high && high > count)
            has_low = true;
        // Spreads the run evenly between its neighbours, or steps `spacing` away from the one it
        // has. E.g. low 1024 and high 2048 with one item gives 1536; only low 1024 with two items
        // gives 2048 and 3072; only high 3 with two items gives 1 and 2 from the zero floor.
        for (qint64 k = 0; k < count; ++k) {
            if (has_low && has_high)
                result[at + k] = low + (high - low) * (k + 1) / (count + 1);
            else if (has_low)
                result[at + k] = low + spacing * (k + 1);
            else if (has_high)
                result[at + k] = high - spacing * (count - k);
            else
                result[at + k] = spacing * (k + 1);
        }
        at = end;
    }
    return result;
}

void link(const std::vector<Synced> &base, std::vector<Local> &local)
{
    // Pass one: base rows whose UID some list item already carries are linked and left out of the
    // later passes.
    QHash<QString, std::size_t> base_row;
    for (std::size_t row = 0; row < base.size(); ++row)
        base_row.insert(base[row].uid, row);
    std::vector<bool> linked(base.size(), false);
    for (const Local &item : local)
        if (const auto row = base_row.constFind(item.uid); row != base_row.cend())
            linked[*row] = true;

    struct Queue {
        std::vector<std::size_t> rows;
        std::size_t next = 0;
    };
    // Pass two: each list item without a UID takes the next unlinked base row of the same text, in
    // base order, so duplicates pair up top to bottom.
    QHash<QString, Queue> by_text;
    for (std::size_t row = 0; row < base.size(); ++row)
        if (!linked[row])
            by_text[base[row].fields.text].rows.push_back(row);
    for (Local &item : local) {
        if (!item.uid.isEmpty())
            continue;
        const auto same = by_text.find(item.text);
        if (same != by_text.end() && same->next < same->rows.size()) {
            const std::size_t row = same->rows[same->next++];
            item.uid = base[row].uid;
            linked[row] = true;
        }
    }

    // Left over on both sides, in the same gap: the same item under a new text.
    QHash<QString, Queue> by_gap;
    QString previous;
    // Pass three keys each left-over base row by the UID of the linked row above it. The rows
    // above the first linked one share a single key.
    for (std::size_t row = 0; row < base.size(); ++row) {
        if (linked[row])
            previous = base[row].uid;
        else
            by_gap[previous].rows.push_back(row);
    }
    previous.clear();
    // Items linked in pass two move the gap along. An item with a UID the base doesn't know
    // neither takes a row nor moves the gap.
    for (Local &item : local) {
        if (base_row.contains(item.uid)) {
            previous = item.uid;
            continue;
        }
        if (!item.uid.isEmpty())
            continue;
        const auto gap = by_gap.find(previous);
        if (gap != by_gap.end() && gap->next < gap->rows.size())
            item.uid = base[gap->rows[gap->next++]].uid;
    }
}

void link_reserved(const QHash<QString, QString> &reserved, std::vector<Local> &local)
{
    if (reserved.isEmpty())
        return;
    // Reserved UIDs that some list item already carries are not handed out again.
    QSet<QString> taken;
    for (const Local &item : local)
        if (reserved.contains(item.uid))
            taken.insert(item.uid);
    QHash<QString, std::vector<QString>> by_text;
    for (auto item = reserved.cbegin(); item != reserved.cend(); ++item)
        if (!taken.contains(item.key()))
            by_text[item.value()].push_back(item.key());
    for (Local &item : local) {
        if (!item.uid.isEmpty())
            continue;
        const auto held = by_text.find(item.text);
        if (held != by_text.end() && !held->empty()) {
            // QHash iteration order is not fixed, so among reserved UIDs with the same text, which
            // one an item gets is arbitrary; each is handed out once.
            item.uid = held->back();
            held->pop_back();
        }
    }
}

Outcome merge(const std::vector<Synced> &base, const std::vector<Local> &local,
              const Remote &remote, const std::function<QString()> &new_uid)
{
    Outcome out;
    QHash<QString, std::size_t> base_row;
    for (std::size_t row = 0; row < base.size(); ++row)
        base_row.insert(base[row].uid, row);

    // The server's items the base does not know, in their order, to be matched by UID (a create
    // whose answer was lost) or by text (the first sync, or a list that another computer synced).
    std::vector<QString> fresh;
    for (auto item = remote.cbegin(); item != remote.cend(); ++item)
        if (!base_row.contains(item.key()))
            fresh.push_back(item.key());
    std::sort(fresh.begin(), fresh.end(), [&](const QString &a, const QString &b) {
        const qint64 x = remote[a].order, y = remote[b].order;
        return x != y ? x < y : a < b;
    });
    // A list item whose UID the base lacks but the server has is already that server item, so it
    // is kept out of text matching.
    QSet<QString> fresh_taken;
    for (const Local &item : local)
        if (!base_row.contains(item.uid) && remote.contains(item.uid))
            fresh_taken.insert(item.uid);
    QHash<QString, std::vector<QString>> fresh_by_text;
    // Filled from the end of `fresh`, so `back()` yields the lowest server order first.
    for (auto uid = fresh.rbegin(); uid != fresh.rend(); ++uid)
        if (!fresh_taken.contains(*uid))
            fresh_by_text[remote[*uid].text].push_back(*uid);

    // Moved on this side: its nearest linked neighbour above is not the one it had.
    QSet<QString> here;
    for (const Local &item : local)
        if (base_row.contains(item.uid))
            here.insert(item.uid);
    // For each base item still in the list: the base item still in the list nearest above it, in
    // the base's order.
    QHash<QString, QString> base_above;
    QString above;
    for (const Synced &item : base)
        if (here.contains(item.uid)) {
            base_above.insert(item.uid, above);
            above = item.uid;
        }

    std::vector<Row> rows;
    std::vector<Row> by_order; // placed by the server's order
    above.clear();
    for (const Local &item : local) {
        const auto in_base = base_row.constFind(item.uid);
        if (in_base == base_row.cend()) {
            QString uid = item.uid;
            // For an item the base doesn't know, a missing UID, or one the server lacks, is first
            // replaced by a fresh server item of the same text. Failing that, an empty UID gets a
            // new one, while a UID it already has is kept and the item is created under it.
            if (uid.isEmpty() || !remote.contains(uid)) {
                const auto same = fresh_by_text.find(item.text);
                if (same != fresh_by_text.end() && !same->empty()) {
                    uid = same->back();
                    same->pop_back();
                    fresh_taken.insert(uid);
                } else if (uid.isEmpty()) {
                    uid = new_uid();
                }
            }
            Row row{item.id, uid, {item.text, item.done, 0}, Row::Write::none, {}};
            if (const auto there = remote.constFind(uid); there != remote.cend()) {
                row.fields.order = there->order;
                row.server = *there;
                if (!same_content(item.text, item.done, *there))
                    row.write = Row::Write::update;
            } else {
                row.write = Row::Write::create;
                ++out.sent;
            }
            rows.push_back(row);
            continue;
        }
        const vtodo::Fields &was = base[*in_base].fields;
        const auto there = remote.constFind(item.uid);
        const bool moved_here = base_above.value(item.uid) != above;
        above = item.uid;
        // The list has no sort orders of its own, so this side's order is the base's, and
        // `merge_item` always takes the server's order.
        const ItemMerge merged =
            merge_item(was, vtodo::Fields{item.text, item.done, was.order},
                       there == remote.cend() ? std::nullopt : std::optional(*there));
        if (merged.is == ItemMerge::Is::gone)
            continue;
        if (merged.is == ItemMerge::Is::revived) {
            out.edit_kept.push_back(item.text);
            rows.push_back(
                {item.id, item.uid, {item.text, item.done, was.order}, Row::Write::create, {}});
            continue;
        }
        Row row{item.id, item.uid, merged.fields, Row::Write::none, *there};
        if (!same_content(row.fields.text, row.fields.done, *there))
            row.write = Row::Write::update;
        // Moved on the server but not here: placed later by the server's order. Otherwise it keeps
        // its place in the list.
        if (there->order != was.order && !moved_here)
            by_order.push_back(row);
        else
            rows.push_back(row);
        if (merged.theirs_too) {
            out.both_edited.push_back(there->text);
            // The server's version of a text edited on both sides follows right after this side's,
            // as a new item under a new UID.
            rows.push_back({std::nullopt, new_uid(), *merged.theirs_too, Row::Write::create, {}});
        }
    }

    // Base items the list no longer holds were deleted here. Unchanged on the server, they are
    // deleted there; edited there, the edit is kept and placed by its order; gone there too,
    // nothing is done.
    for (const Synced &item : base) {
        if (here.contains(item.uid))
            continue;
        const auto there = remote.constFind(item.uid);
        if (there == remote.cend())
            continue;
        if (merge_item(item.fields, std::nullopt, *there).is == ItemMerge::Is::gone) {
            out.deletes.push_back(item.uid);
            continue;
        }
        out.edit_kept.push_back(there->text);
        by_order.push_back({std::nullopt, item.uid, *there, Row::Write::none, *there});
    }
    for (const QString &uid : fresh)
        if (!fresh_taken.contains(uid)) {
            by_order.push_back({std::nullopt, uid, remote[uid], Row::Write::none, remote[uid]});
            ++out.received;
        }

    // Ties on order fall back to UID, so placement doesn't depend on hash order.
    std::stable_sort(by_order.begin(), by_order.end(), [](const Row &a, const Row &b) {
        return a.fields.order != b.fields.order ? a.fields.order < b.fields.order : a.uid < b.uid;
    });
    out.rows.reserve(rows.size() + by_order.size());
    auto next = by_order.begin();
    // Each row with a server order first pulls in the server-placed rows of lower order; creates
    // pull in nothing. E.g. rows at 1024, a create, and 3072, with one server row at 2048, give
    // 1024, create, 2048, 3072; renumbering then gives the create 1536.
    for (Row &row : rows) {
        if (row.write != Row::Write::create)
            while (next != by_order.end() && next->fields.order < row.fields.order)
                out.rows.push_back(*next++);
        out.rows.push_back(std::move(row));
    }
    out.rows.insert(out.rows.end(), next, by_order.end());

    // Creates count as having no order; renumbering gives them one.
    std::vector<std::optional<qint64>> orders;
    orders.reserve(out.rows.size());
    for (const Row &row : out.rows)
        orders.push_back(row.write == Row::Write::create ? std::nullopt
                                                         : std::optional(row.fields.order));
    const std::vector<qint64> numbers = renumbered(orders);
    for (std::size_t at = 0; at < out.rows.size(); ++at) {
        Row &row = out.rows[at];
        // A row meant to stay untouched is still written when its order changes. For creates and
        // updates, the new order goes out with the write they already have.
        if (row.fields.order != numbers[at] && row.write == Row::Write::none)
            row.write = Row::Write::update;
        row.fields.order = numbers[at];
    }
    return out;
}

} // namespace merge
