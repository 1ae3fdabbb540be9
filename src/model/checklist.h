#pragma once

#include "model/item_record.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

// Where an item stands: after another item, or first; by row where that item is gone.
struct Place {
    std::optional<std::uint64_t> after;
    std::size_t row = 0;
};

// An item taken out of the list and where it stood, to be put back there.
struct PlacedItem {
    ItemRecord record;
    Place place;
};

// A change the user made, kept until it is saved, so that it can be made again on a list that
// another writer saved in the meantime. Items are named by id.
struct Change {
    enum class Kind { add, set_checked, edit, remove, restore, move };
    Kind kind = Kind::add;
    std::uint64_t id = 0;           // add, set_checked, edit, move
    std::uint64_t index = 0;        // add
    QString text;                   // add, edit
    QString old_text;               // edit: the text the file knows the item by
    bool checked = false;           // add, set_checked
    Place place;                    // move: where to
    std::vector<std::uint64_t> ids; // remove: only the items the user saw go
    std::vector<PlacedItem> items;  // remove: what it took; restore: what comes back
};

// The items in the order they are shown and the counter that hands out their indexes, with every
// change to them; no widget and no file.
class Checklist {
public:
    const std::vector<ItemRecord> &items() const { return records; }
    // The view keeps its measurements in the records.
    std::vector<ItemRecord> &items() { return records; }

    // The row of the item with that id, or -1.
    int row_of(std::uint64_t id) const;
    std::vector<std::uint64_t> ids() const;
    Place place_of(std::uint64_t id) const;

    // Returns the new item's id, which is also its first index.
    std::uint64_t add(const QString &text, bool checked = false);
    void set_checked(std::uint64_t id, bool checked);
    void edit(std::uint64_t id, const QString &text);
    // Removes those of the items that are still there, and returns them with their places.
    std::vector<PlacedItem> remove(std::vector<std::uint64_t> ids);
    // Puts removed items back in their places, under fresh indexes; items already there stay.
    void restore(std::vector<PlacedItem> placed);
    // Moves an item so that it ends in `row`; returns the place it came from.
    Place move_to_row(std::uint64_t id, std::size_t row);
    void move(std::uint64_t id, Place to);

    // Replaces the list with items read from the file (text, tick and member name), renumbered
    // from 0; the counter becomes at least `next_index`. Not a change of the user's.
    void load(std::vector<ItemRecord> read, std::uint64_t next_index);
    // Shows the list as another writer left it: each item it kept, moved or renamed keeps its id
    // (matched as `item_matching::match` says), new ones get fresh ones, and the user's unsaved
    // changes are made again on top. Returns whether anything the window shows changed: an item's
    // text, its tick, or which items stand where.
    bool rebase(std::vector<ItemRecord> read, std::uint64_t next_index);

    // The file now holds the list as it is, each item under its index.
    void mark_saved();
    bool unsaved() const { return !pending.empty(); }

private:
    void apply(const Change &change);
    void make(Change change);
    std::size_t row_for(const Place &place) const;
    void restore_items(const std::vector<PlacedItem> &placed);
    void keep_indexes_rising();

    std::vector<ItemRecord> records;
    std::uint64_t counter = 0;                           // item_counter: the next index to hand out
    std::vector<Change> pending;                         // made but not yet saved
    mutable std::unordered_map<std::uint64_t, int> rows; // id -> row, rebuilt when stale
    mutable bool rows_stale = false;
};
