#include "model/list_commands.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The steps are named as undo's menu entries and notices show them: "Undo Add “Milk”".
QString step_text(const char *text, const QString &item)
{
    return QCoreApplication::translate("ListCommands", text).arg(quoted_item(item));
}

QString steps_text(const char *text, std::size_t count)
{
    return QCoreApplication::translate("ListCommands", text, nullptr, int(count));
}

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
    //: An item's text quoted in a notice or menu entry; use the language's quotation marks
    return QCoreApplication::translate("ListCommands", "\u201c%1\u201d").arg(shown);
}

AddItemCommand::AddItemCommand(Checklist &list, const QString &text)
    //: An undo step; %1 is a quoted item, such as “Milk”
    : QUndoCommand(step_text(QT_TRANSLATE_NOOP("ListCommands", "Add %1"), text))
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
    : QUndoCommand(steps_text(QT_TRANSLATE_N_NOOP("ListCommands", "Add %Ln item(s)"), items.size()))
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
    taken_count = int(std::ranges::count_if(this->ids, is_there));
    if (taken_count == 1) {
        taken_item = quoted_item(text_of(list, *std::ranges::find_if(this->ids, is_there)));
        //: An undo step; %1 is the quoted item, such as “Milk”
        setText(QCoreApplication::translate("ListCommands", "Delete %1").arg(taken_item));
    } else {
        //: An undo step
        setText(QCoreApplication::translate("ListCommands", "Delete %Ln item(s)", nullptr,
                                            taken_count));
    }
}

void RemoveItemsCommand::redo()
{
    taken = list.remove(ids);
    // Nothing to take back where another writer deleted them first.
    if (taken_count == 0)
        setObsolete(true);
}

void RemoveItemsCommand::undo()
{
    list.restore(std::move(taken));
}

SetCheckedCommand::SetCheckedCommand(Checklist &list, std::uint64_t id, bool checked)
    : QUndoCommand(step_text(checked ? QT_TRANSLATE_NOOP("ListCommands", "Tick %1")
                                     : QT_TRANSLATE_NOOP("ListCommands", "Untick %1"),
                             text_of(list, id)))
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
    : QUndoCommand(steps_text(checked ? QT_TRANSLATE_N_NOOP("ListCommands", "Tick %Ln item(s)")
                                      : QT_TRANSLATE_N_NOOP("ListCommands", "Untick %Ln item(s)"),
                              ids.size()))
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
    : QUndoCommand(step_text(QT_TRANSLATE_NOOP("ListCommands", "Edit %1"), text_of(list, id)))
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
    : QUndoCommand(step_text(QT_TRANSLATE_NOOP("ListCommands", "Move %1"), text_of(list, id)))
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
