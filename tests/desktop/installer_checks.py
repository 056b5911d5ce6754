# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The installer and uninstaller: each box above its window, an installation
killed in its copy and taken away, a folder that links elsewhere refused, and a
list of installed files that is a FIFO."""

import os
import shutil
import subprocess
import time

from desktop_kit import Failure, wait_for
from game_layout import NEW_FOLDER_SIZE, px, py

# What "*" on the folder tree may add to the installer's answer to the next key, at most, in seconds.
STAR_COSTS_AT_MOST = 3.0


def installer_window(suite):
    """The installer's window and its boxes, a folder that links elsewhere refused, and the game installed."""
    before = suite.desktop.screen()
    installer = suite.desktop.start(["./BrindleInstall"], os.path.join(suite.build, "medium"), suite.env)
    try:
        main, geometry = suite.find_named(" - Installer$", 20)
        suite.check("installer window", lambda: suite.check_on_screen("installer", geometry, before=before))
        x, y = geometry[0], geometry[1]

        def quit_question_after(key):
            """Presses `key` on the tree, then Escape: the seconds until the question shows, what the
            installer showed after the key, and the question's window and place."""
            pressed = time.monotonic()
            suite.desktop.keys(key)
            shown = suite.desktop.screen()
            suite.desktop.keys("Escape")
            window, box = suite.find_named("^Quit$", 30)
            return time.monotonic() - pressed, shown, window, box

        def close_question(window):
            suite.desktop.keys("Escape")  # No
            wait_for(lambda: not suite.desktop.geometry(window), 15, "the question did not close")

        def star_key():
            # "*" opens one level, as "+" does, and never walks the whole file system: the installer
            # answers the next key about as soon as after a key that opens nothing. Judged against that on
            # the same machine, not against a time a fast machine needs.
            suite.desktop.click(x + px(7) + 40, y + py(7) + 10)  # "My Computer"
            plain, _, window, _ = quit_question_after("Home")
            close_question(window)
            answered, tree_open, window, box = quit_question_after("asterisk")
            print("     the installer answered %.2f s after \"*\", %.2f s after a key that opens nothing"
                  % (answered, plain), flush=True)
            # Before: the installer with the tree as "*" left it.
            suite.check_on_screen("installer-quit-question", box, before=tree_open)
            if answered - plain > STAR_COSTS_AT_MOST:
                raise Failure("the installer took %.2f s to answer after \"*\", %.2f s after a key that opens "
                              "nothing" % (answered, plain))
            close_question(window)
        suite.check("\"*\" leaves the installer answering; its question above it", star_key)

        def new_folder():
            # "My Computer" is open: File System, then Home.
            suite.desktop.click(x + px(7) + 40, y + py(7) + 10)
            suite.desktop.keys("Right", "Down", "Down")
            before = suite.desktop.screen()
            suite.desktop.click(x + px(81 + 54), y + py(136 + 7))  # "Create Directory"
            window, box = suite.find_window(installer.pid, NEW_FOLDER_SIZE)
            suite.check_on_screen("installer-new-folder", box, before=before)
            suite.desktop.keys("Escape")
            wait_for(lambda: not suite.desktop.geometry(window), 15, "the new-folder dialog did not close")
        suite.check("create-directory dialog above the installer", new_folder)

        def linked_folder():
            # Someone else's folder, and "Brindle 2" in Home a link to it before the player installs there.
            theirs = os.path.join(suite.work, "theirs")
            os.makedirs(theirs)
            with open(os.path.join(theirs, "Brindle2"), "w") as mine:
                mine.write("theirs")
            link = os.path.join(suite.env["HOME"], "Brindle 2")
            os.symlink(theirs, link)
            try:
                before = suite.desktop.screen()
                suite.desktop.click(x + px(48 + 87), y + py(153 + 7))  # INSTALL, into Home
                window, box = suite.find_named("^BrindleInstall$", 30)
                suite.check_on_screen("installer-refuses-link", box, before=before)
                suite.desktop.keys("Return")
                wait_for(lambda: not suite.desktop.geometry(window), 15, "the refusal did not close")
                with open(os.path.join(theirs, "Brindle2")) as mine:
                    if os.listdir(theirs) != ["Brindle2"] or mine.read() != "theirs":
                        raise Failure("the installer wrote through the link: %s" % os.listdir(theirs))
                if suite.stored("Path") is not None or installer.poll() is not None:
                    raise Failure("the installation through the link was not refused")
            finally:
                os.unlink(link)
        suite.check("a \"Brindle 2\" that links elsewhere is refused, and nothing written through it",
                   linked_folder)

        def install():
            before = suite.desktop.screen()
            suite.desktop.click(x + px(48 + 87), y + py(153 + 7))  # INSTALL, into Home
            window, box = suite.find_named("^BrindleInstall$", 60)
            suite.check_on_screen("installer-thanks", box, before=before)
            suite.desktop.keys("Return")
            status = installer.wait(30)
            if status != 1:
                raise Failure("the installer ended with status %d" % status)
            installed = os.path.join(suite.env["HOME"], "Brindle 2", "Brindle2")
            if not os.path.exists(installed):
                raise Failure("nothing was installed at %s" % installed)
        suite.check("thank-you box above the installer, and the game installed", install)
    finally:
        if installer.poll() is None:
            suite.stop(installer)
        else:
            suite.judge_exit(installer, 1)  # the installer's status after a finished installation


