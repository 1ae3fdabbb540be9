#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <cstdint>

// One item of the list. Only rows on screen have widgets, so the record holds the row's state.
struct ItemRecord {
    // The index the item was made with. It names the item to the window and to undo for the whole
    // run, while `index`, its member name in the file, is renewed when the item moves.
    std::uint64_t id = 0;
    std::uint64_t index = 0;
    QString text;
    bool checked = false;
    // Rows that were laid out again after a deletion keep wider spacing around their delete button.
    bool relaid = false;
    bool stored_checked = false; // the tick `stored` was encoded with
    QSize label_size;            // the size its label asks for on one line; empty until measured
    QSize wrapped;               // the size of its label when wrapped to that width
    // The item's member name in the file as last read or written, or -1 while it has none there;
    // it finds the item again when another writer changed the file.
    std::int64_t stored_name = -1;
    // The item's member of the checklist file from the last save, and the index it was encoded
    // with.
    QByteArray stored;
    std::uint64_t stored_index = 0;
};
