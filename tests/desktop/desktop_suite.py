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

The suite is a list of named cases (`--list`), each of a part: store
(store_checks.py), installer, keyboard, ear, game, session (*_checks.py),
scales (dense_screens.py), pseudo (pseudo_checks.py: the game in a pseudo
language) and languages (language_checks.py: the game in Arabic and Chinese,
the installer in German), all on the ground suite_kit.py lays. Each case gets a
store, home and work folder of its own (Suite.fresh) and sets up what else it
needs itself, so that any case runs alone (`--case NAME`, repeated for several,
in the order given) and `--only PART` runs every case of a part. A case makes
checks, each passed, failed or skipped with the reason.

Usage: desktop_suite.py BUILD_DIR [--shots FOLDER] [--desktop NAME]... [--only PART] [--case NAME]... [--list]
                        [--game-language CODE]
"""

import argparse
import importlib
import sys
import time

import game_layout

# The desktops the suite runs on, and what it plays on each. X11 with openbox runs every part;
# each Wayland compositor, natively and through its Xwayland, plays the games by keys. A whole
# game of twenty boards runs on one of them; the others sample two boards of it.
DESKTOPS = {
    "x11": ("desktop_kit", "X11Desktop", {}),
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


class Case:
    """A named case of a part: `run(suite)` on a suite with a fresh store, home and work folder."""

    def __init__(self, part, name, run):
        self.part, self.name, self.run = part, "%s.%s" % (part, name), run


def cases_on(desktop, game_language=None):
    """The cases of a desktop, in the suite's order. Imported here: the checks read the build's layout
    (game_layout.load) as they are imported."""
    checks = {name: importlib.import_module(name) for name in (
        "store_checks", "installer_checks", "keyboard_checks", "ear_checks", "game_checks", "session_checks",
        "dense_screens", "pseudo_checks", "language_checks")}
    game, languages = checks["game_checks"], checks["language_checks"]
    if desktop != "x11":
        listed = [Case("game", "lost-by-time", game.lost_by_time),
                  Case("game", "whole-game",
                       lambda suite: game.whole_game(suite, by_keys=True, sample=desktop != WHOLE_GAME_ON)),
                  Case("session", "end", checks["session_checks"].run)]
        if desktop == LANGUAGE_GAME_ON:
            listed.append(Case("languages", "game-by-keys",
                               lambda suite: languages.run_rotating(suite, game_language)))
        return listed
    listed = [Case("store", "held", checks["store_checks"].run)]
    listed += [Case("installer", name, run) for name, run in checks["installer_checks"].CASES]
    listed.append(Case("keyboard", "board-by-keys", checks["keyboard_checks"].run))
    listed += [Case("ear", name, run) for name, run in checks["ear_checks"].CASES]
    listed += [Case("game", "lost-by-time", game.lost_by_time), Case("game", "whole-game", game.whole_game),
               Case("session", "end", checks["session_checks"].run)]
    listed += [Case("scales", name, run) for name, run in checks["dense_screens"].CASES]
    listed.append(Case("pseudo", "game", checks["pseudo_checks"].run))
    listed += [Case("languages", name, run) for name, run in languages.CASES]
    return listed


def make_desktop(name):
    module, cls, arguments = DESKTOPS[name]
    return getattr(importlib.import_module(module), cls)(**arguments)


def chosen(cases, only, names):
    """The cases asked for: those named, in the order named, else those of the part, else all."""
    if names:
        by_name = {case.name: case for case in cases}
        return [by_name[name] for name in names if name in by_name]
    return [case for case in cases if only in (None, case.part)]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--shots", help="keep a grab of the screen for each window checked")
    parser.add_argument("--desktop", action="append", choices=sorted(DESKTOPS),
                        help="the desktops to run on (repeat; x11 when none is named)")
    parser.add_argument("--only", choices=PARTS, help="run every case of one part")
    parser.add_argument("--case", action="append", dest="cases", metavar="NAME",
                        help="run the case of that name (repeat for several; --list names them)")
    parser.add_argument("--list", action="store_true", help="name the cases of each desktop, and run none")
    parser.add_argument("--game-language", metavar="CODE",
                        help="the language of the game on %s, one of language_checks.GAME_LANGUAGES (by the day "
                        "of the year when none is named)" % LANGUAGE_GAME_ON)
    parser.add_argument("--whole-game-by-ear", action="store_true",
                        help="the screen-reader part plays all twenty boards, not the first alone")
    arguments = parser.parse_args()
    game_layout.load(arguments.build)
    from language_checks import GAME_LANGUAGES
    from suite_kit import Suite
    if arguments.game_language not in (None,) + GAME_LANGUAGES:
        parser.error("--game-language: one of %s" % ", ".join(GAME_LANGUAGES))

    desktops = arguments.desktop or ["x11"]
    plans = [(name, chosen(cases_on(name, arguments.game_language), arguments.only, arguments.cases))
             for name in desktops]
    if arguments.list:
        for name, cases in plans:
            for case in cases:
                print("%s%s" % (case.name, "" if len(desktops) == 1 else " (on %s)" % name))
        return 0
    known = {case.name for name in desktops for case in cases_on(name)}
    unknown = [name for name in arguments.cases or [] if name not in known]
    if unknown:
        parser.error("no case named %s on %s (--list names them)" % (", ".join(unknown), ", ".join(desktops)))

    started = time.monotonic()
    passed = failed = skipped = 0
    for name, cases in plans:
        if not cases:
            continue
        begun = time.monotonic()
        suite = Suite(arguments.build, arguments.shots, make_desktop(name), "" if name == "x11" else name,
                      arguments.whole_game_by_ear)
        try:
            for case in cases:
                begun_case = time.monotonic()
                suite.fresh()
                case.run(suite)
                print("case %s on %s: %.0f s" % (case.name, name, time.monotonic() - begun_case), flush=True)
        finally:
            suite.close()
        print("desktop suite on %s: %.0f s" % (name, time.monotonic() - begun), flush=True)
        passed, failed = passed + len(suite.passed), failed + len(suite.failed)
        skipped += len(suite.skipped)
    print("desktop suite: %.0f s" % (time.monotonic() - started))
    print("%d passed, %d failed, %d skipped" % (passed, failed, skipped))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
