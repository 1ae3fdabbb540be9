#pragma once

#include <QString>

// Where this machine keeps something of one list file apart from it: a file in `folder` under the
// user's data folder, named by the list file's absolute path.
QString per_list_path(const QString &list_file, const QString &folder);
