// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The items behind a TreeWidget; inside the layer only.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <QAbstractItemModel>

#include "platform/image_list.h"

namespace platform {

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
    int row = 0;                  // position among the parent's children
    int shown = 0;                // children the view has been told of, the first ones
    bool hasPlaceholder = false;  // an item with no text below this one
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

}  // namespace platform
