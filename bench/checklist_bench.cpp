// Speed of the checklist as a user feels it, each next to the floor of the same work done by the
// bare toolkit or library.
#include "checklist/checklist_app.h"
#include "checklist/command_line.h"
#include "checklist/languages.h"
#include "export/document_writers.h"
#include "export/export_lines.h"
#include "export/mail_link.h"
#include "rows/items_frame.h"
#include "storage/atomic_write.h"
#include "storage/checklist_file.h"
#include "storage/checklist_store.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

std::vector<checklist_file::StoredItem> stored_items(int count)
{
    std::vector<checklist_file::StoredItem> items;
    for (int n = 0; n < count; ++n)
        items.push_back({std::uint64_t(n), QStringLiteral("Item number %1").arg(n), n % 3 == 0});
    return items;
}

std::vector<ListItem> list_items(int count)
{
    std::vector<ListItem> items;
    for (const auto &item : stored_items(count))
        items.push_back({item.text, item.checked});
    return items;
}

// A fresh working folder holding a checklist of `count` items.
struct Folder {
    explicit Folder(int count)
    {
        QDir::setCurrent(folder.path());
        QFile file(QStringLiteral("checklist.json"));
        if (file.open(QIODevice::WriteOnly))
            file.write(checklist_file::encode(stored_items(count)));
    }
    QTemporaryDir folder;
};

// Runs the open probe and takes its time to the first painted window, its peak memory and the
// processor time it spent; in English unless `language` names another.
void run_probe(benchmark::State &state, const QStringList &arguments, int items,
               const QString &language = QStringLiteral("en"))
{
    const Folder folder(items);
    double peak_kb = 0;
    double processor_ms = 0;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LANGUAGE"), language);
    for (auto _ : state) {
        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(QStringLiteral(OPEN_PROBE), arguments);
        probe.waitForFinished(60000);
        const QList<QByteArray> fields = probe.readAllStandardOutput().trimmed().split(' ');
        if (fields.size() != 3) {
            state.SkipWithError("the probe did not report");
            return;
        }
        state.SetIterationTime(fields[0].toDouble() / 1000);
        peak_kb = std::max(peak_kb, fields[1].toDouble());
        processor_ms += fields[2].toDouble();
    }
    state.counters["peak_MB"] = peak_kb / 1024;
    state.counters["cpu_ms"] = benchmark::Counter(processor_ms, benchmark::Counter::kAvgIterations);
}

void open_checklist(benchmark::State &state)
{
    run_probe(state, {QStringLiteral("app")}, int(state.range(0)));
}
BENCHMARK(open_checklist)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The empty list in another language: its translation and Qt's are loaded before the window.
void open_checklist_in(benchmark::State &state, const char *language)
{
    run_probe(state, {QStringLiteral("app")}, 0, QString::fromLatin1(language));
}
BENCHMARK_CAPTURE(open_checklist_in, de, "de")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_checklist_in, ar, "ar")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(open_checklist_in, zh_CN, "zh_CN")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What a language adds to start-up inside the process, where the machine's noise is smaller: the
// translators loaded, the window built with its texts looked up, and shown. "C" is English.
void build_window_in(benchmark::State &state, const char *language)
{
    const Folder folder(0);
    for (auto _ : state) {
        follow_language(QLocale(QString::fromLatin1(language)));
        auto *root = new QWidget;
        new ChecklistApp(root);
        root->show();
        QCoreApplication::processEvents();
        state.PauseTiming();
        delete root;
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator *>());
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(build_window_in, English, "C")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(build_window_in, de, "de")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(build_window_in, ar, "ar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(build_window_in, zh_CN, "zh_CN")->Unit(benchmark::kMillisecond);

void floor_open_bare_window(benchmark::State &state)
{
    run_probe(state, {QStringLiteral("window")}, 0);
}
BENCHMARK(floor_open_bare_window)->UseManualTime()->Unit(benchmark::kMillisecond);

// The floor of the empty list's start: the same five buttons and entry field, bare.
void floor_open_bare_buttons(benchmark::State &state)
{
    run_probe(state, {QStringLiteral("buttons")}, 0);
}
BENCHMARK(floor_open_bare_buttons)->UseManualTime()->Unit(benchmark::kMillisecond);

// Not a floor of the goals: what showing a first text adds to the bare window.
void open_bare_window_with_text(benchmark::State &state)
{
    run_probe(state, {QStringLiteral("text")}, 0);
}
BENCHMARK(open_bare_window_with_text)->UseManualTime()->Unit(benchmark::kMillisecond);

void floor_open_bare_grid(benchmark::State &state)
{
    run_probe(state, {QStringLiteral("grid"), QString::number(state.range(0))}, 0);
}
BENCHMARK(floor_open_bare_grid)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The running program with `count` items, shown.
struct Running {
    explicit Running(int count)
        : folder(count)
    {
        new ChecklistApp(root);
        root->show();
        QCoreApplication::processEvents();
    }
    ~Running() { delete root; }
    template <typename T> T *child(const char *name) const
    {
        return root->findChild<T *>(QLatin1StringView(name));
    }
    template <typename T> T *at(int row, int column) const
    {
        return qobject_cast<T *>(child<ItemsFrame>("items_frame")->cell_widget(row, column));
    }

    Folder folder;
    QWidget *root = new QWidget;
};

// Answers the question that the next click opens with Yes, as soon as it shows.
void answer_yes()
{
    QTimer::singleShot(0, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Yes)->click();
    });
}

