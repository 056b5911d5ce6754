# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the desktop checks stand on: pictures and their likeness, the settings
store, the programs as processes, and the desktop session they run in (an X
desktop here: Xvfb with openbox), with the waits for its windows.

Every desktop offers the calls of Desktop, whatever runs it (X11Desktop here,
or one of the compositors' in sway_desktop, kwin_desktop and mutter_desktop,
on compositor_kit.CompositorDesktop):

    desktop = X11Desktop()  # or SwayDesktop(input_tool=...), KWinDesktop(...), MutterDesktop(probe=...)
    game = desktop.start(["./Brindle2"], cwd=data, env=dict(desktop.env, HOME=home))
    window, (x, y, width, height) = desktop.window_of(game.pid, BOARD_SIZE)
    desktop.keys("alt+h", "Down", "Return")
    desktop.close()
"""

import abc
import os
import shutil
import sqlite3
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# The tables of the settings store, as the programs make them.
STORE_SCHEMA = os.path.join(HERE, "..", "..", "platform", "registry", "store_schema.sql")
# The game's own key in the store.
GAME_KEY = "HKEY_LOCAL_MACHINE\\Software\\Brindle2"
# Every desktop's screen.
WIDTH, HEIGHT = 1280, 1024


class Failure(Exception):
    pass


# ---------------------------------------------------------------- pictures

class Picture:
    """RGB pixels, as ImageMagick writes them to a PPM."""

    def __init__(self, width, height, data):
        self.width, self.height, self.data = width, height, data

    @staticmethod
    def from_ppm(blob):
        fields, position = [], 0
        while len(fields) < 4:
            while blob[position:position + 1].isspace():
                position += 1
            if blob[position:position + 1] == b"#":
                position = blob.index(b"\n", position) + 1
                continue
            end = position
            while not blob[end:end + 1].isspace():
                end += 1
            fields.append(blob[position:end])
            position = end
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise Failure("unexpected picture format")
        width, height = int(fields[1]), int(fields[2])
        start = position + 1
        return Picture(width, height, blob[start:start + width * height * 3])

    @staticmethod
    def read(path):
        blob = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        return Picture.from_ppm(blob)

    def crop(self, x, y, width, height):
        x0, y0 = max(x, 0), max(y, 0)
        x1, y1 = min(x + width, self.width), min(y + height, self.height)
        rows = []
        for row in range(y0, y1):
            start = (row * self.width + x0) * 3
            rows.append(self.data[start:start + (x1 - x0) * 3])
        return Picture(max(x1 - x0, 0), max(y1 - y0, 0), b"".join(rows))

    def pasted(self, piece, x, y):
        """This picture with `piece` drawn over it, its top left corner at (x, y)."""
        rows = bytearray(self.data)
        for row in range(max(y, 0), min(y + piece.height, self.height)):
            x0, x1 = max(x, 0), min(x + piece.width, self.width)
            start = ((row - y) * piece.width + x0 - x) * 3
            rows[(row * self.width + x0) * 3:(row * self.width + x1) * 3] = piece.data[start:start + (x1 - x0) * 3]
        return Picture(self.width, self.height, bytes(rows))

    def save(self, path):
        """As a PPM, or a PNG where the name ends in .png."""
        ppm = b"P6\n%d %d\n255\n" % (self.width, self.height) + self.data
        if path.endswith(".png"):
            subprocess.run(["convert", "ppm:-", path], input=ppm, check=True)
            return
        with open(path, "wb") as out:
            out.write(ppm)


def likeness(a, b, step=2, tolerance=40):
    """The share of sampled pixels, over the area both cover, that agree."""
    width, height = min(a.width, b.width), min(a.height, b.height)
    if width <= 0 or height <= 0:
        return 0.0
    same = total = 0
    for row in range(0, height, step):
        ra, rb = row * a.width * 3, row * b.width * 3
        for col in range(0, width, step):
            i, j = ra + col * 3, rb + col * 3
            total += 1
            if (abs(a.data[i] - b.data[j]) <= tolerance and abs(a.data[i + 1] - b.data[j + 1]) <= tolerance
                    and abs(a.data[i + 2] - b.data[j + 2]) <= tolerance):
                same += 1
    return same / total


# ---------------------------------------------------------------- the store

def write_store(path, values):
    """Text values under the game's key in the settings store at `path`, made when missing."""
    db = sqlite3.connect(path)
    with open(STORE_SCHEMA) as schema:
        db.executescript(schema.read())
    parents = GAME_KEY.split("\\")
    for depth in range(1, len(parents) + 1):
        db.execute("INSERT OR IGNORE INTO key VALUES (?)", ("\\".join(parents[:depth]),))
    for name, text in values.items():
        db.execute("INSERT OR REPLACE INTO value VALUES (?, ?, 1, ?)", (GAME_KEY, name, text.encode() + b"\0"))
    db.commit()
    db.close()


