// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/tree_widget.h"

#include <utility>

#include <QAccessible>
#include <QKeyEvent>
#include <QSignalBlocker>

#include "platform/image_list_data.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {
using Node = TreeModel::Node;

// A placeholder is no node of its own: its handle is its parent's, marked in the lowest bit.
constexpr TreeItem kPlaceholderMark = 1;
static_assert(alignof(Node) > 1);

bool IsPlaceholder(TreeItem item) { return (item & kPlaceholderMark) != 0; }
Node* NodeOf(TreeItem item) { return reinterpret_cast<Node*>(item & ~kPlaceholderMark); }
TreeItem HandleOf(const Node* node) { return reinterpret_cast<TreeItem>(node); }
TreeItem PlaceholderOf(const Node* parent) { return HandleOf(parent) | kPlaceholderMark; }
// An item, or the invisible top for kNoItem; null for a placeholder.
Node* Container(TreeModel& model, TreeItem item) {
  if (item == kNoItem) return &model.top();
  return IsPlaceholder(item) ? nullptr : NodeOf(item);
}
}  // namespace

TreeWidget::TreeWidget(QWidget* parent) : QTreeView(parent), m_model(new TreeModel(this)) {
  setModel(m_model);
  setHeaderHidden(true);
  setRootIsDecorated(true);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(this, &QTreeView::expanded, this, [this](const QModelIndex& index) { OnExpandedChanged(index, true); });
  connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& index) { OnExpandedChanged(index, false); });
}

void TreeWidget::OnExpandedChanged(const QModelIndex& index, bool expanded) {
  Node* node = m_model->NodeAt(index);
  if (!node) return;
  // An item with nothing below it has nothing to open, whatever asked for it.
  if (expanded && node->children.empty() && !node->hasPlaceholder) {
    const QSignalBlocker quiet(this);
    collapse(index);
    return;
  }
  // What the owner adds below the item reaches the view as one change.
  m_model->Hold();
  if (expandedChanged) expandedChanged(HandleOf(node), expanded);
  m_model->Release();
  TellExpanded(m_model->IndexOf(node));
}

void TreeWidget::TellExpanded(const QModelIndex& index) {
  // Screen readers say "expanded" or "collapsed" when the state of the item
  // they are on changes; the view does not tell them, so the tree does. The
  // item is found as they know it: its row among those shown, after the header.
  if (!QAccessible::isActive() || !index.isValid()) return;
  executeDelayedItemsLayout();
  const QRect place = visualRect(index);
  const int height = rowHeight(index);
  if (place.isEmpty() || height <= 0) return;  // inside a closed branch: no row to speak of
  const int row = (place.top() + verticalOffset()) / height;
  QAccessible::State changed;
  changed.expanded = true;
  changed.collapsed = true;
  QAccessibleStateChangeEvent event(this, changed);
  event.setChild((row + 1) * m_model->columnCount());
  QAccessible::updateAccessibility(&event);
}

void TreeWidget::keyPressEvent(QKeyEvent* event) {
  // "*" would open every item below the current one, and each opening may
  // add more: a tree that reads folders as they open would walk the whole
  // file system. It opens one level, as "+" does.
  if (event->key() == Qt::Key_Asterisk) {
    if (const QModelIndex current = currentIndex(); current.isValid() && m_model->hasChildren(current)) {
      expand(current);
    }
    event->accept();
    return;
  }
  QTreeView::keyPressEvent(event);
}

void TreeWidget::GiveBack(std::size_t removed) {
#if defined(__GLIBC__)
  // The items are many small blocks; the allocator keeps freed ones for the
  // program unless asked to hand whole pages back.
  if (removed >= 4096) ::malloc_trim(0);
#else
  (void)removed;
#endif
}

TreeItem TreeWidget::InsertItem(const std::string& text, int image, int selectedImage, TreeItem parent) {
  Node* p = Container(*m_model, parent);
  if (!p) return kNoItem;
  if (text.empty()) {
    if (!p->hasPlaceholder) {
      p->hasPlaceholder = true;
      // The parent's button shows: the rows are laid out again, at the next turn of the loop.
      if (p->children.empty()) scheduleDelayedItemsLayout();
    }
    return PlaceholderOf(p);
  }
  auto node = std::make_unique<Node>();
  node->text = text;
  node->image = image;
  node->selectedImage = selectedImage;
  return HandleOf(m_model->Append(p, std::move(node)));
}

