# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the Wayland desktops share: an unprivileged player, a private runtime
folder and session bus, and programs started as that player.

The compositors refuse to run as root, and CI runs as root: they, the programs
and their helpers run as the player, while the checks talk to them as root
through the sockets in the runtime folder. The bus lets root in for that.
"""

import os
import pwd
import shutil
import subprocess
import tempfile
import time

from desktop_kit import Desktop, Failure, Program, stop, wait_for, x11_names_icon

BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <keep_umask/>
  <listen>unix:path=%s</listen>
  <auth>EXTERNAL</auth>
  <standard_session_servicedirs/>
  <policy context="default">
    <allow user="*"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""

# What the calling environment may carry that would lead a compositor or a
# program to another session.
FOREIGN = ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "SWAYSOCK",
           "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP", "QT_QPA_PLATFORM")


class PrivateSession:
    """A runtime folder owned by the player, and processes run as the player."""

    def __init__(self, prefix, base=None, player=None):
        self.processes = []
        if player is None:
            if os.geteuid() == 0:
                nobody = pwd.getpwnam("nobody")
                player = (nobody.pw_uid, nobody.pw_gid)
            else:
                player = (os.getuid(), os.getgid())
        self.player = player
        self.user = pwd.getpwuid(player[0]).pw_name
        self.runtime = tempfile.mkdtemp(prefix=prefix)
        self.give(self.runtime)
        os.chmod(self.runtime, 0o700)
        self.base = {key: value for key, value in (os.environ if base is None else base).items()
                     if key not in FOREIGN and not key.startswith("XDG_")}
        self.base.update(XDG_RUNTIME_DIR=self.runtime, HOME=self.runtime, USER=self.user, LOGNAME=self.user,
                         XDG_CONFIG_HOME=self.path("config"), XDG_CACHE_HOME=self.path("cache"),
                         XDG_DATA_HOME=self.path("share"), XDG_STATE_HOME=self.path("state"))
        for folder in ("config", "cache", "share", "state"):
            os.mkdir(self.path(folder))
            self.give(self.path(folder))
        # X servers put their sockets here; on a machine where none ever ran it may be missing.
        if not os.path.isdir("/tmp/.X11-unix") and os.geteuid() == 0:
            os.makedirs("/tmp/.X11-unix", exist_ok=True)
            os.chmod("/tmp/.X11-unix", 0o1777)

    def path(self, name):
        return os.path.join(self.runtime, name)

    def give(self, path):
        if os.geteuid() == 0:
            os.chown(path, *self.player)

    def write(self, name, text, mode=0o644):
        """A file in the runtime folder that the player can read."""
        path = self.path(name)
        with open(path, "w") as out:
            out.write(text)
        os.chmod(path, mode)
        self.give(path)
        return path

    def as_player(self, command):
        if os.geteuid() != 0 or self.player[0] == 0:
            return list(command)
        return ["setpriv", "--reuid=%d" % self.player[0], "--regid=%d" % self.player[1], "--clear-groups",
                "--"] + list(command)

    def program(self, command, cwd, env):
        """A program of the checks, run as the player with the same process id."""
        return Program(command, cwd, env, prefix=self.as_player([]))

    def x11_icon(self, window, env):
        """Whether an X11 window names an icon, as its window manager reads it."""
        return x11_names_icon(window, lambda command: subprocess.run(
            self.as_player(command), env=env, capture_output=True, text=True).stdout)

    def spawn(self, command, env, keep=True, **options):
        options.setdefault("stdout", subprocess.DEVNULL)
        options.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(self.as_player(command), env=env, **options)
        if keep:
            self.processes.append(process)
        return process

    def start_bus(self):
        """A session bus of the player's that root may use too; returns its address."""
        socket = self.path("bus")
        config = self.write("bus.conf", BUS_CONFIG % socket)
        bus = self.spawn(["dbus-daemon", "--config-file=" + config, "--nofork", "--print-address=1"], self.base,
                         stdout=subprocess.PIPE, text=True)
        address = bus.stdout.readline().strip()
        if not address:
            raise Failure("the session bus did not start")
        self.base["DBUS_SESSION_BUS_ADDRESS"] = address
        return address

    def close(self):
        for process in reversed(self.processes):
            stop(process)
        self.processes = []
        shutil.rmtree(self.runtime, ignore_errors=True)


