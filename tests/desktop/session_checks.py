# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The end of the session while a board plays its sounds."""

def run(suite):
    """The end of the session while a board plays its sounds: the program ends with status 0."""
    suite.store({"Difficulty": "5", "Relaxed": "0"})
    game, main, client = suite.start_game()
    try:
        def session_end():
            suite.click_new_game(client)
            board = suite.board(game)
            suite.start_board(board)
            suite.cards_down(board)
            game.terminate()
            suite.ended(game, "the end of the session")
        suite.check("the end of the session ends the program cleanly", session_end)
    finally:
        suite.stop(game)
