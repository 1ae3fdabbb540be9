#include "storage/atomic_write.h"
#include "support.h"

#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>

#include <csignal>
#include <sys/resource.h>

class TestAtomicWrite : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { fail_on_warnings(); }

    void replaces_whole_file()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("list"), QByteArray(5000, 'x'));
        QCOMPARE(write_file_atomically(QStringLiteral("list"), "new"), QString());
        QCOMPARE(folder.read(QStringLiteral("list")), QByteArray("new"));
        QCOMPARE(QDir(folder.path(QString())).entryList(QDir::Files),
                 QStringList{QStringLiteral("list")});
    }

    void keeps_symbolic_link()
    {
        const WorkingFolder folder;
        QVERIFY(QDir().mkdir(QStringLiteral("lists")));
        folder.write(QStringLiteral("lists/real.json"), "old");
        QVERIFY(QFile::link(QStringLiteral("lists/real.json"), QStringLiteral("list")));

        QCOMPARE(write_file_atomically(QStringLiteral("list"), "new"), QString());
        QVERIFY(QFileInfo(QStringLiteral("list")).isSymLink());
        QCOMPARE(folder.read(QStringLiteral("lists/real.json")), QByteArray("new"));
    }

    void failure_keeps_old_file_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("a folder") << QStringLiteral("list");
        QTest::newRow("in a missing folder") << QStringLiteral("missing/list");
        QTest::newRow("in a folder nobody may write") << QStringLiteral("/proc/list");
    }

    void failure_keeps_old_file()
    {
        QFETCH(QString, path);
        const WorkingFolder folder;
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
        QProcess saver;
        saver.setChildProcessModifier([] {
            const rlimit limit{4096, 4096};
            setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, SIG_IGN);
        });
        saver.start(QStringLiteral(SAVE_LOOP),
                    {QStringLiteral("list"), QStringLiteral("100000"), QStringLiteral("once")});
        QVERIFY(saver.waitForFinished());
        QCOMPARE(saver.exitCode(), 1);
        QVERIFY(!saver.readAllStandardError().trimmed().isEmpty());
        QCOMPARE(folder.read(QStringLiteral("list")), QByteArray("old"));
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
            saver.start(QStringLiteral(SAVE_LOOP), {QStringLiteral("list"), QString::number(size)});
            QVERIFY(saver.waitForStarted());
            QThread::usleep(QRandomGenerator::global()->bounded(2000, 30000));
            saver.kill();
            QVERIFY(saver.waitForFinished());
            const QByteArray bytes = folder.read(QStringLiteral("list"));
            QVERIFY2(bytes == first || bytes == second, qPrintable(QString::number(bytes.size())));
        }
    }
};

QTEST_GUILESS_MAIN(TestAtomicWrite)
#include "test_atomic_write.moc"
