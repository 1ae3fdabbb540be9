// Lists at hand: Open Recent, and New List from This.
#include "list_files.h"
#include "storage/open_list_mark.h"
#include "storage/recent_lists.h"
#include "support.h"
#include "sync/sync_state.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QMenu>
#include <QProcess>

using namespace Qt::StringLiterals;

namespace {

// The Open Recent menu as it shows when the user opens it; the list's menu holds it.
QStringList recent_entries(const RunningApp &app, QList<QAction *> *actions = nullptr)
{
    QMenu *menu = app.child<QMenu>("recent_menu");
    if (!menu) {
        answer_next_popup<QMenu>([&menu](QMenu *list_menu) {
            for (QAction *action : list_menu->actions())
                if (action->text() == u"Open Recent")
                    menu = action->menu();
            QTest::keyClick(list_menu, Qt::Key_Escape);
        });
        app.action(u"Open the list's menu"_s)->trigger(); // the menu key
    }
    if (!menu)
        return {u"no Open Recent"_s};
    menu->popup(QPoint(10, 10));
    QStringList entries;
    for (QAction *action : menu->actions())
        entries << (action->isSeparator()  ? u"-"_s
                    : !action->isEnabled() ? action->text() + u" (off)"_s
                                           : action->text());
    if (actions)
        *actions = menu->actions();
    menu->close();
    return entries;
}

QWidget *window_titled(const QString &title)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->windowTitle() == title)
            return window;
    return nullptr;
}

// Opens a window on the list and lets it be remembered.
void open_once(const QString &file)
{
    const RunningApp app(file);
    QTest::qWait(300);
}

// A sync state kept for the list, as a link to a server leaves one; its path, or empty.
QString kept_link(const QString &list_file)
{
    const QString path = SyncState::path_for(list_file);
    QFile state(path);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && state.open(QIODevice::WriteOnly)
               ? path
               : QString();
}

// The application's name for a while, where the program keeps what it keeps of each list.
class AppName {
public:
    explicit AppName(const QString &name)
    {
        if (!name.isEmpty())
            QCoreApplication::setApplicationName(name);
    }
    ~AppName() { QCoreApplication::setApplicationName(before); }

private:
    const QString before = QCoreApplication::applicationName();
};

} // namespace

class TestRecentLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        fail_on_warnings();
        recent_lists::clear();
    }

    // The lists opened last, latest first; the folder where two share a name; gone files left
    // out; this window's own list greyed.
    void open_recent()
    {
        const WorkingFolder folder;
        QVERIFY(QDir(folder.path({})).mkdir(u"trip"_s));
        const QByteArray packing = file_of({u"Tent"_s});
        for (const QString &name :
             {u"shop.json"_s, u"packing.json"_s, u"trip/packing.json"_s, u"gone.json"_s})
            folder.write(name, packing);
        for (const QString &name :
             {u"gone.json"_s, u"shop.json"_s, u"packing.json"_s, u"trip/packing.json"_s})
            open_once(folder.path(name));
        QVERIFY(QFile::remove(folder.path(u"gone.json"_s)));

        const RunningApp app(folder.path(u"shop.json"_s));
        QTest::qWait(300);
        QList<QAction *> actions;
        const QString there = QFileInfo(folder.path({})).fileName();
        QCOMPARE(recent_entries(app, &actions),
                 (QStringList{u"shop.json (off)"_s, u"trip (packing.json)"_s,
                              u"%1 (packing.json)"_s.arg(there), u"-"_s, u"Clear Recent"_s}));
        QCOMPARE(actions[1]->toolTip(), QFileInfo(u"trip/packing.json"_s).canonicalFilePath());
        // Never in a list file.
        QCOMPARE(folder.read(u"shop.json"_s), packing);

        actions[1]->trigger();
        QTRY_VERIFY(window_titled(u"packing.json \u2014 Checklist"_s));
        delete window_titled(u"packing.json \u2014 Checklist"_s);

        actions.last()->trigger();
        QCOMPARE(recent_entries(app), (QStringList{u"-"_s, u"Clear Recent (off)"_s}));
    }

    // Lists that share a file name lead with the fewest folders that tell them apart.
    void labels_tell_lists_apart_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QStringList>("folders");
        QTest::newRow("names apart") << QStringList{u"/h/a/shop.json"_s, u"/h/a/trip.json"_s}
                                     << QStringList{QString(), QString()};
        QTest::newRow("the last folder")
            << QStringList{u"/h/groceries/checklist.json"_s, u"/h/trip/checklist.json"_s,
                           u"/h/trip/shop.json"_s}
            << QStringList{u"groceries"_s, u"trip"_s, QString()};
        QTest::newRow("the same last folder")
            << QStringList{u"/h/work/lists/c.json"_s, u"/h/home/lists/c.json"_s,
                           u"/h/work/other/c.json"_s}
            << QStringList{u"work/lists"_s, u"home/lists"_s, u"other"_s};
        QTest::newRow("one path the end of another")
            << QStringList{u"/x/c.json"_s, u"/y/x/c.json"_s, u"/c.json"_s}
            << QStringList{u"/x"_s, u"/y/x"_s, u"/"_s};
    }

    void labels_tell_lists_apart()
    {
        QFETCH(QStringList, paths);
        QFETCH(QStringList, folders);
        const std::vector<recent_lists::Label> labels = recent_lists::labels(paths);
        QStringList shown;
        for (const recent_lists::Label &label : labels)
            shown << label.folder;
        QCOMPARE(shown, folders);
    }

    // A list reached through a link is one list: one entry, greyed in its own window however
    // that window was opened.
    void open_recent_through_a_link()
    {
        const WorkingFolder folder;
        QVERIFY(QDir().mkdir(u"real"_s));
        folder.write(u"real/shop.json"_s, file_of({u"Milk"_s}));
        folder.write(u"other.json"_s, file_of({u"Tent"_s}));
        QVERIFY(QFile::link(folder.path(u"real"_s), u"linked"_s));
        QVERIFY(QFile::link(u"real/shop.json"_s, u"link.json"_s));
        recent_lists::remember(folder.path(u"other.json"_s));
        for (const QString &name : {u"link.json"_s, u"linked/shop.json"_s, u"real/shop.json"_s})
            recent_lists::remember(name);
        QCOMPARE(recent_lists::existing(),
                 (QStringList{QFileInfo(u"real/shop.json"_s).canonicalFilePath(),
                              QFileInfo(u"other.json"_s).canonicalFilePath()}));

        const RunningApp app(u"link.json"_s);
        QTest::qWait(300);
        QCOMPARE(recent_entries(app),
                 (QStringList{u"shop.json (off)"_s, u"other.json"_s, u"-"_s, u"Clear Recent"_s}));
    }

    // Ten at most, the oldest dropping out.
    void ten_at_most()
    {
        const WorkingFolder folder;
        for (int n = 0; n < 12; ++n) {
            folder.write(u"%1.json"_s.arg(n), file_of({u"x"_s}));
            recent_lists::remember(folder.path(u"%1.json"_s.arg(n)));
        }
        const RunningApp app(folder.path(u"11.json"_s));
        QTest::qWait(300);
        QStringList expected{u"11.json (off)"_s};
        for (int n = 10; n >= 2; --n)
            expected << u"%1.json"_s.arg(n);
        QCOMPARE(recent_entries(app), expected + QStringList({u"-"_s, u"Clear Recent"_s}));
    }

    // A copy with every item unticked, under the name given, in a window of its own; linked to
    // no server even where a list of that name once was; the list itself untouched.
    void new_list_from_this()
    {
        const WorkingFolder folder;
        const QByteArray original = file_with_ticks({u"Passport [x]"_s, u"Tent"_s, u"Map [x]"_s});
        folder.write(u"checklist.json"_s, original);
        folder.write(u"trip.json"_s, file_of({u"Old"_s}));
        const QString old_link = kept_link(folder.path(u"trip.json"_s));
        QVERIFY(!old_link.isEmpty());
        const RunningApp app;
        QString title;
        answer_next_modal<QFileDialog>([&folder, &title](QFileDialog *dialog) {
            title = dialog->windowTitle();
            choose_file(dialog, folder.path(u"trip"_s));
        });
        answer_next_message(QMessageBox::Yes); // replace the older trip.json
        app.action(u"New List from This\u2026"_s)->trigger();
        QTRY_VERIFY(window_titled(u"trip.json \u2014 Checklist"_s));
        QCOMPARE(title, u"New List from This"_s);
        QCOMPARE(folder.read(u"trip.json"_s), file_of({u"Passport"_s, u"Tent"_s, u"Map"_s}));
        QCOMPARE(folder.read(), original);
        QVERIFY(!QFile::exists(old_link));
        QWidget *copy = window_titled(u"trip.json \u2014 Checklist"_s);
        QVERIFY(!copy->findChild<QCheckBox *>()->isChecked());
        delete copy;
    }

    // Never over a list that a window of the program has open, however it is named: the window
    // would show the copy as its own list, every tick gone, and sync that to its server.
    void new_list_never_over_an_open_list_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("open_in");
        QTest::newRow("the list it copies") << u"checklist.json"_s << QString();
        QTest::newRow("the list it copies, through a link") << u"link.json"_s << QString();
        QTest::newRow("a list in another window") << u"other.json"_s << u"window"_s;
        QTest::newRow("a list in another process") << u"other.json"_s << u"process"_s;
    }

    void new_list_never_over_an_open_list()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, open_in);
        const WorkingFolder folder;
        const QByteArray own = file_with_ticks({u"Passport [x]"_s, u"Tent"_s});
        const QByteArray other = file_with_ticks({u"Milk [x]"_s});
        folder.write(u"checklist.json"_s, own);
        folder.write(u"other.json"_s, other);
        QVERIFY(QFile::link(u"checklist.json"_s, u"link.json"_s));
        const QStringList links{kept_link(folder.path(u"checklist.json"_s)),
                                kept_link(folder.path(u"other.json"_s))};
        QVERIFY(!links.contains(QString()));
        // Where the program keeps its marks, the same for both processes.
        const AppName checklist_name(open_in == u"process" ? u"Checklist"_s : QString());
        std::unique_ptr<RunningApp> other_window;
        QProcess other_process;
        if (open_in == u"window") {
            other_window = std::make_unique<RunningApp>(u"other.json"_s);
        } else if (open_in == u"process") {
            other_process.start(QStringLiteral(CHECKLIST_PROGRAM), {u"other.json"_s});
            QTRY_VERIFY_WITH_TIMEOUT(OpenListMark::is_open(u"other.json"_s), 10000);
        }

        const RunningApp app;
        QString title;
        QString text;
        answer_next_modal<QFileDialog>([&](QFileDialog *dialog) {
            // As if the user said yes to replacing it.
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            choose_file(dialog, folder.path(chosen));
        });
        const QPointer<QTimer> told = answer_next_message(QMessageBox::Ok, &title, &text);
        app.action(u"New List from This\u2026"_s)->trigger();
        // A file dialog is slow to make on a loaded machine.
        QTRY_COMPARE_WITH_TIMEOUT(title, u"List Not Saved"_s, 20000);
        QVERIFY2(text.contains(u"open in a window"_s), qPrintable(text));
        QCOMPARE(folder.read(), own);
        QCOMPARE(folder.read(u"other.json"_s), other);
        for (const QString &link : links)
            QVERIFY(QFile::exists(link));
        QVERIFY(QFileInfo(u"link.json"_s).isSymLink());
        delete told;
        other_process.kill();
        other_process.waitForFinished();
    }

    // A copy that can't be written leaves the list there as it was, its link to a server too.
    void new_list_not_written_keeps_the_link()
    {
        const WorkingFolder folder;
        folder.write(u"checklist.json"_s, file_with_ticks({u"Passport [x]"_s}));
        const QByteArray trip = file_of({u"Old"_s});
        folder.write(u"trip.json"_s, trip);
        const QString link = kept_link(folder.path(u"trip.json"_s));
        QVERIFY(!link.isEmpty());
        // Where the copy would be staged, something that is no file.
        QVERIFY(QDir().mkdir(u"trip.json.saving"_s));
        const RunningApp app;
        answer_next_modal<QFileDialog>([&folder](QFileDialog *dialog) {
            dialog->setOption(QFileDialog::DontConfirmOverwrite);
            choose_file(dialog, folder.path(u"trip.json"_s));
        });
        QString title;
        const QPointer<QTimer> told = answer_next_message(QMessageBox::Ok, &title);
        app.action(u"New List from This\u2026"_s)->trigger();
        QTRY_COMPARE_WITH_TIMEOUT(title, u"List Not Saved"_s, 20000);
        QCOMPARE(folder.read(u"trip.json"_s), trip);
        QVERIFY(QFile::exists(link));
        delete told;
    }

    // Over another list that no window has open, through a link: the list the link names is
    // replaced and the link stays; the copy is linked to no server, and the list it was made
    // from keeps its own link.
    void new_list_over_a_link()
    {
        const WorkingFolder folder;
        QVERIFY(QDir().mkdir(u"trips"_s));
        folder.write(u"checklist.json"_s, file_with_ticks({u"Passport [x]"_s, u"Tent"_s}));
        folder.write(u"trips/summer.json"_s, file_of({u"Old"_s}));
        QVERIFY(QFile::link(u"trips/summer.json"_s, u"summer.json"_s));
        const QStringList links{kept_link(folder.path(u"checklist.json"_s)),
                                kept_link(folder.path(u"trips/summer.json"_s))};
        QVERIFY(!links.contains(QString()));
        const RunningApp app;
        answer_next_modal<QFileDialog>(
            [&folder](QFileDialog *dialog) { choose_file(dialog, folder.path(u"summer.json"_s)); });
        answer_next_message(QMessageBox::Yes);
        app.action(u"New List from This\u2026"_s)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(window_titled(u"summer.json \u2014 Checklist"_s), 20000);
        QVERIFY(QFileInfo(u"summer.json"_s).isSymLink());
        QCOMPARE(folder.read(u"trips/summer.json"_s), file_of({u"Passport"_s, u"Tent"_s}));
        QVERIFY(QFile::exists(links[0]));
        QVERIFY(!QFile::exists(links[1]));
        delete window_titled(u"summer.json \u2014 Checklist"_s);
    }
};

QTEST_MAIN(TestRecentLists)
#include "test_recent_lists.moc"
