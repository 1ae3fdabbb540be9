// Starts the program on checklist files that are broken, hostile or merely odd: it must start,
// show what it can read, say what it can't, and keep the original before it is replaced.
#include "storage/checklist_file.h"
#include "support.h"

#include <QLineEdit>

namespace {

QByteArray item(int name, const QByteArray &text)
{
    // Text goes in raw, without escaping, so callers can pass JSON escapes or invalid bytes as
    // they are; item(3, "a") gives "3": {"text": "a", "checked": false}.
    return "\"" + QByteArray::number(name) + "\": {\"text\": \"" + text + "\", \"checked\": false}";
}

QStringList json_cases()
{
    return QDir(QStringLiteral(JSON_TEST_SUITE)).entryList({QStringLiteral("*.json")}, QDir::Files);
}

} // namespace

class TestBadFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Checked before any row is asked for: a data function that fails leaves Qt Test no rows.
    void initTestCase()
    {
        QVERIFY2(!json_cases().isEmpty(), "no *.json cases in " JSON_TEST_SUITE);
    }

    void init() { fail_on_warnings(); }

    void starts_on_any_file_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        const QDir suite(QStringLiteral(JSON_TEST_SUITE));
        for (const QString &name : json_cases()) {
            QFile file(suite.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            // Each suite file becomes a row named after the file and holding its raw bytes.
            QTest::newRow(qPrintable(name)) << file.readAll();
        }

        const QByteArray deep(100000, '[');
        const QByteArray deep_end(100000, ']');
        QTest::newRow("nested 100,000 deep in an item")
            << "{" + item(0, "a") + ", \"1\": " + deep + deep_end + "}";
        QTest::newRow("nested 100,000 deep at the top") << deep + deep_end;
        QTest::newRow("nested objects 100,000 deep")
            << QByteArray("{\"0\":").repeated(100000) + QByteArray("}").repeated(100000);
        QTest::newRow("a 50 MB item")
            << "{" + item(0, QByteArray(50'000'000, 'x')) + ", " + item(1, "b") + "}";
        QTest::newRow("a name of 30 digits")
            << "{" + item(0, "a") + ", " +
                   item(0, "b").replace("\"0\"", "\"123456789012345678901234567890\"") + "}";
        QTest::newRow("duplicate names") << "{" + item(3, "a") + ", " + item(3, "b") + "}";
        QTest::newRow("text not a string")
            << QByteArray("{\"0\": {\"text\": [\"a\"], \"checked\": false}}");
        QTest::newRow("escaped NUL") << "{" + item(0, "a\\u0000b") + "}";
        QTest::newRow("raw NUL") << "{" + item(0, QByteArray("a\0b", 3)) + ", " + item(1, "c") +
                                        "}";
        QTest::newRow("lone surrogates")
            << "{" + item(0, "\\ud800") + ", " + item(1, "\\udfff") + "}";
        QTest::newRow("invalid UTF-8") << "{" + item(0, "\xff\xfe\xc3") + "}";
        QTest::newRow("byte order mark") << "\xef\xbb\xbf{" + item(0, "a") + "}";
        QTest::newRow("empty file") << QByteArray();
    }

    void starts_on_any_file()
    {
        QFETCH(QByteArray, bytes);
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), bytes);
        // Expectations come from decode itself: the app must show as many items as decode finds,
        // and must warn exactly when decode reports problems.
        const checklist_file::Decoded expected = checklist_file::decode(bytes);

        QString title;
        const QPointer<QTimer> answer = answer_next_message(QMessageBox::Ok, &title);
        const RunningApp app;
        if (expected.problems.isEmpty()) {
            // No warning is expected, so after a short wait the title must still be empty, showing
            // that no message box came up.
            QTest::qWait(20);
            QVERIFY(title.isEmpty());
        } else {
            QTRY_COMPARE(title, QStringLiteral("Checklist Partly Read"));
        }
        // If the timer is already gone, the QPointer is null and the delete does nothing;
        // otherwise the timer goes so it cannot answer a later box.
        delete answer;
        QCOMPARE(app.texts().size(), qsizetype(expected.items.size()));
        // Starting the app alone must not rewrite the file.
        QVERIFY(folder.read() == bytes);

        auto *entry = app.child<QLineEdit>("click_entry");
        QTest::keyClicks(entry, QStringLiteral("new"));
        QTest::keyClick(entry, Qt::Key_Return);
        // A backup exists exactly when the file had problems and was not empty; an empty file gets
        // no backup.
        QCOMPARE(QFile::exists(QStringLiteral("checklist.json.bak")),
                 !expected.problems.isEmpty() && !bytes.isEmpty());
        if (QFile::exists(QStringLiteral("checklist.json.bak")))
            QVERIFY(folder.read(QStringLiteral("checklist.json.bak")) == bytes);

        // After the first change the whole file is rewritten cleanly: the earlier items in order,
        // with the new unchecked item at the end.
        const checklist_file::Decoded saved = checklist_file::decode(folder.read());
        QVERIFY(saved.problems.isEmpty());
        auto items = expected.items;
        items.push_back({QStringLiteral("new"), false});
        QVERIFY(saved.items == items);
    }
};

QTEST_MAIN(TestBadFiles)
#include "test_bad_files.moc"
