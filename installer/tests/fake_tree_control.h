// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/tree_control.h"

namespace installer::testing {

// A tree control without a window: items in linked lists, every operation in
// constant time, so tests and benchmarks see the folder tree's own costs.
class FakeTreeControl final : public platform::TreeControl {
 public:
  using TreeItem = platform::TreeItem;

  // Appends the item as the last child of its parent. Serial numbers start at 1, which leaves 0
  // free to mean no item. An unknown parent gives kNoItem, and the new node is dropped with its
  // unique_ptr.
  TreeItem InsertItem(const std::string& text, int image, int selectedImage, TreeItem parent) override {
    auto node = std::make_unique<Node>();
    node->text = text;
    node->image = image;
    node->selectedImage = selectedImage;
    node->serial = ++inserted;
    Node* p = parent == platform::kNoItem ? &m_top : At(parent);
    if (!p) return platform::kNoItem;
    node->parent = p;
    node->prev = p->last;
    if (p->last) {
      p->last->next = node.get();
    } else {
      p->first = node.get();
    }
    p->last = node.get();
    ++p->count;
    // The handle is taken before the node moves into the map; the move passes on ownership but
    // leaves the address, and so the handle, the same.
    const TreeItem handle = Handle(node.get());
    m_nodes.emplace(handle, std::move(node));
    return handle;
  }

  bool DeleteItem(TreeItem item) override {
    if (item == platform::kNoItem) {
      while (m_top.first) Remove(m_top.first);
      m_selected = nullptr;
      return true;
    }
    Node* node = At(item);
    if (!node) return false;
    Remove(node);
    return true;
  }

  bool DeleteChildItems(TreeItem item) override {
    if (item == platform::kNoItem) return DeleteItem(item);
    Node* node = At(item);
    if (!node) return false;
    while (node->first) Remove(node->first);
    return true;
  }

  // An empty tree gives the handle of a null node, which has to equal kNoItem; the child, sibling
  // and selection queries count on the same.
  TreeItem GetRootItem() const override { return Handle(m_top.first); }
  TreeItem GetChildItem(TreeItem item) const override {
    const Node* n = item == platform::kNoItem ? &m_top : At(item);
    return n ? Handle(n->first) : platform::kNoItem;
  }
  TreeItem GetNextSiblingItem(TreeItem item) const override {
    const Node* n = At(item);
    return n ? Handle(n->next) : platform::kNoItem;
  }
  TreeItem GetParentItem(TreeItem item) const override {
    const Node* n = At(item);
    // Top-level items do have a parent node, m_top, but it has no handle in the map and must not
    // get out.
    return n && n->parent != &m_top ? Handle(n->parent) : platform::kNoItem;
  }
  TreeItem GetSelectedItem() const override { return Handle(m_selected); }
  // kNoItem clears the selection and succeeds. An unknown handle clears it too, but returns false.
  bool SelectItem(TreeItem item) override {
    m_selected = At(item);
    return m_selected != nullptr || item == platform::kNoItem;
  }
  bool ItemHasChildren(TreeItem item) const override {
    const Node* n = At(item);
    return n && n->first;
  }
  // Counts direct children only, from a number that InsertItem and Remove keep up to date, so no
  // list is walked.
  int GetChildCount(TreeItem item) const override {
    const Node* n = item == platform::kNoItem ? &m_top : At(item);
    return n ? n->count : 0;
  }
  std::string GetItemText(TreeItem item) const override {
    const Node* n = At(item);
    return n ? n->text : std::string();
  }
  bool GetItemImage(TreeItem item, int& image, int& selectedImage) const override {
    const Node* n = At(item);
    if (!n) return false;
    image = n->image;
    selectedImage = n->selectedImage;
    return true;
  }
  bool SetItemImage(TreeItem item, int image, int selectedImage) override {
    Node* n = At(item);
    if (!n) return false;
    n->image = image;
    n->selectedImage = selectedImage;
    return true;
  }
  bool IsExpanded(TreeItem item) const override {
    const Node* n = At(item);
    return n && n->expanded;
  }
  // Like a click on the item's button: the state changes, then the owner hears of it.
  bool Expand(TreeItem item, bool expand) override {
    Node* n = At(item);
    // An item already in the wanted state returns false and the owner is not told, so a handler
    // that repeats the same call does not loop.
    if (!n || n->expanded == expand) return false;
    // Without children there is nothing to expand; collapsing is not held to this.
    if (expand && !n->first) return false;
    n->expanded = expand;
    // The node is not touched after this call, so the handler may add children to the item or even
    // delete it.
    if (expandedChanged) expandedChanged(item, expand);
    return true;
  }
  void SetImageList(platform::ImageList* list) override { imageList = list; }

  std::function<void(TreeItem, bool)> expandedChanged;
  platform::ImageList* imageList = nullptr;
  long inserted = 0;

  // The order in which items were inserted; 0 for no item.
  long Serial(TreeItem item) const {
    const Node* n = At(item);
    return n ? n->serial : 0;
  }

  // Every item below `item` (kNoItem: the whole tree), depth first.
  std::vector<TreeItem> Descendants(TreeItem item = platform::kNoItem) const {
    std::vector<TreeItem> out;
    const Node* n = item == platform::kNoItem ? &m_top : At(item);
    if (n) Collect(n, out);
    return out;
  }

 private:
  struct Node {
    std::string text;
    int image = 0;
    int selectedImage = 0;
    bool expanded = false;
    Node* parent = nullptr;
    Node* first = nullptr;
    Node* last = nullptr;
    Node* prev = nullptr;
    Node* next = nullptr;
    int count = 0;
    long serial = 0;
  };

  static TreeItem Handle(const Node* n) { return reinterpret_cast<TreeItem>(n); }
  // Looks the handle up instead of casting it back to a pointer, so the handle of a deleted item
  // gives null and not a dangling node.
  Node* At(TreeItem item) const {
    auto it = m_nodes.find(item);
    return it == m_nodes.end() ? nullptr : it->second.get();
  }
  // Puts each item before its own children: A with children A1 and A2, followed by B, gives A, A1,
  // A2, B.
  static void Collect(const Node* n, std::vector<TreeItem>& out) {
    for (const Node* c = n->first; c; c = c->next) {
      out.push_back(Handle(c));
      Collect(c, out);
    }
  }
  // Removes the children first; each one unlinks itself from node->first, which is what ends the
  // loop. A selected item anywhere below is therefore met on the way and deselected.
  void Remove(Node* node) {
    while (node->first) Remove(node->first);
    if (m_selected == node) m_selected = nullptr;
    // Closes the gap on both sides. Taking B out of A, B, C links A and C to each other; taking
    // out A makes B the parent's first child.
    Node* p = node->parent;
    (node->prev ? node->prev->next : p->first) = node->next;
    (node->next ? node->next->prev : p->last) = node->prev;
    --p->count;
    // Has to come last, as erasing the map entry destroys the node.
    m_nodes.erase(Handle(node));
  }

  // Stands for the root above the top-level items, so inserting and removing them needs no special
  // case. It is not in m_nodes, and methods that accept kNoItem for the whole tree choose it
  // explicitly.
  Node m_top;
  Node* m_selected = nullptr;
  // Owns the nodes; the links between them are plain pointers, valid only while both ends are in
  // this map.
  std::unordered_map<TreeItem, std::unique_ptr<Node>> m_nodes;
};

}  // namespace installer::testing
