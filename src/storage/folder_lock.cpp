#include "storage/folder_lock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int longest_wait_ms = 2000;

} // namespace

FolderLock::FolderLock(const QString &folder)
    : fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    // A folder that can be written but not read can't be locked by anyone: there is no turn to
    // wait for there either.
    if (fd < 0 && errno == EACCES)
        return;
    if (fd < 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        failure = QCoreApplication::translate("FolderLock", "The folder %1 could not be opened: %2")
                      .arg(QDir::toNativeSeparators(folder), reason);
        return;
    }
    const QDeadlineTimer deadline(longest_wait_ms);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Where the file system has no locks (some network mounts), nobody can hold one: there
        // is no turn to wait for.
        if (errno != EWOULDBLOCK && errno != EINTR)
            return;
        if (deadline.hasExpired()) {
            failure = QCoreApplication::translate(
                          "FolderLock",
                          "Another window or process of Checklist kept the folder %1 busy for "
                          "too long, so nothing was written.")
                          .arg(QDir::toNativeSeparators(folder));
            return;
        }
        QThread::msleep(5);
    }
}

FolderLock::~FolderLock()
{
    if (fd >= 0)
        ::close(fd); // closing drops the lock
}
