// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Unsigned numbers as files store them, least significant byte first, read
// from any position in a buffer: sounds, picture files and the art's pixels.

#include <QtEndian>

namespace platform {

inline quint16 ReadLe16(const void* bytes) { return qFromLittleEndian<quint16>(bytes); }
inline quint32 ReadLe32(const void* bytes) { return qFromLittleEndian<quint32>(bytes); }

}  // namespace platform
