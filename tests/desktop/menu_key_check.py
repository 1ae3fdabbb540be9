"""The Menu key opens the list's menu wherever the keyboard focus is in the window, on X11 and on
Wayland: on a row with the row's entries first, and in the text fields instead of their
Cut/Copy/Paste menu."""
import sys

from desktop_session import Desktop, wait_for

program = sys.argv[1]
LIST = '{"0": {"text": "Milk", "checked": false}, "1": {"text": "Eggs", "checked": true}}'

# Entries only the list's menu has, and only a row's; a text field's own menu has neither.
LIST_ENTRIES = {"Hide Checked", "Uncheck All", "Copy List"}
ROW_ENTRIES = {"Edit", "Delete"}


def check_every_place(desktop, run, system):
    run.listen()

    def tab_from(role, name):
        run.focus(role, name)
        desktop.key("Tab")

    cases = [
        # (focus place, how the focus gets there, where it is then, whether the row's entries
        #  come first)
        ("the new-item field", lambda: run.focus("text", "New item"), ("text", "New item"),
         False),
        ("a row's check box", lambda: run.focus("check box", "Milk"), ("check box", "Milk"),
         True),
        ("a row's delete button", lambda: tab_from("check box", "Eggs"),
         ("push button", "Delete item"), True),
        ("a button of the bar", lambda: run.focus("push button", "Email List"),
         ("push button", "Email List"), False),
        ("the Find field", lambda: desktop.key("ctrl+f"), ("text", "Find"), False),
    ]
    for place, reach, there, on_row in cases:
        reach()
        run.wait_for_focus(*there)
        run.open_menu("Menu")
        shown = set(run.menu_entries())
        desktop.check(f"on {system}, the Menu key in {place} opened a menu of "
                      f"{sorted(shown)}", LIST_ENTRIES <= shown)
        desktop.check(f"on {system}, the Menu key in {place} showed the row's entries: "
                      f"{sorted(shown)}", (ROW_ENTRIES <= shown) == on_row)
        desktop.key("Escape")
        wait_for(lambda: f"on {system}, the menu took the focus from {place}: it is on "
                         f"{run.focused()}", lambda: run.focused() == there, 5)
    desktop.key("Escape")
    return len(cases)


with Desktop() as desktop:
    on_x11 = desktop.start(program, files={"checklist.json": LIST})
    places = check_every_place(desktop, on_x11, "X11")
    on_x11.end()
    check_every_place(desktop, desktop.start_on_wayland(program, files={"checklist.json": LIST}),
                      "Wayland")
print(f"the Menu key opened the list's menu in {places} places, on X11 and on Wayland")
