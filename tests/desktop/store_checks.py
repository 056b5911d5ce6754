# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The store held by another process: the game starts promptly all the same."""

import sqlite3
import time

from desktop_kit import Failure, wait_for


# What a held store may add to the start at most. The game waits a bounded 0.4 s for it; a start that
# waited on the store itself would take seconds more. Judged against a start with the store free on the
# same machine at the same moment, not against a time a fast machine needs.
HELD_STORE_COSTS_AT_MOST = 3.0


def run(suite):
    def painted_after_start():
        """Seconds from the game's start to its main window's picture on screen."""
        started = time.monotonic()
        game, main, client = suite.start_game()
        try:
            wait_for(lambda: suite.main_window_picture_shown(client), 30, "the main window was not painted")
            return time.monotonic() - started
        finally:
            suite.stop(game)

    def prompt_start():
        free = painted_after_start()
        holder = sqlite3.connect(suite.env["BRINDLE_REGISTRY"], isolation_level=None)
        holder.execute("BEGIN EXCLUSIVE")
        try:
            held = painted_after_start()
        finally:
            holder.execute("ROLLBACK")
            holder.close()
        print("     main window painted %.2f s after start with the store held, %.2f s with it free" % (held, free),
              flush=True)
        if held - free > HELD_STORE_COSTS_AT_MOST:
            raise Failure("the main window took %.2f s with the store held, %.2f s with it free" % (held, free))
    suite.check("game starts promptly while another process holds the store", prompt_start)
