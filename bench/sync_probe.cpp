// Measures syncing against a running server (scripts/sync_bench.sh starts one): each mode prints
// one line of figures. Modes:
//   upload URL USER PASSWORD N     first sync of N new items to the empty task list at URL, and the
//                                  floor: N conditional PUTs in a plain loop to a second list URL2
//   download URL USER PASSWORD     first sync of the task list at URL into an empty list, against
//                                  the floor of one calendar-query REPORT fetching everything,
//                                  with the longest stall of the event loop and the memory it took;
//                                  then the stall of the next sync, which lists everything again
//                                  and sends one change
//   change URL USER PASSWORD       time from a change in the list to its arrival on the server
//   window URL USER PASSWORD       the download's longest stall in a window, which shows and saves
//                                  the items as they come (needs a display, or the offscreen one)
//   quiet URL USER PASSWORD        links a list of a few items, syncs, and syncs again with nothing
//                                  to do: the requests each sync made and how long it took
// The following two take a task list already filled, and compare RUNS syncs with nothing to do
// (medians) with a bare listing of the same task list, asked just before each:
//   idle URL USER PASSWORD RUNS    against one PROPFIND (Depth 1, getetag)
//   token URL USER PASSWORD RUNS   each sync's token refused once (403), against one
//                                  sync-collection REPORT without a token
// quiet, idle and token need fault_proxy.py in front of the server: they read its log.
#include "checklist/checklist_app.h"
#include "model/checklist.h"
#include "sync/list_sync.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QInputDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <tuple>

namespace {

long peak_kilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

QByteArray basic(const QString &user, const QString &password)
{
    return "Basic " + (user + u':' + password).toUtf8().toBase64();
}

QNetworkReply *wait(QNetworkReply *reply)
{
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return reply;
}

struct Run {
    double ms = 0;
    double longest_stall_ms = 0;
    double stall_working_ms = 0; // of the longest stall, the time this thread ran
    double stall_waiting_ms = 0; // ... and the time it waited for a processor
    bool ok = false;
};

double monotonic_ms()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// This thread's time on a processor and waiting for one, in milliseconds.
std::pair<double, double> scheduled_ms()
{
    std::pair<double, double> times;
    if (FILE *stat = std::fopen("/proc/thread-self/schedstat", "r")) {
        unsigned long long running = 0, waiting = 0;
        if (std::fscanf(stat, "%llu %llu", &running, &waiting) == 2)
            times = {double(running) / 1e6, double(waiting) / 1e6};
        std::fclose(stat);
    }
    return times;
}

// Runs one sync that `start` starts, and reports the milliseconds and the longest stall. Stalls
// over 16 ms go to stderr with their CLOCK_MONOTONIC times, to find them in a profile (perf
// record -k CLOCK_MONOTONIC), and with the time the thread worked and waited for a processor in
// them: a stall spent waiting was the busy machine's, not the program's.
Run measure(ListSync &sync, const std::function<void()> &start)
{
    Run run;
    double last_tick = 0;
    std::pair<double, double> last_scheduled;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const double now = monotonic_ms();
        const std::pair<double, double> scheduled = scheduled_ms();
        const double gap = now - last_tick;
        const double working = scheduled.first - last_scheduled.first;
        const double waiting = scheduled.second - last_scheduled.second;
        if (gap > run.longest_stall_ms)
            std::tie(run.longest_stall_ms, run.stall_working_ms, run.stall_waiting_ms) =
                std::tuple(gap, working, waiting);
        if (gap > 16)
            std::fprintf(stderr,
                         "stall of %.1f ms (%.1f working, %.1f waiting) from %.3f to %.3f s\n", gap,
                         working, waiting, last_tick / 1e3, now / 1e3);
        last_tick = now;
        last_scheduled = scheduled;
    });
    QEventLoop loop;
    QObject::connect(&sync, &ListSync::finished, &loop, [&](bool ok) {
        run.ok = ok;
        loop.quit();
    });
    QElapsedTimer clock;
    clock.start();
    last_tick = monotonic_ms();
    last_scheduled = scheduled_ms();
    tick.start();
    start();
    loop.exec();
    run.ms = clock.nsecsElapsed() / 1e6;
    return run;
}

// Links `list` to the task list: the first sync.
Run sync_once(Checklist &list, const QString &file, const QString &url, const QString &user,
              const QString &password)
{
    ListSync sync(list, file);
    sync.set_automatic(false);
    return measure(sync, [&] {
        sync.link_to({url, user, QStringLiteral("Bench"), {}, false}, password);
    });
}

