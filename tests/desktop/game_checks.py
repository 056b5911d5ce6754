# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Whole games by mouse or by keys: every banner and box above the board or the
main window, the leader board's name entry, and the program ending cleanly."""

import time

from desktop_kit import Failure, wait_for
from game_layout import (ABOUT_SIZE, CARD, CLEARED_SIZE, COMPLETED_SIZE, GAME_OVER_SIZE, MAIN_SIZE,
                         NAME_ENTRY_SIZE, IDB_ABOUT, IDB_BAD_LUCK, IDB_COMPLETED, IDB_GAME_OVER, IDB_TITLE,
                         IDB_WELL_DONE, inside, px, py, slot_x, slot_y)


# How long the banners that close themselves stay open, in seconds.
CLEARED_LIFE, TIME_UP_LIFE = 4, 7
# The least time from the Space that starts a board of the first level on the hardest difficulty to its
# time-up banner: the 4 s preview and 45 ticks of 100 ms, a timer firing up to 5 % early.
TIME_UP_AFTER = 4 + 45 * 0.095
# The leader board both games meet: every score on it beats 0.
LEADERS = {"Highscore1": "50", "Highscore2": "40", "Highscore3": "30", "Highscore4": "20", "Highscore5": "10",
           "Name1": "Ada", "Name2": "Bo", "Name3": "Cy", "Name4": "Di", "Name5": "Ed"}


def lost_by_time(suite):
    """The main window and its boxes, then a game lost by time on the hardest level."""
    # Hardest: three quick time-outs end the game, with nothing to beat on the clock but a wait.
    suite.store(dict(LEADERS, Difficulty="1", Relaxed="0"))
    game, main, client = suite.start_game()
    try:
        def main_window():
            suite.check_on_screen("main-window", client, IDB_TITLE, (0, 0, MAIN_SIZE[0], 150))
            # The icon comes once the window shows; the window manager gets it. Wayland gives a
            # program no way to set one: the desktop takes it from the installed desktop entry.
            if suite.env.get("QT_QPA_PLATFORM") != "wayland":
                wait_for(lambda: suite.desktop.has_icon(main), 15, "the main window has no icon")
        suite.check("main window, and its icon", main_window)

        def about():
            suite.desktop.activate(main)
            suite.desktop.keys("alt+h", "Down", "Return")
            window, geometry = suite.find_window(game.pid, ABOUT_SIZE)
            suite.check_on_screen("about", geometry, IDB_ABOUT, (0, 0, ABOUT_SIZE[0], py(132)))
            suite.desktop.keys("Escape")
            wait_for(lambda: not suite.desktop.geometry(window), 15, "About did not close")
        suite.check("about box above the main window", about)

        def exit_question():
            suite.desktop.activate(main)
            before = suite.desktop.screen()
            suite.desktop.keys("alt+e")
            window, geometry = suite.find_named("^Exit$")
            suite.check_on_screen("exit-question", geometry, before=before)
            suite.desktop.keys("Escape")  # No
            wait_for(lambda: not suite.desktop.geometry(window), 15, "the question did not close")
        suite.check("exit question above the main window", exit_question)

        def lose_three_lives():
            suite.click_new_game(client)
            board = suite.board(game)
            suite.level_banner(board)
            # A click on the board beside the banner leaves the banner above it, with the keys.
            suite.click_beside(board)
            time.sleep(0.5)
            suite.level_banner(board, 2)
            started = time.monotonic()
            suite.desktop.keys("space")
            suite.cards_down(board)
            # Clicks on the board while the clock runs out, and on the board beside the time-up banner
            # (on the second board lost when the first banner closed itself before it could be judged).
            for _ in range(3):
                suite.click_beside(board)
                time.sleep(0.3)
            suite.banner("time-up", board, CLEARED_SIZE, IDB_BAD_LUCK, seconds=60)
            judged = suite.banner_stays("time-up", board, CLEARED_SIZE, IDB_BAD_LUCK, started + TIME_UP_AFTER,
                                        TIME_UP_LIFE)
            suite.no_attention_asked()
            # The board dealt after a lost one is on screen, and plays.
            for lost in range(2):
                board = suite.board(game, 30)
                suite.level_banner(board, 30)
                started = time.monotonic()
                suite.desktop.keys("space")
                suite.cards_down(board)
                if lost == 0 and not judged:
                    suite.banner("time-up", board, CLEARED_SIZE, IDB_BAD_LUCK, seconds=60)
                    judged = suite.banner_stays("time-up", board, CLEARED_SIZE, IDB_BAD_LUCK,
                                                started + TIME_UP_AFTER, TIME_UP_LIFE)
            if not judged:
                raise Failure("both time-up banners closed themselves before a click beside them could be judged")
            window, geometry = suite.find_window(game.pid, GAME_OVER_SIZE, 60)
            suite.check_on_screen("game-over", geometry, IDB_GAME_OVER)
            wait_for(lambda: not suite.desktop.geometry(window), 20, "the game-over banner did not close")
            main_window_back(suite, client, game)
            suite.no_attention_asked()
        suite.check("level and time-up banners stay above the board through clicks; game over; main window back",
                   lose_three_lives)

        def escape_ends():
            suite.desktop.keys("Escape")
            suite.ended(game, "Escape on the main window after a game with sounds")
        suite.check("Escape on the main window ends the program cleanly", escape_ends)
    finally:
        suite.stop(game)


