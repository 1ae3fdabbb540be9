"""A list longer than the window opens with the keyboard in the new-item field, under the rows
in view: what the user types at once is seen as it is typed, and added on Return."""
import json
import sys

from desktop_session import Desktop, wait_for

program = sys.argv[1]
LIST = json.dumps({str(n): {"text": f"Item {n}", "checked": False} for n in range(60)})

with Desktop() as desktop:
    run = desktop.start(program, files={"checklist.json": LIST})
    _, window_top, _, window_height = desktop.geometry(run.window)
    field = run.node(name="New item")
    run.wait_for_focus(field.getRoleName(), "New item")

    desktop.type("Bread")
    wait_for(lambda: f"the field shows {field.queryText().getText(0, -1)!r}, not what was typed",
             lambda: field.queryText().getText(0, -1) == "Bread", 5)
    _, top, _, height = run.extents(field)
    desktop.check(f"the new-item field is at {top}..{top + height}, out of the window's "
                  f"{window_top}..{window_top + window_height} as the user types in it",
                  window_top <= top and top + height <= window_top + window_height)

    desktop.key("Return")
    wait_for("the added item's save", lambda: "Bread" in open(run.path("checklist.json"),
                                                               encoding="utf-8").read())
    _, top, _, height = run.extents(field)
    desktop.check("the new-item field left the view after an add",
                  window_top <= top and top + height <= window_top + window_height)
print("what is typed at start is seen in the new-item field")
