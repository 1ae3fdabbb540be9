#include "model/checklist.h"
#include "sync/sync_run.h"
#include "sync/sync_texts.h"

#include <QPointer>

#include <array>

using namespace Qt::StringLiterals;
using sync_texts::new_uid;
using sync_texts::quoted;

// The server's answers to the writes, and to the reads a write leads to. Each answer is one step
// of the table below, and every step that meets another side's change goes through
// `merge::merge_item`, as a listing does.

namespace {

enum class Step {
    taken,   // the server holds the write (one answered without an ETag is read back, and merged)
    refused, // the password: nothing more is sent, on this run or the next, until a new one
    deleted, // deleted there since the listing: merged as a deletion
    changed, // changed there since the listing: read again and merged, a few times at most
    busy,    // nothing more is sent until the time the server said; the rest goes then
    failed,  // said in the status line; the other writes go on, this one waits for the next sync
};

struct Answer {
    int from;
    int to;
    Step step;
};

// 409 is a write the server can't take as it is (a UID it holds elsewhere, a calendar it
// refuses): sending it again would meet the same answer.
constexpr std::array answers{
    Answer{200, 299, Step::taken},   Answer{401, 401, Step::refused},
    Answer{404, 404, Step::deleted}, Answer{409, 409, Step::failed},
    Answer{412, 412, Step::changed}, Answer{429, 429, Step::busy},
    Answer{503, 503, Step::busy},
};

Step step_of(const DavClient::Reply &reply)
{
    // A request sent elsewhere went without the password: its 401 says nothing of it.
    if (reply.status == 401 && reply.foreign)
        return Step::failed;
    for (const Answer &answer : answers)
        if (reply.status >= answer.from && reply.status <= answer.to)
            return answer.step;
    return Step::failed;
}

// The text with every UID line naming `uid`; empty where it names none.
QByteArray with_uid(QByteArray ics, const QString &uid)
{
    const QByteArray line = "UID:" + uid.toUtf8();
    bool found = false;
    for (qsizetype at = ics.indexOf("\nUID:"); at >= 0; at = ics.indexOf("\nUID:", at + 1)) {
        qsizetype end = ics.indexOf('\n', at + 1);
        // Folded lines go on after a space or a tab.
        while (end >= 0 && end + 1 < ics.size() && (ics[end + 1] == ' ' || ics[end + 1] == '\t'))
            end = ics.indexOf('\n', end + 1);
        if (end < 0)
            return {};
        const qsizetype stop = ics[end - 1] == '\r' ? end - 1 : end;
        ics.replace(at + 1, stop - at - 1, line);
        found = true;
    }
    return found ? ics : QByteArray();
}

constexpr int most_tries = 3;
// While writing, the state is kept after this many answers, so that a kill repeats little.
constexpr int checkpoint_every = 50;

} // namespace

void SyncRun::written(Write write, const DavClient::Reply &reply)
{
    if (made_anew(write, reply))
        return;
    switch (step_of(reply)) {
    case Step::taken:
        if (write.comes_back)
            move_on(write);
        if (write.kind == Write::Kind::remove) {
            drop_entry(write.uid);
        } else if (reply.etag.isEmpty()) {
            // The server rewrote the item (RFC 4791 allows it): its text and ETag are read
            // before anything else is written on it.
            return read_back(std::move(write));
        } else {
            keep_entry(write.uid, {href_of(write), reply.etag, write.body, write.fields});
            state.reserved.remove(write.uid);
        }
        break;
    case Step::refused:
    case Step::busy:
        stop(reply);
        break;
    case Step::deleted:
        if (write.kind == Write::Kind::create)
            note_failure(failure_of(reply, write));
        else
            merge_deleted(std::move(write));
        break;
    case Step::changed:
        if (write.tries < most_tries)
            return refetch(std::move(write));
        note_failure(failure_of(reply, write));
        break;
    case Step::failed:
        note_failure(failure_of(reply, write));
        break;
    }
    if (++writing.unsaved >= checkpoint_every)
        checkpoint();
    write_next();
}

QString SyncRun::failure_of(const DavClient::Reply &reply, const Write &write)
{
    return reply.status ? SyncText::tr("The server answered %1 to a change of %2.")
                              .arg(QString::number(reply.status), quoted(write.fields.text))
                        : reply.error;
}

