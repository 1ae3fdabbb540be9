// Replaces a file again and again with one of two contents (or once, with "once"), so that tests
// can kill it or starve it mid-write. With "start" it only clears away what a killed save left,
// as the program does when it starts.
#include "storage/atomic_write.h"

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    if (argc < 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[1]);
    const qsizetype size = std::atoll(argv[2]);
    const QByteArray contents[] = {QByteArray(size, 'a'), QByteArray(size + 1000, 'b')};
    if (argc > 3 && std::strcmp(argv[3], "start") == 0) {
        remove_interrupted_writes(path);
        return 0;
    }
    const bool once = argc > 3;
    for (int n = 0;; ++n) {
        const QString failure = write_file_atomically(path, contents[n % 2]);
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "%s\n", failure.toLocal8Bit().constData());
            return 1;
        }
        if (once)
            return 0;
    }
}
