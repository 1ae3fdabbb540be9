#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace checklist_file {

// One item as the file stores it: its member name, its text and its ticked state.
struct StoredItem {
    std::uint64_t index = 0;
    QString text;
    bool checked = false;
};

// One item as the file gives it back; loading renumbers, so the stored name is not kept.
struct LoadedItem {
    QString text;
    bool checked = false;

    friend bool operator==(const LoadedItem &, const LoadedItem &) = default;
};

struct Decoded {
    std::vector<LoadedItem> items; // in ascending numeric order of the member names
    std::vector<std::int64_t>
        names; // each item's member name; names not a whole number are the largest
    std::uint64_t next_index = 0; // the largest member name plus one, or 0
    QStringList problems;         // what could not be read, one sentence each; empty if clean
};

// The file's exact bytes: 4-space indentation, ASCII only, "{}" for no items, no final newline.
QByteArray encode(const std::vector<StoredItem> &items);

// An item's member of the file, as `encode` writes it, and the file made of such members in
// order: a save then encodes only the items that changed.
QByteArray encode_member(const StoredItem &item);
// The member `encode_member` made, under another name: an item that moved keeps its text.
QByteArray renamed_member(const QByteArray &member, std::uint64_t index);
QByteArray join_members(const std::vector<QByteArray> &members);

// Reads every item it can; whatever it skips is named in `problems`.
Decoded decode(const QByteArray &bytes);

} // namespace checklist_file
