#include "sync/sync_run.h"
#include "sync/multistatus.h"
#include "sync/sync_texts.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

using namespace Qt::StringLiterals;

SyncRun::SyncRun(const Context &context, Start start, QObject *parent)
    : QObject(parent)
    , list(context.list)
    , client(context.client)
    , save_list(context.save_list)
    , save_state(context.save_state)
    , state(std::move(start.state))
    , linked(std::move(start.linked))
    , reserved_for(std::move(start.reserved_for))
    , take_emptied(start.take_emptied)
    , make_list(start.make_list)
    , first_sync(state.entries.empty() && state.sync_token.isEmpty())
    // A first sync ends with its state written, link and all, even when it found nothing.
    , state_changed(first_sync)
{
}

SyncRun::~SyncRun() = default;

void SyncRun::start()
{
    if (make_list)
        return make_task_list();
    if (state.entries.empty())
        fetch_everything();
    else if (state.lists_by_propfind)
        list_by_propfind();
    else
        list_changes(state.sync_token.isEmpty());
}

// Made again after it was gone: one that is there already (405) is as good.
void SyncRun::make_task_list()
{
    client.make_task_list(QUrl(state.link.collection), state.link.name,
                          [this](const DavClient::Reply &reply) {
                              if (!reply.ok() && reply.status != 405)
                                  return fail(reply);
                              fetch_everything();
                          });
}

// The one way out: the list is saved with what the run gave it, the state follows it, and only
// then is the run over.
void SyncRun::end(Result result)
{
    if (ending)
        return;
    ending = true;
    writing.queue.clear();
    if (!list_saved()) {
        result.ending = Ending::list_not_saved;
        result.failure = save_failure;
        Q_EMIT ended(result);
        return;
    }
    if (result.ending == Ending::synced) {
        result.left_out = listing.left_out;
        result.doubled = listing.doubled;
    }
    order_entries();
    // A sync that changed nothing writes nothing: the state of a long list is megabytes.
    if (!state_changed) {
        Q_EMIT ended(result);
        return;
    }
    state_changed = false;
    save_state(state, [run = QPointer(this), result](const QString &failure) mutable {
        if (!run)
            return;
        result.state_failure = failure;
        Q_EMIT run->ended(result);
    });
}

// The base follows the list's order, for the next sync to tell who moved what.
void SyncRun::order_entries()
{
    QHash<QString, int> row_of_uid;
    row_of_uid.reserve(linked.size());
    for (auto item = linked.cbegin(); item != linked.cend(); ++item)
        row_of_uid.insert(item.value(), list.row_of(item.key()));
    const QList<SyncState::Entry> &entries = state.entries;
    std::vector<std::pair<int, qsizetype>> ranks;
    ranks.reserve(std::size_t(entries.size()));
    for (qsizetype at = 0; at < entries.size(); ++at)
        if (!entries[at].uid.isEmpty())
            ranks.emplace_back(row_of_uid.value(entries[at].uid, INT_MAX), at);
    const auto by_rank = [](const auto &a, const auto &b) { return a.first < b.first; };
    // Mostly in that order already, and then left as they are.
    if (qsizetype(ranks.size()) == entries.size() &&
        std::is_sorted(ranks.begin(), ranks.end(), by_rank))
        return;
    std::stable_sort(ranks.begin(), ranks.end(), by_rank);
    QList<SyncState::Entry> in_order;
    in_order.reserve(qsizetype(ranks.size()));
    for (const auto &[rank, at] : ranks)
        in_order.push_back(entries[at]);
    state.entries = std::move(in_order);
    entry_at.clear();
    state_changed = true;
}

// Until the list file holds what the sync gave it, the state stays the last sync's.
bool SyncRun::list_saved()
{
    if (!save_failure.isEmpty())
        return false;
    if (!list_touched || !save_list)
        return true;
    list_touched = false;
    save_failure = save_list();
    return save_failure.isEmpty();
}

