/*
 * Builds and shows the list's context menu. build_menu makes the menu and its four row actions
 * once, on first use. show_menu clears and refills it on every opening: the row's actions first
 * when it was opened on a row, then the list's actions. contextMenuEvent takes the row from the
 * mouse position, or from the focused cell when opened by keyboard.
 */
#include "rows/items_frame.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

void ItemsFrame::build_menu()
{
    menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("context_menu"));
    const auto add = [this](const QString &text, const QKeySequence &keys, auto act) {
        auto *action = new QAction(text, this);
        action->setShortcut(keys);
        action->setShortcutVisibleInContextMenu(true);
        connect(action, &QAction::triggered, this, [this, act] {
            // The row is looked up again by id on trigger, so an item gone since the menu opened
            // makes the action do nothing.
            if (const int row = list.row_of(menu_item); row >= 0)
                act(row);
        });
        row_actions << action;
    };
    //: Menu entry: edit the item's text
    add(tr("Edit"), Qt::Key_F2, [this](int row) { start_edit(row); });
    add(tr("Move Up"), Qt::ALT | Qt::Key_Up, [this](int row) {
        // Skips rows out of view; shown_row gives -1 above the first shown row, so that row stays
        // put.
        if (const int to = shown_row(row, -1); to >= 0)
            move_row(menu_item, to);
    });
    add(tr("Move Down"), Qt::ALT | Qt::Key_Down, [this](int row) {
        // shown_row gives items.size() past the last shown row, which stops the move.
        if (const int to = shown_row(row, 1); to < int(items.size()))
            move_row(menu_item, to);
    });
    //: Menu entry: delete the item
    add(tr("Delete"), QKeySequence::Delete, [this](int) { Q_EMIT delete_clicked(menu_item); });
}

void ItemsFrame::contextMenuEvent(QContextMenuEvent *event)
{
    int row = -1;
    if (event->reason() == QContextMenuEvent::Mouse)
        row = row_at(event->pos().y());
    else if (const int focused = cell_of(QApplication::focusWidget()).first; focused >= 0)
        row = focused;
    show_menu(row, event->globalPos());
}

void ItemsFrame::show_menu(int row, QPoint global_pos)
{
    if (!menu)
        build_menu();
    menu->clear();
    // A row outside the list, such as a click below the last row, gets only the list's actions.
    if (row >= 0 && std::size_t(row) < items.size()) {
        menu_item = items[std::size_t(row)].id;
        // The indexes follow the order in build_menu: 1 is Move Up and 2 is Move Down.
        row_actions[1]->setEnabled(shown_row(row, -1) >= 0);
        row_actions[2]->setEnabled(shown_row(row, 1) < int(items.size()));
        menu->addActions(row_actions);
        menu->addSeparator();
    }
    for (QAction *action : list_actions) {
        if (action)
            menu->addAction(action);
        else
            menu->addSeparator();
    }
    Q_EMIT menu_opening();
    menu->exec(global_pos);
}
