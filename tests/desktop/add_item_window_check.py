"""The Add Item window is the main window's: the window manager keeps it above the main window
when the user clicks the list, it leaves the main window usable, and a second one opens where
both can be seen."""
import sys

from desktop_session import Desktop, wait_for

program = sys.argv[1]
LIST = '{"0": {"text": "Milk", "checked": false}}'

with Desktop() as desktop:
    run = desktop.start(program, files={"checklist.json": LIST})
    main = run.window

    def open_add_item(count):
        run.click(run.node("push button", "Add Item"))
        return wait_for(f"Add Item window number {count}",
                        lambda: (lambda found: found if len(found) == count else None)(
                            run.windows("Add Item")))

    first = open_add_item(1)[0]
    transient = desktop.property(first, "WM_TRANSIENT_FOR") or ""
    desktop.check(f"the Add Item window is transient for {transient or 'nothing'}, not for the "
                  f"main window {main}", transient.endswith(hex(int(main))))
    state = desktop.property(first, "_NET_WM_STATE") or ""
    desktop.check(f"the Add Item window is modal ({state})", "MODAL" not in state)

    # A click on the list gives the main window the keyboard, and leaves Add Item in view.
    run.click(run.node("label", "Milk"))
    wait_for("the main window's activation", lambda: desktop.active_window() == main)
    stack = desktop.stacking()
    desktop.check(f"Add Item went behind the main window: bottom to top {stack}",
                  stack.index(first) > stack.index(main))

    second = [window for window in open_add_item(2) if window != first][0]
    one, two = desktop.geometry(first), desktop.geometry(second)
    desktop.check(f"the second Add Item window opened on the first: {one} and {two}",
                  abs(one[0] - two[0]) >= 20 and abs(one[1] - two[1]) >= 20)
    stack = desktop.stacking()
    desktop.check(f"an Add Item window is behind the main window: {stack}",
                  min(stack.index(first), stack.index(second)) > stack.index(main))
print("Add Item stays above the main window, and a second one opens beside the first")
