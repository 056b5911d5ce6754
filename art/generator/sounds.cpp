// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sounds.h"

#include "paintkit.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace artgen {

namespace {

// Computes the samples of six short sounds and packs samples into WAV bytes. A sound starts as a
// silent buffer of fixed length, tones or filtered noise are added into it, and finish() then sets
// its peak and fades its ends, so finish() has to come last. addTone takes pitch and loudness as
// functions of the seconds since the tone began, and pluck makes such a loudness function. The
// noise comes from generators with fixed seeds, so repeated runs give the same samples.
constexpr double twoPi = 2 * std::numbers::pi;
constexpr double rate = soundRate;

using Buffer = std::vector<float>;

Buffer silence(double seconds) { return Buffer(static_cast<std::size_t>(seconds * rate), 0.0f); }

// A tone whose harmonics follow 1/n^rolloff, at a frequency and loudness
// given per sample, so slides and swells need no extra machinery.
template <typename Frequency, typename Level>
void addTone(Buffer& out, double start, double length, int harmonics, double rolloff, Frequency frequency,
             Level level) {
  const auto first = static_cast<std::size_t>(start * rate);
  const auto count = static_cast<std::size_t>(length * rate);
  double phase = 0;
  for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
    const double t = i / rate;
    const double f = frequency(t);
    // Phase is summed sample by sample, because with a gliding pitch sin(twoPi * f * t) would jump
    // whenever f changed.
    phase += twoPi * f / rate;
    double v = 0;
    // Harmonics from rate / 2.2, about 10023 Hz, upwards are dropped, since those past half the
    // rate would fold back as false tones: a steady 4000 Hz keeps 8000 and loses 12000.
    for (int n = 1; n <= harmonics && n * f < rate / 2.2; ++n) v += std::sin(phase * n) / std::pow(n, rolloff);
    out[first + i] += static_cast<float>(v * level(t));
  }
}

// Attack and exponential decay, shaped to reach zero at the note's end.
auto pluck(double attack, double decay, double length) {
  return [=](double t) {
    const double rise = std::min(1.0, t / attack);
    // The exponential alone does not reach zero: the last note of next() is still at exp(-0.7 /
    // 0.3), about 10%, when it ends, so the final 20 ms are ramped down.
    const double tail = std::clamp((length - t) / 0.02, 0.0, 1.0);
    return rise * std::exp(-t / decay) * tail;
  };
}

void finish(Buffer& b, double fadeIn = 0.004, double fadeOut = 0.03) {
  float peak = 0;
  for (float s : b) peak = std::max(peak, std::abs(s));
  const float gain = peak > 0 ? 0.5f / peak : 0.0f;  // -6 dBFS
  const auto in = static_cast<std::size_t>(fadeIn * rate);
  const auto out = static_cast<std::size_t>(fadeOut * rate);
  for (std::size_t i = 0; i < b.size(); ++i) {
    double g = gain;
    if (i < in) g *= static_cast<double>(i) / in;
    // Written as i + out because b.size() - out would wrap round in a buffer shorter than the
    // fade. The factor is 0 on the last sample, as the fade-in's is on the first.
    if (i + out >= b.size()) g *= static_cast<double>(b.size() - 1 - i) / out;
    b[i] = static_cast<float>(b[i] * g);
  }
}

Buffer woo() {
  Buffer b = silence(0.65);
  // The pitch falls an octave and a half, from 480 to about 170 Hz, with a 2% wobble seven times a
  // second.
  addTone(
      b, 0, 0.65, 5, 1.6,
      [](double t) { return 480 * std::pow(2.0, -1.5 * t / 0.65) * (1 + 0.02 * std::sin(twoPi * 7 * t)); },
      [](double t) { return std::min(1.0, t / 0.05) * std::clamp((0.65 - t) / 0.2, 0.0, 1.0); });
  finish(b);
  return b;
}

