#pragma once

#include "sync/vtodo.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Three-way merge of a list with its task list: what both sides held at the last sync (the base),
// the list now and the server now, field by field. Pure: the sync engine feeds it and carries the
// outcome out.
namespace merge {

// An item as both sides held it at the last sync, in the list's order then.
struct Synced {
    QString uid;
    vtodo::Fields fields;
};

// An item of the list now. `uid` is empty until it is linked to the base.
struct Local {
    std::uint64_t id = 0;
    QString uid;
    QString text;
    bool done = false;
};

// The server's items now, by UID. An item of the base that is missing was deleted there.
using Remote = QHash<QString, vtodo::Fields>;

struct Row {
    std::optional<std::uint64_t> id; // the list's item, or none for one that comes from the server
    QString uid;
    vtodo::Fields fields; // as both sides will hold it
    enum class Write { none, create, update } write = Write::none;
    vtodo::Fields server; // for an update: the server's fields it is made on
};

struct Outcome {
    std::vector<Row> rows;        // the list after the sync, top to bottom
    std::vector<QString> deletes; // UIDs to delete on the server
    int sent = 0;                 // items the server gets anew
    int received = 0;             // items the list gets anew
    QStringList both_edited;      // texts edited on both sides: kept twice
    QStringList edit_kept;        // texts edited on one side and deleted on the other: kept
};

// One item merged three ways: as both sides held it at the last sync, and as each side holds it
// now (none: deleted there). Text, tick and order each take the side that changed them; a text
// changed on both sides keeps this side's, and the other's stays as an item of its own. An item
// changed on one side and deleted on the other is kept as changed. The same rules answer a write
// the server refused because the item changed there meanwhile.
struct ItemMerge {
    enum class Is { gone, kept, revived } is = Is::gone; // revived: kept against a deletion
    vtodo::Fields fields;
    std::optional<vtodo::Fields> theirs_too;
};
ItemMerge merge_item(const vtodo::Fields &base, const std::optional<vtodo::Fields> &mine,
                     const std::optional<vtodo::Fields> &theirs);

// Links the list's items that have no UID yet to the base: by text in order, then an item left in
// the same gap between linked neighbours as a base item is that item, edited.
void link(const std::vector<Synced> &base, std::vector<Local> &local);

// Links the list's items that have no UID yet to the UIDs reserved for uploads (UID -> text), by
// text: a create whose answer was lost.
void link_reserved(const QHash<QString, QString> &reserved, std::vector<Local> &local);

Outcome merge(const std::vector<Synced> &base, const std::vector<Local> &local,
              const Remote &remote, const std::function<QString()> &new_uid);

// Marks a longest strictly rising run of the values that are there.
std::vector<bool> longest_rising(const std::vector<std::optional<qint64>> &values);

// Sort orders for `current` (none: the item has none yet) that rise down the list, changing as few
// of the existing ones as it can.
std::vector<qint64> renumbered(const std::vector<std::optional<qint64>> &current);

} // namespace merge
