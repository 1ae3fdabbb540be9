#pragma once

#include <QString>

// Holds an advisory lock on a folder, so that this program's processes take turns at the list
// file in it. The kernel drops the lock with the process, so a crash leaves nothing behind. Waits
// up to two seconds for another holder, which holds it for a save's few milliseconds; a writer
// that could not take it writes nothing.
class FolderLock {
public:
    explicit FolderLock(const QString &folder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool held() const { return failure.isEmpty(); }
    // Why it is not held, as a sentence naming the folder; empty while it is.
    const QString &why_not() const { return failure; }

private:
    int fd = -1;
    QString failure;
};
