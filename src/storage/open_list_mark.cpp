#include "storage/open_list_mark.h"
#include "storage/per_list_path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// A shared lock on a file of the list's own under the user's data folder: each window holds one,
// and whoever can take it exclusively knows that no window has the list open.
int open_mark(const QString &list_file)
{
    const QString path =
        per_list_path(list_file, QStringLiteral("windows"), QStringLiteral(".lock"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0600);
}

} // namespace

OpenListMark::OpenListMark(const QString &list_file)
    : fd(open_mark(list_file))
{
    if (fd >= 0)
        ::flock(fd, LOCK_SH | LOCK_NB);
}

OpenListMark::~OpenListMark()
{
    if (fd >= 0)
        ::close(fd);
}

bool OpenListMark::is_open(const QString &list_file)
{
    const int fd = open_mark(list_file);
    if (fd < 0)
        return false;
    const bool open = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return open;
}
