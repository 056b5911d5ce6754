#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real programs on a real desktop: an X server with a window manager.

Starts Xvfb and openbox on a free display, runs Brindle2 and BrindleInstall
from the build's medium with a private store and home, drives them with
synthetic mouse and key input, and checks from grabs of the screen that each
window is what the screen shows at its place while it is open. A window drawn
from the game's art must match that art on screen; any other window must
change what the screen showed at its place before it opened. A window stacked
under another fails either check. On X11 the game also runs on screens scaled
by 200 % and 150 % (dense_screens.py).

The parts, each in a module of its own (`--only PART` runs one): store
(store_checks.py), installer, keyboard, ear, game, session (*_checks.py) and
scales (dense_screens.py), pseudo (pseudo_checks.py: the game in a pseudo language) and
languages (language_checks.py: the game in Arabic and Chinese, the installer in
German), all on the ground suite_kit.py lays.

Usage: desktop_suite.py BUILD_DIR [--shots FOLDER] [--desktop NAME]... [--only PART] [--game-language CODE]
"""

import argparse
import sys
import time

import ear_checks
import game_checks
import installer_checks
import keyboard_checks
import language_checks
import pseudo_checks
import session_checks
import store_checks
from dense_screens import DenseScreens
from suite_kit import Suite

# The desktops the suite runs on, and what it plays on each. X11 with openbox runs every part;
# each Wayland compositor, natively and through its Xwayland, plays the games by keys. A whole
# game of twenty boards runs on one of them; the others sample two boards of it.
DESKTOPS = {
    "x11": ("desktop_kit", "Desktop", {}),
    "sway": ("sway_desktop", "SwayDesktop", {"xwayland": False}),
    "sway-xwayland": ("sway_desktop", "SwayDesktop", {"xwayland": True}),
    "kwin": ("kwin_desktop", "KWinDesktop", {"xwayland": False}),
    "kwin-xwayland": ("kwin_desktop", "KWinDesktop", {"xwayland": True}),
    "mutter": ("mutter_desktop", "MutterDesktop", {"xwayland": False}),
    "mutter-xwayland": ("mutter_desktop", "MutterDesktop", {"xwayland": True}),
}
WHOLE_GAME_ON = "sway"
# The Wayland desktop that plays a board in Arabic or Chinese, one language a day
# (language_checks.rotating_language).
LANGUAGE_GAME_ON = "sway"
PARTS = ["store", "installer", "keyboard", "ear", "game", "session", "scales", "pseudo", "languages"]


def make_desktop(name):
    module, cls, arguments = DESKTOPS[name]
    return getattr(__import__(module), cls)(**arguments)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--shots", help="keep a grab of the screen for each window checked")
    parser.add_argument("--desktop", action="append", choices=sorted(DESKTOPS),
                        help="the desktops to run on (repeat; x11 when none is named)")
    parser.add_argument("--only", choices=PARTS, help="run one part")
    parser.add_argument("--game-language", choices=language_checks.GAME_LANGUAGES,
                        help="the language of the game on %s (by the day of the year when none is named)"
                        % LANGUAGE_GAME_ON)
    parser.add_argument("--whole-game-by-ear", action="store_true",
                        help="the screen-reader part plays all twenty boards, not the first alone")
    arguments = parser.parse_args()
    started = time.monotonic()
    passed = failed = 0
    for name in arguments.desktop or ["x11"]:
        begun = time.monotonic()
        suite = Suite(arguments.build, arguments.shots, make_desktop(name), "" if name == "x11" else name,
                      arguments.whole_game_by_ear)
        if name == "x11":
            parts = (("store", lambda: store_checks.run(suite)), ("installer", lambda: installer_checks.run(suite)),
                     ("keyboard", lambda: keyboard_checks.run(suite)), ("ear", lambda: ear_checks.run(suite)),
                     ("game", lambda: game_checks.run(suite)), ("session", lambda: session_checks.run(suite)),
                     ("scales", DenseScreens(suite).run), ("pseudo", lambda: pseudo_checks.run(suite)),
                     ("languages", lambda: language_checks.run(suite)))
        else:
            parts = (("game", lambda: game_checks.run(suite, by_keys=True, sample=name != WHOLE_GAME_ON)),
                     ("session", lambda: session_checks.run(suite)))
            if name == LANGUAGE_GAME_ON:
                parts += (("languages", lambda: language_checks.run_rotating(suite, arguments.game_language)),)
        try:
            for part, run in parts:
                if arguments.only in (None, part):
                    begun_part = time.monotonic()
                    run()
                    print("part %s on %s: %.0f s" % (part, name, time.monotonic() - begun_part), flush=True)
        finally:
            suite.close()
        print("desktop suite on %s: %.0f s" % (name, time.monotonic() - begun), flush=True)
        passed, failed = passed + len(suite.passed), failed + len(suite.failed)
    print("desktop suite: %.0f s" % (time.monotonic() - started))
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
