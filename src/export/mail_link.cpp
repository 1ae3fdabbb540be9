#include "export/mail_link.h"

#include <QStringList>
#include <QUrl>

namespace {

// Letters, digits and "-._~" stay as they are, and so does "/"; every other UTF-8 byte is %XX.
QByteArray percent_encoded(const QString &text)
{
    return QUrl::toPercentEncoding(text, "/");
}

} // namespace

QByteArray mail_link(const std::vector<ListItem> &items)
{
    QStringList pieces;
    pieces.reserve(qsizetype(items.size()));
    for (const ListItem &item : items)
        pieces << (item.checked
                       ? QStringLiteral("<strike>") + item.text + QStringLiteral("</strike>")
                       : item.text);
    return "mailto:?subject=" + percent_encoded(QStringLiteral("Checklist")) +
           "&body=" + percent_encoded(pieces.join(QStringLiteral("<br>")));
}
