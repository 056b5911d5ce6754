#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game's start as a player starts it, beside an empty dialog of the same size.

The game is installed as the installer installs it (the medium's Data folder
copied into a folder of its own) and started there with a store that holds a
full leader board, on a private X server with the openbox window manager and
a private home; bench/bare_dialog_startup, an empty Qt dialog of the game
window's size, is started the same way, and so is the same dialog with one
label of text: the least any program that draws text does, which shows how
much of the game's lead over the empty dialog is Qt's text alone. Both are watched from outside, through
the X server alone: the time from exec to the window's map, and to its first
paint (the window's contents the same as a grab of it once it has settled);
the window is then closed as the window manager's close button does, and the
process's peak resident memory read as it ends. Runs go in rounds (game, empty
dialog, dialog with text); printed are the medians and the median of the
round-by-round ratios against the empty dialog.

Usage: startup_bench.py BUILD_DIR [--runs N]
"""

import argparse
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X
from Xlib import display as xdisplay
from Xlib.ext import damage
from Xlib.protocol import event as xevent

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "desktop"))
from desktop_kit import X11Desktop, write_store  # noqa: E402

LEADER_BOARD = [("Ada", 1240), ("Grace", 985), ("Linus", 730), ("Margaret", 410), ("Alan", 125)]
# A window counts as drawn when this share of its rows is as in the settled grab.
DRAWN_ROWS = 0.98


class Failure(Exception):
    pass


class Launch:
    """One start of a program: its times and its peak memory."""

    def __init__(self, started):
        self.started = started
        self.mapped = None
        self.painted = None
        self.peak_mib = None
        self.window = None
        self.size = None
        self.picture = None


class Watcher:
    """The X server as a player's eyes: which window of a process is mapped,
    when its contents change, and what they are."""

    def __init__(self, display_name):
        self.display = xdisplay.Display(display_name)
        # Windows that end between an event and a look at them are no fault.
        self.display.set_error_handler(lambda *_: None)
        if not self.display.has_extension("DAMAGE"):
            raise Failure("the X server has no DAMAGE extension")
        self.display.damage_query_version()
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.pid_atom = self.display.intern_atom("_NET_WM_PID")
        self.protocols = self.display.intern_atom("WM_PROTOCOLS")
        self.delete = self.display.intern_atom("WM_DELETE_WINDOW")
        self.damaged = self.display.extension_event.DamageNotify
        self.display.sync()

    def events(self, until):
        """(time of arrival, event) until the monotonic time `until`."""
        while True:
            if self.display.pending_events() == 0:
                left = until - time.monotonic()
                if left <= 0 or not select.select([self.display], [], [], left)[0]:
                    return
                continue
            yield time.monotonic(), self.display.next_event()

    def pid_of(self, window):
        try:
            value = window.get_full_property(self.pid_atom, X.AnyPropertyType)
        except Exception:  # the window has gone
            return None
        return value.value[0] if value is not None and len(value.value) else None

    def grab(self, window, size):
        try:
            return window.get_image(0, 0, size[0], size[1], X.ZPixmap, 0xFFFFFFFF).data
        except Exception:  # not viewable (yet), or gone
            return None

    def close(self, window):
        """What the window manager sends when its close button is pressed."""
        message = xevent.ClientMessage(window=window, client_type=self.protocols,
                                       data=(32, [self.delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=0)
        self.display.flush()

    def drain(self):
        for _ in self.events(time.monotonic()):
            pass


def drawn_share(picture, reference, size):
    """The share of the rows of `picture` that are as in `reference`."""
    if picture is None or reference is None or len(picture) != len(reference):
        return 0.0
    stride = len(reference) // size[1]
    same = sum(picture[at:at + stride] == reference[at:at + stride] for at in range(0, len(reference), stride))
    return same / size[1]


def start(watcher, command, cwd, env, reference=None):
    """Starts `command` and follows it to its first paint. With no reference,
    waits for the window to settle and keeps that as its picture instead."""
    watcher.drain()
    launch = Launch(time.monotonic())
    process = subprocess.Popen(command, cwd=cwd, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    candidates = {}
    deadline = launch.started + 60
    last_change = None

    def mapped(window, at):
        if launch.window is None and watcher.pid_of(window) == process.pid:
            launch.window, launch.mapped = window, at
            geometry = window.get_geometry()
            launch.size = (geometry.width, geometry.height)

    def seen(at, ev):
        nonlocal last_change
        if ev.type == X.CreateNotify and ev.parent == watcher.root and not ev.override:
            window = ev.window
            window.change_attributes(event_mask=X.StructureNotifyMask)
            candidates[window.id] = window.damage_create(damage.DamageReportRawRectangles)
            try:  # mapped before we were listening
                if window.get_attributes().map_state != X.IsUnmapped:
                    mapped(window, at)
            except Exception:
                pass
        elif ev.type == X.MapNotify and ev.window.id in candidates:
            mapped(ev.window, at)
        elif ev.type == watcher.damaged and launch.window is not None and ev.drawable.id == launch.window.id:
            watcher.drain()  # one look for all the rectangles of one paint
            last_change = at
            if reference is not None and drawn_share(watcher.grab(launch.window, launch.size), reference,
                                                     launch.size) >= DRAWN_ROWS:
                launch.painted = at

    try:
        while launch.painted is None:
            if reference is None and last_change is not None and time.monotonic() - last_change > 1.0:
                break  # settled
            until = deadline if reference is not None or last_change is None else last_change + 1.0
            for at, ev in watcher.events(min(until, deadline)):
                seen(at, ev)
                break
            if time.monotonic() >= deadline:
                raise Failure("%s: no window drawn within a minute" % command[0])
            if process.poll() is not None:
                raise Failure("%s ended by itself" % command[0])
        if reference is None:
            # Settled: what the window shows from now on.
            for _ in watcher.events(time.monotonic() + 1.0):
                pass
            launch.picture = watcher.grab(launch.window, launch.size)
        # The program as a player has it, with what it loads once it shows.
        for _ in watcher.events(time.monotonic() + 0.5):
            pass
        watcher.close(launch.window)
        launch.peak_mib = wait(process)
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()
        for damage_id in candidates.values():
            watcher.display.damage_destroy(damage_id)
        watcher.display.sync()
    return launch


def wait(process, seconds=20):
    """The peak resident memory of `process` in MiB, once it has ended."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        pid, status, usage = os.wait4(process.pid, os.WNOHANG)
        if pid == process.pid:
            process.returncode = os.waitstatus_to_exitcode(status)
            return usage.ru_maxrss / 1024.0
        time.sleep(0.01)
    os.kill(process.pid, signal.SIGKILL)
    raise Failure("%s did not end when its window was closed" % process.args[0])