def whole_game(suite, by_keys=False, sample=False):
    """A whole game of twenty boards at the player's own pace ("Take your time"): no clock to beat, and
    the preview waits for Space. The name entry and the completed banner end it. By mouse or keys;
    `sample`: the game stops after two boards (Q on the third banner)."""
    suite.store(dict(LEADERS, Difficulty="5", Relaxed="1"))
    game, main, client = suite.start_game()
    try:
        def complete():
            first = suite.start_game_by_keys(game, main, client) if by_keys else suite.click_new_game(client)
            boards = 2 if sample else 20
            judged = False
            for number in range(boards):
                board = first if number == 0 and by_keys else suite.board(game, 30)
                if by_keys:
                    suite.level_banner(board)
                    suite.desktop.keys("space")
                else:
                    suite.start_board(board)
                before = suite.desktop.screen() if number == boards - 1 else None
                last_turn = play_board(suite, board, by_keys)
                if number == 0:
                    suite.banner("cleared", board, CLEARED_SIZE, IDB_WELL_DONE, seconds=10)
                if not judged:
                    # Clicks on the board beside the cleared banner leave it above the board.
                    judged = suite.banner_stays("cleared", board, CLEARED_SIZE, IDB_WELL_DONE, last_turn,
                                                CLEARED_LIFE)
                    suite.no_attention_asked()
            if not judged:
                raise Failure("every cleared banner closed itself before a click beside it could be judged")
            if sample:
                board = suite.board(game, 30)
                suite.level_banner(board)
                suite.desktop.keys("q")
            place = inside(board, NAME_ENTRY_SIZE)
            suite.check_on_screen("name-entry", place, before=before, seconds=20)
            name_entry_readable(suite, place)
            if not by_keys:
                suite.desktop.click(place[0] + px(15 + 90), place[1] + py(47 + 7))
            suite.desktop.keys("ctrl+a")
            suite.desktop.type("Tester")
            suite.desktop.keys("Return")
            if not sample:
                window, geometry = suite.find_window(game.pid, COMPLETED_SIZE, 30)
                suite.check_on_screen("completed", geometry, IDB_COMPLETED)
                wait_for(lambda: not suite.desktop.geometry(window), 20, "the completed banner did not close")
            main_window_back(suite, client, game)
            if suite.stored("Name1") != "Tester":
                raise Failure("the leader board holds %r in place 1" % suite.stored("Name1"))
        suite.check("%s by %s: cleared banner, name entry%s" % (
            "two boards" if sample else "twenty boards", "keys" if by_keys else "mouse",
            "" if sample else " and completed banner"), complete)

        def exit_by_menu():
            suite.desktop.keys("alt+e")
            suite.find_named("^Exit$")
            suite.desktop.keys("Return")  # Yes
            suite.ended(game, "Exit > Yes after a game with sounds")
        suite.check("Exit from the menu ends the program cleanly", exit_by_menu)
    finally:
        suite.stop(game)


def name_entry_readable(suite, place):
    """The name entry is drawn in the desktop's light colours, its words dark on them, not in the
    board's black."""
    x, y, width, height = place
    words = suite.desktop.screen().crop(x + 10, y + 5, width - 20, height // 2 - 10)
    pixels = [words.data[i:i + 3] for i in range(0, len(words.data), 3)]
    light = sum(1 for p in pixels if min(p) > 170) / max(len(pixels), 1)
    dark = sum(1 for p in pixels if max(p) < 90) / max(len(pixels), 1)
    if light < 0.6 or dark < 0.01:
        raise Failure("the name entry is not readable (%.0f%% light, %.0f%% dark where its words are)"
                      % (100 * light, 100 * dark))


def play_board(suite, board_geometry, by_keys=False, in_play=None):
    """Clears a board taken at the player's own pace: reads the preview, ends it with Space, calls
    `in_play()` once the cards are down, if given, and turns the pairs by mouse or by keys; the moment
    the last card was first pressed."""
    bx, by, _, _ = board_geometry
    at = 0  # the ring starts on the top-left card
    pairs = suite.preview_pairs(board_geometry)
    if not by_keys:
        # The player has come to the board by the mouse alone.
        ringed, screen = suite.ring_at(board_geometry, 0)
        if ringed:
            suite.shot("ring-for-the-mouse", screen)
            raise Failure("the focus ring shows for a player who uses only the mouse")
    suite.end_preview(board_geometry)
    if in_play:
        in_play()
    for pair in pairs:
        for i in pair:
            if by_keys:
                suite.walk(at, i)
                at = i
                pressed = suite.turn(board_geometry, i, lambda: suite.desktop.keys("space"))
            else:
                x, y = bx + slot_x(i) + CARD // 2, by + slot_y(i) + CARD // 2
                pressed = suite.turn(board_geometry, i, lambda: suite.desktop.click(x, y))
    return pressed


def main_window_back(suite, client, game):
    # Shown anew, it may be placed elsewhere.
    def back():
        for window in suite.desktop.named("^%s$" % suite.main_title()):
            geometry = suite.desktop.geometry(window)
            if geometry:
                x, y, width, height = geometry
                shown = (x, y + height - MAIN_SIZE[1], MAIN_SIZE[0], MAIN_SIZE[1])
                if suite.main_window_picture_shown(shown):
                    return shown
        return None
    wait_for(back, 30, "the main window did not come back")
    try:
        wait_for(lambda: suite.desktop.active_title() == suite.main_title(), 15, "")
    except Failure:
        raise Failure("the main window is back without the focus (active: %r)" % suite.desktop.active_title())
