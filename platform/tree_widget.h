// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The Qt widget behind a TreeControl; inside the layer only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractItemModel>
#include <QColor>
#include <QPixmap>
#include <QTreeView>

#include "platform/tree_control.h"

namespace platform {

class ImageList::Data {
 public:
  QSize size{16, 16};
  std::vector<QPixmap> images;
  QColor background;
  // Theme icons already drawn at this list's size, shared by every image made from them.
  std::vector<std::pair<QString, QPixmap>> themed;
};

// The items of a TreeWidget, told to its view as rows. An item costs only its
// own fields, and a view asks for the rows it paints: a folder of a hundred
// thousand subfolders opens and closes at once.
class TreeModel final : public QAbstractItemModel {
 public:
  struct Node {
    std::string text;
    int image = 0;
    int selectedImage = 0;
    Node* parent = nullptr;
    int row = 0;                   // position among the parent's children
    int shown = 0;                 // children the view has been told of, the first ones
    bool hasPlaceholder = false;   // an item with no text below this one
    std::vector<std::unique_ptr<Node>> children;
  };

  explicit TreeModel(QObject* parent) : QAbstractItemModel(parent) {}

  QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  bool hasChildren(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  Node& top() { return m_top; }
  Node* NodeAt(const QModelIndex& index) const;
  // The index of a node the view has been told of; invalid for the top.
  QModelIndex IndexOf(const Node* node) const;

  // Appends a child; the view hears of it now, or at Publish while holding.
  Node* Append(Node* parent, std::unique_ptr<Node> child);
  void Remove(Node* node);
  // Returns how many items went.
  std::size_t RemoveChildren(Node* parent);
  void RemoveAll();
  // While held, appended children are told to the view in one step per parent at Publish.
  void Hold() { ++m_holds; }
  void Release();
  void Publish();

  ImageList* images = nullptr;

 private:
  Node m_top;
  int m_holds = 0;
  std::vector<Node*> m_unpublished;
};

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

  std::function<void(TreeItem, bool)> expandedChanged;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  using Node = TreeModel::Node;
  void OnExpandedChanged(const QModelIndex& index, bool expanded);
  void TellExpanded(const QModelIndex& index);
  // Lets go of freed memory once a large branch has gone.
  static void GiveBack(std::size_t removed);

  TreeModel* m_model;
};

}  // namespace platform
