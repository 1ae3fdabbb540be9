#include "checklist/checklist_app.h"

#include <QDir>
#include <QFileDialog>
#include <QWidget>

namespace {

// A window of its own, which ends when it is closed.
void open_list_window(const QString &file)
{
    auto *window = new QWidget;
    new ChecklistApp(window, file);
    window->show();
}

} // namespace

// Picks a list file, or names a new one, and opens it in a window of its own.
void ChecklistApp::open_list()
{
    QFileDialog dialog(root, QStringLiteral("Open List"), QDir::currentPath(),
                       QStringLiteral("Lists (*.json);;All files (*)"));
    dialog.setObjectName(QStringLiteral("open_list_dialog"));
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("Open"));
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        open_list_window(dialog.selectedFiles().constFirst());
}
