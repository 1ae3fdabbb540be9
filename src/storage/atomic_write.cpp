#include "storage/atomic_write.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// QSaveFile names its temporary file after its target with a random suffix, which after a crash
// can't be told apart from a file of the user's. So it writes to a name of our own, which is then
// renamed over the real file, and which start-up may clear away.
const QString staging_suffix = QStringLiteral(".saving");

QString reason_of(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writing through a link to a device, pipe or folder would write into it, or beside it.
QString real_path(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QFileInfo target(info.symLinkTarget());
    return target.isFile() || !target.exists() ? target.filePath() : path;
}

// The rename is only durable once the folder that holds the name is on disk too.
QString sync_folder(const QString &folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return reason_of(errno);
    const bool synced = ::fsync(fd) == 0;
    const int sync_error = errno;
    ::close(fd);
    return synced ? QString() : reason_of(sync_error);
}

using Pieces = std::function<bool(QByteArray &piece)>;

QString write_staging_file(const QString &staging, const QString &target, const Pieces &pieces)
{
    // QSaveFile::commit() neither looks at a failed flush nor at a failed sync, so the writes go
    // unbuffered and the sync is done and checked here.
    QSaveFile file(staging);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    const auto fail = [&file](const QString &reason) {
        file.cancelWriting();
        return reason;
    };
    if (QFileInfo(target).isFile() && !file.setPermissions(QFile::permissions(target)))
        return fail(file.errorString());
    QByteArray bytes;
    for (bool more = true; more;) {
        bytes.clear();
        more = pieces(bytes);
        // A short write is not an error to QFile; writing the rest gives the reason.
        for (qsizetype written = 0; written < bytes.size();) {
            const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
            if (count <= 0)
                return fail(file.errorString());
            written += count;
        }
    }
    if (::fdatasync(file.handle()) != 0)
        return fail(reason_of(errno));
    return file.commit() ? QString() : file.errorString();
}

QString replace_file(const QString &path, const Pieces &pieces,
                     const std::function<bool()> &may_replace, bool *withheld)
{
    const QString target = real_path(path);
    if (QFileInfo(target).isDir() && !QFileInfo(target).isSymLink())
        return QCoreApplication::translate("AtomicWrite", "It is a folder.");

    const QString staging = target + staging_suffix;
    if (QString failure = write_staging_file(staging, target, pieces); !failure.isEmpty())
        return failure;
    if (may_replace && !may_replace()) {
        QFile::remove(staging);
        *withheld = true;
        return {};
    }
    if (std::rename(QFile::encodeName(staging).constData(),
                    QFile::encodeName(target).constData()) != 0) {
        const int error = errno;
        QFile::remove(staging);
        return reason_of(error);
    }
    return sync_folder(QFileInfo(target).absolutePath());
}

} // namespace

QString write_file_atomically(const QString &path, const QByteArray &bytes,
                              const std::function<bool()> &may_replace, bool *withheld)
{
    return replace_file(
        path,
        [&bytes](QByteArray &piece) {
            piece = bytes;
            return false;
        },
        may_replace, withheld);
}

QString write_file_atomically(const QString &path, const Pieces &pieces)
{
    return replace_file(path, pieces, {}, nullptr);
}

void remove_interrupted_writes(const QString &path)
{
    const QFileInfo target(real_path(path));
    const QString staging = target.fileName() + staging_suffix;
    QDir folder = target.absoluteDir();
    for (const QString &name : folder.entryList({staging, staging + QStringLiteral(".??????")},
                                                QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);
}
