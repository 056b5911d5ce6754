// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/files/desktop_entry.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "platform/files/paths.h"
#include "platform/files/unique_fd.h"
#include "platform/files/whole_file.h"
#include "platform/translation.h"

namespace platform {
namespace {

using detail::UniqueFd;

// Builds the text of a menu shortcut and writes it to disk, with a PNG icon when one is given.
// WriteDesktopEntry settles the Icon value, has ComposeDesktopEntry build the whole text in
// memory, and touches the disk only when no problem came back. Values pass through
// EscapeDesktopString; program arguments in Exec go through QuoteExecArgument first, so they are
// encoded twice, in that order. One value that cannot be escaped discards the whole text.
bool IsValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto byte = static_cast<unsigned char>(text[i]);
    std::size_t length;
    char32_t code;
    if (byte < 0x80) {
      ++i;
      continue;
    } else if ((byte & 0xE0) == 0xC0) {
      length = 2;
      code = byte & 0x1F;
    } else if ((byte & 0xF0) == 0xE0) {
      length = 3;
      code = byte & 0x0F;
    } else if ((byte & 0xF8) == 0xF0) {
      length = 4;
      code = byte & 0x07;
    } else {
      return false;
    }
    // A sequence cut short by the end of the text is refused here, which keeps the loop below from
    // reading past it.
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // Indexed by sequence length: the smallest code that needs that many bytes. C0 80 decodes to
    // 0, below 0x80, and is refused as overlong.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

// An empty argument needs quotes or it would vanish from the command line. A % needs none, because
// QuoteExecArgument doubles it either way, and bytes of non-ASCII characters pass as they are.
bool NeedsQuoting(std::string_view argument) {
  if (argument.empty()) return true;
  for (const char c : argument) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                       c == '/' || c == '_' || c == '-' || c == '+' || c == ',' || c == ':' || c == '@' || c == '%' ||
                       static_cast<unsigned char>(c) >= 0x80;
    if (!plain) return true;
  }
  return false;
}

bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> EscapeDesktopString(std::string_view value) {
  if (!IsValidUtf8(value)) return std::nullopt;
  std::string out;
  out.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      // Only the outermost spaces are escaped: " a b" becomes "\sa b".
      case ' ':
        // A key file reader trims spaces around a value.
        out += (i == 0 || i + 1 == value.size()) ? "\\s" : " ";
        break;
      default:
        // Control characters without an escape above make the whole value unusable.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return std::nullopt;
        out += c;
    }
  }
  return out;
}

std::string QuoteExecArgument(std::string_view argument) {
  const bool quote = NeedsQuoting(argument);
  std::string out;
  if (quote) out += '"';
  for (const char c : argument) {
    if (c == '%') {
      out += "%%";
      continue;
    }
    // This backslash is doubled later by EscapeDesktopString, so a $ in an argument ends up as \\$
    // in the file. Escaping before quoting would break that nesting.
    if (quote && (c == '"' || c == '`' || c == '$' || c == '\\')) out += '\\';
    out += c;
  }
  if (quote) out += '"';
  return out;
}

std::string IconPathFor(const std::string& entryPath) {
  constexpr std::string_view kExtension = ".desktop";
  const std::string absolute = AbsolutePath(entryPath);
  // The length test must come first, since the subtraction is unsigned and would wrap for a short
  // path. "/m/x.desktop" gives "/m/x.png", and "/m/x" gives the same.
  if (absolute.size() > kExtension.size() &&
      absolute.compare(absolute.size() - kExtension.size(), kExtension.size(), kExtension) == 0) {
    return absolute.substr(0, absolute.size() - kExtension.size()) + ".png";
  }
  return absolute + ".png";
}

DesktopEntryText ComposeDesktopEntry(const DesktopEntry& fields, const std::string& iconValue) {
  DesktopEntryText result;
  auto fail = [&](std::string problem) {
    result.text.clear();
    result.problem = std::move(problem);
    return result;
  };
  if (fields.name.empty()) return fail(Tr("Files", "The shortcut has no name."));
  if (fields.program.empty() || fields.program.front() != '/' || fields.program.back() == '/') {
    return fail(
        Arg(Tr("Files", "The program \"%1\" is not an absolute path of a file."), {IsolatedPath(fields.program)}));
  }
  if (!fields.uninstaller.empty() && fields.uninstaller.front() != '/') {
    return fail(
        Arg(Tr("Files", "The uninstaller \"%1\" is not an absolute path."), {IsolatedPath(fields.uninstaller)}));
  }

  std::string text;
  bool representable = true;
  // A value that cannot be escaped only clears the flag, so the calls below need no checks of
  // their own; the flag is tested once at the end. The key is written unescaped, including the
  // language that localised puts in it.
  auto line = [&](std::string_view key, std::string_view value) {
    const std::optional<std::string> escaped = EscapeDesktopString(value);
    if (!escaped) {
      representable = false;
      return;
    }
    text.append(key).append("=").append(*escaped).append("\n");
  };
  auto localised = [&](std::string_view key, const LocalisedTexts& texts) {
    for (const auto& [language, value] : texts) line(std::string(key) + "[" + language + "]", value);
  };

  text += "[Desktop Entry]\n";
  line("Type", "Application");
  line("Version", "1.4");
  line("Name", fields.name);
  // Leaving out the comment leaves out its translations too. Only ASCII letters are compared
  // without case, so "Brindle" and "BRINDLE" match but "É" and "é" do not.
  if (!fields.comment.empty() && !EqualIgnoringAsciiCase(fields.comment, fields.name)) {
    line("Comment", fields.comment);
    localised("Comment", fields.comments);
  }
  if (!iconValue.empty()) line("Icon", iconValue);
  line("TryExec", fields.program);
  // The relative name works only together with the Path line below. For "/opt/My Game/run 1" the
  // two lines read Exec=env "./run 1" and Path=/opt/My Game.
  line("Exec", "env " + QuoteExecArgument("./" + NameOf(fields.program)));
  line("Path", FolderOf(fields.program));
  line("Terminal", "false");
  line("Categories", "Game;");
  // A desktop ties a window to its entry by the window's id: the entry's own id,
  // else this key. An entry in a menu folder has an id the program cannot know.
  if (!fields.windowClass.empty()) line("StartupWMClass", fields.windowClass);
  if (!fields.uninstaller.empty()) {
    line("Actions", "Uninstall;");
    // Keys belong to the group header above them, so anything meant for the main entry must be
    // written before this point.
    text += "\n[Desktop Action Uninstall]\n";
    line("Name", "Uninstall");
    localised("Name", fields.uninstallNames);
    line("Exec", QuoteExecArgument(fields.uninstaller));
  }
  if (!representable) {
    return fail(Tr("Files", "A name or path of the shortcut is not valid UTF-8 text or holds control characters."));
  }
  result.text = std::move(text);
  return result;
}

std::optional<FileError> WriteDesktopEntry(const std::string& filePath, const DesktopEntry& fields) {
  // PNG bytes take precedence over fields.icon, and the entry then names the very path the bytes
  // are written to.
  const std::string iconValue = fields.iconPng.empty() ? fields.icon : IconPathFor(filePath);
  const DesktopEntryText entry = ComposeDesktopEntry(fields, iconValue);
  if (!entry.problem.empty()) return FileError{filePath, EINVAL, entry.problem};
  // The icon goes first so the entry never names a missing file.
  if (!fields.iconPng.empty()) {
    // When the icon fails, the entry is not written at all.
    if (auto error = WriteFileAtomically(iconValue, fields.iconPng)) return error;
  }
  return WriteFileAtomically(filePath, entry.text);
}

}  // namespace platform
