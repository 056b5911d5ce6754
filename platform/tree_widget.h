// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Qt widget behind a TreeControl; inside the layer only.

#include <cstddef>
#include <functional>
#include <string>

#include <QTreeView>

#include "platform/tree_control.h"
#include "platform/tree_model.h"

namespace platform {

// Shows a TreeModel in a Qt tree view and hands out node addresses as item handles; a
// placeholder's is its parent's with the lowest bit set. Handles are cast back without a lookup,
// so none may be used after its item is deleted. Expansion, by click or through Expand, reaches
// OnExpandedChanged by the view's signals, and the model is held while the owner fills the item.
class TreeWidget final : public QTreeView, public TreeControl {
 public:
  explicit TreeWidget(QWidget* parent);

  TreeItem InsertItem(const std::string& text, int image, int selectedImage, TreeItem parent) override;
  bool DeleteItem(TreeItem item) override;
  bool DeleteChildItems(TreeItem item) override;
  TreeItem GetRootItem() const override;
  TreeItem GetChildItem(TreeItem item) const override;
  TreeItem GetNextSiblingItem(TreeItem item) const override;
  TreeItem GetParentItem(TreeItem item) const override;
  TreeItem GetSelectedItem() const override;
  bool SelectItem(TreeItem item) override;
  bool ItemHasChildren(TreeItem item) const override;
  int GetChildCount(TreeItem item) const override;
  std::string GetItemText(TreeItem item) const override;
  bool GetItemImage(TreeItem item, int& image, int& selectedImage) const override;
  bool SetItemImage(TreeItem item, int image, int selectedImage) override;
  bool IsExpanded(TreeItem item) const override;
  bool Expand(TreeItem item, bool expand) override;
  void SetImageList(ImageList* list) override;

  // Gets the item and its new state, on collapse too; may be empty. Children added during the call
  // reach the view together after it returns.
  std::function<void(TreeItem, bool)> expandedChanged;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  using Node = TreeModel::Node;
  void OnExpandedChanged(const QModelIndex& index, bool expanded);
  void TellExpanded(const QModelIndex& index);
  // Lets go of freed memory once a large branch has gone.
  static void GiveBack(std::size_t removed);

  // Owned through Qt: created with this widget as its parent.
  TreeModel* m_model;
};

}  // namespace platform