// One request of `verb` to `url`, answered; returns the answer.
QByteArray ask(QNetworkAccessManager &network, const QString &url, const QString &user,
               const QString &password, const QByteArray &verb, const QByteArray &depth,
               const QByteArray &body)
{
    QNetworkRequest request{QUrl(url)};
    request.setRawHeader("Authorization", basic(user, password));
    request.setRawHeader("Depth", depth);
    request.setRawHeader("Content-Type", "application/xml; charset=utf-8");
    QNetworkReply *reply = wait(network.sendCustomRequest(request, verb, body));
    const QByteArray answer = reply->readAll();
    delete reply;
    return answer;
}

// One calendar-query REPORT for every item of the task list; returns the answer's size.
qsizetype fetch_everything(const QString &url, const QString &user, const QString &password)
{
    QNetworkAccessManager network;
    const QByteArray query =
        R"(<?xml version="1.0" encoding="utf-8"?><c:calendar-query xmlns:d="DAV:")"
        R"( xmlns:c="urn:ietf:params:xml:ns:caldav"><d:prop><d:getetag/><c:calendar-data/>)"
        R"(</d:prop><c:filter><c:comp-filter name="VCALENDAR"><c:comp-filter name="VTODO"/>)"
        R"(</c:comp-filter></c:filter></c:calendar-query>)";
    return ask(network, url, user, password, "REPORT", "1", query).size();
}

// The proxy in front of the server (tests/caldav/fault_proxy.py) at `url`'s host and port.
QByteArray ask_proxy(QNetworkAccessManager &network, const QString &url, const QString &path,
                     const QByteArray &verb, const QByteArray &body)
{
    QNetworkReply *reply = wait(
        network.sendCustomRequest(QNetworkRequest(QUrl(url).resolved(QUrl(path))), verb, body));
    const QByteArray answer = reply->readAll();
    delete reply;
    return answer;
}

// The requests the proxy saw since it was last asked.
QStringList requests_seen(QNetworkAccessManager &network, const QString &url)
{
    QStringList seen;
    const QJsonArray lines =
        QJsonDocument::fromJson(ask_proxy(network, url, QStringLiteral("/__log__"), "GET", {}))
            .array();
    for (const QJsonValue &line : lines)
        seen.append(line.toString());
    return seen;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

const char *verdict(bool met)
{
    return met ? "\u2713" : "\u2717 missed";
}

// Syncs with nothing to do against a filled task list, each after a bare listing of it.
struct Quiet {
    std::vector<double> sync_ms;
    std::vector<double> floor_ms;
    double longest_stall_ms = 0;
    double stall_working_ms = 0;
    double stall_waiting_ms = 0;
    QStringList requests; // the last sync's
    QString failure;      // the status line of the first sync that failed
    qsizetype items = 0;
};

// Links an empty list to the task list and syncs once more, which learns how the server lists
// and takes its token; then `runs` times the floor (`verb` with `body`) and a sync that
// `prepare` readies.
Quiet quiet_syncs(const QString &file, const QString &url, const QString &user,
                  const QString &password, int runs, const QByteArray &verb,
                  const QByteArray &depth, const QByteArray &body,
                  const std::function<void(QNetworkAccessManager &)> &prepare)
{
    Checklist list;
    ListSync sync(list, file);
    sync.set_automatic(false);
    Quiet quiet;
    const auto failed = [&](const Run &run, const QString &which) {
        if (!run.ok && quiet.failure.isEmpty())
            quiet.failure = which + QStringLiteral(": ") + sync.status();
    };
    // Once before, which also has a server that keeps a cache of its listings fill it.
    QNetworkAccessManager network;
    ask(network, url, user, password, verb, depth, body);
    // On a busy machine the server can take longer to list 10,000 items at first than the sync
    // waits for an answer (30 s): a sync that sets up is tried again, up to three times.
    const auto set_up = [&](const std::function<void()> &start, const QString &which) {
        Run run = measure(sync, start);
        for (int tries = 0; tries < 3 && !run.ok; ++tries)
            run = measure(sync, [&] { sync.sync_now(); });
        failed(run, which);
    };
    set_up(
        [&] {
            sync.link_to({url, user, QStringLiteral("Bench"), {}, false}, password);
        },
        QStringLiteral("linking"));
    set_up([&] { sync.sync_now(); }, QStringLiteral("the sync after linking"));
    for (int n = 0; n < runs; ++n) {
        QElapsedTimer clock;
        clock.start();
        ask(network, url, user, password, verb, depth, body);
        quiet.floor_ms.push_back(clock.nsecsElapsed() / 1e6);
        prepare(network);
        requests_seen(network, url);
        const Run run = measure(sync, [&] { sync.sync_now(); });
        quiet.requests = requests_seen(network, url);
        quiet.sync_ms.push_back(run.ms);
        if (run.longest_stall_ms > quiet.longest_stall_ms) {
            quiet.longest_stall_ms = run.longest_stall_ms;
            quiet.stall_working_ms = run.stall_working_ms;
            quiet.stall_waiting_ms = run.stall_waiting_ms;
        }
        failed(run, QStringLiteral("run %1").arg(n + 1));
    }
    quiet.items = qsizetype(list.items().size());
    return quiet;
}

void print_quiet(const char *what, const char *floor, const Quiet &quiet)
{
    const double sync_ms = median(quiet.sync_ms);
    const double floor_ms = median(quiet.floor_ms);
    const double ratio = sync_ms / floor_ms;
    std::printf("%s, %lld items: %.0f ms (median of %zu, %s; requests: %s); floor of %s: %.0f ms; "
                "ratio %.2f, goal <= 2 %s; longest stall %.1f ms (%.1f working, %.1f waiting "
                "for a processor), goal <= 16 ms %s\n",
                what, static_cast<long long>(quiet.items), sync_ms, quiet.sync_ms.size(),
                quiet.failure.isEmpty() ? "ok"
                                        : qPrintable(QStringLiteral("FAILED: ") + quiet.failure),
                qPrintable(quiet.requests.join(QStringLiteral(", "))), floor, floor_ms, ratio,
                verdict(ratio <= 2), quiet.longest_stall_ms, quiet.stall_working_ms,
                quiet.stall_waiting_ms, verdict(quiet.longest_stall_ms <= 16));
}

} // namespace

