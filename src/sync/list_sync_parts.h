#pragma once

#include <QString>

// What the reading and the writing half of ListSync share.
namespace list_sync {

// A UID for a new item, chosen before its upload.
QString new_uid();
// A text in quotation marks, as notices name items.
QString quoted(const QString &text);

} // namespace list_sync
