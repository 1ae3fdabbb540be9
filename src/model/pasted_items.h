#pragma once

#include <QString>

#include <vector>

// An item to add, as the user typed or pasted it.
struct NewItem {
    QString text;
    bool checked = false;

    bool operator==(const NewItem &) const = default;
};

// The items of text pasted as a list: one per non-empty line, in order, without the bullet or the
// number it was written with ("-", "*", "•", "1.", "1)"); a box ("[ ]", "[x]", "[X]") gives an
// open or a ticked item, so that the list's own export lines come back as they went.
std::vector<NewItem> pasted_items(const QString &text);

// Whether pasting the text adds several items rather than typing one.
bool holds_many_items(const QString &text);
