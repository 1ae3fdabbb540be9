// checklist --add and --print: the list from a terminal, with no window and no display, through
// the same safe save as the window.
#include "list_files.h"
#include "storage/checklist_store.h"
#include "storage/list_append.h"
#include "support.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QProcessEnvironment>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

struct Run {
    int status = -1;
    QByteArray out;
    QString err;
};

// The real program, as from a terminal with no display at all. As root it runs without the
// power to pass over permissions, as a user's program does.
void start_checklist(QProcess &process, const QStringList &arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1StringView(name));
    process.setProcessEnvironment(environment);
    if (::geteuid() == 0)
        process.start(u"setpriv"_s, QStringList{u"--bounding-set=-dac_override,-dac_read_search"_s,
                                                u"--"_s, QStringLiteral(CHECKLIST_PROGRAM)} +
                                        arguments);
    else
        process.start(QStringLiteral(CHECKLIST_PROGRAM), arguments);
}

Run checklist(const QStringList &arguments)
{
    QProcess process;
    start_checklist(process, arguments);
    if (!process.waitForFinished(20000))
        return {};
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(),
            QString::fromLocal8Bit(process.readAllStandardError())};
}

} // namespace

class TestListCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void add_and_print_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QByteArray>("printed");
        const QString file = u"list.json"_s;
        QTest::newRow("no file yet, the default name")
            << QByteArray() << QStringList{u"--add"_s, u"Milk"_s, u"--add"_s, u"Eggs"_s}
            << QStringList{u"Milk"_s, u"Eggs"_s} << "[ ] Milk\n[ ] Eggs\n"_ba;
        QTest::newRow("after ticked items, named file")
            << file_with_ticks({u"Bread [x]"_s, u"Café"_s}) << QStringList{u"--add=Tea"_s, file}
            << QStringList{u"Bread [x]"_s, u"Café"_s, u"Tea"_s}
            << "[X] Bread\n[ ] Café\n[ ] Tea\n"_ba;
        QTest::newRow("lines of one text are items, as pasted")
            << QByteArray() << QStringList{u"--add"_s, u"- Milk\n[x] Eggs\n\n"_s, file}
            << QStringList{u"Milk"_s, u"Eggs [x]"_s} << "[ ] Milk\n[X] Eggs\n"_ba;
    }

    // The file is written as the window writes it, and --print gives Copy List's lines.
    void add_and_print()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, after);
        QFETCH(QByteArray, printed);
        const WorkingFolder folder;
        const QString name =
            arguments.contains(u"list.json"_s) ? u"list.json"_s : u"checklist.json"_s;
        if (!before.isEmpty())
            folder.write(name, before);

        const Run added = checklist(arguments);
        QCOMPARE(added.err, QString());
        QCOMPARE(added.status, 0);
        QCOMPARE(added.out, QByteArray());
        QCOMPARE(file_texts(folder.read(name)), after);
        QCOMPARE(folder.read(name), file_with_ticks(after));

        const Run shown = checklist({u"--print"_s, name});
        QCOMPARE(shown.err, QString());
        QCOMPARE(shown.status, 0);
        QCOMPARE(shown.out, printed);
    }

    void appended_in_place_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("in_place");
        const auto items = [](std::initializer_list<QString> texts) {
            std::vector<checklist_file::StoredItem> stored;
            for (const QString &text : texts)
                stored.push_back({stored.size(), text, stored.size() % 2 == 1});
            return checklist_file::encode(stored);
        };
        QTest::newRow("empty") << "{}"_ba << true;
        QTest::newRow("one") << items({u"Milk"_s}) << true;
        QTest::newRow("escapes") << items({u"say \"hi\"\\ \t\u0001\u007f"_s, u"é€😀"_s}) << true;
        QTest::newRow("names from 1") << file_of({u"Milk"_s}, 1) << false;
        QTest::newRow("raw UTF-8") << "{\n    \"0\": {\n        \"text\": \"é\",\n        "
                                      "\"checked\": false\n    }\n}"_ba
                                   << false;
        QTest::newRow("lone surrogate")
            << "{\n    \"0\": {\n        \"text\": \"\\ud83d\",\n        "
               "\"checked\": false\n    }\n}"_ba
            << false;
        QTest::newRow("more fields")
            << "{\n    \"0\": {\n        \"text\": \"a\",\n        \"checked\": false,\n"
               "        \"due\": 1\n    }\n}"_ba
            << false;
        QTest::newRow("final newline") << items({u"Milk"_s}) + '\n' << false;
        QTest::newRow("cut short") << items({u"Milk"_s, u"Eggs"_s}).chopped(3) << false;
        QTest::newRow("empty file") << QByteArray() << false;
    }

    // A file as the program writes it takes the new items at its end, byte for byte as a save of
    // the whole list writes them; any other file is left to the full read.
    void appended_in_place()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, in_place);
        const std::vector<checklist_file::LoadedItem> added{{u"Tea \"green\""_s, false},
                                                            {u"Ça"_s, true}};
        const std::optional<QByteArray> bytes = checklist_file::appended(file, added);
        QCOMPARE(bytes.has_value(), in_place);
        if (!in_place)
            return;
        const checklist_file::Decoded before = checklist_file::decode(file);
        std::vector<checklist_file::StoredItem> all;
        for (const auto &item : before.items)
            all.push_back({all.size(), item.text, item.checked});
        for (const auto &item : added)
            all.push_back({all.size(), item.text, item.checked});
        QCOMPARE(*bytes, checklist_file::encode(all));
    }

    // Many adds at once, and a window adding while they run: every item arrives, and the window
    // shows the others' within a second. Through a link to another folder's list too, where the
    // adds and the window must still take turns at the one real folder.
    void with_other_writers_data()
    {
        QTest::addColumn<QString>("added_to");
        QTest::newRow("the same path") << u"real/checklist.json"_s;
        QTest::newRow("a link to another folder's list") << u"linked/checklist.json"_s;
    }

    void with_other_writers()
    {
        QFETCH(QString, added_to);
        const WorkingFolder folder;
        QVERIFY(QDir().mkdir(u"real"_s) && QDir().mkdir(u"linked"_s));
        folder.write(u"real/checklist.json"_s, "{}");
        QVERIFY(QFile::link(u"../real/checklist.json"_s, u"linked/checklist.json"_s));
        const RunningApp window(u"real/checklist.json"_s);
        std::vector<std::unique_ptr<QProcess>> adds;
        QStringList expected;
        for (int n = 0; n < 8; ++n) {
            const QString text = u"from the terminal %1"_s.arg(n);
            expected << text;
            adds.push_back(std::make_unique<QProcess>());
            adds.back()->start(QStringLiteral(CHECKLIST_PROGRAM), {u"--add"_s, text, added_to});
        }
        auto *entry = window.child<QLineEdit>("click_entry");
        for (int n = 0; n < 4; ++n) {
            const QString text = u"from the window %1"_s.arg(n);
            expected << text;
            entry->setText(text);
            QTest::keyClick(entry, Qt::Key_Return);
            QTest::qWait(20);
        }
        for (const auto &add : adds) {
            QVERIFY(add->state() == QProcess::NotRunning || add->waitForFinished(20000));
            QCOMPARE(add->exitCode(), 0);
        }
        QStringList in_file = file_texts(folder.read(u"real/checklist.json"_s));
        in_file.sort();
        expected.sort();
        QCOMPARE(in_file, expected);
        QTRY_COMPARE_WITH_TIMEOUT(window.texts().size(), expected.size(), 1000);
    }

    // Through a link to another folder's list, --add takes turns with a window's save under way
    // in the real folder, rather than clearing away the file that save is about to rename.
    void waits_for_a_save_through_a_link()
    {
        const WorkingFolder folder;
        QVERIFY(QDir().mkdir(u"real"_s) && QDir().mkdir(u"linked"_s));
        folder.write(u"real/checklist.json"_s, file_of({u"Milk"_s}));
        QVERIFY(QFile::link(u"../real/checklist.json"_s, u"linked/checklist.json"_s));
        Checklist list;
        ChecklistStore store(list, u"real/checklist.json"_s);
        store.load();
        QProcess add;
        store.set_before_replace([&add] {
            start_checklist(add, {u"--add"_s, u"Eggs"_s, u"linked/checklist.json"_s});
            add.waitForFinished(500);
        });
        list.add(u"Bread"_s);
        QCOMPARE(store.save(), QString());
        QVERIFY(add.state() == QProcess::NotRunning || add.waitForFinished(20000));
        QCOMPARE(add.readAllStandardError(), QByteArray());
        QCOMPARE(add.exitCode(), 0);
        QCOMPARE(file_texts(folder.read(u"real/checklist.json"_s)),
                 (QStringList{u"Milk"_s, u"Bread"_s, u"Eggs"_s}));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("made");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        const QStringList add{u"--add"_s, u"Eggs"_s};
        const QStringList print{u"--print"_s};
        QTest::newRow("damaged file") << u"damaged"_s << add << u"could not be read whole"_s;
        QTest::newRow("damaged file, print")
            << u"not a list"_s << print << u"could not be read whole"_s;
        for (const auto &[name, arguments] : {std::pair{"", add}, std::pair{", print", print}}) {
            QTest::addRow("a folder by the list's name%s", name)
                << u"folder"_s << arguments << u"checklist.json is a folder, not a list file"_s;
            QTest::addRow("no permission to read%s", name)
                << u"unreadable"_s << arguments
                << u"checklist.json could not be read (Permission denied)"_s;
            QTest::addRow("too large%s", name)
                << u"too large"_s << arguments << u"more than a list file can be"_s;
        }
        QTest::newRow("no such file, print")
            << QString() << QStringList{u"--print"_s, u"typo.json"_s}
            << u"There is no list file typo.json"_s;
        QTest::newRow("no such folder")
            << QString() << QStringList{u"--add"_s, u"Eggs"_s, u"gone/list.json"_s}
            << u"Nothing was added to gone/list.json"_s;
        QTest::newRow("a file on the path")
            << u"list"_s << QStringList{u"--add"_s, u"Eggs"_s, u"checklist.json/list.json"_s}
            << u"could not be read (Not a directory). Nothing was added."_s;
        QTest::newRow("a list's name with a slash after it")
            << u"list"_s << QStringList{u"--add"_s, u"Eggs"_s, u"checklist.json/"_s}
            << u"could not be read (Not a directory). Nothing was added."_s;
        QTest::newRow("read-only folder")
            << u"read-only"_s << add << u"Nothing was added to checklist.json"_s;
        QTest::newRow("no text") << u"list"_s << QStringList{u"--add"_s, u" "_s}
                                 << u"Nothing to add"_s;
        QTest::newRow("two files")
            << u"list"_s << QStringList{u"--add"_s, u"Eggs"_s, u"a.json"_s, u"b.json"_s}
            << u"one list file"_s;
        QTest::newRow("no value") << u"list"_s << QStringList{u"--add"_s}
                                  << u"Missing value after '--add'"_s;
    }

    // A clear message on stderr that says why, a non-zero exit, and the folder as it was.
    void failures()
    {
        QFETCH(QString, made);
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        const WorkingFolder folder;
        const QString name = u"checklist.json"_s;
        const QString file = folder.path(name);
        QByteArray before;
        if (made == u"folder") {
            QVERIFY(QDir(folder.path({})).mkdir(name));
        } else if (made == u"too large") {
            QFile huge(file);
            QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize((qint64(1) << 30) + 1));
        } else if (!made.isEmpty()) {
            before =
                made == u"damaged"
                    ? "{\n    \"0\": {\n        \"text\": \"Milk\",\n        \"checked\": fal"_ba
                : made == u"not a list" ? "{ \"0\": 7 }"_ba
                                        : file_of({u"Milk"_s});
            folder.write(name, before);
        }
        if (made == u"unreadable")
            QVERIFY(QFile::setPermissions(file, {}));
        const QString tree = folder.path({});
        if (made == u"read-only")
            QVERIFY(::chmod(QFile::encodeName(tree).constData(), 0555) == 0);
        const Run run = checklist(arguments);
        ::chmod(QFile::encodeName(tree).constData(), 0755);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY2(run.err.startsWith(u"checklist: "_s), qPrintable(run.err));
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
        QVERIFY(!run.err.contains(u"Open it in the window"_s) || made.startsWith(u'd') ||
                made.startsWith(u'n'));
        QVERIFY(run.status > 0);
        QCOMPARE(run.out, QByteArray());
        if (made != u"too large" && made != u"folder")
            QCOMPARE(folder.read(name), before);
        QCOMPARE(QDir(tree).entryList(QDir::Files | QDir::Hidden),
                 made.isEmpty() || made == u"folder" ? QStringList() : QStringList{name});
    }

    // One item a line whatever the items hold: what would break a line or drive the terminal
    // is shown escaped.
    void print_keeps_one_item_a_line()
    {
        const WorkingFolder folder;
        folder.write(u"checklist.json"_s,
                     file_of({u"two\nlines"_s, u"back\rover"_s, u"\x1b[2Jcleared"_s, u"tab\there"_s,
                              u"next\u0085line\u2028too"_s,
                              u"C:\\path \u05e9\u05dc\u05d5\u05dd \u00e9 \U0001F34E"_s}));
        const Run shown = checklist({u"--print"_s});
        QCOMPARE(shown.err, QString());
        QCOMPARE(shown.status, 0);
        QCOMPARE(QString::fromUtf8(shown.out),
                 u"[ ] two\\nlines\n[ ] back\\rover\n[ ] \\x1b[2Jcleared\n[ ] tab\\there\n"
                 u"[ ] next\\u0085line\\u2028too\n"
                 u"[ ] C:\\path \u05e9\u05dc\u05d5\u05dd \u00e9 \U0001F34E\n"_s);
    }

    // Another writer holding the folder: --add waits its turn, and past the wait it is refused
    // rather than writing without the lock.
    void waits_for_the_lock_data()
    {
        QTest::addColumn<QString>("held_for");
        QTest::addColumn<bool>("added");
        QTest::newRow("briefly") << u"1"_s << true;
        QTest::newRow("too long") << u"6"_s << false;
    }

    void waits_for_the_lock()
    {
        QFETCH(QString, held_for);
        QFETCH(bool, added);
        const WorkingFolder folder;
        const QByteArray before = file_of({u"Milk"_s});
        folder.write(u"checklist.json"_s, before);
        QProcess holder;
        holder.start(u"flock"_s,
                     {folder.path({}), u"sh"_s, u"-c"_s, u"touch locked; sleep "_s + held_for});
        QTRY_VERIFY(QFileInfo::exists(folder.path(u"locked"_s)));
        QElapsedTimer waited;
        waited.start();
        const Run run = checklist({u"--add"_s, u"Eggs"_s});
        if (added) {
            QCOMPARE(run.err, QString());
            QCOMPARE(run.status, 0);
            QVERIFY(waited.elapsed() >= 250);
            QCOMPARE(file_texts(folder.read()), (QStringList{u"Milk"_s, u"Eggs"_s}));
        } else {
            QVERIFY2(run.err.contains(u"busy"_s), qPrintable(run.err));
            QCOMPARE(run.status, 1);
            QVERIFY(holder.state() == QProcess::Running);
            QCOMPARE(folder.read(), before);
        }
        holder.kill();
        holder.waitForFinished();
    }
};

QTEST_MAIN(TestListCommands)
#include "test_list_commands.moc"
