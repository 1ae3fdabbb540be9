#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The lists last opened on this computer, latest first, kept with the program's settings and
// never in a list file.
namespace recent_lists {

constexpr qsizetype most = 10;

// Puts the list first; lists whose files are gone drop out, and the oldest beyond `most`.
void remember(const QString &list_file);
// Those whose files are there, each once, by the real path of its file.
QStringList existing();
void clear();

// What names each list in a menu: its file name, led by the end of its folder's path where two
// share a name.
struct Label {
    QString name;
    QString folder; // empty where the name alone tells the list apart
};
std::vector<Label> labels(const QStringList &paths);

} // namespace recent_lists
