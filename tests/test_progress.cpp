// How far the list is: the line at its foot, and the count on the program's icon in docks that
// follow the launcher-entry D-Bus interface.
#include "list_files.h"
#include "support.h"

#include <QCheckBox>
#include <QDBusConnection>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVariantMap>

using namespace Qt::StringLiterals;

namespace {

// Types the text into click_entry and presses Return. In the "add" step this turns 3 items into 4.
void add(const RunningApp &app, const QString &text)
{
    auto *entry = app.child<QLineEdit>("click_entry");
    entry->setText(text);
    QTest::keyClick(entry, Qt::Key_Return);
}

// A hidden label reads as empty, which is what the "empty list" and "all deleted" rows expect.
QString foot(const RunningApp &app)
{
    auto *line = app.child<QLabel>("progress_line");
    return line->isVisible() ? accessible_name(line) : QString();
}

} // namespace

// What docks are told, on a bus of the test's own.
class DockListener : public QObject {
    Q_OBJECT

public:
    // One received Update signal: the first argument names the app and the second carries the
    // properties. The tests read the properties of the last one.
    struct Update {
        QString app;
        QVariantMap properties;
    };
    QList<Update> updates;

public Q_SLOTS:
    // This slot is connected by its signature string in count_on_the_dock. Each signal is appended
    // in order, so the size of updates counts the signals received.
    void update(const QString &app, const QVariantMap &properties)
    {
        updates.push_back({app, properties});
    }
};

