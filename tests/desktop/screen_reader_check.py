#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Shows the screen reader harness at work: starts a desktop, Orca and the real
game, and prints what Orca says when the main window opens, after Space (a
game's board and its level banner), after Tab and after Return, then ends the
game through its menu as a player would and checks that it ended well.

Usage: screen_reader_check.py BUILD_DIR [--debug]
"""

import argparse
import os
import shutil
import sys
import tempfile

from desktop_kit import Failure, X11Desktop, stop, wait_for
from screen_reader import ScreenReader, describe

MAIN_TITLE = "Brindle - The memory game"


def step(reader, title, keys, what=None, seconds=15):
    """Presses keys, waits until Orca has answered (with words matching `what`, when given) and has
    finished talking, and prints what it said."""
    since = reader.press(*keys)
    if what:
        reader.wait_said(what, seconds, since)
    reader.wait_quiet(since, settle=1.0, seconds=seconds)
    heard = reader.heard(since)
    print("== %s\n%s" % (title, describe(heard, since)), flush=True)
    return heard


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--debug", action="store_true", help="keep Orca's debug log and print where")
    args = parser.parse_args()
    data = os.path.join(os.path.abspath(args.build), "medium", "Data")
    work = tempfile.mkdtemp(prefix="brindle-reader-check-")
    desktop = reader = game = None
    try:
        desktop = X11Desktop()
        reader = ScreenReader(desktop, debug=args.debug)
        print("== Orca started\n%s" % describe(reader.heard()), flush=True)

        env = dict(desktop.env, HOME=os.path.join(work, "home"), XDG_DATA_HOME=os.path.join(work, "share"),
                   BRINDLE_REGISTRY=os.path.join(work, "registry.db"), QT_QPA_PLATFORM="xcb",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
        env.pop("NO_AT_BRIDGE", None)
        os.makedirs(env["HOME"])
        since = reader.mark()
        game = desktop.start(["./Brindle2"], data, env)
        reader.wait_heard(MAIN_TITLE, 30, since)
        reader.wait_quiet()
        print("== the main window opens\n%s" % describe(reader.heard(since), since), flush=True)

        step(reader, "Space: a new game", ["space"], r"Level 1\.1", seconds=30)
        step(reader, "Tab", ["Tab"])
        step(reader, "Return", ["Return"])

        if desktop.active_title() == MAIN_TITLE:
            # Out of the game through its menu, as a player would: Exit asks first.
            step(reader, "Alt+E: the menu's Exit", ["alt+e"], r"Do you want to quit \? Yes push button")
            step(reader, "Return", ["Return"])
        else:
            print("== still in a game (%r): ended by a signal" % desktop.active_title())
            game.terminate()
        wait_for(lambda: game.poll() is not None, 15, "the game did not end")
        if game.returncode != 0:
            raise Failure("the game ended with status %d:\n%s" % (game.returncode, game.printed()))
        print("== the game ended with status 0")
        return 0
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        if game is not None:
            print("the game printed:\n%s" % game.printed(), file=sys.stderr)
        return 1
    finally:
        try:
            if game is not None:
                stop(game)
        finally:
            try:
                if reader is not None:
                    if reader.debug_log and os.path.exists(reader.debug_log):
                        kept = os.path.join(tempfile.gettempdir(), "brindle-orca-debug.log")
                        shutil.copy(reader.debug_log, kept)
                        print("Orca's debug log: %s" % kept)
                    reader.close()
            finally:
                if desktop is not None:
                    desktop.close()
                shutil.rmtree(work, ignore_errors=True)

if __name__ == "__main__":
    sys.exit(main())
