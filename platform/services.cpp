// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services.h"

#include <cstring>
#include <memory>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLibrary>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/dialog_window.h"
#include "platform/fitting_label.h"
#include "platform/sound/sound_backend.h"

namespace platform {

namespace {

quint32 Le32(const char* bytes) {
  return quint32(quint8(bytes[0])) | quint32(quint8(bytes[1])) << 8 | quint32(quint8(bytes[2])) << 16 |
         quint32(quint8(bytes[3])) << 24;
}
quint16 Le16(const char* bytes) { return quint16(quint8(bytes[0]) | quint8(bytes[1]) << 8); }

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

class QtDesktopShell final : public DesktopShell {
 public:
  bool OpenDocument(const std::string& path, bool) override {
    // The viewer decides its own window size; there is no portable way to ask for maximised.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
  }
  bool OpenUrl(const std::string& url) override {
    const QUrl target(QString::fromStdString(url), QUrl::StrictMode);
    return target.isValid() && QDesktopServices::openUrl(target);
  }
};

class QtMessageBoxes final : public MessageBoxes {
 public:
  int Show(const MessageBoxRequest& request) override {
    QWidget* parent = OwnerWindow(request.owner);
    QWidget* host = EmbeddingHost(parent);
    QMessageBox box(parent);
    if (host == nullptr) box.setWindowFlags(box.windowFlags() | InheritedLayer(parent));
    box.setWindowTitle(QString::fromStdString(request.caption));
    box.setText(QString::fromStdString(request.text));
    // The box measures its words by its font's lines alone: room for taller lent glyphs (Chinese)
    // and for letters whose tails reach below the line (Arabic).
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      const QMargins room = RoomForLentGlyphs(label->text(), label->font());
      label->setContentsMargins(room + QMargins(0, 0, 0, QFontMetrics(label->font()).descent()));
    }
    switch (request.flags & 0xF0) {
      case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
      case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
      case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
      case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
      default: box.setIcon(QMessageBox::NoIcon); break;
    }
    if ((request.flags & MB_SYSTEMMODAL) && host == nullptr) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const bool yesNo = (request.flags & 0x0F) == MB_YESNO;
    if (yesNo) {
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::No);
    } else {
      box.setStandardButtons(QMessageBox::Ok);
      box.setDefaultButton(QMessageBox::Ok);
    }
    int answer = 0;
    if (host != nullptr) {
      KeepOwnPalette(box);
      box.defaultButton()->setFocus();
      answer = RunInside(box, host, true);
    } else {
      box.setWindowModality(Qt::ApplicationModal);
      answer = box.exec();
    }
    if (!yesNo) return IDOK;
    return answer == QMessageBox::Yes ? IDYES : IDNO;
  }
};

ModuleSoundPlayer& RealSoundPlayer() {
  static ModuleSoundPlayer real;
  return real;
}

}  // namespace

template <>
SoundPlayer*& ServiceInPlace<SoundPlayer>() {
  static SoundPlayer* current = &RealSoundPlayer();
  return current;
}
template <>
DesktopShell*& ServiceInPlace<DesktopShell>() {
  static QtDesktopShell real;
  static DesktopShell* current = &real;
  return current;
}
template <>
MessageBoxes*& ServiceInPlace<MessageBoxes>() {
  static QtMessageBoxes real;
  static MessageBoxes* current = &real;
  return current;
}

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
    const qint64 length = Le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      char format[16];
      if (length < 16 || file.read(format, 16) != 16) return false;
      const quint16 tag = Le16(format);
      const quint16 channels = Le16(format + 2);
      const quint32 rate = Le32(format + 4);
      const quint16 blockAlign = Le16(format + 12);
      const quint16 bits = Le16(format + 14);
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

namespace {
bool g_soundOn = true;
}  // namespace

void PlaySound(const std::string& path, unsigned flags) {
  if (g_soundOn) ServiceInPlace<SoundPlayer>()->Play(path, flags);
}

void SetSoundOn(bool on) {
  if (g_soundOn && !on) ServiceInPlace<SoundPlayer>()->Stop();
  g_soundOn = on;
}

bool IsSoundOn() { return g_soundOn; }

void ReleaseSounds() { RealSoundPlayer().Release(); }
bool OpenDocument(const std::string& path, bool maximized) {
  return ServiceInPlace<DesktopShell>()->OpenDocument(path, maximized);
}
bool OpenUrl(const std::string& url) { return ServiceInPlace<DesktopShell>()->OpenUrl(url); }

int MessageBox(Dialog* owner, const std::string& text, const std::string& caption, unsigned flags) {
  return ServiceInPlace<MessageBoxes>()->Show(MessageBoxRequest{owner, text, caption, flags});
}

std::string ProgramTitle() {
  const QString path = QCoreApplication::applicationFilePath();
  return QFileInfo(path).completeBaseName().toStdString();
}

std::string ProgramFolder() { return QCoreApplication::applicationDirPath().toStdString(); }

}  // namespace platform