def click_install_into_home(suite, geometry):
    """On the installer's window at `geometry`, fresh from its start: Home in the folder tree, then INSTALL."""
    x, y = geometry[0], geometry[1]
    suite.desktop.click(x + px(7) + 40, y + py(7) + 10)  # "My Computer"
    suite.desktop.keys("Right", "Right", "Down", "Down")  # File System, then Home
    suite.desktop.click(x + px(48 + 87), y + py(153 + 7))  # INSTALL


def copy_of_medium(suite):
    """A copy of the build's medium in the case's work folder. Run from it, the installer's folder tree
    lists the same drives wherever the build lies."""
    medium = os.path.join(suite.work, "medium")
    shutil.copytree(os.path.join(suite.build, "medium"), medium, symlinks=True)
    return medium


def install_for_the_case(suite):
    """The game installed into Home, as a case about an installation needs it; Failure when the installer
    does not finish."""
    medium = copy_of_medium(suite)
    suite.give(medium)
    installer = suite.desktop.start(["./BrindleInstall"], medium, suite.env)
    try:
        click_install_into_home(suite, suite.find_named(" - Installer$", 20)[1])
        suite.find_named("^BrindleInstall$", 60)  # the thank-you box
        suite.desktop.keys("Return")
        try:
            installer.wait(30)
        except subprocess.TimeoutExpired:
            raise Failure("the installer did not end after its thank-you box")
    finally:
        if installer.poll() is None:
            suite.stop(installer)
        else:
            suite.judge_exit(installer, 1)


