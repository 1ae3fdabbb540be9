#include "storage/per_list_path.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Links followed before giving up on a loop of them.
constexpr int most_links = 40;

QString kept_path(const QString &key, const QString &folder, const QString &suffix)
{
    const QString name = QString::fromLatin1(
        QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex().left(32));
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u'/' + folder +
           u'/' + name + suffix;
}

} // namespace

QString real_list_path(const QString &list_file)
{
    QFileInfo file(list_file);
    if (file.isFile())
        return file.canonicalFilePath();
    // A link to a file not made yet: the first save makes it there.
    if (!file.exists())
        for (int links = 0; file.isSymLink() && links < most_links; ++links)
            file = QFileInfo(file.symLinkTarget());
    const QString folder = QFileInfo(file.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? file.absoluteFilePath() : QDir(folder).filePath(file.fileName());
}

QString per_list_path(const QString &list_file, const QString &folder, const QString &suffix)
{
    const QString path = kept_path(real_list_path(list_file), folder, suffix);
    const QString given = kept_path(QFileInfo(list_file).absoluteFilePath(), folder, suffix);
    if (given != path && !QFileInfo::exists(path))
        QFile::rename(given, path);
    return path;
}
