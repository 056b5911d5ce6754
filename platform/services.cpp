#include "platform/services.h"

#include <memory>

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSoundEffect>
#include <QUrl>

#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/dialog_window.h"

namespace platform {

namespace {

// A RIFF/WAVE header at least; anything else is not worth handing to the player.
bool LooksLikeWave(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  const QByteArray head = file.read(12);
  return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

class QtSoundPlayer final : public SoundPlayer {
 public:
  void Play(const std::string& path, unsigned flags) override {
    const QString name = QString::fromStdString(path);
    if (m_current) m_current->stop();
    if (!QFileInfo(name).isFile() || !LooksLikeWave(name)) {
      if (!(flags & SND_NODEFAULT)) QApplication::beep();
      return;
    }
    m_current = std::make_unique<QSoundEffect>();
    m_current->setSource(QUrl::fromLocalFile(QFileInfo(name).absoluteFilePath()));
    m_current->play();
  }

 private:
  std::unique_ptr<QSoundEffect> m_current;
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
    QWidget* parent = request.owner ? WindowOf(*request.owner) : nullptr;
    QMessageBox box(parent);
    box.setWindowTitle(QString::fromStdString(request.caption));
    box.setText(QString::fromStdString(request.text));
    switch (request.flags & 0xF0) {
      case MB_ICONERROR: box.setIcon(QMessageBox::Critical); break;
      case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
      case MB_ICONWARNING: box.setIcon(QMessageBox::Warning); break;
      case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
      default: box.setIcon(QMessageBox::NoIcon); break;
    }
    if (request.flags & MB_SYSTEMMODAL) box.setWindowFlag(Qt::WindowStaysOnTopHint);
    const bool yesNo = (request.flags & 0x0F) == MB_YESNO;
    if (yesNo) {
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::No);
    } else {
      box.setStandardButtons(QMessageBox::Ok);
    }
    box.setWindowModality(Qt::ApplicationModal);
    const int answer = box.exec();
    if (!yesNo) return IDOK;
    return answer == QMessageBox::Yes ? IDYES : IDNO;
  }
};

template <typename Service>
Service*& Current();

template <>
SoundPlayer*& Current<SoundPlayer>() {
  static QtSoundPlayer real;
  static SoundPlayer* current = &real;
  return current;
}
template <>
DesktopShell*& Current<DesktopShell>() {
  static QtDesktopShell real;
  static DesktopShell* current = &real;
  return current;
}
template <>
MessageBoxes*& Current<MessageBoxes>() {
  static QtMessageBoxes real;
  static MessageBoxes* current = &real;
  return current;
}

}  // namespace

template <typename Service>
ScopedService<Service>::ScopedService(Service& replacement) : m_previous(Current<Service>()) {
  Current<Service>() = &replacement;
}
template <typename Service>
ScopedService<Service>::~ScopedService() {
  Current<Service>() = m_previous;
}
template class ScopedService<SoundPlayer>;
template class ScopedService<DesktopShell>;
template class ScopedService<MessageBoxes>;

void PlaySound(const std::string& path, unsigned flags) { Current<SoundPlayer>()->Play(path, flags); }
bool OpenDocument(const std::string& path, bool maximized) {
  return Current<DesktopShell>()->OpenDocument(path, maximized);
}
bool OpenUrl(const std::string& url) { return Current<DesktopShell>()->OpenUrl(url); }

int MessageBox(Dialog* owner, const std::string& text, const std::string& caption, unsigned flags) {
  return Current<MessageBoxes>()->Show(MessageBoxRequest{owner, text, caption, flags});
}

std::string ProgramTitle() {
  const QString path = QCoreApplication::applicationFilePath();
  return QFileInfo(path).completeBaseName().toStdString();
}

}  // namespace platform
