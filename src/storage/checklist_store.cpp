#include "storage/checklist_store.h"
#include "storage/atomic_write.h"
#include "storage/file_reading.h"
#include "storage/folder_lock.h"
#include "storage/per_list_path.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHash>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// Editors and sync tools write in several steps; the file is read once they have settled.
constexpr int settle_ms = 200;
// How often a save reads again when other writers keep changing the file under it.
constexpr int save_attempts = 10;

// The names sync tools give their conflicting copies of the file.
QStringList conflict_copy_patterns(const QFileInfo &file)
{
    const QString base = file.completeBaseName();
    const QString suffix = file.suffix().isEmpty() ? QString() : u'.' + file.suffix();
    return {base + QStringLiteral(".sync-conflict-*") + suffix,
            base + QStringLiteral(" (*conflicted copy*)") + suffix};
}

QString free_backup_path(const QString &path)
{
    QString backup = path + QStringLiteral(".bak");
    for (int n = 1; QFileInfo::exists(backup) || QFileInfo(backup).isSymLink(); ++n)
        backup = path + QStringLiteral(".bak.%1").arg(n);
    return backup;
}

std::vector<ItemRecord> records_of(checklist_file::Decoded &decoded)
{
    std::vector<ItemRecord> records(decoded.items.size());
    for (std::size_t at = 0; at < records.size(); ++at) {
        records[at].text = std::move(decoded.items[at].text);
        records[at].checked = decoded.items[at].checked;
        records[at].stored_name = decoded.names[at];
    }
    return records;
}

} // namespace

ChecklistStore::Fingerprint::Fingerprint(const QByteArray &bytes, bool exists)
    : size(exists ? bytes.size() : -1)
    , hashes{qHash(QByteArrayView(bytes), 0x9e3779b97f4a7c15),
             qHash(QByteArrayView(bytes), 0x2545f4914f6cdd1d)}
{
}

ChecklistStore::ChecklistStore(Checklist &list, const QString &path, QObject *parent)
    : QObject(parent)
    , list(list)
    , path(path)
    , folder(QFileInfo(real_list_path(path)).absolutePath())
{
}

void ChecklistStore::load()
{
    // Under the lock, since what looks like a killed save may be another window's save under way.
    const FolderLock lock(folder);
    if (lock.held())
        remove_interrupted_writes(path);
    take(read_list_file(path, cap), Reading::at_start);
}

// Makes the list show what was read. Returns whether the list changed.
bool ChecklistStore::take(const FileRead &read, Reading reading)
{
    const bool at_start = reading == Reading::at_start;
    const QString shown =
        at_start ? tr("The list starts empty.") : tr("The list is shown as it was.");
    switch (read.state) {
    case FileRead::State::missing:
        // Deleted by someone else: the next change writes the list back.
        return false;
    case FileRead::State::not_regular:
        tell_once(QStringLiteral("not regular ") + read.what, tr("Checklist Not Read"),
                  //: %1 is the list file's path, %2 what it is instead, such as "a folder" or
                  //: "a link to a folder"
                  tr("%1 is %2, not a checklist file, so it was left alone.\n\n%3 The next "
                     "change replaces %1 with a regular file that holds the list.")
                      .arg(path, read.what, shown));
        return false;
    case FileRead::State::too_large:
        keep_aside(Aside::move);
        tell_once(QStringLiteral("too large"), tr("Checklist Not Read"),
                  tr("%1 is %L2 MB, more than a checklist file can be, so it was not read.\n\n%3 "
                     "Before the list is next saved, the file is moved to %4.")
                      .arg(path)
                      .arg(read.size >> 20)
                      .arg(shown, backup_path));
        return false;
    case FileRead::State::unreadable:
        keep_aside(Aside::move);
        tell_once(QStringLiteral("unreadable ") + read.what, tr("Checklist Partly Read"),
                  report_problems({tr("The file could not be read: %1").arg(read.what)}));
        return false;
    case FileRead::State::read:
        break;
    }
    if (Fingerprint(read.bytes, true) == known)
        return false;
    checklist_file::Decoded decoded = checklist_file::decode(read.bytes);
    if (reading == Reading::reload && !decoded.problems.isEmpty() && read.bytes != doubtful) {
        doubtful = read.bytes;
        if (settle)
            settle->start();
        return false;
    }
    doubtful.clear();
    known = Fingerprint(read.bytes, true);
    bool changed = true;
    if (at_start)
        list.load(records_of(decoded), decoded.next_index);
    else
        changed = list.rebase(records_of(decoded), decoded.next_index);
    if (decoded.problems.isEmpty()) {
        last_told.clear();
    } else {
        if (!read.bytes.isEmpty())
            keep_aside(Aside::copy, read.bytes);
        tell_once(QString::number(qHash(read.bytes)), tr("Checklist Partly Read"),
                  report_problems(decoded.problems));
    }
    return changed;
}

