#pragma once

#include <QString>

// Holds an advisory lock on a folder, so that this program's processes take turns at the list
// file in it. The kernel drops the lock with the process, so a crash leaves nothing behind. Waits
// a little for another holder and then goes on without it rather than hang the window.
class FolderLock {
public:
    explicit FolderLock(const QString &folder);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    bool held() const { return locked; }

private:
    int fd = -1;
    bool locked = false;
};
