// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The game's six sounds, synthesised: PCM WAV, 16-bit mono, 22050 Hz.

#include <QByteArray>
#include <QString>

#include <vector>

namespace artgen {

inline constexpr int soundRate = 22050;

struct Sound {
  QString name;                // file name, "woo.wav" ...
  std::vector<float> samples;  // peak near -6 dBFS, faded in and out
};

std::vector<Sound> synthesiseSounds();

QByteArray encodeWav(const std::vector<float>& samples, int rate);

}  // namespace artgen
