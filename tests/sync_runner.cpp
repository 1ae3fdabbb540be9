// One run of the program's sync on the list in the working folder, without a window: links to
// URL on the first run, adds the items named on the command line, syncs once, saves what came
// in, and exits. The sync kill loop kills it at random moments.
//   sync_runner URL USER PASSWORD [TEXT...]
#include "storage/checklist_store.h"
#include "sync/list_sync.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("sync_runner"));
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return 2;
    Checklist list;
    ChecklistStore store(list);
    store.load();
    for (const QString &text : args.mid(4))
        list.add(text);
    if (const QString failure = store.save(); !failure.isEmpty())
        return 1;
    ListSync sync(list, store.file_name());
    sync.set_automatic(false);
    QObject::connect(&sync, &ListSync::list_updated, &store, [&store] { store.save(); });
    QObject::connect(&sync, &ListSync::finished, &app,
                     [](bool ok) { QCoreApplication::exit(!ok); });
    if (sync.linked()) {
        sync.set_password(args[3]);
        sync.sync_now();
    } else {
        sync.link_to({args[1], args[2], QStringLiteral("Kill loop"), {}, false}, args[3]);
    }
    if (!sync.running())
        return 1; // another process syncs the list
    return QCoreApplication::exec();
}
