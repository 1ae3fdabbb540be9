// checklist --add and --print: the list from a terminal, with no window and no display, through
// the same safe save as the window.
#include "list_files.h"
#include "storage/list_append.h"
#include "support.h"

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

// The real program, as from a terminal with no display at all.
Run checklist(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QLatin1StringView(name));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(CHECKLIST_PROGRAM), arguments);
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
    // shows the others' within a second.
    void with_other_writers()
    {
        const WorkingFolder folder;
        const RunningApp window;
        std::vector<std::unique_ptr<QProcess>> adds;
        QStringList expected;
        for (int n = 0; n < 8; ++n) {
            const QString text = u"from the terminal %1"_s.arg(n);
            expected << text;
            adds.push_back(std::make_unique<QProcess>());
            adds.back()->start(QStringLiteral(CHECKLIST_PROGRAM), {u"--add"_s, text});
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
        QStringList in_file = file_texts(folder.read());
        in_file.sort();
        expected.sort();
        QCOMPARE(in_file, expected);
        QTRY_COMPARE_WITH_TIMEOUT(window.texts().size(), expected.size(), 1000);
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("says");
        QTest::newRow("damaged file")
            << "{\n    \"0\": {\n        \"text\": \"Milk\",\n        \"checked\": fal"_ba
            << u"checklist.json"_s << QStringList{u"--add"_s, u"Eggs"_s}
            << u"could not be read whole"_s;
        QTest::newRow("damaged file, print")
            << "{ \"0\": 7 }"_ba << u"checklist.json"_s << QStringList{u"--print"_s}
            << u"could not be read whole"_s;
        QTest::newRow("a folder by the list's name")
            << QByteArray() << u"folder.json"_s
            << QStringList{u"--add"_s, u"Eggs"_s, u"folder.json"_s} << u"could not be read whole"_s;
        QTest::newRow("no such folder") << QByteArray() << u"checklist.json"_s
                                        << QStringList{u"--add"_s, u"Eggs"_s, u"gone/list.json"_s}
                                        << u"Nothing was added to gone/list.json"_s;
        QTest::newRow("read-only folder")
            << file_of({u"Milk"_s}) << u"checklist.json"_s << QStringList{u"--add"_s, u"Eggs"_s}
            << u"Nothing was added to checklist.json"_s;
        QTest::newRow("no text") << file_of({u"Milk"_s}) << u"checklist.json"_s
                                 << QStringList{u"--add"_s, u" "_s} << u"Nothing to add"_s;
        QTest::newRow("two files")
            << file_of({u"Milk"_s}) << u"checklist.json"_s
            << QStringList{u"--add"_s, u"Eggs"_s, u"a.json"_s, u"b.json"_s} << u"one list file"_s;
        QTest::newRow("no value") << file_of({u"Milk"_s}) << u"checklist.json"_s
                                  << QStringList{u"--add"_s} << u"Missing value after '--add'"_s;
    }

    // A clear message on stderr, a non-zero exit, and the file as it was.
    void failures()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, name);
        QFETCH(QStringList, arguments);
        QFETCH(QString, says);
        const WorkingFolder folder;
        if (name == u"folder.json")
            QVERIFY(QDir(folder.path({})).mkdir(name));
        else if (!before.isEmpty())
            folder.write(name, before);
        const bool read_only =
            QString::fromLatin1(QTest::currentDataTag()).startsWith(u"read-only");
        if (read_only)
            QVERIFY(::chmod(QFile::encodeName(folder.path({})).constData(), 0555) == 0);
        const Run run = checklist(arguments);
        if (read_only)
            ::chmod(QFile::encodeName(folder.path({})).constData(), 0755);
        if (read_only && ::geteuid() == 0)
            QSKIP("root writes in a read-only folder");
        QVERIFY2(run.err.startsWith(u"checklist: "_s), qPrintable(run.err));
        QVERIFY2(run.err.contains(says), qPrintable(run.err));
        QVERIFY(run.status > 0);
        QCOMPARE(run.out, QByteArray());
        QCOMPARE(folder.read(name), before);
        QCOMPARE(QDir(folder.path({})).entryList(QDir::Files | QDir::Hidden),
                 before.isEmpty() ? QStringList() : QStringList{name});
    }
};

QTEST_MAIN(TestListCommands)
#include "test_list_commands.moc"
