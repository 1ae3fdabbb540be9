#include "storage/atomic_write.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The rename is only durable once the folder that holds the name is on disk too.
QString sync_folder(const QString &folder)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    const bool synced = ::fsync(fd) == 0;
    const int sync_error = errno;
    ::close(fd);
    return synced ? QString() : QString::fromLocal8Bit(std::strerror(sync_error));
}

} // namespace

QString write_file_atomically(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes a temporary file beside the target, syncs it and renames it over the
    // target; it follows a symbolic link and refuses a folder.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // A short write is not an error to QFile; writing the rest gives the reason.
    for (qsizetype written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.constData() + written, bytes.size() - written);
        if (count <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return reason;
        }
        written += count;
    }
    if (!file.commit())
        return file.errorString();
    return sync_folder(QFileInfo(QFileInfo(path).canonicalFilePath()).absolutePath());
}