void tick(benchmark::State &state)
{
    const Running app(int(state.range(0)));
    auto *box = app.at<QCheckBox>(0, 0);
    for (auto _ : state)
        box->click();
}
BENCHMARK(tick)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void add(benchmark::State &state)
{
    const Running app(int(state.range(0)));
    auto *entry = app.child<QLineEdit>("click_entry");
    for (auto _ : state) {
        entry->setText(QStringLiteral("New item"));
        Q_EMIT entry->returnPressed();
    }
}
BENCHMARK(add)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void delete_one(benchmark::State &state)
{
    const Running app(int(state.range(0)));
    for (auto _ : state) {
        auto *trash = app.at<QPushButton>(0, 2);
        answer_yes();
        trash->click();
        state.PauseTiming();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(delete_one)->Arg(1000)->Arg(10000)->Iterations(5)->Unit(benchmark::kMillisecond);

void delete_all(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto app = std::make_unique<Running>(int(state.range(0)));
        state.ResumeTiming();
        answer_yes();
        app->child<QPushButton>("delete_all_button")->click();
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(delete_all)->Arg(1000)->Arg(10000)->Iterations(3)->Unit(benchmark::kMillisecond);

// Undo of a step at 10,000 items, the step made again untimed before each: the undo puts the list
// back, lays the rows out and saves the whole file.
QAction *undo_action(const Running &app)
{
    for (QAction *action : app.root->actions())
        if (action->shortcuts().contains(QKeySequence(QKeySequence::Undo)))
            return action;
    return nullptr;
}

void undo_step(benchmark::State &state, const std::function<void(const Running &)> &step)
{
    const Running app(int(state.range(0)));
    QAction *undo = undo_action(app);
    for (auto _ : state) {
        state.PauseTiming();
        step(app);
        state.ResumeTiming();
        undo->trigger();
    }
}

void undo_delete_all(benchmark::State &state)
{
    undo_step(state, [](const Running &app) {
        answer_yes();
        app.child<QPushButton>("delete_all_button")->click();
    });
}
BENCHMARK(undo_delete_all)->Arg(10000)->Unit(benchmark::kMillisecond);

void undo_edit(benchmark::State &state)
{
    undo_step(state, [](const Running &app) {
        Q_EMIT app.child<ItemsFrame>("items_frame")->edited(0, QStringLiteral("Edited"));
    });
}
BENCHMARK(undo_edit)->Arg(10000)->Unit(benchmark::kMillisecond);

// The last item to the top renews every index, so the undo writes every member afresh.
void undo_move_to_top(benchmark::State &state)
{
    undo_step(state, [count = std::uint64_t(state.range(0))](const Running &app) {
        Q_EMIT app.child<ItemsFrame>("items_frame")->moved(count - 1, 0);
    });
}
BENCHMARK(undo_move_to_top)->Arg(10000)->Unit(benchmark::kMillisecond);

void move_to_top(benchmark::State &state)
{
    const Running app(int(state.range(0)));
    QAction *undo = undo_action(app);
    auto *frame = app.child<ItemsFrame>("items_frame");
    for (auto _ : state) {
        Q_EMIT frame->moved(std::uint64_t(state.range(0)) - 1, 0);
        state.PauseTiming();
        undo->trigger();
        state.ResumeTiming();
    }
}
BENCHMARK(move_to_top)->Arg(10000)->Unit(benchmark::kMillisecond);

// Another writer ticks one more item each time; the window reads the file again and repaints.
void reload(benchmark::State &state)
{
    const int count = int(state.range(0));
    const Running app(count);
    auto *store = app.root->findChild<ChecklistStore *>();
    auto items = stored_items(count);
    int next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        items[std::size_t(next++ % count)].checked ^= true;
        QFile file(QStringLiteral("new.json"));
        if (file.open(QIODevice::WriteOnly))
            file.write(checklist_file::encode(items));
        file.close();
        std::rename("new.json", "checklist.json");
        state.ResumeTiming();
        store->reload();
        app.root->repaint();
    }
}
BENCHMARK(reload)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// A list with a long sentence every tenth item, narrowed and widened in turn: the long ones wrap
// again at each width.
void resize_rewraps(benchmark::State &state)
{
    const Folder folder(0);
    auto items = stored_items(int(state.range(0)));
    for (std::size_t n = 0; n < items.size(); n += 10)
        items[n].text = QStringLiteral("Item %1, a sentence long enough to wrap in a window of "
                                       "ordinary width, and then some more words")
                            .arg(n);
    QFile file(QStringLiteral("checklist.json"));
    if (file.open(QIODevice::WriteOnly))
        file.write(checklist_file::encode(items));
    file.close();
    QWidget root;
    new ChecklistApp(&root);
    root.show();
    QCoreApplication::processEvents();
    int width = 600;
    for (auto _ : state) {
        width = width == 600 ? 700 : 600;
        root.resize(width, 500);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(resize_rewraps)->Arg(10000)->Unit(benchmark::kMillisecond);

// The window's action of that name, as its menu or key triggers it.
QAction *window_action(const Running &app, const QString &text)
{
    for (QAction *action : app.root->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// A long list once the window has measured every row while idle.
void settle(const Running &)
{
    for (int round = 0; round < 100; ++round)
        QCoreApplication::processEvents();
}

// Each keystroke in Find, to the repainted view: one more character, then one less.
void find_keystroke(benchmark::State &state)
{
    const Running app(int(state.range(0)));
    settle(app);
    auto *field = app.child<QLineEdit>("find_field");
    window_action(app, QStringLiteral("Find\u2026"))->trigger();
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        field->setText(longer ? QStringLiteral("number 7") : QStringLiteral("number "));
        app.root->repaint();
    }
}
BENCHMARK(find_keystroke)->Arg(100000)->Unit(benchmark::kMillisecond);

void hide_checked(benchmark::State &state)
{
    const Running app(int(state.range(0)));
    settle(app);
    QAction *hide = window_action(app, QStringLiteral("Hide Checked"));
    for (auto _ : state) {
        hide->toggle();
        app.root->repaint();
    }
    hide->setChecked(false);
}
BENCHMARK(hide_checked)->Arg(100000)->Unit(benchmark::kMillisecond);

// A step on the checked items, taken back untimed before the next.
void step_on_checked(benchmark::State &state, const QString &step)
{
    const Running app(int(state.range(0)));
    QAction *action = window_action(app, step);
    QAction *undo = undo_action(app);
    for (auto _ : state) {
        action->trigger();
        state.PauseTiming();
        undo->trigger();
        state.ResumeTiming();
    }
}

void uncheck_all(benchmark::State &state)
{
    step_on_checked(state, QStringLiteral("Uncheck All"));
}
BENCHMARK(uncheck_all)->Arg(10000)->Unit(benchmark::kMillisecond);

void delete_checked(benchmark::State &state)
{
    step_on_checked(state, QStringLiteral("Delete Checked"));
}
BENCHMARK(delete_checked)->Arg(10000)->Unit(benchmark::kMillisecond);

// Every third item goes back to its own place among the others.
void undo_delete_checked(benchmark::State &state)
{
    undo_step(state, [](const Running &app) {
        window_action(app, QStringLiteral("Delete Checked"))->trigger();
    });
}
BENCHMARK(undo_delete_checked)->Arg(10000)->Unit(benchmark::kMillisecond);

// Lines pasted into the new-item field of a list of 10,000 items, taken back untimed.
void paste_lines(benchmark::State &state)
{
    const Running app(10000);
    QStringList lines;
    for (int n = 0; n < state.range(0); ++n)
        lines << QStringLiteral("- Pasted item %1").arg(n);
    const QString text = lines.join(u'\n');
    auto *entry = app.child<QLineEdit>("click_entry");
    QAction *undo = undo_action(app);
    for (auto _ : state) {
        QGuiApplication::clipboard()->setText(text);
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(entry, &paste);
        state.PauseTiming();
        undo->trigger();
        state.ResumeTiming();
    }
}
BENCHMARK(paste_lines)->Arg(1000)->Unit(benchmark::kMillisecond);

// A keystroke in the new-item field with a thousand earlier texts to suggest from.
void suggest_keystroke(benchmark::State &state)
{
    const Running app(int(state.range(0)));
    auto *entry = app.child<QLineEdit>("click_entry");
    bool longer = false;
    for (auto _ : state) {
        longer = !longer;
        const QString typed = longer ? QStringLiteral("num") : QStringLiteral("nu");
        entry->setText(typed);
        Q_EMIT entry->textEdited(typed);
    }
}
BENCHMARK(suggest_keystroke)->Arg(1000)->Unit(benchmark::kMicrosecond);

void floor_read_file(benchmark::State &state)
{
    const Folder folder(int(state.range(0)));
    for (auto _ : state) {
        QFile file(QStringLiteral("checklist.json"));
        if (file.open(QIODevice::ReadOnly))
            benchmark::DoNotOptimize(file.readAll());
    }
}
BENCHMARK(floor_read_file)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void floor_atomic_rewrite(benchmark::State &state)
{
    const Folder folder(0);
    const QByteArray bytes = checklist_file::encode(stored_items(int(state.range(0))));
    for (auto _ : state)
        write_file_atomically(QStringLiteral("checklist.json"), bytes);
}
BENCHMARK(floor_atomic_rewrite)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// checklist --add: reading the list, adding and the safe save, against its floor below.
void add_from_terminal(benchmark::State &state)
{
    const Folder folder(int(state.range(0)));
    for (auto _ : state)
        if (!add_to_list(QStringLiteral("checklist.json"), {QStringLiteral("Milk")}).isEmpty())
            state.SkipWithError("not added");
}
BENCHMARK(add_from_terminal)->Arg(100000)->Unit(benchmark::kMillisecond);

void floor_read_and_rewrite(benchmark::State &state)
{
    const Folder folder(int(state.range(0)));
    for (auto _ : state) {
        QFile file(QStringLiteral("checklist.json"));
        if (!file.open(QIODevice::ReadOnly))
            state.SkipWithError("not read");
        write_file_atomically(QStringLiteral("checklist.json"), file.readAll());
    }
}
BENCHMARK(floor_read_and_rewrite)->Arg(100000)->Unit(benchmark::kMillisecond);

void encode(benchmark::State &state)
{
    const auto items = stored_items(int(state.range(0)));
    qsizetype size = 0;
    for (auto _ : state)
        size = checklist_file::encode(items).size();
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(encode)->Arg(10)->Arg(1000)->Arg(100000);

void decode(benchmark::State &state)
{
    const QByteArray bytes = checklist_file::encode(stored_items(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(checklist_file::decode(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(decode)->Arg(10)->Arg(1000)->Arg(100000);

void floor_copy_bytes(benchmark::State &state)
{
    const QByteArray bytes = checklist_file::encode(stored_items(int(state.range(0))));
    QByteArray copy(bytes.size(), Qt::Uninitialized);
    for (auto _ : state) {
        std::memcpy(copy.data(), bytes.constData(), std::size_t(bytes.size()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(floor_copy_bytes)->Arg(10)->Arg(1000)->Arg(100000);

void jpeg(benchmark::State &state)
{
    const Folder folder(0);
    const QStringList lines = export_lines(list_items(int(state.range(0))));
    for (auto _ : state)
        write_jpg(QStringLiteral("list.jpg"), lines);
}
BENCHMARK(jpeg)->Arg(40)->Unit(benchmark::kMillisecond);

void floor_jpeg_blank(benchmark::State &state)
{
    const Folder folder(0);
    for (auto _ : state) {
        QImage image(3840, 2160, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.save(QStringLiteral("blank.jpg"), "JPG", 95);
    }
}
BENCHMARK(floor_jpeg_blank)->Unit(benchmark::kMillisecond);

void pdf(benchmark::State &state)
{
    const Folder folder(0);
    const QStringList lines = export_lines(list_items(int(state.range(0))));
    for (auto _ : state)
        write_pdf(QStringLiteral("list.pdf"), lines);
}
BENCHMARK(pdf)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

void mail(benchmark::State &state)
{
    const auto items = list_items(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(mail_link(items));
}
BENCHMARK(mail)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the program keeps per list on this machine goes to a folder of its own.
    const QTemporaryDir data_home;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_home.path()));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
