#pragma once

#include <QString>

// The one name of a list file, however it is reached (a symbolic link to it or to a folder on
// its path, `..`, a relative path): the file that saves replace, or for one not made yet, its
// name in the real folder. A link to something that is not a file names itself, since saves
// replace the link rather than write through it.
QString real_list_path(const QString &list_file);

// Where this machine keeps something of one list file apart from it: a file in `folder` under the
// user's data folder, named by the list file's real path. What was kept under the name of the
// path as given, before links were followed, moves there.
QString per_list_path(const QString &list_file, const QString &folder,
                      const QString &suffix = QStringLiteral(".json"));
