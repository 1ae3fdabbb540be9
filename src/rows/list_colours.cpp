#include "rows/list_colours.h"

#include <QPalette>
#include <QWidget>

void list_colours::use_for(QWidget *widget)
{
    // Only the roles set here are fixed; the selection keeps the desktop's own pair of colours.
    QPalette palette;
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        palette.setColor(role, text);
    palette.setColor(QPalette::PlaceholderText, placeholder);
    palette.setColor(QPalette::Base, Qt::white);
    widget->setPalette(palette);
}
