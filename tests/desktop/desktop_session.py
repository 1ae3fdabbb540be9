"""The real program on a private X display, driven as a user drives it.

A check imports this module, opens a `Desktop` (Xvfb on a free display, a window manager, a
private D-Bus session with the accessibility bus), starts the program in a folder of its own with
`Desktop.start`, presses keys and clicks through XTest (xdotool), and reads what the program shows
through AT-SPI, window properties and screenshots. Input returns as soon as it is sent; a check
then waits, with a deadline, for the state it brings (`wait_for`, `Program.node`,
`Program.focus`, `Program.open_menu`). Everything it started ends with the `with` block,
whatever happens in it.

    with Desktop() as desktop:
        program = desktop.start(sys.argv[1], "-reverse", files={"checklist.json": "{}"})
        program.listen()
        program.open_menu("Menu")
        desktop.check("the list's menu", "Hide Checked" in program.menu_entries())

`Desktop.start_on_wayland` runs the program on Wayland instead, under a Weston in a window of the
X display, which passes the X key presses on. A failed check ends the script with the reason and
a screenshot in the working folder (NAME_failed.png).
Run it with /usr/bin/python3, which has the accessibility bindings; they keep the first bus they
reach, so a script opens one Desktop and starts its programs there.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time


class Failure(Exception):
    pass


def wait_for(what, test, seconds=15, step=0.1):
    """What `test` gives once it gives something, within `seconds`; a Failure after that.

    `what` names the awaited state, or is a function that says what was last seen instead."""
    deadline = time.monotonic() + seconds
    while True:
        found = test()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(what() if callable(what) else f"{what} did not happen within {seconds} s")
        time.sleep(step)


class Program:
    """One run of the program: its process, its folder and its main window's X id."""

    def __init__(self, desktop, process, folder, errors):
        self.desktop = desktop
        self.process = process
        self.folder = folder
        self.errors_path = errors
        self.window = None
        self._app = None
        self.heard = []
        self.menu_shown = False

    def path(self, name):
        return os.path.join(self.folder, name)

    def errors(self):
        """What the program wrote to stderr so far."""
        with open(self.errors_path, encoding="utf-8", errors="replace") as errors:
            return errors.read()

    def wait_for_window(self):
        def found():
            if not self.running():
                raise Failure(f"the program ended with {self.process.returncode} before showing "
                              f"a window, printing {self.process.stdout.read().decode()!r}")
            ids = self.desktop.run("xdotool", "search", "--onlyvisible", "--pid",
                                   str(self.process.pid), check=False).split()
            return ids[0] if ids else None
        self.window = wait_for("the program's window", found)
        return self.window

    def wait_for_activation(self):
        """Waits until the main window has the keyboard, where there are no X windows to see."""
        import pyatspi
        wait_for("the program's window to take the keyboard",
                 lambda: self.app().childCount and
                 self.app()[0].getState().contains(pyatspi.STATE_ACTIVE))

    def windows(self, title):
        """The X ids of the program's windows on screen with that title."""
        # --all: windows of this program and of this title; xdotool takes either by default.
        return self.desktop.run("xdotool", "search", "--all", "--onlyvisible", "--pid",
                                str(self.process.pid), "--name", f"^{title}$",
                                check=False).split()

    def click(self, node, button=1):
        """Clicks the middle of an accessible node."""
        x, y, width, height = self.extents(node)
        self.desktop.click(x + width // 2, y + height // 2, button)

    def app(self):
        """The program's accessibility tree, which Qt puts on the bus once asked."""
        if self._app is None:
            import pyatspi
            from gi.repository import Atspi

            def on_bus():
                # A GTK platform theme puts an empty GTK application of the same process there.
                for app in pyatspi.Registry.getDesktop(0):
                    if app is not None and app.get_process_id() == self.process.pid and \
                            app.get_toolkit_name() == "Qt":
                        return app
                return None
            self._app = wait_for("the program on the accessibility bus", on_bus, 30, 0.2)
            # Without a running event loop the bus's cache would miss every change.
            self._app.set_cache_mask(Atspi.Cache.NONE)
        return self._app

    def nodes(self, role=None, name=None):
        """Every node of the tree, or those of that role name ("push button") and name."""
        found = []

        def walk(node):
            if node is None:
                return
            if (role is None or node.getRoleName() == role) and (name is None or
                                                                 node.name == name):
                found.append(node)
            for child in node:
                walk(child)
        walk(self.app())
        return found

    def node(self, role=None, name=None, seconds=15):
        """The first node of that role name and name, once the program has put it in the tree."""
        what = f"a {role or 'node'}{f' named {name!r}' if name is not None else ''} in the tree"
        return wait_for(what, lambda: next(iter(self.nodes(role, name)), None), seconds)

    def focus(self, role, name):
        """Gives that node the keyboard focus, as a click or Tab would, and waits until it has
        it."""
        self.node(role, name).queryComponent().grabFocus()
        self.wait_for_focus(role, name)

    def wait_for_focus(self, role, name, seconds=5):
        wait_for(lambda: f"the focus is on {self.focused()}, not on the {role} {name!r}",
                 lambda: self.focused() == (role, name), seconds)

    def focused(self):
        """The node that has the keyboard focus, as (role name, name), or None."""
        import pyatspi
        for node in self.nodes():
            if node.getState().contains(pyatspi.STATE_FOCUSED):
                return node.getRoleName(), node.name
        return None

    def listen(self):
        """From now on, what gains the focus is heard, as a screen reader hears it: a menu's
        entries, which are not in the tree, are known only that way."""
        import pyatspi
        from gi.repository import GLib

        def on_focus(event):
            # A widget that took the focus and went at once (a notice's button once answered) is
            # gone before its event is read; a screen reader hears nothing of it either.
            try:
                if event.detail1:
                    self.heard.append((event.source.getRoleName(), event.source.name))
            except GLib.GError:
                pass

        def on_showing(event):
            try:
                if event.source.getRoleName() == "popup menu":
                    self.menu_shown = bool(event.detail1)
            except GLib.GError:
                pass
        self.app()
        pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
        self.heard = []

    def open_menu(self, *keys):
        """Presses keys that open a menu, and waits until it is shown (heard once `listen` was
        called): an arrow key pressed before that would move in the window instead."""
        self.menu_shown = False
        self.desktop.key(*keys)
        self.desktop.wait_for_event(f"a menu shown by {' then '.join(keys)}",
                                    lambda: self.menu_shown)

    def menu_entries(self):
        """The enabled entries of the menu that is open, heard as the arrow key goes down them
        until the first comes round again."""
        entries = []
        for _ in range(40):
            self.heard.clear()
            self.desktop.key("Down")
            self.desktop.pump(1, until=lambda: any(role == "menu item" for role, _ in self.heard))
            named = [name for role, name in self.heard if role == "menu item"]
            if not named or (entries and named[-1] == entries[0]):
                break
            entries.append(named[-1])
        return entries

    def extents(self, node):
        """Where a node is on the screen: x, y, width, height."""
        import pyatspi
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    def running(self):
        return self.process.poll() is None

    def close(self, seconds=15):
        """Closes the main window as a user does, with the window manager's Alt+F4, which asks the
        program through WM_DELETE_WINDOW; gives the exit status once the program has ended."""
        self.desktop.run("xdotool", "windowactivate", "--sync", self.window)
        self.desktop.key("alt+F4")
        wait_for("the program's end after its window was closed", lambda: not self.running(),
                 seconds)
        return self.process.returncode

    def end(self):
        if self.running():
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


class Desktop:
    def __init__(self, window_manager=True, screen="1280x800x24"):
        self.window_manager = window_manager
        self.screen = screen
        self.work = tempfile.mkdtemp(prefix="checklist-desktop-")
        self.helpers = []
        self.programs = []
        self.env = dict(os.environ)
        # The program sees the same plain desktop wherever the checks run.
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_QPA_PLATFORMTHEME",
                     "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "SESSION_MANAGER", "GTK_THEME"):
            self.env.pop(name, None)
        runtime = os.path.join(self.work, "runtime")
        os.mkdir(runtime, 0o700)
        self.env.update(XDG_RUNTIME_DIR=runtime,
                        XDG_DATA_HOME=os.path.join(self.work, "data"),
                        XDG_CONFIG_HOME=os.path.join(self.work, "config"),
                        LC_ALL=self.env.get("LC_ALL", "C.UTF-8"), LANGUAGE="")
        self.log = open(os.path.join(self.work, "log"), "w", encoding="utf-8")

    # --- the session ---

    def __enter__(self):
        try:
            self._start_display()
            if self.window_manager:
                self._helper(["openbox", "--sm-disable"])
                wait_for("the window manager",
                         lambda: "window id" in self.run("xprop", "-root",
                                                         "_NET_SUPPORTING_WM_CHECK",
                                                         check=False))
            self._start_buses()
        except BaseException:
            self._stop()
            raise
        return self

    def __exit__(self, kind, error, trace):
        if isinstance(error, Failure):
            script = os.path.splitext(os.path.basename(sys.argv[0]))[0]
            self.screenshot(os.path.join(os.getcwd(), f"{script}_failed.png"))
            print(f"FAILED: {error}", file=sys.stderr)
            self.log.flush()
            with open(self.log.name, encoding="utf-8", errors="replace") as log:
                sys.stderr.write(log.read()[-6000:])
            for program in self.programs:
                sys.stderr.write(f"--- {' '.join(program.process.args)} wrote:\n"
                                 f"{program.errors()[-3000:]}")
        self._stop()
        if isinstance(error, Failure):
            sys.exit(1)
        return False

    def _start_display(self):
        read, write = os.pipe()
        self._helper(["Xvfb", "-displayfd", str(write), "-screen", "0", self.screen,
                      "-nolisten", "tcp"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure("Xvfb started no display")
        self.env["DISPLAY"] = ":" + number

    def _start_buses(self):
        bus = self._helper(["dbus-daemon", "--session", "--nofork", "--print-address"],
                           stdout=subprocess.PIPE)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        self._helper(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        # The accessibility bindings read the buses from this process's own environment.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[name] = self.env[name]

    def _helper(self, command, **options):
        # Each in a process group of its own, so that what it starts ends with it.
        options.setdefault("stdout", self.log)
        process = subprocess.Popen(command, env=self.env, stderr=self.log,
                                   start_new_session=True, **options)
        self.helpers.append(process)
        return process

    def _stop(self):
        for program in self.programs:
            program.end()
        for process in reversed(self.helpers):
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        self.log.close()
        shutil.rmtree(self.work, ignore_errors=True)

    # --- the program ---

    def start(self, program, *args, files=None, env=None, wait=True):
        """Starts the program in a new folder holding `files` (name: text) with these arguments
        and extra environment; waits for its window unless told not to."""
        folder = tempfile.mkdtemp(dir=self.work, prefix="run-")
        for name, text in (files or {}).items():
            with open(os.path.join(folder, name), "w", encoding="utf-8") as file:
                file.write(text)
        environment = dict(self.env, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        environment.update(env or {})
        # Its own file, so that what it prints can be read, and does not fill a pipe no one reads.
        errors = folder + ".stderr"
        with open(errors, "w") as stderr:
            process = subprocess.Popen([program, *args], cwd=folder, env=environment,
                                       stdout=subprocess.PIPE, stderr=stderr)
        started = Program(self, process, folder, errors)
        self.programs.append(started)
        if wait:
            started.wait_for_window()
        return started

    def start_on_wayland(self, program, *args, files=None, env=None):
        """Starts the program as a Wayland client of a Weston that runs in a window of the X
        display: X key presses reach the program through the compositor, as a keyboard's do."""
        socket = "checklist-wayland"
        if not os.path.exists(os.path.join(self.env["XDG_RUNTIME_DIR"], socket)):
            self._helper(["weston", "--no-config", "--backend=x11-backend.so", "--use-pixman",
                          "--idle-time=0", f"--socket={socket}", "--width=1000", "--height=700"])
            wait_for("Weston", lambda: os.path.exists(
                os.path.join(self.env["XDG_RUNTIME_DIR"], socket)), 60)
        started = self.start(program, *args, files=files, wait=False,
                             env=dict(env or {}, QT_QPA_PLATFORM="wayland",
                                      WAYLAND_DISPLAY=socket))
        started.wait_for_activation()
        return started

    # --- input and output ---

    def run(self, *command, check=True):
        done = subprocess.run(command, env=self.env, capture_output=True, text=True, check=False)
        if check and done.returncode != 0:
            raise Failure(f"{' '.join(command)} failed: {done.stderr.strip()}")
        return done.stdout

    def key(self, *keys):
        """Presses keys as xdotool names them ("Menu", "ctrl+plus", "shift+F10") on the window
        with the keyboard focus."""
        self.run("xdotool", "key", "--delay", "60", *keys)

    def type(self, text):
        self.run("xdotool", "type", "--delay", "40", text)

    def click(self, x, y, button=1):
        self.run("xdotool", "mousemove", "--sync", str(x), str(y), "click", str(button))

    def active_window(self):
        return self.run("xdotool", "getactivewindow", check=False).strip()

    def geometry(self, window):
        """Where a window is on the screen, as x, y, width, height."""
        info = self.run("xwininfo", "-id", str(window))
        value = {}
        for line in info.splitlines():
            name, _, number = line.strip().partition(":")
            if name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
                value[name] = int(number)
        return (value["Absolute upper-left X"], value["Absolute upper-left Y"], value["Width"],
                value["Height"])

    def property(self, window, name):
        """One X property of a window as xprop prints it, without its name."""
        line = self.run("xprop", "-id", str(window), name, check=False).strip()
        # "NAME(TYPE) = value" or "NAME(TYPE): value"; "NAME:  not found." when unset.
        kind, _, value = line.partition(")")
        return value.lstrip(":= ").strip() if "(" in kind and value else None

    def stacking(self):
        """The managed windows from bottom to top, as decimal X ids."""
        line = self.run("xprop", "-root", "_NET_CLIENT_LIST_STACKING").strip()
        found = line.split("#", 1)[1] if "#" in line else ""
        return [str(int(part, 16)) for part in found.replace(" ", "").split(",") if part]

    def pump(self, seconds, until=lambda: False):
        """Lets the buses deliver their events (the accessibility bus's, and a D-Bus listener's)
        for a while, or until `until` holds."""
        from gi.repository import GLib
        context = GLib.MainContext.default()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline and not until():
            while context.pending():
                context.iteration(False)
            time.sleep(0.02)

    def wait_for_event(self, what, test, seconds=5):
        """Lets the buses deliver their events until `test` holds; a Failure after `seconds`."""
        self.pump(seconds, until=test)
        if not test():
            raise Failure(f"{what} did not happen within {seconds} s")

    def screenshot(self, path):
        self.run("import", "-window", "root", path, check=False)

    def pixels(self, x, y, width, height):
        """The screen's pixels in that rectangle, as rows of (r, g, b)."""
        data = subprocess.run(["import", "-window", "root", "-crop",
                               f"{width}x{height}+{x}+{y}", "-depth", "8", "ppm:-"],
                              env=self.env, capture_output=True, check=True).stdout
        # P6 header: magic, width, height, maximum, each ended by one blank.
        fields, at = [], 0
        while len(fields) < 4:
            while data[at:at + 1].isspace():
                at += 1
            end = at
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[at:end])
            at = end
        at += 1
        w, h = int(fields[1]), int(fields[2])
        rows = []
        for row in range(h):
            line = data[at + row * w * 3: at + (row + 1) * w * 3]
            rows.append([tuple(line[i:i + 3]) for i in range(0, len(line), 3)])
        return rows

    def steady_pixels(self, x, y, width, height):
        """The pixels of a rectangle once two looks in a row agree: painted, not being painted."""
        last = [None]

        def settled():
            before, last[0] = last[0], self.pixels(x, y, width, height)
            return last[0] if before == last[0] else None
        return wait_for("a steady picture", settled)

    def check(self, what, holds):
        if not holds:
            raise Failure(what)
