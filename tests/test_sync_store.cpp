#include "list_files.h"
#include "sync_fixture.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The lines of an item's text, unfolded, but those a change of text or tick rewrites.
QStringList kept_lines(const QString &ics)
{
    QString unfolded = ics;
    unfolded.replace(u"\r\n "_s, QString());
    QStringList kept;
    for (const QString &line : unfolded.split(u"\r\n"_s)) {
        const QString name = line.section(u':', 0, 0).section(u';', 0, 0);
        if (!QStringList{u"SUMMARY"_s, u"STATUS"_s, u"COMPLETED"_s, u"PERCENT-COMPLETE"_s,
                         u"DTSTAMP"_s, u"LAST-MODIFIED"_s, u"SEQUENCE"_s}
                 .contains(name))
            kept.append(line);
    }
    return kept;
}

} // namespace

class TestSyncStore : public QObject, private ServerTest {
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase() { TestServers::forget_sync_states(); }

    void init()
    {
        fail_on_warnings();
        folder = std::make_unique<WorkingFolder>();
    }

    // The server forgets the sync token: only the token goes. The last sync stays the base, so
    // deletions and edits made meanwhile on both sides come through once, and the next sync
    // uses the token the full listing gave.
    void refused_token_keeps_the_last_sync_data()
    {
        QTest::addColumn<TestServer::Kind>("kind");
        QTest::addColumn<int>("status");
        for (const auto &[name, kind] : TestServers::with(TestServers::Needs::sync_collection))
            for (const int status : {403, 409, 415, 418})
                QTest::addRow("%s, %d", name, status) << kind << status;
    }

