#include "storage/folder_lock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int longest_wait_ms = 2000;

} // namespace

FolderLock::FolderLock(const QString &folder)
    : fd(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
{
    if (fd < 0)
        return;
    const QDeadlineTimer deadline(longest_wait_ms);
    while (!(locked = ::flock(fd, LOCK_EX | LOCK_NB) == 0)) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
            return;
        QThread::msleep(5);
    }
}

FolderLock::~FolderLock()
{
    if (fd >= 0)
        ::close(fd); // closing drops the lock
}
