#include "checklist/checklist_app.h"
#include "checklist/keys_window.h"
#include "checklist/notice_bar.h"
#include "rows/items_frame.h"
#include "storage/list_memory.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QUndoStack>

// The keys are actions of the window, so that they work wherever the focus is in it and the
// list's context menu shows them; each follows the desktop's convention where Qt knows one.
void ChecklistApp::build_actions()
{
    history = new QUndoStack(this);
    // A step taken or undone makes the last deletion's Undo button mean something else.
    connect(history, &QUndoStack::indexChanged, notice_bar, &NoticeBar::withdraw_brief);

    undo_action = add_action(tr("Undo"), QKeySequence::keyBindings(QKeySequence::Undo));
    QList<QKeySequence> redo_keys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!redo_keys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)))
        redo_keys << QKeySequence(Qt::CTRL | Qt::Key_Y);
    redo_action = add_action(tr("Redo"), redo_keys);
    connect(undo_action, &QAction::triggered, this, &ChecklistApp::undo);
    connect(redo_action, &QAction::triggered, this, &ChecklistApp::redo);
    const auto follow = [](QAction *action, const QString &verb, const QString &verb_step) {
        return [action, verb, verb_step](const QString &step) {
            action->setText(step.isEmpty() ? verb : verb_step.arg(step));
        };
    };
    connect(history, &QUndoStack::canUndoChanged, undo_action, &QAction::setEnabled);
    connect(history, &QUndoStack::canRedoChanged, redo_action, &QAction::setEnabled);
    //: Menu entry; %1 is the step, such as Add “Milk”
    const QString undo_step = tr("Undo %1");
    //: Menu entry; %1 is the step, such as Add “Milk”
    const QString redo_step = tr("Redo %1");
    connect(history, &QUndoStack::undoTextChanged, this,
            follow(undo_action, tr("Undo"), undo_step));
    connect(history, &QUndoStack::redoTextChanged, this,
            follow(redo_action, tr("Redo"), redo_step));
    undo_action->setEnabled(false);
    redo_action->setEnabled(false);

    uncheck_all_action = add_action(tr("Uncheck All"), {});
    connect(uncheck_all_action, &QAction::triggered, this, &ChecklistApp::uncheck_all);
    delete_checked_action = add_action(tr("Delete Checked"), {});
    connect(delete_checked_action, &QAction::triggered, this, &ChecklistApp::delete_checked);
    connect(items_frame, &ItemsFrame::menu_opening, this, &ChecklistApp::update_list_actions);
    hide_checked_action = add_action(tr("Hide Checked"), {QKeySequence(Qt::CTRL | Qt::Key_H)});
    hide_checked_action->setCheckable(true);
    connect(hide_checked_action, &QAction::toggled, this, [this](bool hide) {
        items_frame->set_hide_checked(hide);
        memory->set_hide_checked(hide);
    });
    hide_checked_action->setChecked(memory->hide_checked());
    find_action = add_action(tr("Find\u2026"), QKeySequence::keyBindings(QKeySequence::Find));
    connect(find_action, &QAction::triggered, this, &ChecklistApp::open_find);
    forget_suggestions_action = add_action(tr("Forget Suggestions"), {});
    connect(forget_suggestions_action, &QAction::triggered, this,
            &ChecklistApp::forget_suggestions);
    copy_list_action = add_action(tr("Copy List"), {});
    connect(copy_list_action, &QAction::triggered, this, &ChecklistApp::copy_list);
    print_action = add_action(tr("Print\u2026"), QKeySequence::keyBindings(QKeySequence::Print));
    connect(print_action, &QAction::triggered, this, &ChecklistApp::print_list);
    open_list_action =
        add_action(tr("Open List\u2026"), QKeySequence::keyBindings(QKeySequence::Open));
    connect(open_list_action, &QAction::triggered, this, &ChecklistApp::open_list);
    new_from_this_action = add_action(tr("New List from This\u2026"), {});
    connect(new_from_this_action, &QAction::triggered, this, &ChecklistApp::new_list_from_this);
    build_recent_menu();
    build_zoom_actions();
    items_frame->set_list_actions({undo_action,
                                   redo_action,
                                   nullptr,
                                   uncheck_all_action,
                                   delete_checked_action,
                                   hide_checked_action,
                                   nullptr,
                                   find_action,
                                   copy_list_action,
                                   print_action,
                                   nullptr,
                                   zoom_in_action,
                                   zoom_out_action,
                                   actual_size_action,
                                   nullptr,
                                   open_list_action,
                                   open_recent_action,
                                   new_from_this_action,
                                   forget_suggestions_action,
                                   nullptr,
                                   sync_with_server_action,
                                   sync_now_action,
                                   stop_syncing_action});

    // The menu key and Shift+F10 open the list's menu wherever the focus is, the entry field
    // included: its own text menu stays on a right-click, and its keys (Ctrl+X, Ctrl+V) work.
    menu_action = add_action(tr("Open the list's menu"),
                             {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    connect(menu_action, &QAction::triggered, this, [this] {
        const QWidget *focused = root->focusWidget() ? root->focusWidget() : root;
        items_frame->show_menu(items_frame->cell_of(focused).first,
                               focused->mapToGlobal(focused->rect().center()));
    });

    // Ctrl+N, and Ctrl+L as in a browser's address bar, go to the field for a new item.
    to_entry_action =
        add_action(tr("Go to the new-item field"),
                   {QKeySequence(QKeySequence::New), QKeySequence(Qt::CTRL | Qt::Key_L)});
    connect(to_entry_action, &QAction::triggered, this, [this] {
        click_entry->setFocus(Qt::ShortcutFocusReason);
        items_scroll->ensureWidgetVisible(click_entry);
    });
    QList<QKeySequence> help_keys = QKeySequence::keyBindings(QKeySequence::HelpContents);
    help_keys << QKeySequence(Qt::CTRL | Qt::Key_Question);
    //: Menu entry and window title: the list of keyboard keys and what each does
    keys_action = add_action(tr("Keys"), help_keys);
    connect(keys_action, &QAction::triggered, this, &ChecklistApp::show_keys);
    click_entry->installEventFilter(this);
}

QAction *ChecklistApp::add_action(const QString &text, const QList<QKeySequence> &keys)
{
    auto *action = new QAction(text, root);
    action->setShortcuts(keys);
    action->setShortcutVisibleInContextMenu(true);
    root->addAction(action);
    return action;
}

void ChecklistApp::undo()
{
    step_through_history(true);
}

void ChecklistApp::redo()
{
    step_through_history(false);
}

// Takes a step back or forward, shows and saves the list as it left it, and says what was undone
// or done again; the notice is also what a screen reader announces.
void ChecklistApp::step_through_history(bool back)
{
    if (back ? !history->canUndo() : !history->canRedo())
        return;
    const QString step = back ? history->undoText() : history->redoText();
    if (back)
        history->undo();
    else
        history->redo();
    items_frame->list_replaced();
    save_items();
    notice_bar->flash(
        //: Notice; %1 is the step, such as Add “Milk”
        (back ? tr("Undone: %1.") : tr("Done again: %1.")).arg(step),
        back ? tr("Redo") : tr("Undo"), [this, back] { step_through_history(!back); });
}

// Says what a step just did, and offers to take it back.
void ChecklistApp::tell_done(const QString &text)
{
    notice_bar->flash(text, tr("Undo"), [this] { undo(); });
}

void ChecklistApp::show_keys()
{
    // Only keys a PC keyboard has: the desktop's conventions add some of other keyboards (F14 for
    // Undo, F18 for Paste) that would only puzzle.
    const auto keys = [](const QList<QKeySequence> &sequences) {
        QStringList texts;
        for (const QKeySequence &keys : sequences) {
            const Qt::Key key = keys[0].key();
            if (key <= Qt::Key_PageDown || (key >= Qt::Key_F1 && key <= Qt::Key_F12) ||
                key == Qt::Key_Menu)
                texts << keys.toString(QKeySequence::NativeText);
        }
        // Key names read left to right in every language, as on the keys themselves.
        return QChar(0x2066) + texts.join(QStringLiteral(", ")) + QChar(0x2069);
    };
    const auto native = [&keys](std::initializer_list<QKeySequence> sequences) {
        return keys(QList<QKeySequence>(sequences));
    };
    show_keys_window(
        root,
        {
            {native({QKeySequence(Qt::Key_Return)}),
             tr("Add the item typed in the new-item field; keep an edited text")},
            {native({QKeySequence(Qt::Key_Escape)}), tr("Leave an edited text as it was")},
            {keys(to_entry_action->shortcuts()), tr("Go to the new-item field")},
            {native({QKeySequence(Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Tab)}),
             tr("Go to the next or the previous control")},
            {native({QKeySequence(Qt::Key_Space)}), tr("Tick or untick the item")},
            {native({QKeySequence(Qt::Key_F2)}), tr("Edit the item's text (or double-click it)")},
            {native({QKeySequence(Qt::ALT | Qt::Key_Up), QKeySequence(Qt::ALT | Qt::Key_Down)}),
             tr("Move the item up or down (also by dragging its text)")},
            {keys(QKeySequence::keyBindings(QKeySequence::Delete)), tr("Delete the item")},
            {keys(menu_action->shortcuts()),
             tr("Open the list's menu; on a row, the item's entries come first")},
            {keys(undo_action->shortcuts()), tr("Undo the last change")},
            {keys(redo_action->shortcuts()), tr("Do it again")},
            {keys(print_action->shortcuts()), tr("Print the list")},
            {keys(find_action->shortcuts()), tr("Find items; Escape clears, then closes")},
            {keys(hide_checked_action->shortcuts()), tr("Hide checked items, or show them again")},
            {keys(open_list_action->shortcuts()), tr("Open another list file in a new window")},
            {keys(menu_action->shortcuts()),
             tr("In the list's menu, Open Recent opens a list opened lately, and New List from "
                "This\u2026 starts a new list from this one, every item unticked")},
            {keys(zoom_in_action->shortcuts()), tr("Make the window's text larger")},
            {keys(zoom_out_action->shortcuts()), tr("Make the window's text smaller")},
            {keys(actual_size_action->shortcuts()), tr("Give the window's text its actual size")},
            {keys(sync_with_server_action->shortcuts()),
             tr("Link the list to a task list on a server, or change the link")},
            {keys(sync_now_action->shortcuts()),
             //: "task list": the list on the CalDAV server that this list is linked to
             tr("Sync with the task list now, once linked")},
            {keys(QKeySequence::keyBindings(QKeySequence::Paste)),
             tr("Paste; each line pasted adds an item")},
            {keys(keys_action->shortcuts()), tr("Show these keys")},
        });
}
