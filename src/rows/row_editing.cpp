#include "rows/items_frame.h"
#include "rows/list_colours.h"

#include <QLineEdit>

#include <utility>

void ItemsFrame::start_edit(int row)
{
    finish_edit(true);
    editing = items[std::size_t(row)].id;
    editor = new QLineEdit(items[std::size_t(row)].text, this);
    editor->setObjectName(QStringLiteral("item_editor"));
    editor->setAccessibleName(tr("Item text"));
    list_colours::use_for(editor);
    editor->setFont(font());
    editor->installEventFilter(this);
    editor->setGeometry(cell_rect(row, text_column));
    editor->selectAll();
    editor->show();
    editor->setFocus(Qt::OtherFocusReason);
    // Return, or the focus going elsewhere, keeps the new text.
    connect(editor, &QLineEdit::editingFinished, this, [this] { finish_edit(true); });
}

// Ends an edit; an edit to no characters at all keeps the old text. The row's box takes the
// focus back, as it had it for F2.
void ItemsFrame::finish_edit(bool keep)
{
    QLineEdit *const ended = std::exchange(editor, nullptr);
    if (!ended)
        return;
    const QString text = ended->text();
    const int row = list.row_of(editing);
    if (QWidget *box = row >= 0 ? cell_widget(row, box_column) : nullptr; box && ended->hasFocus())
        box->setFocus(Qt::OtherFocusReason);
    ended->hide();
    ended->deleteLater();
    if (keep && row >= 0 && !text.isEmpty() && text != items[std::size_t(row)].text)
        Q_EMIT edited(editing, text);
}
