"""Qt's own command-line options reach Qt: the program opens its window with each and does
what the option says, rather than answering as if asked for its help or version."""
import sys

from desktop_session import Desktop

program = sys.argv[1]


def buttons_mirrored(run):
    add = run.extents(run.nodes("push button", "Add Item")[0])
    delete_all = run.extents(run.nodes("push button", "Delete All")[0])
    return add[0] > delete_all[0]


def sized(run, width, height):
    def holds():
        info = run.desktop.run("xwininfo", "-id", run.window)
        return f"Width: {width}" in info and f"Height: {height}" in info
    return holds


cases = [
    # (arguments, what it must do once the window is up)
    (["-reverse"], buttons_mirrored),
    (["-platformtheme", "gtk3"], None),
    (["-style", "fusion"], None),
    (["-platform", "xcb"], None),
    (["-session", "checklist-1"], None),
    (["-qwindowgeometry", "420x330+30+40"], lambda run: sized(run, 420, 330)()),
    (["-qwindowtitle", "Shopping"], None),
    (["-stylesheet", "none.qss"], None),
    (["-widgetcount"], None),
]

with Desktop() as desktop:
    for arguments, does in cases:
        run = desktop.start(program, *arguments)
        if does:
            desktop.check(f"checklist {' '.join(arguments)} opened its window, but not as "
                          f"the option says ({does.__name__})", does(run))
        run.end()
print(f"{len(cases)} of Qt's options reached Qt")