// The first sync of a linked list in the window, from the password asked at start to the status
// line saying it synced.
int sync_in_window(const QString &file, const QString &url, const QString &user,
                   const QString &password)
{
    SyncState state;
    state.link = {url, user, QStringLiteral("Bench"), {}, false};
    state.save(SyncState::path_for(file), file);
    auto *root = new QWidget; // the window deletes itself once closed
    new ChecklistApp(root, file);
    root->resize(600, 500);
    root->show();
    const auto *status = root->findChild<QLabel *>(QStringLiteral("sync_status"));
    QElapsedTimer clock;
    QElapsedTimer stall;
    double longest_stall_ms = 0;
    QString outcome;
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        longest_stall_ms = std::max(longest_stall_ms, stall.nsecsElapsed() / 1e6);
        stall.restart();
        outcome = status->text();
        if (outcome.startsWith(QStringLiteral("Synced")) ||
            outcome.startsWith(QStringLiteral("Sync incomplete")))
            QApplication::quit();
    });
    // No keyring here: the password is asked for once.
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget())) {
            dialog->setTextValue(password);
            answer.stop();
            clock.start();
            stall.start();
            tick.start();
            dialog->accept();
        }
    });
    answer.start();
    QApplication::exec();
    std::printf("download in a window: %.0f ms (%s); longest stall %.1f ms\n",
                clock.nsecsElapsed() / 1e6, qPrintable(outcome), longest_stall_ms);
    std::fflush(stdout);
    return 0;
}

