# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game in the pseudo language en_XA on the real desktop: the window manager shows its
marked title, and every name a screen reader reads over the accessibility bus carries the
marks ⟦ ⟧, so that no text escapes the catalogues. The build makes the pseudo catalogues in
translations/pseudo; the programs read them only where BRINDLE_PSEUDO_CATALOGUES points."""

import os
import time

from desktop_kit import wait_for
from suite_kit import Failure

# The Language menu names each language as its own readers write it, in every language.
OWN_NAMES = {"English", "Deutsch", "Español", "Français", "Italiano", "Polski", "Português (Brasil)", "Русский",
             "العربية", "中文 (简体)"}


def marked(text):
    text = text.strip().strip("\u200e\u200f\u2066\u2067\u2068\u2069\u202a\u202b\u202c\u202d\u202e")
    return text.startswith("⟦") and text.endswith("⟧")


def unmarked(windows):
    found = []
    for window in windows:
        for item in [{"name": window["name"], "role": window["role"]}] + window["items"]:
            name = item["name"] or ""
            if any(c.isalpha() for c in name) and name not in OWN_NAMES and not marked(name):
                found.append("%s %r" % (item["role"], name))
    return found


def run(suite):
    def game_in_pseudo_language():
        env = dict(suite.env, LANGUAGE="en_XA", QT_ACCESSIBILITY="1", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   BRINDLE_PSEUDO_CATALOGUES=os.path.join(suite.build, "translations", "pseudo"))
        game = suite.desktop.start(["./Brindle2"], os.path.join(suite.build, "medium", "Data"), env)
        try:
            window, geometry = suite.find_named("^⟦.*⟧$", 20)
            time.sleep(1)  # the bus learns of the window's items as it shows them
            suite.shot("pseudo-main-window", suite.desktop.screen())
            read = []
            wait_for(lambda: read.append(suite.accessible(game.pid)) or len(read[-1]) > 0 and
                     len(read[-1][0]["items"]) > 5, 20, "the main window is not on the accessibility bus")
            names = [item["name"] for window in read[-1] for item in window["items"]]
            if not any(marked(name) for name in names):
                raise Failure("no name on the bus carries the marks: %s" % names[:10])
            escaped = unmarked(read[-1])
            if escaped:
                raise Failure("names read without the marks: %s" % "; ".join(escaped[:12]))
        finally:
            suite.stop(game)

    suite.check("the game in a pseudo language: every name on the bus is marked", game_in_pseudo_language)
