#pragma once

#include <QString>

// An item as the mail link and the exports see it.
struct ListItem {
    QString text;
    bool checked = false;
};
