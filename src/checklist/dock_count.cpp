#include "checklist/dock_count.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QPointer>
#include <QVariantMap>

namespace {

const QString path = QStringLiteral("/org/checklist/Checklist/LauncherEntry");
const QString interface = QStringLiteral("com.canonical.Unity.LauncherEntry");
const QString app_uri = QStringLiteral("application://" CHECKLIST_APP_ID ".desktop");
constexpr int flush_ms = 1000;

} // namespace

// Ends with the application, so that its timer never outlives the event loop.
DockCount &DockCount::instance()
{
    static QPointer<DockCount> count;
    if (!count)
        count = new DockCount(QCoreApplication::instance());
    return *count;
}

DockCount::DockCount(QObject *parent)
    : QObject(parent)
{
    later.setSingleShot(true);
    later.setInterval(settle_ms);
    connect(&later, &QTimer::timeout, this, &DockCount::send);
}

void DockCount::tell(const QObject *window, int done, int total)
{
    const auto known = lists.constFind(window);
    if (known != lists.cend() && known->done == done && known->total == total)
        return; // a resize, say: nothing for the dock
    if (known == lists.cend())
        connect(window, &QObject::destroyed, this, &DockCount::forget);
    lists[window] = {done, total};
    if (window == driver)
        later.start();
}

void DockCount::activated(const QObject *window)
{
    drive(window);
}

void DockCount::shown(const QObject *window)
{
    if (!driver)
        drive(window);
}

void DockCount::forget(const QObject *window)
{
    lists.remove(window);
    if (window != driver)
        return;
    // Another open window takes over until one is activated; with none, the count goes.
    driver = lists.isEmpty() ? nullptr : lists.constBegin().key();
    if (driver) {
        later.start();
        return;
    }
    // The last window goes as the program ends, with no event loop left to send it later: it
    // is sent now, and the bus is asked a question, whose answer comes only after the message
    // left, so that it is not lost with the connection.
    later.stop();
    if (!send())
        return;
    QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
            QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping")),
        QDBus::Block, flush_ms);
}

void DockCount::drive(const QObject *window)
{
    if (window == driver)
        return;
    driver = window;
    later.start();
}

// Docks keep what they were sent last, so an empty or finished list says to show nothing.
// Returns whether a message went out.
bool DockCount::send()
{
    const Figures figures = lists.value(driver);
    const int left = figures.total - figures.done;
    const bool showing = driver && left > 0;
    if (!showing && !sent_any)
        return false;
    QDBusMessage update = QDBusMessage::createSignal(path, interface, QStringLiteral("Update"));
    update << app_uri
           << QVariantMap{{QStringLiteral("count"), qint64(showing ? left : 0)},
                          {QStringLiteral("count-visible"), showing},
                          {QStringLiteral("progress"),
                           showing ? double(figures.done) / figures.total : 0.0},
                          {QStringLiteral("progress-visible"), showing}};
    const bool sent = QDBusConnection::sessionBus().send(update);
    sent_any = sent || sent_any;
    return sent;
}
