#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include <vector>

// What this machine remembers of one list file, never written into it: whether its checked items
// are hidden, and the texts entered in it before, for suggestions. Kept under the user's data
// folder, one file a list, named by the list file's real path.
// Written a moment after a change, and when it ends, so that adding an item costs no second
// write to disk.
class ListMemory : public QObject {
public:
    struct Text {
        QString text;
        int uses = 0;
    };

    static constexpr std::size_t most_texts = 1000;
    // Longer texts are no typing a suggestion would save; they are not kept.
    static constexpr qsizetype longest_text = 500;

    ListMemory(const QString &list_file, QObject *parent);
    ~ListMemory() override;

    bool hide_checked() const { return hiding; }
    void set_hide_checked(bool hide);
    // Earlier texts, most used first; among equals, the latest first.
    const std::vector<Text> &texts() const { return known; }
    // Counts a use of each text; the least used go once there are more than `most_texts`.
    void remember(const QStringList &texts);
    void forget_texts();

    // Where the memory of that list is kept.
    static QString path_for(const QString &list_file);

private:
    void save();

    const QString list;
    const QString path;
    QTimer later;
    bool hiding = false;
    std::vector<Text> known;
};
