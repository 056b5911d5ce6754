// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/sound/sound_backend.h"

#include <memory>

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

#include "platform/services.h"

namespace {

// Plays a file the program has checked; a new sound cuts off the old one.
class EffectPlayer final : public platform::SoundPlayer {
 public:
  void Play(const std::string& path, unsigned) override {
    m_current = std::make_unique<QSoundEffect>();
    m_current->setSource(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath()));
    m_current->play();
  }
  void Stop() override { m_current.reset(); }
  bool IsPlaying() const override { return m_current && m_current->isPlaying(); }

 private:
  std::unique_ptr<QSoundEffect> m_current;
};

}  // namespace

extern "C" Q_DECL_EXPORT platform::SoundPlayer* BrindleCreateSoundPlayer() { return new EffectPlayer; }
