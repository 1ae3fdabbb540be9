/*
 * Tests write_file_atomically and remove_interrupted_writes by replacing a file in a WorkingFolder
 * and checking that it ends up with either its old bytes or the whole new bytes, never a mix. Some
 * cases call the function directly, with one buffer or with a callback that hands over pieces.
 * Others run the SAVE_LOOP program under a file size limit, under strace with SIGKILL injected at
 * the nth call of one system call, or killed after a random delay. After each interrupted save,
 * remove_interrupted_writes must leave only "list" in the folder, and the old bytes are written
 * back before the next try.
 */
#include "storage/atomic_write.h"
#include "support.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <csignal>
#include <sys/resource.h>

namespace {

QStringList entries()
{
    // Hidden files are listed too, so a leftover whose name starts with a dot still makes the
    // comparisons against {"list"} fail.
    return QDir::current().entryList(QDir::Files | QDir::Hidden);
}

// Runs one save of `size` bytes under a file size limit; returns its exit code, or -1 if the
// limit killed it.
int save_once(const QString &size, rlim_t limit, bool killed_by_limit)
{
    QProcess saver;
    // The modifier runs in the child between fork and exec, so the limit and the signal setting
    // reach only the saver, never the test process.
    saver.setChildProcessModifier([limit, killed_by_limit] {
        const rlimit file_size{limit, limit};
        // Soft and hard limits are both set, so the child cannot raise the limit again; a write
        // past it raises SIGXFSZ.
        setrlimit(RLIMIT_FSIZE, &file_size);
        // With SIG_DFL, SIGXFSZ kills the saver at the first write past the limit; with SIG_IGN,
        // that write fails with EFBIG instead, and the saver can report the failure and exit.
        std::signal(SIGXFSZ, killed_by_limit ? SIG_DFL : SIG_IGN);
    });
    saver.start(QStringLiteral(SAVE_LOOP), {QStringLiteral("list"), size, QStringLiteral("once")});
    saver.waitForFinished();
    // A crash exit, as when SIGXFSZ kills the child, gives -1; exitCode() would mean nothing then.
    return saver.exitStatus() == QProcess::NormalExit ? saver.exitCode() : -1;
}

} // namespace

