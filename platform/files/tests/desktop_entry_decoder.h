// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A strict reader of desktop entries, written from the Desktop Entry
// Specification alone, to check what the writer produced.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/text_lines.h"

namespace platform::testing {

// Group name -> key -> value as written (escapes still in).
using KeyFile = std::map<std::string, std::map<std::string, std::string>>;

inline std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// Nothing for a line that is neither a group header, an entry nor a comment,
// an entry outside a group, or a key given twice in a group.
inline std::optional<KeyFile> ParseKeyFile(std::string_view text) {
  KeyFile file;
  std::string group;
  for (const std::string_view line : SplitLines(text)) {
    if (Trim(line).empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      if (line.back() != ']') return std::nullopt;
      group = std::string(line.substr(1, line.size() - 2));
      if (file.count(group)) return std::nullopt;
      file[group];
      continue;
    }
    const std::size_t equals = line.find('=');
    if (group.empty() || equals == std::string_view::npos) return std::nullopt;
    const std::string key(Trim(line.substr(0, equals)));
    // Readers drop the blanks around a value; only escapes keep them.
    if (!file[group].emplace(key, std::string(Trim(line.substr(equals + 1)))).second) return std::nullopt;
  }
  return file;
}

// The escapes of a string value: \s \n \t \r \\. Any other escape is an error.
inline std::optional<std::string> UnescapeString(std::string_view raw) {
  std::string out;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '\\') {
      out += raw[i];
      continue;
    }
    if (++i == raw.size()) return std::nullopt;
    switch (raw[i]) {
      case 's': out += ' '; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '\\': out += '\\'; break;
      default: return std::nullopt;
    }
  }
  return out;
}

inline bool IsReservedInExec(char c) {
  return std::string_view(" \t\n\"'\\><~|&;$*?#()`").find(c) != std::string_view::npos;
}

// An Exec value, already unescaped, split into its arguments: reserved
// characters only inside double quotes, where \" \` \$ \\ stand for the
// character; %% is a percent sign. No field codes are accepted, since the
// entries under test use none.
inline std::optional<std::vector<std::string>> SplitExec(std::string_view exec) {
  std::vector<std::string> argv;
  std::size_t i = 0;
  while (i < exec.size()) {
    if (exec[i] == ' ') {
      ++i;
      continue;
    }
    std::string argument;
    if (exec[i] == '"') {
      for (++i;; ++i) {
        if (i == exec.size()) return std::nullopt;
        if (exec[i] == '"') break;
        if (exec[i] == '\\') {
          if (++i == exec.size() || std::string_view("\"`$\\").find(exec[i]) == std::string_view::npos) {
            return std::nullopt;
          }
        } else if (exec[i] == '`' || exec[i] == '$') {
          return std::nullopt;
        }
        argument += exec[i];
      }
      ++i;
      if (i < exec.size() && exec[i] != ' ') return std::nullopt;
    } else {
      for (; i < exec.size() && exec[i] != ' '; ++i) {
        if (IsReservedInExec(exec[i])) return std::nullopt;
        argument += exec[i];
      }
    }
    std::string expanded;
    for (std::size_t k = 0; k < argument.size(); ++k) {
      if (argument[k] == '%') {
        if (k + 1 == argument.size() || argument[k + 1] != '%') return std::nullopt;
        ++k;
      }
      expanded += argument[k];
    }
    argv.push_back(expanded);
  }
  return argv;
}

}  // namespace platform::testing
