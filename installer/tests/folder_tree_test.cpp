// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "installer/folder_tree.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>

#include <QTest>

#include "installer/tests/fake_tree_control.h"
#include "platform/files/file_services.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_browser.h"

using installer::FolderTree;
using installer::testing::FakeTreeControl;
using platform::kNoItem;
using platform::TreeItem;
using testsupport::TestBrowser;

namespace {

// QVERIFY returns from this helper alone, so a failed mkdir marks the test as failed but lets the
// caller run on. One level is made per call: the parent folder has to exist first.
void MakeFolder(const std::string& path) { QVERIFY(::mkdir(path.c_str(), 0755) == 0); }

}  // namespace

// A real FolderTree runs here against a fake control and real folders on disk. Expanding or
// collapsing goes through the control, whose callback hands the change to OnItemExpanded; the
// tests then look at the items, their images and their paths.
class FolderTreeTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<testsupport::TempFolder> m_temp;
  std::unique_ptr<TestBrowser> m_browser;
  // Built from *m_browser, so cleanup ends it before the browser itself is destroyed.
  std::optional<platform::ScopedFolderBrowser> m_browserInPlace;
  std::unique_ptr<FakeTreeControl> m_control;
  std::unique_ptr<FolderTree> m_tree;

  std::string Drive() const { return *m_temp / "drive/"; }

  // Looks at direct children only and gives the first match, or kNoItem when the name is not
  // there.
  TreeItem Child(TreeItem parent, const std::string& text) const {
    for (TreeItem c = m_control->GetChildItem(parent); c != kNoItem; c = m_control->GetNextSiblingItem(c)) {
      if (m_control->GetItemText(c) == text) return c;
    }
    return kNoItem;
  }

  // A set, because a directory listing has no fixed order. A leftover placeholder would show up as
  // an empty string and fail the comparison.
  std::set<std::string> ChildTexts(TreeItem parent) const {
    std::set<std::string> texts;
    for (TreeItem c = m_control->GetChildItem(parent); c != kNoItem; c = m_control->GetNextSiblingItem(c)) {
      texts.insert(m_control->GetItemText(c));
    }
    return texts;
  }

  bool IsPlaceholder(TreeItem item) const {
    // Starting at -1 keeps an item whose images were not filled in from passing as one with image
    // 0.
    int image = -1;
    int selected = -1;
    m_control->GetItemImage(item, image, selected);
    return m_control->GetItemText(item).empty() && image == 0 && selected == 0 && !m_control->ItemHasChildren(item);
  }

  bool HasOnlyPlaceholder(TreeItem item) const {
    return m_control->GetChildCount(item) == 1 && IsPlaceholder(m_control->GetChildItem(item));
  }

  // Two blank images and the computer icon stay; every drive and folder item
  // owns the two images after each other, in the order the items were made.
  void CheckImageInvariants() const {
    // Image index first, so that sorting puts the items in image order for the check at the end.
    std::vector<std::pair<int, TreeItem>> owners;
    int root = -1;
    int rootSelected = -1;
    QVERIFY(m_control->GetItemImage(m_tree->rootItem, root, rootSelected));
    QCOMPARE(root, 2);
    QCOMPARE(rootSelected, 2);
    for (TreeItem item : m_control->Descendants(m_tree->rootItem)) {
      int image = -1;
      int selected = -1;
      QVERIFY(m_control->GetItemImage(item, image, selected));
      // Placeholders share blank image 0 and own none, so they are left out of the count.
      if (m_control->GetItemText(item).empty()) {
        QCOMPARE(image, 0);
        QCOMPARE(selected, 0);
        continue;
      }
      QCOMPARE(selected, image + 1);
      owners.emplace_back(image, item);
    }
    // With the three drives listed and nothing below them, this is 3 + 2 * 3 = 9.
    QCOMPARE(m_tree->imageList.GetImageCount(), 3 + 2 * static_cast<int>(owners.size()));
    std::sort(owners.begin(), owners.end());
    // Sorted owners must sit at 3, 5, 7 and so on without a gap. When a branch in the middle goes,
    // the items made after it therefore have to move down to lower indices.
    for (std::size_t i = 0; i < owners.size(); ++i) {
      QCOMPARE(owners[i].first, 3 + 2 * static_cast<int>(i));
      if (i > 0) QVERIFY(m_control->Serial(owners[i - 1].second) < m_control->Serial(owners[i].second));
    }
  }

 private slots:
  // Runs before each test, so a test may change the disk, the drives or the tree without touching
  // the next one.
  void init() {
    m_temp = std::make_unique<testsupport::TempFolder>();
    MakeFolder(*m_temp / "drive");
    // Parents stand before their children, since MakeFolder makes a single level.
    for (const char* folder : {"drive/Games", "drive/Games/Cards", "drive/Games/Chess", "drive/Music", "drive/.hidden",
                               "home", "empty-drive"}) {
      MakeFolder(*m_temp / folder);
    }
    // The file and the link to it must stay out of the tree, while the link to the Music folder
    // counts as a folder.
    testsupport::WriteFile(*m_temp / "drive/notes.txt", "a file is never shown");
    ::symlink((*m_temp / "drive/Music").c_str(), (*m_temp / "drive/Music link").c_str());
    ::symlink((*m_temp / "drive/notes.txt").c_str(), (*m_temp / "drive/notes link").c_str());

    m_browser = std::make_unique<TestBrowser>();
    m_browser->drives = {{Drive(), "Test Drive"}, {*m_temp / "home/", "Home"}, {*m_temp / "empty-drive/", "Empty"}};
    m_control = std::make_unique<FakeTreeControl>();
    m_browserInPlace.emplace(*m_browser);
    m_tree = std::make_unique<FolderTree>();
    // Set before the tree is filled. The lambda reads m_tree when it is called, so it reaches
    // whichever tree the fixture holds then.
    m_control->expandedChanged = [this](TreeItem item, bool expanded) { m_tree->OnItemExpanded(item, expanded); };
    m_tree->Attach(m_control.get());
    m_tree->InitTree(true);
  }
  void cleanup() {
    // The tree goes first because it was given a plain pointer to the control.
    m_tree.reset();
    m_control.reset();
    m_browserInPlace.reset();
    m_browser.reset();
    m_temp.reset();
  }

  void initTreeShowsACollapsedRootAndBlankImages() {
    QCOMPARE(m_control->GetChildCount(kNoItem), 1);
    QCOMPARE(m_control->GetItemText(m_tree->rootItem), std::string("My Computer"));
    QVERIFY(!m_control->IsExpanded(m_tree->rootItem));
    QVERIFY(HasOnlyPlaceholder(m_tree->rootItem));
    QCOMPARE(m_control->imageList, &m_tree->imageList);
    QCOMPARE(m_tree->imageList.GetImageSize(), (platform::Size{16, 16}));
    CheckImageInvariants();

    // A second InitTree starts over, without the old items or images.
    QVERIFY(m_control->Expand(m_tree->rootItem, true));
    // The root is expanded at this point, with three drives and nine images. Anything left over
    // would make the image count disagree with the items.
    m_tree->InitTree(true);
    QCOMPARE(m_control->GetChildCount(kNoItem), 1);
    CheckImageInvariants();
  }

  void expandingTheRootListsTheDrivesInOrder() {
    QVERIFY(m_control->Expand(m_tree->rootItem, true));
    std::vector<std::string> texts;
    for (TreeItem c = m_control->GetChildItem(m_tree->rootItem); c != kNoItem; c = m_control->GetNextSiblingItem(c)) {
      texts.push_back(m_control->GetItemText(c));
      QVERIFY(HasOnlyPlaceholder(c));
    }
    QCOMPARE(texts, (std::vector<std::string>{"Test Drive", "Home", "Empty"}));
    CheckImageInvariants();

    // Collapsing and expanding again asks the browser anew. With no drives left the root falls
    // back to a placeholder, whose path is empty like the root's own.
    m_browser->drives.clear();
    QVERIFY(m_control->Expand(m_tree->rootItem, false));
    QVERIFY(m_control->Expand(m_tree->rootItem, true));
    QVERIFY(HasOnlyPlaceholder(m_tree->rootItem));
    QCOMPARE(m_tree->GetItemPath(m_control->GetChildItem(m_tree->rootItem)), std::string());
    CheckImageInvariants();
  }

  void expandingShowsOnlyFoldersWithAPlaceholderEach() {
    QVERIFY(m_control->Expand(m_tree->rootItem, true));
    const TreeItem drive = Child(m_tree->rootItem, "Test Drive");
    QVERIFY(m_control->Expand(drive, true));
    QCOMPARE(ChildTexts(drive), (std::set<std::string>{"Games", "Music", ".hidden", "Music link"}));
    for (TreeItem c = m_control->GetChildItem(drive); c != kNoItem; c = m_control->GetNextSiblingItem(c)) {
      QVERIFY(HasOnlyPlaceholder(c));
    }
    // The last folder listed is the drive itself: its subfolders get their placeholders without
    // being read.
    QCOMPARE(m_browser->listed.back(), Drive());
    CheckImageInvariants();
  }

  void collapseAndExpandShowWhatIsOnTheDiskNow() {
    QVERIFY(m_control->Expand(m_tree->rootItem, true));
    const TreeItem drive = Child(m_tree->rootItem, "Test Drive");
    QVERIFY(m_control->Expand(drive, true));
    const TreeItem games = Child(drive, "Games");
    QVERIFY(m_control->Expand(games, true));
    QCOMPARE(ChildTexts(games), (std::set<std::string>{"Cards", "Chess"}));

    // Nine items own images here: three drives, four folders and the two below Games. The collapse
    // must leave just the drives, taking the list from 21 images to 9.
    QVERIFY(m_control->Expand(drive, false));
    QVERIFY(HasOnlyPlaceholder(drive));
    CheckImageInvariants();
    MakeFolder(*m_temp / "drive/New");
    // "Music link" now points at nothing, so it disappears from the expected names together with
    // Music.
    QVERIFY(::rmdir((*m_temp / "drive/Music").c_str()) == 0);
    QVERIFY(m_control->Expand(drive, true));
    QCOMPARE(ChildTexts(drive), (std::set<std::string>{"Games", "New", ".hidden"}));
    CheckImageInvariants();
  }

  void aFolderWithoutSubfoldersOrThatVanishedShowsOneBlankChild() {
    QVERIFY(m_control->Expand(m_tree->rootItem, true));
    const TreeItem empty = Child(m_tree->rootItem, "Empty");
    QVERIFY(m_control->Expand(empty, true));
    QVERIFY(HasOnlyPlaceholder(empty));

    const TreeItem drive = Child(m_tree->rootItem, "Test Drive");
    QVERIFY(m_control->Expand(drive, true));
    const TreeItem music = Child(drive, "Music");
    // The item was listed while the folder existed. Expanding it now finds nothing to read and
    // must still leave a blank child.
    QVERIFY(::rmdir((*m_temp / "drive/Music").c_str()) == 0);
    QVERIFY(m_control->Expand(music, true));
    QVERIFY(HasOnlyPlaceholder(music));
    CheckImageInvariants();
  }

  void getItemPathForEveryKindOfItem() {
    // A drive gives its path before it was ever expanded.
    QVERIFY(m_control->Expand(m_tree->rootItem, true));
    const TreeItem drive = Child(m_tree->rootItem, "Test Drive");
    QCOMPARE(m_tree->GetItemPath(drive), Drive());
    QCOMPARE(m_tree->GetItemPath(Child(m_tree->rootItem, "Home")), *m_temp / "home/");

    QVERIFY(m_control->Expand(drive, true));
    const TreeItem games = Child(drive, "Games");
    QVERIFY(m_control->Expand(games, true));
    const TreeItem cards = Child(games, "Cards");
    QVERIFY(m_control->Expand(cards, true));
    const TreeItem empty = Child(m_tree->rootItem, "Empty");
    QVERIFY(m_control->Expand(empty, true));

    // Drives and folders give a path ending in a slash. A placeholder gives its parent's path
    // without it: "Games/Cards/" for the folder, "Games/Cards" for the blank child.
    const std::map<std::string, std::pair<TreeItem, std::string>> cases{
        {"root", {m_tree->rootItem, ""}},
        {"drive", {drive, Drive()}},
        {"expanded folder", {games, Drive() + "Games/"}},
        {"collapsed folder", {Child(drive, "Music"), Drive() + "Music/"}},
        {"folder without subfolders", {cards, Drive() + "Games/Cards/"}},
        {"placeholder of an empty folder", {m_control->GetChildItem(cards), Drive() + "Games/Cards"}},
        {"placeholder of a collapsed folder",
         {m_control->GetChildItem(Child(games, "Chess")), Drive() + "Games/Chess"}},
        {"placeholder of an empty drive", {m_control->GetChildItem(empty), *m_temp / "empty-drive"}},
        {"no item", {kNoItem, ""}},
    };
    for (const auto& [name, test] : cases) {
      QVERIFY2(m_tree->GetItemPath(test.first) == test.second, name.c_str());
    }
  }

  void imageListKeepsItsInvariantsThroughManyExpansionsAndCollapses() {
    for (const char* folder : {"drive/Games/Cards/Solitaire", "drive/Games/Cards/Poker", "drive/Games/Chess/Openings",
                               "home/Documents", "home/Documents/Letters", "home/Pictures"}) {
      MakeFolder(*m_temp / folder);
    }
    // A fixed seed gives the same numbers in each run, which helps to repeat a failing step.
    std::mt19937 random(20240601);
    QVERIFY(m_control->Expand(m_tree->rootItem, true));
    for (int step = 0; step < 400; ++step) {
      std::vector<TreeItem> expandable;
      for (TreeItem item : m_control->Descendants(m_tree->rootItem)) {
        if (m_control->ItemHasChildren(item)) expandable.push_back(item);
      }
      // Descendants leaves the root out. Adding it lets the root be toggled too, and keeps the
      // list from being empty, which the modulo below needs.
      expandable.push_back(m_tree->rootItem);
      const TreeItem item = expandable[random() % expandable.size()];
      m_control->Expand(item, !m_control->IsExpanded(item));
      CheckImageInvariants();
      // A failed check inside CheckImageInvariants returns from that helper alone, so the loop has
      // to ask and stop by itself.
      if (QTest::currentTestFailed()) {
        qWarning("after step %d", step);
        return;
      }
    }
    // Every collapse gives back all images below it.
    m_control->Expand(m_tree->rootItem, false);
    QCOMPARE(m_tree->imageList.GetImageCount(), 3);
  }
};

QTEST_MAIN(FolderTreeTest)
#include "folder_tree_test.moc"
