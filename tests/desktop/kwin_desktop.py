# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A KWin Wayland desktop: desktop_kit.Desktop's calls on KWin.

KWin runs headless (--virtual) on a 1280x1024 output as the unprivileged
player, on a private runtime folder and session bus. The programs run as
native Wayland clients (QT_QPA_PLATFORM=wayland), or on KWin's Xwayland with
xwayland=True. Windows are read by a KWin script that prints every window to
KWin's stderr, grabs come from KWin's screenshot interface and input from
kwin_input, a client of KWin's fake-input protocol (input_tool=, or
BRINDLE_KWIN_INPUT, else kwin_input on the PATH).
"""

import collections
import json
import os
import re
import shutil
import subprocess
import threading
import time

from compositor_kit import CompositorDesktop, InputTool, connect_bus
from desktop_kit import HEIGHT, WIDTH, Failure, Picture

# Every window KWin manages, one JSON line. A window's decoration lies
# between its frame and its client area; for Wayland clients the client area
# is the buffer, for X11 clients it is read from the X server.
PROBE = """
var active = workspace.activeClient;
var rect = function (r) { return [Math.round(r.x), Math.round(r.y), Math.round(r.width), Math.round(r.height)]; };
var windows = workspace.clientList().map(function (w) {
    return {id: String(w.internalId), pid: w.pid, caption: w.caption, minimized: w.minimized, hidden: w.hidden,
            deleted: w.deleted, onDesktop: w.onAllDesktops || w.desktop == workspace.currentDesktop,
            stack: w.stackingOrder, active: w === active, urgent: w.demandsAttention,
            icon: String(w.icon).indexOf("QIcon(null)") < 0, frame: rect(w.frameGeometry),
            buffer: rect(w.bufferGeometry), x11: w.windowId || 0,
            parent: w.transientFor ? String(w.transientFor.internalId) : null};
});
print("%(token)s " + JSON.stringify(windows));
"""

ACTIVATE = """
workspace.clientList().forEach(function (w) {
    if (String(w.internalId) == %(window)s)
        workspace.activeClient = w;
});
print("%(token)s []");
"""


class KWinDesktop(CompositorDesktop):
    """KWin on a virtual output, stopped again by close()."""

    NAME = "KWin"

    def __init__(self, xwayland=False, base=None, player=None, input_tool=None):
        super().__init__("brindle-kwin-", xwayland, base, player)
        self.lock = threading.Lock()
        self.lines = collections.deque(maxlen=200)
        self.answers = {}
        self.arrived = threading.Condition()
        self.runs = 0
        self._start_or_close(input_tool)

    def _start(self, input_tool):
        session = self.session
        address = session.start_bus()
        # The packaged binary carries a file capability that an unprivileged
        # user in a container may not take on; a plain copy has none.
        kwin = os.path.join(self.runtime, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland") or "/usr/bin/kwin_wayland", kwin)
        session.give(kwin)
        # KWin starts this once its Wayland socket (and Xwayland) are up.
        ready = self._ready_script()
        env = dict(session.base, KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1", KWIN_WAYLAND_NO_PERMISSION_CHECKS="1",
                   QT_FORCE_STDERR_LOGGING="1", QT_LOGGING_RULES="js.debug=true")
        command = [kwin, "--virtual", "--width", str(WIDTH), "--height", str(HEIGHT), "--socket", "wayland-brindle",
                   "--no-lockscreen", "--no-global-shortcuts", "--no-kactivities"]
        if self.xwayland:
            command.append("--xwayland")
        started = time.monotonic()
        self.kwin = session.spawn(command + [ready], env, stderr=subprocess.PIPE)
        threading.Thread(target=self._read_log, args=(self.kwin.stderr,), daemon=True).start()
        told = self._wait_ready(self.kwin, "KWin", self.lines)
        self.startup = time.monotonic() - started

        self.env = self._wayland_env(told["WAYLAND_DISPLAY"], address)
        if self.xwayland:
            self.display = told.get("DISPLAY")
            if not self.display:
                raise Failure("KWin started no Xwayland")
            self.env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
            if told.get("XAUTHORITY"):
                self.env["XAUTHORITY"] = told["XAUTHORITY"]
        self.bus = connect_bus(address)

        tool = input_tool or os.environ.get("BRINDLE_KWIN_INPUT") or shutil.which("kwin_input")
        if not tool or not os.access(tool, os.X_OK):
            raise Failure("no kwin_input tool (build the kwin_input target, or set BRINDLE_KWIN_INPUT)")
        self.input = InputTool(session, [os.path.abspath(tool)], self.env)
        self.input.send("move %d %d" % (WIDTH - 1, HEIGHT - 1))  # out of the way of the windows

    # ------------------------------------------------------------ KWin's output

    def _read_log(self, stream):
        for raw in stream:
            line = raw.decode(errors="replace").rstrip("\n")
            if line.startswith("js: brindle-"):
                token, _, answer = line[4:].partition(" ")
                with self.arrived:
                    self.answers[token] = answer
                    self.arrived.notify_all()
            else:
                self.lines.append(line)

    def _script(self, template, **values):
        """Runs a KWin script and returns what it printed after its token."""
        with self.lock:
            self.runs += 1
            token = "brindle-%d" % self.runs
            name = "brindle_probe_%d" % self.runs
            path = self.session.write(name + ".js", template % dict(values, token=token))
            try:
                (number,) = self._call("/Scripting", "org.kde.kwin.Scripting", "loadScript", "(ss)", (path, name),
                                       "(i)").unpack()
                if number < 0:
                    raise Failure("KWin did not load its script")
                self._call("/Scripting", "org.kde.kwin.Scripting", "start")
                with self.arrived:
                    if not self.arrived.wait_for(lambda: token in self.answers, 30):
                        raise Failure("KWin's script did not answer: %s" % " / ".join(list(self.lines)[-3:]))
                    return self.answers.pop(token)
            finally:
                self._call("/Scripting", "org.kde.kwin.Scripting", "unloadScript", "(s)", (name,))
                os.unlink(path)

    def _call(self, path, interface, method, signature=None, args=None, reply=None, fds=None):
        from gi.repository import Gio, GLib
        parameters = GLib.Variant(signature, args) if signature else None
        try:
            if fds is None:
                return self.bus.call_sync("org.kde.KWin", path, interface, method, parameters,
                                          GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 10000,
                                          None)
            return self.bus.call_with_unix_fd_list_sync("org.kde.KWin", path, interface, method, parameters,
                                                        GLib.VariantType(reply), Gio.DBusCallFlags.NONE, 10000, fds,
                                                        None)
        except GLib.Error as error:
            raise Failure("%s.%s: %s" % (interface, method, error.message))

    def _windows(self):
        """KWin's windows, bottom to top."""
        windows = sorted(json.loads(self._script(PROBE)), key=lambda window: window["stack"])
        for window in windows:
            # KWin tells X11 windows of the same title apart with " <2>" and a direction mark.
            window["caption"] = re.sub(r" <\d+>\u200e$", "", window["caption"])
        return windows

    @staticmethod
    def _visible(window):
        return not (window["minimized"] or window["hidden"] or window["deleted"]) and window["onDesktop"]

    # ------------------------------------------------------------ the calls

    def screen(self):
        from gi.repository import Gio, GLib
        read_end, write_end = os.pipe()
        fds = Gio.UnixFDList()
        fds.append(write_end)
        os.close(write_end)
        chunks = []
        reader = threading.Thread(target=lambda: chunks.extend(iter(lambda: os.read(read_end, 1 << 20), b"")))
        reader.start()
        try:
            options = {"include-cursor": GLib.Variant("b", False), "native-resolution": GLib.Variant("b", True)}
            result, _ = self._call("/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureWorkspace",
                                   "(a{sv}h)", (options, 0), "(a{sv})", fds)
        finally:
            for fd in fds.steal_fds():  # our copy of the write end: the reader sees the end only without it
                os.close(fd)
            reader.join(20)
            os.close(read_end)
        info = result.unpack()[0]
        width, height, stride, form = info["width"], info["height"], info["stride"], info["format"]
        raw = b"".join(chunks)
        if len(raw) < stride * height:
            raise Failure("KWin's screenshot is short: %d bytes of %d" % (len(raw), stride * height))
        if stride != width * 4:
            raw = b"".join(raw[row * stride:row * stride + width * 4] for row in range(height))
        rgb = bytearray(width * height * 3)
        if form in (4, 5, 6):  # QImage's 32-bit formats: B, G, R, A in memory
            rgb[0::3], rgb[1::3], rgb[2::3] = raw[2::4], raw[1::4], raw[0::4]
        elif form in (16, 17, 18):  # R, G, B, A
            rgb[0::3], rgb[1::3], rgb[2::3] = raw[0::4], raw[1::4], raw[2::4]
        else:
            raise Failure("KWin's screenshot has an unexpected format %d" % form)
        return Picture(width, height, bytes(rgb))

    def windows_of(self, pid):
        return [w["id"] for w in self._windows() if w["pid"] == pid and self._visible(w)]

    def named(self, pattern):
        return [w["id"] for w in self._windows() if self._visible(w) and re.search(pattern, w["caption"])]

    def geometry(self, window):
        for w in self._windows():
            if w["id"] == window and self._visible(w):
                if w["x11"]:
                    return self._x11_geometry(w["x11"])
                return tuple(w["buffer"])
        return None

    def _x11_geometry(self, window):
        """The client area of an X11 window: in rootless Xwayland, X's root coordinates are KWin's."""
        # Xwayland lets in the player's programs only.
        out = subprocess.run(self.session.as_player(["xwininfo", "-id", str(window)]), env=self.env,
                             capture_output=True, text=True).stdout
        info = dict(line.strip().split(":", 1) for line in out.splitlines() if ":" in line)
        try:
            return tuple(int(info[key]) for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width",
                                                    "Height"))
        except (KeyError, ValueError):
            return None

    def activate(self, window):
        self._script(ACTIVATE, window=json.dumps(window))

    def active_title(self):
        return next((w["caption"] for w in self._windows() if w["active"]), "")

    def urgent(self):
        """The titles of the windows that ask for attention."""
        return [w["caption"] for w in self._windows() if w["urgent"] and self._visible(w)]

    def has_icon(self, window):
        """KWin's icon of the window: an X11 window's own, a Wayland window's from the desktop entry
        its app id names (Wayland gives programs no way to set one)."""
        return any(w["id"] == window and w["icon"] for w in self._windows())

    @staticmethod
    def _stacking(windows):
        shown = ["%r%s%s" % (w["caption"], " (minimised)" if w["minimized"] else "",
                             " (hidden)" if w["hidden"] or not w["onDesktop"] else "") for w in windows]
        return shown, [w["caption"] for w in windows if w["active"]]
