#include "platform/tree_control.h"

#include <map>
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

namespace platform {

ImageList::ImageList() : m_data(std::make_unique<Data>()) {}
ImageList::~ImageList() = default;

void ImageList::Create(int width, int height) {
  m_data->size = QSize(width, height);
  m_data->images.clear();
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
  // Rendering a theme icon decodes its file; a folder tree adds the same few
  // icons thousands of times, so each is rendered once per theme and size.
  // Kept as images: they may outlive the application object, which pixmaps must not.
  static std::map<std::tuple<QString, QString, int, int>, QImage> rendered;
  const auto key = std::make_tuple(QIcon::themeName(), themeName, m_data->size.width(), m_data->size.height());
  if (auto it = rendered.find(key); it != rendered.end()) {
    m_data->images.push_back(QPixmap::fromImage(it->second));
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
  m_data->images.push_back(pixmap);
  return static_cast<int>(m_data->images.size()) - 1;
}

bool ImageList::Remove(int index) {
  if (index < 0 || index >= static_cast<int>(m_data->images.size())) return false;
  m_data->images.erase(m_data->images.begin() + index);
  return true;
}

int ImageList::GetImageCount() const { return static_cast<int>(m_data->images.size()); }

Size ImageList::GetImageSize() const { return Size{m_data->size.width(), m_data->size.height()}; }

void ImageList::SetBkColor(Color color) { m_data->background = ToQColor(color); }

// ---------------------------------------------------------------- TreeWidget

namespace {
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSelectedImageRole = Qt::UserRole + 2;

QTreeWidgetItem* ItemOf(TreeItem item) { return reinterpret_cast<QTreeWidgetItem*>(item); }
TreeItem HandleOf(QTreeWidgetItem* item) { return reinterpret_cast<TreeItem>(item); }
}  // namespace

TreeWidget::TreeWidget(QWidget* parent) : QTreeWidget(parent) {
  setHeaderHidden(true);
  setColumnCount(1);
  // The hidden header still stands in the tree a screen reader reads, as the
  // column's number unless it is given a label: it gets an empty one.
  setHeaderLabels({QString()});
  setRootIsDecorated(true);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  connect(this, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) {
    // An item with nothing below it has nothing to open, whatever asked for it.
    if (item->childCount() == 0) {
      const QSignalBlocker quiet(this);
      item->setExpanded(false);
      return;
    }
    if (expandedChanged) expandedChanged(HandleOf(item), true);
    TellExpanded(item);
  });
  connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) {
    if (expandedChanged) expandedChanged(HandleOf(item), false);
    TellExpanded(item);
  });
}

void TreeWidget::TellExpanded(QTreeWidgetItem* item) {
  // Screen readers say "expanded" or "collapsed" when the state of the item
  // they are on changes; the view does not tell them, so the tree does. The
  // item is found as they know it: the rows shown above it, after the header.
  if (!QAccessible::isActive() || item->treeWidget() != this || item->isHidden()) return;
  int row = 0;
  for (QModelIndex above = indexAbove(indexFromItem(item)); above.isValid(); above = indexAbove(above)) ++row;
  QAccessible::State changed;
  changed.expanded = true;
  changed.collapsed = true;
  QAccessibleStateChangeEvent event(this, changed);
  event.setChild((row + 1) * columnCount());
  QAccessible::updateAccessibility(&event);
}

void TreeWidget::keyPressEvent(QKeyEvent* event) {
  // "*" would open every item below the current one, and each opening may
  // add more: a tree that reads folders as they open would walk the whole
  // file system. It opens one level, as "+" does.
  if (event->key() == Qt::Key_Asterisk) {
    if (QTreeWidgetItem* item = currentItem(); item && item->childCount() > 0) item->setExpanded(true);
    event->accept();
    return;
  }
  QTreeWidget::keyPressEvent(event);
}