class TestAtomicWrite : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void replaces_whole_file()
    {
        const WorkingFolder folder;
        // The old file is far longer than the three new bytes, so the next comparison also shows
        // that no old tail survives.
        folder.write(QStringLiteral("list"), QByteArray(5000, 'x'));
        // An empty string means success; on failure the function returns a non-empty message, as
        // failure_keeps_old_file checks.
        QCOMPARE(write_file_atomically(QStringLiteral("list"), "new"), QString());
        QCOMPARE(folder.read(QStringLiteral("list")), QByteArray("new"));
        // Only "list" remains, so no staging file is left behind after success.
        QCOMPARE(QDir(folder.path(QString())).entryList(QDir::Files),
                 QStringList{QStringLiteral("list")});

        // Made a piece at a time, the file holds every piece in turn, the empty one included.
        const QList<QByteArray> pieces{QByteArray(300000, 'a'), {}, "b", QByteArray(70000, 'c')};
        // The callback fills `piece` and returns whether more pieces follow: after each call next
        // is 1, 2, 3, 4, so it returns true three times and false with the last piece.
        qsizetype next = 0;
        QCOMPARE(write_file_atomically(QStringLiteral("list"),
                                       [&](QByteArray &piece) {
                                           piece = pieces[next++];
                                           return next < pieces.size();
                                       }),
                 QString());
        QCOMPARE(folder.read(QStringLiteral("list")), pieces.join());
    }

    void keeps_symbolic_link()
    {
        const WorkingFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("lists")));
        folder.write(QStringLiteral("lists/real.json"), "old");
        QVERIFY(QFile::link(QStringLiteral("lists/real.json"), QStringLiteral("list")));

        QCOMPARE(write_file_atomically(QStringLiteral("list"), "new"), QString());
        // The link itself survives and its target gets the new bytes, so the save writes through
        // the link and does not put a plain file in its place.
        QVERIFY(QFileInfo(QStringLiteral("list")).isSymLink());
        QCOMPARE(folder.read(QStringLiteral("lists/real.json")), QByteArray("new"));
    }

    void failure_keeps_old_file_data()
    {
        QTest::addColumn<QString>("path");
        // "list" is created as a folder by the test below, so this row tries to replace a folder
        // with a file.
        QTest::newRow("a folder") << QStringLiteral("list");
        QTest::newRow("in a missing folder") << QStringLiteral("missing/list");
        QTest::newRow("in a folder nobody may write") << QStringLiteral("/proc/list");
    }

    void failure_keeps_old_file()
    {
        QFETCH(QString, path);
        const WorkingFolder folder;
        // Every row builds this folder and its file, and each failing save must leave the file's
        // bytes untouched.
        QVERIFY(QDir().mkdir(QStringLiteral("list")));
        folder.write(QStringLiteral("list/inside"), "old");

        QVERIFY(!write_file_atomically(path, "new").isEmpty());
        QCOMPARE(folder.read(QStringLiteral("list/inside")), QByteArray("old"));
    }

    // A write cut short by the file size limit fails and leaves the old file as it was.
    void full_disk_keeps_old_file()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("list"), "old");
        // Writes past 4096 bytes fail because SIGXFSZ is ignored, so the saver is expected to exit
        // with code 1 instead of dying.
        QCOMPARE(save_once(QStringLiteral("100000"), 4096, false), 1);
        QCOMPARE(folder.read(QStringLiteral("list")), QByteArray("old"));
        // No call to remove_interrupted_writes here: a failed save must clean up its own staging
        // file.
        QCOMPARE(entries(), QStringList{QStringLiteral("list")});
    }

    // The process is killed by the file size limit at every length the new file can reach.
    void killed_at_every_length()
    {
        const WorkingFolder folder;
        const QByteArray old_bytes = "old";
        folder.write(QStringLiteral("list"), old_bytes);
        // Limits 0 to 65 cut the 64-byte save at every length; at 64 and 65 the save can finish,
        // so the new bytes are also accepted.
        for (int limit = 0; limit <= 65; ++limit) {
            save_once(QStringLiteral("64"), limit, true);
            const QByteArray bytes = folder.read(QStringLiteral("list"));
            QVERIFY2(bytes == old_bytes || bytes == QByteArray(64, 'a'),
                     qPrintable(QString::number(limit)));
            // Cleanup, then the check that only "list" is left and the restored old bytes, give
            // each limit the same start.
            remove_interrupted_writes(QStringLiteral("list"));
            QCOMPARE(entries(), QStringList{QStringLiteral("list")});
            folder.write(QStringLiteral("list"), old_bytes);
        }
    }

    // The process is killed at every call of every kind a save makes.
    void killed_at_every_step_data()
    {
        QTest::addColumn<QString>("call");
        for (const char *call :
             {"openat", "fchmod", "write", "fdatasync", "linkat", "close", "rename", "fsync"})
            QTest::newRow(call) << QString::fromLatin1(call);
    }

    void killed_at_every_step()
    {
#ifdef CHECKLIST_SANITIZE
        QSKIP("The sanitizer runtime's own calls outnumber the save's by far");
#endif
        QFETCH(QString, call);
        const WorkingFolder folder;
        const QByteArray old_bytes = "old";
        folder.write(QStringLiteral("list"), old_bytes);
        // A stale staging file makes QSaveFile take its random temporary name as well.
        folder.write(QStringLiteral("list.saving"), "stale");
        int kills = 0;
        // strace -f follows every thread and child, -qq and -o /dev/null keep its output quiet,
        // and inject=…:signal=KILL:when=N kills the saver at the Nth matching call. The loop ends
        // once a run exits normally with code 0, which means N went past the save's last such
        // call.
        for (int when = 1;; ++when) {
            QProcess strace;
            strace.start(QStringLiteral("strace"),
                         {QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                          QStringLiteral("/dev/null"), QStringLiteral("-e"),
                          QStringLiteral("trace=") + call, QStringLiteral("-e"),
                          QStringLiteral("inject=%1:signal=KILL:when=%2").arg(call).arg(when),
                          QStringLiteral(SAVE_LOOP), QStringLiteral("list"), QStringLiteral("64"),
                          QStringLiteral("once")});
            QVERIFY(strace.waitForFinished());
            const QByteArray bytes = folder.read(QStringLiteral("list"));
            QVERIFY2(bytes == old_bytes || bytes == QByteArray(64, 'a'),
                     qPrintable(QString::number(when)));
            // The file is checked before this break, so the run that completed is checked as well.
            if (strace.exitStatus() == QProcess::NormalExit && strace.exitCode() == 0)
                break;
            ++kills;
            remove_interrupted_writes(QStringLiteral("list"));
            QCOMPARE(entries(), QStringList{QStringLiteral("list")});
            folder.write(QStringLiteral("list"), old_bytes);
            // The stale file goes back each round, so every run takes the same path through the
            // save.
            folder.write(QStringLiteral("list.saving"), "stale");
        }
        // At least one kill shows that the save made this call at all; otherwise the row would
        // test nothing.
        QVERIFY(kills > 0);
        qInfo("%d kills at %s", kills, qPrintable(call));
    }

    // Whenever the process dies, the file holds one whole version.
    void kill_leaves_whole_file()
    {
        const WorkingFolder folder;
        constexpr int size = 200000;
        const QByteArray first(size, 'a');
        const QByteArray second(size + 1000, 'b');
        folder.write(QStringLiteral("list"), first);

        QProcess saver;
        for (int kill = 0; kill < 40; ++kill) {
            // Without "once" the saver runs until kill() stops it; the file must then hold either
            // the 200,000 'a's or 201,000 'b's.
            saver.start(QStringLiteral(SAVE_LOOP), {QStringLiteral("list"), QString::number(size)});
            QVERIFY(saver.waitForStarted());
            // bounded() excludes its upper end, so each delay is 2,000 to 29,999 microseconds, and
            // the 40 kills land at different points of the save.
            QThread::usleep(QRandomGenerator::global()->bounded(2000, 30000));
            // On Unix kill() sends SIGKILL, so the saver gets no chance to clean up or finish a
            // write.
            saver.kill();
            QVERIFY(saver.waitForFinished());
            const QByteArray bytes = folder.read(QStringLiteral("list"));
            QVERIFY2(bytes == first || bytes == second, qPrintable(QString::number(bytes.size())));
        }
    }
};

QTEST_GUILESS_MAIN(TestAtomicWrite)
#include "test_atomic_write.moc"
