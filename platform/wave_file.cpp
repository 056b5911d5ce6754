// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Which WAVE files the sound player takes.

#include "platform/services.h"

#include <cstring>

#include <QFile>
#include <QFileInfo>

#include "platform/little_endian.h"

namespace platform {

bool IsPlayableWave(const std::string& path) {
  const QString name = QString::fromStdString(path);
  if (!QFileInfo(name).isFile()) return false;
  QFile file(name);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const qint64 size = file.size();
  char head[12];
  if (file.read(head, 12) != 12 || std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) {
    return false;
  }
  bool formatSeen = false;
  // Chunks one after another, each at least its 8-byte header: the walk ends.
  for (qint64 at = 12; at + 8 <= size;) {
    char chunk[8];
    if (!file.seek(at) || file.read(chunk, 8) != 8) return false;
    const qint64 length = ReadLe32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      char format[16];
      if (length < 16 || file.read(format, 16) != 16) return false;
      const quint16 tag = ReadLe16(format);
      const quint16 channels = ReadLe16(format + 2);
      const quint32 rate = ReadLe32(format + 4);
      const quint16 blockAlign = ReadLe16(format + 12);
      const quint16 bits = ReadLe16(format + 14);
      const bool pcm = tag == 1 || tag == 0xFFFE;  // plain, or in the extensible form
      if (!pcm || channels < 1 || channels > 8 || rate < 1000 || rate > 384000 ||
          (bits != 8 && bits != 16 && bits != 24 && bits != 32) || blockAlign != channels * bits / 8) {
        return false;
      }
      formatSeen = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The samples follow the format, and all of them are there.
      return formatSeen && length > 0 && at + 8 + length <= size;
    }
    at += 8 + length + (length & 1);
  }
  return false;
}

}  // namespace platform
