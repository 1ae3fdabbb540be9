"""Walks the running checklist's accessibility tree as a screen reader does, and operates it.

Run inside a D-Bus session with the accessibility bus up, in the program's working folder.
Exits non-zero with the reason when a control can't be reached, named, operated or heard.

Focus events, which a screen reader speaks from, arrive only while the accessibility event loop
runs, so the check is a generator that the loop steps through: each `yield` waits that many
seconds.
"""
import json
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

KEY_DOWN, KEY_TAB, KEY_ESCAPE, KEY_RETURN = 0xFF54, 0xFF09, 0xFF1B, 0xFF0D
KEY_MENU, KEY_F1, KEY_DELETE, KEY_SPACE = 0xFF67, 0xFFBE, 0xFFFF, 0x20
KEY_F, KEY_H, KEY_UP = 0x66, 0x68, 0xFF52
# The Control key's code on the virtual display's keyboard, held for Ctrl+key.
CONTROL_KEYCODE = 37

# What gained the focus, as (role, name), in order, and the last one itself.
announced = []
focused = []
# Whose name changed, as (role, name): lines of status text are read out as they change.
renamed = []
# Whether a menu is open: a menu is not in the tree, but says when it shows and hides.
menu_shown = [False]
# What a step gives back to the step that ran it.
result = []


def on_focus(event):
    if event.detail1:
        announced.append((event.source.getRoleName(), event.source.name))
        focused[:] = [event.source]


def on_rename(event):
    renamed.append((event.source.getRoleName(), event.source.name))


def on_showing(event):
    try:
        if event.source.getRole() == pyatspi.ROLE_POPUP_MENU:
            menu_shown[0] = bool(event.detail1)
    except GLib.GError:
        pass  # a widget shown and gone at once, such as a notice's


def find_app(name, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                # While events flow the bus keeps a cache, which misses a label's new text.
                app.set_cache_mask(Atspi.Cache.NONE)
                return app
        time.sleep(0.2)
    sys.exit(f"no application named {name!r} on the accessibility bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def controls(node):
    roles = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TEXT,
             pyatspi.ROLE_ENTRY}
    return [n for n in walk(node) if n.getRole() in roles]


def act(control, *names):
    action = control.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in names:
            action.doAction(i)
            return
    sys.exit(f"{control.name!r} offers none of {names}")


def stored():
    with open("checklist.json", encoding="ascii") as file:
        return list(json.load(file).values())


def checked_values():
    return [item["checked"] for item in stored()]


def texts():
    return [item["text"] for item in stored()]


def labelled(node, text):
    """The first label or button in the tree whose name is `text`."""
    for found in walk(node):
        if found.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON) and \
                found.name == text:
            return found
    return None


