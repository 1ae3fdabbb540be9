"""The README's keys, pressed as a user presses them on a keyboard (Ctrl++ is Ctrl+Shift+=,
Ctrl+? is Ctrl+Shift+/), each doing what the README says, on X11 and on Wayland."""
import sys

import pyatspi

from desktop_session import Desktop, wait_for

program = sys.argv[1]
LIST = '{"0": {"text": "Milk", "checked": false}, "1": {"text": "Eggs", "checked": true}}'


def check_every_key(desktop, run, system):
    def row_height():
        return run.extents(run.node("label", "Milk"))[3]

    def showing(role, name):
        return lambda: any(node.getState().contains(pyatspi.STATE_SHOWING)
                           for node in run.nodes(role, name))

    def window_shown(title):
        def check():
            found = any(window.name == title and window.getRoleName() in ("dialog", "frame")
                        for window in run.app())
            if found:
                desktop.key("Escape")
            return found
        return check

    def focus_on(role, name):
        return lambda: run.focused() == (role, name)

    def focus_first(role, name):
        # Where the keys must move the focus from: if it were in the field already, nothing
        # would show whether they work.
        return lambda: run.focus(role, name)

    actual = row_height()
    cases = [
        # (README's name of the keys, what is done first, what xdotool presses, what must
        #  follow)
        ("Ctrl++", None, ["ctrl+plus"], lambda: row_height() > actual),
        ("Ctrl+0", None, ["ctrl+0"], lambda: row_height() == actual),
        ("Ctrl+=", None, ["ctrl+equal"], lambda: row_height() > actual),
        ("Ctrl+-", None, ["ctrl+0", "ctrl+minus"], lambda: row_height() < actual),
        ("F1", None, ["ctrl+0", "F1"], window_shown("Keys")),
        ("Ctrl+?", None, ["ctrl+question"], window_shown("Keys")),
        ("Ctrl+H", None, ["ctrl+h"], showing("label", "1 of 2 done · 1 hidden")),
        ("Ctrl+F", None, ["ctrl+h", "ctrl+f"], showing("text", "Find")),
        ("Ctrl+N", focus_first("check box", "Milk"), ["ctrl+n"], focus_on("text", "New item")),
        ("Ctrl+L", focus_first("push button", "Delete All"), ["ctrl+l"],
         focus_on("text", "New item")),
    ]
    for name, first, keys, follows in cases:
        # The keys window closed, the compositor gives the main window the keyboard back.
        run.wait_for_activation()
        if first:
            first()
        desktop.key(*keys)
        wait_for(f"on {system}, what {name} does ({' then '.join(keys)})", follows, 5)
    return len(cases)


with Desktop() as desktop:
    on_x11 = desktop.start(program, files={"checklist.json": LIST})
    keys = check_every_key(desktop, on_x11, "X11")
    on_x11.end()
    check_every_key(desktop, desktop.start_on_wayland(program, files={"checklist.json": LIST}),
                    "Wayland")
print(f"{keys} of the README's keys do what it says, on X11 and on Wayland")
