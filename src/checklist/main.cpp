#include "checklist/checklist_app.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Checklist"));
    QGuiApplication::setDesktopFileName(QStringLiteral(CHECKLIST_APP_ID));

    const QPointer<QWidget> root = new QWidget;
    new ChecklistApp(root);
    root->show();
    const int status = QApplication::exec();
    delete root; // closing only scheduled its deletion
    return status;
}
