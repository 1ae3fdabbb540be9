#pragma once

#include "export/list_item.h"

#include <QByteArray>

#include <vector>

// The mailto: link, already percent-encoded: subject "Checklist", a body of the items joined by
// "<br>", ticked ones inside "<strike>" and "</strike>".
QByteArray mail_link(const std::vector<ListItem> &items);
