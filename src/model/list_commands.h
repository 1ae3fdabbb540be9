#pragma once

#include "model/checklist.h"
#include "model/pasted_items.h"

#include <QUndoCommand>

#include <optional>

// The user's steps as undo knows them. Each names its items by id and works on the list as it
// is when it is undone or done again, so that what another writer added meanwhile stays.

QString quoted_item(const QString &text);

class AddItemCommand : public QUndoCommand {
public:
    AddItemCommand(Checklist &list, const QString &text);
    void redo() override;
    void undo() override;

private:
    Checklist &list;
    const QString text;
    std::optional<std::uint64_t> made;
    std::vector<PlacedItem> taken;
};

// Several items added as one step, as pasted.
class AddItemsCommand : public QUndoCommand {
public:
    AddItemsCommand(Checklist &list, std::vector<NewItem> items);
    void redo() override;
    void undo() override;

private:
    Checklist &list;
    const std::vector<NewItem> items;
    std::vector<std::uint64_t> made;
    std::vector<PlacedItem> taken;
};

class RemoveItemsCommand : public QUndoCommand {
public:
    RemoveItemsCommand(Checklist &list, std::vector<std::uint64_t> ids);
    void redo() override;
    void undo() override;
    // What the deletion takes, as the list is when it is made: how many items, and the one
    // item quoted ("“Milk”") where it is one.
    int count() const { return taken_count; }
    QString item() const { return taken_item; }

private:
    Checklist &list;
    const std::vector<std::uint64_t> ids;
    std::vector<PlacedItem> taken;
    int taken_count = 0;
    QString taken_item;
};

class SetCheckedCommand : public QUndoCommand {
public:
    SetCheckedCommand(Checklist &list, std::uint64_t id, bool checked);
    void redo() override;
    void undo() override;

private:
    Checklist &list;
    const std::uint64_t id;
    const bool checked;
};

// Several items ticked or unticked as one step; undone, each gets back the tick it had.
class SetCheckedItemsCommand : public QUndoCommand {
public:
    SetCheckedItemsCommand(Checklist &list, std::vector<std::uint64_t> ids, bool checked);
    void redo() override;
    void undo() override;

private:
    Checklist &list;
    const std::vector<std::uint64_t> ids;
    const bool checked;
};

class EditCommand : public QUndoCommand {
public:
    EditCommand(Checklist &list, std::uint64_t id, const QString &text);
    void redo() override;
    void undo() override;

private:
    Checklist &list;
    const std::uint64_t id;
    QString old_text;
    const QString new_text;
};

class MoveCommand : public QUndoCommand {
public:
    MoveCommand(Checklist &list, std::uint64_t id, std::size_t row);
    void redo() override;
    void undo() override;

private:
    Checklist &list;
    const std::uint64_t id;
    const std::size_t row;
    std::optional<Place> from;
    Place to;
};
