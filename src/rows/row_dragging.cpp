#include "rows/items_frame.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>

#include <algorithm>

// Keeps the moved row's focus in view, as the list around it changed.
void ItemsFrame::move_row(std::uint64_t id, int row)
{
    Q_EMIT moved(id, row);
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        scroll->ensureWidgetVisible(focused);
}

// A row is dragged by its text: pressed, then moved further than a click wanders.
bool ItemsFrame::drag_event(const RowWidgets &widgets, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const QPoint at = mouse->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress) {
        // Among the matches of a Find, where a row lands next to rows out of view is a guess.
        if (mouse->button() != Qt::LeftButton || filtering())
            return false;
        pressed = widgets.id;
        press_point = at;
        return true;
    }
    if (!pressed)
        return false;
    if (type == QEvent::MouseButtonRelease) {
        if (mouse->button() != Qt::LeftButton)
            return false;
        end_drag(dragging);
        return true;
    }
    if (!(mouse->buttons() & Qt::LeftButton))
        return false;
    dragging =
        dragging || (at - press_point).manhattanLength() >= QApplication::startDragDistance();
    if (dragging)
        drag_to(mapFromGlobal(at));
    return true;
}

// Shows a line in the gap between the two rows nearest the mouse, where the row will land, and
// scrolls when the mouse nears the edge of the view.
void ItemsFrame::drag_to(QPoint at)
{
    if (!drop_line) {
        drop_line = new QWidget(this);
        drop_line->setObjectName(QStringLiteral("drop_line"));
        drop_line->setStyleSheet(QStringLiteral("background: #202020;"));
        setCursor(Qt::ClosedHandCursor);
    }
    scroll->ensureVisible(at.x(), at.y(), 0, 20);
    if (items.empty())
        return;
    const int row = std::clamp(row_at(at.y()), 0, int(items.size()) - 1);
    const int middle = (row_tops[std::size_t(row)] + row_tops[std::size_t(row) + 1]) / 2;
    drop_row = at.y() < middle ? row : row + 1;
    drop_line->setGeometry(0, row_tops[std::size_t(drop_row)] - 1, width(), 3);
    drop_line->raise();
    drop_line->show();
}

void ItemsFrame::end_drag(bool drop)
{
    const std::uint64_t id = *std::exchange(pressed, std::nullopt);
    dragging = false;
    unsetCursor();
    delete std::exchange(drop_line, nullptr);
    const int gap = std::exchange(drop_row, -1);
    const int from = list.row_of(id);
    if (!drop || from < 0 || gap < 0)
        return;
    // The gap counts the row itself, which leaves its place.
    const int to = gap > from ? gap - 1 : gap;
    if (to != from)
        move_row(id, to);
}
