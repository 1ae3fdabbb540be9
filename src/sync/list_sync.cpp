#include "sync/list_sync.h"
#include "model/checklist.h"
#include "sync/list_sync_parts.h"
#include "sync/multistatus.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLocale>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

using namespace Qt::StringLiterals;
using list_sync::new_uid;
using list_sync::quoted;

namespace {

// A lock file is written at once; one left empty this long was left by a killed process.
constexpr qint64 orphan_after_s = 10;

// Tells whether a file was written since: its time and size.
std::pair<QDateTime, qint64> stamp_of(const QString &path)
{
    const QFileInfo file(path);
    return {file.lastModified(), file.size()};
}

// Members resolve against a collection only with its trailing slash.
QString with_slash(const QString &collection)
{
    QUrl url(collection);
    if (collection.isEmpty() || url.path().endsWith(u'/'))
        return collection;
    url.setPath(url.path() + u'/');
    return url.toString();
}

// The locale's short form of a time of day; Qt's C locale would add the seconds.
QString clock_time(const QTime &time)
{
    const QLocale locale;
    return locale.language() == QLocale::C ? time.toString(u"HH:mm"_s)
                                           : locale.toString(time, QLocale::ShortFormat);
}

} // namespace

QString list_sync::new_uid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString list_sync::quoted(const QString &text)
{
    //: A task list's or an item's text quoted in a notice; use the language's quotation marks
    return ListSync::tr("\u201c%1\u201d").arg(text);
}

ListSync::ListSync(Checklist &list, const QString &list_file, QObject *parent)
    : QObject(parent)
    , list(list)
    , list_file(QFileInfo(list_file).absoluteFilePath())
    , state_path(SyncState::path_for(list_file))
    , read_stamp(stamp_of(state_path))
    , state(SyncState::load_head(state_path, list_file))
    , client(this)
{
    state.link.collection = with_slash(state.link.collection);
    soon.setSingleShot(true);
    soon.setInterval(gather_ms);
    every.setInterval(every_ms);
    connect(&soon, &QTimer::timeout, this, &ListSync::sync_now);
    connect(&every, &QTimer::timeout, this, &ListSync::sync_now);
    connect(this, &ListSync::list_updated, this, [this] { list_touched = true; });
    saver.setMaxThreadCount(1);
    client.set_login(state.link.user, {});
    client.set_trusted_certificate(state.link.certificate);
    client.set_plain_http_allowed(state.link.plain_http);
    if (!linked())
        return;
    if (automatic)
        every.start();
    // The items of a long list's state take a tenth of a second to read: the window opens without
    // waiting for them, and a sync asked for meanwhile waits.
    loading = new QFutureWatcher<SyncState>(this);
    connect(loading, &QFutureWatcherBase::finished, this, [this] {
        take_loaded();
        if (phase == Phase::loading) {
            phase = Phase::idle;
            sync_now();
        }
    });
    loading->setFuture(QtConcurrent::run(&saver, &SyncState::load, state_path, list_file));
}

// Installs the state read beside the event loop, waiting for it if it is not read yet.
void ListSync::take_loaded()
{
    if (!loading)
        return;
    loading->waitForFinished();
    state = loading->future().takeResult();
    state.link.collection = with_slash(state.link.collection);
    loading->deleteLater();
    loading = nullptr;
}

ListSync::~ListSync()
{
    saver.waitForDone();
}

void ListSync::set_automatic(bool on)
{
    automatic = on;
    if (!on) {
        soon.stop();
        every.stop();
    } else if (linked()) {
        every.start();
    }
}

void ListSync::link_to(const SyncState::Link &given, const QString &password)
{
    SyncState::Link link = given;
    link.collection = with_slash(link.collection);
    take_loaded();
    client.cancel_all();
    ++run;
    reader.reset();
    phase = Phase::idle;
    if (!take_lock()) {
        set_status(tr("Another window syncs this list."));
        return;
    }
    // Another task list, or the same one under another address: nothing known carries over, so
    // the first sync merges by text and removes nothing.
    if (link.collection != state.link.collection) {
        state = SyncState();
        uid_of.clear();
    }
    state.link = link;
    client.set_login(link.user, password);
    password_known = true;
    client.set_trusted_certificate(link.certificate);
    client.set_plain_http_allowed(link.plain_http);
    save_state_later();
    if (automatic)
        every.start();
    sync_now();
}

bool ListSync::unlink()
{
    take_loaded();
    // The window that syncs would write the link back.
    if (!take_lock()) {
        set_status(tr("Another window syncs this list: stop syncing there."));
        return false;
    }
    client.cancel_all();
    ++run;
    reader.reset();
    phase = Phase::idle;
    soon.stop();
    every.stop();
    state = SyncState();
    uid_of.clear();
    saver.waitForDone(); // a write under way would bring the file back
    QFile::remove(state_path);
    lock.reset();
    set_status({});
    return true;
}

void ListSync::set_password(const QString &password)
{
    client.set_login(state.link.user, password);
    password_known = true;
}

