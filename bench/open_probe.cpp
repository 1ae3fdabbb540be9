// Starts, shows one window and reports, once it is first painted, the milliseconds since the
// process started, the peak memory in kilobytes and the milliseconds of processor time spent by
// all its threads (which, unlike the first, other work on a busy machine hardly changes). Modes:
// "app" (the checklist in the current folder, in the language LANGUAGE names), "window" (a bare
// Qt window), "text" (a bare window with one label), "buttons" (a bare window with the
// checklist's five buttons and an entry field) and "grid N" (N bare rows of check box, label and
// button).
#include "checklist/checklist_app.h"
#include "checklist/languages.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

double milliseconds_since_process_start()
{
    // Field 22 of /proc/self/stat is the start time in clock ticks since boot.
    FILE *stat = std::fopen("/proc/self/stat", "r");
    unsigned long long start_ticks = 0;
    if (stat) {
        char buffer[1024];
        const size_t size = std::fread(buffer, 1, sizeof buffer - 1, stat);
        buffer[size] = 0;
        std::fclose(stat);
        const char *field = std::strrchr(buffer, ')');
        for (int n = 2; field && n < 22; ++n)
            field = std::strchr(field + 1, ' ');
        if (field)
            start_ticks = std::strtoull(field + 1, nullptr, 10);
    }
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double now_ms = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return now_ms - start_ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// The peak of this process's own memory in kilobytes. Not getrusage(): its maximum carries over
// from the parent across fork and exec, so a probe started by a large benchmark would report it.
long peak_kilobytes()
{
    FILE *status = std::fopen("/proc/self/status", "r");
    long peak = 0;
    char line[256];
    while (status && std::fgets(line, sizeof line, status))
        if (std::sscanf(line, "VmHWM: %ld kB", &peak) == 1)
            break;
    if (status)
        std::fclose(status);
    return peak;
}

double processor_milliseconds()
{
    timespec used{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return used.tv_sec * 1000.0 + used.tv_nsec / 1e6;
}

class FirstPaint : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            std::printf("%.1f %ld %.1f\n", milliseconds_since_process_start(), peak_kilobytes(),
                        processor_milliseconds());
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QByteArray mode = argc > 1 ? argv[1] : "app";
    auto *root = new QWidget;
    if (mode == "app") {
        // In the desktop's language, as the program starts.
        follow_language(QLocale::system());
        new ChecklistApp(root);
    } else if (mode == "text") {
        (new QVBoxLayout(root))->addWidget(new QLabel(QStringLiteral("Add Item"), root));
    } else if (mode == "buttons") {
        auto *layout = new QVBoxLayout(root);
        auto *bar = new QHBoxLayout;
        for (const char *text : {"Add Item", "Email List", "Save as PDF", "Save as JPG"})
            bar->addWidget(new QPushButton(QString::fromLatin1(text), root));
        bar->addStretch(1);
        bar->addWidget(new QPushButton(QStringLiteral("Delete All"), root));
        layout->addLayout(bar);
        layout->addWidget(new QLineEdit(root));
        layout->addStretch(1);
    } else if (mode == "grid") {
        auto *grid = new QGridLayout(root);
        const int rows = argc > 2 ? std::atoi(argv[2]) : 0;
        for (int row = 0; row < rows; ++row) {
            grid->addWidget(new QCheckBox(root), row, 0);
            grid->addWidget(new QLabel(QStringLiteral("Item number %1").arg(row), root), row, 1);
            grid->addWidget(new QPushButton(QStringLiteral("\U0001F5D1\uFE0F"), root), row, 2);
        }
    }
    root->resize(600, 500);
    FirstPaint first_paint;
    root->installEventFilter(&first_paint);
    root->show();
    return QApplication::exec();
}
