#pragma once

#include "export/list_item.h"

#include <QStringList>

#include <vector>

// One line per item: "[X] " or "[ ] " and the item's text.
QStringList export_lines(const std::vector<ListItem> &items);

// The direction a line is laid out in: its item's, so that the mark starts the line on that side.
// A line whose item has no letters reads in the program's direction.
Qt::LayoutDirection line_direction(const QString &line);

// The name the user typed, with `suffix` added unless it already ends with it exactly.
QString with_suffix(const QString &name, const QString &suffix);
