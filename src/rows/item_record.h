#pragma once

#include <QString>

#include <cstdint>

class QLabel;
class QPushButton;

// One row of the list. The label is the only holder of the item's text.
struct ItemRecord {
    std::uint64_t index = 0;
    QLabel *label = nullptr;
    bool checked = false;
    QPushButton *trash_button = nullptr;
};

// A label shows at most a screenful of its item's text, because laying out a line of millions of
// characters takes minutes; the whole text stays with the label all the same.
void set_item_text(QLabel *label, const QString &text);
QString item_text(const QLabel *label);
