#pragma once

#include <QString>
#include <QtGlobal>

// What the parts of ListSync share.
namespace list_sync {

// How long a slice of work may hold the event loop.
constexpr qint64 slice_ms = 4;

// A UID for a new item, chosen before its upload.
QString new_uid();
// A text in quotation marks, as notices name items.
QString quoted(const QString &text);

} // namespace list_sync