int main(int argc, char *argv[])
{
    // The list, its sync state and what else it keeps live in a folder that goes with the run.
    QTemporaryDir folder;
    qputenv("XDG_DATA_HOME", QFile::encodeName(folder.path()));
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5)
        return 2;
    const QString mode = args[1], url = args[2], user = args[3], password = args[4];
    const QString file = folder.filePath(QStringLiteral("checklist.json"));
    const int runs = std::max(1, args.value(5).toInt()); // of idle and token
    Checklist list;

    if (mode == u"upload" && args.size() >= 7) {
        const int count = args[5].toInt();
        for (int n = 0; n < count; ++n)
            list.add(QStringLiteral("Item %1").arg(n));
        const Run run = sync_once(list, file, url, user, password);

        QNetworkAccessManager network;
        QElapsedTimer clock;
        clock.start();
        for (int n = 0; n < count; ++n) {
            const QString uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
            QNetworkRequest request(QUrl(args[6] + uid + QStringLiteral(".ics")));
            request.setRawHeader("Authorization", basic(user, password));
            request.setRawHeader("If-None-Match", "*");
            request.setRawHeader("Content-Type", "text/calendar; charset=utf-8");
            const QByteArray body = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//floor//EN\r\n"
                                    "BEGIN:VTODO\r\nUID:" +
                                    uid.toUtf8() + "\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Item " +
                                    QByteArray::number(n) + "\r\nEND:VTODO\r\nEND:VCALENDAR\r\n";
            wait(network.put(request, body))->deleteLater();
        }
        const double floor_ms = clock.nsecsElapsed() / 1e6;
        std::printf("upload %d items: %.0f ms (%s); floor of %d plain PUTs: %.0f ms; ratio %.2f\n",
                    count, run.ms, run.ok ? "ok" : "FAILED", count, floor_ms, run.ms / floor_ms);
    } else if (mode == u"download") {
        // Once to warm the server's cache, then measured.
        fetch_everything(url, user, password);
        QElapsedTimer clock;
        clock.start();
        const qsizetype bytes = fetch_everything(url, user, password);
        const double floor_ms = clock.nsecsElapsed() / 1e6;
        const long before_kb = peak_kilobytes();
        const Run run = sync_once(list, file, url, user, password);
        const long after_kb = peak_kilobytes();
        std::printf("download %zu items: %.0f ms (%s); floor of one REPORT (%lld bytes): %.0f ms; "
                    "ratio %.2f; longest stall %.1f ms; peak memory +%ld kB\n",
                    list.items().size(), run.ms, run.ok ? "ok" : "FAILED",
                    static_cast<long long>(bytes), floor_ms, run.ms / floor_ms,
                    run.longest_stall_ms, after_kb - before_kb);
        ListSync sync(list, file);
        sync.set_automatic(false);
        sync.set_password(password);
        const Run next = measure(sync, [&] {
            list.set_checked(list.items().front().id, !list.items().front().checked);
            sync.sync_now();
        });
        std::printf("next sync of %zu items, one change: %.0f ms (%s); longest stall %.1f ms\n",
                    list.items().size(), next.ms, next.ok ? "ok" : "FAILED", next.longest_stall_ms);
    } else if (mode == u"change") {
        list.add(QStringLiteral("First"));
        sync_once(list, file, url, user, password);
        ListSync sync(list, file);
        sync.set_password(password);
        QEventLoop loop;
        QObject::connect(&sync, &ListSync::finished, &loop, &QEventLoop::quit);
        QElapsedTimer clock;
        clock.start();
        list.add(QStringLiteral("Second"));
        sync.list_changed();
        loop.exec();
        std::printf("a change reached the server after %.0f ms\n", clock.nsecsElapsed() / 1e6);
    } else if (mode == u"window") {
        fetch_everything(url, user, password); // warms the server's cache, as for the floor
        return sync_in_window(file, url, user, password);
    } else if (mode == u"quiet") {
        for (const char *text : {"Milk", "Eggs", "Bread", "Jam", "Tea"})
            list.add(QString::fromLatin1(text));
        QNetworkAccessManager network;
        requests_seen(network, url);
        ListSync sync(list, file);
        sync.set_automatic(false);
        const Run linked = measure(sync, [&] {
            sync.link_to({url, user, QStringLiteral("Bench"), {}, false}, password);
        });
        const QStringList linking = requests_seen(network, url);
        const Run next = measure(sync, [&] { sync.sync_now(); });
        const QStringList after = requests_seen(network, url);
        const Run idle = measure(sync, [&] { sync.sync_now(); });
        const QStringList quiet = requests_seen(network, url);
        const QString joint = QStringLiteral(", ");
        std::printf("link %zu items: %lld requests, %.0f ms (%s); next sync: %s, %.0f ms (%s); "
                    "a sync with nothing to do: %s, %.0f ms (%s); goal 1 request %s\n",
                    list.items().size(), static_cast<long long>(linking.size()), linked.ms,
                    linked.ok ? "ok" : "FAILED", qPrintable(after.join(joint)), next.ms,
                    next.ok ? "ok" : "FAILED", qPrintable(quiet.join(joint)), idle.ms,
                    idle.ok ? "ok" : "FAILED", verdict(quiet.size() == 1));
    } else if (mode == u"idle" && args.size() >= 6) {
        const QByteArray propfind = R"(<?xml version="1.0" encoding="utf-8"?>)"
                                    R"(<d:propfind xmlns:d="DAV:"><d:prop><d:getetag/>)"
                                    R"(</d:prop></d:propfind>)";
        print_quiet("a sync with nothing to do", "one PROPFIND",
                    quiet_syncs(file, url, user, password, runs, "PROPFIND", "1", propfind,
                                [](QNetworkAccessManager &) {}));
    } else if (mode == u"token" && args.size() >= 6) {
        const QByteArray listing = R"(<?xml version="1.0" encoding="utf-8"?>)"
                                   R"(<d:sync-collection xmlns:d="DAV:"><d:sync-token>)"
                                   R"(</d:sync-token><d:sync-level>1</d:sync-level><d:prop>)"
                                   R"(<d:getetag/></d:prop></d:sync-collection>)";
        print_quiet("recovery from a refused token", "one sync-collection REPORT without a token",
                    quiet_syncs(file, url, user, password, runs, "REPORT", "0", listing,
                                [&](QNetworkAccessManager &network) {
                                    ask_proxy(network, url, QStringLiteral("/__faults__"), "POST",
                                              R"({"forget_tokens": 403})");
                                }));
    } else {
        return 2;
    }
    return 0;
}