    void refused_token_keeps_the_last_sync()
    {
        QFETCH(TestServer::Kind, kind);
        QFETCH(int, status);
        QVERIFY(start(kind));
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s, u"Eggs"_s, u"Bread"_s, u"Jam"_s, u"Tea"_s});
        QVERIFY(here.link(*server, path));
        QVERIFY(here.sync_once()); // holds a token from now on
        here.list.remove({here.id_of(u"Jam"_s)});
        here.list.edit(here.id_of(u"Tea"_s), u"Green tea"_s);
        QCOMPARE(here.store->save(), QString());
        server->other(path, {u"delete"_s, server->uid_of(path, u"Eggs"_s)});
        server->other(path, {u"set"_s, server->uid_of(path, u"Bread"_s), u"text=Rye bread"_s});
        server->set_faults({{u"forget_tokens"_s, status}});
        server->requests();

        QVERIFY2(here.sync_once(), qPrintable(here.sync.status()));
        const QStringList expected{u"Milk"_s, u"Rye bread"_s, u"Green tea"_s};
        QCOMPARE(here.texts(), expected);
        QCOMPARE(file_texts(folder->read()), expected);
        QCOMPARE(sorted(server->texts(path)), sorted(expected));
        QCOMPARE(server->requests().filter(u"PUT"_s).size(), 1);

        QVERIFY(here.sync_once());
        QCOMPARE(server->requests().size(), 1);
        QCOMPARE(here.texts(), expected);
    }

    // Another writer (another computer's copy of the program, through a synced folder) changes
    // the file while the list is linked, numbering it from 0 again. The sync starts by itself; an
    // item renamed or ticked there stays linked to its task, which changes in place and keeps all
    // else the phone wrote (its note, due date and category); only a deleted item's task goes.
    void item_keeps_its_task_across_writers_data()
    {
        QTest::addColumn<TestServer::Kind>("kind");
        QTest::addColumn<QStringList>("file"); // a ticked item ends in " [x]"
        QTest::addColumn<QString>("bread");    // what the phone's "Bread" becomes
        QTest::addColumn<bool>("eggs_deleted");
        for (const auto &[name, kind] : TestServers::with()) {
            QTest::addRow("%s, renamed alone", name)
                << kind << QStringList{u"Milk"_s, u"Eggs"_s, u"Rye bread"_s} << u"Rye bread"_s
                << false;
            QTest::addRow("%s, ticked", name)
                << kind << QStringList{u"Milk"_s, u"Eggs"_s, u"Bread [x]"_s} << u"Bread ✓"_s
                << false;
            QTest::addRow("%s, renamed after a deletion", name)
                << kind << QStringList{u"Milk"_s, u"Rye bread"_s} << u"Rye bread"_s << true;
        }
    }

    void item_keeps_its_task_across_writers()
    {
        QFETCH(TestServer::Kind, kind);
        QFETCH(QStringList, file);
        QFETCH(QString, bread);
        QFETCH(bool, eggs_deleted);
        QVERIFY(start(kind));
        server->other(path, {u"add"_s, u"Milk"_s});
        const QString eggs = server->other(path, {u"add"_s, u"Eggs"_s, u"0"_s, u"10"_s});
        folder->write(u"bread.ics"_s,
                      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Device//EN\r\n"
                      "BEGIN:VTODO\r\nUID:bread\r\nDTSTAMP:20261201T000000Z\r\nSUMMARY:Bread\r\n"
                      "STATUS:NEEDS-ACTION\r\nX-APPLE-SORT-ORDER:20\r\n"
                      "DESCRIPTION:The one from the corner shop\r\nDUE;VALUE=DATE:20261224\r\n"
                      "CATEGORIES:Bakery\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
        server->other(path, {u"put"_s, u"bread"_s, folder->path(u"bread.ics"_s)});
        const QString before = server->other(path, {u"get"_s, u"bread"_s});
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        QVERIFY(here.link(*server, path));
        QVERIFY(here.sync_once());
        here.sync.set_automatic(true);
        server->requests();

        QSignalSpy done(&here.sync, &ListSync::finished);
        folder->write(u"checklist.json"_s, file_with_ticks(file));
        here.store->reload();
        QVERIFY(here.texts().contains(bread));
        QVERIFY(done.wait(ListSync::gather_ms + 5000));
        QVERIFY2(done.first().first().toBool(), qPrintable(here.sync.status()));

        const QStringList seen = server->requests();
        QCOMPARE(seen.filter(u"PUT"_s), QStringList{u"PUT "_s + path + u"bread.ics"_s});
        QCOMPARE(seen.filter(u"DELETE"_s), eggs_deleted
                                               ? QStringList{u"DELETE "_s + path + eggs + u".ics"_s}
                                               : QStringList());
        QCOMPARE(server->uid_of(path, bread.chopped(bread.endsWith(u" ✓"_s) ? 2 : 0)), u"bread"_s);
        QCOMPARE(server->texts(path), here.texts());
        const QString after = server->other(path, {u"get"_s, u"bread"_s});
        QCOMPARE(kept_lines(after), kept_lines(before));
    }

    // A complete listing that is empty, or holds none of the last sync's items, changes nothing
    // on either side until the user says which side is right.
    void emptied_task_list_is_asked_about_data()
    {
        QTest::addColumn<TestServer::Kind>("kind");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<bool>("take_server");
        QTest::addColumn<QStringList>("result");
        QTest::addColumn<bool>("by_token");
        for (const auto &[name, kind] : TestServers::with()) {
            QTest::addRow("%s, emptied, empty this list too", name)
                << kind << false << true << QStringList() << false;
            QTest::addRow("%s, emptied, upload again", name)
                << kind << false << false << QStringList{u"Milk"_s, u"Eggs"_s} << false;
            QTest::addRow("%s, replaced, use the server's items", name)
                << kind << true << true << QStringList{u"Jam"_s} << false;
            QTest::addRow("%s, replaced, keep both", name)
                << kind << true << false << QStringList{u"Milk"_s, u"Eggs"_s, u"Jam"_s} << false;
        }
        for (const auto &[name, kind] : TestServers::with(TestServers::Needs::sync_collection)) {
            QTest::addRow("%s, emptied by a token's report, empty this list too", name)
                << kind << false << true << QStringList() << true;
            QTest::addRow("%s, emptied by a token's report, upload again", name)
                << kind << false << false << QStringList{u"Milk"_s, u"Eggs"_s} << true;
        }
    }

    void emptied_task_list_is_asked_about()
    {
        QFETCH(TestServer::Kind, kind);
        QFETCH(bool, replace);
        QFETCH(bool, take_server);
        QFETCH(QStringList, result);
        QFETCH(bool, by_token);
        QVERIFY(start(kind));
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s, u"Eggs"_s});
        // The first sync leaves no token: the next one lists the task list whole.
        QVERIFY(here.link(*server, path));
        if (by_token)
            QVERIFY(here.sync_once());
        if (replace) {
            server->other(path, {u"remake"_s, u"Again"_s});
            server->other(path, {u"add"_s, u"Jam"_s, u"0"_s, u"999999"_s});
        } else {
            for (const QString &text : {u"Milk"_s, u"Eggs"_s})
                server->other(path, {u"delete"_s, server->uid_of(path, text)});
        }
        server->requests();
        QSignalSpy asked(&here.sync, &ListSync::task_list_emptied);
        QVERIFY(!here.sync_once());
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().first().toBool(), replace);
        QCOMPARE(here.sync.status(),
                 u"Not synced: waiting for your answer about the task list “Shopping”"_s);
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Eggs"_s}));
        QCOMPARE(file_texts(folder->read()), here.texts());
        // Changes wait for the answer.
        here.add({u"Tea"_s});
        QSignalSpy done(&here.sync, &ListSync::finished);
        here.sync.sync_now();
        QVERIFY(!here.sync.running());
        QVERIFY(server->requests().filter(QRegularExpression(u"^(PUT|DELETE)"_s)).isEmpty());

        if (take_server)
            here.sync.take_server_list();
        else
            here.sync.upload_again();
        QVERIFY(done.wait(60000) && done.first().first().toBool());
        result.append(u"Tea"_s);
        QCOMPARE(sorted(here.texts()), sorted(result));
        QCOMPARE(sorted(server->texts(path)), sorted(result));
        QCOMPARE(sorted(file_texts(folder->read())), sorted(result));
    }

    // Deletion only by proof: a listing whose members come without ETags still lists them.
    void listing_without_etags_removes_nothing_data() { TestServers::rows(); }

    void listing_without_etags_removes_nothing()
    {
        QFETCH(TestServer::Kind, kind);
        QVERIFY(start(kind));
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s, u"Eggs"_s});
        QVERIFY(here.link(*server, path));
        server->requests();
        server->set_faults({{u"strip_etags"_s, 1}});
        QVERIFY2(here.sync_once(), qPrintable(here.sync.status()));
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Eggs"_s}));
        QCOMPARE(server->texts(path), (QStringList{u"Milk"_s, u"Eggs"_s}));
        QVERIFY(server->requests().filter(QRegularExpression(u"^(PUT|DELETE)"_s)).isEmpty());
    }

    // The list file could not take what the sync brought: the state stays the last sync's, so
    // that the file, read again after a restart, is not taken for edits made here.
    void failed_save_keeps_the_last_state()
    {
        QVERIFY(start());
        QDir(folder->path({})).mkdir(u"list"_s);
        const QString file = folder->path(u"list/checklist.json"_s);
        auto here = std::make_unique<SyncDevice>(file, SyncDevice::Storage::file);
        here->add({u"Milk"_s, u"Eggs"_s});
        QVERIFY(here->link(*server, path));
        QVERIFY(here->sync_once());
        server->other(path, {u"set"_s, server->uid_of(path, u"Milk"_s), u"text=Oat milk"_s});

        QVERIFY(QDir(folder->path({})).rename(u"list"_s, u"away"_s));
        QVERIFY(!here->sync_once());
        QVERIFY2(here->sync.status().contains(u"could not be saved"_s),
                 qPrintable(here->sync.status()));
        here.reset();
        QVERIFY(QDir(folder->path({})).rename(u"away"_s, u"list"_s));

        here = std::make_unique<SyncDevice>(file, SyncDevice::Storage::file);
        QCOMPARE(here->texts(), (QStringList{u"Milk"_s, u"Eggs"_s}));
        here->sync.set_password(server->password());
        QVERIFY2(here->sync_once(), qPrintable(here->sync.status()));
        QCOMPARE(here->texts(), (QStringList{u"Oat milk"_s, u"Eggs"_s}));
        QCOMPARE(server->texts(path), (QStringList{u"Oat milk"_s, u"Eggs"_s}));
    }

    // After a refused login nothing is asked until a password is given: servers lock accounts.
    // A 401 to any request says so, a listing's or the read of an item whose write was refused.
    void refused_password_stops_the_sync_data()
    {
        QTest::addColumn<TestServer::Kind>("kind");
        QTest::addColumn<bool>("on_read");
        for (const auto &[name, kind] : TestServers::with(TestServers::Needs::login)) {
            QTest::addRow("%s, listing", name) << kind << false;
            QTest::addRow("%s, read after a refused write", name) << kind << true;
        }
    }

    void refused_password_stops_the_sync()
    {
        QFETCH(TestServer::Kind, kind);
        QFETCH(bool, on_read);
        QVERIFY(start(kind));
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s});
        QVERIFY(here.link(*server, path));
        if (on_read) {
            server->set_faults({{u"precondition"_s, 1}, {u"refuse_get"_s, 1}});
            edit(here, u"Milk"_s, u"Oat milk"_s);
        } else {
            server->set_password(u"changed"_s);
        }
        server->requests();
        QSignalSpy refused(&here.sync, &ListSync::password_refused);
        QVERIFY(!here.sync_once());
        here.list.add(u"Eggs"_s);
        here.sync.set_automatic(true);
        here.sync.list_changed();
        here.sync.sync_now();
        QTest::qWait(ListSync::gather_ms + 500);
        QCOMPARE(server->requests().filter(u"refused"_s).size(), 1);
        QCOMPARE(refused.size(), 1);
        QCOMPARE(here.sync.status(),
                 u"The server refused the password: Sync with Server… to enter it again"_s);
        here.sync.set_automatic(false);

        server->set_password(server->password());
        here.sync.set_password(server->password());
        QVERIFY(here.sync_once());
        QCOMPARE(server->texts(path),
                 (QStringList{on_read ? u"Oat milk"_s : u"Milk"_s, u"Eggs"_s}));
    }

    // Addresses: a task list given without its trailing slash keeps its items inside it.
    void address_without_trailing_slash_data() { TestServers::rows(); }

    void address_without_trailing_slash()
    {
        QFETCH(TestServer::Kind, kind);
        QVERIFY(start(kind));
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s});
        QVERIFY(here.link(*server, path.chopped(1)));
        here.list.add(u"Tea"_s);
        QVERIFY(here.sync_once());
        for (const QString &request : server->requests().filter(u"PUT"_s))
            QVERIFY2(request.startsWith(u"PUT "_s + path), qPrintable(request));
        QCOMPARE(server->texts(path), (QStringList{u"Milk"_s, u"Tea"_s}));
        QVERIFY(here.sync_once());
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Tea"_s}));
    }

    // A server without sync-collection is listed by PROPFIND from then on: a sync with nothing to
    // do is one request.
    void server_without_sync_collection_is_remembered_data() { TestServers::rows(); }

    void server_without_sync_collection_is_remembered()
    {
        QFETCH(TestServer::Kind, kind);
        QVERIFY(start(kind));
        server->set_faults({{u"no_sync_collection"_s, true}});
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s});
        QVERIFY(here.link(*server, path));
        QVERIFY(here.sync_once());
        server->other(path, {u"add"_s, u"Eggs"_s, u"0"_s, u"999999"_s});
        server->requests();
        QVERIFY(here.sync_once());
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Eggs"_s}));
        QVERIFY(server->requests().filter(u"REPORT"_s).size() <= 1); // the fetch of Eggs
        QVERIFY(here.sync_once());
        const QStringList seen = server->requests();
        QCOMPARE(seen.size(), 1);
        QVERIFY(seen.first().startsWith(u"PROPFIND"_s));
    }

    // A busy server (429 or 503 with Retry-After) is left alone until the time it said, even on
    // F5, and then asked again by itself.
    void busy_server_is_left_alone_until_it_says()
    {
        QVERIFY(start());
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s});
        QVERIFY(here.link(*server, path));
        server->set_faults({{u"busy"_s, 1}});
        server->requests();
        here.add({u"Eggs"_s});
        QSignalSpy done(&here.sync, &ListSync::finished);
        here.sync.sync_now();
        QVERIFY(done.wait(10000));
        QVERIFY(!done.first().first().toBool());
        QVERIFY2(here.sync.status().startsWith(u"The server is busy: syncing again at "_s),
                 qPrintable(here.sync.status()));
        here.sync.sync_now();
        QCOMPARE(server->requests().size(), 1);
        // The wait is at least 5 s, however soon the server asked to be tried again.
        QVERIFY(done.wait(20000));
        QVERIFY(done.last().first().toBool());
        QCOMPARE(server->texts(path), (QStringList{u"Milk"_s, u"Eggs"_s}));
    }

    // A task whose text does not read is left out and named; the rest syncs.
    void unreadable_item_is_skipped_and_named_data() { TestServers::rows(); }

    void unreadable_item_is_skipped_and_named()
    {
        QFETCH(TestServer::Kind, kind);
        QVERIFY(start(kind));
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s});
        QVERIFY(here.link(*server, path));
        server->other(path, {u"add"_s, u"Bread"_s, u"0"_s, u"999998"_s});
        const QString jam = server->other(path, {u"add"_s, u"Jam"_s, u"0"_s, u"999999"_s});
        server->set_faults({{u"garble"_s, u"Jam"_s}});
        QVERIFY2(here.sync_once(), qPrintable(here.sync.status()));
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Bread"_s}));
        QVERIFY2(here.sync.status().contains(jam.trimmed() + u".ics"_s),
                 qPrintable(here.sync.status()));
        QCOMPARE(sorted(server->texts(path)), (QStringList{u"Bread"_s, u"Jam"_s, u"Milk"_s}));
    }

    // One server writes `@` in an href as it is, another as `%40`: the same item either way.
    void hrefs_are_compared_decoded_data() { TestServers::rows(); }

    void hrefs_are_compared_decoded()
    {
        QFETCH(TestServer::Kind, kind);
        QVERIFY(start(kind));
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s});
        QVERIFY(here.link(*server, path));
        server->other(path, {u"add"_s, u"Jam"_s, u"0"_s, u"999999"_s, u"jam@phone"_s});
        QVERIFY(here.sync_once());
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Jam"_s}));
        server->set_faults({{u"raw_hrefs"_s, true}, {u"no_sync_collection"_s, true}});
        server->requests();
        QVERIFY2(here.sync_once(), qPrintable(here.sync.status()));
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Jam"_s}));
        QVERIFY(server->requests().filter(QRegularExpression(u"^(PUT|DELETE)"_s)).isEmpty());
        QCOMPARE(sorted(server->texts(path)), (QStringList{u"Jam"_s, u"Milk"_s}));
    }

    // Two of the server's items under one UID (a server that does not check, an app that copied
    // one): which one the list's item stands for can't be told, so neither is written or taken,
    // and the status line names both.
    void two_items_with_one_uid_are_left_alone()
    {
        QVERIFY(start(TestServer::Kind::sabre));
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s, u"Eggs"_s});
        QVERIFY(here.link(*server, path));
        const QString uid = server->uid_of(path, u"Eggs"_s);
        server->other(path, {u"add"_s, u"Eggs twin"_s, u"0"_s, u"5000"_s, uid, u"twin.ics"_s});
        edit(here, u"Eggs"_s, u"Brown eggs"_s);

        QVERIFY(here.sync_once());
        QCOMPARE(sorted(server->texts(path)), (QStringList{u"Eggs"_s, u"Eggs twin"_s, u"Milk"_s}));
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Brown eggs"_s}));
        const QString status = here.sync.status();
        QVERIFY2(status.contains(u"share one UID"_s) && status.contains(u"twin.ics"_s) &&
                     status.contains(uid + u".ics"_s),
                 qPrintable(status));
    }

    // The task list itself deleted on the server: nothing is sent until the user answers, and
    // making it again brings the list's items to it.
    void task_list_gone_is_asked_about()
    {
        QVERIFY(start());
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s, u"Eggs"_s});
        QVERIFY(here.link(*server, path));
        server->other(path, {u"drop"_s});
        QSignalSpy gone(&here.sync, &ListSync::task_list_gone);
        QVERIFY(!here.sync_once());
        QCOMPARE(gone.size(), 1);
        QCOMPARE(here.sync.status(),
                 u"Not synced: waiting for your answer about the task list “Shopping”"_s);
        server->requests();
        here.sync.sync_now();
        QTest::qWait(300);
        QCOMPARE(server->requests(), QStringList());
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Eggs"_s}));

        // Made again by a sync of its own: a busy server is asked again when it says.
        server->set_faults({{u"busy"_s, 1}});
        QSignalSpy done(&here.sync, &ListSync::finished);
        here.sync.make_task_list_again();
        QVERIFY(done.wait(10000));
        QVERIFY2(here.sync.status().startsWith(u"The server is busy: syncing again at "_s),
                 qPrintable(here.sync.status()));
        QVERIFY(done.wait(60000));
        QVERIFY(done.last().first().toBool());
        QCOMPARE(sorted(server->texts(path)), (QStringList{u"Eggs"_s, u"Milk"_s}));
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Eggs"_s}));
    }

    // A recurring task ticked in the list moves on to its next occurrence on the server and
    // stays open, in the list too; a notice says when it comes back. The next sync leaves it
    // there, and its last occurrence completes it.
    void recurring_task_moves_on_data() { TestServers::rows(); }

    void recurring_task_moves_on()
    {
        QFETCH(TestServer::Kind, kind);
        QVERIFY(start(kind));
        const QString file = folder->path(u"plants.ics"_s);
        folder->write(u"plants.ics"_s,
                      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Other//Device//EN\r\n"
                      "BEGIN:VTODO\r\nUID:plants\r\nDTSTAMP:20261201T000000Z\r\n"
                      "DTSTART;VALUE=DATE:20261201\r\nRRULE:FREQ=DAILY;COUNT=2\r\n"
                      "SUMMARY:Water plants\r\nSTATUS:NEEDS-ACTION\r\n"
                      "END:VTODO\r\nEND:VCALENDAR\r\n");
        server->other(path, {u"put"_s, u"plants"_s, file});
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        QVERIFY(here.link(*server, path));
        QSignalSpy told(&here.sync, &ListSync::told);

        here.list.set_checked(here.id_of(u"Water plants"_s), true);
        QVERIFY(here.sync_once());
        QCOMPARE(here.texts(), QStringList{u"Water plants"_s});
        QCOMPARE(server->texts(path), QStringList{u"Water plants"_s});
        const QString moved = server->other(path, {u"get"_s, u"plants"_s});
        QVERIFY2(moved.contains(u"DTSTART;VALUE=DATE:20261202"_s), qPrintable(moved));
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().first().toString(),
                 u"“Water plants” comes back on %1."_s.arg(
                     QLocale().toString(QDate(2026, 12, 2), QLocale::LongFormat)));
        QVERIFY(here.sync_once());
        QCOMPARE(server->other(path, {u"get"_s, u"plants"_s}), moved);

        here.list.set_checked(here.id_of(u"Water plants"_s), true);
        QVERIFY(here.sync_once());
        QCOMPARE(here.texts(), QStringList{u"Water plants ✓"_s});
        QCOMPARE(server->texts(path), QStringList{u"Water plants ✓"_s});
        QCOMPARE(told.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestSyncStore)
#include "test_sync_store.moc"
