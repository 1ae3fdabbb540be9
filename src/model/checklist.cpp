#include "model/checklist.h"
#include "model/item_matching.h"

#include <algorithm>
#include <unordered_set>

namespace {

Change change_of(Change::Kind kind, std::uint64_t id = 0)
{
    Change change;
    change.kind = kind;
    change.id = id;
    return change;
}

} // namespace

int Checklist::row_of(std::uint64_t id) const
{
    // Loading and adding at the end give each item its row as id, so until an item is removed or
    // moved, a long list needs no lookup table.
    if (id < records.size() && records[std::size_t(id)].id == id)
        return int(id);
    if (rows_stale) {
        rows.clear();
        rows.reserve(records.size());
        for (std::size_t row = 0; row < records.size(); ++row)
            rows.emplace(records[row].id, int(row));
        rows_stale = false;
    }
    const auto found = rows.find(id);
    return found == rows.end() ? -1 : found->second;
}

std::vector<std::uint64_t> Checklist::ids() const
{
    std::vector<std::uint64_t> all;
    all.reserve(records.size());
    for (const ItemRecord &record : records)
        all.push_back(record.id);
    return all;
}

Place Checklist::place_of(std::uint64_t id) const
{
    const int row = row_of(id);
    if (row <= 0)
        return {std::nullopt, 0};
    return {records[std::size_t(row) - 1].id, std::size_t(row)};
}

// Where an item goes: after the item it followed if that is still there, otherwise in its row.
std::size_t Checklist::row_for(const Place &place) const
{
    if (!place.after)
        return 0;
    if (const int row = row_of(*place.after); row >= 0)
        return std::size_t(row) + 1;
    return std::min(place.row, records.size());
}

std::uint64_t Checklist::add(const QString &text, bool checked)
{
    // A new item's id is the index it is made with.
    const std::uint64_t index = counter;
    Change change = change_of(Change::Kind::add, index);
    change.index = index;
    change.text = text;
    change.checked = checked;
    make(std::move(change));
    return index;
}

void Checklist::set_checked(std::uint64_t id, bool checked)
{
    Change change = change_of(Change::Kind::set_checked, id);
    change.checked = checked;
    make(std::move(change));
}

void Checklist::edit(std::uint64_t id, const QString &text)
{
    Change change = change_of(Change::Kind::edit, id);
    change.text = text;
    make(std::move(change));
}

std::vector<PlacedItem> Checklist::remove(std::vector<std::uint64_t> ids)
{
    Change change = change_of(Change::Kind::remove);
    change.ids = std::move(ids);
    make(std::move(change));
    return pending.back().items;
}

void Checklist::restore(std::vector<PlacedItem> placed)
{
    Change change = change_of(Change::Kind::restore);
    change.items = std::move(placed);
    make(std::move(change));
}

Place Checklist::move_to_row(std::uint64_t id, std::size_t row)
{
    const Place from = place_of(id);
    const int now = row_of(id);
    if (now < 0 || std::size_t(now) == row || row >= records.size())
        return from;
    // The item it will follow, counted in the list without it.
    const std::size_t before = row > std::size_t(now) ? row : row - 1;
    move(id, row == 0 ? Place{std::nullopt, 0} : Place{records[before].id, row});
    return from;
}

void Checklist::move(std::uint64_t id, Place to)
{
    Change change = change_of(Change::Kind::move, id);
    change.place = to;
    make(std::move(change));
}

void Checklist::make(Change change)
{
    if (change.kind == Change::Kind::edit) {
        if (const int row = row_of(change.id); row >= 0)
            change.old_text = records[std::size_t(row)].text;
    } else if (change.kind == Change::Kind::remove) {
        // In list order, each after the one before it, so that they go back as they stood.
        std::unordered_set<std::uint64_t> going(change.ids.begin(), change.ids.end());
        const ItemRecord *previous = nullptr;
        for (std::size_t row = 0; row < records.size() && !going.empty(); ++row) {
            if (going.erase(records[row].id))
                change.items.push_back(
                    {records[row], {previous ? std::optional(previous->id) : std::nullopt, row}});
            previous = &records[row];
        }
    }
    apply(change);
    pending.push_back(std::move(change));
}

void Checklist::apply(const Change &change)
{
    const int row = change.kind == Change::Kind::add ? -1 : row_of(change.id);
    switch (change.kind) {
    case Change::Kind::add: {
        ItemRecord &record = records.emplace_back();
        record.id = change.id;
        record.index = change.index;
        record.text = change.text;
        record.checked = change.checked;
        counter = std::max(counter, change.index + 1);
        if (!rows_stale)
            rows.emplace(change.id, int(records.size()) - 1);
        break;
    }
    case Change::Kind::set_checked:
        if (row >= 0)
            records[std::size_t(row)].checked = change.checked;
        break;
    case Change::Kind::edit:
        if (row >= 0) {
            ItemRecord &record = records[std::size_t(row)];
            record.text = change.text;
            record.label_size = record.wrapped = QSize();
            record.stored.clear();
        }
        break;
    case Change::Kind::remove: {
        const std::unordered_set<std::uint64_t> seen(change.ids.begin(), change.ids.end());
        std::erase_if(records,
                      [&seen](const ItemRecord &record) { return seen.contains(record.id); });
        rows_stale = true;
        break;
    }
    case Change::Kind::restore:
        restore_items(change.items);
        break;
    case Change::Kind::move:
        if (row >= 0) {
            ItemRecord moving = std::move(records[std::size_t(row)]);
            records.erase(records.begin() + row);
            rows_stale = true;
            records.insert(records.begin() + std::ptrdiff_t(row_for(change.place)),
                           std::move(moving));
            rows_stale = true;
            keep_indexes_rising();
        }
        break;
    }
}

