// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace platform {

class Dialog;

// Sounds: WAV files played asynchronously; a new sound cuts off the old.
inline constexpr unsigned SND_ASYNC = 0x0001;
inline constexpr unsigned SND_NODEFAULT = 0x0002;

class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // A missing or unplayable file is silent with SND_NODEFAULT, else the
  // desktop's default beep sounds.
  virtual void Play(const std::string& path, unsigned flags) = 0;
  // Cuts off the sound playing, if any.
  virtual void Stop() = 0;
  // Whether the last sound asked for plays still: not once it was cut off,
  // nor when it was silent.
  virtual bool IsPlaying() const = 0;
};

void PlaySound(const std::string& path, unsigned flags);

// The program's sounds on or off (on at start). Off stops the sound playing,
// and every sound asked for while off is silent, the default beep included.
void SetSoundOn(bool on);
bool IsSoundOn();
// Stops the sounds and lets go of the sound system, which plays through the
// application object: done before that object ends. A later sound loads it again.
void ReleaseSounds();

// What the player takes: a RIFF/WAVE file with a PCM format of 8 to 32 bits,
// 1 to 8 channels and a real sample rate, and its data chunk all there.
// Anything else is an unplayable file, as a missing one is.
bool IsPlayableWave(const std::string& path);

// The desktop's default handlers for documents and URLs; never a shell.
class DesktopShell {
 public:
  virtual ~DesktopShell() = default;
  virtual bool OpenDocument(const std::string& path, bool maximized) = 0;
  virtual bool OpenUrl(const std::string& url) = 0;
};

bool OpenDocument(const std::string& path, bool maximized);
bool OpenUrl(const std::string& url);

// Message boxes.
inline constexpr unsigned MB_OK = 0x0000;
inline constexpr unsigned MB_YESNO = 0x0004;
inline constexpr unsigned MB_ICONERROR = 0x0010;
inline constexpr unsigned MB_ICONQUESTION = 0x0020;
inline constexpr unsigned MB_ICONWARNING = 0x0030;
inline constexpr unsigned MB_ICONINFORMATION = 0x0040;
inline constexpr unsigned MB_SYSTEMMODAL = 0x1000;

struct MessageBoxRequest {
  Dialog* owner = nullptr;  // none: the box has no owner window
  std::string text;
  std::string caption;
  unsigned flags = MB_OK;
};

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Returns IDOK, IDYES or IDNO.
  virtual int Show(const MessageBoxRequest& request) = 0;
};

int MessageBox(Dialog* owner, const std::string& text, const std::string& caption, unsigned flags);

// The program's title: its executable's name without extension; the caption
// of plain message boxes.
std::string ProgramTitle();

// The folder that holds the running program's executable, links resolved.
std::string ProgramFolder();

// The service of each replaceable kind in force: each kind defines it beside
// its real one, which it starts out as.
template <typename Service>
Service*& ServiceInPlace();

// Tests put their own services in place for the life of one of these: the
// one way to replace a service, whatever its kind.
template <typename Service>
class ScopedService {
 public:
  explicit ScopedService(Service& replacement) : m_previous(ServiceInPlace<Service>()) {
    ServiceInPlace<Service>() = &replacement;
  }
  ~ScopedService() { ServiceInPlace<Service>() = m_previous; }
  ScopedService(const ScopedService&) = delete;
  ScopedService& operator=(const ScopedService&) = delete;

 private:
  Service* m_previous;
};

template <>
SoundPlayer*& ServiceInPlace<SoundPlayer>();
template <>
DesktopShell*& ServiceInPlace<DesktopShell>();
template <>
MessageBoxes*& ServiceInPlace<MessageBoxes>();

using ScopedSoundPlayer = ScopedService<SoundPlayer>;
using ScopedDesktopShell = ScopedService<DesktopShell>;
using ScopedMessageBoxes = ScopedService<MessageBoxes>;

}  // namespace platform
