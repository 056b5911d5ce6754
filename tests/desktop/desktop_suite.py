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

Usage: desktop_suite.py BUILD_DIR [--shots FOLDER]
"""

import argparse
import json
import os
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time

from desktop_kit import (ABOUT_SIZE, BOARD_SIZE, CARD, CLEARED_SIZE, COMPLETED_SIZE, GAME_OVER_SIZE, HERE,
                         LEVEL_SIZE, MAIN_SIZE, NAME_ENTRY_SIZE, NEW_FOLDER_SIZE, RING, Desktop, Failure,
                         Picture, likeness, px, py, slot_x, slot_y, stop, wait_for, write_store, IDB_ABOUT, IDB_BAD_LUCK,
                         IDB_COMPLETED, IDB_GAME_OVER, IDB_LEVEL_BANNER, IDB_TITLE, IDB_WELL_DONE)
from dense_screens import DenseScreens

# ---------------------------------------------------------------- the checks

MAIN_TITLE = "Brindle - The memory game"


def inside(board, size):
    """The place of a window drawn centred over the board, inside it."""
    bx, by, width, height = board
    return (bx + (width - size[0]) // 2, by + (height - size[1]) // 2, size[0], size[1])


class Suite:
    def __init__(self, build, shots, desktop=None, label="", whole_game_by_ear=False):
        self.build = os.path.abspath(build)
        self.shots = shots
        self.label = label
        # Plays all twenty boards by ear, not the first alone (about 20 minutes).
        self.whole_game_by_ear = whole_game_by_ear
        self.work = tempfile.mkdtemp(prefix="brindle-desktop-")
        self.desktop = desktop or Desktop()
        self.env = dict(self.desktop.env, HOME=os.path.join(self.work, "home"),
                        XDG_DATA_HOME=os.path.join(self.work, "share"),
                        BRINDLE_REGISTRY=os.path.join(self.work, "registry.db"))
        self.env.setdefault("QT_QPA_PLATFORM", "xcb")
        self.env.pop("XDG_CONFIG_HOME", None)
        os.makedirs(self.env["HOME"])
        # The programs may run as another user than the suite's (compositors refuse root).
        player = getattr(self.desktop, "player", None)
        if player:
            os.chmod(self.work, 0o755)
            for folder, _, files in os.walk(self.work):
                for name in [folder] + [os.path.join(folder, f) for f in files]:
                    os.chown(name, *player)
        self.passed, self.failed, self.judged = [], [], []
        self.art = {}

    def bitmap(self, number):
        if number not in self.art:
            self.art[number] = Picture.read(os.path.join(self.build, "art", "bitmaps", "%d.bmp" % number))
        return self.art[number]

    def shot(self, name, picture):
        if self.label:
            name = self.label.replace(" ", "-") + "-" + name
        if self.shots:
            os.makedirs(self.shots, exist_ok=True)
            picture.save(os.path.join(self.shots, name + ".ppm"))

    def case(self, name, body):
        if self.label:
            name = "%s: %s" % (self.label, name)
        started = time.monotonic()
        try:
            body()
        except Failure as failure:
            self.failed.append(name)
            print("FAIL %s: %s" % (name, failure), flush=True)
            print("     %s" % self.desktop.describe(), flush=True)
            try:
                self.shot("failed-" + name.replace(": ", "-").replace(" ", "-"), self.desktop.screen())
            except Exception:  # the failure is what matters
                pass
        else:
            self.passed.append(name)
            print("ok   %s (%.1f s)" % (name, time.monotonic() - started), flush=True)

    # A window of `pid` with a client area of `size` (a pixel either way), once it is mapped.
    def find_window(self, pid, size, seconds=15):
        def found():
            for window in self.desktop.windows_of(pid):
                geometry = self.desktop.geometry(window)
                if geometry and abs(geometry[2] - size[0]) <= 1 and abs(geometry[3] - size[1]) <= 1:
                    return window, geometry
            return None
        return wait_for(found, seconds, "no window of %dx%d appeared" % size)

    def find_named(self, pattern, seconds=10):
        def found():
            for window in self.desktop.named(pattern):
                geometry = self.desktop.geometry(window)
                if geometry:
                    return window, geometry
            return None
        return wait_for(found, seconds, "no window named %r appeared" % pattern)

    def check_on_screen(self, name, geometry, art=None, art_area=None, before=None, seconds=4):
        """The screen at a window's place shows it: its art where it has art,
        else something else than what the screen showed there before it opened."""
        x, y, width, height = geometry
        last = {}

        def shown():
            screen = self.desktop.screen()
            on_screen = screen.crop(x, y, width, height)
            if art is not None:
                ax, ay, aw, ah = art_area or (0, 0, width, height)
                last["its art"] = likeness(on_screen.crop(ax, ay, aw, ah), self.bitmap(art).crop(ax, ay, aw, ah))
                ok = last["its art"] >= 0.9
            else:
                last["what was there before"] = likeness(on_screen, before.crop(x, y, width, height), tolerance=8)
                ok = last["what was there before"] <= 0.7
            if ok:
                self.shot(name, screen)
            return ok
        try:
            wait_for(shown, seconds, "")
        except Failure:
            what, share = next(iter(last.items()))
            raise Failure("%s is not what the screen shows at its place (%.0f%% like %s)" % (name, 100 * share, what))

    def store(self, values):
        write_store(self.env["BRINDLE_REGISTRY"], values)
        player = getattr(self.desktop, "player", None)
        if player:
            os.chown(self.env["BRINDLE_REGISTRY"], *player)

    def stored(self, name):
        if not os.path.exists(self.env["BRINDLE_REGISTRY"]):
            return None
        db = sqlite3.connect(self.env["BRINDLE_REGISTRY"])
        try:
            row = db.execute("SELECT data FROM value WHERE name = ?", (name,)).fetchone()
        except sqlite3.OperationalError:  # no tables yet
            row = None
        db.close()
        return row[0].rstrip(b"\0").decode() if row else None

    def start_game(self, screen_reader=False):
        env = dict(self.env)
        if screen_reader:
            # As a desktop with a screen reader running asks of every program.
            env.update(QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game = self.desktop.start(["./Brindle2"], os.path.join(self.build, "medium", "Data"), env)
        window, geometry = self.find_named("^%s$" % MAIN_TITLE, 20)
        x, y, width, height = geometry
        # The picture lies below the menu bar, at the bottom of the window.
        return game, window, (x, y + height - MAIN_SIZE[1], MAIN_SIZE[0], MAIN_SIZE[1])

    def click_new_game(self, client):
        """A click on the main window's picture starts a game, once the picture is there to click."""
        wait_for(lambda: self.main_window_picture_shown(client), 10, "the main window was not painted")
        self.desktop.click(client[0] + 300, client[1] + 250)

    def main_window_picture_shown(self, client):
        x, y, width, height = client
        screen = self.desktop.screen().crop(x, y, width, 150)
        return likeness(screen, self.bitmap(IDB_TITLE).crop(0, 0, width, 150)) >= 0.9

    # ------------------------------------------------------------ the game

    def name_entry_readable(self, place):
        """The name entry is drawn in the desktop's light colours, its words dark on them, not in the
        board's black."""
        x, y, width, height = place
        words = self.desktop.screen().crop(x + 10, y + 5, width - 20, height // 2 - 10)
        pixels = [words.data[i:i + 3] for i in range(0, len(words.data), 3)]
        light = sum(1 for p in pixels if min(p) > 170) / max(len(pixels), 1)
        dark = sum(1 for p in pixels if max(p) < 90) / max(len(pixels), 1)
        if light < 0.6 or dark < 0.01:
            raise Failure("the name entry is not readable (%.0f%% light, %.0f%% dark where its words are)"
                          % (100 * light, 100 * dark))

    def board(self, game, seconds=20):
        """The board's place once it is on screen."""
        return self.find_window(game.pid, BOARD_SIZE, seconds)[1]

    def banner(self, name, board, size, art, area=None, seconds=20):
        """A banner of the board shows centred over it, drawn from its art; its place."""
        place = inside(board, size)
        self.check_on_screen(name, place, art, area, seconds=seconds)
        return place

    def level_banner(self, board, seconds=20):
        # The digits of the board differ from the banner's art; the rest is the art.
        return self.banner("level-banner", board, LEVEL_SIZE, IDB_LEVEL_BANNER, (0, 0, 110, LEVEL_SIZE[1]), seconds)

    def start_board(self, board):
        x, y, _, _ = self.level_banner(board)
        self.desktop.click(x + 100, y + 35)  # "Click here to Start!"

    def click_beside(self, board):
        """A click on the board's top-left card, away from any banner over its middle."""
        self.desktop.click(board[0] + slot_x(0) + 20, board[1] + slot_y(0) + 20)

    def no_attention_asked(self):
        urgent = self.desktop.urgent()
        if urgent:
            raise Failure("windows ask for attention during play: %s" % urgent)

    def cells(self, board_geometry):
        bx, by, _, _ = board_geometry
        screen = self.desktop.screen()
        # The middle of each of the twelve slots.
        return [screen.crop(bx + slot_x(i) + 12, by + slot_y(i) + 12, CARD - 24, CARD - 24) for i in range(12)]

    def learn_pairs(self, board_geometry):
        """Reads the deal from the screen during the preview: the six pairs of cells."""
        def pairs():
            cells = self.cells(board_geometry)
            groups = {}
            for i, cell in enumerate(cells):
                groups.setdefault(cell.data, []).append(i)
            if len(groups) == 6 and all(len(g) == 2 for g in groups.values()):
                return list(groups.values())
            return None
        found = wait_for(pairs, 10, "the preview never showed six pairs")
        # Played once the faces are down: every cell shows the same back.
        wait_for(lambda: len({c.data for c in self.cells(board_geometry)}) == 1, 10, "the cards never turned down")
        # The board takes clicks from the clock's first tick on.
        time.sleep(0.3)
        return found

    def play_board(self, board_geometry, by_keys=False):
        bx, by, _, _ = board_geometry
        at = 0  # the ring starts on the top-left card
        pairs = self.learn_pairs(board_geometry)
        if not by_keys:
            ringed, screen = self.ring_at(board_geometry, 0)
            if ringed:
                self.shot("ring-for-the-mouse", screen)
                raise Failure("the focus ring shows for a player who uses only the mouse")
        for pair in pairs:
            for i in pair:
                if by_keys:
                    self.walk(at, i)
                    self.desktop.keys("space")
                    at = i
                else:
                    self.desktop.click(bx + slot_x(i) + CARD // 2, by + slot_y(i) + CARD // 2)
                time.sleep(0.25)

    def main_window_back(self, client, game):
        # Shown anew, it may be placed elsewhere.
        def back():
            for window in self.desktop.named("^%s$" % MAIN_TITLE):
                geometry = self.desktop.geometry(window)
                if geometry:
                    x, y, width, height = geometry
                    shown = (x, y + height - MAIN_SIZE[1], MAIN_SIZE[0], MAIN_SIZE[1])
                    if self.main_window_picture_shown(shown):
                        return shown
            return None
        wait_for(back, 15, "the main window did not come back")
        try:
            wait_for(lambda: self.desktop.active_title() == MAIN_TITLE, 5, "")
        except Failure:
            raise Failure("the main window is back without the focus (active: %r)" % self.desktop.active_title())

    def run_game(self, by_keys=False, sample=False):
        """A game lost by time on the hardest level, then a whole game on the easiest, by mouse or keys.
        `sample`: the second game stops after two boards (Q on the third banner)."""
        # Hardest: three quick time-outs end the first game; every score on the board beats 0.
        self.store({"Difficulty": "1", "Highscore1": "50", "Highscore2": "40", "Highscore3": "30",
                    "Highscore4": "20", "Highscore5": "10", "Name1": "Ada", "Name2": "Bo", "Name3": "Cy",
                    "Name4": "Di", "Name5": "Ed"})
        game, main, client = self.start_game()
        try:
            def main_window():
                self.check_on_screen("main-window", client, IDB_TITLE, (0, 0, MAIN_SIZE[0], 150))
                # The icon comes once the window shows; the window manager gets it. Wayland gives a
                # program no way to set one: the desktop takes it from the installed desktop entry.
                if self.env.get("QT_QPA_PLATFORM") != "wayland":
                    wait_for(lambda: self.desktop.has_icon(main), 5, "the main window has no icon")
            self.case("main window, and its icon", main_window)

            def about():
                self.desktop.activate(main)
                self.desktop.keys("alt+h", "Down", "Return")
                window, geometry = self.find_window(game.pid, ABOUT_SIZE)
                self.check_on_screen("about", geometry, IDB_ABOUT, (0, 0, ABOUT_SIZE[0], py(132)))
                self.desktop.keys("Escape")
                wait_for(lambda: not self.desktop.geometry(window), 5, "About did not close")
            self.case("about box above the main window", about)

            def exit_question():
                self.desktop.activate(main)
                before = self.desktop.screen()
                self.desktop.keys("alt+e")
                window, geometry = self.find_named("^Exit$")
                self.check_on_screen("exit-question", geometry, before=before)
                self.desktop.keys("Escape")  # No
                wait_for(lambda: not self.desktop.geometry(window), 5, "the question did not close")
            self.case("exit question above the main window", exit_question)

            def lose_three_lives():
                self.click_new_game(client)
                board = self.board(game)
                self.level_banner(board)
                # A click on the board beside the banner leaves the banner above it, with the keys.
                self.click_beside(board)
                time.sleep(0.5)
                self.level_banner(board, 2)
                self.desktop.keys("space")
                self.learn_pairs(board)
                # Clicks on the board while the clock runs out, and on the board beside the time-up banner.
                for _ in range(3):
                    self.click_beside(board)
                    time.sleep(0.3)
                self.banner("time-up", board, CLEARED_SIZE, IDB_BAD_LUCK, seconds=40)
                self.click_beside(board)
                time.sleep(0.5)
                self.banner("time-up", board, CLEARED_SIZE, IDB_BAD_LUCK, seconds=2)
                self.no_attention_asked()
                # The board dealt after a lost one is on screen, and plays.
                for _ in range(2):
                    board = self.board(game, 30)
                    self.level_banner(board, 30)
                    self.desktop.keys("space")
                    self.learn_pairs(board)
                window, geometry = self.find_window(game.pid, GAME_OVER_SIZE, 40)
                self.check_on_screen("game-over", geometry, IDB_GAME_OVER)
                wait_for(lambda: not self.desktop.geometry(window), 20, "the game-over banner did not close")
                self.main_window_back(client, game)
                self.no_attention_asked()
            self.case("level and time-up banners stay above the board through clicks; game over; main window back",
                      lose_three_lives)

            def escape_ends():
                self.desktop.keys("Escape")
                self.ended(game, "Escape on the main window after a game with sounds")
            self.case("Escape on the main window ends the program cleanly", escape_ends)
        finally:
            self.stop(game)

        # Easiest, for a whole game of twenty boards; the name entry and the completed banner end it.
        self.store({"Difficulty": "5"})
        game, main, client = self.start_game()
        try:
            def complete():
                if by_keys:
                    self.desktop.activate(main)
                    self.desktop.keys("space")
                else:
                    self.click_new_game(client)
                boards = 2 if sample else 20
                for number in range(boards):
                    board = self.board(game, 20)
                    if by_keys:
                        self.level_banner(board)
                        self.desktop.keys("space")
                    else:
                        self.start_board(board)
                    before = self.desktop.screen() if number == boards - 1 else None
                    self.play_board(board, by_keys)
                    if number == 0:
                        # Clicks on the board beside the cleared banner leave it above the board.
                        self.banner("cleared", board, CLEARED_SIZE, IDB_WELL_DONE, seconds=10)
                        self.click_beside(board)
                        time.sleep(0.3)
                        self.banner("cleared", board, CLEARED_SIZE, IDB_WELL_DONE, seconds=2)
                        self.no_attention_asked()
                if sample:
                    board = self.board(game, 20)
                    self.level_banner(board)
                    self.desktop.keys("q")
                place = inside(board, NAME_ENTRY_SIZE)
                self.check_on_screen("name-entry", place, before=before, seconds=20)
                self.name_entry_readable(place)
                if not by_keys:
                    self.desktop.click(place[0] + px(15 + 90), place[1] + py(47 + 7))
                self.desktop.keys("ctrl+a")
                self.desktop.type("Tester")
                self.desktop.keys("Return")
                if not sample:
                    window, geometry = self.find_window(game.pid, COMPLETED_SIZE, 10)
                    self.check_on_screen("completed", geometry, IDB_COMPLETED)
                    wait_for(lambda: not self.desktop.geometry(window), 20, "the completed banner did not close")
                self.main_window_back(client, game)
                if self.stored("Name1") != "Tester":
                    raise Failure("the leader board holds %r in place 1" % self.stored("Name1"))
            self.case("%s by %s: cleared banner, name entry%s" % (
                "two boards" if sample else "twenty boards", "keys" if by_keys else "mouse",
                "" if sample else " and completed banner"), complete)

            def exit_by_menu():
                self.desktop.keys("alt+e")
                self.find_named("^Exit$")
                self.desktop.keys("Return")  # Yes
                self.ended(game, "Exit > Yes after a game with sounds")
            self.case("Exit from the menu ends the program cleanly", exit_by_menu)
        finally:
            self.stop(game)

    def run_session_end(self):
        """The end of the session while a board plays its sounds: the program ends with status 0."""
        self.store({"Difficulty": "5"})
        game, main, client = self.start_game()
        try:
            def session_end():
                self.click_new_game(client)
                board = self.board(game)
                self.start_board(board)
                self.learn_pairs(board)
                game.terminate()
                self.ended(game, "the end of the session")
            self.case("the end of the session ends the program cleanly", session_end)
        finally:
            self.stop(game)

    def run_held_store(self):
        def prompt_start():
            holder = sqlite3.connect(self.env["BRINDLE_REGISTRY"], isolation_level=None)
            holder.execute("BEGIN EXCLUSIVE")
            try:
                started = time.monotonic()
                game, main, client = self.start_game()
                try:
                    wait_for(lambda: self.main_window_picture_shown(client), 10, "the main window was not painted")
                    elapsed = time.monotonic() - started
                    print("     main window painted %.2f s after start with the store held" % elapsed, flush=True)
                    if elapsed > 2.0:
                        raise Failure("the main window took %.2f s with the store held" % elapsed)
                finally:
                    self.stop(game)
            finally:
                holder.execute("ROLLBACK")
                holder.close()
        self.case("game starts promptly while another process holds the store", prompt_start)

    # ------------------------------------------------------------ keyboard and screen reader

    def accessible(self, pid):
        """The program's windows as a screen reader reads them over the accessibility bus."""
        result = subprocess.run([sys.executable, os.path.join(HERE, "accessible_tree.py"), str(pid)],
                                env=self.env, capture_output=True, text=True, timeout=60)
        if result.returncode != 0:
            raise Failure("reading the accessibility bus failed: %s" % result.stderr.strip()[-300:])
        return json.loads(result.stdout)

    def cards_read(self, pid):
        """The names of the cards a screen reader finds, in its order, and the one with the focus."""
        for window in self.accessible(pid):
            cards = [item for item in window["items"] if item["name"].startswith("Card ")]
            if cards:
                focused = [item["name"] for item in cards if item["focused"]]
                return [item["name"] for item in cards], (focused[0] if focused else None)
        return [], None

    def walk(self, start, to):
        keys = []
        keys += ["Down" if to // 4 > start // 4 else "Up"] * abs(to // 4 - start // 4)
        keys += ["Right" if to % 4 > start % 4 else "Left"] * abs(to % 4 - start % 4)
        if keys:
            self.desktop.keys(*keys)

    def ring_at(self, board_geometry, slot):
        """Whether the focus ring's band shows around the card at `slot`."""
        bx, by, _, _ = board_geometry
        screen = self.desktop.screen()
        samples = [screen.crop(bx + slot_x(slot) + 5, by + slot_y(slot) + CARD // 2, 1, 1),
                   screen.crop(bx + slot_x(slot) + CARD // 2, by + slot_y(slot) + 5, 1, 1)]
        return all(all(abs(p.data[i] - RING[i]) <= 40 for i in range(3)) for p in samples), screen

    def run_by_ear(self):
        """A blind player with a real screen reader, acting only on what it says: switches "Take your time"
        on by keys, hears the cards during the preview, clears the first board by ear, asks for the status,
        hears the cleared and level banners, quits and hears the name entry, and is back at the start."""
        from screen_reader import ScreenReader, describe
        self.store({"Difficulty": "3", "Sound": "1"})
        reader = ScreenReader(self.desktop)
        game = None
        card = re.compile(r"Card (\d+), ([a-z][a-z -]*?)(?: image| push button| graphic)?\.?$")

        def heard_since(since, what, seconds):
            """Waits until what was said since `since`, its sentences joined, matches `what`; the match."""
            return re.search(what, reader.wait_said(what, seconds, since))

        def hear(keys, what, seconds=10):
            """Presses keys, waits for words matching `what` and for the end of what is said; the match."""
            since = reader.press(*keys)
            found = heard_since(since, what, seconds)
            reader.wait_quiet(since)
            return found

        try:
            since = reader.mark()
            game, main, client = self.start_game(screen_reader=True)
            reader.wait_heard(r"Start a game push button", 30, since)
            reader.wait_quiet()

            def own_keys_in_the_preview():
                # The game waits through a timed preview; the screen reader's own keys must not.
                hear(["space"], r"Level 1\.1\. Score 0, 3 lives\. Space starts, Q quits\.", 30)
                reader.press("space")
                time.sleep(0.5)
                since = reader.press("Insert+t")  # the screen reader tells the time
                said = reader.wait_heard(r"\d+:\d\d", 10, since, whole=False)
                names, _ = self.cards_read(game.pid)
                answered = said.start - since
                print("     the screen reader told the time %.2f s into a 4 s preview" % answered, flush=True)
                if answered > 2.0 or len(names) != 12 or any("face down" in n for n in names):
                    raise Failure("the time was told %.2f s after the key, with the cards read as %s"
                                  % (answered, names))
                # The clock runs out; Q at the next level banner ends the game.
                heard_since(since, r"Time is up\. 2 lives left\..*Level 1\.1\. Score 0, 2 lives\. Space starts", 40)
                reader.wait_quiet()
                hear(["q"], r"Start a game push button", 30)
            self.case("the screen reader's own keys work while a timed preview waits", own_keys_in_the_preview)

            def by_ear():
                # F10 goes to the menu bar, Down opens Difficulty on its first item, Right the next
                # menu, Options, on its first item; Down the next item, Take your time.
                hear(["F10"], r"Difficulty")
                hear(["Down"], r"^Easiest")
                since = reader.press("Right")
                reader.wait_heard(r".", 10, since)
                reader.wait_quiet(since)
                heard = [u for u in reader.heard(since) if not u.cut]
                if not heard or not heard[-1].text.startswith("Sound"):
                    raise Failure("Right from one menu to the next ends on other words than its first item:\n%s"
                                  % describe(reader.heard(since), since))
                hear(["Down"], r"^Take your time")
                since = reader.press("Return")
                wait_for(lambda: self.stored("Relaxed") == "1", 10, "Take your time was not stored")
                reader.wait_quiet(since)
                hear(["space"], r"Level 1\.1\. Score 0, 3 lives\. Space starts, Q quits\.", 30)
                game_began = time.monotonic()
                score = clear_board_by_ear(1, 1, 0, ask_status=True)
                # Then Q at the next level banner: the name entry's words, its field and the score it is for.
                # With --whole-game-by-ear, the other nineteen boards first: the last one's name entry, then
                # the completed banner with the final score.
                boards = [(level, stage) for level in range(1, 5) for stage in range(1, 6)]
                for level, stage in boards[1:] if self.whole_game_by_ear else []:
                    since = reader.mark()
                    score = clear_board_by_ear(level, stage, score)  # from its level banner, heard already
                if not self.whole_game_by_ear:
                    since = reader.press("q")
                heard_since(since, r"You have scored enough points to get on the leader board!.*Your name text", 30)
                heard_since(since, r"Your score of %d earns a place on the leader board\. Type your name\." % score, 20)
                reader.wait_quiet(since)
                if self.whole_game_by_ear:
                    hear(["Return"], r"You have completed the game\. Final score %d\." % score, 30)
                    print("     a whole game of twenty boards by ear in %.1f s" % (time.monotonic() - game_began),
                          flush=True)
                    reader.wait_heard(r"Start a game push button", 60, since)
                else:
                    hear(["Return"], r"Start a game push button", 30)

            def clear_board_by_ear(level, stage, score, ask_status=False):
                """From the level banner's Space on: hears the preview's faces, clears the board by ear and
                hears the cleared banner; the score after it."""
                started = time.monotonic()
                # The preview lasts: the arrows go over the faces, each said with its picture. A snake
                # through the rows of four reaches every place once.
                since = reader.press("space")
                heard_since(since, r"Space turns them all down\.", 10)
                reader.wait_quiet(since)
                places = {}
                for utterance in reader.heard(since):
                    found = card.search(utterance.text.strip())
                    if found:
                        places[int(found.group(1)) - 1] = found.group(2)
                route = ["Right"] * 3 + ["Down"] + ["Left"] * 3 + ["Down"] + ["Right"] * 3
                at = 0
                for key in route:
                    at = {"Right": at + 1, "Left": at - 1, "Down": at + 4}[key]
                    since = reader.press(key)
                    said = reader.wait_heard(r"^\s*Card %d, " % (at + 1), 10, since).text.strip()
                    reader.wait_quiet(since)
                    if not card.search(said):
                        raise Failure("card %d was heard as %r" % (at + 1, said))
                    places[at] = card.search(said).group(2)
                pictures = {}
                for place, subject in places.items():
                    pictures.setdefault(subject, []).append(place)
                if len(places) != 12 or sorted(len(p) for p in pictures.values()) != [2] * 6:
                    raise Failure("the preview of board %d.%d was heard as %s" % (level, stage, places))
                hear(["space"], r"Card %d, face down" % (at + 1))  # the preview ends where the player is
                if ask_status:
                    hear(["s"], r"Score %d, 3 lives, no time limit" % score)

                def walk(to):
                    nonlocal at
                    keys = []
                    while at // 4 != to // 4:
                        keys.append("Down" if to // 4 > at // 4 else "Up")
                        at += 4 if to // 4 > at // 4 else -4
                    while at != to:
                        keys.append("Right" if to > at else "Left")
                        at += 1 if to > at else -1
                    if keys:
                        hear(keys, r"Card %d, " % (to + 1))

                for number, (subject, (first, second)) in enumerate(sorted(pictures.items())):
                    walk(first)
                    hear(["space"], r"Card %d, %s" % (first + 1, re.escape(subject)))
                    walk(second)
                    score += 10
                    if number < 5:
                        hear(["space"], r"Pair of .*\. Score %d" % score)
                since = reader.press("space")
                heard_since(since, r"Board cleared\. Bonus 0, score %d\." % score, 20)
                print("     board %d.%d cleared by ear in %.1f s, one key after each answer"
                      % (level, stage, time.monotonic() - started), flush=True)
                if (level, stage) != (4, 5):
                    following = (level, stage + 1) if stage < 5 else (level + 1, 1)
                    heard_since(since, r"Level %d\.%d\. Score %d, 3 lives\. Space starts, Q quits\." % (
                        following + (score,)), 20)
                    reader.wait_quiet(since)
                return score
            self.case("a board cleared by ear with a real screen reader, taking one's time", by_ear)

            def installer_by_ear():
                # The folder tree: named, and each branch heard opening and closing.
                self.stop(game)
                env = dict(self.env, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
                since = reader.mark()
                installer = self.desktop.start(["./BrindleInstall"], os.path.join(self.build, "medium"), env)
                try:
                    reader.wait_heard(r"INSTALL push button", 30, since)
                    reader.wait_quiet()
                    hear(["Tab", "Tab"], r"Folders tree")
                    opened = reader.press("Right")
                    said = heard_since(opened, r"My Computer expanded, \d+ drives?\.", 10).group(0)
                    reader.wait_quiet(opened)
                    hear(["Left"], r"My Computer collapsed")
                    # Only the news: not the window's title and texts again before it.
                    if "Installer" in reader.transcript(opened):
                        raise Failure("the window was read again with the news: %s" % reader.transcript(opened))
                    print("     heard: %s" % said, flush=True)
                finally:
                    self.stop(installer)
            self.case("the installer's folder tree by ear", installer_by_ear)
        finally:
            if game is not None and game.poll() is None:
                self.stop(game)
            reader.close()
            self.store({"Relaxed": "0"})  # the parts after this one play against the clock

    def run_keyboard(self):
        self.store({"Difficulty": "5", "Sound": "1", "Highscore1": "0", "Highscore2": "0", "Highscore3": "0",
                    "Highscore4": "0", "Highscore5": "0", "Name1": "", "Name2": "", "Name3": "", "Name4": "",
                    "Name5": ""})
        game, main, client = self.start_game(screen_reader=True)
        try:
            def board_by_keys():
                self.desktop.activate(main)
                self.desktop.keys("space")  # starts a game
                board_geometry = self.board(game)
                self.level_banner(board_geometry)
                self.desktop.keys("space")  # starts the board

                # The preview: every card read once, in place order, by what it shows.
                def preview_read():
                    names, _ = self.cards_read(game.pid)
                    return names if len(names) == 12 and not any("face down" in n for n in names) else None
                preview = wait_for(preview_read, 15, "a screen reader never read the twelve faces of the preview")
                expected = ["Card %d, " % (i + 1) for i in range(12)]
                if [n[:len(e)] for n, e in zip(preview, expected)] != expected:
                    raise Failure("the cards are read out of order: %s" % preview)
                subjects = [n.split(", ", 1)[1] for n in preview]
                print("     preview read as: %s" % ", ".join(subjects), flush=True)
                pairs = {}
                for slot, subject in enumerate(subjects):
                    pairs.setdefault(subject, []).append(slot)
                if sorted(len(p) for p in pairs.values()) != [2] * 6:
                    raise Failure("the preview is not read as six pairs: %s" % subjects)

                # Down: every card read as face down, the top-left one with the focus and the ring.
                def down_read():
                    names, focused = self.cards_read(game.pid)
                    return (names, focused) if names == [e + "face down" for e in expected] else None
                _, focused = wait_for(down_read, 20, "the cards were never read as face down")
                if focused != "Card 1, face down":
                    raise Failure("the focus is on %r when the cards turn down" % focused)
                ringed, screen = self.ring_at(board_geometry, 0)
                self.shot("focus-ring", screen)
                if not ringed or self.ring_at(board_geometry, 1)[0]:
                    raise Failure("the focus ring does not show on the top-left card alone")
                time.sleep(0.3)  # the board takes turns from the clock's first tick on

                at = 0
                for number, pair in enumerate(pairs.values()):
                    for slot in pair:
                        self.walk(at, slot)
                        self.desktop.keys("space")
                        at = slot
                    if number == 0:
                        names, focused = self.cards_read(game.pid)
                        subject = subjects[pair[0]]
                        wanted = [e + (subject if i in pair else "face down") for i, e in enumerate(expected)]
                        if names != wanted:
                            raise Failure("after the first pair a screen reader reads %s" % names)
                        if focused != "Card %d, %s" % (pair[1] + 1, subject):
                            raise Failure("the card turned last is not the focus: %r" % focused)
                        # The clock: a gauge of the seconds left, counting down.
                        clock = [i for w in self.accessible(game.pid) for i in w["items"]
                                 if i["name"].startswith("Time left")]
                        value = clock[0]["value"] if clock else None
                        if not value or not 0 < value["current"] < value["maximum"] or \
                                clock[0]["name"] != "Time left: %d seconds" % value["current"]:
                            raise Failure("the clock reads as %s" % clock)
                        print("     the clock reads %r, %d of %d" % (clock[0]["name"], value["current"],
                                                                     value["maximum"]), flush=True)
                        ringed, screen = self.ring_at(board_geometry, pair[1])
                        self.shot("focus-ring-after-pair", screen)
                        if not ringed:
                            raise Failure("the ring did not follow the keys")
                    time.sleep(0.1)
                self.banner("cleared-by-keys", board_geometry, CLEARED_SIZE, IDB_WELL_DONE, seconds=10)

                # Q on the next board's banner ends the game; the name typed at once goes to the table.
                board_geometry = self.board(game)
                self.level_banner(board_geometry)
                before = self.desktop.screen()
                self.desktop.keys("q")
                self.check_on_screen("name-entry-by-keys", inside(board_geometry, NAME_ENTRY_SIZE), before=before,
                                     seconds=20)
                self.desktop.type("Keys")
                self.desktop.keys("Return")
                wait_for(lambda: self.main_window_picture_shown(client), 15, "the main window did not come back")
                if self.stored("Name1") != "Keys":
                    raise Failure("the name typed at once is not in place 1: %r" % self.stored("Name1"))
            self.case("a board played by keys, as a screen reader reads it", board_by_keys)

            def main_window_read():
                def read():
                    for window in self.accessible(game.pid):
                        names = [i["name"] for i in window["items"] if i["name"].startswith(("Start", "Place"))]
                        if names:
                            return names
                    return None
                names = wait_for(read, 10, "a screen reader finds no leader board")
                # The start area, then each place's name and score, from place 1 down.
                in_order = len(names) == 11 and names[0] == "Start a game" and all(
                    names[2 * place - 1].startswith("Place %d: " % place) and names[2 * place] == "Place %d score" % place
                    for place in range(1, 6))
                if not in_order or not names[1].startswith("Place 1: Keys, "):
                    raise Failure("the leader board is read as %s" % names)
            self.case("leader board read from place 1 to place 5", main_window_read)

            def sound_key():
                self.desktop.activate(main)
                for key, stored, checked in (("m", "0", False), ("m", "1", True)):
                    self.desktop.keys(key)
                    wait_for(lambda: self.stored("Sound") == stored, 5, "M did not store Sound=%s" % stored)
                    sound = [i for w in self.accessible(game.pid) for i in w["items"] if i["name"] == "Sound"]
                    if not sound or sound[0]["checked"] != checked:
                        raise Failure("Options > Sound reads %s after M" % (sound or "nothing"))
                # The Difficulty menu, as the desktop draws it: kept for a person to look at.
                self.desktop.click(client[0] + 30, client[1] - 10)
                time.sleep(0.5)
                self.shot("difficulty-menu", self.desktop.screen())
                self.desktop.keys("Escape")
            self.case("M turns the sound off and on, and the menu says so", sound_key)
        finally:
            self.stop(game)

    def stop(self, process):
        """Ends a program the case has not ended itself, as the end of a session does: it must end cleanly."""
        stop(process)
        self.judge_exit(process)

    def judge_exit(self, process, expected=0):
        """A program must end with the status it should and print no abort: a crash at exit is
        invisible on the screen. Returns what was wrong, counted as a failure once, or None."""
        try:
            status = process.wait(10)
        except subprocess.TimeoutExpired:
            status = "none (still running)"
        broken = [line for line in process.printed().splitlines()
                  if any(word in line for word in ("terminate called", "malloc", "abort", "Abort", "corrupted"))]
        if status == expected and not broken:
            return None
        message = "%s ended with status %s%s" % (process.name, status, (": " + " / ".join(broken[:3])) if broken else "")
        if process not in self.judged:
            self.judged.append(process)
            self.failed.append("%s exit of %s" % (self.label, process.name))
            print("FAIL %s%s" % ((self.label + ": ") if self.label else "", message), flush=True)
        return message

    def ended(self, process, how):
        """Waits for a program that the player has just ended; it must end cleanly."""
        try:
            process.wait(15)
        except subprocess.TimeoutExpired:
            raise Failure("%s did not end after %s" % (process.name, how))
        message = self.judge_exit(process)
        if message:
            raise Failure("after %s, %s" % (how, message))

    # ------------------------------------------------------------ the installer

    def run_killed_installation(self):
        """An installation killed during its copy: the real uninstaller finds it and takes it all away."""
        medium = os.path.join(self.work, "medium")
        shutil.copytree(os.path.join(self.build, "medium"), medium, symlinks=True)
        # A large file keeps the copy busy long enough to be caught in the middle of it.
        with open(os.path.join(medium, "Data", "large.bin"), "wb") as large:
            large.truncate(1 << 30)
        player = getattr(self.desktop, "player", None)
        if player:
            for folder, _, files in os.walk(medium):
                for name in [folder] + [os.path.join(folder, f) for f in files]:
                    os.chown(name, *player)
        folder = os.path.join(self.env["HOME"], "Brindle 2")

        def large_file_part_way():
            """The copy has begun the large file, under its own name, and not finished it."""
            try:
                return os.lstat(os.path.join(folder, "large.bin")).st_size < 1 << 30
            except FileNotFoundError:
                return False

        installer = self.desktop.start(["./BrindleInstall"], medium, self.env)
        uninstaller = None
        try:
            def killed():
                nonlocal uninstaller
                main, geometry = self.find_named(" - Installer$", 20)
                x, y = geometry[0], geometry[1]
                self.desktop.click(x + px(7) + 40, y + py(7) + 10)  # "My Computer"
                self.desktop.keys("Right", "Right", "Down", "Down")  # File System, then Home
                self.desktop.click(x + px(48 + 87), y + py(153 + 7))  # INSTALL
                wait_for(large_file_part_way, 30, "the copy never started the large file")
                installer.kill()
                installer.wait(10)
                if os.path.normpath(self.stored("Path") or "") != folder:
                    raise Failure("the store does not name the killed installation: %r" % self.stored("Path"))
                before = self.desktop.screen()
                uninstaller = self.desktop.start(["./UninstallBR2"], os.path.join(medium, "Data"), self.env)
                window, box = self.find_named("^Uninstall Brindle 2$", 10)
                self.check_on_screen("uninstaller-killed-installation", box, before=before)
                self.desktop.keys("Return")  # Yes, remove it
                window = wait_for(lambda: [w for w in self.desktop.named("^Uninstall Brindle 2$")
                                           if w != window] or None, 10, "no question about the leader board")[0]
                self.desktop.keys("Return")  # Yes, keep the leader board
                window = wait_for(lambda: [w for w in self.desktop.named("^Uninstall Brindle 2$")
                                           if w != window] or None, 30, "no report")[0]
                self.desktop.keys("Return")
                uninstaller.wait(20)
                message = self.judge_exit(uninstaller, 0)
                if message:
                    raise Failure(message)
                if os.path.lexists(folder):
                    raise Failure("the uninstaller left %s: %s" % (folder, os.listdir(folder)))
                if self.stored("Path") is not None:
                    raise Failure("the uninstaller left the store naming the installation")
            self.case("an installation killed during its copy is found and taken away by the uninstaller", killed)
        finally:
            for program in (installer, uninstaller):
                if program is not None and program.poll() is None:
                    self.stop(program)
            shutil.rmtree(medium, ignore_errors=True)
            shutil.rmtree(folder, ignore_errors=True)

    def run_installer(self):
        self.run_killed_installation()
        before = self.desktop.screen()
        installer = self.desktop.start(["./BrindleInstall"], os.path.join(self.build, "medium"), self.env)
        try:
            main, geometry = self.find_named(" - Installer$", 20)
            self.case("installer window", lambda: self.check_on_screen("installer", geometry, before=before))
            x, y = geometry[0], geometry[1]

            def star_key():
                self.desktop.click(x + px(7) + 40, y + py(7) + 10)  # "My Computer"
                pressed = time.monotonic()
                self.desktop.keys("asterisk")
                # What the installer shows with the tree as "*" left it.
                tree_open = self.desktop.screen()
                self.desktop.keys("Escape")
                window, box = self.find_named("^Quit$", 10)
                answered = time.monotonic() - pressed
                print("     the installer answered %.2f s after \"*\"" % answered, flush=True)
                # Before: the installer with the tree as "*" left it.
                self.check_on_screen("installer-quit-question", box, before=tree_open)
                if answered > 1.5:
                    raise Failure("the installer took %.2f s to answer after \"*\"" % answered)
                self.desktop.keys("Escape")  # No
                wait_for(lambda: not self.desktop.geometry(window), 5, "the question did not close")
            self.case("\"*\" leaves the installer answering; its question above it", star_key)

            def new_folder():
                # "My Computer" is open: File System, then Home.
                self.desktop.click(x + px(7) + 40, y + py(7) + 10)
                self.desktop.keys("Right", "Down", "Down")
                before = self.desktop.screen()
                self.desktop.click(x + px(81 + 54), y + py(136 + 7))  # "Create Directory"
                window, box = self.find_window(installer.pid, NEW_FOLDER_SIZE)
                self.check_on_screen("installer-new-folder", box, before=before)
                self.desktop.keys("Escape")
                wait_for(lambda: not self.desktop.geometry(window), 5, "the new-folder dialog did not close")
            self.case("create-directory dialog above the installer", new_folder)

            def linked_folder():
                # Someone else's folder, and "Brindle 2" in Home a link to it before the player installs there.
                theirs = os.path.join(self.work, "theirs")
                os.makedirs(theirs)
                with open(os.path.join(theirs, "Brindle2"), "w") as mine:
                    mine.write("theirs")
                link = os.path.join(self.env["HOME"], "Brindle 2")
                os.symlink(theirs, link)
                try:
                    before = self.desktop.screen()
                    self.desktop.click(x + px(48 + 87), y + py(153 + 7))  # INSTALL, into Home
                    window, box = self.find_named("^BrindleInstall$", 30)
                    self.check_on_screen("installer-refuses-link", box, before=before)
                    self.desktop.keys("Return")
                    wait_for(lambda: not self.desktop.geometry(window), 5, "the refusal did not close")
                    with open(os.path.join(theirs, "Brindle2")) as mine:
                        if os.listdir(theirs) != ["Brindle2"] or mine.read() != "theirs":
                            raise Failure("the installer wrote through the link: %s" % os.listdir(theirs))
                    if self.stored("Path") is not None or installer.poll() is not None:
                        raise Failure("the installation through the link was not refused")
                finally:
                    os.unlink(link)
            self.case("a \"Brindle 2\" that links elsewhere is refused, and nothing written through it",
                      linked_folder)

            def install():
                before = self.desktop.screen()
                self.desktop.click(x + px(48 + 87), y + py(153 + 7))  # INSTALL, into Home
                window, box = self.find_named("^BrindleInstall$", 60)
                self.check_on_screen("installer-thanks", box, before=before)
                self.desktop.keys("Return")
                status = installer.wait(10)
                if status != 1:
                    raise Failure("the installer ended with status %d" % status)
                installed = os.path.join(self.env["HOME"], "Brindle 2", "Brindle2")
                if not os.path.exists(installed):
                    raise Failure("nothing was installed at %s" % installed)
            self.case("thank-you box above the installer, and the game installed", install)
        finally:
            if installer.poll() is None:
                self.stop(installer)
            else:
                self.judge_exit(installer, 1)  # the installer's status after a finished installation
        self.run_uninstaller_on_fifo()

    def run_uninstaller_on_fifo(self):
        """The list of installed files replaced by a FIFO: the uninstaller says so at once and removes nothing."""
        folder = os.path.join(self.env["HOME"], "Brindle 2")
        manifest = os.path.join(folder, "UninstallBR2.manifest")
        if not os.path.exists(manifest):
            return  # the installation failed, and said so
        with open(manifest, "rb") as kept:
            listed = kept.read()
        os.unlink(manifest)
        os.mkfifo(manifest)
        uninstaller = None
        try:
            def fifo():
                nonlocal uninstaller
                before = self.desktop.screen()
                started = time.monotonic()
                uninstaller = self.desktop.start(["./UninstallBR2"], folder, self.env)
                window, box = self.find_named("^Uninstall Brindle 2$", 10)
                print("     the uninstaller answered %.2f s after its start" % (time.monotonic() - started), flush=True)
                self.check_on_screen("uninstaller-fifo", box, before=before)
                self.desktop.keys("Return")
                try:
                    uninstaller.wait(10)
                except subprocess.TimeoutExpired:
                    raise Failure("the uninstaller did not end after its message")
                message = self.judge_exit(uninstaller, 1)
                if message:
                    raise Failure(message)
                if not os.path.exists(os.path.join(folder, "Brindle2")):
                    raise Failure("the uninstaller removed the game with no list to go by")
            self.case("a list of installed files that is a FIFO: the uninstaller says so and removes nothing", fifo)
        finally:
            if uninstaller is not None and uninstaller.poll() is None:
                self.stop(uninstaller)
            os.unlink(manifest)
            with open(manifest, "wb") as restored:
                restored.write(listed)

    def close(self):
        self.desktop.close()
        shutil.rmtree(self.work, ignore_errors=True)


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


def make_desktop(name):
    module, cls, arguments = DESKTOPS[name]
    return getattr(__import__(module), cls)(**arguments)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--shots", help="keep a grab of the screen for each window checked")
    parser.add_argument("--desktop", action="append", choices=sorted(DESKTOPS),
                        help="the desktops to run on (repeat; x11 when none is named)")
    parser.add_argument("--only", choices=["store", "installer", "keyboard", "ear", "game", "session", "scales"], help="run one part")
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
            parts = (("store", suite.run_held_store), ("installer", suite.run_installer),
                     ("keyboard", suite.run_keyboard), ("ear", suite.run_by_ear), ("game", suite.run_game),
                     ("session", suite.run_session_end), ("scales", DenseScreens(suite).run))
        else:
            parts = (("game", lambda: suite.run_game(by_keys=True, sample=name != WHOLE_GAME_ON)),
                     ("session", suite.run_session_end))
        try:
            for part, run in parts:
                if arguments.only in (None, part):
                    run()
        finally:
            suite.close()
        print("desktop suite on %s: %.0f s" % (name, time.monotonic() - begun), flush=True)
        passed, failed = passed + len(suite.passed), failed + len(suite.failed)
    print("desktop suite: %.0f s" % (time.monotonic() - started))
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
