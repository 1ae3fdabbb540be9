#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>

// The number of items still to do and the progress, on the program's icon in docks and task
// managers that follow the launcher-entry D-Bus interface. One window's list drives it: the one
// last active, or the first shown until one is. Nothing is sent until a window shows, and a
// burst of changes is sent once.
class DockCount : public QObject {
public:
    static DockCount &instance();

    // The window's list now; sent when that window drives the count.
    void tell(const QObject *window, int done, int total);
    // The window came to the front (active) or into view (shown).
    void activated(const QObject *window);
    void shown(const QObject *window);

    static constexpr int settle_ms = 100;

private:
    explicit DockCount(QObject *parent);
    void drive(const QObject *window);
    // The window is gone: its list drives no more, and the count goes with the last window.
    void forget(const QObject *window);
    bool send();

    struct Figures {
        int done = 0;
        int total = 0;
    };
    QHash<const QObject *, Figures> lists;
    const QObject *driver = nullptr;
    QTimer later;
    bool sent_any = false;
};
