#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

class QLabel;

// One row of the list. Only rows on screen have widgets, so the record holds the row's state.
struct ItemRecord {
    std::uint64_t index = 0;
    QString text;
    bool checked = false;
    // Rows that were laid out again after a deletion keep wider spacing around their delete button.
    bool relaid = false;
    QSize label_size; // the size its label asks for; empty until measured
    // The item's member of the checklist file from the last save, and the tick it was encoded with.
    QByteArray stored;
    bool stored_checked = false;
};

// The row of the item with that index, or -1; rows keep the order of their indexes.
int row_of_index(const std::vector<ItemRecord> &items, std::uint64_t index);

// A label shows at most a screenful of its item's text, because laying out a line of millions of
// characters takes minutes.
void set_item_text(QLabel *label, const QString &text);
void show_ticked_look(QLabel *label, bool ticked);
