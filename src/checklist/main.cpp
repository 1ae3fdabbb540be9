#include "checklist/checklist_app.h"
#include "checklist/languages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QPointer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Checklist"));
    QApplication::setApplicationVersion(QStringLiteral(CHECKLIST_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(CHECKLIST_APP_ID));
    follow_language(QLocale::system());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "A simple checklist, kept in a JSON file."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("main", "The list file, made at the first change (default: "
                                            "checklist.json in the current folder)."),
        //: How --help names the optional list file argument
        QCoreApplication::translate("main", "[FILE]"));
    parser.process(app);
    const QStringList files = parser.positionalArguments();

    const QPointer<QWidget> root = new QWidget;
    new ChecklistApp(root, files.isEmpty() ? QStringLiteral("checklist.json") : files.first());
    root->show();
    const int status = QApplication::exec();
    delete root; // closing only scheduled its deletion
    return status;
}
