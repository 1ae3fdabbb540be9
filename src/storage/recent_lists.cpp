#include "storage/recent_lists.h"
#include "storage/per_list_path.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace {

const QString key = QStringLiteral("recent_lists");

QSettings computer_settings()
{
    return QSettings(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                         QStringLiteral("/checklist.conf"),
                     QSettings::IniFormat);
}

bool is_there(const QString &path)
{
    return QFileInfo(path).isFile();
}

} // namespace

namespace recent_lists {

void remember(const QString &list_file)
{
    const QString path = real_list_path(list_file);
    QStringList paths{path};
    for (const QString &known : existing())
        if (known != path && paths.size() < most)
            paths << known;
    computer_settings().setValue(key, paths);
}

// Each list once, by the one name of its file, though it was kept under a link's name.
QStringList existing()
{
    QStringList paths;
    for (const QString &kept : computer_settings().value(key).toStringList()) {
        const QString path = real_list_path(kept);
        if (is_there(path) && !paths.contains(path))
            paths << path;
    }
    return paths;
}

void clear()
{
    computer_settings().remove(key);
}

// Where lists share a file name, each is told by the fewest folders at the end of its path that no
// other of them ends with: "groceries", or "work/lists" beside "home/lists".
std::vector<Label> labels(const QStringList &paths)
{
    QHash<QString, QList<QStringList>> by_name;
    for (const QString &path : paths) {
        const QFileInfo file(path);
        by_name[file.fileName()] << file.absolutePath().split(u'/', Qt::SkipEmptyParts);
    }
    const auto ending = [](const QStringList &folders, qsizetype count) {
        return folders.last(std::min(count, folders.size()));
    };
    std::vector<Label> labels;
    for (const QString &path : paths) {
        const QFileInfo file(path);
        const QList<QStringList> &alike = by_name[file.fileName()];
        QString folder;
        if (alike.size() > 1) {
            const QStringList folders = file.absolutePath().split(u'/', Qt::SkipEmptyParts);
            qsizetype count = 1;
            while (count < folders.size() &&
                   std::ranges::count(alike, ending(folders, count), [&](const QStringList &other) {
                       return ending(other, count);
                   }) > 1)
                ++count;
            const QString shown = ending(folders, count).join(u'/');
            folder = QDir::toNativeSeparators(count >= folders.size() ? u'/' + shown : shown);
        }
        labels.push_back({file.fileName(), folder});
    }
    return labels;
}

} // namespace recent_lists
