"""Qt's own command-line options reach Qt: the program opens its window with each and does
what the option says, rather than answering as if asked for its help or version."""
import json
import sys

from desktop_session import Desktop, Failure, wait_for

program = sys.argv[1]
# Longer than the window, so that the list shows a scroll bar, drawn by the style and the theme.
LIST = json.dumps({str(n): {"text": f"Item {n}", "checked": False} for n in range(30)})
BAR_COLOUR = (0x20, 0x40, 0xA0)
STYLESHEET = "QWidget#button_frame { background: #2040a0; }\n"


def scroll_bar(run):
    """The list's scroll bar as shown, with the window active and the pointer away from it."""
    wait_for("the window to take the keyboard", lambda: run.desktop.active_window() == run.window)
    # Without --sync, which waits for a move that never comes when the pointer is there already.
    run.desktop.run("xdotool", "mousemove", "0", "0")
    return run.desktop.steady_pixels(*run.extents(run.node("scroll bar")))


def buttons_mirrored(run):
    add = run.extents(run.node("push button", "Add Item"))
    delete_all = run.extents(run.node("push button", "Delete All"))
    run.desktop.check(f"Add Item is at x {add[0]}, left of Delete All at x {delete_all[0]}",
                      add[0] > delete_all[0])


def dark_gtk_colours(run):
    """The GTK theme's colours reach the parts the program leaves to the desktop: with a dark
    GTK theme the scroll bar is dark (Qt's own palette is light)."""
    pixels = [colour for row in scroll_bar(run) for colour in row]
    mean = sum(sum(colour) for colour in pixels) / (3 * len(pixels))
    run.desktop.check(f"the scroll bar's mean brightness is {mean:.0f} of 255 under the dark "
                      f"GTK theme", mean < 100)


def drawn_by_fusion(run):
    """Fusion is this desktop's own style, so the environment asks for Windows, which the option
    overrides: the scroll bar looks as Fusion draws it, and not as Windows does."""
    shown = scroll_bar(run)
    looks = {}
    for style in ("fusion", "windows"):
        reference = run.desktop.start(program, files={"checklist.json": LIST},
                                      env={"QT_STYLE_OVERRIDE": style})
        looks[style] = scroll_bar(reference)
        reference.end()
    run.desktop.check("Fusion and Windows draw the scroll bar alike here, so it tells nothing",
                      looks["fusion"] != looks["windows"])
    run.desktop.check("the scroll bar is not drawn as Fusion draws it", shown == looks["fusion"])


def on_x(run):
    """The environment names the offscreen platform, which shows nothing; the option brings the
    window to X."""
    names = run.desktop.property(run.window, "WM_CLASS")
    run.desktop.check(f"the X window's class is {names}", names == '"checklist", "Checklist"')


def session_id(run):
    # Qt names the session on the client leader, the window the session manager looks at.
    leader = (run.desktop.property(run.window, "WM_CLIENT_LEADER") or "").split()[-1:]
    client_id = leader and run.desktop.property(leader[0], "SM_CLIENT_ID")
    run.desktop.check(f"the session's client id is {client_id or 'unset'}",
                      client_id == '"checklist-1"')


def placed(run):
    # The position is the frame's, as X geometries are; the size is the window's inside.
    x, y, width, height = run.desktop.geometry(run.window)
    left, _, top, _ = map(int, run.desktop.property(run.window, "_NET_FRAME_EXTENTS").split(","))
    run.desktop.check(f"the window is {width}x{height}, framed at {x - left},{y - top}",
                      (width, height, x - left, y - top) == (420, 330, 30, 40))


def titled(run):
    for name in ("_NET_WM_NAME", "WM_NAME"):
        title = run.desktop.property(run.window, name)
        run.desktop.check(f"the window's {name} is {title}", title == '"Shopping"')


def styled_by_sheet(run):
    """The sheet colours the button bar; it shows between Save as JPG and Delete All."""
    jpg = run.extents(run.node("push button", "Save as JPG"))
    delete_all = run.extents(run.node("push button", "Delete All"))
    x, y = (jpg[0] + jpg[2] + delete_all[0]) // 2, jpg[1] + jpg[3] // 2
    wait_for(lambda: f"the button bar is {run.desktop.pixels(x, y, 1, 1)[0][0]} at {x},{y}, "
                     f"not the sheet's {BAR_COLOUR}",
             lambda: run.desktop.pixels(x, y, 1, 1)[0][0] == BAR_COLOUR, 5)


def widgets_counted(run):
    """Qt counts the widgets left when the program ends, which it does once its window closes."""
    status = run.close()
    run.desktop.check(f"the program ended with {status} after its window closed", status == 0)
    printed = run.errors()
    run.desktop.check(f"no widget count was printed at the end: {printed[-500:]!r}",
                      "Widgets left: " in printed and "Max widgets: " in printed)


cases = [
    # (arguments, environment, what the option must do once the window is up)
    (["-reverse"], {}, buttons_mirrored),
    (["-platformtheme", "gtk3"], {"GTK_THEME": "Adwaita:dark"}, dark_gtk_colours),
    (["-style", "fusion"], {"QT_STYLE_OVERRIDE": "windows"}, drawn_by_fusion),
    (["-platform", "xcb"], {"QT_QPA_PLATFORM": "offscreen"}, on_x),
    (["-session", "checklist-1"], {}, session_id),
    (["-qwindowgeometry", "420x330+30+40"], {}, placed),
    (["-qwindowtitle", "Shopping"], {}, titled),
    (["-stylesheet", "bar.qss"], {}, styled_by_sheet),
    (["-widgetcount"], {}, widgets_counted),
]

with Desktop() as desktop:
    for arguments, env, does in cases:
        try:
            run = desktop.start(program, *arguments, env=env,
                                files={"checklist.json": LIST, "bar.qss": STYLESHEET})
            does(run)
        except Failure as failure:
            raise Failure(f"checklist {' '.join(arguments)}: {failure}") from None
        run.end()
print(f"{len(cases)} of Qt's options reached Qt and did what they say")
