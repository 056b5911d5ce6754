// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Paths are '/'-separated text. These are the only helpers that take them apart.

// The process's working folder; empty when it can no longer be named (removed).
std::string CurrentFolder();

// The components between separators; empty ones ("a//b", a leading or a
// trailing '/') are left out.
std::vector<std::string> SplitPath(std::string_view path);

// `name` below `folder`, with one separator between them.
std::string JoinPath(const std::string& folder, const std::string& name);

// The folder holding `path` ("." for a bare name, "/" for an entry of the root).
std::string FolderOf(const std::string& path);

// The last component as written: what follows the last separator.
std::string NameOf(const std::string& path);

// The path as it stands below the working folder when it is relative, else unchanged.
std::string AbsolutePath(const std::string& path);

// The folder with one trailing separator added when it has none.
std::string WithTrailingSlash(std::string folder);

// A path below a folder: no leading '/', no empty, "." or ".." component and
// no zero byte; "." alone is the folder itself.
bool IsSafeRelativePath(std::string_view path);

// An absolute path with links resolved as far as the path exists, the rest
// taken as written ("." and ".." applied).
std::string ResolvePath(const std::string& path);

// Whether two paths name the same place once resolved.
bool IsSamePlace(const std::string& a, const std::string& b);

// Whether inner is outer or lies below it, comparing whole components of the
// resolved paths (/a/bc is not inside /a/b).
bool IsSameOrInside(const std::string& inner, const std::string& outer);

}  // namespace platform