Buffer click() {
  Buffer b = silence(0.4);
  addTone(
      b, 0, 0.4, 2, 2.5, [](double) { return 1318.5; }, pluck(0.002, 0.07, 0.4));
  addTone(
      b, 0.06, 0.34, 2, 2.5, [](double) { return 1975.5; }, pluck(0.002, 0.09, 0.34));
  // A burst of noise fading over 4 ms, 88 samples, gives the attack its tick. The default fade-in
  // is just as long and would mute most of it, hence the 1 ms passed to finish().
  Rng rng(0xC11C);
  for (std::size_t i = 0; i < static_cast<std::size_t>(0.004 * rate); ++i)
    b[i] += static_cast<float>(rng.uniform(-0.5, 0.5) * (1.0 - i / (0.004 * rate)));
  finish(b, 0.001);
  return b;
}

Buffer lose() {
  // A muted trombone's "wah wah wah waaah": four falling notes, the last
  // one long, wobbling and sinking.
  const double notes[] = {392.0, 370.0, 349.2, 329.6};
  Buffer b = silence(2.2);
  // Notes start 0.38 s apart and the first three last 0.36 s, leaving 20 ms of silence between
  // them; the last runs from 1.14 to 2.16 s, inside the buffer.
  for (int n = 0; n < 4; ++n) {
    const double start = n * 0.38;
    const double length = n < 3 ? 0.36 : 1.02;
    const double f0 = notes[n];
    addTone(
        b, start, length, 8, 1.0,
        [=](double t) {
          if (n < 3) return f0;
          return f0 * std::pow(2.0, -t / 8.0) * (1 + 0.012 * std::sin(twoPi * 5.5 * t));
        },
        [=](double t) {
          const double swell = std::min(1.0, t / 0.06);
          const double release = std::clamp((length - t) / (n < 3 ? 0.08 : 0.5), 0.0, 1.0);
          return swell * release * (n < 3 ? 0.8 : 1.0);
        });
  }
  // Soften the buzz: a gentle one-pole low-pass.
  float state = 0;
  // The cutoff is near 1 kHz at this rate. Filtering lowers the peak, so it must come before
  // finish() measures it.
  for (float& s : b) {
    state += 0.25f * (s - state);
    s = state;
  }
  finish(b);
  return b;
}

// Band-pass filter from the audio cookbook, for the claps' noise.
struct BandPass {
  // There is no b1 because it is zero in this filter; the others are already divided by a0.
  double b0, b2, a1, a2;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  BandPass(double centre, double q) {
    const double w = twoPi * centre / rate;
    const double alpha = std::sin(w) / (2 * q);
    const double a0 = 1 + alpha;
    b0 = alpha / a0;
    b2 = -alpha / a0;
    a1 = -2 * std::cos(w) / a0;
    a2 = (1 - alpha) / a0;
  }
  double operator()(double x) {
    const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
    // The older value moves first, or x1 would be lost before x2 took it.
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }
};

Buffer clap() {
  const double length = 2.6;
  Buffer b = silence(length);
  Rng rng(0xC1A9);
  for (int clapper = 0; clapper < 32; ++clapper) {
    const double centre = rng.uniform(700, 2200);
    const double period = rng.uniform(0.17, 0.3);
    const double loudness = rng.uniform(0.3, 1.0);
    for (double t = rng.uniform(0, period); t < length - 0.1; t += period * rng.uniform(0.75, 1.25)) {
      // A new filter for each clap starts with empty history, so no ringing carries over from the
      // clap before.
      BandPass filter(centre * rng.uniform(0.9, 1.1), 1.2);
      const auto first = static_cast<std::size_t>(t * rate);
      const auto count = static_cast<std::size_t>(0.05 * rate);
      for (std::size_t i = 0; i < count && first + i < b.size(); ++i) {
        const double s = i / rate;
        const double env = std::min(1.0, s / 0.0015) * std::exp(-s / 0.011);
        b[first + i] += static_cast<float>(filter(rng.uniform(-1, 1)) * env * loudness);
      }
    }
  }
  // Tame the loudest overlaps so the crowd sounds full rather than spiky,
  // then let it join in quickly and die away slowly.
  float peak = 0;
  for (float s : b) peak = std::max(peak, std::abs(s));
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = i / rate;
    // Dividing by the peak puts the samples in -1 to 1 before the curve: the peak becomes
    // tanh(2.5), about 0.99, and half the peak becomes tanh(1.25), about 0.85, so quiet claps gain
    // on loud ones.
    const double shaped = std::tanh(2.5 * b[i] / peak);
    b[i] = static_cast<float>(shaped * std::min(1.0, t / 0.25) * std::clamp((length - t) / 1.0, 0.0, 1.0));
  }
  finish(b);
  return b;
}

