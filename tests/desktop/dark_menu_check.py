"""On a dark desktop the tick of Hide Checked in the list's menu stands out from the menu: at
least 3 : 1 (WCAG contrast) against the entry's background, plain and highlighted, with the
qt6ct "darker" colour scheme (Fusion) and with the GTK 3 theme Adwaita:dark."""
import os
import sys

from desktop_session import Desktop, Failure, wait_for

program = sys.argv[1]
LIST = '{"0": {"text": "Milk", "checked": true}}'
LEAST = 3.0
# Anti-aliasing alone gives a few strong pixels; a tick one can see has a stroke of them.
STROKE = 6


def luminance(colour):
    def linear(value):
        value /= 255
        return value / 12.92 if value <= 0.03928 else ((value + 0.055) / 1.055) ** 2.4
    red, green, blue = map(linear, colour)
    return 0.2126 * red + 0.7152 * green + 0.0722 * blue


def contrast(one, other):
    dark, light = sorted((luminance(one), luminance(other)))
    return (light + 0.05) / (dark + 0.05)


def tick_contrast(pixels):
    """The contrast of the tick against the most common colour around it, where at least a
    stroke of the tick's pixels reach it."""
    colours = [colour for row in pixels for colour in row]
    background = max(set(colours), key=colours.count)
    ratios = sorted((contrast(colour, background) for colour in colours), reverse=True)
    return round(ratios[STROKE - 1], 2), background


def qt6ct(desktop):
    folder = os.path.join(desktop.env["XDG_CONFIG_HOME"], "qt6ct")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "qt6ct.conf"), "w", encoding="utf-8") as conf:
        conf.write("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                   "custom_palette=true\nstyle=Fusion\n")
    return {"QT_QPA_PLATFORMTHEME": "qt6ct"}


def gtk(desktop):
    return {"QT_QPA_PLATFORMTHEME": "gtk3", "GTK_THEME": "Adwaita:dark"}


def highlight(desktop, entries, name):
    """Goes down the open menu until the entry of that name has the focus; the entry's node."""
    for _ in range(20):
        entries.clear()
        desktop.key("Down")
        desktop.pump(2, until=lambda: entries)
        if entries and entries[-1].name == name:
            return entries[-1]
    raise Failure(f"Down did not reach {name} in the menu")


def measure(desktop, theme, entries):
    """The tick's contrast and the colour around it, plain and highlighted."""
    run = desktop.start(program, files={"checklist.json": LIST}, env=theme(desktop))
    wait_for("the window to take the keyboard", lambda: desktop.active_window() == run.window)
    desktop.key("ctrl+h")
    x, y, width, height = desktop.geometry(run.window)
    desktop.click(x + width // 2, y + height * 3 // 4, button=3)

    def popup():
        shown = desktop.run("xdotool", "search", "--onlyvisible", "--pid",
                            str(run.process.pid), check=False).split()
        return next((window for window in shown if window != run.window), None)
    menu = desktop.geometry(wait_for("the list's menu", popup))
    # The pointer off the menu, so that no entry is highlighted until the keys move.
    desktop.run("xdotool", "mousemove", "--sync", "0", "0")
    plain = desktop.steady_pixels(*menu)
    node = highlight(desktop, entries, "Hide Checked")
    desktop.check(f"{theme.__name__}: Ctrl+H turned Hide Checked on",
                  node.getState().contains(STATE_CHECKED))
    # The tick sits in the entry's left margin, a square as high as the entry.
    left, top, _, side = run.extents(node)
    tick = (left + 2, top + 2, side - 4, side - 4)
    highlighted = desktop.steady_pixels(*tick)
    shown = {"plain": [row[tick[0] - menu[0]:tick[0] - menu[0] + tick[2]]
                       for row in plain[tick[1] - menu[1]:tick[1] - menu[1] + tick[3]]],
             "highlighted": highlighted}
    # The program stays: asking the bus about one that ended stalls the next.
    desktop.key("Escape")
    return {how: tick_contrast(pixels) for how, pixels in shown.items()}


with Desktop() as desktop:
    # The bindings reach the bus the desktop has just started.
    import pyatspi
    from pyatspi import STATE_CHECKED
    entries = []

    def on_focus(event):
        if event.detail1 and event.source.getRoleName() == "menu item":
            entries.append(event.source)
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
    results = []
    for theme in (qt6ct, gtk):
        for how, (ratio, background) in measure(desktop, theme, entries).items():
            results.append(f"{theme.__name__} {how} {ratio} : 1 on {background}")
            desktop.check(f"the tick of Hide Checked, {how}, with {theme.__name__}, is only "
                          f"{ratio} : 1 against the menu's {background}", ratio >= LEAST)
print("the tick of Hide Checked against the menu: " + "; ".join(results))
