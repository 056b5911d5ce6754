# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A headless sway desktop: desktop_kit.Desktop's calls on sway.

sway runs on a 1280x1024 headless output as the unprivileged player, on a
private runtime folder and session bus, with its stock behaviour: the config
sets the output and Xwayland, nothing else. The programs run as native Wayland
clients (QT_QPA_PLATFORM=wayland), or on sway's Xwayland with xwayland=True.
Windows are sway's container ids, read from its tree; a window's geometry is
its content, without the border and title bar sway draws around it. Grabs come
from grim, input from wl_input: one virtual pointer and keyboard for the run
(input_tool=, or BRINDLE_WL_INPUT, else brindle_wl_input on the PATH, else
built from its source). A window's geometry is None for the moment after it
maps, before sway has laid out its frame.
"""

import glob
import json
import os
import re
import shutil
import subprocess
import time

from compositor_kit import CompositorDesktop, InputTool
from desktop_kit import HEIGHT, HERE, WIDTH, Failure, Picture, wait_for

PARKED = (WIDTH - 1, HEIGHT - 1)  # where the pointer waits while the screen is grabbed


def build_wl_input(folder):
    """wl_input built from its source into `folder`, for a run without a build of it."""
    sources = [os.path.join(HERE, "wl_input.c")]
    for protocol in ("wlr-virtual-pointer-unstable-v1", "virtual-keyboard-unstable-v1"):
        xml = os.path.join(HERE, "protocols", protocol + ".xml")
        subprocess.run(["wayland-scanner", "client-header", xml,
                        os.path.join(folder, protocol + "-client-protocol.h")], check=True)
        sources.append(os.path.join(folder, protocol + "-protocol.c"))
        subprocess.run(["wayland-scanner", "private-code", xml, sources[-1]], check=True)
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "wayland-client", "xkbcommon"], check=True,
                           capture_output=True, text=True).stdout.split()
    program = os.path.join(folder, "wl_input")
    subprocess.run(["cc", "-O2", "-I", folder, "-o", program] + sources + flags, check=True)
    return program


class SwayDesktop(CompositorDesktop):
    """sway on a headless output, stopped again by close()."""

    def __init__(self, xwayland=False, base=None, player=None, input_tool=None):
        super().__init__("brindle-sway-", xwayland, base, player)
        self.pointer = None
        self._start_or_close(input_tool)

    def _start(self, input_tool):
        session = self.session
        address = session.start_bus()
        config = session.write("sway.conf", "output HEADLESS-1 resolution %dx%d\nxwayland %s\n" % (
            WIDTH, HEIGHT, "enable" if self.xwayland else "disable"))
        started = time.monotonic()
        self.sway = session.spawn(["sway", "--config", config], dict(
            session.base, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman"))

        def sockets():
            if self.sway.poll() is not None:
                raise Failure("sway ended with status %d as it started" % self.sway.returncode)
            ipc = glob.glob(session.path("sway-ipc.*.sock"))
            wayland = [p for p in glob.glob(session.path("wayland-*")) if not p.endswith(".lock")]
            return ipc and wayland and (ipc[0], os.path.basename(wayland[0]))
        socket, display = wait_for(sockets, 20, "sway did not start")
        self.env = dict(self._wayland_env(display, address), SWAYSOCK=socket)
        wait_for(self._output_ready, 10, "sway has no %dx%d output" % (WIDTH, HEIGHT))
        if self.xwayland:
            # sway starts Xwayland for the first X client, on a display it tells its own children only.
            told = session.path("display")
            self.swaymsg("exec printf %%s \"$DISPLAY\" > %s.part && mv %s.part %s" % (told, told, told))
            wait_for(lambda: os.path.exists(told), 10, "sway told no X display")
            with open(told) as text:
                self.display = text.read()
            if not self.display:
                raise Failure("sway runs no Xwayland")
            self.env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb")
        self.startup = time.monotonic() - started

        tool = input_tool or os.environ.get("BRINDLE_WL_INPUT") or shutil.which("brindle_wl_input")
        if not tool:
            tool = build_wl_input(self.runtime)
            session.give(tool)
        self.input = InputTool(session, [os.path.abspath(tool), str(WIDTH), str(HEIGHT)], self.env)
        if self.input.process.stdout.readline().strip() != "ready":
            raise Failure("wl_input: %s" % (self.input.process.stderr.read().strip() or
                                            "no virtual pointer and keyboard"))

    def _output_ready(self):
        outputs = json.loads(self.swaymsg("-t", "get_outputs", check=False) or "[]")
        return any(o["name"] == "HEADLESS-1" and o["rect"]["width"] == WIDTH and o["rect"]["height"] == HEIGHT
                   for o in outputs)

    def swaymsg(self, *arguments, check=True):
        result = subprocess.run(["swaymsg", "--socket", self.env["SWAYSOCK"]] + list(arguments), env=self.env,
                                capture_output=True, text=True)
        if check and result.returncode != 0:
            raise Failure("swaymsg %s failed: %s" % (" ".join(arguments), (result.stdout + result.stderr).strip()))
        return result.stdout


    # ------------------------------------------------------------ sway's windows

    def tree(self):
        """sway's tree, for checks of its own: urgent flags, the floating windows' stacking."""
        return json.loads(self.swaymsg("-t", "get_tree"))

    def views(self):
        """Every window: the tiled ones, then each workspace's floating ones from bottom to top."""
        found = []

        def walk(node):
            if node.get("pid") is not None and node["type"] in ("con", "floating_con"):
                found.append(node)
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(self.tree())
        return found

    def geometry(self, window):
        view = next((v for v in self.views() if v["id"] == window), None)
        if not view or not view.get("visible"):
            return None
        rect, content = view["rect"], view["window_rect"]
        # A window without a frame ("csd") keeps the border width sway would give it otherwise.
        border = 0 if view["border"] == "csd" else view["current_border_width"]
        # For a moment after it maps, a window's frame is not yet laid out around it (no border, no title bar,
        # a tiled one over the whole workspace): its content is not yet where it will be.
        if (rect["width"] != content["width"] + 2 * border
                or rect["height"] != content["y"] + content["height"] + border or content["x"] != border):
            return None
        return (rect["x"] + content["x"], rect["y"] + content["y"], content["width"], content["height"])

    def windows_of(self, pid):
        return [v["id"] for v in self.views() if v.get("visible") and v["pid"] == pid]

    def named(self, pattern):
        # As xdotool matches names: a search, whatever the case.
        match = re.compile(pattern, re.IGNORECASE)
        return [v["id"] for v in self.views() if v.get("visible") and match.search(v.get("name") or "")]

    def activate(self, window):
        self.swaymsg("[con_id=%d] focus" % window, check=False)

    def active_title(self):
        return next((v.get("name") or "" for v in self.views() if v.get("focused")), "")

    def urgent(self):
        """The titles of the windows that ask for attention."""
        return [v.get("name") or "" for v in self.views() if v.get("urgent") and v.get("visible")]

    def has_icon(self, window):
        """An X11 window's own icon; for a Wayland window, an app id, by which the desktop finds the icon
        of the program's desktop entry (Wayland gives programs no way to set one)."""
        view = next((v for v in self.views() if v["id"] == window), None)
        if not view:
            return False
        if view.get("shell") == "xwayland":
            return self.session.x11_icon(view["window"], self.env)
        return bool(view.get("app_id"))

    def describe(self):
        try:
            views = self.views()
        except Failure as failure:
            return "sway's windows unknown: %s" % failure

        def names(chosen):
            return ", ".join("%r (%s)" % (v.get("name"), v.get("shell")) for v in chosen) or "none"
        return "floating, bottom to top: %s; focused: %s; urgent: %s" % (
            names(v for v in views if v["type"] == "floating_con"), names(v for v in views if v.get("focused")),
            names(v for v in views if v.get("urgent")))

    # ------------------------------------------------------------ what the player does and sees

    def screen(self):
        # sway draws the pointer into the output, so grim shows it wherever it is.
        if self.pointer != PARKED:
            self.input.send("move %d %d" % PARKED)
            self.pointer = PARKED
        blob = subprocess.run(["grim", "-t", "ppm", "-"], env=self.env, capture_output=True, check=True).stdout
        return Picture.from_ppm(blob)

    def click(self, x, y):
        self.input.click(x, y)
        self.pointer = (x, y)
        if self.xwayland:
            # Xwayland takes in a leave at once but the buttons before it later: a click still queued when the
            # pointer moves off the window (to be parked for a grab) goes nowhere. A request to the X server
            # returns once it has handled the input it had.
            subprocess.run(self.session.as_player(["xdotool", "getmouselocation"]), env=self.env,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
