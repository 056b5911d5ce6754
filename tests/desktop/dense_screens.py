# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game on screens scaled by 200 % and by 150 %, as a player with such a
screen has it: every picture on screen is the art drawn for that scale (at 150 %
the art drawn for 200 %, scaled down), never the plain art blown up.

Each picture grabbed from the screen is set beside two references made from the
art generator's own files with ImageMagick: the art drawn at twice the size,
brought to the screen's scale, and the plain art brought to the same size. It
must be like the first, and clearly more like it than like the second.
"""

import os
import subprocess

from desktop_kit import Failure, Picture, likeness, wait_for
from game_layout import (ABOUT_SIZE, BOARD_SIZE, CARD, CLEARED_SIZE, CORNERS, GAME_OVER_SIZE, LEVEL_SIZE, MAIN_SIZE,
                         MAIN_TITLE, IDB_ABOUT, IDB_BAD_LUCK, IDB_CARD_BACK, IDB_GAME_OVER, IDB_LEVEL_BANNER,
                         IDB_SIDE_BAR, IDB_TITLE, IDB_WELL_DONE, slot_x, slot_y)

SCALES = (2, 1.5)
LEVEL_ART = (2, 2, 106, 38)  # window pixels of the level banner
# Share of pixels within TOLERANCE of the sharp reference at each scale, and the
# least lead it must have over the plain art blown up. At 200 % the screen shows
# the art as drawn; at 150 % the screen and the reference are scaled down by
# different filters, which leaves fine detail a few steps apart.
TOLERANCE = 8
LIKE = {2: 0.97, 1.5: 0.75}
LEAD = {2: 0.05, 1.5: 0.01}


def scaled(size, scale):
    return (round(size[0] * scale), round(size[1] * scale))


class ScaledArt:
    """The art at one screen scale, from the generator's files."""

    def __init__(self, build, scale):
        self.build, self.scale = build, scale
        self.cache = {}

    def _read(self, path, size):
        key = (path, size)
        if key not in self.cache:
            # Scaled as a painter scales a picture smoothly: each pixel from the
            # four nearest of the source, however much smaller the result.
            shrink = min(size[0] / self.width_of(path), 1.0)
            blob = subprocess.run(["convert", path, "-filter", "Triangle", "-define", "filter:blur=%g" % shrink,
                                   "-resize", "%dx%d!" % size, "-depth", "8", "ppm:-"],
                                  check=True, capture_output=True).stdout
            self.cache[key] = Picture.from_ppm(blob)
        return self.cache[key]

    @staticmethod
    def width_of(path):
        return int(subprocess.run(["identify", "-format", "%w", path], check=True, capture_output=True).stdout)

    def pair(self, plain, sharp, logical_size):
        """The sharp and the blown-up references of a picture of `logical_size` window pixels."""
        size = scaled(logical_size, self.scale)
        return self._read(sharp, size), self._read(plain, size)

    def bitmap(self, number, logical_size):
        art = os.path.join(self.build, "art")
        return self.pair(os.path.join(art, "bitmaps", "%d.bmp" % number),
                         os.path.join(art, "pixels", "%d@2x.png" % number), logical_size)

    def card(self, level, picture):
        folder = os.path.join(self.build, "medium", "Data", "images", "Level%d" % level)
        return self.pair(os.path.join(folder, "Pic%d.bmp" % picture), os.path.join(folder, "Pic%d@2x.bmp" % picture),
                         (CARD, CARD))


# No score beats the leader board.
LEADERS = {"Highscore1": "9000", "Highscore2": "8000", "Highscore3": "7000", "Highscore4": "6000",
           "Highscore5": "5000", "Name1": "Ada", "Name2": "Bo", "Name3": "Cy", "Name4": "Di", "Name5": "Ed"}


