#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game as the Debian package installs it, started from another folder.

Unpacks the package into a temporary root (dpkg -x), as a distribution would
install it but below that root, and starts the installed program there on a
private X server with a window manager, from an empty working folder, with a
private store and home. Nothing of the game's data lies beside the program,
so it can only have found its pictures in the package's share folder: board
1.1's preview must show the six pictures of that folder at the twelve places,
each twice, as the screen shows them. Pictures not found would be blank faces;
data not found at all would first bring up the box that says where the game
looked.

Usage: installed_game_test.py PACKAGE.deb BUILD_DIR
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "desktop"))
from check_translations import linguas  # noqa: E402
from desktop_kit import Failure, Picture, X11Desktop, likeness, stop, wait_for  # noqa: E402
import game_layout  # noqa: E402

MISSING_FILES_TITLE = "^Brindle$"


def check(package, work):
    from game_layout import BOARD_SIZE, CARD, LEVEL_SIZE, MAIN_TITLE, slot_x, slot_y
    root = os.path.join(work, "root")
    subprocess.run(["dpkg", "-x", package, root], check=True)
    program = os.path.join(root, "usr", "games", "Brindle2")
    share = os.path.join(root, "usr", "share", "games", "brindle")
    import glob
    if not glob.glob(os.path.join(root, "usr", "lib", "*", "brindle", "libbrindle_sound.so")):
        raise Failure("the package holds no sound module below usr/lib")
    if os.listdir(os.path.dirname(program)) != ["Brindle2"]:
        raise Failure("the package puts more than the program in usr/games: %s" % os.listdir(os.path.dirname(program)))
    languages = linguas(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "po", "LINGUAS"))
    unpaged = [language for language in languages
               if not os.path.exists(os.path.join(root, "usr", "share", "man", language, "man6", "Brindle2.6.gz"))]
    if unpaged:
        raise Failure("the package holds no manual page in %s" % " ".join(unpaged))
    validated = subprocess.run(["appstreamcli", "validate-tree", "--no-net", root], capture_output=True, text=True)
    if validated.returncode != 0:
        raise Failure("the installed tree's metadata is not valid:\n" + validated.stdout)
    pictures = [Picture.read(os.path.join(share, "images", "Level1", "Pic%d.bmp" % n)) for n in range(1, 7)]

    elsewhere = os.path.join(work, "elsewhere")
    os.makedirs(elsewhere)
    env = {name: value for name, value in os.environ.items()
           if not name.startswith(("XDG_", "DBUS_", "QT_", "BRINDLE_")) and name not in ("DISPLAY", "WAYLAND_DISPLAY")}
    env.update(HOME=os.path.join(work, "home"), XDG_DATA_HOME=os.path.join(work, "share"),
               XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_CACHE_HOME=os.path.join(work, "cache"),
               BRINDLE_REGISTRY=os.path.join(work, "registry.db"), QT_QPA_PLATFORM="xcb")
    os.makedirs(env["HOME"])

    desktop = X11Desktop(env)
    game = None
    try:
        game = subprocess.Popen([program], cwd=elsewhere, env=dict(desktop.env, **{
                                    name: env[name] for name in ("HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME",
                                                                 "XDG_CACHE_HOME", "BRINDLE_REGISTRY")}),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def started():
            if desktop.named(MISSING_FILES_TITLE):
                raise Failure("the installed game did not find its files: it shows the box that says where it looked")
            return desktop.named("^%s$" % MAIN_TITLE)
        main = wait_for(started, 20, "the main window did not appear")[0]

        desktop.activate(main)
        desktop.keys("space")  # starts a game
        _, (bx, by, bw, bh) = desktop.window_of(game.pid, BOARD_SIZE, 20)

        def level_banner_shown():
            # Drawn inside the board, centred: its picture is mostly blue, the board behind it grey.
            banner = desktop.screen().crop(bx + (bw - LEVEL_SIZE[0]) // 2, by + (bh - LEVEL_SIZE[1]) // 2, *LEVEL_SIZE)
            pixels = [banner.data[i:i + 3] for i in range(0, len(banner.data), 3 * 7)]
            return sum(1 for r, g, b in pixels if b > 120 and b > r + 40) > len(pixels) // 2
        wait_for(level_banner_shown, 20, "the level banner did not show over the board")
        desktop.keys("space")  # starts board 1.1: its six pairs face up for four seconds

        best_seen = {}

        def preview_shows_installed_pictures():
            screen = desktop.screen()
            shown = []
            for slot in range(12):
                cell = screen.crop(bx + slot_x(slot), by + slot_y(slot), CARD, CARD)
                scores = [likeness(cell, picture, step=5) for picture in pictures]
                best = max(range(6), key=lambda n: scores[n])
                shown.append(best + 1 if scores[best] >= 0.9 else None)
            if sum(map(bool, shown)) >= sum(map(bool, best_seen.get("shown", []))):
                best_seen["shown"] = shown
            return sorted(n or 0 for n in shown) == sorted(list(range(1, 7)) * 2)
        try:
            wait_for(preview_shows_installed_pictures, 10, "")
        except Failure:
            raise Failure("the preview never showed the installed pictures; at best, at the twelve places: %s"
                          % ", ".join("Pic%d" % n if n else "no picture" for n in best_seen.get("shown", [])))
        print("ok   the installed game, started from %s, shows the pictures of %s" % (elsewhere, share))

        # Two different pictures, once the cards are down: the wrong pair's sound loads the sound module.
        shown = best_seen["shown"]
        first = 0
        second = next(slot for slot in range(12) if shown[slot] != shown[first])
        wait_for(lambda: len({desktop.screen().crop(bx + slot_x(s) + 12, by + slot_y(s) + 12, 50, 50).data
                              for s in range(12)}) == 1, 15, "the cards never turned down")
        time.sleep(0.3)
        for slot in (first, second):
            desktop.click(bx + slot_x(slot) + CARD // 2, by + slot_y(slot) + CARD // 2)

        def module_loaded():
            with open("/proc/%d/maps" % game.pid) as maps:
                return "/brindle/libbrindle_sound.so" in maps.read()
        wait_for(module_loaded, 10, "the wrong pair's sound did not load the installed sound module")
        print("ok   the installed game loads its sound module from below usr/lib")
    finally:
        if game is not None:
            stop(game)
        desktop.close()


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    game_layout.load(sys.argv[2])
    work = tempfile.mkdtemp(prefix="brindle-package-")
    try:
        check(os.path.abspath(sys.argv[1]), work)
    except Failure as failure:
        print("FAIL %s" % failure)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
