#include "model/checklist.h"

#include <QHash>

#include <algorithm>
#include <unordered_set>

namespace {

Change change_of(Change::Kind kind, std::uint64_t index = 0)
{
    Change change;
    change.kind = kind;
    change.index = index;
    return change;
}

} // namespace

int Checklist::row_of(std::uint64_t index) const
{
    if (rows_stale) {
        rows.clear();
        rows.reserve(records.size());
        for (std::size_t row = 0; row < records.size(); ++row)
            rows.emplace(records[row].index, int(row));
        rows_stale = false;
    }
    const auto found = rows.find(index);
    return found == rows.end() ? -1 : found->second;
}

std::vector<std::uint64_t> Checklist::indexes() const
{
    std::vector<std::uint64_t> all;
    all.reserve(records.size());
    for (const ItemRecord &record : records)
        all.push_back(record.index);
    return all;
}

std::uint64_t Checklist::add(const QString &text, bool checked)
{
    const std::uint64_t index = counter;
    Change change = change_of(Change::Kind::add, index);
    change.text = text;
    change.checked = checked;
    make(std::move(change));
    return index;
}

void Checklist::set_checked(std::uint64_t index, bool checked)
{
    Change change = change_of(Change::Kind::set_checked, index);
    change.checked = checked;
    make(std::move(change));
}

void Checklist::edit(std::uint64_t index, const QString &text)
{
    Change change = change_of(Change::Kind::edit, index);
    change.text = text;
    make(std::move(change));
}

void Checklist::remove(std::uint64_t index)
{
    make(change_of(Change::Kind::remove, index));
}

void Checklist::remove_all(std::vector<std::uint64_t> seen)
{
    Change change = change_of(Change::Kind::remove_all);
    change.indexes = std::move(seen);
    make(std::move(change));
}

void Checklist::make(Change change)
{
    if (change.kind == Change::Kind::edit) {
        if (const int row = row_of(change.index); row >= 0)
            change.old_text = records[std::size_t(row)].text;
    } else if (change.kind == Change::Kind::remove) {
        if (const int row = row_of(change.index); row >= 0)
            change.removed.push_back(records[std::size_t(row)]);
    } else if (change.kind == Change::Kind::remove_all) {
        for (const std::uint64_t index : change.indexes)
            if (const int row = row_of(index); row >= 0)
                change.removed.push_back(records[std::size_t(row)]);
    }
    apply(change);
    pending.push_back(std::move(change));
}

void Checklist::apply(const Change &change)
{
    const int row = change.kind == Change::Kind::add ? -1 : row_of(change.index);
    switch (change.kind) {
    case Change::Kind::add: {
        ItemRecord &record = records.emplace_back();
        record.index = change.index;
        record.text = change.text;
        record.checked = change.checked;
        counter = std::max(counter, change.index + 1);
        if (!rows_stale)
            rows.emplace(change.index, int(records.size()) - 1);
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
    case Change::Kind::remove:
        if (row >= 0) {
            records.erase(records.begin() + row);
            rows_stale = true;
        }
        break;
    case Change::Kind::remove_all: {
        const std::unordered_set<std::uint64_t> seen(change.indexes.begin(), change.indexes.end());
        std::erase_if(records,
                      [&seen](const ItemRecord &record) { return seen.contains(record.index); });
        rows_stale = true;
        break;
    }
    }
}

void Checklist::load(std::vector<ItemRecord> read, std::uint64_t next_index)
{
    records = std::move(read);
    for (std::size_t row = 0; row < records.size(); ++row)
        records[row].index = row;
    counter = std::max<std::uint64_t>(next_index, records.size());
    pending.clear();
    rows_stale = true;
}

bool Checklist::rebase(std::vector<ItemRecord> read, std::uint64_t next_index)
{
    // The items the file held when this list last read or wrote it: those with a member name,
    // including the ones that unsaved changes removed. Unsaved additions take part in no match.
    std::vector<std::pair<std::uint64_t, bool>> shown;
    shown.reserve(records.size());
    std::vector<ItemRecord> before;
    before.reserve(records.size());
    // An item edited since is known to the file by its text before the first of those edits.
    std::unordered_map<std::uint64_t, QString> known_as;
    for (const Change &change : pending)
        if (change.kind == Change::Kind::edit)
            known_as.emplace(change.index, change.old_text);
    for (ItemRecord &record : records) {
        shown.emplace_back(record.index, record.checked);
        if (const auto old = known_as.find(record.index); old != known_as.end())
            record.text = old->second;
        if (record.stored_name >= 0)
            before.push_back(std::move(record));
    }
    for (const Change &change : pending)
        for (const ItemRecord &record : change.removed)
            if (record.stored_name >= 0)
                before.push_back(record);

    const std::size_t none = before.size();
    std::vector<std::size_t> match(read.size(), none);
    std::vector<bool> taken(before.size(), false);
    std::unordered_map<std::int64_t, std::size_t> by_name;
    by_name.reserve(before.size());
    for (std::size_t row = 0; row < before.size(); ++row)
        by_name.emplace(before[row].stored_name, row);
    for (std::size_t at = 0; at < read.size(); ++at) {
        const auto named = by_name.find(read[at].stored_name);
        if (named != by_name.end() && !taken[named->second] &&
            before[named->second].text == read[at].text) {
            match[at] = named->second;
            taken[named->second] = true;
        }
    }
    // Where another writer renumbered, the same text in the same order is the same item.
    struct SameText {
        std::vector<std::size_t> rows;
        std::size_t next = 0;
    };
    QHash<QString, SameText> by_text;
    for (std::size_t row = 0; row < before.size(); ++row)
        if (!taken[row])
            by_text[before[row].text].rows.push_back(row);
    for (std::size_t at = 0; at < read.size() && !by_text.isEmpty(); ++at) {
        if (match[at] != none)
            continue;
        const auto same = by_text.find(read[at].text);
        if (same != by_text.end() && same->next < same->rows.size()) {
            match[at] = same->rows[same->next++];
            taken[match[at]] = true;
        }
    }

    counter = std::max(counter, next_index);
    records.clear();
    records.reserve(read.size());
    for (std::size_t at = 0; at < read.size(); ++at) {
        ItemRecord &record = records.emplace_back();
        if (match[at] == none) {
            record = std::move(read[at]);
            record.index = counter++;
        } else {
            record = std::move(before[match[at]]);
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
        if (shown[row] != std::pair(records[row].index, records[row].checked))
            return true;
    return false;
}

// The file lists items by index, so indexes must rise along the list. Where a merge put an item
// after one with a higher index, it and every item after it get fresh ones; the unsaved changes
// follow them.
void Checklist::keep_indexes_rising()
{
    std::size_t row = 1;
    while (row < records.size() && records[row - 1].index < records[row].index)
        ++row;
    if (row >= records.size())
        return;
    std::unordered_map<std::uint64_t, std::uint64_t> renamed;
    for (; row < records.size(); ++row) {
        renamed.emplace(records[row].index, counter);
        records[row].index = counter++;
        records[row].stored.clear();
    }
    const auto follow = [&renamed](std::uint64_t &index) {
        if (const auto found = renamed.find(index); found != renamed.end())
            index = found->second;
    };
    for (Change &change : pending) {
        follow(change.index);
        std::ranges::for_each(change.indexes, follow);
    }
    rows_stale = true;
}

void Checklist::mark_saved()
{
    for (ItemRecord &record : records)
        record.stored_name = std::int64_t(record.index);
    pending.clear();
}