// Runs every test on a private dbus-daemon. The foot line is checked after scripted steps, in
// several languages, and the dock updates are checked while windows are switched, changed and
// closed.
class TestProgress : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A private session bus, so that no desktop's dock sees the tests.
    void initTestCase()
    {
        // "--nofork" keeps the daemon as this child process, so kill stops it. "--print-address=1"
        // writes its address to standard output, and the next two lines read it.
        bus.start(u"dbus-daemon"_s, {u"--session"_s, u"--nofork"_s, u"--print-address=1"_s});
        QVERIFY(bus.waitForReadyRead(10000));
        // initTestCase runs before any test, so the session connections made later by the app and
        // the listener go to this daemon.
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.readLine().trimmed());
    }

    void cleanupTestCase()
    {
        // Waiting after kill keeps the daemon from outliving the test run.
        bus.kill();
        bus.waitForFinished();
    }

    void init() { fail_on_warnings(); }

    // Before its window shows, the program does not so much as connect to the bus.
    void no_bus_before_the_window_shows()
    {
        const WorkingFolder folder;
        folder.write(u"checklist.json"_s, file_with_ticks({u"Milk"_s, u"Eggs [x]"_s}));
        auto *window = new QWidget;
        new ChecklistApp(window);
        QTest::qWait(300);
        // "qt_default_session_bus" is the name Qt gives the default session connection. It must
        // not be connected yet, because the window was never shown.
        QVERIFY(!QDBusConnection(u"qt_default_session_bus"_s).isConnected());
        delete window;
    }

    // Worked rows, with only "Milk" ticked among three items: as read, 1 of 3. Ticking row 1 gives
    // 2 of 3. Deleting row 0 removes the done item, giving 0 of 2. Hiding checked items hides
    // Milk, which adds "1 hidden".
    void foot_line_data()
    {
        QTest::addColumn<QStringList>("file");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("line");
        const QStringList three{u"Milk [x]"_s, u"Eggs"_s, u"Tea"_s};
        QTest::newRow("empty list") << QStringList() << QString() << QString();
        QTest::newRow("one item") << QStringList{u"Milk"_s} << QString() << u"0 of 1 done"_s;
        QTest::newRow("as read") << three << QString() << u"1 of 3 done"_s;
        QTest::newRow("tick") << three << u"tick"_s << u"2 of 3 done"_s;
        QTest::newRow("add") << three << u"add"_s << u"1 of 4 done"_s;
        QTest::newRow("delete") << three << u"delete"_s << u"0 of 2 done"_s;
        QTest::newRow("undo") << three << u"tick, undo"_s << u"1 of 3 done"_s;
        QTest::newRow("all deleted") << three << u"delete all"_s << QString();
        QTest::newRow("hidden") << three << u"hide"_s << u"1 of 3 done \u00b7 1 hidden"_s;
        QTest::newRow("hidden, tick")
            << three << u"hide, tick"_s << u"2 of 3 done \u00b7 2 hidden"_s;
        QTest::newRow("another writer") << three << u"another writer"_s << u"2 of 5 done"_s;
    }

    // One line under the list says how many items are done, and how many are out of view.
    void foot_line()
    {
        QFETCH(QStringList, file);
        QFETCH(QString, step);
        QFETCH(QString, line);
        const WorkingFolder folder;
        if (!file.isEmpty())
            folder.write(u"checklist.json"_s, file_with_ticks(file));
        const RunningApp app;
        QVERIFY(app.activate());
        // Steps are matched by prefix and suffix, so "hide, tick" hides and then ticks, and "tick,
        // undo" ticks and then undoes. The order of these checks is the order the actions run.
        if (step.startsWith(u"hide"))
            app.action(u"Hide Checked"_s)->trigger();
        if (step.endsWith(u"tick") || step.startsWith(u"tick"))
            app.at<QCheckBox>(1, 0)->click();
        if (step.endsWith(u"undo"))
            QTest::keyClick(app.root, Qt::Key_Z, Qt::ControlModifier);
        if (step == u"add")
            add(app, u"Bread"_s);
        if (step.startsWith(u"delete")) {
            // Deleting asks a question first. The Yes answer is set up before the click.
            answer_next_message(QMessageBox::Yes);
            if (step == u"delete all")
                app.child<QPushButton>("delete_all_button")->click();
            else
                app.at<QPushButton>(0, 2)->click();
        }
        if (step == u"another writer")
            folder.write(u"checklist.json"_s, file_with_ticks({u"Milk [x]"_s, u"Eggs [x]"_s,
                                                               u"Tea"_s, u"Jam"_s, u"Oats"_s}));
        // QTRY_COMPARE polls, because changes such as another writer's rewrite of the file reach
        // the line only after a while.
        QTRY_COMPARE(foot(app), line);
        // An empty expectation must mean a hidden line, not a visible line with no text.
        QCOMPARE(app.child<QLabel>("progress_line")->isVisible(), !line.isEmpty());
    }

    // Each row has 22 items with the first `hidden` ticked. Russian uses one form for 1 and 21,
    // another for 2 and a third for 5. Polish differs for 1, 3 and 12.
    void plural_forms_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("hidden");
        QTest::addColumn<QString>("line");
        QTest::newRow("ru 1") << u"ru"_s << 1 << u"1 из 22 выполнено \u00b7 скрыт 1 пункт"_s;
        QTest::newRow("ru 2") << u"ru"_s << 2 << u"2 из 22 выполнено \u00b7 скрыто 2 пункта"_s;
        QTest::newRow("ru 5") << u"ru"_s << 5 << u"5 из 22 выполнено \u00b7 скрыто 5 пунктов"_s;
        QTest::newRow("ru 21") << u"ru"_s << 21 << u"21 из 22 выполнено \u00b7 скрыт 21 пункт"_s;
        QTest::newRow("pl 1") << u"pl"_s << 1 << u"Zrobione: 1 z 22 \u00b7 1 ukryty"_s;
        QTest::newRow("pl 3") << u"pl"_s << 3 << u"Zrobione: 3 z 22 \u00b7 3 ukryte"_s;
        QTest::newRow("pl 12") << u"pl"_s << 12 << u"Zrobione: 12 z 22 \u00b7 12 ukrytych"_s;
    }

    // Each language's own forms for the number hidden.
    void plural_forms()
    {
        QFETCH(QString, language);
        QFETCH(int, hidden);
        QFETCH(QString, line);
        const WorkingFolder folder;
        QStringList file;
        // With hidden = 2, this ticks "item 0" and "item 1" and leaves the other twenty unticked.
        for (int n = 0; n < 22; ++n)
            file << u"item %1%2"_s.arg(n).arg(n < hidden ? u" [x]"_s : QString());
        folder.write(u"checklist.json"_s, file_with_ticks(file));
        follow_language(QLocale(language));
        // English texts come back when the test ends, even if a QTRY_COMPARE fails and returns
        // early.
        const auto english = qScopeGuard([] { english_texts(); });
        const RunningApp app;
        QVERIFY(app.activate());
        // The expected lines count hidden items, so Ctrl+H must hide the ticked ones.
        QTest::keyClick(app.root, Qt::Key_H, Qt::ControlModifier);
        QTRY_COMPARE(foot(app), line);
    }

    // Docks show what is left to do and the progress of the window last active; nothing once
    // its list is done.
    void count_on_the_dock()
    {
        DockListener listener;
        // A named connection of its own keeps the listener apart from the app's default
        // connection. Empty service and path match any sender.
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"dock"_s);
        QVERIFY(bus.connect({}, {}, u"com.canonical.Unity.LauncherEntry"_s, u"Update"_s, &listener,
                            SLOT(update(QString, QVariantMap))));
        // Before any update arrives, this gives an empty map, so QTRY_COMPARE keeps waiting.
        const auto last = [&listener] {
            return listener.updates.isEmpty() ? QVariantMap() : listener.updates.last().properties;
        };
        // For example, a.json has 4 items with 1 ticked, so shows(3, 0.25) means 3 left and a
        // quarter done.
        const auto shows = [](int count, double progress) {
            return QVariantMap{{u"count"_s, qint64(count)},
                               {u"count-visible"_s, true},
                               {u"progress"_s, progress},
                               {u"progress-visible"_s, true}};
        };
        // What docks are told once a list is done or gone: a count of 0 with both flags off.
        const QVariantMap nothing{{u"count"_s, qint64(0)},
                                  {u"count-visible"_s, false},
                                  {u"progress"_s, 0.0},
                                  {u"progress-visible"_s, false}};

        const WorkingFolder folder;
        folder.write(u"a.json"_s, file_with_ticks({u"Milk [x]"_s, u"Eggs"_s, u"Tea"_s, u"Jam"_s}));
        folder.write(u"b.json"_s, file_with_ticks({u"Tent"_s, u"Map"_s}));
        const RunningApp first(folder.path(u"a.json"_s));
        QVERIFY(first.activate());
        QTRY_COMPARE(last(), shows(3, 0.25));
        QCOMPARE(listener.updates.last().app, u"application://org.checklist.Checklist.desktop"_s);

        const RunningApp second(folder.path(u"b.json"_s));
        QVERIFY(second.activate());
        QTRY_COMPARE(last(), shows(2, 0.0));
        // The window in the background changes nothing on the dock.
        first.at<QCheckBox>(1, 0)->click();
        QTest::qWait(300);
        QCOMPARE(last(), shows(2, 0.0));

        // Milk and Eggs are now ticked, 2 of 4, which leaves 2 to do at 0.5.
        QVERIFY(first.activate());
        QTRY_COMPARE(last(), shows(2, 0.5));
        // A burst of changes is one update.
        const qsizetype before = listener.updates.size();
        first.at<QCheckBox>(2, 0)->click();
        first.at<QCheckBox>(3, 0)->click();
        QTRY_COMPARE(last(), nothing);
        QCOMPARE(listener.updates.size(), before + 1);
        // Another writer's changes count too.
        folder.write(u"a.json"_s, file_with_ticks({u"Milk"_s, u"Eggs [x]"_s}));
        QTRY_COMPARE(last(), shows(1, 0.5));
        // With its window gone, the other window's list drives it.
        delete first.root;
        QTRY_COMPARE(last(), shows(2, 0.0));
        answer_next_message(QMessageBox::Yes);
        second.child<QPushButton>("delete_all_button")->click();
        QTRY_COMPARE(last(), nothing);
        // Closes the named connection so that it ends with the test.
        QDBusConnection::disconnectFromBus(u"dock"_s);
    }

private:
    // The private dbus-daemon, started in initTestCase and stopped in cleanupTestCase.
    QProcess bus;
};

QTEST_MAIN(TestProgress)
#include "test_progress.moc"
