"""The README's keys, pressed as a user presses them on an X keyboard (Ctrl++ is Ctrl+Shift+=,
Ctrl+? is Ctrl+Shift+/), each doing what the README says."""
import sys

from desktop_session import Desktop, wait_for

program = sys.argv[1]
LIST = '{"0": {"text": "Milk", "checked": false}, "1": {"text": "Eggs", "checked": true}}'

with Desktop() as desktop:
    run = desktop.start(program, files={"checklist.json": LIST})

    def row_height():
        return run.extents(run.nodes("label", "Milk")[0])[3]

    def window_shown(title):
        def check():
            found = run.windows(title)
            if found:
                desktop.key("Escape")
            return found
        return check

    def showing(role, name):
        import pyatspi
        return lambda: any(node.getState().contains(pyatspi.STATE_SHOWING)
                           for node in run.nodes(role, name))

    def focus_on(role, name):
        return lambda: run.focused() == (role, name)

    actual = row_height()
    cases = [
        # (README's name of the keys, what xdotool presses, what must follow)
        ("Ctrl++", ["ctrl+plus"], lambda: row_height() > actual),
        ("Ctrl+0", ["ctrl+0"], lambda: row_height() == actual),
        ("Ctrl+=", ["ctrl+equal"], lambda: row_height() > actual),
        ("Ctrl+-", ["ctrl+0", "ctrl+minus"], lambda: row_height() < actual),
        ("F1", ["ctrl+0", "F1"], window_shown("Keys")),
        ("Ctrl+?", ["ctrl+question"], window_shown("Keys")),
        ("Ctrl+H", ["ctrl+h"], showing("label", "1 checked item hidden")),
        ("Ctrl+F", ["ctrl+h", "ctrl+f"], showing("text", "Find")),
        ("Ctrl+N", ["Escape", "Tab", "ctrl+n"], focus_on("text", "New item")),
        ("Ctrl+L", ["Tab", "ctrl+l"], focus_on("text", "New item")),
    ]
    for name, keys, follows in cases:
        desktop.key(*keys)
        wait_for(f"what {name} does ({' then '.join(keys)})", follows, 5)
print(f"{len(cases)} of the README's keys do what it says")
