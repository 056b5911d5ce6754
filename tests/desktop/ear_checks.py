# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""A blind player with a real screen reader (screen_reader.py), acting only on
what it says: the game's menus and a board by ear, and the installer's folder
tree; then a board by ear in German, with the screen reader speaking German."""

import functools
import os
import re
import subprocess
import time

from catalogue_words import Words
from desktop_kit import Failure, wait_for

# The language of the board cleared by ear in another language than English, and its locale.
OTHER_LANGUAGE, OTHER_LOCALE = "de", "de_DE.UTF-8"


def in_english(suite):
    """A blind player with a real screen reader, acting only on what it says: switches "Take your time"
    on by keys, hears the cards during the preview, clears the first board by ear, asks for the status,
    hears the cleared and level banners, quits and hears the name entry, and is back at the start; then
    the installer's folder tree."""
    from screen_reader import ScreenReader, describe
    # The easiest clock, for the one board that runs out of time; then "Take your time" from the menu.
    suite.store({"Difficulty": "5", "Relaxed": "0", "Sound": "1"})
    reader = ScreenReader(suite.desktop)
    game = None
    english = Words("en")
    heard_since, hear = functools.partial(_heard_since, reader), functools.partial(_hear, reader)

    try:
        since = reader.mark()
        game, main, client = suite.start_game(screen_reader=True)
        reader.wait_heard(r"Start a game push button", 30, since)
        reader.wait_quiet()

        def own_keys_in_the_preview():
            # The game waits through a timed preview; the screen reader's own keys must not.
            hear(["space"], r"Level 1\.1\. Score 0, 3 lives\. Space starts, Q quits\.", 30)
            began = reader.press("space")
            time.sleep(0.5)
            since = reader.press("Insert+t")  # the screen reader tells the time
            names, _ = suite.cards_read(game.pid)
            read = reader.mark()
            said = reader.wait_heard(r"\d+:\d\d", 10, since, whole=False)
            # The preview ends with the focus on a card turned down. What happened during the preview is
            # judged by the order of events, not by how fast this machine runs them.
            ended = reader.wait_heard(r"Card \d+, face down", 30, began, whole=False).start
            print("     the screen reader told the time %.2f s and read the board %.2f s into a 4 s preview, "
                  "which ended at %.2f s" % (said.start - began, read - began, ended - began), flush=True)
            if said.start >= ended:
                raise Failure("the time was told only when the preview had ended")
            if read >= ended:
                raise Failure("the board could be read only when the preview had ended (%.2f s after the key)"
                              % (read - since))
            if len(names) != 12 or any("face down" in n for n in names):
                raise Failure("during the preview the cards are read as %s" % names)

            # The clock: a gauge of the seconds left, counting down.
            def counting():
                clock = [i for w in suite.accessible(game.pid) for i in w["items"]
                         if i["name"].startswith("Time left")]
                value = clock[0]["value"] if clock else None
                if value and 0 < value["current"] < value["maximum"] and \
                        clock[0]["name"] == "Time left: %d seconds" % value["current"]:
                    return clock[0]
                last["clock"] = clock
                return None
            last = {}
            try:
                clock = wait_for(counting, 15, "")
            except Failure:
                raise Failure("the clock reads as %s" % last.get("clock"))
            print("     the clock reads %r, %d of %d" % (clock["name"], clock["value"]["current"],
                                                         clock["value"]["maximum"]), flush=True)
            # The clock runs out; Q at the next level banner ends the game.
            heard_since(since, r"Time is up\. 2 lives left\..*Level 1\.1\. Score 0, 2 lives\. Space starts", 60)
            reader.wait_quiet()
            hear(["q"], r"Start a game push button", 30)
        suite.check("the screen reader's own keys work while a timed preview waits", own_keys_in_the_preview)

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
            wait_for(lambda: suite.stored("Relaxed") == "1", 30, "Take your time was not stored")
            reader.wait_quiet(since)
            hear(["space"], r"Level 1\.1\. Score 0, 3 lives\. Space starts, Q quits\.", 30)
            game_began = time.monotonic()
            score = clear_board_by_ear(reader, english, 1, 1, 0, ask_status=True)
            # Then Q at the next level banner: the name entry's words, its field and the score it is for.
            # With --whole-game-by-ear, the other nineteen boards first: the last one's name entry, then
            # the completed banner with the final score.
            boards = [(level, stage) for level in range(1, 5) for stage in range(1, 6)]
            for level, stage in boards[1:] if suite.whole_game_by_ear else []:
                since = reader.mark()
                score = clear_board_by_ear(reader, english, level, stage, score)  # its level banner heard already
            if not suite.whole_game_by_ear:
                since = reader.press("q")
            heard_since(since, r"You have scored enough points to get on the leader board!.*Your name text", 30)
            heard_since(since, r"Your score of %d earns a place on the leader board\. Type your name\." % score, 20)
            reader.wait_quiet(since)
            if suite.whole_game_by_ear:
                hear(["Return"], r"You have completed the game\. Final score %d\." % score, 30)
                print("     a whole game of twenty boards by ear in %.1f s" % (time.monotonic() - game_began),
                      flush=True)
                reader.wait_heard(r"Start a game push button", 60, since)
            else:
                hear(["Return"], r"Start a game push button", 30)

        suite.check("a board cleared by ear with a real screen reader, taking one's time", by_ear)

        def installer_by_ear():
            # The folder tree: named, and each branch heard opening and closing.
            suite.stop(game)
            env = dict(suite.env, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
            since = reader.mark()
            installer = suite.desktop.start(["./BrindleInstall"], os.path.join(suite.build, "medium"), env)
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
                suite.stop(installer)
        suite.check("the installer's folder tree by ear", installer_by_ear)
    finally:
        if game is not None and game.poll() is None:
            suite.stop(game)
        reader.close()


# Fresh starts of the game, each opening a menu with its first key: the first keys a screen reader sees
# after a start are the ones it answers slowest.
FIRST_MENU_STARTS = 5


def first_menu_key(suite):
    """The first Alt+O after the main window is spoken opens the Options menu, and it stays open, at
    each of several fresh starts."""
    from screen_reader import ScreenReader, describe
    reader = ScreenReader(suite.desktop)
    game = None

    def opens_options():
        nonlocal game
        for start in range(1, FIRST_MENU_STARTS + 1):
            since = reader.mark()
            game, _, _ = suite.start_game(screen_reader=True)
            reader.wait_heard(r"Start a game push button", 30, since)
            reader.wait_quiet()
            pressed = reader.press("alt+o")
            # The menu's first item, and then nothing: a menu that closes again is heard going back.
            reader.wait_heard(r"^Sound", 10, pressed)
            reader.wait_quiet(pressed)
            heard = [u for u in reader.heard(pressed) if not u.cut]
            if not heard[-1].text.startswith("Sound"):
                raise Failure("at start %d the Options menu opened and closed again:\n%s"
                              % (start, describe(reader.heard(pressed), pressed)))
            suite.stop(game)
            game = None
        print("     the Options menu opened on the first Alt+O at each of %d starts" % FIRST_MENU_STARTS,
              flush=True)

    try:
        suite.check("the first Alt+O after a start opens the Options menu, %d starts in a row"
                    % FIRST_MENU_STARTS, opens_options)
    finally:
        if game is not None and game.poll() is None:
            suite.stop(game)
        reader.close()


def in_another_language(suite):
    """A board by ear in German, with the screen reader speaking German (clear_a_board_in)."""
    suite.check("a board cleared by ear in German, with the screen reader speaking German",
                lambda: clear_a_board_in(suite, OTHER_LANGUAGE, OTHER_LOCALE))


def _heard_since(reader, since, what, seconds):
    """Waits until what was said since `since`, its sentences joined, matches `what`; the match."""
    return re.search(what, reader.wait_said(what, seconds, since))


def _hear(reader, keys, what, seconds=10):
    """Presses keys, waits for words matching `what` and for the end of what is said; the match."""
    since = reader.press(*keys)
    found = _heard_since(reader, since, what, seconds)
    reader.wait_quiet(since)
    return found


def clear_board_by_ear(reader, words, level, stage, score, ask_status=False):
    """From the level banner's Space on: hears the preview's faces, clears the board by ear and hears
    the cleared banner, every word as `words` (catalogue_words.Words) has it in the game's language;
    the score after it."""
    heard_since, hear = functools.partial(_heard_since, reader), functools.partial(_hear, reader)

    def card_at(place, what=""):
        return words.pattern("Board", "Card %1, %2", str(place + 1), what)
    # A card's place and picture, and the name of what it is, which the screen reader may add.
    card = re.compile(r"^\s*" + words.pattern("Board", "Card %1, %2", r"(\d+)", "(%s)" % words.subject_pattern())
                      + r"(?:\s+[^\d,.:]+)?\.?\s*$")
    started = time.monotonic()
    # The preview lasts: the arrows go over the faces, each said with its picture. A snake
    # through the rows of four reaches every place once.
    since = reader.press("space")
    heard_since(since, words.pattern(
        "Board", "The cards face up: the arrows go from card to card, Space turns them all down."), 10)
    reader.wait_quiet(since)
    places = {}
    for utterance in reader.heard(since):
        found = card.search(utterance.text)
        if found:
            places[int(found.group(1)) - 1] = found.group(2)
    route = ["Right"] * 3 + ["Down"] + ["Left"] * 3 + ["Down"] + ["Right"] * 3
    at = 0
    for key in route:
        at = {"Right": at + 1, "Left": at - 1, "Down": at + 4}[key]
        since = reader.press(key)
        said = reader.wait_heard(r"^\s*" + card_at(at), 10, since).text
        reader.wait_quiet(since)
        if not card.search(said):
            raise Failure("card %d was heard as %r" % (at + 1, said))
        places[at] = card.search(said).group(2)
    pictures = {}
    for place, subject in places.items():
        pictures.setdefault(subject, []).append(place)
    if len(places) != 12 or sorted(len(p) for p in pictures.values()) != [2] * 6:
        raise Failure("the preview of board %d.%d was heard as %s" % (level, stage, places))
    hear(["space"], words.pattern("Board", "Card %1, face down", str(at + 1)))  # where the player is
    if ask_status:
        hear(["s"], words.pattern("Board", "Score %1, %n lives, %2", str(score),
                                  re.escape(words.text("Board", "no time limit")), n=3))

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
            hear(keys, card_at(to))

    for number, (subject, (first, second)) in enumerate(sorted(pictures.items())):
        walk(first)
        hear(["space"], card_at(first, re.escape(subject)))
        walk(second)
        score += 10
        if number < 5:
            hear(["space"], words.pattern("Board", "Pair of %1. Score %2", re.escape(words.pair_name(subject)),
                                          str(score)))
    since = reader.press("space")
    heard_since(since, words.pattern("Banners", "Board cleared. Bonus %1, score %2.", "0", str(score)), 20)
    print("     board %d.%d cleared by ear in %.1f s, one key after each answer"
          % (level, stage, time.monotonic() - started), flush=True)
    if (level, stage) != (4, 5):
        following = (level, stage + 1) if stage < 5 else (level + 1, 1)
        heard_since(since, words.pattern("LevelBanner", "Level %1.%2. Score %3, %n lives. Space starts, Q quits.",
                                         str(following[0]), str(following[1]), str(score), n=3), 20)
        reader.wait_quiet(since)
    return score


def clear_a_board_in(suite, language, locale):
    """A player of `language` with the screen reader speaking it: the game follows the desktop's language
    (and its locale, where this machine has it), and the first board is taken at the player's own pace and
    cleared by ear, up to the next board's banner. Every word heard from the game is its catalogue's, none
    the English source's, and every utterance came from a voice of that language. The name entry and
    the rest are left to the English case, which hears them already."""
    from screen_reader import ScreenReader, describe
    words, english = Words(language), Words("en")
    suite.store({"Difficulty": "5", "Relaxed": "1", "Sound": "1"})
    env = dict(suite.env, LANGUAGE=language, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    known = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    if locale.replace("UTF-8", "utf8") in known:
        env["LANG"] = locale
    reader = ScreenReader(suite.desktop, language=language)
    game = None
    try:
        began = reader.mark()
        game = suite.desktop.start(["./Brindle2"], os.path.join(suite.build, "medium", "Data"), env)
        reader.wait_heard(words.pattern("MainWindow", "Start a game"), 30, began)
        reader.wait_quiet()
        _hear(reader, ["space"], words.pattern(
            "LevelBanner", "Level %1.%2. Score %3, %n lives. Space starts, Q quits.", "1", "1", "0", n=3), 30)
        clear_board_by_ear(reader, words, 1, 1, 0, ask_status=True)
        heard = reader.heard()
        others = [u for u in heard if u.language != language]
        if others:
            raise Failure("not said by a voice for %r:\n%s" % (language, "\n".join(
                "%r by %r" % (u.text, u.language) for u in others[:10])))
        source = [english.pattern("Board", "Card %1, %2", r"\d+", ""),
                  english.pattern("Board", "Pair of %1. Score %2", ".*", r"\d+"),
                  english.pattern("Banners", "Board cleared. Bonus %1, score %2.", r"\d+", r"\d+"),
                  english.pattern("LevelBanner", "Level %1.%2. Score %3, %n lives. Space starts, Q quits.",
                                  r"\d+", r"\d+", r"\d+", n=3),
                  english.pattern("MainWindow", "Start a game"),
                  english.pattern("Board", "no time limit")]
        said = reader.transcript(began)
        english_heard = [re.search(p, said).group() for p in source if re.search(p, said)]
        if english_heard:
            raise Failure("the game's English source was heard: %s" % english_heard)
        pair = next(u for u in reader.heard(began) if re.search(words.pattern("Board", "Pair of %1. Score %2",
                                                                              ".*", r"\d+"), u.text))
        print("     heard, by voices for %s:\n%s" % (
            ", ".join(sorted({u.language for u in heard})),
            describe([u for u in reader.heard(began) if u.start >= pair.start - 3][:6], pair.start)), flush=True)
    finally:
        if game is not None and game.poll() is None:
            suite.stop(game)
        reader.close()


CASES = [("first-menu-key", first_menu_key), ("english", in_english), ("german", in_another_language)]
