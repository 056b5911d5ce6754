// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/tree_control.h"

#include <map>
#include <utility>
#include <tuple>

#include <QAccessible>
#include <QApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QStyle>

#include "platform/qt_bridge.h"
#include "platform/tree_widget.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

ImageList::ImageList() : m_data(std::make_unique<Data>()) {}
ImageList::~ImageList() = default;

void ImageList::Create(int width, int height) {
  m_data->size = QSize(width, height);
  m_data->images.clear();
  m_data->images.shrink_to_fit();
  m_data->themed.clear();
}

int ImageList::Add(const Bitmap& bitmap) {
  const QImage* image = ImageOf(bitmap);
  const QSize size = m_data->size;
  if (!image || image->isNull() || size.isEmpty()) return -1;
  const int first = static_cast<int>(m_data->images.size());
  // The picture is cut into as many images as its width holds.
  for (int x = 0; x + size.width() <= image->width(); x += size.width()) {
    QPixmap piece(size);
    piece.fill(Qt::transparent);
    QPainter painter(&piece);
    painter.drawImage(QPoint(0, 0), *image, QRect(x, 0, size.width(), size.height()));
    m_data->images.push_back(piece);
  }
  return static_cast<int>(m_data->images.size()) > first ? first : -1;
}

int ImageList::AddFilled(int width, int height, Color color) {
  if (width <= 0 || height <= 0) return -1;
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(ToQColor(color));
  return Add(BitmapFromImage(std::move(picture)));
}

int ImageList::AddThemeIcon(const std::string& name) {
  const QString themeName = QString::fromStdString(name);
  for (const auto& [known, pixmap] : m_data->themed) {
    if (known == themeName) {
      m_data->images.push_back(pixmap);  // shares the drawn pixels
      return static_cast<int>(m_data->images.size()) - 1;
    }
  }
  // Rendering a theme icon decodes its file; a folder tree adds the same few
  // icons thousands of times, so each is rendered once per theme and size.
  // Kept as images: they may outlive the application object, which pixmaps must not.
  static std::map<std::tuple<QString, QString, int, int>, QImage> rendered;
  const auto key = std::make_tuple(QIcon::themeName(), themeName, m_data->size.width(), m_data->size.height());
  if (auto it = rendered.find(key); it != rendered.end()) {
    m_data->themed.emplace_back(themeName, QPixmap::fromImage(it->second));
    m_data->images.push_back(m_data->themed.back().second);
    return static_cast<int>(m_data->images.size()) - 1;
  }
  QStyle* style = QApplication::style();
  QStyle::StandardPixmap fallback = QStyle::SP_DirIcon;
  if (themeName == QLatin1String("computer"))
    fallback = QStyle::SP_ComputerIcon;
  else if (themeName.startsWith(QLatin1String("drive")))
    fallback = QStyle::SP_DriveHDIcon;
  else if (themeName == QLatin1String("folder-open"))
    fallback = QStyle::SP_DirOpenIcon;
  else if (themeName == QLatin1String("user-home"))
    fallback = QStyle::SP_DirHomeIcon;
  const QIcon icon = QIcon::fromTheme(themeName, style ? style->standardIcon(fallback) : QIcon());
  QPixmap pixmap = icon.pixmap(m_data->size);
  if (pixmap.isNull()) {
    pixmap = QPixmap(m_data->size);
    pixmap.fill(Qt::transparent);
  }
  rendered.emplace(key, pixmap.toImage());
  m_data->themed.emplace_back(themeName, pixmap);
  m_data->images.push_back(pixmap);
  return static_cast<int>(m_data->images.size()) - 1;
}

bool ImageList::Remove(int index) {
  if (index < 0 || index >= static_cast<int>(m_data->images.size())) return false;
  auto& images = m_data->images;
  images.erase(images.begin() + index);
  // A list that held a large branch's images gives the room back once most have gone.
  if (images.capacity() > 256 && images.size() < images.capacity() / 4) images.shrink_to_fit();
  return true;
}

int ImageList::GetImageCount() const { return static_cast<int>(m_data->images.size()); }

Size ImageList::GetImageSize() const { return Size{m_data->size.width(), m_data->size.height()}; }

void ImageList::SetBkColor(Color color) { m_data->background = ToQColor(color); }

// ---------------------------------------------------------------- TreeModel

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
  if (!node || node == &m_top || node->row >= node->parent->shown) return {};
  return createIndex(node->row, 0, const_cast<Node*>(node));
}

TreeModel::Node* TreeModel::Append(Node* parent, std::unique_ptr<Node> child) {
  Node* node = child.get();
  node->parent = parent;
  node->row = static_cast<int>(parent->children.size());
  parent->children.push_back(std::move(child));
  if (m_holds > 0) {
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

void TreeModel::Release() {
  if (m_holds > 0 && --m_holds == 0) Publish();
}

void TreeModel::Remove(Node* node) {
  Publish();
  Node* parent = node->parent;
  const int row = node->row;
  const bool told = row < parent->shown;
  if (told) beginRemoveRows(IndexOf(parent), row, row);
  parent->children.erase(parent->children.begin() + row);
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
  std::vector<const Node*> walk{parent};
  while (!walk.empty()) {
    const Node* n = walk.back();
    walk.pop_back();
    for (const auto& c : n->children) walk.push_back(c.get());
    removed += n->children.size();
  }
  const bool told = parent->shown > 0;
  if (told) beginRemoveRows(IndexOf(parent), 0, parent->shown - 1);
  std::vector<std::unique_ptr<Node>>().swap(parent->children);
  parent->shown = 0;
  if (told) endRemoveRows();
  return removed;
}

void TreeModel::RemoveAll() {
  beginResetModel();
  m_unpublished.clear();
  std::vector<std::unique_ptr<Node>>().swap(m_top.children);
  m_top.shown = 0;
  m_top.hasPlaceholder = false;
  endResetModel();
}

// ---------------------------------------------------------------- TreeWidget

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