bool ListSync::take_lock()
{
    if (lock)
        return true;
    auto taken = std::make_unique<QLockFile>(state_path + u".lock"_s);
    taken->setStaleLockTime(0);
    QDir().mkpath(QFileInfo(state_path).absolutePath());
    if (!taken->tryLock(0)) {
        // A lock file that names no process is what a kill between its making and its writing
        // leaves; it would keep the list from syncing for good.
        qint64 pid = 0;
        QString host;
        QString program;
        const QFileInfo file(state_path + u".lock"_s);
        if (taken->getLockInfo(&pid, &host, &program) ||
            file.lastModified().secsTo(QDateTime::currentDateTime()) < orphan_after_s ||
            !taken->removeStaleLockFile() || !taken->tryLock(0))
            return false;
    }
    lock = std::move(taken);
    // Another window may have synced before this one took over. Read again only then: the state
    // of a long list takes a tenth of a second to read.
    if (!loading && stamp_of(state_path) != read_stamp) {
        state = SyncState::load(state_path, list_file);
        state.link.collection = with_slash(state.link.collection);
    }
    return true;
}

void ListSync::list_changed()
{
    if (linked() && automatic && !soon.isActive())
        soon.start();
}

void ListSync::sync_now()
{
    // Asking without the password would be a failed login, which some servers answer by
    // locking the account for a while.
    if (!linked() || !password_known || asking)
        return;
    if (not_before.isValid() && QDateTime::currentDateTime() < not_before) {
        if (!soon.isActive())
            soon.start(int(QDateTime::currentDateTime().msecsTo(not_before)) + 100);
        return;
    }
    if (running()) {
        again = true;
        return;
    }
    if (!take_lock()) {
        set_status(tr("Another window syncs this list."));
        return;
    }
    if (loading) {
        phase = Phase::loading;
        return;
    }
    soon.stop();
    again = false;
    first_sync = state.entries.empty() && state.sync_token.isEmpty();
    listed.clear();
    href_at.clear();
    removed.clear();
    to_fetch.clear();
    server.clear();
    uid_at.clear();
    unreadable_items.clear();
    writes.clear();
    write_failure.clear();
    refused = false;
    at_start = state;
    save_failure.clear();
    pages = 0;
    ++run;
    phase = Phase::listing;
    if (state.entries.empty())
        fetch_everything();
    else if (state.lists_by_propfind)
        list_by_propfind();
    else
        list_changes(state.sync_token.isEmpty());
}

void ListSync::take_server_list()
{
    asking = false;
    take_emptied = true;
    sync_now();
}

// The last sync is forgotten: the next one merges the two sides as a first sync does.
void ListSync::upload_again()
{
    asking = false;
    take_loaded();
    state.entries.clear();
    state.sync_token.clear();
    uid_of.clear();
    sync_now();
}

void ListSync::finish(bool ok, const QString &failure)
{
    phase = Phase::idle;
    if (!list_saved()) {
        state = at_start;
        entry_at.clear();
        //: Status line; %1 says why the list file could not be saved
        set_status(
            tr("Sync incomplete: the list could not be saved, so it will be merged again: %1")
                .arg(save_failure));
        Q_EMIT finished(false);
        if (again)
            sync_now();
        return;
    }
    // The base follows the list's order, for the next sync to tell who moved what.
    QHash<QString, int> row_of_uid;
    row_of_uid.reserve(uid_of.size());
    for (auto item = uid_of.cbegin(); item != uid_of.cend(); ++item)
        row_of_uid.insert(item.value(), list.row_of(item.key()));
    const QList<SyncState::Entry> &entries = state.entries;
    std::vector<std::pair<int, qsizetype>> ranks;
    ranks.reserve(std::size_t(entries.size()));
    for (qsizetype at = 0; at < entries.size(); ++at)
        if (!entries[at].uid.isEmpty())
            ranks.emplace_back(row_of_uid.value(entries[at].uid, INT_MAX), at);
    const auto by_rank = [](const auto &a, const auto &b) { return a.first < b.first; };
    // Mostly in that order already, and then left as they are.
    if (qsizetype(ranks.size()) != entries.size() ||
        !std::is_sorted(ranks.begin(), ranks.end(), by_rank)) {
        std::stable_sort(ranks.begin(), ranks.end(), by_rank);
        QList<SyncState::Entry> in_order;
        in_order.reserve(qsizetype(ranks.size()));
        for (const auto &[rank, at] : ranks)
            in_order.push_back(entries[at]);
        state.entries = std::move(in_order);
        state_changed = true;
    }
    entry_at.clear();
    const auto report = [this, ok, failure](const QString &saving) {
        if (!linked())
            return;
        if (ok && saving.isEmpty() && !unreadable_items.isEmpty()) {
            //: Status line; %2 names the server's files of the items left out
            set_status(tr("Synced with %1, except items that could not be read: %2")
                           .arg(quoted(state.link.name), unreadable_items.join(u", "_s)));
        } else if (ok && saving.isEmpty()) {
            //: The status line; %1 is the quoted task list, %2 the time of day
            set_status(tr("Synced with %1 at %2")
                           .arg(quoted(state.link.name), clock_time(QTime::currentTime())));
        } else if (refused) {
            set_status(tr("The server refused the password: Sync with Server… to enter it again"));
            Q_EMIT password_refused();
        } else if (asking) {
            //: Status line; the notice above it asks what to do with the emptied task list
            set_status(tr("Not synced: waiting for your answer about the task list %1")
                           .arg(quoted(state.link.name)));
        } else {
            //: %1 says why, in a sentence of its own
            set_status(failure.isEmpty() ? tr("The sync state could not be kept: %1").arg(saving)
                                         //: %1 says what went wrong, in a sentence of its own
                                         : tr("Sync incomplete: %1").arg(failure));
        }
        Q_EMIT finished(ok && saving.isEmpty());
        if (again)
            sync_now();
    };
    // A sync that changed nothing writes nothing: the state of a long list is megabytes.
    if (state_changed)
        save_state_later(report);
    else
        report({});
}

