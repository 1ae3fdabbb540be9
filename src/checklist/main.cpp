#include "checklist/checklist_app.h"
#include "checklist/command_line.h"
#include "checklist/direction_style.h"
#include "checklist/languages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLocale>
#include <QPointer>
#include <QWidget>

namespace {

void name_application()
{
    QCoreApplication::setApplicationName(QStringLiteral("Checklist"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CHECKLIST_VERSION));
}

// The options and the file; --help and --version print from them and end the program.
void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "A simple checklist, kept in a JSON file."));
    parser.addHelpOption();
    parser.addVersionOption();
    describe_list_commands(parser);
    parser.addPositionalArgument(
        QStringLiteral("file"),
        QCoreApplication::translate("main", "The list file, made at the first change (default: "
                                            "checklist.json in the current folder)."),
        //: How --help names the optional list file argument
        QCoreApplication::translate("main", "[FILE]"));
}

// Help and version are answered before the window system is reached, so that they work from a
// terminal with no display. Options of the window system (-platform, -display) are read by
// QApplication later, so errors are left to the full parse then.
void answer_help_or_version(int argc, char *argv[])
{
    const QCoreApplication terminal(argc, argv);
    name_application();
    follow_language(QLocale::system());
    QCommandLineParser parser;
    describe(parser);
    // Qt's own options are words after one dash (-reverse, -platformtheme), not bundles of
    // letters that would read as -v or -h.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp();
    if (parser.isSet(QStringLiteral("version")))
        parser.showVersion();
}

} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> status = run_list_command(argc, argv))
        return *status;
    answer_help_or_version(argc, argv);
    QApplication app(argc, argv);
    name_application();
    QGuiApplication::setDesktopFileName(QStringLiteral(CHECKLIST_APP_ID));
    follow_language(QLocale::system());
    use_direction_style();

    QCommandLineParser parser;
    describe(parser);
    parser.process(app);
    const QStringList files = parser.positionalArguments();

    const QPointer<QWidget> root = new QWidget;
    new ChecklistApp(root, files.isEmpty() ? QStringLiteral("checklist.json") : files.first());
    root->show();
    const int status = QApplication::exec();
    delete root; // closing only scheduled its deletion
    return status;
}
