// The list file shared with other writers, without any window: each store reads again before it
// replaces the file, and whatever another writer saved survives the merge.
#include "list_files.h"
#include "storage/checklist_store.h"
#include "storage/list_memory.h"
#include "storage/open_list_mark.h"
#include "storage/per_list_path.h"
#include "support.h"

#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// One window's list and its store, without the window.
struct Window {
    Window() { store.load(); }

    QStringList texts() const
    {
        QStringList texts;
        for (const ItemRecord &record : list.items())
            texts << record.text + (record.checked ? QStringLiteral(" [x]") : QString());
        return texts;
    }

    std::uint64_t id_of(const QString &text) const
    {
        for (const ItemRecord &record : list.items())
            if (record.text == text)
                return record.id;
        qFatal("no item %s", qPrintable(text));
    }

    void add(const QString &text)
    {
        list.add(text);
        QCOMPARE(store.save(), QString());
    }

    Checklist list;
    ChecklistStore store{list};
};

// Another program writes the file: in place, or as a new file renamed over it.
void write_in_place(const QByteArray &bytes)
{
    QFile file(QStringLiteral("checklist.json"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void rename_over(const QByteArray &bytes)
{
    QFile file(QStringLiteral(".syncthing.checklist.json.tmp"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVERIFY(::rename(".syncthing.checklist.json.tmp", "checklist.json") == 0);
}

ino_t inode_of(const char *path)
{
    struct stat status {};
    return ::stat(path, &status) == 0 ? status.st_ino : 0;
}

} // namespace

class TestSharedList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    // Two windows on one folder, each adding in turn without having seen the other's item.
    void two_windows_keep_both_items()
    {
        const WorkingFolder folder;
        Window first, second;
        first.add(QStringLiteral("alpha"));
        second.add(QStringLiteral("beta"));
        first.add(QStringLiteral("gamma"));
        const QStringList all{QStringLiteral("alpha"), QStringLiteral("beta"),
                              QStringLiteral("gamma")};
        QCOMPARE(file_texts(folder.read()), all);
        QCOMPARE(first.texts(), all);
        second.store.reload();
        QCOMPARE(second.texts(), all);
    }

    // Every change of one window on a file that another writer changed since it last looked.
    void change_on_changed_file_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("renamed_over");
        QTest::addColumn<QStringList>("expected");
        const QString add = QStringLiteral("add"), tick = QStringLiteral("tick"),
                      remove = QStringLiteral("remove"), remove_all = QStringLiteral("remove all");
        const QStringList with_other{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                                     QStringLiteral("other")};
        for (const bool renamed : {false, true}) {
            const QString how =
                renamed ? QStringLiteral(", renamed over") : QStringLiteral(", written in place");
            QTest::newRow(qPrintable(add + how))
                << add << renamed << with_other + QStringList{QStringLiteral("mine")};
            QTest::newRow(qPrintable(tick + how))
                << tick << renamed
                << QStringList{QStringLiteral("a"), QStringLiteral("b [x]"), QStringLiteral("c"),
                               QStringLiteral("other")};
            QTest::newRow(qPrintable(QStringLiteral("edit") + how))
                << QStringLiteral("edit") << renamed
                << QStringList{QStringLiteral("a"), QStringLiteral("b, edited"),
                               QStringLiteral("c"), QStringLiteral("other")};
            QTest::newRow(qPrintable(remove + how))
                << remove << renamed
                << QStringList{QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("other")};
            // Only what the user saw goes.
            QTest::newRow(qPrintable(remove_all + how))
                << remove_all << renamed << QStringList{QStringLiteral("other")};
        }
    }

    void change_on_changed_file()
    {
        QFETCH(QString, change);
        QFETCH(bool, renamed_over);
        QFETCH(QStringList, expected);
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"),
                     file_of({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
        Window window;
        const std::vector<std::uint64_t> seen = window.list.ids();
        const std::uint64_t b = window.id_of(QStringLiteral("b"));

        // An editor that renumbers as it saves, so only the texts tell the items apart.
        const QByteArray edited = file_of({QStringLiteral("a"), QStringLiteral("b"),
                                           QStringLiteral("c"), QStringLiteral("other")},
                                          10);
        renamed_over ? rename_over(edited) : write_in_place(edited);

        if (change == QStringLiteral("add"))
            window.list.add(QStringLiteral("mine"));
        else if (change == QStringLiteral("tick"))
            window.list.set_checked(b, true);
        else if (change == QStringLiteral("edit"))
            window.list.edit(b, QStringLiteral("b, edited"));
        else if (change == QStringLiteral("remove"))
            window.list.remove({b});
        else
            window.list.remove(seen);
        QSignalSpy replaced(&window.store, &ChecklistStore::list_replaced);
        QCOMPARE(window.store.save(), QString());
        QCOMPARE(replaced.size(), 1);
        QCOMPARE(file_texts(folder.read()), expected);
        QCOMPARE(window.texts(), expected);
    }

    // A sync tool's file that lands after the save looked at the file, before its rename.
    void change_landing_before_rename()
    {
        const WorkingFolder folder;
        Window window;
        window.add(QStringLiteral("a"));
        int landed = 0;
        window.store.set_before_replace([&landed] {
            if (landed++ == 0)
                rename_over(file_of({QStringLiteral("a"), QStringLiteral("theirs")}));
        });
        window.list.add(QStringLiteral("mine"));
        QCOMPARE(window.store.save(), QString());
        const QStringList all{QStringLiteral("a"), QStringLiteral("theirs"),
                              QStringLiteral("mine")};
        QCOMPARE(file_texts(folder.read()), all);
        QCOMPARE(window.texts(), all);
    }

    // The same text twice: the member names say which one another writer removed.
    void duplicates_are_told_apart_by_name()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"),
                     file_of({QStringLiteral("milk"), QStringLiteral("milk")}));
        Window window, other;
        const std::uint64_t second_milk = window.list.items()[1].id;
        other.list.remove({other.list.items()[0].id});
        QCOMPARE(other.store.save(), QString());

        window.list.set_checked(second_milk, true);
        QCOMPARE(window.store.save(), QString());
        QCOMPARE(file_texts(folder.read()), QStringList{QStringLiteral("milk [x]")});
    }

    // Another writer's file, numbered from 0 again as another computer's copy of the program
    // writes it. Matched as a text diff matches two versions of a text, each item kept, moved or
    // renamed stays itself (its id, and with it its task on a server); one left over was deleted,
    // a new one added. Each change shows, a rename alone too.
    void each_item_stays_itself_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("was"); // the item of `before` each one of `after` is, or ""
        const QString milk = u"Milk"_s, eggs = u"Eggs"_s, bread = u"Bread"_s, rye = u"Rye bread"_s,
                      cheese = u"Cheese"_s, goat = u"Goat cheese"_s, jam = u"Jam"_s;
        QTest::newRow("a rename, a deletion before it")
            << QStringList{milk, eggs, bread} << QStringList{milk, rye} << QStringList{milk, bread};
        QTest::newRow("a rename, a deletion after it")
            << QStringList{milk, bread, eggs} << QStringList{milk, rye} << QStringList{milk, bread};
        QTest::newRow("two renames and a deletion")
            << QStringList{milk, eggs, bread, u"Tea"_s} << QStringList{u"Oat milk"_s, rye, u"Tea"_s}
            << QStringList{milk, bread, u"Tea"_s};
        QTest::newRow("a move and a rename")
            << QStringList{milk, eggs, bread, jam} << QStringList{jam, milk, eggs, rye}
            << QStringList{jam, milk, eggs, bread};
        QTest::newRow("the first deleted, the last renamed")
            << QStringList{milk, eggs, bread, cheese} << QStringList{eggs, bread, goat}
            << QStringList{eggs, bread, cheese};
        QTest::newRow("a rename to nothing alike, nothing else changed")
            << QStringList{milk, eggs, bread} << QStringList{milk, u"Zucchini"_s, bread}
            << QStringList{milk, eggs, bread};
        QTest::newRow("nothing alike, two deleted for one added")
            << QStringList{milk, eggs, bread} << QStringList{milk, u"Zucchini"_s}
            << QStringList{milk, QString()};
        QTest::newRow("a rename beside a new item")
            << QStringList{milk, bread} << QStringList{milk, jam, rye}
            << QStringList{milk, QString(), bread};
        QTest::newRow("a rename alone")
            << QStringList{milk, cheese} << QStringList{milk, goat} << QStringList{milk, cheese};
    }

    void each_item_stays_itself()
    {
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QStringList, was);
        const WorkingFolder folder;
        folder.write(u"checklist.json"_s, file_of(before));
        Window window;
        QHash<QString, std::uint64_t> ids;
        for (const QString &text : before)
            ids[text] = window.id_of(text);

        rename_over(file_of(after));
        QSignalSpy replaced(&window.store, &ChecklistStore::list_replaced);
        window.store.reload();
        QCOMPARE(replaced.size(), 1);
        QCOMPARE(window.texts(), after);
        for (qsizetype at = 0; at < after.size(); ++at) {
            const std::uint64_t id = window.id_of(after[at]);
            QVERIFY2(was[at].isEmpty() ? !ids.values().contains(id) : id == ids[was[at]],
                     qPrintable(after[at]));
        }
    }

    // The same list reached through a symbolic link: its saves take the one lock of its real
    // folder, and what this machine keeps of it is kept once.
    void same_list_through_a_link_data()
    {
        QTest::addColumn<QString>("through");
        QTest::newRow("a link to the folder") << u"linked/checklist.json"_s;
        QTest::newRow("a link to the file") << u"link.json"_s;
    }

    void same_list_through_a_link()
    {
        QFETCH(QString, through);
        const WorkingFolder folder;
        QVERIFY(QDir().mkdir(u"real"_s));
        folder.write(u"real/checklist.json"_s, file_of({u"Milk"_s}));
        QVERIFY(QFile::link(folder.path(u"real"_s), u"linked"_s));
        QVERIFY(QFile::link(folder.path(u"real/checklist.json"_s), u"link.json"_s));
        Checklist list;
        ChecklistStore store(list, through);
        store.load();
        bool locked_out = false;
        store.set_before_replace([&locked_out, &folder] {
            const int fd = ::open(QFile::encodeName(folder.path(u"real"_s)).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            locked_out = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
            ::close(fd);
        });
        list.add(u"Eggs"_s);
        QCOMPARE(store.save(), QString());
        QVERIFY(locked_out);
        QCOMPARE(file_texts(folder.read(u"real/checklist.json"_s)),
                 (QStringList{u"Milk"_s, u"Eggs"_s}));

        ListMemory(through, nullptr).set_hide_checked(true);
        QVERIFY(ListMemory(u"real/checklist.json"_s, nullptr).hide_checked());
    }

    // A save waits while another writer holds the folder; past the wait it writes nothing, the
    // change stays for the next save, and that one writes it.
    void save_waits_for_the_lock()
    {
        const WorkingFolder folder;
        Window window;
        window.add(u"Milk"_s);
        const QByteArray before = folder.read();
        const int fd = ::open(QFile::encodeName(folder.path({})).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(::flock(fd, LOCK_EX | LOCK_NB) == 0);
        window.list.add(u"Eggs"_s);
        const QString failure = window.store.save();
        QVERIFY2(failure.contains(u"busy"_s), qPrintable(failure));
        QCOMPARE(folder.read(), before);
        ::close(fd);
        QCOMPARE(window.store.save(), QString());
        QCOMPARE(file_texts(folder.read()), (QStringList{u"Milk"_s, u"Eggs"_s}));
    }

    // The one name of a list file is where the file system takes the path, links and `..` in
    // the order it meets them, for a file not made yet too.
    void real_path_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("real");
        QTest::newRow("a file") << u"real/list.json"_s << u"real/list.json"_s;
        QTest::newRow("a link to its folder") << u"linked/list.json"_s << u"real/list.json"_s;
        QTest::newRow("a link to the file") << u"link.json"_s << u"real/list.json"_s;
        QTest::newRow("not made yet, through a link to a folder")
            << u"linked/new.json"_s << u"real/new.json"_s;
        QTest::newRow("not made yet, `..` after a link")
            << u"deep/../new.json"_s << u"real/new.json"_s;
        QTest::newRow("a chain of links to a file not made yet") << u"a.json"_s << u"real/c.json"_s;
        QTest::newRow("a link to a folder, by the list's name")
            << u"folder.json"_s << u"folder.json"_s;
        QTest::newRow("in a folder not there") << u"gone/list.json"_s << u"gone/list.json"_s;
        QTest::newRow("through a link to a folder not made yet")
            << u"ahead/list.json"_s << u"real/later/list.json"_s;
    }

    void real_path()
    {
        QFETCH(QString, given);
        QFETCH(QString, real);
        const WorkingFolder folder;
        QVERIFY(QDir().mkpath(u"real/sub"_s));
        folder.write(u"real/list.json"_s, file_of({u"Milk"_s}));
        for (const auto &[target, name] :
             {std::pair{u"real"_s, u"linked"_s}, std::pair{u"real/list.json"_s, u"link.json"_s},
              std::pair{u"real/sub"_s, u"deep"_s}, std::pair{u"deep/b.json"_s, u"a.json"_s},
              std::pair{u"../c.json"_s, u"real/sub/b.json"_s},
              std::pair{u"real"_s, u"folder.json"_s}, std::pair{u"real/later"_s, u"ahead"_s}})
            QVERIFY(::symlink(QFile::encodeName(target).constData(),
                              QFile::encodeName(name).constData()) == 0);
        const QString root = QFileInfo(folder.path({})).canonicalFilePath();
        QCOMPARE(real_list_path(given), QDir(root).filePath(real));
        // The same name once the folders on its path are made.
        QVERIFY(QDir().mkpath(QFileInfo(QDir(root).filePath(real)).absolutePath()));
        QCOMPARE(real_list_path(given), QDir(root).filePath(real));
    }

    // A window marks its list as open even while another process is looking at the mark.
    void marked_while_another_looks()
    {
        const WorkingFolder folder;
        const QString mark = per_list_path(u"checklist.json"_s, u"windows"_s, u".lock"_s);
        QVERIFY(QDir().mkpath(QFileInfo(mark).absolutePath()));
        QProcess looking;
        looking.start(u"flock"_s, {u"-x"_s, mark, u"sh"_s, u"-c"_s, u"touch looking; sleep 0.1"_s});
        QTRY_VERIFY(QFileInfo::exists(u"looking"_s));
        const OpenListMark open(u"checklist.json"_s);
        QVERIFY(looking.waitForFinished());
        QCOMPARE(QProcess::execute(u"flock"_s, {u"-n"_s, u"-x"_s, mark, u"true"_s}), 1);
    }

    // A list stays marked while any window of the process has it, however each named it; to
    // other processes too.
    void marked_while_a_window_has_it()
    {
        const WorkingFolder folder;
        const QString mark = per_list_path(u"checklist.json"_s, u"windows"_s, u".lock"_s);
        const auto seen_elsewhere = [&mark] {
            return QProcess::execute(u"flock"_s, {u"-n"_s, u"-x"_s, mark, u"true"_s}) == 1;
        };
        auto first = std::make_unique<OpenListMark>(u"checklist.json"_s);
        auto second = std::make_unique<OpenListMark>(folder.path(u"checklist.json"_s));
        first.reset();
        QVERIFY(OpenListMark::is_open(u"./checklist.json"_s));
        QVERIFY(seen_elsewhere());
        second.reset();
        QVERIFY(!OpenListMark::is_open(u"checklist.json"_s));
        QVERIFY(!seen_elsewhere());
    }

    // A save refused while another writer held the folder is tried again as the window closes.
    void refused_save_tried_again_on_close()
    {
        const WorkingFolder folder;
        const QPointer<QWidget> root = new QWidget;
        new ChecklistApp(root);
        root->show();
        const int fd = ::open(QFile::encodeName(folder.path({})).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        QVERIFY(::flock(fd, LOCK_EX | LOCK_NB) == 0);
        QString told;
        answer_next_message(QMessageBox::Ok, nullptr, &told);
        auto *entry = root->findChild<QLineEdit *>(u"click_entry"_s);
        entry->setText(u"Milk"_s);
        QTest::keyClick(entry, Qt::Key_Return);
        QTRY_VERIFY(told.contains(u"busy"_s));
        QCOMPARE(folder.read(), QByteArray());
        ::close(fd);
        root->close();
        QCOMPARE(file_texts(folder.read()), QStringList{u"Milk"_s});
        delete root;
    }

    // A folder that vanished under the window: the save says so and the list stays.
    void folder_gone()
    {
        const WorkingFolder folder;
        Window window;
        window.add(QStringLiteral("a"));
        QVERIFY(QDir(folder.path(QString())).removeRecursively());
        window.list.add(QStringLiteral("b"));
        const QString failure = window.store.save();
        QVERIFY2(failure.contains(QStringLiteral("is gone")), qPrintable(failure));
        QCOMPARE(window.texts(), QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    }

    // What looks like a killed save may be another process's save under way: start-up clears it
    // away only once that process lets go of the folder.
    void start_up_waits_for_a_save_under_way()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json.saving"), "half");
        QProcess other;
        other.start(QStringLiteral("flock"),
                    {folder.path(QString()), QStringLiteral("sh"), QStringLiteral("-c"),
                     QStringLiteral("touch locked; sleep 0.3; test -e checklist.json.saving && "
                                    "echo kept")});
        QTRY_VERIFY(QFileInfo::exists(QStringLiteral("locked")));
        Checklist list;
        ChecklistStore store(list);
        store.load();
        QVERIFY(other.waitForFinished());
        QCOMPARE(other.readAllStandardOutput(), QByteArray("kept\n"));
        QVERIFY(!QFileInfo::exists(QStringLiteral("checklist.json.saving")));
    }

    // A deleted file leaves the list as it is; the next change writes it back.
    void deleted_file()
    {
        const WorkingFolder folder;
        Window window;
        window.add(QStringLiteral("a"));
        QVERIFY(QFile::remove(QStringLiteral("checklist.json")));
        QSignalSpy told(&window.store, &ChecklistStore::told);
        window.store.reload();
        QCOMPARE(window.texts(), QStringList{QStringLiteral("a")});
        window.add(QStringLiteral("b"));
        QCOMPARE(file_texts(folder.read()),
                 QStringList({QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(told.size(), 0);
    }

    // A broken file from another writer counts once it reads the same twice (an editor may be
    // half-way); then what can be read is shown, the user is told once and the original is kept.
    void broken_file_arriving()
    {
        const WorkingFolder folder;
        Window window;
        window.add(QStringLiteral("a"));
        const QByteArray broken = "{\"0\": {\"text\": \"a\", \"checked\": false}, \"1\": {\"te";
        write_in_place(broken);
        QSignalSpy told(&window.store, &ChecklistStore::told);
        window.store.reload();
        QCOMPARE(told.size(), 0);
        window.store.reload();
        window.store.reload();
        QCOMPARE(told.size(), 1);
        QCOMPARE(told[0][0].toString(), QStringLiteral("Checklist Partly Read"));
        QCOMPARE(window.texts(), QStringList{QStringLiteral("a")});

        window.add(QStringLiteral("b"));
        QCOMPARE(folder.read(QStringLiteral("checklist.json.bak")), broken);
        QCOMPARE(file_texts(folder.read()),
                 QStringList({QStringLiteral("a"), QStringLiteral("b")}));
    }

    // Files that are not lists are never read or written through.
    void not_a_list_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << QStringLiteral("a named pipe");
        QTest::newRow("link to /dev/zero") << QStringLiteral("a link to a character device");
        QTest::newRow("folder") << QStringLiteral("a folder");
    }

    void not_a_list()
    {
        QFETCH(QString, kind);
        const WorkingFolder folder;
        if (kind == QStringLiteral("a named pipe"))
            QCOMPARE(::mkfifo("checklist.json", 0600), 0);
        else if (kind == QStringLiteral("a folder"))
            QVERIFY(QDir().mkdir(QStringLiteral("checklist.json")));
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("checklist.json")));

        Checklist list;
        ChecklistStore store(list);
        QSignalSpy told(&store, &ChecklistStore::told);
        store.load();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0][1].toString().startsWith(QStringLiteral("checklist.json is ") + kind),
                 qPrintable(told[0][1].toString()));
        QVERIFY(list.items().empty());

        list.add(QStringLiteral("a"));
        const QString failure = store.save();
        if (kind == QStringLiteral("a folder")) {
            QVERIFY(!failure.isEmpty());
            QVERIFY(QFileInfo(QStringLiteral("checklist.json")).isDir());
            return;
        }
        QCOMPARE(failure, QString());
        QVERIFY(!QFileInfo(QStringLiteral("checklist.json")).isSymLink());
        QCOMPARE(file_texts(folder.read()), QStringList{QStringLiteral("a")});
        QVERIFY(!QFileInfo::exists(QStringLiteral("/dev/zero.saving")));
    }

    // Over the cap: not read, moved aside (not copied) before the first save.
    void file_over_the_cap()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), file_of({QStringLiteral("a")}));
        const ino_t inode = inode_of("checklist.json");
        Checklist list;
        ChecklistStore store(list);
        store.set_cap(10);
        QSignalSpy told(&store, &ChecklistStore::told);
        store.load();
        QCOMPARE(told.size(), 1);
        QVERIFY2(told[0][1].toString().contains(QStringLiteral("moved to checklist.json.bak")),
                 qPrintable(told[0][1].toString()));
        QVERIFY(list.items().empty());

        list.add(QStringLiteral("b"));
        QCOMPARE(store.save(), QString());
        QCOMPARE(inode_of("checklist.json.bak"), inode);
        QCOMPARE(file_texts(folder.read()), QStringList{QStringLiteral("b")});
    }
};

QTEST_MAIN(TestSharedList)
#include "test_shared_list.moc"
