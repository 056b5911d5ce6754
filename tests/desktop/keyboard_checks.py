# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A board played by keys alone, as a screen reader reads it over the
accessibility bus, the leader board read in order, and the sound key."""

import time

from desktop_kit import Failure, wait_for
from game_layout import CLEARED_SIZE, NAME_ENTRY_SIZE, IDB_WELL_DONE, inside


def run(suite):
    # At the player's own pace: the preview waits for Space, however long a screen reader's read takes.
    suite.store({"Difficulty": "5", "Relaxed": "1", "Sound": "1", "Highscore1": "0", "Highscore2": "0", "Highscore3": "0",
                 "Highscore4": "0", "Highscore5": "0", "Name1": "", "Name2": "", "Name3": "", "Name4": "",
                 "Name5": ""})
    game, main, client = suite.start_game(screen_reader=True)
    try:
        def board_by_keys():
            board_geometry = suite.start_game_by_keys(game, main, client)
            suite.level_banner(board_geometry)
            suite.desktop.keys("space")  # starts the board

            # The preview: every card read once, in place order, by what it shows.
            def preview_read():
                names, _ = suite.cards_read(game.pid)
                return names if len(names) == 12 and not any("face down" in n for n in names) else None
            preview = wait_for(preview_read, 60, "a screen reader never read the twelve faces of the preview")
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

            # Space turns them down: every card read as face down, the top-left one with the focus and the ring.
            suite.desktop.keys("space")

            def down_read():
                names, focused = suite.cards_read(game.pid)
                return (names, focused) if names == [e + "face down" for e in expected] else None
            _, focused = wait_for(down_read, 30, "the cards were never read as face down")
            if focused != "Card 1, face down":
                raise Failure("the focus is on %r when the cards turn down" % focused)
            ringed, screen = suite.ring_at(board_geometry, 0)
            suite.shot("focus-ring", screen)
            if not ringed or suite.ring_at(board_geometry, 1)[0]:
                raise Failure("the focus ring does not show on the top-left card alone")
            at = 0
            for number, pair in enumerate(pairs.values()):
                for slot in pair:
                    suite.walk(at, slot)
                    suite.turn(board_geometry, slot, lambda: suite.desktop.keys("space"))
                    at = slot
                if number == 0:
                    names, focused = suite.cards_read(game.pid)
                    subject = subjects[pair[0]]
                    wanted = [e + (subject if i in pair else "face down") for i, e in enumerate(expected)]
                    if names != wanted:
                        raise Failure("after the first pair a screen reader reads %s" % names)
                    if focused != "Card %d, %s" % (pair[1] + 1, subject):
                        raise Failure("the card turned last is not the focus: %r" % focused)
                    # The clock: a full gauge that says the board has no time limit (the ear part hears
                    # it count down on a timed board).
                    clock = [i for w in suite.accessible(game.pid) for i in w["items"]
                             if i["name"].startswith("Time left")]
                    value = clock[0]["value"] if clock else None
                    if not value or not 0 < value["current"] == value["maximum"] or \
                            clock[0]["name"] != "Time left: no time limit":
                        raise Failure("the clock reads as %s" % clock)
                    print("     the clock reads %r, %d of %d" % (clock[0]["name"], value["current"],
                                                                 value["maximum"]), flush=True)
                    ringed, screen = suite.ring_at(board_geometry, pair[1])
                    suite.shot("focus-ring-after-pair", screen)
                    if not ringed:
                        raise Failure("the ring did not follow the keys")
            suite.banner("cleared-by-keys", board_geometry, CLEARED_SIZE, IDB_WELL_DONE, seconds=10)

            # Q on the next board's banner ends the game; the name typed at once goes to the table.
            board_geometry = suite.board(game)
            suite.level_banner(board_geometry)
            before = suite.desktop.screen()
            suite.desktop.keys("q")
            suite.check_on_screen("name-entry-by-keys", inside(board_geometry, NAME_ENTRY_SIZE), before=before,
                                  seconds=20)
            suite.desktop.type("Keys")
            suite.desktop.keys("Return")
            wait_for(lambda: suite.main_window_picture_shown(client), 30, "the main window did not come back")
            if suite.stored("Name1") != "Keys":
                raise Failure("the name typed at once is not in place 1: %r" % suite.stored("Name1"))
        suite.check("a board played by keys, as a screen reader reads it", board_by_keys)

        def main_window_read():
            def read():
                for window in suite.accessible(game.pid):
                    names = [i["name"] for i in window["items"] if i["name"].startswith(("Start", "Place"))]
                    if names:
                        return names
                return None
            names = wait_for(read, 30, "a screen reader finds no leader board")
            # The start area, then each place's name and score, from place 1 down.
            in_order = len(names) == 11 and names[0] == "Start a game" and all(
                names[2 * place - 1].startswith("Place %d: " % place) and names[2 * place] == "Place %d score" % place
                for place in range(1, 6))
            if not in_order or not names[1].startswith("Place 1: Keys, "):
                raise Failure("the leader board is read as %s" % names)
        suite.check("leader board read from place 1 to place 5", main_window_read)

        def sound_key():
            suite.desktop.activate(main)
            for key, stored, checked in (("m", "0", False), ("m", "1", True)):
                suite.desktop.keys(key)
                wait_for(lambda: suite.stored("Sound") == stored, 15, "M did not store Sound=%s" % stored)
                sound = [i for w in suite.accessible(game.pid) for i in w["items"] if i["name"] == "Sound"]
                if not sound or sound[0]["checked"] != checked:
                    raise Failure("Options > Sound reads %s after M" % (sound or "nothing"))
            # The Difficulty menu, as the desktop draws it: kept for a person to look at.
            suite.desktop.click(client[0] + 30, client[1] - 10)
            time.sleep(0.5)
            suite.shot("difficulty-menu", suite.desktop.screen())
            suite.desktop.keys("Escape")
        suite.check("M turns the sound off and on, and the menu says so", sound_key)
    finally:
        suite.stop(game)
