// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "platform/files/drives.h"
#include "platform/files/file_services.h"
#include "platform/tree_control.h"

namespace installer {

// The tree of drives and folders in the installer's window. Folders are read
// when an item is expanded and dropped when it is collapsed, so an expansion
// always shows what is on the disk at that moment. Every drive and folder item
// owns two images of imageList (normal, then open), removed with the item.
// The drives and folders are those of the folder browser in place when it is made.
class FolderTree {
 public:
  FolderTree() = default;
  FolderTree(const FolderTree&) = delete;
  FolderTree& operator=(const FolderTree&) = delete;

  // Takes over the window's tree control for one run of the window; null lets go of it.
  void Attach(platform::TreeControl* control);
  platform::TreeControl* Control() const { return m_control; }

  // Builds the image list and the collapsed root "My Computer".
  void InitTree(bool clear);
  // The control's expand and collapse notification.
  void OnItemExpanded(platform::TreeItem item, bool expanded);
  // The root gives "", a drive its path ("/"), a folder its path ending in '/',
  // a placeholder its parent's path without the final '/'. Folders are named
  // by the names they were listed under: the control keeps texts byte for byte.
  std::string GetItemPath(platform::TreeItem item) const;
  platform::TreeItem GetSelectedItem() const;
  // What a screen reader says when `item` has opened or closed: "Games expanded, 2 folders".
  std::string ExpansionTold(platform::TreeItem item, bool expanded) const;

  platform::TreeItem rootItem = platform::kNoItem;
  // The drives below the root, in the same order as their items.
  std::vector<platform::Drive> driveStrings;
  platform::ImageList imageList;

 private:
  enum class Icon { Drive, Home, Folder };

  platform::TreeItem AddFolderItem(const std::string& name, Icon icon, platform::TreeItem parent, bool withPlaceholder);
  void ExpandItem(platform::TreeItem item);
  void DeleteChildItems(platform::TreeItem item, bool withPlaceholder);
  // Drops the removed images from the list and moves every surviving item's
  // indices down past them, in one pass over the images above the lowest one.
  void RenumberImages(std::vector<int> removed);
  platform::TreeItem InsertPlaceholder(platform::TreeItem parent);
  void CollectImages(platform::TreeItem item, std::vector<int>& removed);
  int AppendImage(const std::string& themeName, platform::TreeItem owner);

  platform::FolderBrowser& m_browser = platform::CurrentFolderBrowser();
  platform::TreeControl* m_control = nullptr;
  // The item owning each image of imageList; kNoItem for the blank images and the computer icon.
  std::vector<platform::TreeItem> m_imageOwners;
};

}  // namespace installer
