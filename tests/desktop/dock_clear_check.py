"""The count on the dock goes with the last window: closed as a user closes it, with a list that
still has items to do, the program tells the dock to show no count before it ends, since a dock
keeps showing the last count it was sent."""
import sys

from gi.repository import Gio

from desktop_session import Desktop

program = sys.argv[1]
LIST = '{"0": {"text": "Milk", "checked": false}, "1": {"text": "Eggs", "checked": true}}'

with Desktop() as desktop:
    bus = Gio.DBusConnection.new_for_address_sync(
        desktop.env["DBUS_SESSION_BUS_ADDRESS"],
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
        Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
    updates = []  # what each Update said, in the order sent
    bus.signal_subscribe(None, "com.canonical.Unity.LauncherEntry", "Update",
                         "/org/checklist/Checklist/LauncherEntry", None,
                         Gio.DBusSignalFlags.NONE,
                         lambda *signal: updates.append(signal[5].unpack()[1]))
    # Answered only once the bus has the subscription, so no Update can come before it.
    bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                  "GetId", None, None, Gio.DBusCallFlags.NONE, -1, None)

    run = desktop.start(program, files={"checklist.json": LIST})
    desktop.wait_for_event("an Update showing the one item left on the dock",
                           lambda: any(update.get("count-visible") and update.get("count") == 1
                                       for update in updates), 10)
    shown = len(updates)
    status = run.close()
    # Sent before the program ended, it is on the bus or on its way to us.
    desktop.pump(5, until=lambda: any(not update.get("count-visible")
                                      for update in updates[shown:]))
    desktop.check(f"the dock keeps the count after the last window closed (the program ended "
                  f"with {status}): the Updates were {updates}",
                  any(not update.get("count-visible") for update in updates[shown:]))
print("the count left the dock as the last window closed")
