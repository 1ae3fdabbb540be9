"""Check boxes grow with the window's text: at 200 % (Ctrl++ five times from 100 %) a row's
box is twice as large on screen as at 100 %, and keeps its dark outline."""
import sys

from desktop_session import Desktop, wait_for

program = sys.argv[1]
LIST = '{"0": {"text": "Milk", "checked": false}}'
OUTLINE = (0x59, 0x59, 0x59)


def box_side(desktop, run):
    """The side of the box's outline in the row's check box, in pixels on screen."""
    x, y, width, height = run.extents(run.node("check box", "Milk"))
    pixels = desktop.pixels(x, y, width, height)
    dark = [(column, row) for row, line in enumerate(pixels)
            for column, colour in enumerate(line) if colour == OUTLINE]
    desktop.check(f"no outline of {OUTLINE} in the check box at {x},{y} {width}x{height}", dark)
    columns = [column for column, _ in dark]
    rows = [row for _, row in dark]
    return min(max(columns) - min(columns), max(rows) - min(rows)) + 1


with Desktop() as desktop:
    run = desktop.start(program, files={"checklist.json": LIST})
    actual = box_side(desktop, run)
    desktop.key(*["ctrl+plus"] * 5)
    sides = []
    wait_for(lambda: f"the check box is {sides[-1]} px at 200 %, {actual} px at 100 %",
             lambda: sides.append(box_side(desktop, run)) or sides[-1] >= 1.8 * actual, 10)
print(f"the check box grew from {actual} px to {sides[-1]} px at 200 %")
