// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/paths.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace platform {
namespace {

// Works on paths by cutting them into components, changing that list and joining it again with a
// leading '/', so an empty list gives the root. ResolvePath makes the path absolute, lets the
// system resolve the longest beginning that exists and applies the rest as text. The two
// comparisons resolve both sides before they compare.
std::string FromComponents(const std::vector<std::string>& parts) {
  std::string path;
  for (const auto& part : parts) path += "/" + part;
  return path.empty() ? "/" : path;
}

// A ".." with nothing left to remove is dropped, as the root is its own parent: /../a gives /a.
void ApplyLexically(std::vector<std::string>& parts, const std::string& part) {
  if (part == ".") return;
  if (part == "..") {
    if (!parts.empty()) parts.pop_back();
    return;
  }
  parts.push_back(part);
}

}  // namespace

std::string CurrentFolder() {
  // Given no buffer, getcwd allocates one of the size needed, which free must release.
  std::unique_ptr<char, void (*)(void*)> cwd(::getcwd(nullptr, 0), ::free);
  return cwd ? std::string(cwd.get()) : std::string();
}

std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t pos = 0;
  while (pos <= path.size()) {
    std::size_t end = path.find('/', pos);
    if (end == std::string_view::npos) end = path.size();
    if (end > pos) parts.emplace_back(path.substr(pos, end - pos));
    pos = end + 1;
  }
  return parts;
}

std::string JoinPath(const std::string& folder, const std::string& name) {
  return !folder.empty() && folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string AbsolutePath(const std::string& path) {
  if (!path.empty() && path.front() == '/') return path;
  const std::string working = CurrentFolder();
  return JoinPath(working.empty() ? "/" : working, path);
}

std::string WithTrailingSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

bool IsSafeRelativePath(std::string_view path) {
  if (path == ".") return true;
  // SplitPath drops empty components, so stray slashes must be caught before the text is split.
  if (path.empty() || path.front() == '/' || path.back() == '/' || path.find("//") != std::string_view::npos) {
    return false;
  }
  for (const std::string& part : SplitPath(path)) {
    // A zero byte would end the name early once it is passed on as a C string.
    if (part == "." || part == ".." || part.find('\0') != std::string::npos) return false;
  }
  return true;
}

std::string ResolvePath(const std::string& path) {
  const std::vector<std::string> parts = SplitPath(AbsolutePath(path));
  // Tries the whole path, then one component fewer each time. For /l/x/y, where l links to /a and
  // x is missing, /l resolves to /a and the result is /a/x/y.
  for (std::size_t keep = parts.size();; --keep) {
    const std::vector<std::string> head(parts.begin(), parts.begin() + static_cast<long>(keep));
    std::unique_ptr<char, void (*)(void*)> real(::realpath(FromComponents(head).c_str(), nullptr), ::free);
    if (real) {
      std::vector<std::string> resolved = SplitPath(real.get());
      for (std::size_t i = keep; i < parts.size(); ++i) ApplyLexically(resolved, parts[i]);
      return FromComponents(resolved);
    }
    // keep is unsigned and would wrap round below zero without this stop.
    if (keep == 0) break;
  }
  std::vector<std::string> lexical;
  for (const auto& part : parts) ApplyLexically(lexical, part);
  return FromComponents(lexical);
}

bool IsSamePlace(const std::string& a, const std::string& b) { return ResolvePath(a) == ResolvePath(b); }

bool IsSameOrInside(const std::string& inner, const std::string& outer) {
  const std::vector<std::string> in = SplitPath(ResolvePath(inner));
  const std::vector<std::string> out = SplitPath(ResolvePath(outer));
  // The size test must come first: std::equal reads as many components of in as out has.
  return in.size() >= out.size() && std::equal(out.begin(), out.end(), in.begin());
}

}  // namespace platform
