#include "sync/sync_texts.h"

#include <QUuid>

QString sync_texts::new_uid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString sync_texts::quoted(const QString &text)
{
    //: A task list's or an item's text quoted in a notice; use the language's quotation marks
    return SyncText::tr("\u201c%1\u201d").arg(text);
}

QString sync_texts::edit_beat_deletion(const QString &text)
{
    return SyncText::tr("%1 was deleted on one side and edited on the other; it is kept.")
        .arg(quoted(text));
}

QString sync_texts::both_texts_kept(const QString &text)
{
    return SyncText::tr("%1 was also edited on another device; both texts are kept.")
        .arg(quoted(text));
}
