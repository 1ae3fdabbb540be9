#include "checklist/announce.h"
#include "checklist/checklist_app.h"
#include "rows/items_frame.h"
#include "rows/list_colours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

void ChecklistApp::build_find_bar()
{
    find_bar = new QWidget(root);
    find_bar->setObjectName(QStringLiteral("find_bar"));
    auto *layout = new QHBoxLayout(find_bar);
    layout->setContentsMargins(20, 0, 20, 0);
    find_field = new QLineEdit(find_bar);
    find_field->setObjectName(QStringLiteral("find_field"));
    find_field->setAccessibleName(tr("Find"));
    find_field->setPlaceholderText(tr("Find"));
    list_colours::use_for(find_field);
    find_field->installEventFilter(this);
    find_matches = new QLabel(find_bar);
    find_matches->setObjectName(QStringLiteral("find_matches"));
    list_colours::use_for(find_matches);
    layout->addWidget(find_field, 1);
    layout->addWidget(find_matches);
    find_bar->hide();

    connect(find_field, &QLineEdit::textChanged, items_frame, &ItemsFrame::set_filter);
    connect(items_frame, &ItemsFrame::shown_changed, this, &ChecklistApp::tell_what_is_hidden);
}

void ChecklistApp::open_find()
{
    // Its icon is looked up in the desktop's icon theme, which takes a start-up tens of ms.
    find_field->setClearButtonEnabled(true);
    find_bar->show();
    find_field->setFocus(Qt::ShortcutFocusReason);
    find_field->selectAll();
}

void ChecklistApp::close_find()
{
    find_field->clear();
    find_bar->hide();
    click_entry->setFocus(Qt::OtherFocusReason);
}

void ChecklistApp::clear_find()
{
    if (items_frame->filtering())
        find_field->clear();
}

void ChecklistApp::tell_what_is_hidden()
{
    tell_progress();
    const int matches = items_frame->matches();
    announce(find_matches, !items_frame->filtering() ? QString()
                           : matches == 0            ? tr("No matches")
                                                     : tr("%Ln match(es)", nullptr, matches));
}