void SyncRun::list_changed()
{
    list_touched = true;
    Q_EMIT list_updated();
}

void SyncRun::fail(const DavClient::Reply &reply)
{
    Result result;
    if (reply.status == 401 && !reply.foreign) {
        result.ending = Ending::password_refused;
    } else if (reply.retry_after_s >= 0) {
        result.ending = Ending::busy;
        result.retry_after_s = reply.retry_after_s;
    } else if (!reply.certificate.isEmpty()) {
        result.ending = Ending::certificate;
    } else if ((reply.status == 404 || reply.status == 410) && !reply.redirected) {
        result.ending = Ending::gone;
    } else if (reply.status == 0 && !reply.too_large) {
        result.ending = Ending::offline;
        result.waiting = waiting_changes();
    } else {
        result.ending = Ending::failed;
        if (reply.too_large)
            result.failure = reply.error;
        else if (!reply.moved_to.isEmpty())
            result.failure =
                SyncText::tr("The server sends the task list on to another server, %1: Sync with "
                             "Server… to link it there.")
                    .arg(reply.moved_to.toDisplayString());
        else if (reply.redirected)
            result.failure = SyncText::tr("The task list has moved to %1; link it again.")
                                 .arg(reply.url.toString());
        else
            result.failure = SyncText::tr("The server answered %1.").arg(reply.status);
    }
    end(result);
}

std::vector<merge::Local> SyncRun::linked_by_text(const SyncState &state, const Checklist &list)
{
    std::vector<merge::Synced> base;
    base.reserve(std::size_t(state.entries.size()));
    for (const SyncState::Entry &entry : state.entries)
        base.push_back({entry.uid, entry.fields});
    std::vector<merge::Local> local;
    local.reserve(list.items().size());
    for (const ItemRecord &record : list.items())
        local.push_back({record.id, {}, record.text, record.checked});
    merge::link(base, local);
    merge::link_reserved(state.reserved, local);
    return local;
}

// What the list holds that the last sync did not send.
int SyncRun::waiting_changes() const
{
    QHash<QString, const vtodo::Fields *> fields;
    for (const SyncState::Entry &entry : state.entries)
        fields.insert(entry.uid, &entry.fields);
    int waiting = 0;
    QSet<QString> seen;
    for (const merge::Local &item : linked_by_text(state, list)) {
        const auto was = fields.constFind(item.uid);
        if (was == fields.cend() || (*was)->text != item.text || (*was)->done != item.done)
            ++waiting;
        seen.insert(item.uid);
    }
    for (const SyncState::Entry &entry : state.entries)
        waiting += seen.contains(entry.uid) ? 0 : 1;
    return waiting;
}

// In a later turn, once what waits there has run: a zero timer lets input and painting go first,
// where a queued call would run before them. Dropped with the run.
void SyncRun::later(std::function<void()> step)
{
    auto *turn = new QTimer(this);
    turn->setSingleShot(true);
    connect(turn, &QTimer::timeout, this, [turn, step = std::move(step)] {
        turn->deleteLater();
        step();
    });
    turn->start(0);
}

QUrl SyncRun::url_of(const QString &href) const
{
    return QUrl(state.link.collection).resolved(QUrl(href));
}

QString SyncRun::key_of(const QString &href) const
{
    return key_in(state.link.collection, href);
}

// The item's path, decoded, as a key that does not depend on how the server wrote it.
QString SyncRun::key_in(const QString &collection, const QString &href)
{
    // Servers write paths, mostly plain ones; resolving each of ten thousand as a URL took as long
    // as the rest, and decoding them 10 ms.
    const bool path_written = href.startsWith(u'/');
    if (path_written && !href.contains(u'%') && !href.endsWith(u'/'))
        return href;
    QString path = path_written ? QUrl::fromPercentEncoding(href.toUtf8())
                                : QUrl(collection).resolved(QUrl(href)).path(QUrl::FullyDecoded);
    while (path.endsWith(u'/'))
        path.chop(1);
    return path;
}
