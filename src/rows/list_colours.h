#pragma once

#include <QColor>

class QWidget;

// The main window keeps its own light colours (the yellow list, the grey entry field, the pale
// notice strip) on every desktop, so what is written on them can't take the desktop's text
// colours, which are light on a dark desktop.
namespace list_colours {

inline const QColor text(0, 0, 0);
// Over 4.5 : 1 on the entry field's grey, the darkest of those backgrounds.
inline const QColor placeholder(0x59, 0x59, 0x59);

// Gives a widget drawn on those backgrounds text colours chosen for them.
void use_for(QWidget *widget);

} // namespace list_colours