bool TreeWidget::DeleteItem(TreeItem item) {
  if (item == kNoItem) {
    const std::size_t before = m_model->top().children.size();
    m_model->RemoveAll();
    GiveBack(before);
    return true;
  }
  if (IsPlaceholder(item)) {
    Node* parent = NodeOf(item);
    if (!parent->hasPlaceholder) return false;
    parent->hasPlaceholder = false;
    if (parent->children.empty()) scheduleDelayedItemsLayout();
    return true;
  }
  Node* node = NodeOf(item);
  const std::size_t removed = m_model->RemoveChildren(node) + 1;
  m_model->Remove(node);
  GiveBack(removed);
  return true;
}

bool TreeWidget::DeleteChildItems(TreeItem item) {
  if (item == kNoItem) return DeleteItem(kNoItem);
  Node* node = Container(*m_model, item);
  if (!node) return false;
  const bool hadPlaceholder = node->hasPlaceholder;
  node->hasPlaceholder = false;
  const std::size_t removed = m_model->RemoveChildren(node);
  if (hadPlaceholder && removed == 0) scheduleDelayedItemsLayout();
  GiveBack(removed);
  return true;
}

TreeItem TreeWidget::GetRootItem() const { return GetChildItem(kNoItem); }

TreeItem TreeWidget::GetChildItem(TreeItem item) const {
  const Node* node = Container(*m_model, item);
  if (!node) return kNoItem;
  if (!node->children.empty()) return HandleOf(node->children.front().get());
  return node->hasPlaceholder ? PlaceholderOf(node) : kNoItem;
}

TreeItem TreeWidget::GetNextSiblingItem(TreeItem item) const {
  if (item == kNoItem || IsPlaceholder(item)) return kNoItem;
  const Node* node = NodeOf(item);
  const Node* parent = node->parent;
  const auto next = static_cast<std::size_t>(node->row) + 1;
  if (next < parent->children.size()) return HandleOf(parent->children[next].get());
  return parent->hasPlaceholder ? PlaceholderOf(parent) : kNoItem;
}

TreeItem TreeWidget::GetParentItem(TreeItem item) const {
  if (item == kNoItem) return kNoItem;
  const Node* parent = IsPlaceholder(item) ? NodeOf(item) : NodeOf(item)->parent;
  return parent == &m_model->top() ? kNoItem : HandleOf(parent);
}

TreeItem TreeWidget::GetSelectedItem() const { return HandleOf(m_model->NodeAt(currentIndex())); }

bool TreeWidget::SelectItem(TreeItem item) {
  if (IsPlaceholder(item)) return false;  // it has no row to choose
  m_model->Publish();
  setCurrentIndex(item == kNoItem ? QModelIndex() : m_model->IndexOf(NodeOf(item)));
  return true;
}

bool TreeWidget::ItemHasChildren(TreeItem item) const {
  if (item == kNoItem || IsPlaceholder(item)) return false;
  const Node* node = NodeOf(item);
  return !node->children.empty() || node->hasPlaceholder;
}

int TreeWidget::GetChildCount(TreeItem item) const {
  const Node* node = Container(*m_model, item);
  return node ? static_cast<int>(node->children.size()) + (node->hasPlaceholder ? 1 : 0) : 0;
}

std::string TreeWidget::GetItemText(TreeItem item) const {
  return item == kNoItem || IsPlaceholder(item) ? std::string() : NodeOf(item)->text;
}

bool TreeWidget::GetItemImage(TreeItem item, int& image, int& selectedImage) const {
  if (item == kNoItem) return false;
  if (IsPlaceholder(item)) {
    image = selectedImage = 0;
    return true;
  }
  image = NodeOf(item)->image;
  selectedImage = NodeOf(item)->selectedImage;
  return true;
}

bool TreeWidget::SetItemImage(TreeItem item, int image, int selectedImage) {
  if (item == kNoItem || IsPlaceholder(item)) return false;
  Node* node = NodeOf(item);
  node->image = image;
  node->selectedImage = selectedImage;
  // The rows are painted from the items: one repaint covers any number of changes.
  viewport()->update();
  return true;
}

bool TreeWidget::IsExpanded(TreeItem item) const {
  if (item == kNoItem || IsPlaceholder(item)) return false;
  const QModelIndex index = m_model->IndexOf(NodeOf(item));
  return index.isValid() && isExpanded(index);
}

bool TreeWidget::Expand(TreeItem item, bool expand) {
  if (item == kNoItem || IsPlaceholder(item)) return false;
  m_model->Publish();
  const QModelIndex index = m_model->IndexOf(NodeOf(item));
  if (!index.isValid()) return false;
  setExpanded(index, expand);
  return true;
}

void TreeWidget::SetImageList(ImageList* list) {
  if (list == m_model->images) return;
  m_model->images = list;
  if (list) setIconSize(list->data().size);
  viewport()->update();
}

}  // namespace platform
