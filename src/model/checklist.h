#pragma once

#include "model/item_record.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

// A change the user made, kept until it is saved, so that it can be made again on a list that
// another writer saved in the meantime.
struct Change {
    enum class Kind { add, set_checked, edit, remove, remove_all };
    Kind kind = Kind::add;
    std::uint64_t index = 0;            // add, set_checked, remove
    QString text;                       // add, edit
    QString old_text;                   // edit: the text the file knows the item by
    bool checked = false;               // add, set_checked
    std::vector<std::uint64_t> indexes; // remove_all: only the items the user saw go
    std::vector<ItemRecord> removed;    // remove, remove_all: what they took, to be found again
};

// The items in the order they are shown and the counter that hands out their indexes, with every
// change to them; no widget and no file.
class Checklist {
public:
    const std::vector<ItemRecord> &items() const { return records; }
    // The view keeps its measurements in the records.
    std::vector<ItemRecord> &items() { return records; }

    // The row of the item with that index, or -1.
    int row_of(std::uint64_t index) const;
    std::vector<std::uint64_t> indexes() const;

    std::uint64_t add(const QString &text, bool checked = false);
    void set_checked(std::uint64_t index, bool checked);
    void edit(std::uint64_t index, const QString &text);
    void remove(std::uint64_t index);
    void remove_all(std::vector<std::uint64_t> seen);

    // Replaces the list with items read from the file (text, tick and member name), renumbered
    // from 0; the counter becomes at least `next_index`. Not a change of the user's.
    void load(std::vector<ItemRecord> read, std::uint64_t next_index);
    // Shows the list as another writer left it: items still there keep their index (found by
    // member name, or by text in order where the names changed), new ones get fresh indexes, and
    // the user's unsaved changes are made again on top. Returns whether any item changed.
    bool rebase(std::vector<ItemRecord> read, std::uint64_t next_index);

    // The file now holds the list as it is, each item under its index.
    void mark_saved();

private:
    void apply(const Change &change);
    void make(Change change);
    void keep_indexes_rising();

    std::vector<ItemRecord> records;
    std::uint64_t counter = 0;                           // item_counter: the next index to hand out
    std::vector<Change> pending;                         // made but not yet saved
    mutable std::unordered_map<std::uint64_t, int> rows; // index -> row, rebuilt when stale
    mutable bool rows_stale = false;
};