// Items that stood one after another go back in one insertion, so that putting back ten
// thousand items costs one pass over the list rather than one each.
// Puts the items back in one pass over the list, so that undoing the deletion of every other item
// of a long list costs no more than undoing Delete All. Items that stood together go back as a
// run, after the item they followed, or at their old row where that item is gone.
void Checklist::restore_items(const std::vector<PlacedItem> &placed)
{
    struct Run {
        std::size_t before = 0; // the row of the list as it is now that the run goes in front of
        std::vector<ItemRecord> records;
    };
    std::vector<Run> runs;
    std::size_t restored = 0;
    std::size_t at = 0;
    while (at < placed.size()) {
        Run run;
        const Place &place = placed[at].place;
        if (!place.after)
            run.before = 0;
        else if (const int row = row_of(*place.after); row >= 0)
            run.before = std::size_t(row) + 1;
        else
            run.before = std::min(place.row - std::min(place.row, restored), records.size());
        std::size_t end = at;
        for (; end < placed.size(); ++end) {
            if (end > at && placed[end].place.after != placed[end - 1].record.id)
                break;
            if (row_of(placed[end].record.id) >= 0)
                continue;
            ItemRecord &record = run.records.emplace_back(placed[end].record);
            record.index = counter++;
            record.stored_name = -1;
        }
        restored += run.records.size();
        if (!run.records.empty())
            runs.push_back(std::move(run));
        at = end;
    }
    if (runs.empty())
        return;
    std::ranges::stable_sort(runs, {}, &Run::before);

    std::vector<ItemRecord> merged;
    merged.reserve(records.size() + restored);
    auto run = runs.begin();
    for (std::size_t row = 0; row <= records.size(); ++row) {
        for (; run != runs.end() && run->before == row; ++run) {
            // Rows put back among others are spaced as those are, which a deletion re-laid.
            const std::size_t beside = row > 0 ? row - 1 : row;
            for (ItemRecord &record : run->records) {
                if (beside < records.size())
                    record.relaid = records[beside].relaid;
                merged.push_back(std::move(record));
            }
        }
        if (row < records.size())
            merged.push_back(std::move(records[row]));
    }
    records = std::move(merged);
    rows_stale = true;
    keep_indexes_rising();
}

void Checklist::load(std::vector<ItemRecord> read, std::uint64_t next_index)
{
    records = std::move(read);
    for (std::size_t row = 0; row < records.size(); ++row)
        records[row].id = records[row].index = row;
    counter = std::max<std::uint64_t>(next_index, records.size());
    pending.clear();
    rows_stale = true;
}

bool Checklist::rebase(std::vector<ItemRecord> read, std::uint64_t next_index)
{
    // What the window shows now, to tell whether anything changed.
    struct Shown {
        std::uint64_t id = 0;
        QString text;
        bool checked = false;
        bool operator==(const Shown &) const = default;
    };
    std::vector<Shown> shown;
    shown.reserve(records.size());
    // The items the file held when this list last read or wrote it: those with a member name,
    // including the ones that unsaved changes removed, in the file's order. Unsaved additions take
    // part in no match.
    std::vector<ItemRecord> before;
    before.reserve(records.size());
    // An item edited since is known to the file by its text before the first of those edits.
    std::unordered_map<std::uint64_t, QString> known_as;
    for (const Change &change : pending)
        if (change.kind == Change::Kind::edit)
            known_as.emplace(change.id, change.old_text);
    for (ItemRecord &record : records) {
        shown.push_back({record.id, record.text, record.checked});
        if (const auto old = known_as.find(record.id); old != known_as.end())
            record.text = old->second;
        if (record.stored_name >= 0)
            before.push_back(std::move(record));
    }
    for (const Change &change : pending)
        if (change.kind == Change::Kind::remove)
            for (const PlacedItem &removed : change.items)
                if (removed.record.stored_name >= 0)
                    before.push_back(removed.record);
    // Member names rise down the file; unsaved moves and deletions changed the list's order.
    if (!std::ranges::is_sorted(before, {}, &ItemRecord::stored_name))
        std::ranges::stable_sort(before, {}, &ItemRecord::stored_name);

    const std::vector<std::size_t> match = item_matching::match(before, read);
    counter = std::max(counter, next_index);
    records.clear();
    records.reserve(read.size());
    for (std::size_t at = 0; at < read.size(); ++at) {
        ItemRecord &record = records.emplace_back();
        if (match[at] == item_matching::none) {
            record = std::move(read[at]);
            record.id = record.index = counter++;
        } else {
            // The same item, whatever the other writer did to it: it keeps its id, and with it
            // whatever else is known of it (its task on a server).
            record = std::move(before[match[at]]);
            if (record.text != read[at].text) {
                record.text = std::move(read[at].text);
                record.stored.clear();
                record.label_size = {};
                record.wrapped = {};
            }
            record.checked = read[at].checked;
            record.stored_name = read[at].stored_name;
        }
    }
    rows_stale = true;
    for (const Change &change : pending)
        apply(change);
    keep_indexes_rising();

    if (records.size() != shown.size())
        return true;
    for (std::size_t row = 0; row < records.size(); ++row)
        if (shown[row] != Shown{records[row].id, records[row].text, records[row].checked})
            return true;
    return false;
}

// The file lists items by index, so indexes must rise along the list. Where a merge, a move or
// an undo put an item after one with a higher index, it and every item after it get fresh ones.
void Checklist::keep_indexes_rising()
{
    std::size_t row = 1;
    while (row < records.size() && records[row - 1].index < records[row].index)
        ++row;
    for (; row < records.size(); ++row)
        records[row].index = counter++;
}

void Checklist::mark_saved()
{
    for (ItemRecord &record : records)
        record.stored_name = std::int64_t(record.index);
    pending.clear();
}
