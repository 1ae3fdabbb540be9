#include "checklist/command_line.h"
#include "checklist/languages.h"
#include "export/export_lines.h"
#include "model/checklist.h"
#include "model/pasted_items.h"
#include "storage/atomic_write.h"
#include "storage/checklist_store.h"
#include "storage/file_reading.h"
#include "storage/folder_lock.h"
#include "storage/list_append.h"
#include "storage/per_list_path.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace Qt::StringLiterals;

namespace {

const QString add_option = QStringLiteral("add");
const QString print_option = QStringLiteral("print");

struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

QString not_read_whole(const QString &file)
{
    return CommandLine::tr(
               "%1 could not be read whole as a list, so it was left as it is. Open it in the "
               "window to see what could be read.")
        .arg(file);
}

// Reads the list; a file that can't be read whole is left to the window, which shows what it can
// and keeps the original before it first saves.
QString read_whole(ChecklistStore &store, const QString &shown)
{
    bool partly = false;
    QObject::connect(&store, &ChecklistStore::told, [&partly] { partly = true; });
    store.load();
    return partly ? not_read_whole(shown) : QString();
}

QString nothing_added(const QString &why)
{
    return CommandLine::tr("%1 Nothing was added.").arg(why);
}

QString nothing_added_to(const QString &file, const QString &failure)
{
    return CommandLine::tr("Nothing was added to %1: %2").arg(file, failure);
}

// Why the file read is no list to work on, as a sentence naming it as the user did; empty when it
// was read, or is not there and `missing_is_new`.
QString refusal(const QString &shown, const FileRead &read, bool missing_is_new)
{
    switch (read.state) {
    case FileRead::State::missing:
        return missing_is_new ? QString() : CommandLine::tr("There is no list file %1.").arg(shown);
    case FileRead::State::not_regular:
        //: %2 is what it is instead, such as "a folder" or "a link to a folder"
        return CommandLine::tr("%1 is %2, not a list file.").arg(shown, read.what);
    case FileRead::State::too_large:
        return CommandLine::tr("%1 is %L2 MB, more than a list file can be.")
            .arg(shown)
            .arg(read.size >> 20);
    case FileRead::State::unreadable:
        //: %2 is the reason, such as "Permission denied"
        return CommandLine::tr("%1 could not be read (%2).").arg(shown, read.what);
    case FileRead::State::read:
        break;
    }
    return {};
}

// Whether the arguments may ask for a command; the parser decides.
bool names_a_command(int argc, char *argv[])
{
    for (int at = 1; at < argc; ++at) {
        if (std::strcmp(argv[at], "--") == 0)
            return false;
        for (const char *option : {"--add", "--print"})
            if (std::strncmp(argv[at], option, std::strlen(option)) == 0)
                return true;
    }
    return false;
}

// A list file as the program writes it takes the items at its end without being decoded, under
// the same lock and with the same last look before the rename as a save. Returns what went wrong,
// empty on success; nothing, having changed nothing, for any other file, which the full read then
// handles.
std::optional<QString> append_in_place(const QString &shown, const QString &file,
                                       const std::vector<checklist_file::LoadedItem> &items)
{
    const QString folder = QFileInfo(file).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        // A file or a loop of links on the path says so; a folder that is gone is the store's.
        const QString why = refusal(shown, read_list_file(file, ChecklistStore::default_cap), true);
        return why.isEmpty() ? std::nullopt : std::optional(nothing_added(why));
    }
    const FolderLock lock(folder);
    if (!lock.held())
        return nothing_added_to(shown, lock.why_not());
    remove_interrupted_writes(file);
    for (int attempt = 0; attempt < 10; ++attempt) {
        const FileRead read = read_list_file(file, ChecklistStore::default_cap);
        if (const QString why = refusal(shown, read, true); !why.isEmpty())
            return nothing_added(why);
        const std::optional<QByteArray> bytes = checklist_file::appended(
            read.state == FileRead::State::missing ? "{}"_ba : read.bytes, items);
        if (!bytes)
            return std::nullopt;
        bool withheld = false;
        const QString failure = write_file_atomically(
            file, *bytes, [&] { return stamp_of(file) == read.stamp; }, &withheld);
        if (!failure.isEmpty())
            return nothing_added_to(shown, failure);
        if (!withheld)
            return QString();
    }
    return std::nullopt;
}

