// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The widget of each kind of template control; used inside the layer only.

#include <functional>

#include <QWidget>

#include "platform/dialog_template.h"
#include "platform/tree_control.h"

namespace platform {

// Where controls are built and whom they tell of what the player does.
struct ControlSite {
  QWidget* client = nullptr;  // the window's client area, the controls' parent
  // A button pressed or a click area clicked, by the control's id.
  std::function<void(int id)> command;
  // A tree view's item opened or closed, by the control's id.
  std::function<void(int id, TreeItem item, bool expanded)> treeExpanded;
};

// The widget for template control `c`, with the look, text and focus its kind
// and style ask for; `kept` is added to the alignment of the text of a control
// that keeps its place when the window is laid out from the right. Placing,
// naming and showing it is the window's work.
QWidget* BuildControl(const ControlTemplate& c, const ControlSite& site, Qt::Alignment kept);

}  // namespace platform
