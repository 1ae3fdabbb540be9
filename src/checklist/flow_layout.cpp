#include "checklist/flow_layout.h"

#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

FlowLayout::FlowLayout(QWidget *parent)
    : QLayout(parent)
{
}

FlowLayout::~FlowLayout()
{
    qDeleteAll(items);
}

void FlowLayout::add_stretch()
{
    first_apart = items.size();
}

void FlowLayout::addItem(QLayoutItem *item)
{
    items << item;
}

int FlowLayout::count() const
{
    return int(items.size());
}

QLayoutItem *FlowLayout::itemAt(int index) const
{
    return items.value(index);
}

QLayoutItem *FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= items.size())
        return nullptr;
    if (index < first_apart)
        --first_apart;
    return items.takeAt(index);
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return lay_out(QRect(0, 0, width, 0), false);
}

// Narrow enough for the widest widget alone on its line.
QSize FlowLayout::minimumSize() const
{
    QSize size;
    for (const QLayoutItem *item : items)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size.grownBy(margins);
}

// All on one line.
QSize FlowLayout::sizeHint() const
{
    int width = 0, height = 0;
    for (const QLayoutItem *item : items) {
        const QSize hint = item->sizeHint();
        width += hint.width() + (width ? spacing() : 0);
        height = std::max(height, hint.height());
    }
    return QSize(width, height).grownBy(contentsMargins());
}

void FlowLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    lay_out(rect, true);
}

int FlowLayout::lay_out(const QRect &rect, bool apply) const
{
    const QRect room = rect.marginsRemoved(contentsMargins());
    const Qt::LayoutDirection direction =
        parentWidget() ? parentWidget()->layoutDirection() : Qt::LeftToRight;
    std::vector<std::pair<QLayoutItem *, QRect>> line;
    int y = room.top();
    int line_height = 0;
    // Puts the line in place, from the left as if every window read left to right, then mirrored.
    const auto end_line = [&] {
        const int shift = line.empty() ? 0 : room.right() - line.back().second.right();
        for (auto &[item, place] : line) {
            if (first_apart >= 0 && items.indexOf(item) >= first_apart)
                place.translate(shift, 0);
            if (apply)
                item->setGeometry(QStyle::visualRect(direction, room, place));
        }
        line.clear();
    };
    int x = room.left();
    for (QLayoutItem *item : items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        if (!line.empty() && x + hint.width() - 1 > room.right()) {
            end_line();
            x = room.left();
            y += line_height + spacing();
            line_height = 0;
        }
        line.emplace_back(item, QRect(QPoint(x, y), hint));
        x += hint.width() + spacing();
        line_height = std::max(line_height, hint.height());
    }
    end_line();
    return y + line_height - rect.y() + contentsMargins().bottom();
}
