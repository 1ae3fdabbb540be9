#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `bytes`, whole or not at all: a crash or a failed write at any
// point leaves the old file as it was. A symbolic link at `path` keeps pointing to the file,
// which is what gets replaced. Returns an empty string on success, otherwise the reason.
QString write_file_atomically(const QString &path, const QByteArray &bytes);

// Removes what a write to `path` that was killed half-way left beside the file.
void remove_interrupted_writes(const QString &path);
