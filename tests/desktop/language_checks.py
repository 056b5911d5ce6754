# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The programs in other languages than English, as a desktop in that language
starts them (suite.speaking): on X11 a board cleared by mouse in Arabic and in
Chinese, each with its banners, the name entry, About and the exit question, and
an installation and its removal in German; on a Wayland desktop the same board
by keys in one of Arabic and Chinese, in turn by the day of the year.

What the checks expect in a language comes from the programs' own catalogues
(catalogue_words.Words) and, for Qt's own buttons, from the Qt catalogue the
programs carry; the art's words from the pieces the build drew for the language
(suite.bitmap). Each window's grab is kept as PART_LANGUAGE_NAME.png."""

import collections
import datetime
import os
import re
import shutil
import subprocess
import xml.etree.ElementTree as ElementTree

from catalogue_words import Words
from desktop_kit import Failure, wait_for
from game_checks import main_window_back, name_entry_readable, play_board
from game_layout import (ABOUT_SIZE, CLEARED_SIZE, IDB_ABOUT, IDB_STATUS_BAR, IDB_TITLE, IDB_WELL_DONE, MAIN_SIZE,
                         NAME_ENTRY_SIZE, inside, px, py)

# The languages the game is played in, and those of them written from the right.
GAME_LANGUAGES = ("ar", "zh_CN")
RIGHT_TO_LEFT = {"ar"}
# What the Unicode bidirectional controls (marks, embeddings, isolates) add to a text read over the bus.
BIDI_CONTROLS = "\u200e\u200f\u061c\u202a\u202b\u202c\u202d\u202e\u2066\u2067\u2068\u2069"


def rotating_language(today=None):
    """The language of the game on a Wayland desktop: Arabic on the even days of the year, Chinese on
    the odd ones. A run plays one, as long as an English game of two boards; runs on two days in a
    row cover both."""
    day = (today or datetime.date.today()).timetuple().tm_yday
    return GAME_LANGUAGES[day % 2]


def game_in(language):
    """On X11: the game in `language` by mouse."""
    def case(suite):
        with suite.speaking(language, "game"):
            play(suite, by_keys=False)
    return case


def installer_in_german(suite):
    """On X11: the installer and uninstaller in German."""
    with suite.speaking("de", "installer"):
        install_and_remove(suite)


def run_rotating(suite, language=None):
    """On a Wayland desktop: the game by keys in `language`, or in the language of the day."""
    if language is None:
        language = rotating_language()
        print("     the game in %s today (day %d of the year: Arabic on even days, Chinese on odd ones)"
              % (language, datetime.date.today().timetuple().tm_yday), flush=True)
    with suite.speaking(language, "game"):
        play(suite, by_keys=True)


# The cases of the part on X11: the game in Arabic and in Chinese, and the installer in German.
CASES = [("game-" + language, game_in(language)) for language in GAME_LANGUAGES] + [
    ("installer-de", installer_in_german)]


# ---------------------------------------------------------------- what is read

def plain(text):
    """A text read over the bus or from a catalogue, without bidirectional controls and with its
    spaces and line breaks as single spaces."""
    return " ".join("".join(c for c in text or "" if c not in BIDI_CONTROLS).split())


def menu_name(text):
    """An item's name as a screen reader reads it: its text without the accelerator's mark."""
    return plain(re.sub(r"&(.)", r"\1", text))


def literal(title):
    """A pattern of a window's title, as the desktops match titles (POSIX extended expressions on X11)."""
    return re.sub(r"([.^$*+?()\[\]{}|\\])", r"\\\1", title)


def matches(read, pattern):
    """Whether a text read over the bus is the catalogue's (Words.pattern), bidirectional controls aside."""
    return re.fullmatch(pattern, plain(read)) is not None


def qt_words(suite, language):
    """Qt's own buttons' words in `language`, as the programs carry them: source -> name as read."""
    tool = shutil.which("lconvert") or "/usr/lib/qt6/bin/lconvert"
    catalogue = os.path.join(suite.build, "medium", "Data", "translations", "qtbase_%s.qm" % language)
    result = subprocess.run([tool, "-i", catalogue, "-of", "ts", "-o", "-"], capture_output=True, text=True)
    if result.returncode != 0:
        raise Failure("Qt's catalogue %s cannot be read: %s" % (catalogue, result.stderr.strip()))
    found = {}
    for context in ElementTree.fromstring(result.stdout).iter("context"):
        if context.findtext("name") == "QPlatformTheme":
            for message in context.iter("message"):
                found[message.findtext("source")] = menu_name(message.findtext("translation") or "")
    return found


