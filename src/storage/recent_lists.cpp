#include "storage/recent_lists.h"
#include "storage/per_list_path.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSettings>
#include <QStandardPaths>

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

std::vector<Label> labels(const QStringList &paths)
{
    QHash<QString, int> uses;
    for (const QString &path : paths)
        ++uses[QFileInfo(path).fileName()];
    std::vector<Label> labels;
    for (const QString &path : paths) {
        const QFileInfo file(path);
        QString folder;
        if (uses[file.fileName()] > 1) {
            folder = QDir::toNativeSeparators(file.absolutePath());
            const QString home = QDir::toNativeSeparators(QDir::homePath());
            if (folder == home || folder.startsWith(home + QDir::separator()))
                folder.replace(0, home.size(), u'~');
        }
        labels.push_back({file.fileName(), folder});
    }
    return labels;
}

} // namespace recent_lists
