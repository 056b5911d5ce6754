// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/tree_model.h"

#include <utility>

#include <QIcon>

#include "platform/image_list_data.h"

namespace platform {

// Presents a tree of owned nodes to a Qt view as single-column rows. A parent's shown count, not
// the length of its children vector, decides how many rows the view sees, so children can be
// stored before they are announced. Append announces a child at once or queues its parent, and
// Publish later raises shown between Qt's begin and end calls. Indices carry node pointers, so
// removal must be told before nodes are freed.
QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const {
  const Node* p = parent.isValid() ? NodeAt(parent) : &m_top;
  if (!p || column != 0 || row < 0 || row >= p->shown) return {};
  return createIndex(row, 0, p->children[static_cast<std::size_t>(row)].get());
}

QModelIndex TreeModel::parent(const QModelIndex& child) const {
  const Node* node = NodeAt(child);
  return node ? IndexOf(node->parent) : QModelIndex();
}

int TreeModel::rowCount(const QModelIndex& parent) const {
  if (parent.column() > 0) return 0;
  const Node* p = parent.isValid() ? NodeAt(parent) : &m_top;
  return p ? p->shown : 0;
}

int TreeModel::columnCount(const QModelIndex&) const { return 1; }

// Counts a placeholder and unannounced children, which rowCount leaves out, so an item can show an
// expand button while it has no rows.
bool TreeModel::hasChildren(const QModelIndex& parent) const {
  const Node* p = parent.isValid() ? NodeAt(parent) : &m_top;
  return p && (!p->children.empty() || p->hasPlaceholder);
}

QVariant TreeModel::data(const QModelIndex& index, int role) const {
  const Node* node = NodeAt(index);
  if (!node) return {};
  if (role == Qt::DisplayRole) return QString::fromStdString(node->text);
  if (role == Qt::DecorationRole && images) {
    const auto& list = images->data().images;
    const auto has = [&list](int i) { return i >= 0 && i < static_cast<int>(list.size()); };
    QIcon icon;
    if (has(node->image)) icon.addPixmap(list[static_cast<std::size_t>(node->image)], QIcon::Normal);
    if (has(node->selectedImage)) icon.addPixmap(list[static_cast<std::size_t>(node->selectedImage)], QIcon::Selected);
    return icon;
  }
  return {};
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // The hidden header still stands in the tree a screen reader reads, as the
  // column's number unless it is given a label: it gets an empty one.
  if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole) return QString();
  return QAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const {
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

TreeModel::Node* TreeModel::NodeAt(const QModelIndex& index) const {
  return index.isValid() && index.model() == this ? static_cast<Node*>(index.internalPointer()) : nullptr;
}

QModelIndex TreeModel::IndexOf(const Node* node) const {
  // Only the direct parent's count is tested: with shown at 2, the child at row 2 has no index
  // yet.
  if (!node || node == &m_top || node->row >= node->parent->shown) return {};
  return createIndex(node->row, 0, const_cast<Node*>(node));
}

TreeModel::Node* TreeModel::Append(Node* parent, std::unique_ptr<Node> child) {
  Node* node = child.get();
  node->parent = parent;
  node->row = static_cast<int>(parent->children.size());
  parent->children.push_back(std::move(child));
  if (m_holds > 0) {
    // With shown at 3, children appended at rows 3, 4 and 5 queue the parent once, at row 3.
    if (parent->shown == node->row) m_unpublished.push_back(parent);  // its first unpublished child
    return node;
  }
  // Told at once only when the parent itself is known to the view.
  if (parent == &m_top || IndexOf(parent).isValid()) {
    beginInsertRows(IndexOf(parent), node->row, node->row);
    parent->shown = node->row + 1;
    endInsertRows();
  } else {
    m_unpublished.push_back(parent);
  }
  return node;
}

void TreeModel::Publish() {
  // Parents were listed before their children, so each is known to the view
  // by the time its own children are told.
  std::vector<Node*> pending;
  // Taken out whole, so a parent queued again below waits for the next Publish and does not grow
  // the vector being walked.
  pending.swap(m_unpublished);
  for (Node* parent : pending) {
    const int count = static_cast<int>(parent->children.size());
    if (parent->shown >= count) continue;
    if (parent != &m_top && !IndexOf(parent).isValid()) {
      m_unpublished.push_back(parent);  // below an item not yet told: with it, later
      continue;
    }
    beginInsertRows(IndexOf(parent), parent->shown, count - 1);
    parent->shown = count;
    endInsertRows();
  }
}

// Holds nest: only the last release publishes, and one without a hold does nothing.
void TreeModel::Release() {
  if (m_holds > 0 && --m_holds == 0) Publish();
}

void TreeModel::Remove(Node* node) {
  // A queued pointer to this node or one below it would dangle once the erase frees them.
  Publish();
  Node* parent = node->parent;
  const int row = node->row;
  const bool told = row < parent->shown;
  if (told) beginRemoveRows(IndexOf(parent), row, row);
  parent->children.erase(parent->children.begin() + row);
  // Later siblings move up, and their stored rows must follow because IndexOf and the next removal
  // rely on them.
  for (std::size_t i = static_cast<std::size_t>(row); i < parent->children.size(); ++i) {
    parent->children[i]->row = static_cast<int>(i);
  }
  if (told) {
    --parent->shown;
    endRemoveRows();
  }
}

std::size_t TreeModel::RemoveChildren(Node* parent) {
  Publish();
  std::size_t removed = 0;
  // Counts all descendants before they are freed: two children, one with three of its own, make 5.
  std::vector<const Node*> walk{parent};
  while (!walk.empty()) {
    const Node* n = walk.back();
    walk.pop_back();
    for (const auto& c : n->children) walk.push_back(c.get());
    removed += n->children.size();
  }
  const bool told = parent->shown > 0;
  if (told) beginRemoveRows(IndexOf(parent), 0, parent->shown - 1);
  // Swapping with an empty vector gives up the capacity too, which clear would keep.
  std::vector<std::unique_ptr<Node>>().swap(parent->children);
  parent->shown = 0;
  if (told) endRemoveRows();
  return removed;
}

// A reset makes the view drop its indices at once, so the queue can be discarded instead of
// published. The hold count stays, to match a pending Release.
void TreeModel::RemoveAll() {
  beginResetModel();
  m_unpublished.clear();
  std::vector<std::unique_ptr<Node>>().swap(m_top.children);
  m_top.shown = 0;
  m_top.hasPlaceholder = false;
  endResetModel();
}

}  // namespace platform
