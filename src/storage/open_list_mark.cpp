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

// The lists this process has open, by real path. Where locks are emulated per process (NFS), a
// process can't see its own marks through the lock, and closing a look at a mark would drop them.
QHash<QString, int> &open_here()
{
    static QHash<QString, int> lists;
    return lists;
}

// A file of the list's own under the user's data folder: each window holds a shared lock on it,
// and whoever can take it exclusively knows that no window has the list open. Opened for writing,
// as an exclusive lock on NFS needs.
int open_mark(const QString &list)
{
    const QString path = per_list_path(list, QStringLiteral("windows"), QStringLiteral(".lock"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    return ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

} // namespace

OpenListMark::OpenListMark(const QString &list_file)
    : list(real_list_path(list_file))
    , fd(open_mark(list))
{
    ++open_here()[list];
    if (fd < 0)
        return;
    const QDeadlineTimer deadline(longest_wait_ms);
    while (::flock(fd, LOCK_SH | LOCK_NB) != 0 && (errno == EWOULDBLOCK || errno == EINTR) &&
           !deadline.hasExpired())
        QThread::msleep(2);
}

OpenListMark::~OpenListMark()
{
    if (--open_here()[list] == 0)
        open_here().remove(list);
    if (fd >= 0)
        ::close(fd);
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
