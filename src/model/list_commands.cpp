#include "model/list_commands.h"

#include <algorithm>

namespace {

QString text_of(const Checklist &list, std::uint64_t id)
{
    const int row = list.row_of(id);
    return row < 0 ? QString() : list.items()[std::size_t(row)].text;
}

} // namespace

QString quoted_item(const QString &text)
{
    constexpr qsizetype longest = 40;
    const QString shown = text.size() <= longest ? text : text.first(longest - 1) + u'\u2026';
    return u'\u201c' + shown + u'\u201d';
}

AddItemCommand::AddItemCommand(Checklist &list, const QString &text)
    : QUndoCommand(QStringLiteral("Add %1").arg(quoted_item(text)))
    , list(list)
    , text(text)
{
}

void AddItemCommand::redo()
{
    if (made)
        list.restore(std::move(taken));
    else
        made = list.add(text);
}

void AddItemCommand::undo()
{
    taken = list.remove({*made});
}

AddItemsCommand::AddItemsCommand(Checklist &list, std::vector<NewItem> items)
    : QUndoCommand(QStringLiteral("Add %1 items").arg(items.size()))
    , list(list)
    , items(std::move(items))
{
}

void AddItemsCommand::redo()
{
    if (!made.empty()) {
        list.restore(std::move(taken));
        return;
    }
    for (const NewItem &item : items)
        made.push_back(list.add(item.text, item.checked));
}

void AddItemsCommand::undo()
{
    taken = list.remove(made);
}

RemoveItemsCommand::RemoveItemsCommand(Checklist &list, std::vector<std::uint64_t> ids)
    : list(list)
    , ids(std::move(ids))
{
    const auto is_there = [&list](std::uint64_t id) { return list.row_of(id) >= 0; };
    const auto there = std::ranges::count_if(this->ids, is_there);
    if (there == 1)
        taken_what = quoted_item(text_of(list, *std::ranges::find_if(this->ids, is_there)));
    else if (there > 1)
        taken_what = QStringLiteral("%1 items").arg(there);
    setText(QStringLiteral("Delete %1").arg(taken_what));
}

void RemoveItemsCommand::redo()
{
    taken = list.remove(ids);
    // Nothing to take back where another writer deleted them first.
    if (taken_what.isEmpty())
        setObsolete(true);
}

void RemoveItemsCommand::undo()
{
    list.restore(std::move(taken));
}

SetCheckedCommand::SetCheckedCommand(Checklist &list, std::uint64_t id, bool checked)
    : QUndoCommand((checked ? QStringLiteral("Tick %1") : QStringLiteral("Untick %1"))
                       .arg(quoted_item(text_of(list, id))))
    , list(list)
    , id(id)
    , checked(checked)
{
}

void SetCheckedCommand::redo()
{
    list.set_checked(id, checked);
}

void SetCheckedCommand::undo()
{
    list.set_checked(id, !checked);
}

SetCheckedItemsCommand::SetCheckedItemsCommand(Checklist &list, std::vector<std::uint64_t> ids,
                                               bool checked)
    : QUndoCommand((checked ? QStringLiteral("Tick %1 items") : QStringLiteral("Untick %1 items"))
                       .arg(ids.size()))
    , list(list)
    , ids(std::move(ids))
    , checked(checked)
{
}

void SetCheckedItemsCommand::redo()
{
    for (const std::uint64_t id : ids)
        list.set_checked(id, checked);
}

void SetCheckedItemsCommand::undo()
{
    for (const std::uint64_t id : ids)
        list.set_checked(id, !checked);
}

EditCommand::EditCommand(Checklist &list, std::uint64_t id, const QString &text)
    : QUndoCommand(QStringLiteral("Edit %1").arg(quoted_item(text_of(list, id))))
    , list(list)
    , id(id)
    , old_text(text_of(list, id))
    , new_text(text)
{
}

void EditCommand::redo()
{
    list.edit(id, new_text);
}

void EditCommand::undo()
{
    list.edit(id, old_text);
}

MoveCommand::MoveCommand(Checklist &list, std::uint64_t id, std::size_t row)
    : QUndoCommand(QStringLiteral("Move %1").arg(quoted_item(text_of(list, id))))
    , list(list)
    , id(id)
    , row(row)
{
}

void MoveCommand::redo()
{
    if (from) {
        list.move(id, to);
    } else {
        from = list.move_to_row(id, row);
        to = list.place_of(id);
    }
}

void MoveCommand::undo()
{
    list.move(id, *from);
}