// The run's one kind of save before its end, the list first and then the state that describes
// it: before the uploads, and every so many answers, so that a run killed halfway repeats little.
void SyncRun::checkpoint(std::function<void(const QString &)> then)
{
    writing.unsaved = 0;
    if (!list_saved()) {
        writing.queue.clear();
        return;
    }
    state_changed = false;
    midway = true;
    save_state(state, std::move(then));
}

// Nothing more is sent; the writes that wait go out at the next sync, merged again then.
void SyncRun::stop(const DavClient::Reply &reply)
{
    writing.queue.clear();
    if (writing.stopped)
        return;
    if (step_of(reply) == Step::refused) {
        writing.stopped = Result{Ending::password_refused};
    } else {
        writing.stopped = Result{Ending::busy};
        writing.stopped->retry_after_s = reply.retry_after_s;
    }
}

void SyncRun::note_failure(const QString &failure)
{
    if (writing.failure.isEmpty())
        writing.failure = failure;
}

// What the server holds now, read back after a write answered without an ETag. Another device's
// change made in between is merged, never taken for what this side wrote.
void SyncRun::read_back(Write write)
{
    ++writing.in_flight;
    const QString href = href_of(write);
    client.get(url_of(href), [this, write, href](const DavClient::Reply &reply) mutable {
        --writing.in_flight;
        const Step step = step_of(reply);
        const std::optional<vtodo::Todo> todo =
            step == Step::taken ? vtodo::read(reply.body) : std::nullopt;
        state.reserved.remove(write.uid);
        if (step == Step::refused || step == Step::busy) {
            stop(reply);
            // Known without its ETag: the next listing shows it as changed and fetches it.
            keep_entry(write.uid, {href, {}, write.body, write.fields});
        } else if (todo && todo->uid == write.uid && !reply.etag.isEmpty()) {
            if (todo->fields == write.fields) {
                keep_entry(write.uid, {href, reply.etag, reply.body, todo->fields});
            } else {
                write.kind = Write::Kind::update;
                write.base = write.fields;
                write.server.href = href;
                merge_again(std::move(write), {href, reply.etag, reply.body, todo->fields});
            }
        } else {
            keep_entry(write.uid, {href, {}, write.body, write.fields});
        }
        write_next();
    });
}

// Someone else changed the item since it was read: fetch it and merge again, never resend.
void SyncRun::refetch(Write write)
{
    ++writing.in_flight;
    const QString href = href_of(write);
    client.get(url_of(href), [this, write, href](const DavClient::Reply &reply) {
        --writing.in_flight;
        const Step step = step_of(reply);
        const std::optional<vtodo::Todo> todo =
            step == Step::taken ? vtodo::read(reply.body) : std::nullopt;
        if (step == Step::refused || step == Step::busy) {
            stop(reply);
        } else if (step == Step::deleted) {
            if (write.kind == Write::Kind::create)
                writing.queue.push_back(write); // a create that met something since gone
            else
                merge_deleted(write);
        } else if (todo && todo->uid == write.uid && !reply.etag.isEmpty() &&
                   reply.etag == write.server.etag) {
            // Refused on a version that has not changed: the server does not match its own
            // ETag, and asking again would be refused again.
            note_failure(SyncText::tr("%1 can't be changed on the server: its entry there "
                                      "can't be edited safely.")
                             .arg(quoted(write.fields.text)));
        } else if (todo && todo->uid == write.uid) {
            merge_again(write, {href, reply.etag, reply.body, todo->fields});
        } else {
            note_failure(reply.status
                             ? SyncText::tr("The server answered %1 while fetching %2.")
                                   .arg(QString::number(reply.status), quoted(write.fields.text))
                             : reply.error);
        }
        write_next();
    });
}