def read_store(path, name):
    """A text value of that name in the store at `path`, whatever its key; None while the store or the
    value is missing."""
    if not os.path.exists(path):
        return None
    db = sqlite3.connect(path)
    try:
        row = db.execute("SELECT data FROM value WHERE name = ?", (name,)).fetchone()
    except sqlite3.OperationalError:  # no tables yet
        row = None
    db.close()
    return row[0].rstrip(b"\0").decode() if row else None


# ---------------------------------------------------------------- processes

class Program(subprocess.Popen):
    """A program the checks run, with what it prints kept in a file; `prefix` runs it
    through another command (as another user, say) with the same process id."""

    def __init__(self, command, cwd, env, prefix=()):
        self.name = os.path.basename(command[0])
        handle, self.log = tempfile.mkstemp(prefix="brindle-%s-" % self.name, suffix=".log")
        try:
            super().__init__(list(prefix) + list(command), cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                             stdout=handle, stderr=subprocess.STDOUT)
        finally:
            os.close(handle)

    def printed(self):
        with open(self.log, errors="replace") as log:
            return log.read()

    def __del__(self):
        try:
            os.unlink(self.log)
        except OSError:
            pass
        super().__del__()


def stop(process):
    """Ends a program, killing it when it does not end within five seconds."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


# ---------------------------------------------------------------- the desktop

class Desktop(abc.ABC):
    """The calls every desktop offers the checks. `env` is the programs' environment on it; windows are
    whatever the desktop names them by; places and sizes are in the screen's pixels."""

    env = None

    @abc.abstractmethod
    def start(self, command, cwd, env):
        """A program started on the desktop (a Program)."""

    @abc.abstractmethod
    def screen(self):
        """A grab of the whole screen, as a Picture."""

    @abc.abstractmethod
    def windows_of(self, pid):
        """The shown windows of a process."""

    @abc.abstractmethod
    def named(self, pattern):
        """The shown windows whose title `pattern` (a regular expression) finds."""

    @abc.abstractmethod
    def geometry(self, window):
        """A window's client area (x, y, width, height) while it is shown, else None."""

    @abc.abstractmethod
    def activate(self, window):
        """Gives the window the focus, as a click on it in the task bar would."""

    @abc.abstractmethod
    def active_title(self):
        """The title of the window with the focus."""

    @abc.abstractmethod
    def urgent(self):
        """The titles of the windows that ask for attention."""

    @abc.abstractmethod
    def has_icon(self, window):
        """Whether the desktop has an icon for the window."""

    @abc.abstractmethod
    def click(self, x, y):
        """A click of the left button at a place on the screen."""

    @abc.abstractmethod
    def keys(self, *names):
        """Keys pressed one after the other, each an X key name or a chord ("alt+h")."""

    @abc.abstractmethod
    def type(self, text):
        """Text typed, a line break as Return."""

    @abc.abstractmethod
    def describe(self):
        """The desktop's windows, bottom to top, and the active one, for a failure report."""

    @abc.abstractmethod
    def close(self):
        """Stops the desktop and all it started."""

    def window_of(self, pid, size, seconds=15):
        """A window of `pid` with a client area of `size` (a pixel either way), once it is shown: the window
        and its geometry."""
        def found():
            for window in self.windows_of(pid):
                geometry = self.geometry(window)
                if geometry and abs(geometry[2] - size[0]) <= 1 and abs(geometry[3] - size[1]) <= 1:
                    return window, geometry
            return None
        return wait_for(found, seconds, "no window of %dx%d appeared" % size)

    def named_window(self, pattern, seconds=10):
        """A window whose title matches `pattern`, once it is shown: the window and its geometry."""
        def found():
            for window in self.named(pattern):
                geometry = self.geometry(window)
                if geometry:
                    return window, geometry
            return None
        return wait_for(found, seconds, "no window named %r appeared" % pattern)


