#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Replaces the file at `path` with `bytes`, whole or not at all: a crash or a failed write at any
// point leaves the old file as it was. A symbolic link at `path` to a regular file keeps pointing
// to it, and that file is replaced; a link to anything else is itself replaced. Returns an empty
// string on success, otherwise the reason.
// `may_replace`, if given, is asked once the new file is on disk, just before it takes the name;
// if it says no, nothing is replaced, the result is empty and `*withheld` is set.
QString write_file_atomically(const QString &path, const QByteArray &bytes,
                              const std::function<bool()> &may_replace = {},
                              bool *withheld = nullptr);
// The same with the bytes made a piece at a time, so that a long text is never held whole:
// `pieces` puts the next piece into the empty array it is given, and returns false with the last.
QString write_file_atomically(const QString &path,
                              const std::function<bool(QByteArray &piece)> &pieces);

// Removes what a write to `path` that was killed half-way left beside the file.
void remove_interrupted_writes(const QString &path);
