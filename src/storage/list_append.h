#pragma once

#include "storage/checklist_file.h"

#include <optional>

namespace checklist_file {

// `file` with `items` at its end, when `file` is a list exactly as `encode` writes it, members
// named 0, 1, 2, … in order: the bytes a save of that list with the items added writes, found
// without decoding it. Nothing for any other file, which is left to the full read.
std::optional<QByteArray> appended(const QByteArray &file, const std::vector<LoadedItem> &items);

} // namespace checklist_file
