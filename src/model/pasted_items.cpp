/*
 * Turns pasted text into items, one per non-empty line stripped of its bullet or number and box; a
 * ticked box makes a ticked item.
 */
#include "model/pasted_items.h"

#include <QRegularExpression>

namespace {

QStringList lines_of(const QString &text)
{
    // "\r\n" comes first so a Windows line break splits once, not into two lines with an empty one
    // between.
    static const QRegularExpression line_break(
        QStringLiteral("\\r\\n|\\r|\\n|\\x{2028}|\\x{2029}"));
    return text.split(line_break);
}

} // namespace

std::vector<NewItem> pasted_items(const QString &text)
{
    // A bullet or a number, then an optional box; each needs a space after it.
    static const QRegularExpression marks(QStringLiteral(
        "^(?:(?:[-*\\x{2022}\\x{2023}\\x{25e6}]|\\d{1,9}[.)])\\s+)?(?:\\[([ xX])\\](?:\\s+|$))?"));
    std::vector<NewItem> items;
    for (const QString &line : lines_of(text)) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        // Every part is optional, so this always matches, at length zero on a line without marks.
        const QRegularExpressionMatch match = marks.match(trimmed);
        const QString rest = trimmed.mid(match.capturedLength()).trimmed();
        if (rest.isEmpty())
            continue;
        items.push_back({rest, match.captured(1).compare(u"x", Qt::CaseInsensitive) == 0});
    }
    return items;
}

bool holds_many_items(const QString &text)
{
    int lines = 0;
    for (const QString &line : lines_of(text))
        if (!line.trimmed().isEmpty() && ++lines > 1)
            return true;
    return false;
}
