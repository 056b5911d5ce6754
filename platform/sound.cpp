// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's sounds: each file checked, then played by the sound module.

#include "platform/services.h"

#include <memory>

#include <QApplication>
#include <QDir>
#include <QLibrary>

#include "platform/sound/sound_backend.h"

namespace platform {

namespace {

// Checks each file, then hands it to the sound module, loaded on the first
// sound that can play: the program starts without the sound system's libraries.
class ModuleSoundPlayer final : public SoundPlayer {
 public:
  void Play(const std::string& path, unsigned flags) override {
    // A new sound cuts off the old one, even when the new one cannot play.
    Stop();
    if (!IsPlayableWave(path)) {
      if (!(flags & SND_NODEFAULT)) QApplication::beep();
      return;
    }
    if (SoundPlayer* backend = Backend()) backend->Play(path, flags);
  }
  void Stop() override {
    if (m_backend) m_backend->Stop();
  }
  bool IsPlaying() const override { return m_backend && m_backend->IsPlaying(); }
  void Release() {
    m_backend.reset();
    m_tried = false;
  }

 private:
  SoundPlayer* Backend() {
    if (m_tried) return m_backend.get();
    m_tried = true;
    // Beside the program on the medium and in an installation; in its own
    // folder, found from the program's, in a system-wide install.
    const QDir program(QString::fromStdString(ProgramFolder()));
    QString reasons;
    for (const QString& path :
         {program.filePath(kSoundModuleFile),
          program.filePath(QStringLiteral(BRINDLE_MODULES_FROM_PROGRAM "/") + kSoundModuleFile)}) {
      QLibrary module(path);
      if (const auto create = reinterpret_cast<CreateSoundPlayer>(module.resolve(kSoundBackendEntry))) {
        m_backend.reset(create());
        return m_backend.get();
      }
      reasons += QStringLiteral("\n  ") + module.errorString();
    }
    // Silent from here on, as with a sound that cannot play; the reasons go to the log.
    qWarning("No sounds:%s", qPrintable(reasons));
    return nullptr;
  }

  bool m_tried = false;
  std::unique_ptr<SoundPlayer> m_backend;
};

ModuleSoundPlayer& RealSoundPlayer() {
  static ModuleSoundPlayer real;
  return real;
}

bool g_soundOn = true;

}  // namespace

template <>
SoundPlayer*& ServiceInPlace<SoundPlayer>() {
  static SoundPlayer* current = &RealSoundPlayer();
  return current;
}

void PlaySound(const std::string& path, unsigned flags) {
  if (g_soundOn) ServiceInPlace<SoundPlayer>()->Play(path, flags);
}

void SetSoundOn(bool on) {
  if (g_soundOn && !on) ServiceInPlace<SoundPlayer>()->Stop();
  g_soundOn = on;
}

bool IsSoundOn() { return g_soundOn; }

void ReleaseSounds() { RealSoundPlayer().Release(); }

}  // namespace platform
