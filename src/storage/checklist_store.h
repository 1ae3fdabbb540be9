#pragma once

#include "model/checklist.h"
#include "storage/checklist_file.h"

#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <vector>

class QFileSystemWatcher;
class QTimer;
struct FileRead;

// Keeps a list and its file (`checklist.json` in the working folder unless told) the same: reads it
// at start, writes every change, and follows what other writers (a second window, an editor, a sync
// tool) do to it. A save first reads the file again; if someone else changed it, the list takes
// their version and the unsaved changes are made again on top, so nobody's items are lost.
class ChecklistStore : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 default_cap = qint64(1) << 30;

    explicit ChecklistStore(Checklist &list, const QString &path = QStringLiteral("checklist.json"),
                            QObject *parent = nullptr);

    const QString &file_name() const { return path; }

    // Reads the file into the list, once, at start; says through `told` what went wrong.
    void load();
    // Writes the list. Returns an empty string on success, otherwise the reason; the unsaved
    // changes are then kept for the next save.
    QString save();
    // Shows the file's list if another writer changed it.
    void reload();
    // Follows the file and the folder from now on: reloads shortly after a change and looks for
    // conflict copies that sync tools leave beside the list.
    void watch();

    // What a conflict copy beside the list holds that the list lacks now: items, and ticks on
    // items the list has unticked.
    struct CopyGap {
        std::vector<checklist_file::LoadedItem> items;
        std::vector<std::uint64_t> ticks; // ids of the list's items
    };
    CopyGap gap_to(const QString &copy_name) const;

    // Files larger than this are not lists; moved aside rather than read.
    void set_cap(qint64 bytes) { cap = bytes; }
    // Runs between a save's last look at the file and its rename, where a test lands a write.
    void set_before_replace(std::function<void()> hook) { before_replace = std::move(hook); }

Q_SIGNALS:
    void list_replaced();
    void told(const QString &title, const QString &text);
    void conflict_copy_found(const QString &name, std::size_t items, std::size_t ticks);

private:
    enum class Aside { none, copy, move };
    enum class Reading { at_start, reload, save };

    bool take(const FileRead &read, Reading reading);
    void tell_once(const QString &key, const QString &title, const QString &text);
    QString report_problems(const QStringList &problems) const;
    QByteArray encode_list();
    void keep_aside(Aside how, const QByteArray &bytes = {});
    QString put_aside();
    void scan_conflict_copies();

    Checklist &list;
    const QString path;
    const QString folder;
    qint64 cap = default_cap;
    std::function<void()> before_replace;

    // The file as this list last read or wrote it, by size and two 64-bit hashes; a save that
    // finds anything else merges. Hashing 100,000 items takes under a millisecond, and keeping
    // the bytes themselves took 8 MB.
    struct Fingerprint {
        qsizetype size = -1;
        std::size_t hashes[2] = {};

        explicit Fingerprint(const QByteArray &bytes = {}, bool exists = false);
        bool operator==(const Fingerprint &) const = default;
    };
    Fingerprint known;
    // A damaged file that is not read as a whole is kept before anything replaces it.
    Aside aside = Aside::none;
    QByteArray original;
    QString backup_path;
    QString last_told;
    // A file that reads badly once may be half-written; it counts when it reads the same twice.
    QByteArray doubtful;

    QFileSystemWatcher *watcher = nullptr;
    QTimer *settle = nullptr;
    QSet<QString> copies_seen;
};
