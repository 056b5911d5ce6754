# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The suite's own ground: a private store, home and work folder for the
programs, cases that pass or fail with a grab of the screen kept, the checks of
what the screen shows at a window's place, the board on screen and the cards as
a screen reader reads them, and the programs' exits, judged.

The parts of the suite (store_checks, installer_checks, keyboard_checks,
ear_checks, game_checks, session_checks, dense_screens, pseudo_checks,
language_checks) give their cases (desktop_suite.py lists them), each a
function of a Suite that makes its checks with `suite.check(name, body)`; the
suite gives each case a fresh work folder, home and store first (`fresh()`).
"""

import contextlib
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from catalogue_words import Words
from desktop_kit import HERE, Failure, Picture, X11Desktop, likeness, read_store, stop, wait_for, write_store
from game_layout import (BOARD_SIZE, CARD, CORNERS, IDB_CARD_BACK, IDB_LEVEL_BANNER, IDB_TITLE, LEVEL_SIZE,
                         MAIN_SIZE, MAIN_TITLE, RING, inside, slot_x, slot_y)


class Suite:
    def __init__(self, build, shots, desktop=None, label="", whole_game_by_ear=False):
        self.build = os.path.abspath(build)
        self.shots = shots
        self.label = label
        # Plays all twenty boards by ear, not the first alone (about 20 minutes).
        self.whole_game_by_ear = whole_game_by_ear
        self.root = tempfile.mkdtemp(prefix="brindle-desktop-")
        self.desktop = desktop or X11Desktop()
        self.env = dict(self.desktop.env)
        self.env.setdefault("QT_QPA_PLATFORM", "xcb")
        # The programs speak the desktop's language: the cases read and hear English, whatever the
        # machine running them speaks.
        self.env.update(LANGUAGE="en", LANG="C.UTF-8")
        self.env.pop("LC_ALL", None)
        self.env.pop("LC_MESSAGES", None)
        self.env.pop("XDG_CONFIG_HOME", None)
        # The programs may run as another user than the suite's (compositors refuse root).
        if getattr(self.desktop, "player", None):
            os.chmod(self.root, 0o755)
        self.passed, self.failed, self.skipped, self.judged = [], [], [], []
        self.art, self.word_places = {}, {}
        self.language = "en"
        # How grabs are kept: a prefix of their names, and the file's kind.
        self.shot_naming = ("", ".ppm")
        self.fresh()

    def fresh(self):
        """A work folder, home and store of their own for the next case, none of them left by another:
        the store is made by the first program or `store()` that writes it."""
        self.work = tempfile.mkdtemp(dir=self.root)
        self.env.update(HOME=os.path.join(self.work, "home"), XDG_DATA_HOME=os.path.join(self.work, "share"),
                        BRINDLE_REGISTRY=os.path.join(self.work, "registry.db"))
        os.makedirs(self.env["HOME"])
        if getattr(self.desktop, "player", None):
            os.chmod(self.work, 0o755)
            self.give(self.work)

    @contextlib.contextmanager
    def speaking(self, language, part):
        """Within it, the programs started speak `language` (a catalogue's code: "de", "ar", "zh_CN") as a
        desktop in that language asks of them, through LANGUAGE (the C library's locale stays C.UTF-8, the
        one every machine has); the art the checks expect carries that language's words, and the grabs
        are kept as PART_LANGUAGE_NAME.png."""
        kept = self.language, self.env["LANGUAGE"], self.shot_naming
        self.language = self.env["LANGUAGE"] = language
        self.shot_naming = ("%s_%s_" % (part, language), ".png")
        try:
            yield
        finally:
            self.language, self.env["LANGUAGE"], self.shot_naming = kept

    def main_title(self):
        """The main window's title in the language spoken."""
        return MAIN_TITLE if self.language == "en" else Words(self.language).text("MainWindow", MAIN_TITLE)

    def give(self, path):
        """Hands a file, or a folder and all in it, to the player the desktop runs the programs as."""
        player = getattr(self.desktop, "player", None)
        if not player:
            return
        for folder, _, files in os.walk(path) if os.path.isdir(path) else [(path, None, [])]:
            for name in [folder] + [os.path.join(folder, f) for f in files]:
                os.chown(name, *player)

    def bitmap(self, number, language=None):
        """The art of that number as the programs draw it in `language` (the one spoken when None): the
        English drawing, with the language's words drawn over it where they differ, as the build left
        them in art/words/LANGUAGE/NUMBER@1x/X_Y.png."""
        language = language or self.language
        if (language, number) not in self.art:
            picture = Picture.read(os.path.join(self.build, "art", "bitmaps", "%d.bmp" % number))
            if language != "en":
                pieces = glob.glob(os.path.join(self.build, "art", "words", language, "%d@1x" % number, "*.png"))
                for piece in sorted(pieces):
                    x, y = os.path.basename(piece)[:-4].split("_")
                    picture = picture.pasted(Picture.read(piece), int(x), int(y))
            self.art[(language, number)] = picture
        return self.art[(language, number)]

    def words_shown(self, on_screen, art, area):
        """Of the places in `area` where the art of number `art` differs in the language spoken from the
        English one, the share where `on_screen` (a grab of the window) shows the language's; None where
        the two do not differ there."""
        if (self.language, art, area) not in self.word_places:
            ours, english = self.bitmap(art), self.bitmap(art, "en")
            ax, ay, aw, ah = area
            places = []
            for y in range(max(ay, 0), min(ay + ah, ours.height), 2):
                for x in range(max(ax, 0), min(ax + aw, ours.width), 2):
                    i = (y * ours.width + x) * 3
                    if any(abs(ours.data[i + c] - english.data[i + c]) > 40 for c in range(3)):
                        places.append((x, y, ours.data[i:i + 3]))
            self.word_places[(self.language, art, area)] = places
        places = self.word_places[(self.language, art, area)]
        if not places:
            return None
        shown = 0
        for x, y, pixel in places:
            if x < on_screen.width and y < on_screen.height:
                i = (y * on_screen.width + x) * 3
                shown += all(abs(on_screen.data[i + c] - pixel[c]) <= 40 for c in range(3))
        return shown / len(places)

    def shot(self, name, picture):
        prefix, extension = self.shot_naming
        name = prefix + name
        if self.label:
            name = self.label.replace(" ", "-") + "-" + name
        if self.shots:
            os.makedirs(self.shots, exist_ok=True)
            picture.save(os.path.join(self.shots, name + extension))

    def check(self, name, body):
        """Runs a check of a case: passed when `body()` returns, failed when it raises Failure."""
        name = self._labelled(name)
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

    def skip(self, name, why, setup_should_allow=False):
        """A check that cannot run, said and counted; a failure too where what the case set up itself
        should have let it run."""
        name = self._labelled(name)
        self.skipped.append(name)
        print("skipped: %s: %s" % (name, why), flush=True)
        if setup_should_allow:
            self.failed.append(name)
            print("FAIL %s: skipped, though the case's own setup should have let it run" % name, flush=True)

    def _labelled(self, name):
        return "%s: %s" % (self.label, name) if self.label else name

    def find_window(self, pid, size, seconds=30):
        return self.desktop.window_of(pid, size, seconds)

    def find_named(self, pattern, seconds=30):
        return self.desktop.named_window(pattern, seconds)

    def check_on_screen(self, name, geometry, art=None, art_area=None, before=None, seconds=10):
        """The screen at a window's place shows it: its art where it has art (in another language than
        English, with that language's words where they differ from the English ones), else something
        else than what the screen showed there before it opened."""
        x, y, width, height = geometry
        last = {}

        def shown():
            screen = self.desktop.screen()
            on_screen = screen.crop(x, y, width, height)
            if art is not None:
                ax, ay, aw, ah = art_area or (0, 0, width, height)
                last["its art"] = likeness(on_screen.crop(ax, ay, aw, ah), self.bitmap(art).crop(ax, ay, aw, ah))
                ok = last["its art"] >= 0.9
                if self.language != "en":
                    words = self.words_shown(on_screen, art, (ax, ay, aw, ah))
                    if words is None:
                        raise Failure("the art of %s carries no words of %s to check" % (name, self.language))
                    last["its words in %s" % self.language] = words
                    ok = ok and words >= 0.85
            else:
                last["what was there before"] = likeness(on_screen, before.crop(x, y, width, height), tolerance=8)
                ok = last["what was there before"] <= 0.7
            if ok:
                self.shot(name, screen)
            return ok
        try:
            wait_for(shown, seconds, "")
        except Failure:
            raise Failure("%s is not what the screen shows at its place (%s)" % (
                name, ", ".join("%.0f%% like %s" % (100 * share, what) for what, share in last.items())))

    def store(self, values):
        write_store(self.env["BRINDLE_REGISTRY"], values)
        self.give(self.env["BRINDLE_REGISTRY"])

    def stored(self, name):
        return read_store(self.env["BRINDLE_REGISTRY"], name)

    def start_game(self, screen_reader=False):
        env = dict(self.env)
        if screen_reader:
            # As a desktop with a screen reader running asks of every program.
            env.update(QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game = self.desktop.start(["./Brindle2"], os.path.join(self.build, "medium", "Data"), env)
        window, geometry = self.find_named("^%s$" % self.main_title(), 20)
        x, y, width, height = geometry
        # The picture lies below the menu bar, at the bottom of the window.
        return game, window, (x, y + height - MAIN_SIZE[1], MAIN_SIZE[0], MAIN_SIZE[1])

    def click_new_game(self, client):
        """A click on the main window's picture starts a game, once the picture is there to click."""
        wait_for(lambda: self.main_window_picture_shown(client), 30, "the main window was not painted")
        self.desktop.click(client[0] + 300, client[1] + 250)

    def start_game_by_keys(self, game, main, client):
        """Space on the main window starts a game, once its picture is there and the desktop has made it
        the active window; the board's place. A Space the desktop gave no window (a fresh window may be
        shown before it takes keys) is pressed again while no board has come, with a wide wait for each."""
        wait_for(lambda: self.main_window_picture_shown(client), 30, "the main window was not painted")
        for attempt in range(3):
            self.desktop.activate(main)
            wait_for(lambda: self.desktop.active_title() == self.main_title(), 30,
                     "the main window did not become the active window")
            self.desktop.keys("space")
            try:
                return self.board(game, 20)
            except Failure:
                if attempt == 2:
                    raise
                print("     no board 20 s after Space on the main window: Space again", flush=True)

    def main_window_picture_shown(self, client):
        x, y, width, height = client
        screen = self.desktop.screen().crop(x, y, width, 150)
        return likeness(screen, self.bitmap(IDB_TITLE).crop(0, 0, width, 150)) >= 0.9

    # ------------------------------------------------------------ the board

    def board(self, game, seconds=30):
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
        # The middle of each of the twelve slots, inside the focus ring's band.
        return [screen.crop(bx + slot_x(i) + 12, by + slot_y(i) + 12, CARD - 24, CARD - 24) for i in range(12)]

    def shows_back(self, cell):
        """Whether a cell of the board shows the back of a card."""
        return likeness(cell, self.bitmap(IDB_CARD_BACK).crop(12, 12, CARD - 24, CARD - 24), step=4) >= 0.9

    def cards_down(self, board_geometry, seconds=30):
        """Waits until the board is in play: the corner cards, which no banner covers, show their backs.
        Nothing has to be seen of the preview before it, however short the preview and slow the machine."""
        wait_for(lambda: all(self.shows_back(self.cells(board_geometry)[slot]) for slot in CORNERS), seconds,
                 "the cards never turned down")

    def preview_pairs(self, board_geometry):
        """On a board taken at the player's own pace ("Relaxed" stored as "1"), the deal read from the
        screen while the preview waits for the player: the six pairs of slots."""
        def pairs():
            cells = self.cells(board_geometry)
            groups = {}
            for i, cell in enumerate(cells):
                groups.setdefault(cell.data, []).append(i)
            if len(groups) == 6 and all(len(g) == 2 for g in groups.values()):
                return list(groups.values())
            return None
        return wait_for(pairs, 30, "the preview never showed six pairs")

    def end_preview(self, board_geometry):
        """Space ends a preview that waits for the player; once the cards are down."""
        self.desktop.keys("space")
        self.cards_down(board_geometry)

    def turn(self, board_geometry, slot, press, face_shown=None):
        """Turns the card at `slot` with `press()` (a click or a key) and waits until its face shows
        (`face_shown()`, on a screen of another scale); the moment of the first press. The board takes
        turns only from its clock's first tick after the preview, and drops a press before it, as it
        drops a press on a card already up: the press is made again while the back still shows."""
        face_shown = face_shown or (lambda: not self.shows_back(self.cells(board_geometry)[slot]))
        first = time.monotonic()
        while True:
            press()
            try:
                wait_for(face_shown, 3, "")
                return first
            except Failure:
                if time.monotonic() > first + 60:
                    raise Failure("card %d never turned" % (slot + 1))

    def banner_stays(self, name, board, size, art, opened_after, life):
        """A click on the board beside a banner that shows above it leaves the banner there: True once
        judged. The banner is drawn inside the board's window and closes itself `life` seconds after it
        opens, which is no earlier than `opened_after` (time.monotonic()). Only a grab taken before
        `opened_after + life` is sure to fall in its life; when the machine is too slow for that, this
        returns False, to be tried again on a later banner."""
        place, closes = inside(board, size), opened_after + life
        self.click_beside(board)
        clicked = time.monotonic()
        time.sleep(0.3)
        while True:
            screen = self.desktop.screen()
            if time.monotonic() >= closes:
                print("     the %s banner may have closed itself before a grab after the click: judged on a "
                      "later one" % name, flush=True)
                return False
            shown = likeness(screen.crop(*place), self.bitmap(art))
            if shown >= 0.9:
                self.shot("%s-after-click" % name, screen)
                return True
            # The board may take a moment to draw the banner over it again.
            if time.monotonic() - clicked > 2:
                self.shot("failed-%s-after-click" % name, screen)
                raise Failure("after a click on the board beside it, the %s banner is not what the screen "
                              "shows at its place (%.0f%% like its art)" % (name, 100 * shown))

    # ------------------------------------------------------------ keyboard and screen reader

    def accessible(self, pid, extents=False):
        """The program's windows as a screen reader reads them over the accessibility bus; with
        `extents`, with each item's place on the screen (X11)."""
        result = subprocess.run([sys.executable, os.path.join(HERE, "accessible_tree.py")] +
                                (["--extents"] if extents else []) + [str(pid)],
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

    # ------------------------------------------------------------ the programs' exits

    def stop(self, process):
        """Ends a program the case has not ended itself, as the end of a session does: it must end cleanly."""
        stop(process)
        self.judge_exit(process)

    def judge_exit(self, process, expected=0):
        """A program must end with the status it should and print no abort: a crash at exit is
        invisible on the screen. Returns what was wrong, counted as a failure once, or None."""
        try:
            status = process.wait(30)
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
            process.wait(30)
        except subprocess.TimeoutExpired:
            raise Failure("%s did not end after %s" % (process.name, how))
        message = self.judge_exit(process)
        if message:
            raise Failure("after %s, %s" % (how, message))

    def close(self):
        self.desktop.close()
        shutil.rmtree(self.root, ignore_errors=True)
