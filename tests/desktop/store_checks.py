# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The store held by another process: the game starts promptly all the same."""

import sqlite3
import time

from desktop_kit import Failure, wait_for


def run(suite):
    def prompt_start():
        holder = sqlite3.connect(suite.env["BRINDLE_REGISTRY"], isolation_level=None)
        holder.execute("BEGIN EXCLUSIVE")
        try:
            started = time.monotonic()
            game, main, client = suite.start_game()
            try:
                wait_for(lambda: suite.main_window_picture_shown(client), 10, "the main window was not painted")
                elapsed = time.monotonic() - started
                print("     main window painted %.2f s after start with the store held" % elapsed, flush=True)
                if elapsed > 2.0:
                    raise Failure("the main window took %.2f s with the store held" % elapsed)
            finally:
                suite.stop(game)
        finally:
            holder.execute("ROLLBACK")
            holder.close()
    suite.case("game starts promptly while another process holds the store", prompt_start)
