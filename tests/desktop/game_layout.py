# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the programs look like on screen: their windows' sizes and titles, the
board's card slots, the focus ring's colour and the numbers of the art drawn in
their windows (art/bitmaps/NUMBER.bmp in a build)."""

MAIN_TITLE = "Brindle - The memory game"


# Dialog units to pixels, as the programs lay out their windows.
def px(units):
    return units * 3 // 2


def py(units):
    return units * 13 // 8


MAIN_SIZE = (px(414), py(271))          # client area, below the menu bar
BOARD_SIZE = (px(415), py(272))
LEVEL_SIZE = (px(132), py(61))
CLEARED_SIZE = (px(177), py(30))         # "WELL DONE!" and "BAD LUCK!"
GAME_OVER_SIZE = (px(215), py(55))
COMPLETED_SIZE = (px(333), py(166))
NAME_ENTRY_SIZE = (px(218), py(88))
ABOUT_SIZE = (px(247), py(196))
NEW_FOLDER_SIZE = (px(186), py(70))
CARD = 125


# The board's twelve slots, four by three, right of its side bar.
def slot_x(slot):
    return 60 + CARD * (slot % 4)


def slot_y(slot):
    return CARD * (slot // 4)


# The slots at the board's corners, which no banner over its middle covers.
CORNERS = (0, 3, 8, 11)


def inside(board, size):
    """The place of a window drawn centred over the board, inside it."""
    bx, by, width, height = board
    return (bx + (width - size[0]) // 2, by + (height - size[1]) // 2, size[0], size[1])


RING = (255, 210, 50)  # the focus ring's band

IDB_TITLE, IDB_BAD_LUCK, IDB_WELL_DONE, IDB_GAME_OVER = 129, 181, 182, 187
IDB_LEVEL_BANNER, IDB_ABOUT, IDB_COMPLETED = 310, 321, 323
IDB_CARD_BACK, IDB_SIDE_BAR, IDB_STATUS_BAR = 140, 142, 145