def read_window(suite, pid, cut, title=None, text=None, seconds=20):
    """The program's window on the accessibility bus of that title, or with a label that reads as the
    pattern `text`, once it has items; with each item's place on the screen. Its labels whose words
    are cut short are added to `cut`."""
    seen = []

    def found():
        seen[:] = suite.accessible(pid, extents=True)
        for window in seen:
            if window["items"] and (title is None or plain(window["name"]) == plain(title)) and (
                    text is None or text_read(window, text)):
                return window
        return None
    try:
        window = wait_for(found, seconds, "")
    except Failure:
        raise Failure("no window %s on the accessibility bus, but %s" % (
            "titled %r" % title if title else "reading %r" % text,
            [(w["name"], [i["name"] for i in w["items"]][:8]) for w in seen]))
    screen = suite.desktop.screen()
    for name in cut_labels(screen, window):
        cut.append("%r in %r" % (plain(name), plain(window["name"])))
        suite.shot("cut-text-%d" % len(cut), screen)
    return window


def cut_labels(screen, window):
    """The names of the window's labels whose words reach the bottom edge of their box, as words cut
    short there do: the box's last row of pixels holds ink, a colour far from the box's own. A label
    drawn over a picture, with no colour of its own, is left out."""
    cut = []
    for item in window["items"]:
        x, y, width, height = item.get("extents") or (0, 0, 0, 0)
        if item["role"] != "label" or not item["showing"] or width <= 0 or height <= 2 or not plain(item["name"]):
            continue
        box = screen.crop(x, y, width, height)
        pixels = [box.data[i:i + 3] for i in range(0, len(box.data), 3)]
        ground, count = collections.Counter(pixels).most_common(1)[0]
        if count < len(pixels) // 2:
            continue
        last = box.data[(height - 1) * width * 3:]
        ink = sum(1 for i in range(0, len(last), 3) if sum(abs(last[i + c] - ground[c]) for c in range(3)) > 150)
        if ink >= 3:
            cut.append(item["name"])
    return cut


def menu_bar(suite, pid):
    """The main window's menu bar as read over the bus, with each item's place: its items."""
    def found():
        for window in suite.accessible(pid, extents=True):
            items = window["items"]
            for at, item in enumerate(items):
                if item["role"] == "menu bar":
                    menus = []
                    for inner in items[at + 1:]:
                        if inner["depth"] <= item["depth"]:
                            break
                        if inner["depth"] == item["depth"] + 1:
                            menus.append(inner)
                    return menus or None
        return None
    return wait_for(found, 20, "the main window has no menu bar on the accessibility bus")


