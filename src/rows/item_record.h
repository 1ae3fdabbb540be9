#pragma once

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
