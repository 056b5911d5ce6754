# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the programs look like on screen: their windows' sizes and titles, the
board's card slots, the focus ring's colour and the numbers of the art drawn in
their windows (art/bitmaps/NUMBER.bmp in a build).

The build writes them from the programs' own constants to
tests/desktop/layout.json (desktop_layout.cpp); load(BUILD) reads that file
and must come before any `from game_layout import NAME`.
"""

import json
import os


def layout_file(build):
    return os.path.join(build, "tests", "desktop", "layout.json")


def load(build):
    """The names below, from the build's layout.json."""
    global MAIN_TITLE, MAIN_SIZE, BOARD_SIZE, LEVEL_SIZE, CLEARED_SIZE, GAME_OVER_SIZE, COMPLETED_SIZE
    global NAME_ENTRY_SIZE, ABOUT_SIZE, NEW_FOLDER_SIZE, CARD, SLOTS, CORNERS, RING, _UNITS
    global IDB_TITLE, IDB_BAD_LUCK, IDB_WELL_DONE, IDB_GAME_OVER, IDB_LEVEL_BANNER, IDB_ABOUT, IDB_COMPLETED
    global IDB_CARD_BACK, IDB_SIDE_BAR, IDB_STATUS_BAR
    with open(layout_file(build)) as text:
        layout = json.load(text)
    _UNITS = (layout["dialog_units_x"], layout["dialog_units_y"])
    MAIN_TITLE = layout["main_title"]
    sizes = {name: tuple(size) for name, size in layout["windows"].items()}
    MAIN_SIZE = sizes["main"]  # client area, below the menu bar
    BOARD_SIZE = sizes["board"]
    LEVEL_SIZE = sizes["level"]
    CLEARED_SIZE = sizes["cleared"]  # "WELL DONE!" and "BAD LUCK!"
    GAME_OVER_SIZE = sizes["game_over"]
    COMPLETED_SIZE = sizes["completed"]
    NAME_ENTRY_SIZE = sizes["name_entry"]
    ABOUT_SIZE = sizes["about"]
    NEW_FOLDER_SIZE = sizes["new_folder"]
    CARD = layout["card"]
    # The board's twelve slots, four by three, right of its side bar.
    SLOTS = [tuple(place) for place in layout["slots"]]
    # The slots at the board's corners, which no banner over its middle covers.
    xs, ys = [x for x, _ in SLOTS], [y for _, y in SLOTS]
    CORNERS = tuple(slot for slot, (x, y) in enumerate(SLOTS)
                    if x in (min(xs), max(xs)) and y in (min(ys), max(ys)))
    RING = tuple(layout["ring"])  # the focus ring's band
    bitmaps = layout["bitmaps"]
    (IDB_TITLE, IDB_BAD_LUCK, IDB_WELL_DONE, IDB_GAME_OVER, IDB_LEVEL_BANNER, IDB_ABOUT, IDB_COMPLETED, IDB_CARD_BACK,
     IDB_SIDE_BAR, IDB_STATUS_BAR) = (bitmaps[name] for name in (
         "IDB_TITLE", "IDB_BAD_LUCK", "IDB_WELL_DONE", "IDB_GAME_OVER", "IDB_LEVEL_BANNER", "IDB_ABOUT",
         "IDB_COMPLETED", "IDB_CARD_BACK", "IDB_SIDE_BAR", "IDB_STATUS_BAR"))


# Dialog units to pixels, as the programs lay out their windows.
def _pixels(axis, units):
    if not 0 <= units < len(_UNITS[axis]):
        raise ValueError("%d dialog units lie outside the build's layout" % units)
    return _UNITS[axis][units]


def px(units):
    return _pixels(0, units)


def py(units):
    return _pixels(1, units)


def slot_x(slot):
    return SLOTS[slot][0]


def slot_y(slot):
    return SLOTS[slot][1]


def inside(board, size):
    """The place of a window drawn centred over the board, inside it."""
    bx, by, width, height = board
    return (bx + (width - size[0]) // 2, by + (height - size[1]) // 2, size[0], size[1])