def install(build, work):
    """The game in a folder of its own, as the installer copies it from the medium."""
    data = os.path.join(build, "medium", "Data")
    if not os.path.isfile(os.path.join(data, "Brindle2")):
        raise Failure("no game in %s: build it first" % data)
    folder = os.path.join(work, "games", "Brindle 2")
    shutil.copytree(data, folder, symlinks=True)
    return folder


def summary(name, launches):
    return "%s: mapped %.3f s, first paint %.3f s, peak %.1f MiB" % (
        name, statistics.median(r.mapped - r.started for r in launches),
        statistics.median(r.painted - r.started for r in launches), statistics.median(r.peak_mib for r in launches))


def ratios(name, pairs, measure):
    values = sorted(measure(game) / measure(bare) for game, bare in pairs)
    return "%s / empty dialog, round by round: median %.2f (min %.2f, max %.2f)" % (
        name, statistics.median(values), values[0], values[-1])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=20, help="pairs of starts (default 20)")
    arguments = parser.parse_args()
    build = os.path.abspath(arguments.build)
    bare_program = os.path.join(build, "bench", "bare_dialog_startup")
    if not os.access(bare_program, os.X_OK):
        raise Failure("no %s: build it first" % bare_program)
    work = tempfile.mkdtemp(prefix="brindle-startup-")
    desktop = None
    try:
        folder = install(build, work)
        desktop = X11Desktop()
        env = dict(desktop.env, XDG_DATA_HOME=os.path.join(work, "share"),
                   BRINDLE_REGISTRY=os.path.join(work, "registry.db"), QT_QPA_PLATFORM="xcb")
        values = {}
        for place, (name, score) in enumerate(LEADER_BOARD, start=1):
            values["Name%d" % place] = name
            values["Highscore%d" % place] = str(score)
        write_store(env["BRINDLE_REGISTRY"], values)
        watcher = Watcher(desktop.display)
        game = [os.path.join(folder, "Brindle2")]
        # Warm-up, and each window's picture once settled.
        settled = start(watcher, game, folder, env)
        bare = [bare_program, str(settled.size[0]), str(settled.size[1])]
        bare_settled = start(watcher, bare, folder, env)
        text = bare + [LEADER_BOARD[0][0]]
        text_settled = start(watcher, text, folder, env)
        rounds = []
        for _ in range(arguments.runs):
            rounds.append((start(watcher, game, folder, env, settled.picture),
                           start(watcher, bare, folder, env, bare_settled.picture),
                           start(watcher, text, folder, env, text_settled.picture)))
        games = [(game, bare) for game, bare, _ in rounds]
        texts = [(text, bare) for _, bare, text in rounds]
        print("%d rounds; windows of %d x %d" % (len(rounds), settled.size[0], settled.size[1]))
        print(summary("game (installed)", [game for game, _, _ in rounds]))
        print(summary("empty dialog    ", [bare for _, bare, _ in rounds]))
        print(summary("dialog with text", [text for _, _, text in rounds]))
        for name, measure in (("first paint", lambda r: r.painted - r.started),
                              ("mapped", lambda r: r.mapped - r.started), ("peak memory", lambda r: r.peak_mib)):
            print(ratios(name + ", game", games, measure))
            print(ratios(name + ", dialog with text", texts, measure))
    except Failure as failure:
        print("startup_bench: %s" % failure, file=sys.stderr)
        return 1
    finally:
        if desktop is not None:
            desktop.close()
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