void ChecklistStore::tell_once(const QString &key, const QString &title, const QString &text)
{
    if (key == last_told)
        return;
    last_told = key;
    Q_EMIT told(title, text);
}

QString ChecklistStore::report_problems(const QStringList &problems) const
{
    constexpr int shown = 10;
    QString text = tr("Part of %1 could not be read:\n").arg(path);
    for (const QString &problem : problems.first(std::min<qsizetype>(shown, problems.size())))
        text += QStringLiteral("\n\u2022 ") + problem;
    if (problems.size() > shown)
        text += tr("\n\u2022 \u2026 and %Ln more.", nullptr, int(problems.size() - shown));
    text += tr("\n\nThe items that could be read are shown.");
    if (aside == Aside::copy)
        text +=
            tr(" Before the list is next saved, the original file is kept as %1.").arg(backup_path);
    else if (aside == Aside::move)
        text += tr(" Before the list is next saved, the file is moved to %1.").arg(backup_path);
    return text;
}

void ChecklistStore::keep_aside(Aside how, const QByteArray &bytes)
{
    if (aside == Aside::none)
        backup_path = free_backup_path(path);
    aside = how;
    original = bytes;
}

QString ChecklistStore::put_aside()
{
    if (QFileInfo::exists(backup_path) || QFileInfo(backup_path).isSymLink())
        backup_path = free_backup_path(path);
    if (aside == Aside::copy) {
        if (const QString failure = write_file_atomically(backup_path, original);
            !failure.isEmpty())
            return tr("The copy %1 of the unreadable file could not be written: %2")
                .arg(backup_path, failure);
    } else if (std::rename(QFile::encodeName(path).constData(),
                           QFile::encodeName(backup_path).constData()) != 0 &&
               errno != ENOENT) {
        return tr("%1 could not be moved to %2: %3")
            .arg(path, backup_path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    aside = Aside::none;
    original.clear();
    return {};
}

// Only the items whose text or tick changed since the last save are encoded again; those that
// only got a new index keep their member under the new name.
QByteArray ChecklistStore::encode_list()
{
    std::vector<QByteArray> members;
    members.reserve(list.items().size());
    for (ItemRecord &record : list.items()) {
        if (record.stored.isEmpty() || record.stored_checked != record.checked) {
            record.stored =
                checklist_file::encode_member({record.index, record.text, record.checked});
            record.stored_checked = record.checked;
        } else if (record.stored_index != record.index) {
            record.stored = checklist_file::renamed_member(record.stored, record.index);
        }
        record.stored_index = record.index;
        members.push_back(record.stored);
    }
    return checklist_file::join_members(members);
}

QString ChecklistStore::save()
{
    if (!QFileInfo(folder).isDir())
        return tr("The folder that held it, %1, is gone.").arg(folder);
    const FolderLock lock(folder);
    if (!lock.held())
        return lock.why_not();
    for (int attempt = 0; attempt < save_attempts; ++attempt) {
        const FileRead read = read_list_file(path, cap);
        if (read.state == FileRead::State::not_regular) {
            // Replaced only once the user has been told what it is.
            const QString key = QStringLiteral("not regular ") + read.what;
            if (last_told != key) {
                last_told = key;
                //: %1 is the list file's path, %2 what it is instead, such as "a folder" or
                //: "a link to a folder"
                return tr("%1 is %2, not a checklist file, so it was left alone. The next "
                          "change replaces it with a regular file.")
                    .arg(path, read.what);
            }
        } else if (take(read, Reading::save)) {
            Q_EMIT list_replaced();
        }
        FileStamp expected = read.stamp;
        if (aside != Aside::none) {
            const Aside how = aside;
            if (const QString failure = put_aside(); !failure.isEmpty())
                return failure;
            if (how == Aside::move)
                expected = {};
        }

        const QByteArray bytes = encode_list();
        bool withheld = false;
        const QString failure = write_file_atomically(
            path, bytes,
            [&] {
                if (before_replace)
                    before_replace();
                return stamp_of(path) == expected;
            },
            &withheld);
        if (!failure.isEmpty())
            return failure;
        if (withheld)
            continue;
        list.mark_saved();
        known = Fingerprint(bytes, true);
        return {};
    }
    return tr("Other programs kept changing %1 while it was saved.").arg(path);
}

void ChecklistStore::reload()
{
    if (take(read_list_file(path, cap), Reading::reload))
        Q_EMIT list_replaced();
}

void ChecklistStore::watch()
{
    watcher = new QFileSystemWatcher(this);
    settle = new QTimer(this);
    settle->setSingleShot(true);
    settle->setInterval(settle_ms);
    const QString file = QFileInfo(path).absoluteFilePath();
    const auto follow_file = [this, file] {
        if (QFileInfo::exists(file) && !watcher->files().contains(file))
            watcher->addPath(file);
    };
    watcher->addPath(folder);
    follow_file();
    connect(watcher, &QFileSystemWatcher::directoryChanged, settle, qOverload<>(&QTimer::start));
    connect(watcher, &QFileSystemWatcher::fileChanged, settle, qOverload<>(&QTimer::start));
    connect(settle, &QTimer::timeout, this, [this, follow_file] {
        // A file renamed over the list is a new file to the watcher.
        follow_file();
        reload();
        scan_conflict_copies();
    });
    QTimer::singleShot(0, this, &ChecklistStore::scan_conflict_copies);
}

// Tells of each conflict copy once, with what of it the list lacks; the copy itself is the sync
// tool's and is never changed.
void ChecklistStore::scan_conflict_copies()
{
    for (const QString &name : QDir(folder).entryList(conflict_copy_patterns(QFileInfo(path)),
                                                      QDir::Files | QDir::Hidden)) {
        if (copies_seen.contains(name))
            continue;
        copies_seen.insert(name);
        const CopyGap gap = gap_to(name);
        if (!gap.items.empty() || !gap.ticks.empty())
            Q_EMIT conflict_copy_found(name, gap.items.size(), gap.ticks.size());
    }
}

ChecklistStore::CopyGap ChecklistStore::gap_to(const QString &copy_name) const
{
    const FileRead read = read_list_file(QDir(folder).filePath(copy_name), cap);
    if (read.state != FileRead::State::read)
        return {};
    // The same text in the same order is the same item.
    struct SameText {
        std::vector<const ItemRecord *> records;
        std::size_t next = 0;
    };
    QHash<QString, SameText> by_text;
    for (const ItemRecord &record : list.items())
        by_text[record.text].records.push_back(&record);
    CopyGap gap;
    for (checklist_file::LoadedItem &item : checklist_file::decode(read.bytes).items) {
        SameText &same = by_text[item.text];
        if (same.next == same.records.size()) {
            gap.items.push_back(std::move(item));
            continue;
        }
        const ItemRecord *record = same.records[same.next++];
        if (item.checked && !record->checked)
            gap.ticks.push_back(record->id);
    }
    return gap;
}
