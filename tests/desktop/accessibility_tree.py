"""Walks the running checklist's accessibility tree as a screen reader does, and operates it.

Run inside a D-Bus session with the accessibility bus up, in the program's working folder.
Exits non-zero with the reason when a control can't be reached, named or operated.
"""
import json
import sys
import time

import pyatspi


def find_app(name, seconds=30):
    deadline = time.time() + seconds
    while time.time() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit(f"no application named {name!r} on the accessibility bus")


def controls(node):
    roles = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_TEXT,
             pyatspi.ROLE_ENTRY}
    if node.getRole() in roles:
        yield node
    for child in node:
        if child is not None:
            yield from controls(child)


def act(control, *names):
    action = control.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in names:
            action.doAction(i)
            return
    sys.exit(f"{control.name!r} offers none of {names}")


def checked_values():
    with open("checklist.json", encoding="ascii") as file:
        return [item["checked"] for item in json.load(file).values()]


def texts():
    with open("checklist.json", encoding="ascii") as file:
        return [item["text"] for item in json.load(file).values()]


def wait_for(what, test, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = test()
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"{what} did not happen")


def labelled(node, text):
    """The first label or button in the tree whose name is `text`."""
    if node.getRole() in (pyatspi.ROLE_LABEL, pyatspi.ROLE_PUSH_BUTTON) and node.name == text:
        return node
    for child in node:
        if child is not None:
            found = labelled(child, text)
            if found:
                return found
    return None


app = find_app(sys.argv[1])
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
deadline = time.time() + 15
while checked_values() != [True, True] and time.time() < deadline:
    time.sleep(0.1)
if checked_values() != [True, True]:
    sys.exit(f"ticking through the screen reader was not saved: {checked_values()}")

# A deletion, answered in its question box, then taken back from the notice it leaves.
milk_trash = [c for c in controls(app) if c.name == "Delete item"][0]
act(milk_trash, "Press", "press")
act(wait_for("the question", lambda: labelled(app, "Yes")), "Press", "press")
wait_for("the deletion's save", lambda: texts() == ["Eggs"])
wait_for("the notice", lambda: labelled(app, "Deleted \u201cMilk\u201d."))
act(wait_for("the notice's Undo", lambda: labelled(app, "Undo")), "Press", "press")
wait_for("the undo's save", lambda: texts() == ["Milk", "Eggs"])
wait_for("the undo's notice", lambda: labelled(app, "Undone: Delete \u201cMilk\u201d."))
print(f"{len(found)} controls reachable and named; a box ticked through AT-SPI was saved; "
      "a deletion was undone from its notice")
