#pragma once

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

// The sync's texts, whichever part says them, the link's or a run's: their translation context
// stays ListSync's, where their translations live.
struct SyncText {
    Q_DECLARE_TR_FUNCTIONS(ListSync)
};

// What the parts of a sync share.
namespace sync_texts {

// How long a slice of work may hold the event loop.
constexpr qint64 slice_ms = 4;

// A UID for a new item, chosen before its upload.
QString new_uid();
// A text in quotation marks, as notices name items.
QString quoted(const QString &text);
// The notices of a merge that kept more than either side alone had: an item edited on one side
// and deleted on the other, and a text edited on both.
QString edit_beat_deletion(const QString &text);
QString both_texts_kept(const QString &text);

} // namespace sync_texts
