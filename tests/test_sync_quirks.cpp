#include "caldav_servers.h"
#include "model/checklist.h"
#include "storage/checklist_store.h"
#include "support.h"
#include "sync/list_sync.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

using namespace Qt::StringLiterals;

// What servers do that the protocol allows, or that they should not: ETags given weak or not at
// all, two items under one UID, the task list itself deleted. Each is met through the list file's
// store, as the window syncs.

namespace {

struct Device {
    explicit Device(const QString &file)
        : store(list, file)
        , sync(list, file)
    {
        store.load();
        sync.set_automatic(false);
        sync.set_list_saver([this] { return store.save(); });
        QObject::connect(&sync, &ListSync::list_updated, &store, [this] { store.save(); });
    }

    bool link(const TestServer &server, const QString &path, const QStringList &texts)
    {
        for (const QString &text : texts)
            list.add(text);
        QSignalSpy done(&sync, &ListSync::finished);
        sync.link_to({server.url(path), server.user(), u"Shopping"_s, {}, false},
                     server.password());
        return (!done.isEmpty() || done.wait(60000)) && done.first().first().toBool();
    }

    bool sync_once()
    {
        QSignalSpy done(&sync, &ListSync::finished);
        sync.sync_now();
        return (!done.isEmpty() || done.wait(60000)) && done.first().first().toBool();
    }

    void edit(const QString &text, const QString &to)
    {
        for (const ItemRecord &record : list.items())
            if (record.text == text)
                list.edit(record.id, to);
        QCOMPARE(store.save(), QString());
    }

    QStringList texts() const
    {
        QStringList texts;
        for (const ItemRecord &record : list.items())
            texts.append(record.text);
        return texts;
    }

    Checklist list;
    ChecklistStore store;
    ListSync sync;
};

QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

} // namespace

class TestSyncQuirks : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(radicale.started()); }

    void cleanupTestCase()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

    void init()
    {
        fail_on_warnings();
        folder = std::make_unique<WorkingFolder>();
        path = radicale.make_list(u"list%1"_s.arg(++lists));
        radicale.set_faults({});
        radicale.requests();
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
        radicale.set_faults({{fault, true}});
        Device here(folder->path(u"checklist.json"_s));
        QVERIFY(here.link(radicale, path, {u"Milk"_s, u"Eggs"_s}));
        radicale.requests();
        here.edit(u"Eggs"_s, u"Brown eggs"_s);

        QCOMPARE(here.sync_once(), sent);
        QCOMPARE(radicale.requests().filter(QRegularExpression(u"^PUT "_s)).size(), 1);
        QCOMPARE(sorted(radicale.texts(path)),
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
        Device here(folder->path(u"checklist.json"_s));
        QVERIFY(here.link(radicale, path, {u"Milk"_s}));
        radicale.set_faults({{u"no_put_etag"_s, 10}});
        here.list.add(u"Eggs"_s);
        here.edit(u"Milk"_s, u"Oat milk"_s);
        radicale.requests();
        QVERIFY(here.sync_once());
        QCOMPARE(radicale.requests().filter(QRegularExpression(u"^GET "_s)).size(), 2);
        QVERIFY(here.sync_once());
        QCOMPARE(radicale.requests().size(), 1);
        QCOMPARE(sorted(radicale.texts(path)), (QStringList{u"Eggs"_s, u"Oat milk"_s}));
    }

    // Two of the server's items under one UID (a server that does not check, an app that copied
    // one): which one the list's item stands for can't be told, so neither is written or taken,
    // and the status line names both.
    void two_items_with_one_uid_are_left_alone()
    {
        TestServer sabre(TestServer::Kind::sabre);
        QVERIFY(sabre.started());
        const QString list_path = sabre.make_list(u"shopping"_s);
        Device here(folder->path(u"checklist.json"_s));
        QVERIFY(here.link(sabre, list_path, {u"Milk"_s, u"Eggs"_s}));
        const QString uid = sabre.uid_of(list_path, u"Eggs"_s);
        sabre.other(list_path, {u"add"_s, u"Eggs twin"_s, u"0"_s, u"5000"_s, uid, u"twin.ics"_s});
        here.edit(u"Eggs"_s, u"Brown eggs"_s);

        QVERIFY(here.sync_once());
        QCOMPARE(sorted(sabre.texts(list_path)),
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
        Device here(folder->path(u"checklist.json"_s));
        QVERIFY(here.link(radicale, path, {u"Milk"_s, u"Eggs"_s}));
        radicale.other(path, {u"drop"_s});
        QSignalSpy gone(&here.sync, &ListSync::task_list_gone);
        QVERIFY(!here.sync_once());
        QCOMPARE(gone.size(), 1);
        QCOMPARE(here.sync.status(),
                 u"Not synced: waiting for your answer about the task list “Shopping”"_s);
        radicale.requests();
        here.sync.sync_now();
        QTest::qWait(300);
        QCOMPARE(radicale.requests(), QStringList());
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Eggs"_s}));

        QSignalSpy done(&here.sync, &ListSync::finished);
        here.sync.make_task_list_again();
        QVERIFY(done.wait(60000));
        QVERIFY(done.first().first().toBool());
        QCOMPARE(sorted(radicale.texts(path)), (QStringList{u"Eggs"_s, u"Milk"_s}));
        QCOMPARE(here.texts(), (QStringList{u"Milk"_s, u"Eggs"_s}));
    }

private:
    TestServer radicale;
    std::unique_ptr<WorkingFolder> folder;
    QString path;
    int lists = 0;
};

QTEST_GUILESS_MAIN(TestSyncQuirks)
#include "test_sync_quirks.moc"
