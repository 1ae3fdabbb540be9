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
    later.start();
}

void DockCount::drive(const QObject *window)
{
    if (window == driver)
        return;
    driver = window;
    later.start();
}

// Docks keep what they were sent last, so an empty or finished list says to show nothing.
void DockCount::send()
{
    const Figures figures = lists.value(driver);
    const int left = figures.total - figures.done;
    const bool showing = driver && left > 0;
    if (!showing && !sent_any)
        return;
    QDBusMessage update = QDBusMessage::createSignal(path, interface, QStringLiteral("Update"));
    update << app_uri
           << QVariantMap{{QStringLiteral("count"), qint64(showing ? left : 0)},
                          {QStringLiteral("count-visible"), showing},
                          {QStringLiteral("progress"),
                           showing ? double(figures.done) / figures.total : 0.0},
                          {QStringLiteral("progress-visible"), showing}};
    sent_any = QDBusConnection::sessionBus().send(update) || sent_any;
}
