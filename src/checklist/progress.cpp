#include "checklist/checklist_app.h"
#include "checklist/dock_count.h"
#include "rows/items_frame.h"
#include "rows/list_colours.h"

#include <QAccessible>
#include <QLabel>
#include <QTimer>

#include <algorithm>

namespace {

// Long enough for a burst of changes (several ticks, a sync's) to be heard once.
constexpr int news_delay_ms = 700;

} // namespace

void ChecklistApp::build_progress_line()
{
    progress_line = new QLabel(root);
    progress_line->setObjectName(QStringLiteral("progress_line"));
    list_colours::use_for(progress_line);
    progress_line->hide();
    progress_news = new QTimer(this);
    progress_news->setSingleShot(true);
    progress_news->setInterval(news_delay_ms);
    connect(progress_news, &QTimer::timeout, this, [this] {
        if (progress_line->text() == progress_heard)
            return;
        progress_heard = progress_line->text();
        QAccessibleEvent event(progress_line, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    });
    connect(items_frame, &ItemsFrame::toggled, this, &ChecklistApp::tell_progress);
}

// Follows every change to the list, the window's own and those other writers and the sync bring.
void ChecklistApp::tell_progress()
{
    const auto &items = checklist.items();
    const int total = int(items.size());
    const int done = int(std::ranges::count_if(items, &ItemRecord::checked));
    DockCount::instance().tell(root, done, total);
    const int hidden = items_frame->hidden_checked();
    //: At the foot of the list: %L1 items of %Ln are ticked
    QString text = tr("%L1 of %Ln done", nullptr, total).arg(done);
    if (hidden > 0)
        //: %1 is "3 of 10 done"; then how many checked items Hide Checked keeps out of view
        text = tr("%1 \u00b7 %Ln hidden", nullptr, hidden).arg(text);
    if (total == 0)
        text.clear();
    progress_line->setVisible(total > 0);
    if (text == progress_line->text())
        return;
    progress_line->setText(text);
    progress_news->start();
}