// One item a line whatever its text holds: a line break or an escape in a task from a phone
// would break the line or drive the terminal, so control characters are shown escaped.
QString terminal_line(const QString &line)
{
    QString shown;
    shown.reserve(line.size());
    for (const QChar c : line) {
        const QChar::Category category = c.category();
        if (category != QChar::Other_Control && category != QChar::Separator_Line &&
            category != QChar::Separator_Paragraph) {
            shown += c;
            continue;
        }
        switch (c.unicode()) {
        case u'\n':
            shown += u"\\n";
            break;
        case u'\r':
            shown += u"\\r";
            break;
        case u'\t':
            shown += u"\\t";
            break;
        default:
            shown += c.unicode() < 0x80
                         ? QStringLiteral("\\x%1").arg(uint(c.unicode()), 2, 16, QChar(u'0'))
                         : QStringLiteral("\\u%1").arg(uint(c.unicode()), 4, 16, QChar(u'0'));
        }
    }
    return shown;
}

void say(const QString &text)
{
    std::fprintf(stderr, "checklist: %s\n", text.toLocal8Bit().constData());
}

} // namespace

void describe_list_commands(QCommandLineParser &parser)
{
    parser.addOption({add_option,
                      CommandLine::tr("Add an item to the end of the list, without a window."),
                      //: How --help names the value of --add
                      CommandLine::tr("text")});
    parser.addOption(
        {print_option,
         CommandLine::tr("Write the list to standard output, one \"[ ] item\" a line.")});
}

std::optional<int> run_list_command(int argc, char *argv[])
{
    if (!names_a_command(argc, argv))
        return std::nullopt;
    const QCoreApplication terminal(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Checklist"));
    follow_language(QLocale::system());
    QCommandLineParser parser;
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    describe_list_commands(parser);
    parser.addPositionalArgument(QStringLiteral("file"), QString());
    if (!parser.parse(QCoreApplication::arguments())) {
        say(parser.errorText());
        return 2;
    }
    const bool adding = parser.isSet(add_option);
    const bool printing = parser.isSet(print_option);
    // Help and version answer first, as without a command.
    if ((!adding && !printing) || parser.isSet(help) || parser.isSet(version))
        return std::nullopt;
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        say(CommandLine::tr("Name one list file at most."));
        return 2;
    }
    const QString file = files.isEmpty() ? QStringLiteral("checklist.json") : files.first();

    if (adding) {
        if (const QString failure = add_to_list(file, parser.values(add_option));
            !failure.isEmpty()) {
            say(failure);
            return 1;
        }
    }
    if (printing) {
        QString failure;
        const QByteArray lines = list_as_lines(file, failure);
        if (!failure.isEmpty()) {
            say(failure);
            return 1;
        }
        if (std::fwrite(lines.constData(), 1, std::size_t(lines.size()), stdout) !=
                std::size_t(lines.size()) ||
            std::fflush(stdout) != 0) {
            say(CommandLine::tr("The list could not be written to standard output: %1")
                    .arg(QString::fromLocal8Bit(std::strerror(errno))));
            return 1;
        }
    }
    return 0;
}

QString add_to_list(const QString &file, const QStringList &texts)
{
    // Lines in one text are a list, as when they are pasted into the window.
    std::vector<checklist_file::LoadedItem> items;
    for (const QString &text : texts) {
        if (holds_many_items(text)) {
            for (NewItem &item : pasted_items(text))
                items.push_back({std::move(item.text), item.checked});
        } else if (!text.trimmed().isEmpty()) {
            items.push_back({text, false});
        }
    }
    if (items.empty())
        return CommandLine::tr("Nothing to add: each --add needs an item's text.");
    const QString real = real_list_path(file);
    if (std::optional<QString> done = append_in_place(file, real, items))
        return *done;

    Checklist list;
    ChecklistStore store(list, real);
    if (QString failure = read_whole(store, file); !failure.isEmpty())
        return failure;
    for (const checklist_file::LoadedItem &item : items)
        list.add(item.text, item.checked);
    if (const QString failure = store.save(); !failure.isEmpty())
        return nothing_added_to(file, failure);
    return {};
}

QByteArray list_as_lines(const QString &file, QString &failure)
{
    const FileRead read = read_list_file(real_list_path(file), ChecklistStore::default_cap);
    failure = refusal(file, read, false);
    if (!failure.isEmpty())
        return {};
    checklist_file::Decoded decoded = checklist_file::decode(read.bytes);
    if (!decoded.problems.isEmpty()) {
        failure = not_read_whole(file);
        return {};
    }
    std::vector<ListItem> items;
    items.reserve(decoded.items.size());
    for (checklist_file::LoadedItem &item : decoded.items)
        items.push_back({std::move(item.text), item.checked});
    QByteArray lines;
    for (const QString &line : export_lines(items))
        lines += terminal_line(line).toUtf8() + '\n';
    return lines;
}
