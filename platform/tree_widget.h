#pragma once

// The Qt widget behind a TreeControl; inside the layer only.

#include <functional>
#include <vector>

#include <QColor>
#include <QPixmap>
#include <QTreeWidget>

#include "platform/tree_control.h"

namespace platform {

class ImageList::Data {
 public:
  QSize size{16, 16};
  std::vector<QPixmap> images;
  QColor background;
};

class TreeWidget final : public QTreeWidget, public TreeControl {
 public:
  explicit TreeWidget(QWidget* parent);

  TreeItem InsertItem(const std::string& text, int image, int selectedImage, TreeItem parent) override;
  bool DeleteItem(TreeItem item) override;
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
  void ShowImages(QTreeWidgetItem* item);
  void TellExpanded(QTreeWidgetItem* item);

  ImageList* m_images = nullptr;
};

}  // namespace platform
