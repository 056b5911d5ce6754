// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/install/install_manifest.h"

#include "platform/files/paths.h"
#include "platform/files/text_lines.h"
#include "platform/translation.h"

#include <algorithm>

namespace install {
namespace {

// Turns an InstallManifest into text and back, and builds or extends one from the entries a copy
// wrote. FormatManifest writes a comment line, a version line, then a line per entry and per menu
// folder: a keyword, a space and an escaped path. ParseManifest reads that form and stops at the
// first bad line with an empty manifest and a message. Both share the keywords and the Escape and
// Unescape pair, so a change to one direction needs its match in the other.
constexpr std::string_view kHeader = "# Brindle 2: what the installation placed. UninstallBR2 removes exactly these.\n";
// Compared whole with the first line that is neither empty nor a comment, so "version 10" is
// refused as well.
constexpr std::string_view kVersionLine = "version 1";

struct Keyword {
  std::string_view word;
  ManifestKind kind;
};
// Special has no row, so no parsed line can yield that kind.
constexpr Keyword kKeywords[] = {
    {"folder", ManifestKind::Folder}, {"file", ManifestKind::File}, {"link", ManifestKind::Symlink}};
constexpr std::string_view kMenuFolder = "menu-folder";

// Newlines may appear in a folder name typed by the user.
std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // The backslash is doubled too; otherwise a name holding a backslash and then an "n" would
    // come back with a newline in it.
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      out += c;
    }
  }
  return out;
}

bool Unescape(std::string_view text, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
      continue;
    }
    // Steps onto the character after the backslash; a backslash that ends the text has none, and
    // the path is refused instead of read past its end.
    if (++i == text.size()) return false;
    switch (text[i]) {
      case '\\': out += '\\'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      default: return false;
    }
  }
  return true;
}

std::string_view KindWord(ManifestKind kind) {
  for (const Keyword& k : kKeywords) {
    if (k.kind == kind) return k.word;
  }
  return "file";
}

}  // namespace

std::string FormatManifest(const InstallManifest& manifest) {
  std::string text(kHeader);
  text.append(kVersionLine).append("\n");
  for (const ManifestEntry& entry : manifest.entries) {
    text.append(KindWord(entry.kind)).append(" ").append(Escape(entry.path)).append("\n");
  }
  for (const std::string& folder : manifest.menuFolders) {
    text.append(kMenuFolder).append(" ").append(Escape(folder)).append("\n");
  }
  return text;
}

ManifestParse ParseManifest(std::string_view text) {
  using platform::Arg;
  using platform::Tr;
  ManifestParse result;
  // `problem` names the line as %1; the uninstaller shows it to the player.
  auto fail = [&](std::size_t lineNumber, const std::string& problem, const std::string& more = {}) {
    // Entries gathered from earlier lines are dropped, so a caller gets the whole manifest or none
    // of it.
    result.manifest = {};
    result.problem = Arg(problem, {platform::Number(static_cast<long long>(lineNumber)), more});
    return result;
  };
  bool versionSeen = false;
  const std::vector<std::string_view> lines = platform::SplitLines(text);
  for (std::size_t lineNumber = 1; lineNumber <= lines.size(); ++lineNumber) {
    const std::string_view line = lines[lineNumber - 1];
    // Also applies ahead of the version line, which lets kHeader through. A '#' inside a path is
    // kept, since only the first character of the line counts.
    if (line.empty() || line.front() == '#') continue;
    if (!versionSeen) {
      if (line != kVersionLine) return fail(lineNumber, Tr("Uninstaller", "line %1: not a manifest of this installer"));
      versionSeen = true;
      continue;
    }
    // Splits at the first space only, so "file My Game/a b" gives the word "file" and the path "My
    // Game/a b".
    const std::size_t space = line.find(' ');
    if (space == std::string_view::npos) return fail(lineNumber, Tr("Uninstaller", "line %1: an entry without a path"));
    const std::string_view word = line.substr(0, space);
    std::string path;
    if (!Unescape(line.substr(space + 1), path)) return fail(lineNumber, Tr("Uninstaller", "line %1: a damaged path"));
    if (word == kMenuFolder) {
      // Menu folders are full paths of their own, not relative to the installation folder, so they
      // skip the relative check below.
      if (path.empty() || path.front() != '/') {
        return fail(lineNumber, Tr("Uninstaller", "line %1: a menu folder that is not absolute"));
      }
      result.manifest.menuFolders.push_back(std::move(path));
      continue;
    }
    const auto keyword =
        std::find_if(std::begin(kKeywords), std::end(kKeywords), [&](const Keyword& k) { return k.word == word; });
    if (keyword == std::end(kKeywords)) {
      return fail(lineNumber, Tr("Uninstaller", "line %1: an unknown entry \"%2\""),
                  platform::Isolated(std::string(word)));
    }
    // "." stands for the installation folder itself, so it is accepted only with the keyword
    // "folder".
    if (!platform::IsSafeRelativePath(path) || (path == "." && keyword->kind != ManifestKind::Folder)) {
      return fail(lineNumber, Tr("Uninstaller", "line %1: a path that leaves the installation folder"));
    }
    result.manifest.entries.push_back({keyword->kind, std::move(path)});
  }
  // Reached when the text is empty or holds only comments and blank lines.
  if (!versionSeen) return fail(lines.size(), Tr("Uninstaller", "line %1: not a manifest of this installer"));
  return result;
}

void MergeManifest(InstallManifest& into, const InstallManifest& more) {
  for (const ManifestEntry& entry : more.entries) {
    // Searches the growing list, so an entry repeated within `more` is also added once.
    if (std::find(into.entries.begin(), into.entries.end(), entry) == into.entries.end()) {
      into.entries.push_back(entry);
    }
  }
  for (const std::string& folder : more.menuFolders) {
    if (std::find(into.menuFolders.begin(), into.menuFolders.end(), folder) == into.menuFolders.end()) {
      into.menuFolders.push_back(folder);
    }
  }
}

InstallManifest ManifestFromCopy(const std::vector<platform::CopiedEntry>& written, const std::string& folder) {
  InstallManifest manifest;
  // The closing '/' keeps a neighbour out: for "/a/b", the path "/a/bc" does not begin with
  // "/a/b/".
  const std::string prefix = !folder.empty() && folder.back() == '/' ? folder : folder + "/";
  for (const platform::CopiedEntry& entry : written) {
    std::string relative;
    // With `folder` as "/a/b/", both "/a/b/" and "/a/b" count as the folder itself.
    if (entry.path == folder || entry.path + "/" == prefix) {
      // A new string, not a literal copied in: GCC 12 warns falsely of an overlap there.
      relative = std::string(".");
    } else if (entry.path.compare(0, prefix.size(), prefix) == 0) {
      relative = entry.path.substr(prefix.size());
    } else {
      continue;
    }
    // ParseManifest refuses a whole manifest over one such path, so it is left out here.
    if (!platform::IsSafeRelativePath(relative)) continue;
    switch (entry.kind) {
      case platform::EntryKind::Folder: manifest.entries.push_back({ManifestKind::Folder, relative}); break;
      case platform::EntryKind::File: manifest.entries.push_back({ManifestKind::File, relative}); break;
      case platform::EntryKind::Symlink: manifest.entries.push_back({ManifestKind::Symlink, relative}); break;
      case platform::EntryKind::Special: break;
    }
  }
  return manifest;
}

}  // namespace install
