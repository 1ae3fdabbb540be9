#pragma once

#include "storage/checklist_file.h"

#include <QStringList>

// A checklist file of unticked items with these texts, named from `first_name` up.
inline QByteArray file_of(const QStringList &texts, std::uint64_t first_name = 0)
{
    std::vector<checklist_file::StoredItem> items;
    for (const QString &text : texts)
        items.push_back({first_name + items.size(), text, false});
    return checklist_file::encode(items);
}

// The texts of a checklist file in order, a ticked one followed by " [x]".
inline QStringList file_texts(const QByteArray &bytes)
{
    QStringList texts;
    for (const checklist_file::LoadedItem &item : checklist_file::decode(bytes).items)
        texts << item.text + (item.checked ? QStringLiteral(" [x]") : QString());
    return texts;
}

// A file of these items; a text ending in " [x]" is ticked, as file_texts shows it.
inline QByteArray file_with_ticks(const QStringList &shown)
{
    std::vector<checklist_file::StoredItem> items;
    for (const QString &text : shown) {
        const bool checked = text.endsWith(QStringLiteral(" [x]"));
        items.push_back({items.size(), checked ? text.chopped(4) : text, checked});
    }
    return checklist_file::encode(items);
}
