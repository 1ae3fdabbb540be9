// The window follows its file when something else writes it: a second window, a second process,
// an editor, a sync tool.
#include "list_files.h"
#include "support.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include <cstdio>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

void add(const RunningApp &app, const QString &text)
{
    auto *entry = app.child<QLineEdit>("click_entry");
    const QString draft = entry->text();
    entry->setText(text);
    QTest::keyClick(entry, Qt::Key_Return);
    entry->setText(draft);
}

void replace_file(const QString &name, const QByteArray &bytes)
{
    QFile file(QStringLiteral(".partial"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    QVERIFY(::rename(".partial", QFile::encodeName(name).constData()) == 0);
}

const QStringList abc{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};

} // namespace

class TestOtherWriters : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { fail_on_warnings(); }

    void two_windows_data()
    {
        QTest::addColumn<bool>("second_first");
        QTest::newRow("first window adds first") << false;
        QTest::newRow("second window adds first") << true;
    }

    void two_windows()
    {
        QFETCH(bool, second_first);
        const WorkingFolder folder;
        const RunningApp first, second;
        const RunningApp &early = second_first ? second : first;
        const RunningApp &late = second_first ? first : second;
        add(early, QStringLiteral("alpha"));
        add(late, QStringLiteral("beta"));
        const QStringList both{QStringLiteral("alpha"), QStringLiteral("beta")};
        QCOMPARE(file_texts(folder.read()), both);
        QCOMPARE(late.texts(), both);
        QTRY_COMPARE(early.texts(), both);

        // What one window does shows in the other.
        answer_next_message(QMessageBox::Yes);
        early.at<QPushButton>(0, 2)->click();
        QTRY_COMPARE(late.texts(), QStringList{QStringLiteral("beta")});
        late.at<QCheckBox>(0, 0)->click();
        QTRY_VERIFY(early.at<QCheckBox>(0, 0)->isChecked());
        QVERIFY(early.at<QLabel>(0, 1)->font().strikeOut());
    }

    // Each way another program changes the file; the window shows the file's list within a
    // second and keeps the focus, the entry field's text and the rows that are still there. A
    // rename alone shows as any other change.
    void external_change_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("after"); // a ticked item ends in " [x]"
        QTest::addColumn<int>("focused");       // the row of the item that had the focus
        const QStringList ticked{u"b [x]"_s, u"c [x]"_s, u"d [x]"_s};
        QTest::newRow("written in place") << u"in place"_s << ticked << 1;
        QTest::newRow("renamed over") << u"renamed"_s << ticked << 1;
        QTest::newRow("deleted and created again") << u"recreated"_s << ticked << 1;
        QTest::newRow("a rename alone")
            << u"in place"_s << QStringList{u"a"_s, u"b"_s, u"Goat cheese"_s} << 2;
    }

    void external_change()
    {
        QFETCH(QString, how);
        QFETCH(QStringList, after);
        QFETCH(int, focused);
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), file_of(abc));
        const RunningApp app;
        app.root->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(app.root));
        auto *entry = app.child<QLineEdit>("click_entry");
        QTest::keyClicks(entry, QStringLiteral("draft"));
        QCheckBox *focused_box = app.at<QCheckBox>(2, 0);
        focused_box->setFocus();

        const QByteArray changed = file_with_ticks(after);
        if (how == QStringLiteral("in place")) {
            folder.write(QStringLiteral("checklist.json"), changed);
        } else {
            if (how == QStringLiteral("recreated")) {
                QVERIFY(QFile::remove(QStringLiteral("checklist.json")));
                QTest::qWait(50);
            }
            replace_file(QStringLiteral("checklist.json"), changed);
        }
        QStringList expected = after;
        expected.replaceInStrings(u" [x]"_s, QString());
        QTRY_COMPARE_WITH_TIMEOUT(app.texts(), expected, 1000);
        for (int row = 0; row < after.size(); ++row) {
            const bool ticked = after[row].endsWith(u" [x]"_s);
            QCOMPARE(app.at<QCheckBox>(row, 0)->isChecked(), ticked);
            QCOMPARE(app.at<QLabel>(row, 1)->font().strikeOut(), ticked);
        }
        QCOMPARE(entry->text(), QStringLiteral("draft"));
        QCOMPARE(QApplication::focusWidget(), app.at<QCheckBox>(focused, 0));
        QCOMPARE(app.cell(entry), std::pair(3, 1));
        QCOMPARE(folder.read(), changed);
    }

    // A file deleted for good leaves the list as it is, without a word; the next change writes
    // it back.
    void deleted_file()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), file_of(abc));
        const RunningApp app;
        QVERIFY(QFile::remove(QStringLiteral("checklist.json")));
        QTest::qWait(500);
        QCOMPARE(app.texts(), abc);
        QVERIFY(!QApplication::activeModalWidget());
        add(app, QStringLiteral("d"));
        QCOMPARE(file_texts(folder.read()), abc + QStringList{QStringLiteral("d")});
    }

    // An item that arrives while "Delete All" asks is not deleted unseen.
    void delete_all_racing_an_add()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), file_of(abc));
        const RunningApp app;
        answer_next_modal<QMessageBox>([&app](QMessageBox *box) {
            replace_file(QStringLiteral("checklist.json"),
                         file_of(abc + QStringList{QStringLiteral("late")}));
            QTRY_COMPARE(app.texts().size(), 4);
            box->button(QMessageBox::Yes)->click();
        });
        app.child<QPushButton>("delete_all_button")->click();
        QCOMPARE(app.texts(), QStringList{QStringLiteral("late")});
        QCOMPARE(file_texts(folder.read()), QStringList{QStringLiteral("late")});
    }

    // Another process adding while the window adds: every item of both ends up in the file and
    // in the window.
    void second_process()
    {
        const WorkingFolder folder;
        const RunningApp app;
        constexpr int count = 100;
        QProcess writer;
        writer.start(QStringLiteral(LIST_WRITER), {QStringLiteral("p"), QString::number(count)});
        QVERIFY(writer.waitForStarted());
        QStringList expected;
        for (int n = 0; n < count; ++n) {
            add(app, QStringLiteral("w%1").arg(n));
            expected << QStringLiteral("w%1").arg(n) << QStringLiteral("p%1").arg(n);
            QCoreApplication::processEvents();
        }
        QVERIFY(writer.state() == QProcess::NotRunning || writer.waitForFinished());
        QVERIFY2(writer.exitStatus() == QProcess::NormalExit && writer.exitCode() == 0,
                 writer.readAllStandardError().constData());
        expected.sort();
        QStringList in_file = file_texts(folder.read());
        in_file.sort();
        QCOMPARE(in_file, expected);
        // The entry field's row counts the rows; the window shows the file once it has settled.
        QTRY_COMPARE(app.cell(app.child("click_entry")).first, 2 * count);
        QCOMPARE(file_texts(folder.read()).size(), 2 * count);
    }

    // A sync tool's conflict copy is told of once, with what the list lacks; the copy is never
    // changed.
    void conflict_copy_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("add_them");
        const QString syncthing =
            QStringLiteral("checklist.sync-conflict-20261216-101500-ABCDEFG.json");
        const QString dropbox = QStringLiteral("checklist (Ann's conflicted copy 2026-12-16).json");
        QTest::newRow("Syncthing, added") << syncthing << true;
        QTest::newRow("Syncthing, dismissed") << syncthing << false;
        QTest::newRow("Dropbox, added") << dropbox << true;
        QTest::newRow("Nextcloud, added")
            << QStringLiteral("checklist (conflicted copy 2026-12-16 101500).json") << true;
    }

    void conflict_copy()
    {
        QFETCH(QString, name);
        QFETCH(bool, add_them);
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), file_of(abc));
        const RunningApp app;
        auto *notice = app.child<QWidget>("notice_bar");
        QVERIFY(notice->isHidden());

        const QByteArray copy = file_of(
            {QStringLiteral("a"), QStringLiteral("x"), QStringLiteral("c"), QStringLiteral("y")});
        replace_file(name, copy);
        QTRY_VERIFY(notice->isVisible());
        QVERIFY2(app.child<QLabel>("notice_text")
                     ->text()
                     .contains(QStringLiteral("It holds 2 items that this list lacks.")),
                 qPrintable(app.child<QLabel>("notice_text")->text()));

        app.child<QPushButton>(add_them ? "notice_action" : "notice_dismiss")->click();
        QVERIFY(notice->isHidden());
        const QStringList expected =
            add_them ? abc + QStringList{QStringLiteral("x"), QStringLiteral("y")} : abc;
        QCOMPARE(app.texts(), expected);
        QCOMPARE(file_texts(folder.read()), expected);
        QCOMPARE(folder.read(name), copy);

        // Told once per copy, even when the folder changes again.
        add(app, QStringLiteral("z"));
        QTest::qWait(400);
        QVERIFY(notice->isHidden());
    }

    // A tick that lost the conflict is offered too; an untick is not.
    void conflict_copy_with_a_tick()
    {
        const WorkingFolder folder;
        QByteArray ticked_b = file_of(abc);
        ticked_b.replace("\"b\",\n        \"checked\": false", "\"b\",\n        \"checked\": true");
        folder.write(QStringLiteral("checklist.json"), ticked_b);
        const RunningApp app;
        QByteArray ticked_a = file_of(abc);
        ticked_a.replace("\"a\",\n        \"checked\": false", "\"a\",\n        \"checked\": true");
        replace_file(QStringLiteral("checklist (conflicted copy 2026-12-16 101500).json"),
                     ticked_a);
        QTRY_VERIFY(app.child<QWidget>("notice_bar")->isVisible());
        QCOMPARE(app.child<QLabel>("notice_text")->text(),
                 QStringLiteral("A sync tool left a conflicting copy of the list, checklist "
                                "(conflicted copy 2026-12-16 101500).json. It ticks 1 item that "
                                "this list leaves unticked."));
        app.child<QPushButton>("notice_action")->click();
        QCOMPARE(app.texts(), abc);
        QVERIFY(app.at<QCheckBox>(0, 0)->isChecked());
        QVERIFY(app.at<QCheckBox>(1, 0)->isChecked());
        QVERIFY(!app.at<QCheckBox>(2, 0)->isChecked());
        QByteArray both = ticked_b;
        both.replace("\"a\",\n        \"checked\": false", "\"a\",\n        \"checked\": true");
        QCOMPARE(folder.read(), both);
    }

    // Notices that arrive together are all seen, one above the other, and an Undo among them is
    // not pushed out of view.
    void notices_arriving_together()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), file_of(abc));
        const RunningApp app;
        const auto shown = [&app] {
            QStringList texts;
            for (const QLabel *text : app.root->findChildren<QLabel *>(u"notice_text"_s))
                if (text->isVisibleTo(app.root))
                    texts << text->text().section(u' ', 0, 2);
            return texts;
        };
        replace_file(u"checklist.sync-conflict-20261216-101500-ABCDEFG.json"_s, file_of({u"x"_s}));
        replace_file(u"checklist (conflicted copy 2026-12-16 101500).json"_s, file_of({u"y"_s}));
        const QStringList copies{u"A sync tool"_s, u"A sync tool"_s};
        QTRY_COMPARE(shown(), copies);

        app.at<QCheckBox>(0, 0)->click();
        app.action(u"Uncheck All"_s)->trigger();
        QCOMPARE(shown(), QStringList{u"Unchecked 1 item."_s} + copies);
        app.child<QPushButton>("notice_action")->click();
        QVERIFY(app.at<QCheckBox>(0, 0)->isChecked());
        QCOMPARE(shown().mid(1), copies);

        // Dismissing the upper copy's notice leaves the lower one.
        app.root->findChildren<QPushButton *>(u"notice_dismiss"_s).at(1)->click();
        QCOMPARE(shown().mid(1), copies.mid(1));
    }

    // Two windows both offer the copy; taking it in both adds its items once.
    void conflict_copy_in_two_windows()
    {
        const WorkingFolder folder;
        folder.write(QStringLiteral("checklist.json"), file_of(abc));
        const RunningApp first, second;
        replace_file(QStringLiteral("checklist.sync-conflict-20261216-101500-ABCDEFG.json"),
                     file_of({QStringLiteral("x")}));
        QTRY_VERIFY(first.child<QWidget>("notice_bar")->isVisible());
        QTRY_VERIFY(second.child<QWidget>("notice_bar")->isVisible());
        first.child<QPushButton>("notice_action")->click();
        const QStringList expected = abc + QStringList{QStringLiteral("x")};
        QTRY_COMPARE(second.texts(), expected);
        second.child<QPushButton>("notice_action")->click();
        QCOMPARE(second.texts(), expected);
        QCOMPARE(file_texts(folder.read()), expected);
    }

    // Neither a pipe nor a link to a device stops the window from opening or gets written into.
    void not_a_list_at_start_data()
    {
        QTest::addColumn<bool>("pipe");
        QTest::newRow("named pipe") << true;
        QTest::newRow("link to /dev/zero") << false;
    }

    void not_a_list_at_start()
    {
        QFETCH(bool, pipe);
        const WorkingFolder folder;
        if (pipe)
            QCOMPARE(::mkfifo("checklist.json", 0600), 0);
        else
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), QStringLiteral("checklist.json")));
        QString title, text;
        answer_next_message(QMessageBox::Ok, &title, &text);
        const RunningApp app;
        QTRY_COMPARE(title, QStringLiteral("Checklist Not Read"));
        QVERIFY2(text.contains(QStringLiteral("left alone")), qPrintable(text));
        QVERIFY(app.texts().isEmpty());

        add(app, QStringLiteral("a"));
        QVERIFY(QFileInfo(QStringLiteral("checklist.json")).isFile());
        QVERIFY(!QFileInfo(QStringLiteral("checklist.json")).isSymLink());
        QCOMPARE(file_texts(folder.read()), QStringList{QStringLiteral("a")});
    }
};

QTEST_MAIN(TestOtherWriters)
#include "test_other_writers.moc"
