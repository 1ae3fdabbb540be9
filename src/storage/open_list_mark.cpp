#include "storage/open_list_mark.h"
#include "storage/per_list_path.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// Another process's look holds the mark's lock for a moment only.
constexpr int longest_wait_ms = 200;

// The lists this process has open, by real path, each with its one hold on the mark and the
// number of windows on it. One hold a list: where locks are emulated per process (NFS), closing
// a second descriptor of the mark would drop the first's lock, and a process can't see its own
// marks through the lock.
struct Hold {
    int fd = -1;
    int windows = 0;
};

QHash<QString, Hold> &open_here()
{
    static QHash<QString, Hold> lists;
    return lists;
}

// A file of the list's own under the user's data folder: each process with the list open holds
// a shared lock on it, and whoever can take it exclusively knows that none has. Opened for
// writing, as an exclusive lock on NFS needs.
int open_mark(const QString &list)
{
    const QString path = per_list_path(list, QStringLiteral("windows"), QStringLiteral(".lock"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

} // namespace

OpenListMark::OpenListMark(const QString &list_file)
    : list(real_list_path(list_file))
{
    Hold &hold = open_here()[list];
    if (hold.windows++ > 0)
        return;
    hold.fd = open_mark(list);
    if (hold.fd < 0)
        return;
    const QDeadlineTimer deadline(longest_wait_ms);
    while (::flock(hold.fd, LOCK_SH | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EINTR) &&
           !deadline.hasExpired())
        QThread::msleep(2);
}

OpenListMark::~OpenListMark()
{
    const auto hold = open_here().find(list);
    if (--hold->windows > 0)
        return;
    if (hold->fd >= 0)
        ::close(hold->fd);
    open_here().erase(hold);
}

bool OpenListMark::is_open(const QString &list_file)
{
    const QString list = real_list_path(list_file);
    if (open_here().contains(list))
        return true;
    const int fd = open_mark(list);
    if (fd < 0)
        return false;
    const bool open = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return open;
}
