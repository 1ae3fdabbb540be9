#include "sync_fixture.h"

#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// The server's answers to the sync's writes (busy, deleted, changed, without an ETag, refused on
// an ETag), and what another device or the user does between a sync's steps.

class TestSyncAnswers : public QObject, private ServerTest {
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase() { TestServers::forget_sync_states(); }

    void init()
    {
        fail_on_warnings();
        folder = std::make_unique<WorkingFolder>();
    }

    // A busy answer to a write stops the writes until the time the server said (never sooner
    // than 5 s: "0" would make a loop); the rest go then, and nothing is lost. The wait is not the
    // time changes are gathered in afterwards.
    void busy_during_writes_data()
    {
        QTest::addColumn<int>("retry_after");
        QTest::newRow("Retry-After: 0") << 0;
        QTest::newRow("Retry-After: 7") << 7;
    }

    void busy_during_writes()
    {
        QFETCH(int, retry_after);
        QVERIFY(start());
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s});
        QVERIFY(here.link(*server, path));
        QStringList texts{u"Milk"_s};
        for (int item = 1; item <= 10; ++item)
            texts.append(u"Item %1"_s.arg(item));
        here.add(texts.mid(1));
        // Busy for every write until the wait is over.
        server->set_faults({{u"busy_writes"_s, 100}, {u"retry_after"_s, retry_after}});
        server->requests();
        QSignalSpy done(&here.sync, &ListSync::finished);
        here.sync.sync_now();
        QVERIFY(done.wait(10000));
        QVERIFY(!done.first().first().toBool());
        QVERIFY2(here.sync.status().startsWith(u"The server is busy: syncing again at "_s),
                 qPrintable(here.sync.status()));
        QVERIFY(server->requests().filter(u"PUT "_s).size() <= 6);
        server->set_faults({});
        QTest::qWait(3000);
        QCOMPARE(server->requests(), QStringList());
        QVERIFY(done.wait(std::max(retry_after, 5) * 1000 + 20000));
        QVERIFY2(done.last().first().toBool(), qPrintable(here.sync.status()));
        QCOMPARE(sorted(server->texts(path)), sorted(texts));

        here.sync.set_automatic(true);
        here.add({u"Eggs"_s});
        here.sync.list_changed();
        // Sooner than the 7 s wait of the busy spell.
        QVERIFY(done.wait(ListSync::gather_ms + 4000));
        here.sync.set_automatic(false);
        QCOMPARE(server->texts(path).size(), texts.size() + 1);
    }

    // If-Match compares strongly, so a weak ETag sent as it is never matches. A change goes out
    // once; where the server matches no ETag at all, the change is reported, not sent again.
    void etags_that_never_match_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("sent");
        QTest::newRow("weak") << u"weak_etags"_s << true;
        QTest::newRow("never matching") << u"refuse_if_match"_s << false;
    }

    void etags_that_never_match()
    {
        QFETCH(QString, fault);
        QFETCH(bool, sent);
        QVERIFY(start());
        server->set_faults({{fault, true}});
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s, u"Eggs"_s});
        QVERIFY(here.link(*server, path));
        server->requests();
        edit(here, u"Eggs"_s, u"Brown eggs"_s);

        QCOMPARE(here.sync_once(), sent);
        QCOMPARE(server->requests().filter(QRegularExpression(u"^PUT "_s)).size(), 1);
        QCOMPARE(sorted(server->texts(path)),
                 (QStringList{sent ? u"Brown eggs"_s : u"Eggs"_s, u"Milk"_s}));
        if (!sent)
            QCOMPARE(here.sync.status(),
                     u"Sync incomplete: “Brown eggs” can't be changed on the server: its entry "
                     "there can't be edited safely."_s);
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Brown eggs"_s}));
    }

    // A PUT answered without an ETag (the server rewrote the item): the ETag is read then, so
    // the next sync with nothing to do is one request, not a fetch of everything written.
    void put_answered_without_etag()
    {
        QVERIFY(start());
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s});
        QVERIFY(here.link(*server, path));
        server->set_faults({{u"no_put_etag"_s, 10}});
        here.add({u"Eggs"_s});
        edit(here, u"Milk"_s, u"Oat milk"_s);
        server->requests();
        QVERIFY(here.sync_once());
        QCOMPARE(server->requests().filter(QRegularExpression(u"^GET "_s)).size(), 2);
        QVERIFY(here.sync_once());
        QCOMPARE(server->requests().size(), 1);
        QCOMPARE(sorted(server->texts(path)), (QStringList{u"Eggs"_s, u"Oat milk"_s}));
    }

    // An item deleted there between the listing and its write is merged as a deletion: one only
    // moved here goes, as deletions from another device go; one edited here comes back with all
    // the server held, under its UID. So does one edited here and deleted there before the sync,
    // and under a new UID where the server will not take the old one again.
    void deleted_while_writing_data()
    {
        QTest::addColumn<TestServer::Kind>("kind");
        QTest::addColumn<bool>("edited");
        QTest::addColumn<bool>("before_listing");
        QTest::addColumn<bool>("uid_refused");
        for (const auto &[name, kind] : TestServers::with()) {
            QTest::addRow("%s, edited here", name) << kind << true << false << false;
            QTest::addRow("%s, moved here", name) << kind << false << false << false;
            QTest::addRow("%s, edited here, deleted before the sync", name)
                << kind << true << true << false;
        }
        QTest::addRow("edited here, deleted before the sync, its UID refused")
            << TestServer::Kind::radicale << true << true << true;
    }

    void deleted_while_writing()
    {
        QFETCH(TestServer::Kind, kind);
        QFETCH(bool, edited);
        QFETCH(bool, before_listing);
        QFETCH(bool, uid_refused);
        QVERIFY(start(kind));
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s});
        const QString uid = u"20070313T123432Z-456553@example.com"_s;
        server->other(path,
                      {u"put"_s, uid, QFINDTESTDATA("data/vtodo/01-rfc-due-date-categories.ics")});
        QVERIFY(here.link(*server, path));
        const QString tax = u"Submit Quebec Income Tax Return for 2006"_s;
        QCOMPARE(sorted(here.texts()), (QStringList{u"Milk"_s, tax}));
        if (edited)
            edit(here, tax, u"Tax return"_s);
        else
            here.list.move_to_row(here.id_of(tax), here.list.row_of(here.id_of(tax)) ? 0 : 1);
        QSignalSpy deleted(&here.sync, &ListSync::deleted_there);
        if (before_listing) {
            server->other(path, {u"delete"_s, uid});
            if (uid_refused)
                server->set_faults({{u"precondition"_s, 1}});
        } else {
            server->set_faults({{u"hold_put_ms"_s, 1500}});
            QTimer::singleShot(500, this, [&] { server->other(path, {u"delete"_s, uid}); });
        }
        QVERIFY2(here.sync_once(), qPrintable(here.sync.status()));
        server->set_faults({});
        QVERIFY(here.sync_once());
        if (edited) {
            QCOMPARE(sorted(here.texts()), (QStringList{u"Milk"_s, u"Tax return"_s}));
            QCOMPARE(sorted(server->texts(path)), (QStringList{u"Milk"_s, u"Tax return"_s}));
            const QString now = server->uid_of(path, u"Tax return"_s);
            QCOMPARE(now != uid, uid_refused);
            QVERIFY(server->texts_by_uid(path).value(now).contains("CATEGORIES:FAMILY,FINANCE"));
            QVERIFY(deleted.isEmpty());
        } else {
            QCOMPARE(here.texts(), QStringList{u"Milk"_s});
            QCOMPARE(server->texts(path), QStringList{u"Milk"_s});
            QCOMPARE(deleted.size(), 1);
        }
    }

    // An item deleted here while the server's edit of it reaches the list is merged against that
    // edit: the edit wins, with the notice, rather than going unseen.
    void deleted_here_while_an_edit_arrives_data() { TestServers::rows(); }

    void deleted_here_while_an_edit_arrives()
    {
        QFETCH(TestServer::Kind, kind);
        QVERIFY(start(kind));
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s, u"Eggs"_s});
        QVERIFY(here.link(*server, path));
        server->other(path, {u"delete"_s, server->uid_of(path, u"Milk"_s)});
        server->other(path, {u"set"_s, server->uid_of(path, u"Eggs"_s), u"text=Brown eggs"_s});
        // Milk leaves the list first; the user deletes Eggs as it does.
        bool deleted = false;
        QObject::connect(&here.sync, &ListSync::list_updated, this, [&] {
            if (!std::exchange(deleted, true))
                here.list.remove({here.id_of(u"Eggs"_s)});
        });
        QSignalSpy told(&here.sync, &ListSync::told);
        QVERIFY2(here.sync_once(), qPrintable(here.sync.status()));
        QVERIFY(here.sync_once());
        QCOMPARE(here.texts(), QStringList{u"Brown eggs"_s});
        QCOMPARE(server->texts(path), QStringList{u"Brown eggs"_s});
        QVERIFY(!told.isEmpty());
        QCOMPARE(told.first().first().toString(),
                 u"“Brown eggs” was deleted on one side and edited on the other; it is kept."_s);
    }

    // A write answered without an ETag is read back; another device's rename made in between is
    // merged, not taken for what this side wrote.
    void changed_before_read_back_data() { TestServers::rows(); }

    void changed_before_read_back()
    {
        QFETCH(TestServer::Kind, kind);
        QVERIFY(start(kind));
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s, u"Eggs"_s});
        QVERIFY(here.link(*server, path));
        here.list.set_checked(here.id_of(u"Milk"_s), true);
        QCOMPARE(here.store->save(), QString());
        server->set_faults({{u"edit_after_put"_s, u"Goat milk"_s}});
        QVERIFY2(here.sync_once(), qPrintable(here.sync.status()));
        QVERIFY(here.sync_once());
        QCOMPARE(here.texts(), (QStringList{u"Goat milk ✓"_s, u"Eggs"_s}));
        QCOMPARE(server->texts(path), (QStringList{u"Goat milk ✓"_s, u"Eggs"_s}));
    }

    // An item the listing named but the fetch left out comes at the next sync: the sync token
    // does not move past what the list has not taken.
    void missing_from_fetch_comes_next_time_data() { TestServers::rows(); }

    void missing_from_fetch_comes_next_time()
    {
        QFETCH(TestServer::Kind, kind);
        QVERIFY(start(kind));
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s});
        QVERIFY(here.link(*server, path));
        QVERIFY(here.sync_once()); // the sync token
        server->other(path, {u"add"_s, u"Jam"_s, u"0"_s, u"999999"_s});
        server->other(path, {u"add"_s, u"Tea"_s, u"0"_s, u"1999999"_s});
        server->set_faults({{u"hide_fetched"_s, u"Jam"_s}});
        QVERIFY(here.sync_once());
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Tea"_s}));
        server->set_faults({});
        QVERIFY(here.sync_once());
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Jam"_s, u"Tea"_s}));
    }

    // The password goes only to the linked scheme, host and port: an item the server names
    // under another origin is not asked with it.
    void password_stays_with_the_origin_data() { TestServers::rows(TestServers::Needs::login); }

    void password_stays_with_the_origin()
    {
        QFETCH(TestServer::Kind, kind);
        QVERIFY(start(kind));
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s});
        QVERIFY(here.link(*server, path));
        server->other(path, {u"add"_s, u"Jam"_s, u"0"_s, u"999999"_s});
        const QString elsewhere = QUrl(server->url())
                                      .adjusted(QUrl::RemovePath)
                                      .toString()
                                      .replace(u"127.0.0.1"_s, u"localhost"_s);
        server->set_faults({{u"foreign_hrefs"_s, elsewhere}});
        here.sync_once();
        edit(here, u"Jam"_s, u"Plum jam"_s);
        here.sync_once();
        const QStringList seen = server->requests();
        QVERIFY2(seen.filter(u"password to"_s).isEmpty(), qPrintable(seen.join(u'\n')));
        QVERIFY2(!seen.filter(u"PUT "_s).isEmpty(), qPrintable(seen.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestSyncAnswers)
#include "test_sync_answers.moc"
