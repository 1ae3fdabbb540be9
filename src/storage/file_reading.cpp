#include "storage/file_reading.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileStamp stamp_from(const struct stat &status)
{
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

bool same_time(const timespec &a, const timespec &b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Each kind whole, a link's too, since a language may say the kind differently after "to".
QString kind_of(mode_t mode, bool link)
{
    if (S_ISDIR(mode))
        return link ? QCoreApplication::translate("FileReading", "a link to a folder")
                    : QCoreApplication::translate("FileReading", "a folder");
    if (S_ISFIFO(mode))
        return link ? QCoreApplication::translate("FileReading", "a link to a named pipe")
                    : QCoreApplication::translate("FileReading", "a named pipe");
    if (S_ISSOCK(mode))
        return link ? QCoreApplication::translate("FileReading", "a link to a socket")
                    : QCoreApplication::translate("FileReading", "a socket");
    if (S_ISCHR(mode))
        return link ? QCoreApplication::translate("FileReading", "a link to a character device")
                    : QCoreApplication::translate("FileReading", "a character device");
    if (S_ISBLK(mode))
        return link ? QCoreApplication::translate("FileReading", "a link to a block device")
                    : QCoreApplication::translate("FileReading", "a block device");
    return QCoreApplication::translate("FileReading", "not a regular file");
}

QString reason_of(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

bool operator==(const FileStamp &a, const FileStamp &b)
{
    return a.device == b.device && a.inode == b.inode && a.size == b.size &&
           same_time(a.modified, b.modified) && same_time(a.changed, b.changed);
}

FileStamp stamp_of(const QString &path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? stamp_from(status)
                                                                     : FileStamp{};
}

FileRead read_list_file(const QString &path, qint64 cap)
{
    FileRead result;
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        if (errno != ENOENT) {
            result.state = FileRead::State::unreadable;
            result.what = reason_of(errno);
        }
        return result;
    }
    result.stamp = stamp_from(status);
    // Checked before opening too, since opening a device can itself do something.
    const auto refuse = [&result, &path](const struct stat &found) {
        result.state = FileRead::State::not_regular;
        result.what = kind_of(found.st_mode, QFileInfo(path).isSymLink());
        return result;
    };
    if (!S_ISREG(status.st_mode))
        return refuse(status);

    // Non-blocking, in case the name was swapped for a pipe since.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.state = FileRead::State::unreadable;
        result.what = reason_of(errno);
        return result;
    }
    const auto close_with = [&result, fd](FileRead::State state, const QString &what = {}) {
        ::close(fd);
        result.state = state;
        result.what = what;
        return result;
    };
    if (::fstat(fd, &status) != 0)
        return close_with(FileRead::State::unreadable, reason_of(errno));
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return refuse(status);
    }
    result.stamp = stamp_from(status);
    result.size = status.st_size;
    if (status.st_size > cap)
        return close_with(FileRead::State::too_large);

    // The file may grow while it is read; it is read to its end, but never past the cap.
    QByteArray bytes(qsizetype(status.st_size), Qt::Uninitialized);
    qsizetype filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (bytes.size() > cap)
                return close_with(FileRead::State::too_large);
            bytes.resize(std::max<qsizetype>(4096, bytes.size() * 2));
        }
        const ssize_t count = ::read(fd, bytes.data() + filled, std::size_t(bytes.size() - filled));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return close_with(FileRead::State::unreadable, reason_of(errno));
        if (count == 0)
            break;
        filled += count;
    }
    bytes.truncate(filled);
    result.bytes = std::move(bytes);
    result.size = filled;
    return close_with(FileRead::State::read);
}