class DenseScreens:
    """The game at one scale: a board cleared, or a game lost."""

    def __init__(self, suite, scale):
        self.suite = suite
        self.desktop = suite.desktop
        self.scale = scale
        self.art = ScaledArt(suite.build, scale)

    def cleared(self):
        """A board cleared at the player's own pace, with no clock to beat however slow the machine."""
        self.suite.store(dict(LEADERS, Difficulty="1", Relaxed="1"))
        self.with_game(self.cleared_board)

    def lost(self):
        """A game on the hardest level, lost by time."""
        self.suite.store(dict(LEADERS, Difficulty="1", Relaxed="0"))
        self.with_game(self.lost_game)

    def device(self, area):
        x, y, width, height = area
        s = self.scale
        return (round(x * s), round(y * s), round(width * s), round(height * s))

    def judge(self, name, shown, references):
        """`shown` is the sharp reference and not the blown-up one."""
        sharp, blown_up = references
        like_sharp = likeness(shown, sharp, step=1, tolerance=TOLERANCE)
        like_blown_up = likeness(shown, blown_up, step=1, tolerance=TOLERANCE)
        if like_sharp < LIKE[self.scale] or like_sharp - like_blown_up < LEAD[self.scale]:
            raise Failure("%s at %g: %.1f%% like the art drawn for the scale, %.1f%% like the plain art blown up"
                          % (name, self.scale, 100 * like_sharp, 100 * like_blown_up))
        print("     %s at %g: %.1f%% like the art for the scale, %.1f%% like the plain art blown up"
              % (name, self.scale, 100 * like_sharp, 100 * like_blown_up), flush=True)
        return like_sharp, like_blown_up

    def picture_shown(self, name, window_area, at, references, part, seconds=6, screen=None):
        """Waits until the window at `window_area` (device pixels) shows `part`
        (window pixels of the art) of the art placed at `at` (window pixels);
        keeps the grab. Where the art lands between device pixels, the nearest
        whole place that shows it best is judged. Given a grab of the screen,
        judges that alone."""
        x, y = window_area[0] + at[0] * self.scale, window_area[1] + at[1] * self.scale
        ax, ay, aw, ah = self.device(part)
        sharp, blown_up = (reference.crop(ax, ay, aw, ah) for reference in references)
        last = {}

        grab = screen

        def shown():
            screen = grab or self.desktop.screen()
            try:
                last["figures"] = self.judge(name, self.best_crop(screen, x + ax, y + ay, sharp), (sharp, blown_up))
            except Failure as failure:
                last["failure"] = failure
                return False
            self.suite.shot("%s-at-%g" % (name, self.scale), screen)
            return True
        try:
            if grab is None:
                wait_for(shown, seconds, "")
            elif not shown():
                raise Failure("")
        except Failure:
            raise last.get("failure") or Failure("%s at %g never showed" % (name, self.scale))

    @staticmethod
    def best_crop(screen, x, y, reference):
        """What the screen shows at (x, y), device pixels, the size of `reference`;
        where that lies between device pixels, the nearest whole place most like it."""
        places = {(int(x + dx), int(y + dy)) for dx in (0, 0.5) for dy in (0, 0.5)}
        crops = [screen.crop(left, top, reference.width, reference.height) for left, top in places]
        return max(crops, key=lambda crop: likeness(crop, reference, step=3, tolerance=TOLERANCE))

    def window(self, game, logical_size, seconds=20):
        return self.suite.find_window(game.pid, scaled(logical_size, self.scale), seconds)[1]

    def cells(self, board):
        screen = self.desktop.screen()
        return [screen.crop(*self.cell(board, slot)) for slot in range(12)]

    def cell(self, board, slot):
        x, y, width, height = self.device((slot_x(slot), slot_y(slot), CARD, CARD))
        return (board[0] + x, board[1] + y, width, height)

    def faces(self, name, board):
        """Every card of the preview is one of the level's pictures, drawn for
        the scale; the picture of each slot."""
        def shown():
            cells = self.cells(board)
            pictures = []
            for cell in cells:
                like, picture = max((likeness(cell, self.art.card(1, picture)[0], step=6, tolerance=TOLERANCE), picture)
                                    for picture in range(1, 19))
                if like < LIKE[self.scale]:
                    return None
                pictures.append(picture)
            return cells, pictures
        _, pictures = wait_for(shown, 60, "the preview never showed the level's pictures")
        screen = self.desktop.screen()
        for slot, picture in enumerate(pictures):
            references = self.art.card(1, picture)
            x, y = board[0] + slot_x(slot) * self.scale, board[1] + slot_y(slot) * self.scale
            self.judge("%s, card %d" % (name, slot + 1), self.best_crop(screen, x, y, references[0]), references)
        print("     the deal: %s" % pictures, flush=True)
        self.suite.shot("board-faces-at-%g" % self.scale, self.desktop.screen())
        return pictures

    def banner(self, board, logical_size):
        """The place of a banner of this size, centred over the board in window pixels."""
        x = board[0] + (BOARD_SIZE[0] - logical_size[0]) // 2 * self.scale
        y = board[1] + (BOARD_SIZE[1] - logical_size[1]) // 2 * self.scale
        return (x, y) + scaled(logical_size, self.scale)

    def with_game(self, play):
        suite = self.suite
        env = dict(suite.env, QT_SCALE_FACTOR=str(self.scale))
        game = self.desktop.start(["./Brindle2"], os.path.join(suite.build, "medium", "Data"), env)
        try:
            play(game, "at %g %%" % (100 * self.scale))
        finally:
            suite.stop(game)

    def main_window(self):
        """The main window once its picture shows: the window and its client area, below the menu bar."""
        main, geometry = self.suite.find_named("^%s$" % MAIN_TITLE, 20)
        x, y, width, height = geometry
        client_height = scaled(MAIN_SIZE, self.scale)[1]
        client = (x, y + height - client_height, width, client_height)
        self.picture_shown("main-window", client, (0, 0), self.art.bitmap(IDB_TITLE, (620, 440)), (0, 0, 620, 150))
        return main, client

    def start_game(self, main, client):
        self.desktop.activate(main)
        self.desktop.click(client[0] + client[2] // 2, client[1] + round(250 * self.scale))

    def level_banner(self, game, seconds=20):
        """The next board's level banner, drawn from its art; the board's place."""
        board = self.window(game, BOARD_SIZE, seconds)
        # The digits of the board differ from the banner's art, and the start area draws its black
        # frame over it: the art is what lies inside that.
        self.picture_shown("level-banner", self.banner(board, LEVEL_SIZE), (0, 0),
                           self.art.bitmap(IDB_LEVEL_BANNER, (199, 100)), LEVEL_ART, seconds=seconds)
        return board

    def ends(self, game, name, how):
        def ends():
            main, _ = self.suite.find_named("^%s$" % MAIN_TITLE, 30)
            self.desktop.activate(main)
            self.desktop.keys("Escape")
            self.suite.ended(game, "Escape on the main window %s %s" % (how, name))
        self.suite.check("the program ends cleanly %s %s" % (how, name), ends)

    def cleared_board(self, game, name):
        suite, desktop = self.suite, self.desktop
        state = {}

        def main_window():
            state["main"], state["client"] = self.main_window()
        suite.check("main window %s" % name, main_window)
        if "main" not in state:
            for check in ("about box", "board, its cards and the cleared banner", "the program ends cleanly after a "
                          "cleared board"):
                suite.skip("%s %s" % (check, name), "the main window did not show")
            return

        def about():
            desktop.activate(state["main"])
            desktop.keys("alt+h", "Down", "Return")
            place = self.window(game, ABOUT_SIZE, 10)
            try:
                # The picture is the box's upper part, above its words and button.
                self.picture_shown("about", place, (0, 0), self.art.bitmap(IDB_ABOUT, (361, 205)),
                                   (0, 0, 361, 205))
            finally:
                desktop.keys("Escape")
        suite.check("about box %s" % name, about)

        def board_and_cleared():
            self.start_game(state["main"], state["client"])
            board = self.level_banner(game)
            # Started by the mouse, the board draws no focus ring over the preview's first face.
            x, y, _, _ = self.banner(board, LEVEL_SIZE)
            desktop.click(round(x + 100 * self.scale), round(y + 35 * self.scale))  # "Click here to Start!"
            # The preview waits for the player's Space.
            pictures = self.faces("board", board)
            desktop.keys("space")
            back = self.art.bitmap(IDB_CARD_BACK, (CARD, CARD))[0]

            def shows_back(slot):
                return likeness(self.cells(board)[slot], back, step=6, tolerance=TOLERANCE) > 0.5
            wait_for(lambda: all(shows_back(slot) for slot in CORNERS), 30, "the cards never turned down")
            turned_down = desktop.screen()
            for picture in set(pictures):
                for slot in (slot for slot, shown in enumerate(pictures) if shown == picture):
                    x, y, width, height = self.cell(board, slot)
                    suite.turn(board, slot, lambda: desktop.click(x + width // 2, y + height // 2),
                               lambda: not shows_back(slot))
            self.picture_shown("cleared", self.banner(board, CLEARED_SIZE), (0, 0),
                               self.art.bitmap(IDB_WELL_DONE, (265, 49)), (0, 0) + CLEARED_SIZE, seconds=10)
            # Every card shows the back (the top-left one may carry the ring), beside the side bar.
            self.picture_shown("board-backs", board, (slot_x(5), slot_y(5)), self.art.bitmap(IDB_CARD_BACK, (CARD, CARD)),
                               (0, 0, CARD, CARD), screen=turned_down)
            self.picture_shown("board-side", board, (0, 0), self.art.bitmap(IDB_SIDE_BAR, (60, 375)), (0, 0, 60, 370),
                               screen=turned_down)
            # Q on the next board's banner ends the game; no score of it earns a place.
            self.level_banner(game)
            desktop.keys("q")
            self.main_window()
        suite.check("board, its cards and the cleared banner %s" % name, board_and_cleared)
        self.ends(game, name, "after a cleared board")

    def lost_game(self, game, name):
        def lost():
            main, client = self.main_window()
            self.start_game(main, client)
            # Three boards left to run out of time: the time-up banner, then game over.
            for lost in range(3):
                board = self.level_banner(game, 30)
                self.desktop.keys("space")
                if lost == 0:
                    self.picture_shown("time-up", self.banner(board, CLEARED_SIZE), (0, 0),
                                       self.art.bitmap(IDB_BAD_LUCK, (265, 49)), (0, 0) + CLEARED_SIZE, seconds=60)
            game_over = self.window(game, GAME_OVER_SIZE, 90)
            self.picture_shown("game-over", game_over, (0, 0), self.art.bitmap(IDB_GAME_OVER, (323, 89)),
                               (0, 0) + GAME_OVER_SIZE)
        self.suite.check("time-up and game-over banners of a game lost by time %s" % name, lost)
        self.ends(game, name, "after a lost game")


# The cases of the part, at each scale: a board cleared, then a game lost.
CASES = [(name % (100 * scale), lambda suite, scale=scale, play=play: getattr(DenseScreens(suite, scale), play)())
         for scale in SCALES for name, play in (("cleared-board-at-%g", "cleared"), ("lost-game-at-%g", "lost"))]
