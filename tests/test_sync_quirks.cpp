#include "sync_fixture.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

// What servers do that the protocol allows, or that they should not: ETags given weak or not at
// all, two items under one UID, the task list itself deleted. Each is met through the list file's
// store, as the window syncs.

namespace {

QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

// An item's text changed here, as the window changes it, and saved.
void edit(SyncDevice &device, const QString &text, const QString &to)
{
    device.list.edit(device.id_of(text), to);
    QCOMPARE(device.store->save(), QString());
}

} // namespace

class TestSyncQuirks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanupTestCase() { TestServers::forget_sync_states(); }

    void init()
    {
        fail_on_warnings();
        folder = std::make_unique<WorkingFolder>();
        const TestServers::List list = servers.new_list(TestServer::Kind::radicale);
        radicale = list.server;
        path = list.path;
        QVERIFY(radicale);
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
        radicale->set_faults({{fault, true}});
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s, u"Eggs"_s});
        QVERIFY(here.link(*radicale, path));
        radicale->requests();
        edit(here, u"Eggs"_s, u"Brown eggs"_s);

        QCOMPARE(here.sync_once(), sent);
        QCOMPARE(radicale->requests().filter(QRegularExpression(u"^PUT "_s)).size(), 1);
        QCOMPARE(sorted(radicale->texts(path)),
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
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s});
        QVERIFY(here.link(*radicale, path));
        radicale->set_faults({{u"no_put_etag"_s, 10}});
        here.add({u"Eggs"_s});
        edit(here, u"Milk"_s, u"Oat milk"_s);
        radicale->requests();
        QVERIFY(here.sync_once());
        QCOMPARE(radicale->requests().filter(QRegularExpression(u"^GET "_s)).size(), 2);
        QVERIFY(here.sync_once());
        QCOMPARE(radicale->requests().size(), 1);
        QCOMPARE(sorted(radicale->texts(path)), (QStringList{u"Eggs"_s, u"Oat milk"_s}));
    }

    // Two of the server's items under one UID (a server that does not check, an app that copied
    // one): which one the list's item stands for can't be told, so neither is written or taken,
    // and the status line names both.
    void two_items_with_one_uid_are_left_alone()
    {
        const auto [sabre, list_path] = servers.new_list(TestServer::Kind::sabre);
        QVERIFY(sabre);
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s, u"Eggs"_s});
        QVERIFY(here.link(*sabre, list_path));
        const QString uid = sabre->uid_of(list_path, u"Eggs"_s);
        sabre->other(list_path, {u"add"_s, u"Eggs twin"_s, u"0"_s, u"5000"_s, uid, u"twin.ics"_s});
        edit(here, u"Eggs"_s, u"Brown eggs"_s);

        QVERIFY(here.sync_once());
        QCOMPARE(sorted(sabre->texts(list_path)),
                 (QStringList{u"Eggs"_s, u"Eggs twin"_s, u"Milk"_s}));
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
        SyncDevice here(folder->path(u"checklist.json"_s), SyncDevice::Storage::file);
        here.add({u"Milk"_s, u"Eggs"_s});
        QVERIFY(here.link(*radicale, path));
        radicale->other(path, {u"drop"_s});
        QSignalSpy gone(&here.sync, &ListSync::task_list_gone);
        QVERIFY(!here.sync_once());
        QCOMPARE(gone.size(), 1);
        QCOMPARE(here.sync.status(),
                 u"Not synced: waiting for your answer about the task list “Shopping”"_s);
        radicale->requests();
        here.sync.sync_now();
        QTest::qWait(300);
        QCOMPARE(radicale->requests(), QStringList());
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Eggs"_s}));

        QSignalSpy done(&here.sync, &ListSync::finished);
        here.sync.make_task_list_again();
        QVERIFY(done.wait(60000));
        QVERIFY(done.first().first().toBool());
        QCOMPARE(sorted(radicale->texts(path)), (QStringList{u"Eggs"_s, u"Milk"_s}));
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Eggs"_s}));
    }

private:
    TestServers servers;
    TestServer *radicale = nullptr;
    std::unique_ptr<WorkingFolder> folder;
    QString path;
};

QTEST_GUILESS_MAIN(TestSyncQuirks)
#include "test_sync_quirks.moc"
