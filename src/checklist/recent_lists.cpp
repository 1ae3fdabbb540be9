#include "storage/recent_lists.h"
#include "checklist/checklist_app.h"
#include "rows/items_frame.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

// Made when the list's menu first opens and filled each time it opens, so that the window's start
// neither builds it nor reads settings for it.
void ChecklistApp::build_recent_menu()
{
    open_recent_action = new QAction(tr("Open Recent"), root);
    connect(items_frame, &ItemsFrame::menu_opening, this, [this] {
        if (recent_menu)
            return;
        recent_menu = new QMenu(root);
        recent_menu->setObjectName(QStringLiteral("recent_menu"));
        // Each entry's whole path, on demand.
        recent_menu->setToolTipsVisible(true);
        connect(recent_menu, &QMenu::aboutToShow, this, &ChecklistApp::fill_recent_menu);
        open_recent_action->setMenu(recent_menu);
    });
}

void ChecklistApp::fill_recent_menu()
{
    recent_menu->clear();
    const QStringList paths = recent_lists::existing();
    const std::vector<recent_lists::Label> labels = recent_lists::labels(paths);
    for (qsizetype at = 0; at < paths.size(); ++at) {
        const recent_lists::Label &label = labels[std::size_t(at)];
        const QString text = label.folder.isEmpty() ? label.name
                                                    //: An entry of Open Recent where lists share a
                                                    //: file name: the end of its folder's path that
                                                    //: tells it apart, then the file's name
                                                    : tr("%1 (%2)").arg(label.folder, label.name);
        QAction *entry = recent_menu->addAction(text);
        // `&` in a file name is a letter, not a shortcut's mark.
        entry->setText(QString(text).replace(u'&', QStringLiteral("&&")));
        entry->setToolTip(paths[at]);
        // This window's own list is here already.
        entry->setEnabled(paths[at] != list_file);
        connect(entry, &QAction::triggered, this, [this, path = paths[at]] { open_window(path); });
    }
    recent_menu->addSeparator();
    QAction *clear =
        recent_menu->addAction(tr("Clear Recent"), this, [] { recent_lists::clear(); });
    clear->setEnabled(!paths.isEmpty());
}