class X11Desktop(Desktop):
    """Xvfb and openbox on a free display, stopped again by close()."""

    def __init__(self, base=None):
        self.processes = []
        # A session bus of its own, through which programs find the accessibility bus;
        # a runtime folder of its own keeps that bus's socket apart from any other session's.
        # The window manager and the buses get a home of their own too: nothing is written in the user's.
        self.runtime = tempfile.mkdtemp(prefix="brindle-runtime-")
        private = dict(os.environ if base is None else base, XDG_RUNTIME_DIR=self.runtime, HOME=self.runtime,
                       XDG_CACHE_HOME=os.path.join(self.runtime, "cache"),
                       XDG_CONFIG_HOME=os.path.join(self.runtime, "config"))
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=private,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.processes.append(bus)
        bus_address = bus.stdout.readline().strip()
        # The X server picks a free display itself and says which: no race with another server starting.
        read_end, write_end = os.pipe()
        self.processes.append(subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (WIDTH, HEIGHT), "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(write_end)
        with os.fdopen(read_end) as chosen:
            number = chosen.readline().strip()
        if not number.isdigit():
            raise Failure("the X server did not start")
        self.number = int(number)
        self.display = ":%d" % self.number
        self.env = dict(private, DISPLAY=self.display, DBUS_SESSION_BUS_ADDRESS=bus_address)
        self.processes.append(subprocess.Popen(
            # Openbox's own defaults, whatever the user running the suite has set up.
            ["openbox", "--sm-disable", "--config-file", "/etc/xdg/openbox/rc.xml"], env=self.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wait_for(self._window_manager_runs, 30, "the window manager did not start")

    def _window_manager_runs(self):
        out = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return "window id" in out

    def run(self, command, check=True):
        result = subprocess.run(command, env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise Failure("%s failed: %s" % (" ".join(command), result.stderr.strip()))
        return result.stdout

    # What the screen shows. A plain GetImage of the root leaves windows of
    # another depth undefined (black); import reads those windows themselves.
    def screen(self):
        blob = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=self.env,
                              capture_output=True, check=True).stdout
        return Picture.from_ppm(blob)

    def geometry(self, window):
        info = {}
        for line in self.run(["xwininfo", "-id", str(window)], check=False).splitlines():
            line = line.strip()
            for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height", "Map State"):
                if line.startswith(key + ":"):
                    info[key] = line.split(":", 1)[1].strip()
        if info.get("Map State") != "IsViewable":
            return None
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))

    def windows_of(self, pid):
        out = self.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], check=False)
        return [int(w) for w in out.split()]

    def named(self, pattern):
        out = self.run(["xdotool", "search", "--onlyvisible", "--name", pattern], check=False)
        return [int(w) for w in out.split()]

    def activate(self, window):
        self.run(["xdotool", "windowactivate", "--sync", str(window)], check=False)

    def active_title(self):
        return self.run(["xdotool", "getactivewindow", "getwindowname"], check=False).strip()

    def urgent(self):
        """The titles of the windows that ask for attention."""
        titles = []
        for window in self.run(["xdotool", "search", "--onlyvisible", "--name", "."], check=False).split():
            state = self.run(["xprop", "-id", window, "_NET_WM_STATE", "WM_HINTS"], check=False)
            if "_NET_WM_STATE_DEMANDS_ATTENTION" in state or "urgency" in state.lower():
                titles.append(self.run(["xdotool", "getwindowname", window], check=False).strip())
        return titles

    def has_icon(self, window):
        return x11_names_icon(window, lambda command: self.run(command, check=False))

    def describe(self):
        """The window manager's stacking and active window, for a failure report."""
        return "stacking, bottom to top: %s; active: %s" % (
            self.run(["xprop", "-root", "_NET_CLIENT_LIST_STACKING"], check=False).split("#")[-1].strip(),
            self.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], check=False).split("#")[-1].strip())

    def start(self, command, cwd, env):
        return Program(command, cwd, env)

    def click(self, x, y):
        self.run(["xdotool", "mousemove", str(x), str(y), "click", "1"])

    def keys(self, *names):
        self.run(["xdotool", "key", "--delay", "60"] + list(names))

    def type(self, text):
        self.run(["xdotool", "type", "--delay", "40", text])

    def close(self):
        for process in reversed(self.processes):
            stop(process)
        shutil.rmtree(self.runtime, ignore_errors=True)


def x11_names_icon(window, run):
    """Whether an X11 window names an icon, as its window manager reads it; `run(command)` runs an X client
    on its display and returns what it printed."""
    return "_NET_WM_ICON(CARDINAL)" in run(["xprop", "-id", str(window), "_NET_WM_ICON"])


# ---------------------------------------------------------------- waits

def wait_for(condition, seconds, message):
    """What `condition` returns once it is true, asked every 50 ms; Failure(message) after `seconds`."""
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(message)
        time.sleep(0.05)
