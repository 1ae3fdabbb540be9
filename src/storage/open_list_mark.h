#pragma once

#include <QString>

// Marks a list as open in a window of this program for as long as the mark lives, so that each of
// the program's processes can tell; the kernel drops the mark with the process, so a crash leaves
// no list marked.
class OpenListMark {
public:
    explicit OpenListMark(const QString &list_file);
    ~OpenListMark();
    OpenListMark(const OpenListMark &) = delete;
    OpenListMark &operator=(const OpenListMark &) = delete;

    // Whether a window of this program, in this process or another, has the list open.
    static bool is_open(const QString &list_file);

private:
    const QString list;
};
