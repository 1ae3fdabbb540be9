#include "checklist/checklist_app.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

void ChecklistApp::open_add_item_dialog()
{
    // Those already open, which the new one is offset from so that each can be seen.
    qsizetype open = 0;
    for (const QWidget *other : root->findChildren<QWidget *>(QStringLiteral("add_item_dialog"),
                                                              Qt::FindDirectChildrenOnly))
        open += other->isVisible();
    // A dialog window: the window manager keeps it above the main window, which stays usable.
    auto *popup = new QWidget(root, Qt::Dialog);
    popup->hide();
    popup->setObjectName(QStringLiteral("add_item_dialog"));
    popup->setAttribute(Qt::WA_DeleteOnClose);
    popup->setWindowTitle(tr("Add Item"));

    auto *layout = new QVBoxLayout(popup);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *label = new QLabel(tr("Enter a new item:"), popup);
    label->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(label, 0, Qt::AlignHCenter);

    auto *entry = new QLineEdit(popup);
    label->setBuddy(entry); // which names the field to a screen reader
    connect(entry, &QLineEdit::textEdited, this,
            [this, entry](const QString &text) { take_list(entry, text); });
    entry->setFixedWidth(entry->fontMetrics().averageCharWidth() * 30 + 8);
    layout->addSpacing(10);
    layout->addWidget(entry, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    entry->setFocus();

    auto *add = new QPushButton(tr("Add"), popup);
    add->setObjectName(QStringLiteral("add_confirm_button"));
    layout->addSpacing(10);
    layout->addWidget(add, 0, Qt::AlignHCenter);
    layout->addSpacing(10);
    layout->addStretch(1);
    connect(add, &QPushButton::clicked, this, [this, popup, entry] { on_confirm(popup, entry); });

    center_popup(popup, 300, 150);
    const int offset = int(open % 8) * 2 * popup->fontMetrics().height();
    popup->move(popup->pos() + QPoint(offset, offset));
    popup->show();
}

void ChecklistApp::on_confirm(QWidget *popup, QLineEdit *entry)
{
    const QString text = entry->text();
    if (!text.isEmpty()) {
        create_item(text);
        save_items();
    }
    // Deleted once the click that got here has been delivered.
    popup->close();
}
