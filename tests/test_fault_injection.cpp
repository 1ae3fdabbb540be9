// Makes the system calls of a save fail, one at a time, the way a full or failing disk does,
// and checks what the user is told and what is left on disk.
#include "support.h"

#include <QCheckBox>

#include <cerrno>
#include <cstdarg>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Fault {
    QByteArray function; // the call that fails
    int call = 0;        // which matching call of it fails, from 1; 0 only counts them
    int error = 0;
    int seen = 0;
};
Fault *fault = nullptr;
QByteArray folder_path;

// Only the calls that touch the checklist's folder count; the rest of the process is left alone.
bool in_folder(const char *path)
{
    return path && (std::strstr(path, "checklist.json") || folder_path == path);
}

bool fd_in_folder(int fd)
{
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t size = readlink(link, target, sizeof target - 1);
    return size > 0 && QByteArray(target, size).startsWith(folder_path);
}

bool fails(const char *function, bool touches_folder)
{
    if (!fault || !touches_folder || fault->function != function)
        return false;
    if (++fault->seen != fault->call)
        return false;
    errno = fault->error;
    return true;
}

template <typename F> F real(const char *name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

int count_open_files()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System).size());
}

} // namespace

// These stand in for the C library's functions for the whole process, Qt included.
extern "C" {
ssize_t write(int fd, const void *data, size_t size)
{
    if (fails("write", fd_in_folder(fd)))
        return -1;
    return real<ssize_t (*)(int, const void *, size_t)>("write")(fd, data, size);
}
int fdatasync(int fd)
{
    return fails("fdatasync", fd_in_folder(fd)) ? -1 : real<int (*)(int)>("fdatasync")(fd);
}
int fsync(int fd)
{
    return fails("fsync", fd_in_folder(fd)) ? -1 : real<int (*)(int)>("fsync")(fd);
}
int fchmod(int fd, mode_t mode)
{
    return fails("fchmod", fd_in_folder(fd)) ? -1 : real<int (*)(int, mode_t)>("fchmod")(fd, mode);
}
int close(int fd)
{
    const bool injected = fails("close", fd_in_folder(fd));
    const int result = real<int (*)(int)>("close")(fd);
    return injected ? -1 : result; // like EIO from close: the descriptor is gone all the same
}
int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = va_arg(arguments, mode_t);
    va_end(arguments);
    if (fails("open", in_folder(path)))
        return -1;
    return real<int (*)(const char *, int, ...)>("open64")(path, flags, mode);
}
int linkat(int from_dir, const char *from, int to_dir, const char *to, int flags)
{
    if (fails("linkat", in_folder(to)))
        return -1;
    return real<int (*)(int, const char *, int, const char *, int)>("linkat")(from_dir, from,
                                                                              to_dir, to, flags);
}
int rename(const char *from, const char *to)
{
    if (fails("rename", in_folder(to)))
        return -1;
    return real<int (*)(const char *, const char *)>("rename")(from, to);
}
}

class TestFaultInjection : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void every_failing_call_data()
    {
        QTest::addColumn<QByteArray>("function");
        // Whether a failure there leaves the new file in place: only after the rename.
        QTest::addColumn<bool>("after_rename");
        QTest::newRow("open") << QByteArray("open") << false;
        QTest::newRow("fchmod") << QByteArray("fchmod") << false;
        QTest::newRow("write") << QByteArray("write") << false;
        QTest::newRow("fdatasync") << QByteArray("fdatasync") << false;
        QTest::newRow("linkat") << QByteArray("linkat") << false;
        QTest::newRow("close") << QByteArray("close") << false;
        QTest::newRow("rename") << QByteArray("rename") << false;
        QTest::newRow("fsync of the folder") << QByteArray("fsync") << true;
    }

    void every_failing_call()
    {
        QFETCH(QByteArray, function);
        QFETCH(bool, after_rename);
        const WorkingFolder folder;
        folder_path = QFile::encodeName(folder.path(QString()));
        if (folder_path.endsWith('/'))
            folder_path.chop(1);
        const QByteArray unticked = "{\n    \"0\": {\n        \"text\": \"a\",\n        "
                                    "\"checked\": false\n    }\n}";
        QByteArray ticked = unticked;
        ticked.replace("false", "true");
        folder.write(QStringLiteral("checklist.json"), unticked);
        const RunningApp app;
        auto *box = app.at<QCheckBox>(0, 0);

        // A clean save shows how many calls of this kind one save makes.
        Fault counting{function, 0, 0, 0};
        fault = &counting;
        box->click();
        fault = nullptr;
        box->click();
        QCOMPARE(folder.read(), unticked);
        QVERIFY2(counting.seen > 0, function.constData());

        int injected = 0;
        for (int call = 1; call <= counting.seen; ++call) {
            for (const int error : {ENOSPC, EIO, EFBIG}) {
                const QByteArray before = folder.read();
                const int open_files = count_open_files();
                QString title;
                const QPointer<QTimer> answer = answer_next_message(QMessageBox::Ok, &title);
                Fault failing{function, call, error, 0};
                fault = &failing;
                box->click();
                fault = nullptr;
                delete answer;
                ++injected;

                const QByteArray expected = box->isChecked() ? ticked : unticked;
                const bool reported = !title.isEmpty();
                const QByteArray after = folder.read();
                const QString where = QStringLiteral("%1 call %2, %3")
                                          .arg(QString::fromLatin1(function))
                                          .arg(call)
                                          .arg(QString::fromLocal8Bit(std::strerror(error)));
                // The first call of each kind carries the save; a failure there must be told.
                // A later one (Qt's own second sync, say) may pass unnoticed only when the save
                // was in fact whole.
                if (call == 1 && function != "close")
                    QVERIFY2(reported, qPrintable(where));
                QVERIFY2(after == (reported && !after_rename ? before : expected),
                         qPrintable(where));
                QCOMPARE(count_open_files(), open_files);
                QCOMPARE(QDir::current().entryList(QDir::Files | QDir::Hidden),
                         QStringList{QStringLiteral("checklist.json")});

                // With the fault gone, the next change saves as usual.
                box->click();
                QCOMPARE(folder.read(), box->isChecked() ? ticked : unticked);
            }
        }
        qInfo("%d faults injected into %s", injected, function.constData());
    }
};

QTEST_MAIN(TestFaultInjection)
#include "test_fault_injection.moc"