class CompositorDesktop(Desktop):
    """What the compositors' desktops share: a private session run as the player, a start that stops
    whatever it started when it fails, the programs started as the player, and input through an
    InputTool (`self.input`) unless a desktop gives it otherwise. Each compositor's desktop gives the
    rest of Desktop's calls."""

    def __init__(self, prefix, xwayland, base, player):
        self.xwayland = xwayland
        self.session = PrivateSession(prefix, base, player)
        self.player = self.session.player
        self.runtime = self.session.runtime
        self.input = None
        self.bus = None

    def _start_or_close(self, *arguments):
        try:
            self._start(*arguments)
        except BaseException:
            self.close()
            raise

    def _ready_script(self, wait_for_parent=False):
        """A script for a compositor to start once its displays are up: it writes the environment it was
        given, with their addresses, to ready.env. With wait_for_parent, it ends when the compositor ends."""
        script = ('#!/bin/sh\nenv > "$XDG_RUNTIME_DIR/ready.env.part"\n'
                  'mv "$XDG_RUNTIME_DIR/ready.env.part" "$XDG_RUNTIME_DIR/ready.env"\n')
        if wait_for_parent:
            script += "while kill -0 $PPID 2>/dev/null; do sleep 1; done\n"
        return self.session.write("ready.sh", script, 0o755)

    def _wait_ready(self, compositor, name, lines):
        """Waits for the ready script's environment; `lines`, the compositor's last words, if it ends first."""
        def up():
            if compositor.poll() is not None:
                raise Failure("%s ended (%s): %s" % (name, compositor.returncode, " / ".join(list(lines)[-5:])))
            return os.path.exists(self.session.path("ready.env"))
        wait_for(up, 30, "%s did not start" % name)
        with open(self.session.path("ready.env")) as text:
            return dict(line.rstrip("\n").split("=", 1) for line in text if "=" in line)

    def _wayland_env(self, display, bus_address):
        """The programs' environment: native Wayland clients of `display`, on the session's bus."""
        return dict(self.session.base, WAYLAND_DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=bus_address,
                    XDG_SESSION_TYPE="wayland", QT_QPA_PLATFORM="wayland")

    def start(self, command, cwd, env):
        return self.session.program(command, cwd, env)

    def click(self, x, y):
        self.input.click(x, y)

    def keys(self, *names):
        self.input.keys(names)

    def type(self, text):
        self.input.type(text)

    def describe(self):
        """The compositor's windows, bottom to top, and the active one, for a failure report: each desktop's
        _stacking(windows) says how it shows its windows (_windows())."""
        try:
            windows = self._windows()
        except Failure as failure:
            return "%s's windows unknown: %s" % (self.NAME, failure)
        shown, active = self._stacking(windows)
        return "stacking, bottom to top: %s; active: %s" % (", ".join(shown) or "none",
                                                             repr(active[0]) if active else "none")

    def close(self):
        if self.input is not None:
            self.input.close()
            self.input = None
        if self.bus is not None:
            self.bus.close_sync(None)
            self.bus = None
        self.session.close()


class InputTool:
    """An input helper that runs for a whole desktop (wl_input, kwin_input): one command a line on
    its input (move X Y, click, key NAME, type TEXT), answered "ok" once the compositor has it."""

    def __init__(self, session, command, env):
        self.name = os.path.basename(command[0])
        self.process = session.spawn(command, env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.PIPE, text=True, bufsize=1)

    def send(self, line):
        if self.process.poll() is not None:
            raise Failure("%s ended: %s" % (self.name, self.process.stderr.read().strip()))
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        if answer != "ok":
            raise Failure("%s %r: %s" % (self.name, line, answer or "no answer"))

    def click(self, x, y):
        self.send("move %d %d" % (x, y))
        self.send("click")

    def keys(self, names):
        # Paced as xdotool paces them.
        for name in names:
            self.send("key " + name)
            time.sleep(0.06)

    def type(self, text):
        for i, line in enumerate(text.split("\n")):
            if i:
                self.send("key Return")
            if line:
                self.send("type " + line)

    def close(self):
        if self.process.poll() is None:
            self.process.stdin.close()


def connect_bus(address):
    from gi.repository import Gio
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
