// A second process on the list: adds COUNT items named PREFIX0, PREFIX1, ... one save each, the
// way another window of the program would.
#include "storage/checklist_store.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const QString prefix = QString::fromLocal8Bit(argv[1]);
    const int count = std::atoi(argv[2]);
    Checklist list;
    ChecklistStore store(list);
    store.load();
    for (int n = 0; n < count; ++n) {
        list.add(prefix + QString::number(n));
        if (const QString failure = store.save(); !failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(failure));
            return 1;
        }
    }
    return 0;
}