// Deleted on the server since the listing: the same merge as a listing's 404. An item the list
// left as it was (or only moved) goes, as deletions from another device go, and can be taken
// back; an edited one is made again, with everything the server's last text held, under its UID.
void SyncRun::merge_deleted(Write write)
{
    if (write.kind == Write::Kind::remove)
        return drop_entry(write.uid);
    const int row = write.id ? list.row_of(*write.id) : -1;
    if (row < 0)
        return drop_entry(write.uid); // deleted here too, meanwhile
    const ItemRecord &record = list.items()[std::size_t(row)];
    const vtodo::Fields mine{record.text, record.checked, write.fields.order};
    const merge::ItemMerge merged = merge::merge_item(write.base, mine, std::nullopt);
    drop_entry(write.uid);
    if (merged.is == merge::ItemMerge::Is::gone) {
        const std::vector<PlacedItem> placed = list.remove({*write.id});
        list_changed();
        Q_EMIT deleted_there(placed);
        return;
    }
    Q_EMIT told(sync_texts::edit_beat_deletion(merged.fields.text));
    write.kind = Write::Kind::create;
    write.fields = merged.fields;
    write.tries = 0;
    state.reserved.insert(write.uid, write.fields.text);
    state_changed = true;
    writing.queue.push_back(std::move(write));
}

// The same merge as after a listing, for the one item, on the server's version now.
void SyncRun::merge_again(Write write, const ServerItem &now)
{
    // Our own earlier upload whose answer was lost: the server's copy is the base.
    const vtodo::Fields base = write.kind == Write::Kind::create ? now.fields : write.base;
    const std::optional<vtodo::Fields> mine =
        write.kind == Write::Kind::remove ? std::nullopt : std::optional(write.fields);
    const merge::ItemMerge merged = merge::merge_item(base, mine, now.fields);
    if (merged.is == merge::ItemMerge::Is::gone) {
        write.server = now;
        writing.queue.push_back(std::move(write));
        return;
    }
    if (merged.is == merge::ItemMerge::Is::revived) {
        Q_EMIT told(sync_texts::edit_beat_deletion(now.fields.text));
        const std::uint64_t id = list.add(now.fields.text, now.fields.done);
        linked.insert(id, write.uid);
        keep_entry(write.uid, now);
        list_changed();
        return;
    }
    if (merged.theirs_too) {
        Q_EMIT told(sync_texts::both_texts_kept(now.fields.text));
        const std::uint64_t copy = list.add(merged.theirs_too->text, merged.theirs_too->done);
        if (write.id && list.row_of(*write.id) >= 0)
            list.move_to_row(copy, std::size_t(list.row_of(*write.id)) + 1);
        Write extra;
        extra.kind = Write::Kind::create;
        extra.uid = new_uid();
        extra.id = copy;
        extra.fields = {merged.theirs_too->text, merged.theirs_too->done, write.fields.order + 1};
        linked.insert(copy, extra.uid);
        state.reserved.insert(extra.uid, extra.fields.text);
        writing.queue.push_back(std::move(extra));
        list_changed();
    }
    // The other side's change reaches the list, unless the user has changed that field since.
    if (write.id && list.row_of(*write.id) >= 0) {
        const ItemRecord &record = list.items()[std::size_t(list.row_of(*write.id))];
        const bool take_text =
            record.text == write.fields.text && merged.fields.text != record.text;
        const bool take_tick =
            record.checked == write.fields.done && merged.fields.done != record.checked;
        if (take_text)
            list.edit(*write.id, merged.fields.text);
        if (take_tick)
            list.set_checked(*write.id, merged.fields.done);
        if (take_text || take_tick)
            list_changed();
    }
    write.kind = Write::Kind::update;
    write.base = now.fields;
    write.fields = merged.fields;
    write.server = now;
    if (merged.fields == now.fields) {
        keep_entry(write.uid, now);
        state.reserved.remove(write.uid);
        return;
    }
    writing.queue.push_back(std::move(write));
}

// An item made again at its old place that the server does not take there (it keeps the UIDs of
// what it deleted, or holds something else at that href) goes up under a new UID, whole.
bool SyncRun::made_anew(Write &write, const DavClient::Reply &reply)
{
    const Step step = step_of(reply);
    if (write.kind != Write::Kind::create || write.server.href.isEmpty() || step == Step::taken ||
        step == Step::refused || step == Step::busy)
        return false;
    const QString uid = new_uid();
    state.reserved.remove(write.uid);
    state.reserved.insert(uid, write.fields.text);
    state_changed = true;
    if (write.id)
        linked.insert(*write.id, uid);
    write.uid = uid;
    write.server.href.clear();
    write.server.ics = with_uid(write.server.ics, uid);
    send(std::move(write));
    return true;
}
