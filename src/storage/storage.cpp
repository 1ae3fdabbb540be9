#include "checklist/checklist_app.h"
#include "rows/items_frame.h"
#include "storage/atomic_write.h"
#include "storage/checklist_file.h"

#include <QFile>
#include <QMessageBox>
#include <QTimer>

namespace {

const QString checklist_path = QStringLiteral("checklist.json");

QString free_backup_path()
{
    QString path = checklist_path + QStringLiteral(".bak");
    for (int n = 1; QFile::exists(path); ++n)
        path = checklist_path + QStringLiteral(".bak.%1").arg(n);
    return path;
}

} // namespace

void ChecklistApp::save_items()
{
    std::vector<QByteArray> members;
    members.reserve(items.size());
    for (ItemRecord &record : items) {
        if (record.stored.isEmpty() || record.stored_checked != record.checked) {
            record.stored =
                checklist_file::encode_member({record.index, record.text, record.checked});
            record.stored_checked = record.checked;
        }
        members.push_back(record.stored);
    }

    QString failure;
    if (!unreadable_original.isEmpty()) {
        // A damaged file's bytes are kept before anything replaces them.
        if (QFile::exists(backup_path))
            backup_path = free_backup_path();
        failure = write_file_atomically(backup_path, unreadable_original);
        if (failure.isEmpty())
            unreadable_original.clear();
        else
            failure = QStringLiteral("The copy %1 of the unreadable file could not be written: %2")
                          .arg(backup_path, failure);
    }
    if (failure.isEmpty())
        failure = write_file_atomically(checklist_path, checklist_file::join_members(members));
    if (!failure.isEmpty())
        QMessageBox::warning(root, QStringLiteral("Checklist Not Saved"),
                             QStringLiteral("The checklist could not be saved to %1.\n\n%2\n\n"
                                            "The change is shown but not kept; the next change "
                                            "will try to save again.")
                                 .arg(checklist_path, failure));
}

void ChecklistApp::load_items()
{
    remove_interrupted_writes(checklist_path);
    QFile file(checklist_path);
    if (file.exists()) {
        QByteArray bytes;
        QStringList problems;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            problems << QStringLiteral("The file could not be read: %1").arg(file.errorString());

        const checklist_file::Decoded decoded = checklist_file::decode(bytes);
        items.reserve(decoded.items.size());
        for (const checklist_file::LoadedItem &loaded : decoded.items)
            add_row(loaded.text, loaded.checked);
        item_counter = decoded.next_index;
        problems << decoded.problems;
        if (!problems.isEmpty() && !bytes.isEmpty()) {
            backup_path = free_backup_path();
            unreadable_original = bytes;
        }
        if (!problems.isEmpty())
            report_unreadable_file(problems);
    }
    items_frame->rows_changed(0);
}

void ChecklistApp::report_unreadable_file(const QStringList &problems)
{
    constexpr int shown = 10;
    QString text = QStringLiteral("Part of %1 could not be read:\n").arg(checklist_path);
    for (const QString &problem : problems.first(std::min<qsizetype>(shown, problems.size())))
        text += QStringLiteral("\n\u2022 ") + problem;
    if (problems.size() > shown)
        text += QStringLiteral("\n\u2022 \u2026 and %1 more.").arg(problems.size() - shown);
    text += QStringLiteral("\n\nThe items that could be read are shown.");
    if (!unreadable_original.isEmpty())
        text += QStringLiteral(" Before the list is next saved, the original file is kept as %1.")
                    .arg(backup_path);
    // Shown once the window is up, so that the user sees the list the message talks about.
    QTimer::singleShot(0, root, [root = root, text] {
        QMessageBox::warning(root, QStringLiteral("Checklist Partly Read"), text);
    });
}
