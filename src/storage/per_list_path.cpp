#include "storage/per_list_path.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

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

// The folder part of a path as written, `..` and all: "." for a bare name.
QString folder_of(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QStringLiteral(".") : slash == 0 ? QStringLiteral("/") : path.first(slash);
}

// The path with every link and `..` resolved by the file system, in order, as opening it would:
// `link/..` is the folder above the link's target, not the folder that holds the link. Empty if
// it names nothing.
QString physical(const QString &path)
{
    char *resolved = ::realpath(QFile::encodeName(path).constData(), nullptr);
    if (!resolved)
        return {};
    const QString real = QFile::decodeName(resolved);
    std::free(resolved);
    return real;
}

// Where a symbolic link points, as a path from where the link is; empty if the path is not one.
QString link_target(const QString &path)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length =
        ::readlink(QFile::encodeName(path).constData(), target.data(), std::size_t(target.size()));
    if (length <= 0)
        return {};
    const QString to = QFile::decodeName(target.first(length));
    return to.startsWith(u'/') ? to : folder_of(path) + u'/' + to;
}

// A folder resolved as far as it is there, and the rest as written, so that a list in a folder
// not made yet keeps its one name once the folder is made. Empty where nothing of it is there.
QString physical_folder(const QString &folder)
{
    QString there = folder;
    QStringList rest;
    for (int links = 0;;) {
        if (const QString real = physical(there); !real.isEmpty())
            return rest.isEmpty() ? real : QDir::cleanPath(real + u'/' + rest.join(u'/'));
        // A link to a folder not made yet names where it will be.
        if (const QString target = link_target(there); !target.isEmpty() && links++ < most_links) {
            there = target;
            continue;
        }
        const qsizetype slash = there.lastIndexOf(u'/');
        if (slash < 0 && there == u'.')
            return {};
        rest.prepend(there.sliced(slash + 1));
        there = slash < 0    ? QStringLiteral(".")
                : slash == 0 ? QStringLiteral("/")
                             : there.first(slash);
    }
}

} // namespace

QString real_list_path(const QString &list_file)
{
    // A name ending in a slash is a folder's, whatever is there: it is no list file to resolve.
    if (list_file.endsWith(u'/'))
        return QFileInfo(list_file).absoluteFilePath();
    QString path = list_file;
    for (int links = 0; links < most_links; ++links) {
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
            // A file that went between these two looks is named as one not made yet.
            if (S_ISREG(status.st_mode))
                if (const QString real = physical(path); !real.isEmpty())
                    return real;
            break;
        }
        // A link to a file not made yet: the first save makes it there.
        const QString target = link_target(path);
        if (target.isEmpty())
            break;
        path = target;
    }
    const QString folder = physical_folder(folder_of(path));
    const QString file_name = path.sliced(path.lastIndexOf(u'/') + 1);
    return folder.isEmpty() ? QFileInfo(path).absoluteFilePath() : QDir(folder).filePath(file_name);
}

QString per_list_path(const QString &list_file, const QString &folder, const QString &suffix)
{
    const QString path = kept_path(real_list_path(list_file), folder, suffix);
    const QString given = kept_path(QFileInfo(list_file).absoluteFilePath(), folder, suffix);
    if (given != path && !QFileInfo::exists(path))
        QFile::rename(given, path);
    return path;
}