// Until the list file holds what the sync gave it, the state stays the last sync's.
bool ListSync::list_saved()
{
    if (!save_failure.isEmpty())
        return false;
    if (!list_touched || !save_list)
        return true;
    list_touched = false;
    save_failure = save_list();
    if (save_failure.isEmpty())
        return true;
    state = at_start;
    state_changed = false;
    entry_at.clear();
    return false;
}

void ListSync::fail(const DavClient::Reply &reply)
{
    QString failure;
    if (reply.status == 401) {
        refused = true;
        password_known = false; // another try would be refused too, and accounts get locked
    } else if (reply.retry_after_s >= 0) {
        // A busy or rate-limiting server is asked again only when it said, and then by itself.
        not_before = QDateTime::currentDateTime().addSecs(reply.retry_after_s);
        soon.start(int(reply.retry_after_s * 1000 + 100));
        writes.clear();
        phase = Phase::idle;
        set_status(
            tr("The server is busy: syncing again at %1").arg(clock_time(not_before.time())));
        Q_EMIT finished(false);
        return;
    } else if (!reply.certificate.isEmpty()) {
        set_status(
            tr("The server's certificate could not be verified: Sync with Server… to check it"));
        phase = Phase::idle;
        Q_EMIT finished(false);
        return;
    } else if (reply.status == 0 && !reply.too_large) {
        const int waiting = waiting_changes();
        phase = Phase::idle;
        set_status(waiting == 0 ? tr("Offline: no changes wait")
                                : tr("Offline: %Ln change(s) wait(s)", nullptr, waiting));
        Q_EMIT finished(false);
        return;
    } else if (reply.too_large) {
        failure = reply.error;
    } else if (!reply.moved_to.isEmpty()) {
        failure = tr("The server sends the task list on to another server, %1: Sync with "
                     "Server… to link it there.")
                      .arg(reply.moved_to.toDisplayString());
    } else {
        failure =
            reply.redirected
                ? tr("The task list has moved to %1; link it again.").arg(reply.url.toString())
                : tr("The server answered %1.").arg(reply.status);
    }
    writes.clear();
    finish(false, failure);
}

// What the list holds that the last sync did not send.
int ListSync::waiting_changes() const
{
    std::vector<merge::Synced> base;
    for (const SyncState::Entry &entry : state.entries)
        base.push_back({entry.uid, entry.fields});
    std::vector<merge::Local> local;
    for (const ItemRecord &record : list.items())
        local.push_back({record.id, {}, record.text, record.checked});
    merge::link(base, local);
    QHash<QString, const vtodo::Fields *> fields;
    for (const merge::Synced &item : base)
        fields.insert(item.uid, &item.fields);
    int waiting = 0;
    QSet<QString> seen;
    for (const merge::Local &item : local) {
        const auto was = fields.constFind(item.uid);
        if (was == fields.cend() || (*was)->text != item.text || (*was)->done != item.done)
            ++waiting;
        seen.insert(item.uid);
    }
    for (const merge::Synced &item : base)
        waiting += seen.contains(item.uid) ? 0 : 1;
    return waiting;
}

// In a later turn, once what waits there has run: a zero timer lets input and painting go first,
// where a queued call would run before them. Dropped if the sync has moved on.
void ListSync::later(std::function<void()> step)
{
    auto *turn = new QTimer(this);
    turn->setSingleShot(true);
    connect(turn, &QTimer::timeout, this, [this, turn, step = std::move(step), started = run] {
        turn->deleteLater();
        if (started == run)
            step();
    });
    turn->start(0);
}

void ListSync::set_status(const QString &text)
{
    status_text = text;
    Q_EMIT status_changed(text);
}

void ListSync::save_state_later(std::function<void(const QString &)> then)
{
    state_changed = false;
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [watcher, then] {
        watcher->deleteLater();
        if (then)
            then(watcher->result());
    });
    watcher->setFuture(
        QtConcurrent::run(&saver, [copy = state, path = state_path, file = list_file] {
            return copy.save(path, file);
        }));
}
