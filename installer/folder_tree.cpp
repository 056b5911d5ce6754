// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "installer/folder_tree.h"

#include <algorithm>
#include <unordered_map>

#include "installer/resources/resource_ids.h"
#include "platform/bitmap.h"
#include "platform/files/file_services.h"
#include "platform/translation.h"

namespace installer {

using platform::kNoItem;
using platform::TreeItem;

namespace {
constexpr int kSmallIconSize = 16;
constexpr platform::Color kWindowColor = platform::RGB(255, 255, 255);

// The places every machine has are named in the player's language; a volume shows its own label.
std::string ShownName(const platform::Drive& drive) {
  if (drive.displayName == platform::kFileSystemDriveName) return platform::Tr("FolderTree", "File System");
  if (drive.displayName == platform::kHomeDriveName) return platform::Tr("FolderTree", "Home");
  return drive.displayName;
}
}  // namespace

void FolderTree::Attach(platform::TreeControl* control) {
  m_control = control;
  if (!control) rootItem = kNoItem;
}

void FolderTree::InitTree(bool clear) {
  if (!m_control) return;
  if (clear) m_control->DeleteItem(kNoItem);
  m_control->SetImageList(nullptr);
  imageList.Create(kSmallIconSize, kSmallIconSize);
  imageList.SetBkColor(kWindowColor);
  // A 32-pixel blank picture: the list cuts it into two blank images, so image 0 is blank.
  imageList.AddFilled(32, 32, kWindowColor);
  m_imageOwners.assign(static_cast<std::size_t>(imageList.GetImageCount()), kNoItem);
  const int computer = AppendImage("computer", kNoItem);
  // Attached at once, so the root shows its icon before the first expansion.
  m_control->SetImageList(&imageList);
  rootItem = m_control->InsertItem(platform::Tr("FolderTree", "My Computer"), computer, computer, kNoItem);
  InsertPlaceholder(rootItem);
}

void FolderTree::OnItemExpanded(TreeItem item, bool expanded) {
  if (!m_control || item == kNoItem) return;
  if (expanded) {
    ExpandItem(item);
  } else {
    // The item keeps its expand button and is read afresh at the next expansion.
    DeleteChildItems(item, true);
  }
}

std::string FolderTree::GetItemPath(TreeItem item) const {
  if (!m_control || item == kNoItem || item == rootItem) return {};
  const TreeItem parent = m_control->GetParentItem(item);
  if (parent == kNoItem) return {};
  if (parent == rootItem) {
    std::size_t position = 0;
    for (TreeItem c = m_control->GetChildItem(rootItem); c != kNoItem && c != item;
         c = m_control->GetNextSiblingItem(c)) {
      ++position;
    }
    return position < driveStrings.size() ? driveStrings[position].path : std::string();
  }
  std::string path = GetItemPath(parent);
  const std::string text = m_control->GetItemText(item);
  if (!text.empty()) path += text + "/";
  if (!m_control->ItemHasChildren(item) && !path.empty()) path.pop_back();
  return path;
}

std::string FolderTree::ExpansionTold(TreeItem item, bool expanded) const {
  if (!m_control || item == kNoItem) return {};
  using platform::Arg;
  using platform::Tr;
  using platform::TrN;
  // Heard, never shown: the name needs no marks for the direction of a written sentence.
  const std::string name = m_control->GetItemText(item);
  if (!expanded) return Arg(Tr("FolderTree", "%1 collapsed", "a branch of the tree closed"), {name});
  int shown = 0;  // the placeholder of a folder with nothing below it has no text
  for (TreeItem c = m_control->GetChildItem(item); c != kNoItem; c = m_control->GetNextSiblingItem(c)) {
    if (!m_control->GetItemText(c).empty()) ++shown;
  }
  if (item == rootItem) {
    if (shown == 0) return Arg(Tr("FolderTree", "%1 expanded, no drives"), {name});
    return Arg(TrN("FolderTree", "%1 expanded, %n drives", nullptr, shown), {name});
  }
  if (shown == 0) return Arg(Tr("FolderTree", "%1 expanded, no folders"), {name});
  return Arg(TrN("FolderTree", "%1 expanded, %n folders", nullptr, shown), {name});
}

TreeItem FolderTree::GetSelectedItem() const { return m_control ? m_control->GetSelectedItem() : kNoItem; }

int FolderTree::AppendImage(const std::string& themeName, TreeItem owner) {
  const int index = imageList.AddThemeIcon(themeName);
  m_imageOwners.resize(static_cast<std::size_t>(imageList.GetImageCount()), kNoItem);
  if (index >= 0) m_imageOwners[static_cast<std::size_t>(index)] = owner;
  return index;
}

TreeItem FolderTree::AddFolderItem(const std::string& name, Icon icon, TreeItem parent, bool withPlaceholder) {
  const char* normal = "folder";
  const char* open = "folder-open";
  if (icon == Icon::Drive) {
    normal = open = "drive-harddisk";
  } else if (icon == Icon::Home) {
    normal = open = "user-home";
  }
  const int image = AppendImage(normal, kNoItem);
  const int selectedImage = AppendImage(open, kNoItem);
  const TreeItem item = m_control->InsertItem(name, image, selectedImage, parent);
  m_imageOwners[static_cast<std::size_t>(image)] = item;
  m_imageOwners[static_cast<std::size_t>(selectedImage)] = item;
  if (withPlaceholder) InsertPlaceholder(item);
  return item;
}

TreeItem FolderTree::InsertPlaceholder(TreeItem parent) { return m_control->InsertItem("", 0, 0, parent); }

void FolderTree::ExpandItem(TreeItem item) {
  if (item == rootItem) {
    DeleteChildItems(rootItem, false);
    driveStrings = m_browser.Drives();
    if (driveStrings.empty()) {
      InsertPlaceholder(rootItem);
      return;
    }
    for (const platform::Drive& drive : driveStrings) {
      AddFolderItem(ShownName(drive), drive.displayName == platform::kHomeDriveName ? Icon::Home : Icon::Drive,
                    rootItem, true);
    }
    return;
  }
  const std::string path = GetItemPath(item);
  DeleteChildItems(item, false);
  const platform::DirectoryListing listing = m_browser.Folders(path);
  bool added = false;
  // A folder that cannot be listed, or stops part way, shows what was read.
  for (const platform::DirectoryEntry& entry : listing.entries) {
    AddFolderItem(entry.name, Icon::Folder, item, true);
    added = true;
  }
  if (!added) InsertPlaceholder(item);
}

void FolderTree::CollectImages(TreeItem item, std::vector<int>& removed) {
  for (TreeItem child = m_control->GetChildItem(item); child != kNoItem; child = m_control->GetNextSiblingItem(child)) {
    CollectImages(child, removed);
    int image = 0;
    int selectedImage = 0;
    if (m_control->GetItemImage(child, image, selectedImage)) {
      for (int index : {selectedImage, image}) {
        // Only images this item owns: a stray index must not take another item's icon.
        if (index > 0 && static_cast<std::size_t>(index) < m_imageOwners.size() &&
            m_imageOwners[static_cast<std::size_t>(index)] == child) {
          removed.push_back(index);
          m_imageOwners[static_cast<std::size_t>(index)] = kNoItem;
        }
      }
    }
  }
}

void FolderTree::DeleteChildItems(TreeItem item, bool withPlaceholder) {
  std::vector<int> removed;
  CollectImages(item, removed);
  // All at once: a control told of each item going would redraw a long list as often.
  m_control->DeleteChildItems(item);
  RenumberImages(std::move(removed));
  if (withPlaceholder) InsertPlaceholder(item);
}

void FolderTree::RenumberImages(std::vector<int> removed) {
  if (removed.empty()) return;
  std::sort(removed.begin(), removed.end());
  removed.erase(std::unique(removed.begin(), removed.end()), removed.end());
  // From the top down, so each removal moves only what lies above it.
  for (auto it = removed.rbegin(); it != removed.rend(); ++it) imageList.Remove(*it);

  struct Moved {
    int image, selectedImage;        // as the item holds them
    int newImage, newSelectedImage;  // after the removal
  };
  std::unordered_map<TreeItem, Moved> moved;
  const std::size_t count = m_imageOwners.size();
  std::size_t next = 0;
  std::size_t write = static_cast<std::size_t>(removed.front());
  for (std::size_t read = write; read < count; ++read) {
    if (next < removed.size() && static_cast<std::size_t>(removed[next]) == read) {
      ++next;
      continue;
    }
    const TreeItem owner = m_imageOwners[read];
    m_imageOwners[write] = owner;
    if (owner != kNoItem && write != read) {
      auto [entry, fresh] = moved.try_emplace(owner, Moved{-1, -1, -1, -1});
      Moved& m = entry->second;
      if (fresh) {
        m_control->GetItemImage(owner, m.image, m.selectedImage);
        m.newImage = m.image;
        m.newSelectedImage = m.selectedImage;
      }
      if (m.image == static_cast<int>(read)) m.newImage = static_cast<int>(write);
      if (m.selectedImage == static_cast<int>(read)) m.newSelectedImage = static_cast<int>(write);
    }
    ++write;
  }
  m_imageOwners.resize(write);
  if (m_imageOwners.capacity() > 256 && m_imageOwners.size() < m_imageOwners.capacity() / 4) {
    m_imageOwners.shrink_to_fit();
  }
  for (const auto& [item, m] : moved) m_control->SetItemImage(item, m.newImage, m.newSelectedImage);
}

}  // namespace installer
