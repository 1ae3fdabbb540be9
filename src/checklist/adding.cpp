#include "checklist/checklist_app.h"
#include "model/list_commands.h"
#include "rows/items_frame.h"
#include "rows/list_colours.h"
#include "storage/list_memory.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QUndoStack>

void ChecklistApp::add_click_entry()
{
    click_entry = new QLineEdit(items_frame);
    click_entry->setObjectName(QStringLiteral("click_entry"));
    click_entry->setAccessibleName(tr("New item"));
    list_colours::use_for(click_entry);
    items_frame->set_entry(click_entry);
    update_click_entry_position();
    connect(click_entry, &QLineEdit::returnPressed, this, &ChecklistApp::add_item);
    // Only what types into the field brings it into view; a key that types nothing (F5, the
    // menu's, an arrow) leaves the user reading where they were.
    connect(click_entry, &QLineEdit::textEdited, this,
            [this] { items_scroll->ensureWidgetVisible(click_entry); });

    // The entry field is the last row: after an add, stay at the bottom as the list grows, until
    // the user scrolls elsewhere.
    const QScrollBar *bar = items_scroll->verticalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, [this](int, int maximum) {
        if (follow_entry)
            items_scroll->verticalScrollBar()->setValue(maximum);
    });
    connect(bar, &QScrollBar::actionTriggered, this, [this] { follow_entry = false; });
    click_entry->setFocus();
}

// The entry field sits under the last row, which is the only row that is new.
void ChecklistApp::update_click_entry_position()
{
    items_frame->rows_changed(int(checklist.items().size()) - 1);
}

// A new item is to be seen, so it shows the whole list again if Find narrowed it, and its text
// is one to suggest later.
void ChecklistApp::create_item(const QString &text)
{
    clear_find();
    history->push(new AddItemCommand(checklist, text));
    update_click_entry_position();
    memory->remember({text});
}

void ChecklistApp::add_item()
{
    const QString text = click_entry->text();
    if (text.isEmpty()) {
        open_add_item_dialog();
        return;
    }
    follow_entry = true;
    create_item(text);
    save_items();
    // Without the field's typing to undo, Ctrl+Z there takes back the add.
    click_entry->setText(QString());
    click_entry->setFocus();
}