Buffer next() {
  const double notes[] = {523.25, 659.25, 783.99, 1046.5};
  Buffer b = silence(1.0);
  for (int n = 0; n < 4; ++n) {
    const double start = n * 0.1;
    // Later notes are shorter by their delay, so all four end together with the buffer.
    const double length = 1.0 - start;
    addTone(
        b, start, length, 3, 2.0, [=](double) { return notes[n]; }, pluck(0.004, n < 3 ? 0.16 : 0.3, length));
  }
  finish(b);
  return b;
}

Buffer ding() {
  // A bell: inharmonic partials, the higher ones dying sooner.
  struct Partial {
    double ratio, level, decay;
  };
  const Partial partials[] = {{0.5, 0.35, 1.4}, {1.0, 1.0, 1.0},  {1.19, 0.3, 0.7},  {2.0, 0.55, 0.6},
                              {2.74, 0.4, 0.4}, {3.0, 0.2, 0.35}, {5.4, 0.15, 0.18}, {8.93, 0.08, 0.1}};
  const double length = 2.4;
  Buffer b = silence(length);
  // One addTone call per partial, with a single harmonic, because the ratios are not whole
  // multiples of one pitch.
  for (const Partial& partial : partials)
    addTone(
        b, 0, length, 1, 1.0, [&](double) { return 784.0 * partial.ratio; },
        [&](double t) { return partial.level * pluck(0.002, partial.decay, length)(t); });
  finish(b, 0.002, 0.1);
  return b;
}

}  // namespace

std::vector<Sound> synthesiseSounds() {
  return {{"woo.wav", woo()},   {"click.wav", click()}, {"lose.wav", lose()},
          {"clap.wav", clap()}, {"next.wav", next()},   {"ding.wav", ding()}};
}

QByteArray encodeWav(const std::vector<float>& samples, int sampleRate) {
  const auto dataBytes = static_cast<quint32>(samples.size() * 2);
  QByteArray out(static_cast<qsizetype>(44 + dataBytes), '\0');
  auto* d = reinterpret_cast<uchar*>(out.data());
  std::memcpy(d, "RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 22050 samples make 44100 data bytes, a file of
  // 44144 and a size of 44136.
  qToLittleEndian<quint32>(36 + dataBytes, d + 4);
  std::memcpy(d + 8, "WAVEfmt ", 8);
  qToLittleEndian<quint32>(16, d + 16);
  qToLittleEndian<quint16>(1, d + 20);  // PCM
  qToLittleEndian<quint16>(1, d + 22);  // mono
  qToLittleEndian<quint32>(static_cast<quint32>(sampleRate), d + 24);
  qToLittleEndian<quint32>(static_cast<quint32>(sampleRate * 2), d + 28);
  qToLittleEndian<quint16>(2, d + 32);
  qToLittleEndian<quint16>(16, d + 34);
  std::memcpy(d + 36, "data", 4);
  qToLittleEndian<quint32>(dataBytes, d + 40);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Without the clamp, a sample beyond full scale would not fit 16 bits and would change sign.
    const float s = std::clamp(samples[i], -1.0f, 1.0f);
    qToLittleEndian<qint16>(static_cast<qint16>(std::lround(s * 32767.0f)), d + 44 + 2 * i);
  }
  return out;
}

}  // namespace artgen
