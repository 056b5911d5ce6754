#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Prints what a screen reader finds in one program's windows, read over the
desktop's accessibility bus: one JSON list of windows, each with its items in
the order a screen reader reaches them (depth first), with role, name, states
and depth; with --extents, each item's place on the screen too ([x, y, width,
height], as X11 programs know it; null for an item without one). Run in the desktop's environment (DISPLAY,
DBUS_SESSION_BUS_ADDRESS).

Usage: accessible_tree.py [--extents] PROCESS_ID
"""

import json
import sys

import pyatspi


def items(accessible, depth, out, extents=False):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        states = child.getState()
        try:
            value = child.queryValue()
            value = {"current": value.currentValue, "maximum": value.maximumValue}
        except NotImplementedError:
            value = None
        out.append({
            "depth": depth,
            "role": child.getRoleName(),
            "name": child.name,
            "showing": states.contains(pyatspi.STATE_SHOWING),
            "focused": states.contains(pyatspi.STATE_FOCUSED),
            "checked": states.contains(pyatspi.STATE_CHECKED),
            "value": value,
        })
        if extents:
            try:
                place = child.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
                out[-1]["extents"] = [place.x, place.y, place.width, place.height]
            except NotImplementedError:  # an item with no place of its own, as a tree's cells
                out[-1]["extents"] = None
        items(child, depth + 1, out, extents)


def main():
    extents = "--extents" in sys.argv[1:]
    pid = int([argument for argument in sys.argv[1:] if argument != "--extents"][0])
    windows = []
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or app.get_process_id() != pid:
            continue
        for index in range(app.childCount):
            window = app.getChildAtIndex(index)
            if window is None:
                continue
            found = []
            items(window, 0, found, extents)
            windows.append({"name": window.name, "role": window.getRoleName(),
                            "active": window.getState().contains(pyatspi.STATE_ACTIVE), "items": found})
    json.dump(windows, sys.stdout)


if __name__ == "__main__":
    main()