void TreeWidget::ShowImages(QTreeWidgetItem* item) {
  if (!m_images) {
    item->setIcon(0, QIcon());
    return;
  }
  const auto& images = m_images->data().images;
  const int normal = item->data(0, kImageRole).toInt();
  const int selected = item->data(0, kSelectedImageRole).toInt();
  QIcon icon;
  if (normal >= 0 && normal < static_cast<int>(images.size())) icon.addPixmap(images[normal], QIcon::Normal);
  if (selected >= 0 && selected < static_cast<int>(images.size())) icon.addPixmap(images[selected], QIcon::Selected);
  item->setIcon(0, icon);
}

TreeItem TreeWidget::InsertItem(const std::string& text, int image, int selectedImage, TreeItem parent) {
  auto* item = new QTreeWidgetItem();
  item->setText(0, QString::fromStdString(text));
  item->setData(0, kImageRole, image);
  item->setData(0, kSelectedImageRole, selectedImage);
  if (parent == kNoItem) {
    addTopLevelItem(item);
  } else {
    ItemOf(parent)->addChild(item);
  }
  ShowImages(item);
  return HandleOf(item);
}

bool TreeWidget::DeleteItem(TreeItem item) {
  if (item == kNoItem) {
    clear();
    return true;
  }
  delete ItemOf(item);  // takes its subtree and leaves its parent
  return true;
}

TreeItem TreeWidget::GetRootItem() const { return HandleOf(topLevelItem(0)); }

TreeItem TreeWidget::GetChildItem(TreeItem item) const {
  if (item == kNoItem) return GetRootItem();
  QTreeWidgetItem* parent = ItemOf(item);
  return parent->childCount() > 0 ? HandleOf(parent->child(0)) : kNoItem;
}

TreeItem TreeWidget::GetNextSiblingItem(TreeItem item) const {
  if (item == kNoItem) return kNoItem;
  QTreeWidgetItem* current = ItemOf(item);
  QTreeWidgetItem* parent = current->parent();
  if (!parent) {
    const int index = indexOfTopLevelItem(current);
    return index + 1 < topLevelItemCount() ? HandleOf(topLevelItem(index + 1)) : kNoItem;
  }
  const int index = parent->indexOfChild(current);
  return index + 1 < parent->childCount() ? HandleOf(parent->child(index + 1)) : kNoItem;
}

TreeItem TreeWidget::GetParentItem(TreeItem item) const {
  return item == kNoItem ? kNoItem : HandleOf(ItemOf(item)->parent());
}

TreeItem TreeWidget::GetSelectedItem() const { return HandleOf(currentItem()); }

bool TreeWidget::SelectItem(TreeItem item) {
  setCurrentItem(ItemOf(item));
  return true;
}

bool TreeWidget::ItemHasChildren(TreeItem item) const { return item != kNoItem && ItemOf(item)->childCount() > 0; }

int TreeWidget::GetChildCount(TreeItem item) const {
  return item == kNoItem ? topLevelItemCount() : ItemOf(item)->childCount();
}

std::string TreeWidget::GetItemText(TreeItem item) const {
  return item == kNoItem ? std::string() : ItemOf(item)->text(0).toStdString();
}

bool TreeWidget::GetItemImage(TreeItem item, int& image, int& selectedImage) const {
  if (item == kNoItem) return false;
  image = ItemOf(item)->data(0, kImageRole).toInt();
  selectedImage = ItemOf(item)->data(0, kSelectedImageRole).toInt();
  return true;
}

bool TreeWidget::SetItemImage(TreeItem item, int image, int selectedImage) {
  if (item == kNoItem) return false;
  QTreeWidgetItem* target = ItemOf(item);
  target->setData(0, kImageRole, image);
  target->setData(0, kSelectedImageRole, selectedImage);
  ShowImages(target);
  return true;
}

bool TreeWidget::IsExpanded(TreeItem item) const { return item != kNoItem && ItemOf(item)->isExpanded(); }

bool TreeWidget::Expand(TreeItem item, bool expand) {
  if (item == kNoItem) return false;
  ItemOf(item)->setExpanded(expand);
  return true;
}

void TreeWidget::SetImageList(ImageList* list) {
  if (list == m_images) return;
  m_images = list;
  if (m_images) setIconSize(m_images->data().size);
  for (QTreeWidgetItemIterator it(this); *it; ++it) ShowImages(*it);
}

}  // namespace platform
