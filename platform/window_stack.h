// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's open windows, one above another: which window owns a new one,
// which runs inside another, and which is innermost. Used inside the layer only.

#include <vector>

#include <QWidget>

class QDialog;

namespace platform {

class Dialog;
class DialogWindow;

// The dialogs' windows that exist, in the order they were made.
std::vector<DialogWindow*>& OpenWindows();
// The window that owns a new dialog or message box, so that every window
// manager keeps it above its owner: the requested owner's window while it
// runs, else the innermost running window that is on screen and not
// minimised (the one that opened it); null when there is none.
QWidget* OwnerWindow(Dialog* requested);
// A window owned by one that stays on top stays on top too, or the window
// manager would put it under its owner.
Qt::WindowFlags InheritedLayer(const QWidget* owner);
// The window a new modal window owned by `owner` runs inside, as a part of
// it, or null when it gets a window of its own. What opens over a window
// without a frame (the board and its banners) is drawn inside it: no window
// manager or compositor can then put it under that window, send it elsewhere
// or give the keys to the window below while it is open.
QWidget* EmbeddingHost(QWidget* owner);
// Runs `dialog` modally inside `host`, centred over it, with the keys, while
// the host takes no input; `frame` draws a line around it for a dialog that
// has no frame of its own. The host's focus comes back after.
int RunInside(QDialog& dialog, QWidget* host, bool frame);
// Gives a window that runs inside another the desktop's colours, not those of
// the window it lies in (the board's black, say).
void KeepOwnPalette(QWidget& widget);
// The innermost dialog that runs, embedded or not; null when none does.
Dialog* InnermostDialog();
// Whether a program may ask for the focus for its window (not on Wayland,
// where that marks the window as wanting attention instead).
bool CanRequestFocus();
// Paints what is pending in every open window now.
void RepaintOpenWindows();

}  // namespace platform
