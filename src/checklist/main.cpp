#include "checklist/checklist_app.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPointer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Checklist"));
    QApplication::setApplicationVersion(QStringLiteral(CHECKLIST_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(CHECKLIST_APP_ID));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A simple checklist, kept in a JSON file."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QStringLiteral("The list file, made at the first change (default: checklist.json in the "
                       "current folder)."),
        QStringLiteral("[FILE]"));
    parser.process(app);
    const QStringList files = parser.positionalArguments();

    const QPointer<QWidget> root = new QWidget;
    new ChecklistApp(root, files.isEmpty() ? QStringLiteral("checklist.json") : files.first());
    root->show();
    const int status = QApplication::exec();
    delete root; // closing only scheduled its deletion
    return status;
}
