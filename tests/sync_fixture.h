#pragma once

#include "caldav_servers.h"
#include "model/checklist.h"
#include "storage/checklist_file.h"
#include "storage/checklist_store.h"
#include "support.h"
#include "sync/list_sync.h"

#include <QSignalSpy>
#include <QStandardPaths>

#include <functional>
#include <map>
#include <memory>
#include <utility>

Q_DECLARE_METATYPE(TestServer::Kind)

// One computer's copy of the list and its sync, driven by hand. Kept in its file, the list is
// wired to its store as the window wires it, and another writer may change the file meanwhile.
class SyncDevice {
public:
    enum class Storage { memory, file };

    explicit SyncDevice(const QString &file, Storage storage = Storage::memory)
        : store(storage == Storage::file ? std::make_unique<ChecklistStore>(list, file) : nullptr)
        , sync(list, file)
    {
        if (store) {
            store->load();
            sync.set_list_saver([this] { return store->save(); });
            QObject::connect(&sync, &ListSync::list_updated, store.get(),
                             [this] { store->save(); });
            QObject::connect(store.get(), &ChecklistStore::list_replaced, &sync,
                             &ListSync::list_changed);
        }
        sync.set_automatic(false);
    }

    // A thousand uploads on a busy machine take minutes; the test's own time limit is the guard.
    static constexpr int wait_ms = 300'000;

    bool link(const TestServer &server, const QString &path, const QString &password = {})
    {
        QSignalSpy done(&sync, &ListSync::finished);
        sync.link_to({server.url(path), server.user(), QStringLiteral("Shopping"), {}, false},
                     password.isEmpty() ? server.password() : password);
        return (!done.isEmpty() || done.wait(wait_ms)) && done.first().first().toBool();
    }

    bool sync_once()
    {
        QSignalSpy done(&sync, &ListSync::finished);
        sync.sync_now();
        return (!done.isEmpty() || done.wait(wait_ms)) && done.first().first().toBool();
    }

    // Items added here, and saved when the list is kept in its file.
    void add(const QStringList &texts)
    {
        for (const QString &text : texts)
            list.add(text);
        if (store)
            QCOMPARE(store->save(), QString());
    }

    QStringList texts() const
    {
        QStringList texts;
        for (const ItemRecord &record : list.items())
            texts.append(record.text + (record.checked ? QStringLiteral(" ✓") : QString()));
        return texts;
    }

    std::uint64_t id_of(const QString &text) const
    {
        for (const ItemRecord &record : list.items())
            if (record.text == text)
                return record.id;
        return ~0ull;
    }

    // Another writer (an editor, a second window) changes the file, and the store follows.
    void write_file(const std::function<void(checklist_file::StoredItem &)> &change)
    {
        QVERIFY(store);
        QFile file(store->file_name());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const checklist_file::Decoded read = checklist_file::decode(file.readAll());
        file.close();
        std::vector<checklist_file::StoredItem> items;
        for (std::size_t at = 0; at < read.items.size(); ++at) {
            items.push_back(
                {std::uint64_t(read.names[at]), read.items[at].text, read.items[at].checked});
            change(items.back());
        }
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(checklist_file::encode(items));
        file.close();
        store->reload();
    }

    Checklist list;
    const std::unique_ptr<ChecklistStore> store;
    ListSync sync;
};

inline QStringList sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

// An item's text changed here, as the window changes it, and saved.
inline void edit(SyncDevice &device, const QString &text, const QString &to)
{
    device.list.edit(device.id_of(text), to);
    QCOMPARE(device.store->save(), QString());
}

// The test servers of one test program. Each kind starts when a test first asks for it and
// serves the tests after it; each test has a task list of its own.
class TestServers {
public:
    // What a test needs of a server to mean something there.
    enum class Needs { nothing, login, sync_collection };

    static QList<std::pair<const char *, TestServer::Kind>> with(Needs needs = Needs::nothing)
    {
        QList<std::pair<const char *, TestServer::Kind>> kinds{
            {"Radicale", TestServer::Kind::radicale}};
        if (needs != Needs::login)
            kinds.append({"Xandikos", TestServer::Kind::xandikos});
        if (needs != Needs::sync_collection)
            kinds.append({"sabre/dav", TestServer::Kind::sabre});
        return kinds;
    }

    // A data table of one column, "kind": a row for each server with what the test needs.
    static void rows(Needs needs = Needs::nothing)
    {
        QTest::addColumn<TestServer::Kind>("kind");
        for (const auto &[name, kind] : with(needs))
            QTest::newRow(name) << kind;
    }

    struct List {
        TestServer *server = nullptr; // none if it did not start
        QString path;
    };

    // A new, empty task list on the server of `kind` (`tls`: see TestServer), whose faults are
    // off, log read and password the usual one.
    List new_list(TestServer::Kind kind, bool tls = false)
    {
        std::unique_ptr<TestServer> &server = started[{kind, tls}];
        if (!server)
            server = std::make_unique<TestServer>(kind, tls);
        if (!server->started())
            return {};
        server->set_faults({});
        if (server->has_login())
            server->set_password(server->password());
        const QString path = server->make_list(QStringLiteral("list%1").arg(++lists));
        server->requests();
        return {server.get(), path};
    }

    // Each list's sync state is kept per machine, under the data folder the test runs with.
    static void forget_sync_states()
    {
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }

private:
    std::map<std::pair<TestServer::Kind, bool>, std::unique_ptr<TestServer>> started;
    int lists = 0;
};

// What each test of a program starts from: a working folder of its own, and a task list of its
// own on the server of the row's kind, or else Radicale.
class ServerTest {
protected:
    bool start(TestServer::Kind kind = TestServer::Kind::radicale)
    {
        const TestServers::List list = servers.new_list(kind);
        server = list.server;
        path = list.path;
        return server;
    }

    TestServers servers;
    TestServer *server = nullptr;
    std::unique_ptr<WorkingFolder> folder;
    QString path;
};
