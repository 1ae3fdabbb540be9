#include "checklist/checklist_app.h"

#include <QDir>
#include <QFileDialog>
#include <QWidget>

namespace {

// A window of its own, which ends when it is closed; it stands a little below and to the right
// of the window it was opened from, so that both are seen.
void open_list_window(const QString &file, const QWidget *opener)
{
    auto *window = new QWidget;
    new ChecklistApp(window, file);
    window->move(opener->pos() + QPoint(40, 40));
    window->show();
}

} // namespace

// Picks a list file, or names a new one, and opens it in a window of its own.
void ChecklistApp::open_list()
{
    // Window-modal and left to the event loop, so that whatever opened it gets its answer at once.
    auto *dialog =
        new QFileDialog(root, tr("Open List"), QDir::currentPath(),
                        //: The file dialog's filter: keep "(*.json)" and "(*)" as they are
                        tr("Lists (*.json);;All files (*)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName(QStringLiteral("open_list_dialog"));
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setLabelText(QFileDialog::Accept, tr("Open"));
    connect(dialog, &QFileDialog::fileSelected, this,
            [root = root](const QString &file) { open_list_window(file, root); });
    dialog->open();
}
