#pragma once

#include <QString>

#include <utility>
#include <vector>

class QWidget;

// A small window that lists every key of the program, with what it does.
void show_keys_window(QWidget *parent, const std::vector<std::pair<QString, QString>> &keys);
