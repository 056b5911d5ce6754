# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A Mutter Wayland desktop: desktop_kit.Desktop's calls on Mutter.

Mutter runs headless on a 1280x1024 virtual monitor as the unprivileged
player, on a private runtime folder and session bus, with PipeWire and
WirePlumber beside it. The programs run as native Wayland clients
(QT_QPA_PLATFORM=wayland), or on Mutter's Xwayland with xwayland=True.

Mutter without its shell tells nobody about its windows: it runs here with
mutter_probe.so, a plugin of ours in place of its default one (which only
plays effects), that lists the windows over D-Bus. Grabs come from a screen
cast of the monitor (org.gnome.Mutter.ScreenCast, read through PipeWire with
GStreamer), and input from a remote-desktop session tied to that cast
(org.gnome.Mutter.RemoteDesktop), both started before any program.

Mutter decorates no Wayland window: Qt draws a title bar and border of its
own inside the window, and nothing outside Qt tells them from the content.
Unless decorations=True the programs run without them, so that a window's
geometry is its content; with them, it is the whole window Qt drew. The plugin
is probe=, or BRINDLE_MUTTER_PROBE.
"""

import collections
import ctypes
import os
import re
import socket
import subprocess
import threading
import time

from compositor_kit import CompositorDesktop, connect_bus
from desktop_kit import HEIGHT, WIDTH, Failure, Picture, wait_for
BTN_LEFT = 0x110
REMOTE, CAST = "org.gnome.Mutter.RemoteDesktop", "org.gnome.Mutter.ScreenCast"
PROBE = "org.brindle.DesktopProbe"


class Keymap:
    """X key names to evdev key codes, through the default evdev "us" keymap that Mutter uses too."""

    ALIASES = {"alt": "Alt_L", "ctrl": "Control_L", "control": "Control_L", "shift": "Shift_L", "super": "Super_L",
               "meta": "Meta_L"}

    def __init__(self):
        lib = self.lib = ctypes.CDLL("libxkbcommon.so.0")
        lib.xkb_context_new.restype = ctypes.c_void_p
        lib.xkb_context_new.argtypes = [ctypes.c_int]
        lib.xkb_keymap_new_from_names.restype = ctypes.c_void_p
        lib.xkb_keymap_new_from_names.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int]
        for name in ("xkb_keymap_min_keycode", "xkb_keymap_max_keycode"):
            getattr(lib, name).restype = ctypes.c_uint32
            getattr(lib, name).argtypes = [ctypes.c_void_p]
        array = ctypes.POINTER(ctypes.c_uint32)
        lib.xkb_keymap_key_get_syms_by_level.argtypes = [ctypes.c_void_p, ctypes.c_uint32, ctypes.c_uint32,
                                                         ctypes.c_uint32, ctypes.POINTER(array)]
        lib.xkb_keysym_from_name.restype = ctypes.c_uint32
        lib.xkb_keysym_from_name.argtypes = [ctypes.c_char_p, ctypes.c_int]
        lib.xkb_utf32_to_keysym.restype = ctypes.c_uint32
        lib.xkb_utf32_to_keysym.argtypes = [ctypes.c_uint32]
        for name in ("xkb_keymap_unref", "xkb_context_unref"):
            getattr(lib, name).argtypes = [ctypes.c_void_p]
        context = lib.xkb_context_new(0)
        keymap = lib.xkb_keymap_new_from_names(context, None, 0)
        if not keymap:
            raise Failure("no default keymap")
        # Each symbol's key, plain where a key gives it plainly, else with Shift.
        self.keys = {}
        for level in (0, 1):
            for code in range(lib.xkb_keymap_min_keycode(keymap), lib.xkb_keymap_max_keycode(keymap) + 1):
                symbols = array()
                for i in range(lib.xkb_keymap_key_get_syms_by_level(keymap, code, 0, level, ctypes.byref(symbols))):
                    self.keys.setdefault(symbols[i], (code - 8, level == 1))
        lib.xkb_keymap_unref(keymap)
        lib.xkb_context_unref(context)

    def named(self, name):
        name = self.ALIASES.get(name.lower(), name).encode()
        symbol = self.lib.xkb_keysym_from_name(name, 0) or self.lib.xkb_keysym_from_name(name, 1)
        if symbol not in self.keys:
            raise Failure("no key gives %r" % name.decode())
        return self.keys[symbol]

    def character(self, character):
        symbol = self.lib.xkb_utf32_to_keysym(ord(character))
        if symbol not in self.keys:
            raise Failure("no key gives %r" % character)
        return self.keys[symbol]


class MutterDesktop(CompositorDesktop):
    """Mutter on a virtual monitor, stopped again by close()."""

    NAME = "Mutter"

    def __init__(self, xwayland=False, base=None, player=None, probe=None, decorations=False):
        super().__init__("brindle-mutter-", xwayland, base, player)
        self.decorations = decorations
        self.lines = collections.deque(maxlen=200)
        self.pipeline = None
        self.remote = None
        self._start_or_close(probe)

    def _start(self, probe):
        session = self.session
        address = session.start_bus()
        env = dict(session.base, GSETTINGS_BACKEND="memory")  # Mutter's stock settings, and none written
        session.spawn(["pipewire"], env)
        wait_for(lambda: os.path.exists(session.path("pipewire-0")), 10, "PipeWire did not start")
        session.spawn(["wireplumber"], env)

        probe = probe or os.environ.get("BRINDLE_MUTTER_PROBE")
        if not probe or not os.path.isfile(probe):
            raise Failure("no mutter_probe.so (build the mutter_probe target, or set BRINDLE_MUTTER_PROBE)")
        # Mutter runs this once its displays are up, and ends it when it ends.
        ready = self._ready_script(wait_for_parent=True)
        command = ["mutter", "--headless", "--wayland", "--wayland-display=wayland-brindle", "--virtual-monitor",
                   "%dx%d" % (WIDTH, HEIGHT), "--sm-disable", "--mutter-plugin=" + os.path.abspath(probe)]
        if not self.xwayland:
            command.append("--no-x11")
        started = time.monotonic()
        self.mutter = session.spawn(command + ["--", ready], env, stderr=subprocess.PIPE)
        threading.Thread(target=self._read_log, args=(self.mutter.stderr,), daemon=True).start()
        told = self._wait_ready(self.mutter, "Mutter", self.lines)
        self.env = self._wayland_env(told["WAYLAND_DISPLAY"], address)
        if not self.decorations:
            # Mutter draws no frames for Wayland clients, and Qt's own title bar and border
            # are part of the window to Mutter, where nothing tells them from the content.
            self.env["QT_WAYLAND_DISABLE_WINDOWDECORATION"] = "1"
        if self.xwayland:
            if not told.get("DISPLAY"):
                raise Failure("Mutter started no Xwayland")
            self.env.update(DISPLAY=told["DISPLAY"], XAUTHORITY=told.get("XAUTHORITY", ""), QT_QPA_PLATFORM="xcb")

        self.bus = connect_bus(address)
        self.keymap = Keymap()
        self._start_cast()
        self.startup = time.monotonic() - started

    def _read_log(self, stream):
        for raw in stream:
            self.lines.append(raw.decode(errors="replace").rstrip("\n"))

    def _call(self, name, path, interface, method, signature=None, args=None, reply=None):
        from gi.repository import Gio, GLib
        try:
            parameters = GLib.Variant(signature, args) if signature else None
            result = self.bus.call_sync(name, path, interface, method, parameters,
                                        GLib.VariantType(reply) if reply else None, Gio.DBusCallFlags.NONE, 10000, None)
        except GLib.Error as error:
            raise Failure("%s.%s: %s" % (interface, method, error.message))
        return result.unpack() if result is not None else None

    def _start_cast(self):
        """A remote-desktop session with a cast of the whole monitor, read by GStreamer."""
        from gi.repository import GLib
        import gi
        gi.require_version("Gst", "1.0")
        from gi.repository import Gst
        Gst.init(None)
        (self.remote,) = self._call(REMOTE, "/org/gnome/Mutter/RemoteDesktop", REMOTE, "CreateSession", reply="(o)")
        (session_id,) = self._call(REMOTE, self.remote, "org.freedesktop.DBus.Properties", "Get", "(ss)",
                                   (REMOTE + ".Session", "SessionId"), "(v)")
        (cast,) = self._call(CAST, "/org/gnome/Mutter/ScreenCast", CAST, "CreateSession", "(a{sv})",
                             ({"remote-desktop-session-id": GLib.Variant("s", session_id)},), "(o)")
        # The pointer is left out of the picture: the X desktop's grabs have none either.
        (self.stream,) = self._call(CAST, cast, CAST + ".Session", "RecordMonitor", "(sa{sv})",
                                    ("", {"cursor-mode": GLib.Variant("u", 0)}), "(o)")
        node = []
        context = GLib.MainContext.default()
        subscription = self.bus.signal_subscribe(None, CAST + ".Stream", "PipeWireStreamAdded", self.stream, None, 0,
                                                 lambda *signal: node.append(signal[5].unpack()[0]))
        self._call(REMOTE, self.remote, REMOTE + ".Session", "Start")

        def added():
            while context.iteration(False):
                pass
            return node
        wait_for(added, 10, "Mutter's screen cast did not start")
        self.bus.signal_unsubscribe(subscription)
        # Our own connection to the player's PipeWire: no environment of ours to change.
        connection = socket.socket(socket.AF_UNIX)
        connection.connect(self.session.path("pipewire-0"))
        self.pipeline = Gst.parse_launch(
            "pipewiresrc fd=%d path=%d always-copy=true ! videoconvert ! video/x-raw,format=BGRx "
            "! appsink name=sink max-buffers=1 drop=true sync=false" % (connection.detach(), node[0]))
        self.sink = self.pipeline.get_by_name("sink")
        self.pipeline.set_state(Gst.State.PLAYING)
        self.last = None
        wait_for(lambda: self._sample(), 10, "Mutter's screen cast sent no picture")
        # The session's keyboard and pointer join the seat with their first events. A program
        # that met the seat without them would be told of keys already held down as it gets
        # its keyboard, and would take the first key pressed for one it missed.
        self._notify("NotifyPointerMotionAbsolute", "(sdd)", (self.stream, WIDTH - 1.0, HEIGHT - 1.0))
        self._key((42, False), True)  # Shift
        self._key((42, False), False)
        self._settle()

    def _sample(self, wait=0):
        from gi.repository import Gst
        sample = self.sink.emit("try-pull-sample", int(wait * Gst.SECOND))
        if sample is not None:
            self.last = sample
        return self.last

    # ------------------------------------------------------------ the calls

    def screen(self):
        from gi.repository import Gst
        # Mutter sends a picture whenever the screen changes: one may be on its way.
        sample = self._sample(0.1)
        caps = sample.get_caps().get_structure(0)
        width, height = caps.get_value("width"), caps.get_value("height")
        buffer = sample.get_buffer()
        ok, mapped = buffer.map(Gst.MapFlags.READ)
        if not ok:
            raise Failure("the screen cast's picture cannot be read")
        try:
            raw = bytes(mapped.data)
        finally:
            buffer.unmap(mapped)
        stride = len(raw) // height
        if stride != width * 4:
            raw = b"".join(raw[row * stride:row * stride + width * 4] for row in range(height))
        rgb = bytearray(width * height * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = raw[2::4], raw[1::4], raw[0::4]
        return Picture(width, height, bytes(rgb))

    def _windows(self):
        """Mutter's windows, bottom to top."""
        (windows,) = self._call(PROBE, "/org/brindle/DesktopProbe", PROBE, "Windows", reply="(aa{sv})")
        # Mutter's own X11 window, off screen, is no program's.
        return [window for window in windows if window["pid"] != self.mutter.pid]

    def windows_of(self, pid):
        return [w["id"] for w in self._windows() if w["pid"] == pid and w["showing"]]

    def named(self, pattern):
        return [w["id"] for w in self._windows() if w["showing"] and re.search(pattern, w["title"])]

    def geometry(self, window):
        for w in self._windows():
            if w["id"] == window and w["showing"]:
                return tuple(w["client"])
        return None

    def activate(self, window):
        self._call(PROBE, "/org/brindle/DesktopProbe", PROBE, "Activate", "(t)", (window,), "(b)")

    def active_title(self):
        return next((w["title"] for w in self._windows() if w["focused"]), "")

    def urgent(self):
        """The titles of the windows that ask for attention."""
        return [w["title"] for w in self._windows() if w["urgent"] and w["showing"]]

    def has_icon(self, window):
        """An X11 window's own icon. Wayland gives programs no way to set one: the shell takes
        it from the desktop entry the window's app id names, so a Wayland window needs an app id."""
        for w in self._windows():
            if w["id"] == window:
                return self.session.x11_icon(w["xwindow"], self.env) if w["xwindow"] else bool(w["application"])
        return False

    @staticmethod
    def _stacking(windows):
        shown = ["%r%s%s" % (w["title"], " (minimised)" if w["minimized"] else "",
                             " (hidden)" if not w["showing"] and not w["minimized"] else "") for w in windows]
        return shown, [w["title"] for w in windows if w["focused"]]

    def _notify(self, method, signature, args):
        self._call(REMOTE, self.remote, REMOTE + ".Session", method, signature, args)

    def _key(self, stroke, down):
        code, shifted = stroke
        if shifted and down:
            self._notify("NotifyKeyboardKeycode", "(ub)", (42, True))  # KEY_LEFTSHIFT
        self._notify("NotifyKeyboardKeycode", "(ub)", (code, down))
        if shifted and not down:
            self._notify("NotifyKeyboardKeycode", "(ub)", (42, False))

    def _settle(self):
        """Waits until Mutter has handled what was sent: a call it answers after the input's."""
        self._windows()

    def click(self, x, y):
        self._notify("NotifyPointerMotionAbsolute", "(sdd)", (self.stream, float(x), float(y)))
        self._notify("NotifyPointerButton", "(ib)", (BTN_LEFT, True))
        time.sleep(0.015)
        self._notify("NotifyPointerButton", "(ib)", (BTN_LEFT, False))
        self._settle()

    def keys(self, *names):
        for name in names:
            chord = [self.keymap.named(part) for part in name.split("+")]
            for stroke in chord:
                self._key(stroke, True)
            time.sleep(0.015)
            for stroke in reversed(chord):
                self._key(stroke, False)
            self._settle()
            time.sleep(0.06)

    def type(self, text):
        for character in text:
            stroke = self.keymap.character(character)
            self._key(stroke, True)
            self._key(stroke, False)
            time.sleep(0.015)
        self._settle()

    def close(self):
        if self.pipeline is not None:
            from gi.repository import Gst
            self.pipeline.set_state(Gst.State.NULL)
            self.pipeline = None
        if self.remote is not None:
            try:
                self._call(REMOTE, self.remote, REMOTE + ".Session", "Stop")
            except Failure:
                pass
            self.remote = None
        super().close()
