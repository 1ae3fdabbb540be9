#include "export/export_lines.h"

QStringList export_lines(const std::vector<ListItem> &items)
{
    QStringList lines;
    lines.reserve(qsizetype(items.size()));
    for (const ListItem &item : items)
        lines << (item.checked ? QStringLiteral("[X] ") : QStringLiteral("[ ] ")) + item.text;
    return lines;
}

QString with_suffix(const QString &name, const QString &suffix)
{
    return name.endsWith(suffix, Qt::CaseSensitive) ? name : name + suffix;
}
