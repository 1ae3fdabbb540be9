#include "checklist/checklist_app.h"
#include "storage/list_memory.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringListModel>

#include <algorithm>

namespace {

constexpr int most_suggestions = 8;

// Whether a word of `text` starts with `typed`, case aside.
bool word_starts_with(const QString &text, const QString &typed)
{
    for (qsizetype at = 0; at + typed.size() <= text.size(); ++at) {
        const bool word_start = at == 0 || !text.at(at - 1).isLetterOrNumber();
        if (word_start && QStringView(text).sliced(at).startsWith(typed, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

// The completer shows what suggest() picks, in the order it picks it. Return adds the suggestion
// chosen with the arrow keys, or else what was typed, as without suggestions: the popup's own
// handling would add what was typed and then put the choice in the field.
void ChecklistApp::build_suggestions()
{
    completer = new QCompleter(new QStringListModel(this), this);
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setMaxVisibleItems(most_suggestions);
    completer->setWidget(click_entry);
    completer->popup()->setObjectName(QStringLiteral("suggestions"));
    completer->popup()->setAccessibleName(tr("Suggestions"));
    connect(completer, qOverload<const QString &>(&QCompleter::activated), click_entry,
            &QLineEdit::setText);
    connect(click_entry, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!take_list(click_entry, text))
            suggest(text);
    });
    // Ahead of the completer's own filter, which it installed first.
    completer->popup()->installEventFilter(this);

    // A list first opened on this machine suggests its own items.
    if (memory->texts().empty()) {
        QStringList texts;
        for (const ItemRecord &record : checklist.items()) {
            if (texts.size() == qsizetype(ListMemory::most_texts))
                break;
            if (!texts.contains(record.text))
                texts << record.text;
        }
        if (!texts.isEmpty())
            memory->remember(texts);
    }
}

void ChecklistApp::suggest(const QString &typed)
{
    QStringList picked;
    if (!typed.trimmed().isEmpty()) {
        for (const ListMemory::Text &known : memory->texts()) {
            if (known.text != typed && word_starts_with(known.text, typed))
                picked << known.text;
            if (picked.size() == most_suggestions)
                break;
        }
    }
    static_cast<QStringListModel *>(completer->model())->setStringList(picked);
    QAbstractItemView *popup = completer->popup();
    if (picked.isEmpty()) {
        popup->hide();
        return;
    }
    // As wide as the longest suggestion, so that it reads whole, up to the window's width.
    const int width =
        std::min(root->width(), std::max(click_entry->width(), popup->sizeHintForColumn(0) + 30));
    completer->complete(QRect(0, 0, width, click_entry->height()));
    popup->setCurrentIndex({});
}

bool ChecklistApp::take_suggestion(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return false;
    QAbstractItemView *popup = completer->popup();
    if (popup->currentIndex().isValid())
        click_entry->setText(popup->currentIndex().data().toString());
    popup->hide();
    add_item();
    return true;
}

void ChecklistApp::forget_suggestions()
{
    memory->forget_texts();
    suggest(QString());
}
