#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QCommandLineParser;

// What the program does to a list from a terminal, without a window or a display: --add puts
// items at its end, --print writes it as Copy List does.
void describe_list_commands(QCommandLineParser &parser);

// Runs --add and --print when the arguments hold one; returns the exit status then, and nothing
// when the window is wanted.
std::optional<int> run_list_command(int argc, char *argv[]);

// Adds items to the end of the list in `file` through the same safe save as the window: read
// again under the folder's lock, another writer's changes kept. Returns an empty string on
// success, otherwise what went wrong; the file is then as it was.
QString add_to_list(const QString &file, const QStringList &texts);
// The list in `file` as export lines, one a line with control characters escaped, or what went
// wrong in `failure`: a missing file is an error here.
QByteArray list_as_lines(const QString &file, QString &failure);
