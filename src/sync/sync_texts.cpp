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
