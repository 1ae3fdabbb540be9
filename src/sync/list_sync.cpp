#include "sync/list_sync.h"
#include "model/checklist.h"
#include "sync/multistatus.h"
#include "sync/sync_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QLocale>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

using namespace Qt::StringLiterals;
using sync_texts::quoted;

namespace {

// A lock file is written at once; one left empty this long was left by a killed process.
constexpr qint64 orphan_after_s = 10;

// Tells whether a file was written since: its time and size.
std::pair<QDateTime, qint64> stamp_of(const QString &path)
{
    const QFileInfo file(path);
    return {file.lastModified(), file.size()};
}

// Members resolve against a collection only with its trailing slash. A user name and password
// written into the address would be kept in the state file: they are the login's.
QString with_slash(const QString &collection)
{
    QUrl url = QUrl(collection).adjusted(QUrl::RemoveUserInfo);
    if (collection.isEmpty())
        return collection;
    if (!url.path().endsWith(u'/'))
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
    resume.setSingleShot(true);
    // A coarse timer may fire up to 5 % early, before the time the busy server said, and then
    // nothing would ask again.
    resume.setTimerType(Qt::PreciseTimer);
    connect(&resume, &QTimer::timeout, this, &ListSync::sync_now);
    saver.setMaxThreadCount(1);
    client.set_login(QUrl(state.link.collection), state.link.user, {});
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
        if (waiting_for_state) {
            waiting_for_state = false;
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
    link_reserved();
}

void ListSync::read_state()
{
    state = SyncState::load(state_path, list_file);
    state.link.collection = with_slash(state.link.collection);
}

// What a cancelled run saved with the list, as a restart would read it, with the run's links.
void ListSync::read_state_again(QHash<std::uint64_t, QString> links)
{
    saver.waitForDone();
    read_state();
    uid_of = std::move(links);
    link_reserved();
}

// An upload whose answer was lost is known by its text only until the user edits it: its item is
// linked to the reserved UID while the text is still the one sent.
void ListSync::link_reserved()
{
    reserved_for.clear();
    if (state.reserved.isEmpty() || !uid_of.isEmpty())
        return;
    for (const merge::Local &item : SyncRun::linked_by_text(state, list))
        if (state.reserved.contains(item.uid))
            reserved_for.insert(item.id, item.uid);
}

ListSync::~ListSync()
{
    cancel_run();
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

// A run given up keeps nothing it learnt since it last saved the state: the next one starts from
// the state saved last.
void ListSync::cancel_run()
{
    client.cancel_all();
    delete run;
    run = nullptr;
    waiting_for_state = false;
}

void ListSync::link_to(const SyncState::Link &given, const QString &password)
{
    SyncState::Link link = given;
    link.collection = with_slash(link.collection);
    take_loaded();
    // A run given up after it saved the list and the state together leaves both: the state is
    // read again, with the links the run made, since the list file holds what the run gave it.
    std::optional<QHash<std::uint64_t, QString>> kept;
    if (run && run->saved_midway())
        kept = run->take_links();
    cancel_run();
    if (!take_lock()) {
        set_status(tr("Another window syncs this list."));
        return;
    }
    if (kept)
        read_state_again(std::move(*kept));
    // Another task list, or the same one under another address: nothing known carries over, so
    // the first sync merges by text and removes nothing.
    if (link.collection != state.link.collection) {
        state = SyncState();
        uid_of.clear();
        reserved_for.clear();
    }
    state.link = link;
    asking = false;
    client.set_login(QUrl(link.collection), link.user, password);
    password_known = true;
    client.set_trusted_certificate(link.certificate);
    client.set_plain_http_allowed(link.plain_http);
    save_state_later(state);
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
    cancel_run();
    soon.stop();
    every.stop();
    resume.stop();
    state = SyncState();
    uid_of.clear();
    reserved_for.clear();
    asking = false;
    make_list = false;
    saver.waitForDone(); // a write under way would bring the file back
    QFile::remove(state_path);
    lock.reset();
    set_status({});
    return true;
}

void ListSync::set_password(const QString &password)
{
    client.set_login(QUrl(state.link.collection), state.link.user, password);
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
    if (!loading && stamp_of(state_path) != read_stamp)
        read_state();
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
    // `resume` asks again when the busy server said.
    if (not_before.isValid() && QDateTime::currentDateTime() < not_before)
        return;
    if (running()) {
        again = true;
        return;
    }
    if (!take_lock()) {
        set_status(tr("Another window syncs this list."));
        return;
    }
    if (loading) {
        waiting_for_state = true;
        return;
    }
    soon.stop();
    again = false;
    const SyncRun::Context context{
        list, client, save_list,
        [this](const SyncState &copy, std::function<void(const QString &)> then) {
            save_state_later(copy, std::move(then));
        }};
    run = new SyncRun(context,
                      {state, uid_of, reserved_for, std::exchange(take_emptied, false), make_list},
                      this);
    connect(run, &SyncRun::list_updated, this, &ListSync::list_updated);
    connect(run, &SyncRun::told, this, &ListSync::told);
    connect(run, &SyncRun::deleted_there, this, &ListSync::deleted_there);
    connect(run, &SyncRun::ended, this, &ListSync::run_ended);
    run->start();
}

void ListSync::take_server_list()
{
    asking = false;
    take_emptied = true;
    sync_now();
}

void ListSync::upload_again()
{
    asking = false;
    forget_last_sync();
    sync_now();
}

void ListSync::make_task_list_again()
{
    asking = false;
    forget_last_sync();
    make_list = true;
    sync_now();
}

// The next sync merges the two sides as a first sync does.
void ListSync::forget_last_sync()
{
    take_loaded();
    state.entries.clear();
    state.sync_token.clear();
    state.lists_by_propfind = false;
    uid_of.clear();
    reserved_for.clear();
}

void ListSync::run_ended(const SyncRun::Result &result)
{
    using Ending = SyncRun::Ending;
    if (result.ending != Ending::list_not_saved) {
        state = run->take_state();
        uid_of = run->take_links();
        // Linked by id from now on; a run that ended before its merge linked nothing.
        if (!uid_of.isEmpty())
            reserved_for.clear();
    }
    run->deleteLater();
    run = nullptr;
    // Made again, or a run that stopped before it could: a task list that is there is as good.
    if (result.ending == Ending::synced || result.ending == Ending::emptied ||
        result.ending == Ending::gone)
        make_list = false;
    const QString name = quoted(state.link.name);
    switch (result.ending) {
    case Ending::synced:
        if (!result.state_failure.isEmpty())
            //: %1 says why, in a sentence of its own
            set_status(tr("The sync state could not be kept: %1").arg(result.state_failure));
        else if (!result.doubled.isEmpty())
            //: Status line; %2 names the server's files of the items left alone
            set_status(tr("Synced with %1, except items that share one UID on the server: %2")
                           .arg(name, result.doubled.join(u", "_s)));
        else if (!result.left_out.isEmpty())
            //: Status line; %2 names the server's files of the items left out
            set_status(tr("Synced with %1, except items that could not be read: %2")
                           .arg(name, result.left_out.join(u", "_s)));
        else
            //: The status line; %1 is the quoted task list, %2 the time of day
            set_status(tr("Synced with %1 at %2").arg(name, clock_time(QTime::currentTime())));
        break;
    case Ending::failed:
        //: %1 says what went wrong, in a sentence of its own
        set_status(tr("Sync incomplete: %1").arg(result.failure));
        break;
    case Ending::password_refused:
        password_known = false; // another try would be refused too, and accounts get locked
        set_status(tr("The server refused the password: Sync with Server… to enter it again"));
        Q_EMIT password_refused();
        break;
    case Ending::busy:
        // A busy or rate-limiting server is asked again only when it said, and then by itself.
        // Its own timer: the wait is not the interval of changes gathered after it.
        not_before = QDateTime::currentDateTime().addSecs(result.retry_after_s);
        resume.start(result.retry_after_s * 1000 + 100);
        set_status(
            tr("The server is busy: syncing again at %1").arg(clock_time(not_before.time())));
        break;
    case Ending::offline:
        set_status(result.waiting == 0
                       ? tr("Offline: no changes wait")
                       : tr("Offline: %Ln change(s) wait(s)", nullptr, result.waiting));
        break;
    case Ending::certificate:
        set_status(
            tr("The server's certificate could not be verified: Sync with Server… to check it"));
        break;
    case Ending::emptied:
    case Ending::gone:
        asking = true;
        //: Status line; the notice above it asks what to do with the task list
        set_status(tr("Not synced: waiting for your answer about the task list %1").arg(name));
        if (result.ending == Ending::gone)
            Q_EMIT task_list_gone();
        else
            Q_EMIT task_list_emptied(result.replaced);
        break;
    case Ending::list_not_saved:
        //: Status line; %1 says why the list file could not be saved
        set_status(
            tr("Sync incomplete: the list could not be saved, so it will be merged again: %1")
                .arg(result.failure));
        break;
    }
    Q_EMIT finished(result.ok());
    if (again)
        sync_now();
}

void ListSync::set_status(const QString &text)
{
    status_text = text;
    Q_EMIT status_changed(text);
}

void ListSync::save_state_later(const SyncState &copy, std::function<void(const QString &)> then)
{
    auto *watcher = new QFutureWatcher<QString>(this);
    connect(watcher, &QFutureWatcher<QString>::finished, this, [watcher, then] {
        watcher->deleteLater();
        if (then)
            then(watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(
        &saver, [copy, path = state_path, file = list_file] { return copy.save(path, file); }));
}
