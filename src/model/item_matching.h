#pragma once

#include "model/item_record.h"

#include <cstddef>
#include <vector>

namespace item_matching {

inline constexpr std::size_t none = std::size_t(-1);

// Which item of `before` (the list as the file held it, in the file's order) each item of `now`
// (the file another writer left) is, or `none` for an item it added; an item of `before` that no
// item of `now` is was deleted. Read as a text diff reads two versions of a text: an unchanged
// member, then an unchanged text, anchors; an unchanged text elsewhere was moved; within each
// stretch between anchors, old and new items pair by how alike their texts are, and a stretch
// whose leftovers are as many on both sides pairs them in place. A member name alone never
// pairs, since other writers number the items again as they please.
std::vector<std::size_t> match(const std::vector<ItemRecord> &before,
                               const std::vector<ItemRecord> &now);

} // namespace item_matching
