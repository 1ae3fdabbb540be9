#include "sync_fixture.h"
#include "vtodo_lines.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestSyncServer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase() { TestServers::forget_sync_states(); }

    // Most tests run on Radicale, in a task list of their own.
    void init()
    {
        fail_on_warnings();
        folder = std::make_unique<WorkingFolder>();
        const TestServers::List list = servers.new_list(TestServer::Kind::radicale);
        radicale = list.server;
        path = list.path;
        QVERIFY(radicale);
    }

    // The first sync links equal texts once and brings each side what the other had; edits then
    // go both ways and keep what the other app wrote into the item.
    void round_trip_data() { TestServers::rows(); }

    void round_trip()
    {
        QFETCH(TestServer::Kind, kind);
        const auto [server, list_path] = servers.new_list(kind);
        QVERIFY(server);
        server->other(list_path, {u"add"_s, u"Milk"_s, u"0"_s, u"10"_s});
        server->other(list_path, {u"add"_s, u"Bread"_s, u"0"_s, u"20"_s});
        SyncDevice here(folder->path(u"checklist.json"_s));
        here.list.add(u"Milk"_s);
        here.list.add(u"Tea"_s, true);
        QSignalSpy told(&here.sync, &ListSync::told);
        QVERIFY(here.link(*server, list_path));

        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Tea ✓"_s, u"Bread"_s}));
        QCOMPARE(server->texts(list_path), (QStringList{u"Milk"_s, u"Tea ✓"_s, u"Bread"_s}));
        QCOMPARE(told.size(), 1);
        QCOMPARE(
            told.first().first().toString(),
            u"First sync with “Shopping”: 1 item sent to the server. 1 item received from the server."_s);

        const QString bread = server->uid_of(list_path, u"Bread"_s);
        here.list.set_checked(here.id_of(u"Bread"_s), true);
        here.list.edit(here.id_of(u"Milk"_s), u"Oat milk"_s);
        server->other(list_path,
                      {u"set"_s, server->uid_of(list_path, u"Tea"_s), u"text=Green tea"_s});
        QVERIFY(here.sync_once());
        QCOMPARE(here.texts(), (QStringList{u"Oat milk"_s, u"Green tea ✓"_s, u"Bread ✓"_s}));
        QCOMPARE(server->texts(list_path).size(), 3);
        QVERIFY(server->texts(list_path).contains(u"Oat milk"_s));
        QVERIFY(server->texts(list_path).contains(u"Bread ✓"_s));
        QVERIFY(server->other(list_path, {u"get"_s, bread})
                    .contains(u"DESCRIPTION:kept by the other device"_s));
    }

    // Tasks as other apps write them, put on each server as a phone would, then ticked, unticked
    // and renamed in the list: each write leaves every other line as that server held it.
    void other_apps_tasks_survive_data() { TestServers::rows(); }

    void other_apps_tasks_survive()
    {
        QFETCH(TestServer::Kind, kind);
        const auto [server, list_path] = servers.new_list(kind);
        QVERIFY(server);
        const QDir corpus(QStringLiteral(VTODO_CORPUS));
        QStringList uids;
        for (const QString &file : corpus.entryList({u"*.ics"_s}, QDir::Files, QDir::Name)) {
            QFile in(corpus.filePath(file));
            QVERIFY(in.open(QIODevice::ReadOnly));
            const std::optional<vtodo::Todo> todo = vtodo::read(in.readAll());
            QVERIFY(todo);
            server->other(list_path, {u"put"_s, todo->uid, corpus.filePath(file)});
            uids.append(todo->uid);
        }
        SyncDevice here(folder->path(u"checklist.json"_s));
        QVERIFY2(here.link(*server, list_path), qPrintable(here.sync.status()));
        QVERIFY(here.sync_once());

        for (const vtodo_lines::Edit edit : vtodo_lines::edits) {
            const QHash<QString, QByteArray> held = server->texts_by_uid(list_path);
            for (const QString &uid : uids) {
                const std::optional<vtodo::Todo> todo = vtodo::read(held.value(uid));
                QVERIFY2(todo, qPrintable(uid));
                const vtodo::Fields after = vtodo_lines::applied(edit, todo->fields);
                const std::uint64_t id = here.id_of(todo->fields.text);
                QVERIFY2(id != ~0ull, qPrintable(todo->fields.text));
                here.list.set_checked(id, after.done);
                here.list.edit(id, after.text);
            }
            QVERIFY2(here.sync_once(), qPrintable(here.sync.status()));
            const QHash<QString, QByteArray> now = server->texts_by_uid(list_path);
            for (const QString &uid : uids) {
                const vtodo::Fields was = vtodo::read(held[uid])->fields;
                const vtodo::Fields after = vtodo_lines::applied(edit, was);
                const bool moves =
                    after.done && !was.done && vtodo::next_occurrence(held[uid]).has_value();
                const std::optional<vtodo::Todo> read = vtodo::read(now.value(uid));
                QVERIFY2(read, qPrintable(uid));
                QCOMPARE(read->fields.text, after.text);
                QCOMPARE(read->fields.done, after.done && !moves);
                QCOMPARE(vtodo_lines::kept(now[uid], edit, moves),
                         vtodo_lines::kept(held[uid], edit, moves));
            }
        }
    }

    // Changes of both sides since the last sync, to the same items and to others.
    void both_sides_at_once_data() { TestServers::rows(); }

    void both_sides_at_once()
    {
        QFETCH(TestServer::Kind, kind);
        const auto [server, list_path] = servers.new_list(kind);
        QVERIFY(server);
        SyncDevice here(folder->path(u"checklist.json"_s));
        for (const QString &text : {u"Milk"_s, u"Eggs"_s, u"Bread"_s, u"Jam"_s})
            here.list.add(text);
        QVERIFY(here.link(*server, list_path));
        const QString eggs = server->uid_of(list_path, u"Eggs"_s);
        const QString jam = server->uid_of(list_path, u"Jam"_s);

        server->other(list_path, {u"set"_s, eggs, u"text=Quail eggs"_s});
        server->other(list_path, {u"set"_s, jam, u"done=1"_s});
        server->other(list_path, {u"delete"_s, server->uid_of(list_path, u"Bread"_s)});
        here.list.edit(here.id_of(u"Eggs"_s), u"Duck eggs"_s);
        here.list.remove({here.id_of(u"Jam"_s)});
        here.list.add(u"Butter"_s);
        QSignalSpy told(&here.sync, &ListSync::told);
        QVERIFY(here.sync_once());

        // Both texts of Eggs stay; Jam, deleted here but ticked there, stays ticked; Bread,
        // untouched here, goes.
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Duck eggs"_s, u"Quail eggs"_s, u"Butter"_s,
                                            u"Jam ✓"_s}));
        QStringList there = server->texts(list_path);
        there.sort();
        QStringList expected = here.texts();
        expected.sort();
        QCOMPARE(there, expected);
        QCOMPARE(told.size(), 2);
    }

    // Someone changes or deletes an item between this side's listing and its write: the write
    // fails on its ETag, and the item is fetched and merged again, never overwritten; against a
    // deletion the edit is kept.
    void changed_while_writing_data()
    {
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<QString>("result");
        QTest::newRow("edited there")
            << QStringList{u"set"_s, u"text=Oat milk"_s} << u"Oat milk ✓"_s;
        QTest::newRow("deleted there") << QStringList{u"delete"_s} << u"Milk ✓"_s;
    }

    void changed_while_writing()
    {
        QFETCH(QStringList, change);
        QFETCH(QString, result);
        SyncDevice here(folder->path(u"checklist.json"_s));
        here.list.add(u"Milk"_s);
        QVERIFY(here.link(*radicale, path));
        const QString milk = radicale->uid_of(path, u"Milk"_s);
        here.list.set_checked(here.id_of(u"Milk"_s), true);
        radicale->set_faults({{u"hold_put_ms"_s, 1500}});
        QTimer::singleShot(500, this, [&] {
            radicale->other(path, QStringList{change.first(), milk} + change.mid(1));
        });
        QVERIFY(here.sync_once());
        QVERIFY(radicale->requests().contains(u"GET "_s + path + milk + u".ics"_s));
        QCOMPARE(radicale->texts(path), QStringList{result});
        QCOMPARE(here.texts(), QStringList{result});
    }

    // A server that keeps refusing a write is reported, not asked forever.
    void refused_writes_end()
    {
        SyncDevice here(folder->path(u"checklist.json"_s));
        here.list.add(u"Milk"_s);
        QVERIFY(here.link(*radicale, path));
        here.list.set_checked(here.id_of(u"Milk"_s), true);
        radicale->set_faults({{u"precondition"_s, 100}});
        radicale->requests();
        QVERIFY(!here.sync_once());
        QVERIFY(here.sync.status().startsWith(u"Sync incomplete"_s));
        QVERIFY(radicale->requests().count(u"PUT "_s + path + radicale->uid_of(path, u"Milk"_s) +
                                           u".ics"_s) <= 3);
        radicale->set_faults({});
        QVERIFY(here.sync_once());
        QCOMPARE(radicale->texts(path), QStringList{u"Milk ✓"_s});
    }

    // An item that came from the server and had to be renumbered, where the renumbering could
    // not be written: the next sync knows it, and does not upload it as new.
    void received_item_whose_write_failed_is_not_uploaded_again()
    {
        SyncDevice here(folder->path(u"checklist.json"_s));
        here.list.add(u"Milk"_s);
        QVERIFY(here.link(*radicale, path));
        QVERIFY(here.sync_once());
        // Two items in one place: one of them is given a new sort order.
        radicale->other(path, {u"add"_s, u"Jam"_s, u"0"_s, u"5000"_s});
        radicale->other(path, {u"add"_s, u"Tea"_s, u"0"_s, u"5000"_s});
        radicale->set_faults({{u"precondition"_s, 100}});
        QVERIFY(!here.sync_once());
        radicale->set_faults({});
        QVERIFY(here.sync_once());
        QStringList there = radicale->texts(path);
        there.sort();
        QCOMPARE(there, (QStringList{u"Jam"_s, u"Milk"_s, u"Tea"_s}));
        QCOMPARE(here.texts().size(), 3);
    }

    // Only the server's word removes an item: a listing that fails, is cut off, or never comes
    // changes nothing, and a listing cut short with 507 is asked again.
    void failed_listings_remove_nothing_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::newRow("server error") << u"error"_s;
        QTest::newRow("truncated answer") << u"truncate"_s;
        // Qt sends a request again once when the connection closes before an answer.
        QTest::newRow("dropped connection") << u"drop"_s;
    }

    void failed_listings_remove_nothing()
    {
        QFETCH(QString, fault);
        SyncDevice here(folder->path(u"checklist.json"_s));
        here.list.add(u"Milk"_s);
        here.list.add(u"Eggs"_s);
        QVERIFY(here.link(*radicale, path));
        radicale->set_faults({{fault, 2}});
        QVERIFY(!here.sync_once());
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Eggs"_s}));
        QCOMPARE(radicale->texts(path).size(), 2);
        radicale->set_faults({});
        QVERIFY(here.sync_once());
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Eggs"_s}));
    }

    void answer_cut_short()
    {
        SyncDevice here(folder->path(u"checklist.json"_s));
        for (const QString &text : {u"a"_s, u"b"_s, u"c"_s, u"d"_s})
            here.list.add(text);
        QVERIFY(here.link(*radicale, path));
        QVERIFY(here.sync_once());
        radicale->other(path, {u"delete"_s, radicale->uid_of(path, u"b"_s)});
        radicale->other(path, {u"set"_s, radicale->uid_of(path, u"c"_s), u"text=C"_s});
        radicale->other(path, {u"add"_s, u"e"_s, u"0"_s, u"999999"_s});
        radicale->set_faults({{u"cut_sync"_s, 1}});
        QVERIFY(here.sync_once());
        QCOMPARE(here.texts(), (QStringList{u"a"_s, u"C"_s, u"d"_s, u"e"_s}));
    }

    // The server is untrusted: an endless answer is cut off and nothing is taken from it.
    void endless_answer_is_cut_off()
    {
        SyncDevice here(folder->path(u"checklist.json"_s));
        here.list.add(u"Milk"_s);
        QVERIFY(here.link(*radicale, path));
        radicale->set_faults({{u"flood"_s, 1}});
        QVERIFY(!here.sync_once());
        QCOMPARE(here.sync.status(), u"Sync incomplete: The server's answer was too large."_s);
        QCOMPARE(here.texts(), QStringList{u"Milk"_s});
    }

    // A certificate that can't be verified stops the sync until the user trusts that very one,
    // the server's own, for the host it was accepted for. "OWN" stands for the server's.
    void certificate_problems_are_not_ignored_data()
    {
        QTest::addColumn<QByteArray>("pin");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("synced");
        QTest::newRow("none trusted") << QByteArray() << u"127.0.0.1"_s << false;
        QTest::newRow("its own, for this host") << "OWN@127.0.0.1"_ba << u"127.0.0.1"_s << true;
        QTest::newRow("its own, kept without a host as older links are")
            << "OWN"_ba << u"127.0.0.1"_s << true;
        QTest::newRow("another certificate")
            << QByteArray(64, 'a') + "@127.0.0.1" << u"127.0.0.1"_s << false;
        QTest::newRow("its own, accepted for another name")
            << "OWN@127.0.0.1"_ba << u"localhost"_s << false;
        QTest::newRow("its own, accepted for this name")
            << "OWN@localhost"_ba << u"localhost"_s << true;
    }

    void certificate_problems_are_not_ignored()
    {
        QFETCH(QByteArray, pin);
        QFETCH(QString, host);
        QFETCH(bool, synced);
        const auto [secure, list_path] = servers.new_list(TestServer::Kind::radicale, true);
        QVERIFY(secure);
        QUrl url(secure->url(list_path));
        url.setHost(host);
        SyncDevice here(folder->path(u"checklist.json"_s));
        here.list.add(u"Milk"_s);
        QSignalSpy done(&here.sync, &ListSync::finished);
        here.sync.link_to({url.toString(), secure->user(), u"Secure"_s,
                           pin.replace("OWN", secure->certificate()), false},
                          secure->password());
        QVERIFY(done.wait(30000));
        QCOMPARE(done.first().first().toBool(), synced);
        if (synced) {
            QCOMPARE(secure->texts(list_path), QStringList{u"Milk"_s});
            return;
        }
        QCOMPARE(
            here.sync.status(),
            u"The server's certificate could not be verified: Sync with Server… to check it"_s);
        QCOMPARE(secure->items(list_path).size(), 0);
    }

    // Delete All takes from the server only what the user saw.
    void delete_all_deletes_what_was_seen()
    {
        SyncDevice here(folder->path(u"checklist.json"_s));
        here.list.add(u"Milk"_s);
        here.list.add(u"Eggs"_s);
        QVERIFY(here.link(*radicale, path));
        radicale->other(path, {u"add"_s, u"Added on the phone"_s});
        here.list.remove(here.list.ids());
        QVERIFY(here.sync_once());
        QCOMPARE(radicale->texts(path), QStringList{u"Added on the phone"_s});
        QCOMPARE(here.texts(), QStringList{u"Added on the phone"_s});
        const QStringList seen = radicale->requests();
        QCOMPARE(seen.filter(u"DELETE"_s).size(), 2);
        QVERIFY(!seen.contains(u"DELETE "_s + path));
    }

    // A sync with nothing to do asks one question and writes nothing.
    void nothing_to_do_is_one_request()
    {
        SyncDevice here(folder->path(u"checklist.json"_s));
        here.list.add(u"Milk"_s);
        QVERIFY(here.link(*radicale, path));
        QVERIFY(here.sync_once());
        radicale->requests();
        QVERIFY(here.sync_once());
        QCOMPARE(radicale->requests().size(), 1);
        QCOMPARE(here.sync.status().left(21), u"Synced with “Shopping”"_s.left(21));
    }

    // The server took an upload but its answer was lost, in this run or before a restart.
    void lost_answer_makes_no_duplicate_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::addColumn<QString>("edited_to");
        QTest::newRow("same run") << false << u"Tea"_s;
        QTest::newRow("after a restart") << true << u"Tea"_s;
        QTest::newRow("same run, edited before the next sync") << false << u"Green tea"_s;
        QTest::newRow("after a restart, edited before the next sync") << true << u"Green tea"_s;
    }

    void lost_answer_makes_no_duplicate()
    {
        QFETCH(bool, restart);
        QFETCH(QString, edited_to);
        const QString file = folder->path(u"checklist.json"_s);
        auto here = std::make_unique<SyncDevice>(file);
        here->list.add(u"Milk"_s);
        QVERIFY(here->link(*radicale, path));
        here->list.add(u"Tea"_s);
        // Qt sends it once more on its own, and that answer is lost too.
        radicale->set_faults({{u"lose_put_answer"_s, 2}});
        QVERIFY(!here->sync_once());
        QCOMPARE(radicale->texts(path), (QStringList{u"Milk"_s, u"Tea"_s}));
        radicale->set_faults({});
        if (restart) {
            here.reset();
            here = std::make_unique<SyncDevice>(file);
            here->sync.set_password(radicale->password());
            here->list.add(u"Milk"_s);
            here->list.add(u"Tea"_s);
            QTRY_VERIFY(here->sync.state_read());
        }
        here->list.edit(here->id_of(u"Tea"_s), edited_to);
        QVERIFY2(here->sync_once(), qPrintable(here->sync.status()));
        QCOMPARE(radicale->texts(path), (QStringList{u"Milk"_s, edited_to}));
        QCOMPARE(here->texts(), (QStringList{u"Milk"_s, edited_to}));
    }

    // A sync given up while an upload's answer is on its way (the password given again) leaves
    // what it saved with the list: the next sync knows that upload, edited meanwhile or not.
    void cancelled_run_keeps_what_it_saved()
    {
        SyncDevice here(folder->path(u"checklist.json"_s));
        here.list.add(u"Milk"_s);
        QVERIFY(here.link(*radicale, path));
        here.list.add(u"Tea"_s);
        radicale->set_faults({{u"hold_put_answer_ms"_s, 3000}});
        here.sync.sync_now();
        QTRY_COMPARE(radicale->texts(path), (QStringList{u"Milk"_s, u"Tea"_s}));
        radicale->set_faults({});
        here.list.edit(here.id_of(u"Tea"_s), u"Green tea"_s);
        QVERIFY(here.sync.running());
        QVERIFY(here.link(*radicale, path));
        QVERIFY(here.sync_once());
        QCOMPARE(radicale->texts(path), (QStringList{u"Milk"_s, u"Green tea"_s}));
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Green tea"_s}));
    }

    // A list opened again reads what the last sync left after it opens, and its first sync waits
    // for that: an item deleted elsewhere meanwhile goes, rather than being sent back as new.
    void reopened_list_knows_its_last_sync()
    {
        const QString file = folder->path(u"checklist.json"_s);
        auto here = std::make_unique<SyncDevice>(file);
        here->list.add(u"Milk"_s);
        here->list.add(u"Tea"_s);
        QVERIFY(here->link(*radicale, path));
        here.reset();
        radicale->other(path, {u"delete"_s, radicale->uid_of(path, u"Tea"_s)});

        here = std::make_unique<SyncDevice>(file);
        QVERIFY(here->sync.linked());
        here->sync.set_password(radicale->password());
        here->list.add(u"Milk"_s);
        here->list.add(u"Tea"_s);
        QVERIFY2(here->sync_once(), qPrintable(here->sync.status()));
        QCOMPARE(here->texts(), QStringList{u"Milk"_s});
        QCOMPARE(radicale->texts(path), QStringList{u"Milk"_s});
    }

    // Offline, the list works and says what waits; back online, it goes out.
    void offline_and_back()
    {
        SyncDevice here(folder->path(u"checklist.json"_s));
        here.list.add(u"Milk"_s);
        QVERIFY(here.link(*radicale, path));
        radicale->set_faults({{u"offline"_s, true}});
        here.list.add(u"Eggs"_s);
        here.list.set_checked(here.id_of(u"Milk"_s), true);
        QVERIFY(!here.sync_once());
        QCOMPARE(here.sync.status(), u"Offline: 2 changes wait"_s);
        radicale->set_faults({});
        QVERIFY(here.sync_once());
        QCOMPARE(radicale->texts(path), (QStringList{u"Milk ✓"_s, u"Eggs"_s}));
    }

    void refused_password()
    {
        SyncDevice here(folder->path(u"checklist.json"_s));
        QSignalSpy refused(&here.sync, &ListSync::password_refused);
        QVERIFY(!here.link(*radicale, path, u"wrong"_s));
        QCOMPARE(refused.size(), 1);
        QCOMPARE(here.sync.status(),
                 u"The server refused the password: Sync with Server… to enter it again"_s);
    }

    // Two windows on one list: one syncs, the other leaves it to the first, however each reached
    // the list's file.
    void one_window_syncs_data()
    {
        QTest::addColumn<QString>("second_path");
        QTest::newRow("the same path") << u"checklist.json"_s;
        QTest::newRow("through a link to the folder") << u"linked/checklist.json"_s;
    }

    void one_window_syncs()
    {
        QFETCH(QString, second_path);
        const QString file = folder->path(u"checklist.json"_s);
        SyncDevice first(file);
        QVERIFY(first.link(*radicale, path));
        QVERIFY(QFile::link(folder->path({}), folder->path(u"linked"_s)));
        SyncDevice second(folder->path(second_path));
        QVERIFY(second.sync.linked());
        second.sync.set_password(radicale->password());
        second.sync.sync_now();
        QVERIFY(!second.sync.running());
        QCOMPARE(second.sync.status(), u"Another window syncs this list."_s);
    }

    // A lock file left empty by a process killed as it made it does not keep the list from
    // syncing for good; a fresh one is respected.
    void orphaned_lock_is_taken_over()
    {
        const QString file = folder->path(u"checklist.json"_s);
        {
            SyncDevice first(file);
            first.list.add(u"Milk"_s);
            QVERIFY(first.link(*radicale, path));
        }
        const QString lock = SyncState::path_for(file) + u".lock"_s;
        for (const int age : {0, 60}) {
            QFile empty(lock);
            QVERIFY(empty.open(QIODevice::WriteOnly));
            empty.setFileTime(QDateTime::currentDateTime().addSecs(-age),
                              QFileDevice::FileModificationTime);
            empty.close();
            SyncDevice second(file);
            second.sync.set_password(radicale->password());
            second.sync.sync_now();
            QCOMPARE(second.sync.running(), age > 0);
            if (age == 0)
                QFile::remove(lock);
            else
                QVERIFY(second.sync_once());
        }
    }

    // A thousand items go up, once each, and come down on another computer a slice at a time
    // while its user works on the list: what the user did is kept, and reaches the first one.
    void many_items()
    {
        constexpr int count = 1000;
        SyncDevice here(folder->path(u"checklist.json"_s));
        for (int n = 0; n < count; ++n)
            here.list.add(u"Item %1"_s.arg(n));
        QVERIFY2(here.link(*radicale, path), qPrintable(here.sync.status()));
        QCOMPARE(radicale->items(path).size(), count);

        SyncDevice there(folder->path(u"other.json"_s));
        bool worked = false;
        connect(&there.sync, &ListSync::list_updated, this, [&] {
            if (worked || there.list.items().size() == std::size_t(count))
                return;
            worked = true;
            there.list.remove({there.id_of(u"Item 0"_s)});
            there.list.set_checked(there.id_of(u"Item 1"_s), true);
            there.list.add(u"Added meanwhile"_s);
        });
        QVERIFY(there.link(*radicale, path));
        QVERIFY(worked);
        QStringList expected = here.texts().mid(2);
        expected.prepend(u"Item 1 ✓"_s);
        QStringList texts = there.texts();
        QCOMPARE(texts.removeAll(u"Added meanwhile"_s), 1);
        QCOMPARE(texts, expected);

        QVERIFY(there.sync_once());
        QVERIFY(here.sync_once());
        QCOMPARE(here.texts(), there.texts());
        QCOMPARE(radicale->items(path).size(), count);

        // The server changes items, one of them far down, and the user edits that one after the
        // first slice has come: the user's text stays, and the next sync keeps both.
        for (const QString &text : {u"Item 2"_s, u"Item 3"_s})
            radicale->other(path, {u"set"_s, radicale->uid_of(path, text), u"done=1"_s});
        radicale->other(path, {u"set"_s, radicale->uid_of(path, u"Item 900"_s), u"text=Theirs"_s});
        bool edited = false;
        connect(&there.sync, &ListSync::list_updated, this, [&] {
            if (!edited && !there.texts().contains(u"Theirs"_s))
                there.list.edit(there.id_of(u"Item 900"_s), u"Mine"_s);
            edited = true;
        });
        QVERIFY(there.sync_once());
        QVERIFY(edited);
        QVERIFY(there.texts().contains(u"Item 2 ✓"_s));
        QVERIFY(there.texts().contains(u"Mine"_s));
        QVERIFY(!there.texts().contains(u"Theirs"_s));
        QVERIFY(there.sync_once());
        QVERIFY(there.texts().contains(u"Mine"_s));
        QVERIFY(there.texts().contains(u"Theirs"_s));
        QCOMPARE(radicale->items(path).size(), count + 1);
    }

private:
    TestServers servers;
    TestServer *radicale = nullptr;
    std::unique_ptr<WorkingFolder> folder;
    QString path;
};

QTEST_GUILESS_MAIN(TestSyncServer)
#include "test_sync_server.moc"
