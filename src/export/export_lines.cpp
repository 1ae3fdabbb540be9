/*
 * Builds export lines from list items, each with a ticked or open mark. It finds each line's
 * layout direction from the text after the mark, and adds a suffix to a file name. A line's mark
 * is recognised only when it matches one of the two marks exactly.
 */
#include "export/export_lines.h"
#include "model/text_direction.h"

#include <QGuiApplication>

namespace {

const QString ticked_mark = QStringLiteral("[X] ");
const QString open_mark = QStringLiteral("[ ] ");

} // namespace

QStringList export_lines(const std::vector<ListItem> &items)
{
    QStringList lines;
    lines.reserve(qsizetype(items.size()));
    for (const ListItem &item : items)
        lines << (item.checked ? ticked_mark : open_mark) + item.text;
    return lines;
}

QString with_suffix(const QString &name, const QString &suffix)
{
    // The match is case-sensitive, so "list.PDF" with ".pdf" becomes "list.PDF.pdf".
    return name.endsWith(suffix, Qt::CaseSensitive) ? name : name + suffix;
}

Qt::LayoutDirection line_direction(const QString &line)
{
    // The mark's letter X would make every line read left to right.
    const bool marked = line.startsWith(ticked_mark) || line.startsWith(open_mark);
    // Both marks are four characters, so slicing by ticked_mark's length skips either one.
    return text_direction(QStringView(line).sliced(marked ? ticked_mark.size() : 0),
                          QGuiApplication::layoutDirection());
}
