// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

#include "platform/image_list.h"

namespace platform {

// An item of a tree control; 0 is no item.
using TreeItem = std::uintptr_t;
inline constexpr TreeItem kNoItem = 0;

// The tree view control of a running dialog. Items carry a text, kept byte for
// byte as given, and two image indices (normal and selected); children keep the
// order they were added in. An item with no text is a placeholder: it gives its
// parent an expand button and shows no row of its own. An item has at most one,
// after its other children; inserting another returns the one it has.
class TreeControl {
 public:
  virtual ~TreeControl() = default;

  // Appends an item after the parent's last child; kNoItem as parent makes a top-level item.
  virtual TreeItem InsertItem(const std::string& text, int image, int selectedImage, TreeItem parent) = 0;
  // Deletes the item and everything below it; kNoItem deletes every item.
  virtual bool DeleteItem(TreeItem item) = 0;
  // Deletes everything below the item in one step; kNoItem deletes every item.
  virtual bool DeleteChildItems(TreeItem item) = 0;

  virtual TreeItem GetRootItem() const = 0;
  virtual TreeItem GetChildItem(TreeItem item) const = 0;
  virtual TreeItem GetNextSiblingItem(TreeItem item) const = 0;
  virtual TreeItem GetParentItem(TreeItem item) const = 0;
  virtual TreeItem GetSelectedItem() const = 0;
  virtual bool SelectItem(TreeItem item) = 0;
  virtual bool ItemHasChildren(TreeItem item) const = 0;
  virtual int GetChildCount(TreeItem item) const = 0;
  virtual std::string GetItemText(TreeItem item) const = 0;
  virtual bool GetItemImage(TreeItem item, int& image, int& selectedImage) const = 0;
  virtual bool SetItemImage(TreeItem item, int image, int selectedImage) = 0;
  virtual bool IsExpanded(TreeItem item) const = 0;
  // Expands or collapses as a click on the item's button would, notifying the dialog.
  virtual bool Expand(TreeItem item, bool expand) = 0;

  // The list whose images the items show; null detaches it. Not owned.
  virtual void SetImageList(ImageList* list) = 0;
};

}  // namespace platform
