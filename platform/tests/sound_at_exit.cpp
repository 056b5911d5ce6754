// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A program that plays sounds through the real sound module and ends as the
// programs do, by returning from its first window: the sound system plays
// through the application object, and the process must still end with
// status 0, with or without a sound device.
//   sound_at_exit WAVE_FILE

#include <QCoreApplication>
#include <QThread>

#include "platform/application.h"
#include "platform/services.h"

namespace {

class SoundsThenEnd final : public platform::WinApp {
 public:
  explicit SoundsThenEnd(const char* wave) : m_wave(wave) {}

 protected:
  bool InitInstance() override {
    // A few sounds, each cut off by the next, with the sound system's own
    // threads given the time to start each, as between a player's clicks.
    for (int sound = 0; sound < 3; ++sound) {
      platform::PlaySound(m_wave, platform::SND_ASYNC | platform::SND_NODEFAULT);
      for (int round = 0; round < 20; ++round) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
      }
    }
    return false;
  }

 private:
  const char* m_wave;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  SoundsThenEnd app(argv[1]);
  return app.Run(argc, argv);
}