def killed_installation(suite):
    """An installation killed during its copy: the real uninstaller finds it and takes it all away."""
    medium = copy_of_medium(suite)
    # A large file keeps the copy busy long enough to be caught in the middle of it.
    with open(os.path.join(medium, "Data", "large.bin"), "wb") as large:
        large.truncate(1 << 30)
    suite.give(medium)
    folder = os.path.join(suite.env["HOME"], "Brindle 2")

    def large_file_part_way():
        """The copy has begun the large file, under its own name, and not finished it."""
        try:
            return os.lstat(os.path.join(folder, "large.bin")).st_size < 1 << 30
        except FileNotFoundError:
            return False

    installer = suite.desktop.start(["./BrindleInstall"], medium, suite.env)
    uninstaller = None
    try:
        def killed():
            nonlocal uninstaller
            click_install_into_home(suite, suite.find_named(" - Installer$", 20)[1])
            wait_for(large_file_part_way, 30, "the copy never started the large file")
            installer.kill()
            installer.wait(30)
            if os.path.normpath(suite.stored("Path") or "") != folder:
                raise Failure("the store does not name the killed installation: %r" % suite.stored("Path"))
            before = suite.desktop.screen()
            uninstaller = suite.desktop.start(["./UninstallBR2"], os.path.join(medium, "Data"), suite.env)
            window, box = suite.find_named("^Uninstall Brindle 2$", 30)
            suite.check_on_screen("uninstaller-killed-installation", box, before=before)
            suite.desktop.keys("Return")  # Yes, remove it
            window = wait_for(lambda: [w for w in suite.desktop.named("^Uninstall Brindle 2$")
                                       if w != window] or None, 30, "no question about the leader board")[0]
            suite.desktop.keys("Return")  # Yes, keep the leader board
            window = wait_for(lambda: [w for w in suite.desktop.named("^Uninstall Brindle 2$")
                                       if w != window] or None, 30, "no report")[0]
            suite.desktop.keys("Return")
            uninstaller.wait(30)
            message = suite.judge_exit(uninstaller, 0)
            if message:
                raise Failure(message)
            if os.path.lexists(folder):
                raise Failure("the uninstaller left %s: %s" % (folder, os.listdir(folder)))
            if suite.stored("Path") is not None:
                raise Failure("the uninstaller left the store naming the installation")
        suite.check("an installation killed during its copy is found and taken away by the uninstaller", killed)
    finally:
        for program in (installer, uninstaller):
            if program is not None and program.poll() is None:
                suite.stop(program)
        shutil.rmtree(medium, ignore_errors=True)
        shutil.rmtree(folder, ignore_errors=True)


def uninstaller_on_fifo(suite):
    """The list of installed files of an installation of the case's own replaced by a FIFO: the uninstaller
    says so at once and removes nothing."""
    name = "a list of installed files that is a FIFO: the uninstaller says so and removes nothing"
    folder = os.path.join(suite.env["HOME"], "Brindle 2")
    manifest = os.path.join(folder, "UninstallBR2.manifest")
    try:
        install_for_the_case(suite)
    except Failure as failure:
        suite.skip(name, "no installation to take the list from: %s" % failure, setup_should_allow=True)
        return
    if not os.path.exists(manifest):
        suite.skip(name, "the installation left no list of installed files", setup_should_allow=True)
        return
    with open(manifest, "rb") as kept:
        listed = kept.read()
    os.unlink(manifest)
    os.mkfifo(manifest)
    uninstaller = None
    try:
        def fifo():
            nonlocal uninstaller
            before = suite.desktop.screen()
            started = time.monotonic()
            uninstaller = suite.desktop.start(["./UninstallBR2"], folder, suite.env)
            window, box = suite.find_named("^Uninstall Brindle 2$", 30)
            print("     the uninstaller answered %.2f s after its start" % (time.monotonic() - started), flush=True)
            suite.check_on_screen("uninstaller-fifo", box, before=before)
            suite.desktop.keys("Return")
            try:
                uninstaller.wait(30)
            except subprocess.TimeoutExpired:
                raise Failure("the uninstaller did not end after its message")
            message = suite.judge_exit(uninstaller, 1)
            if message:
                raise Failure(message)
            if not os.path.exists(os.path.join(folder, "Brindle2")):
                raise Failure("the uninstaller removed the game with no list to go by")
        suite.check(name, fifo)
    finally:
        if uninstaller is not None and uninstaller.poll() is None:
            suite.stop(uninstaller)
        os.unlink(manifest)
        with open(manifest, "wb") as restored:
            restored.write(listed)


CASES = [("killed-copy", killed_installation), ("window-and-install", installer_window),
         ("fifo-list", uninstaller_on_fifo)]