def click_item(suite, item):
    x, y, width, height = item["extents"]
    suite.desktop.click(x + width // 2, y + height // 2)


def text_read(window, pattern):
    """Whether the window has an item that reads as `pattern`."""
    return any(matches(item["name"], pattern) for item in window["items"])


def buttons(window):
    return sorted(plain(item["name"]) for item in window["items"] if item["role"] == "push button")


# ---------------------------------------------------------------- the game

WELL_DONE = ("Well done!\n\nYou have scored enough points to get on the leader board!\n\nPlease enter your name "
             "in the box below and click OK.")


def play(suite, by_keys):
    """The game in the language spoken: the main window, About and the menus (by mouse), a board taken
    at the player's own pace cleared, the name entry, and the program ended."""
    words = Words(suite.language)
    rtl = suite.language in RIGHT_TO_LEFT
    cut = []
    # At the player's own pace, and an empty leader board: one cleared board earns a place on it.
    suite.store(dict({"Difficulty": "5", "Relaxed": "1"}, **{"Highscore%d" % i: "0" for i in range(1, 6)},
                     **{"Name%d" % i: "" for i in range(1, 6)}))
    game, main, client = suite.start_game(screen_reader=not by_keys)
    try:
        def main_window():
            # Found by its title in the language (suite.start_game); the art down to the leader board's
            # heading, and the start button's words.
            suite.check_on_screen("main-window", client, IDB_TITLE, (0, 0, MAIN_SIZE[0], 240))
            start = (0, 395, MAIN_SIZE[0], MAIN_SIZE[1] - 395)
            shown = suite.words_shown(suite.desktop.screen().crop(*client), IDB_TITLE, start)
            if shown < 0.85:
                raise Failure("the start button shows %.0f%% of its words in %s" % (100 * shown, suite.language))
            if by_keys:
                return
            # The menus, read over the bus, are the catalogue's, in the order the language reads.
            items = menu_bar(suite, game.pid)
            expected = [menu_name(words.text("Menu", t)) for t in ("Difficulty", "&Options", "&Help", "&Exit")]
            if [plain(i["name"]) for i in items] != expected:
                raise Failure("the menu bar reads %s, not %s" % ([i["name"] for i in items], expected))
            first, last = items[0]["extents"], items[-1]["extents"]
            if rtl and not first[0] >= last[0] + last[2]:
                raise Failure("the menu bar does not read from the right: %r at %s, %r at %s"
                              % (items[0]["name"], first, items[-1]["name"], last))
            if not rtl and not first[0] + first[2] <= last[0]:
                raise Failure("the menu bar does not read from the left: %r at %s, %r at %s"
                              % (items[0]["name"], first, items[-1]["name"], last))
        suite.check("%s: main window, its title and art%s" % (
            suite.language, "" if by_keys else ", and its menus" + (" from the right" if rtl else "")), main_window)

        if not by_keys:
            def about():
                # Help, then About, by mouse where the bus places them.
                help_menu = [i for i in menu_bar(suite, game.pid) if plain(i["name"]) == menu_name(
                    words.text("Menu", "&Help"))][0]
                click_item(suite, help_menu)
                name = menu_name(words.text("Menu", "About..."))

                def about_item():
                    for window in suite.accessible(game.pid, extents=True):
                        for item in window["items"]:
                            if plain(item["name"]) == name and item["showing"] and (item["extents"] or [0] * 4)[2] > 0:
                                return item
                    return None
                item = wait_for(about_item, 15, "the Help menu did not open with %r in it" % name)
                suite.shot("help-menu", suite.desktop.screen())
                click_item(suite, item)
                title = words.text("About", "About Brindle")
                window, _ = suite.find_named("^%s$" % literal(title), 20)
                _, geometry = suite.find_window(game.pid, ABOUT_SIZE)
                suite.check_on_screen("about", geometry, IDB_ABOUT, (0, 0, ABOUT_SIZE[0], py(132)))
                read = read_window(suite, game.pid, cut, title=title)
                for text in (words.pattern("About", "Brindle Version %1", r"\S+"),
                             words.pattern("About", "A picture-memory game for your desktop.")):
                    if not text_read(read, text):
                        raise Failure("About does not read %r: %s" % (text, [i["name"] for i in read["items"]]))
                suite.desktop.keys("Escape")
                wait_for(lambda: not suite.desktop.geometry(window), 15, "About did not close")
            suite.check("%s: About, from the Help menu, titled and drawn in the language" % suite.language, about)

        def board():
            if by_keys:
                place = suite.start_game_by_keys(game, main, client)
            else:
                suite.click_new_game(client)
                place = suite.board(game)
            if by_keys:
                suite.level_banner(place)
                suite.desktop.keys("space")
            else:
                suite.start_board(place)

            def in_play():
                screen = suite.desktop.screen()
                suite.shot("board", screen)
                status = screen.crop(place[0], place[1] + 376, 620, 65)
                shown = suite.words_shown(status, IDB_STATUS_BAR, (0, 0, 620, 65))
                if shown < 0.85:
                    raise Failure("the status bar shows %.0f%% of its words in %s" % (100 * shown, suite.language))
            play_board(suite, place, by_keys, in_play)
            suite.banner("cleared", place, CLEARED_SIZE, IDB_WELL_DONE, seconds=10)
            # The next board's banner, then Q: the score earns a place on the leader board.
            place = suite.board(game, 30)
            suite.level_banner(place, 30)
            before = suite.desktop.screen()
            suite.desktop.keys("q")
            entry = inside(place, NAME_ENTRY_SIZE)
            suite.check_on_screen("name-entry", entry, before=before, seconds=20)
            name_entry_readable(suite, entry)
            if not by_keys:
                # The name entry lies inside the board's window.
                window = read_window(suite, game.pid, cut, text=words.pattern("NameEntry", WELL_DONE))
                expected = {menu_name(words.text("NameEntry", "OK"))}
                if not expected <= set(buttons(window)):
                    raise Failure("the name entry's buttons read %s, not %s" % (buttons(window), expected))
                suite.desktop.click(entry[0] + px(15 + 90), entry[1] + py(47 + 7))
            suite.desktop.keys("ctrl+a")
            suite.desktop.type("Tester")
            suite.desktop.keys("Return")
            main_window_back(suite, client, game)
            if suite.stored("Name1") != "Tester":
                raise Failure("the leader board holds %r in place 1" % suite.stored("Name1"))
        suite.check("%s: a board cleared by %s: level banner, the board in play, cleared banner, name entry"
                   % (suite.language, "keys" if by_keys else "mouse"), board)

        def leave():
            if by_keys:
                suite.desktop.keys("Escape")
                suite.ended(game, "Escape on the main window")
                return
            before = suite.desktop.screen()
            exit_item = [i for i in menu_bar(suite, game.pid) if plain(i["name"]) == menu_name(
                words.text("Menu", "&Exit"))][0]
            click_item(suite, exit_item)
            title = words.text("MainWindow", "Exit", "the caption of the question whether to quit")
            _, box = suite.find_named("^%s$" % literal(title), 20)
            suite.check_on_screen("exit-question", box, before=before)
            window = read_window(suite, game.pid, cut, title=title)
            if not text_read(window, re.escape(plain(words.text("MainWindow", "Do you want to quit ?")))):
                raise Failure("the question reads %s" % [i["name"] for i in window["items"]])
            qt = qt_words(suite, suite.language)
            if buttons(window) != sorted([qt["&Yes"], qt["&No"]]):
                raise Failure("the question's buttons read %s, not Qt's %s and %s"
                              % (buttons(window), qt["&Yes"], qt["&No"]))
            suite.desktop.keys("Return")  # Yes
            suite.ended(game, "Exit, then Yes")
        suite.check("%s: %s" % (suite.language, "Escape ends the program cleanly" if by_keys else
                               "the exit question in the language; Yes ends the program cleanly"), leave)
    finally:
        suite.stop(game)
    if not by_keys:
        suite.check("%s: no text cut short in the game's windows read" % suite.language, lambda: whole(cut))


def whole(cut):
    if cut:
        raise Failure("words cut short at the bottom of their box: %s" % "; ".join(cut))


# ---------------------------------------------------------------- the installer

def install_and_remove(suite):
    """The installer into Home and the uninstaller after it, in the language spoken."""
    words = Words(suite.language)
    qt = qt_words(suite, suite.language)
    cut = []
    env = dict(suite.env, QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    folder = os.path.join(suite.env["HOME"], "Brindle 2")
    entry = os.path.join(suite.env["XDG_DATA_HOME"], "applications", "Brindle 2", "Brindle2.desktop")
    before = suite.desktop.screen()
    installer = suite.desktop.start(["./BrindleInstall"], os.path.join(suite.build, "medium"), env)
    uninstaller = None
    try:
        def install():
            title = words.text("Installer", "Brindle 2 (by the Brindle authors) - Installer")
            _, geometry = suite.find_named("^%s$" % literal(title), 20)
            suite.check_on_screen("installer", geometry, before=before)
            window = read_window(suite, installer.pid, cut, title=title)
            expected = sorted(menu_name(words.text("Installer", t, "button"))
                              for t in ("INSTALL", "Exit", "Create Directory"))
            if buttons(window) != expected:
                raise Failure("the installer's buttons read %s, not %s" % (buttons(window), expected))
            x, y = geometry[0], geometry[1]
            suite.desktop.click(x + px(7) + 40, y + py(7) + 10)  # "My Computer"
            suite.desktop.keys("Right", "Right", "Down", "Down")  # File System, then Home
            shown = suite.desktop.screen()
            suite.desktop.click(x + px(48 + 87), y + py(153 + 7))  # INSTALL
            _, box = suite.find_named("^BrindleInstall$", 60)
            suite.check_on_screen("thanks", box, before=shown)
            window = read_window(suite, installer.pid, cut, title="BrindleInstall")
            thanks = ("Thank you for installing 'Brindle'.\n\nGoto Start menu -> Brindle 2 -> Brindle2 to start "
                      "playing !")
            if not text_read(window, re.escape(plain(words.text("Installer", thanks)))):
                raise Failure("the thank-you box reads %s" % [i["name"] for i in window["items"]])
            if buttons(window) != [qt["OK"]]:
                raise Failure("the thank-you box's button reads %s, not Qt's %r" % (buttons(window), qt["OK"]))
            suite.desktop.keys("Return")
            try:
                status = installer.wait(30)
            except subprocess.TimeoutExpired:
                raise Failure("the installer did not end after its thank-you box")
            if status != 1:
                raise Failure("the installer ended with status %d" % status)
            if not os.path.exists(os.path.join(folder, "Brindle2")):
                raise Failure("nothing was installed in %s" % folder)
            # The menu shows the entry in the desktop's language.
            from gi.repository import GLib
            keys = GLib.KeyFile()
            keys.load_from_file(entry, GLib.KeyFileFlags.KEEP_TRANSLATIONS)
            read = {"Name": keys.get_locale_string("Desktop Entry", "Name", suite.language),
                    "Comment": keys.get_locale_string("Desktop Entry", "Comment", suite.language),
                    "the uninstall action's Name": keys.get_locale_string("Desktop Action Uninstall", "Name",
                                                                          suite.language)}
            wanted = {"Name": "Brindle 2", "Comment": words.text("MainWindow", "Brindle - The memory game"),
                      "the uninstall action's Name": words.text("MenuEntry", "Uninstall")}
            if read != wanted:
                raise Failure("the menu entry reads %s in %s, not %s" % (read, suite.language, wanted))
        suite.check("%s: the installer's window, buttons, thank-you box and menu entry; the game installed"
                   % suite.language, install)

        def remove():
            nonlocal uninstaller
            if not os.path.exists(os.path.join(folder, "Brindle2")):
                raise Failure("no installation to remove")
            title = words.text("Uninstaller", "Uninstall Brindle 2", "the title of every message")
            messages = [
                # The folder as a person writes it: one slash where the stored path has two.
                ("uninstaller-question", words.pattern("Uninstaller", "Do you want to remove 'Brindle 2' from \"%1\"?",
                                                       "\u2068?%s/\u2069?" % re.escape(folder)),
                 [qt["&Yes"], qt["&No"]]),
                ("uninstaller-leader-board", words.pattern(
                    "Uninstaller", "Do you want to keep the leader board?\n\nIts scores and names come back when "
                                   "'Brindle 2' is installed again."), [qt["&Yes"], qt["&No"]]),
                ("uninstaller-removed", words.pattern("Uninstaller", "'Brindle 2' has been removed."), [qt["OK"]]),
            ]
            # Each message shows where the last one was: each is judged against the screen before the first.
            before = suite.desktop.screen()
            uninstaller = suite.desktop.start(["./UninstallBR2"], folder, env)
            seen = []
            for name, text, answers in messages:
                box = wait_for(lambda: [w for w in suite.desktop.named("^%s$" % literal(title)) if w not in seen]
                               or None, 30, "no message %s" % name)[0]
                seen.append(box)
                suite.check_on_screen(name, suite.desktop.geometry(box), before=before)
                window = read_window(suite, uninstaller.pid, cut, title=title)
                if not text_read(window, text):
                    raise Failure("the %s reads %s" % (name, [i["name"] for i in window["items"]]))
                if buttons(window) != sorted(answers):
                    raise Failure("the %s's buttons read %s, not Qt's %s" % (name, buttons(window), answers))
                suite.desktop.keys("Return")  # Yes; Yes, keep it; OK
                wait_for(lambda: not suite.desktop.geometry(box), 15, "the %s did not close" % name)
            try:
                uninstaller.wait(30)
            except subprocess.TimeoutExpired:
                raise Failure("the uninstaller did not end after its report")
            message = suite.judge_exit(uninstaller, 0)
            if message:
                raise Failure(message)
            left = [path for path in (folder, entry) if os.path.lexists(path)]
            if left:
                raise Failure("the uninstaller left %s" % left)
        suite.check("%s: the uninstaller's questions and report, and the game removed" % suite.language, remove)
        suite.check("%s: no text cut short in the installer's and uninstaller's windows read" % suite.language,
                   lambda: whole(cut))
    finally:
        for program in (installer, uninstaller):
            if program is not None and program.poll() is None:
                suite.stop(program)
        shutil.rmtree(folder, ignore_errors=True)