def wait_for(what, test, seconds=15):
    """Waits until `test` gives something, and gives that through `result`."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = test()
        if found:
            result.append(found)
            return
        yield 0.1
    sys.exit(f"{what} did not happen")


def send(key, control=False):
    if control:
        pyatspi.Registry.generateKeyboardEvent(CONTROL_KEYCODE, None, pyatspi.KEY_PRESS)
    pyatspi.Registry.generateKeyboardEvent(key, None, pyatspi.KEY_SYM)
    if control:
        pyatspi.Registry.generateKeyboardEvent(CONTROL_KEYCODE, None, pyatspi.KEY_RELEASE)


def press(key, times=1, control=False):
    """Presses a key, and waits a while for what it brings to be announced."""
    for _ in range(times):
        before = len(announced)
        send(key, control)
        deadline = time.time() + 2
        while len(announced) == before and time.time() < deadline:
            yield 0.05
        yield 0.1


def open_menu(opening):
    """Opens a menu and waits until it shows: an arrow pressed before that would move in the
    window instead."""
    menu_shown[0] = False
    opening()
    yield from wait_for("the menu to open", lambda: menu_shown[0])
    result.pop()


def heard_in_menu(opening, presses=None):
    """Opens a menu, goes down its entries and closes it; gives the menu items announced.

    Without `presses` it goes down until the first entry comes round again."""
    announced.clear()
    yield from opening()
    items = []
    for _ in range(presses or 20):
        before = len(announced)
        yield from press(KEY_DOWN)
        heard = [name for role, name in announced[before:] if role == "menu item"]
        if presses is None and heard and items and heard[-1] == items[0]:
            break
        items += heard
    yield from press(KEY_ESCAPE)
    result.append(items)


def check_menu(what, opening, expected):
    """Each time the menu opens, every enabled entry is announced by name as the arrow reaches it."""
    yield from heard_in_menu(opening)
    first = result.pop()
    missing = [name for name in expected if name not in first]
    if missing:
        sys.exit(f"the {what} announced {first}, without {missing}")
    for time_round in ("second", "third"):
        yield from heard_in_menu(opening, len(first))
        again = result.pop()
        if again != first:
            sys.exit(f"the {what} announced {first} the first time, {again} the {time_round}")


def heard_in_window(app, start, key, tabs, close_key):
    yield from focus(app, *start)
    announced.clear()
    yield from press(*key) if isinstance(key, tuple) else press(key)
    yield from press(KEY_TAB, tabs)
    heard = list(announced)
    yield from press(close_key)
    result.append(heard)


def check_window(app, what, start, key, tabs, close_key, expected):
    """A window opened from `start` by `key` announces its controls, the second time as well."""
    yield from heard_in_window(app, start, key, tabs, close_key)
    first = result.pop()
    missing = [control for control in expected if control not in first]
    if missing:
        sys.exit(f"the {what} announced {first}, without {missing}")
    yield from heard_in_window(app, start, key, tabs, close_key)
    again = result.pop()
    missing = [control for control in first if control not in again]
    if missing:
        sys.exit(f"the second {what} did not announce {missing}; it announced {again}")


def activate(app):
    """Waits for the window manager to give the main window the keyboard back."""
    yield from wait_for("the window's activation",
                        lambda: app[0].getState().contains(pyatspi.STATE_ACTIVE))
    result.pop()


def focus(app, role, name):
    yield from activate(app)
    node = next(n for n in walk(app) if n.getRoleName() == role and n.name == name)
    if node.getState().contains(pyatspi.STATE_FOCUSED):
        return
    # Until it is heard, its announcement could be taken for the next step's.
    before = len(announced)
    node.queryComponent().grabFocus()
    yield from wait_for(f"the {role} {name!r} taking the focus",
                        lambda: (role, name) in announced[before:])
    result.pop()


def check(app):
    found = [(c.getRoleName(), c.name) for c in controls(app)]
    expected = [("push button", "Add Item"), ("push button", "Email List"),
                ("push button", "Save as PDF"), ("push button", "Save as JPG"),
                ("push button", "Delete All"),
                ("check box", "Milk"), ("push button", "Delete item"),
                ("check box", "Eggs"), ("push button", "Delete item")]
    missing = [c for c in expected if c not in found]
    if missing or not any(name == "New item" for _, name in found):
        sys.exit(f"controls not reachable by name: {missing}; found {found}")

    eggs = next(c for c in controls(app) if c.name == "Eggs")
    act(eggs, "Toggle", "toggle", "Press", "press")
    yield from wait_for("ticking through the screen reader's save",
                        lambda: checked_values() == [True, True])

    # A deletion, answered in its question box, then taken back from the notice it leaves.
    milk_trash = [c for c in controls(app) if c.name == "Delete item"][0]
    act(milk_trash, "Press", "press")
    yield from wait_for("the question", lambda: labelled(app, "Yes"))
    act(result.pop(), "Press", "press")
    yield from wait_for("the deletion's save", lambda: texts() == ["Eggs"])
    yield from wait_for("the notice", lambda: labelled(app, "Deleted \u201cMilk\u201d."))
    yield from wait_for("the notice's Undo", lambda: labelled(app, "Undo"))
    act(result.pop(), "Press", "press")
    yield from wait_for("the undo's save", lambda: texts() == ["Milk", "Eggs"])
    yield from wait_for("the undo's notice",
                        lambda: labelled(app, "Undone: Delete \u201cMilk\u201d."))

    # From here on the keyboard is used, as a screen reader's user does.
    milk = ("check box", "Milk")

    def row_menu():
        yield from focus(app, *milk)
        yield from open_menu(lambda: send(KEY_MENU))

    def list_menu():
        yield from activate(app)
        # A right click in the list area below the new-item field.
        entry = next(n for n in walk(app) if n.name == "New item")
        x, y, width, height = entry.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        yield from open_menu(
            lambda: pyatspi.Registry.generateMouseEvent(x + width // 2, y + height + 15, "b3c"))

    yield from check_menu("row's menu", row_menu,
                          ["Edit", "Move Down", "Delete", "Copy List", "Print\u2026"])
    yield from check_menu("list's menu", list_menu,
                          ["Uncheck All", "Delete Checked", "Hide Checked", "Find\u2026",
                           "Copy List", "Print\u2026", "Open List\u2026", "Forget Suggestions",
                           "Sync with Server\u2026"])

    # The sync window, from the list's menu's last entry: each field and button by name.
    def sync_window_heard():
        yield from list_menu()
        yield from press(KEY_UP)
        announced.clear()
        yield from press(KEY_RETURN)
        yield from press(KEY_TAB, 5)
        heard = list(announced)
        yield from press(KEY_ESCAPE)
        result.append(heard)

    expected = [("text", "Server"), ("text", "User name"), ("password text", "Password"),
                ("push button", "Find Lists"), ("list", "Task lists")]
    for time_round in ("first", "second"):
        yield from sync_window_heard()
        heard = result.pop()
        missing = [control for control in expected if control not in heard]
        if missing:
            sys.exit(f"the sync window announced {heard} the {time_round} time, without {missing}")

    # Pressed by an assistive tool, the menu entry answers at once and leaves the window open.
    yield from list_menu()
    yield from press(KEY_UP)
    entry = focused[0]
    if entry.name != "Sync with Server\u2026":
        sys.exit(f"the list menu's last entry is {entry.name!r}")
    started = time.time()
    act(entry, "Press", "press", "Toggle", "toggle")
    took = time.time() - started
    if took > 2:
        sys.exit(f"pressing Sync with Server\u2026 took {took:.1f} s to answer")
    yield from wait_for("the sync window", lambda: next(
        (n for n in walk(app) if n.getRole() == pyatspi.ROLE_DIALOG
         and n.name == "Sync with Server"), None))
    result.pop()
    yield from press(KEY_ESCAPE)

    yield from check_window(app, "keys window", milk, KEY_F1, 1, KEY_ESCAPE,
                            [("tree", "Keys"), ("push button", "Close")])
    # "Add" with nothing typed closes the dialog and adds nothing.
    yield from check_window(app, "Add Item dialog", ("text", "New item"), KEY_RETURN, 1,
                            KEY_SPACE, [("text", "Enter a new item:"), ("push button", "Add")])
    yield from check_window(app, "question box", milk, KEY_DELETE, 2, KEY_ESCAPE,
                            [("push button", "Yes"), ("push button", "No")])
    # Find is a field above the list; Escape with nothing typed closes it.
    yield from check_window(app, "Find field", milk, (KEY_F, 1, True), 0, KEY_ESCAPE,
                            [("text", "Find")])
    if texts() != ["Milk", "Eggs"]:
        sys.exit(f"the dialogs changed the list: {texts()}")

    # Hide Checked says under the list how many are out of view, and that line is read out.
    yield from focus(app, *milk)
    renamed.clear()
    yield from press(KEY_H, control=True)
    yield from wait_for("the hidden-items line to be read out",
                        lambda: ("label", "2 of 2 done \u00b7 2 hidden") in renamed)
    result.pop()
    yield from press(KEY_H, control=True)

    # Typing in the new-item field offers earlier items; the arrow reads them out.
    yield from focus(app, "text", "New item")
    for letter in "mi":
        yield from press(ord(letter))
    announced.clear()
    yield from press(KEY_DOWN)
    if ("list item", "Milk") not in announced:
        sys.exit(f"the suggestion was not announced; heard {announced}")
    yield from press(KEY_ESCAPE)
    print(f"{len(found)} controls reachable and named; a box ticked through AT-SPI was saved; "
          "a deletion was undone from its notice; menus, dialogs and suggestions were heard")


def main():
    app = find_app(sys.argv[1])
    # Once the program is on the bus, so that it hears of the listener.
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    pyatspi.Registry.registerEventListener(on_rename, "object:property-change:accessible-name")
    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    steps = check(app)
    failure = []

    def step():
        try:
            GLib.timeout_add(int(next(steps) * 1000), step)
        except StopIteration:
            pyatspi.Registry.stop()
        except SystemExit as exit:
            failure.append(exit.code)
            pyatspi.Registry.stop()
        return False

    GLib.idle_add(step)
    pyatspi.Registry.start()
    if failure:
        sys.exit(failure[0])


main()
