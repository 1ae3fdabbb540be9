#pragma once

#include <QByteArray>
#include <QString>

#include <ctime>
#include <sys/types.h>

// What identifies one version of a file without reading it.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    timespec changed{};

    friend bool operator==(const FileStamp &a, const FileStamp &b);
};

// The stamp of the file a path names (through a link), or an empty stamp if there is none.
FileStamp stamp_of(const QString &path);

struct FileRead {
    enum class State {
        missing,     // no file by that name (or a link to nothing)
        read,        // a regular file, read whole into `bytes`
        not_regular, // a folder, device, pipe or socket, or a link to one: left alone
        too_large,   // a regular file larger than the cap: not read
        unreadable,  // a regular file that could not be opened or read
    };
    State state = State::missing;
    QByteArray bytes;
    QString what; // not_regular: what it is, as "a named pipe"; unreadable: the reason
    qint64 size = 0;
    FileStamp stamp; // of the version read
};

// Reads a list file without ever blocking or following it to anything but a regular file.
FileRead read_list_file(const QString &path, qint64 cap);
