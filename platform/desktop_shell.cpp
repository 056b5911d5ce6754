// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Documents and web pages opened by the desktop's default handlers.

#include "platform/services.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>


namespace platform {

namespace {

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

}  // namespace

template <>
DesktopShell*& ServiceInPlace<DesktopShell>() {
  static QtDesktopShell real;
  static DesktopShell* current = &real;
  return current;
}

bool OpenDocument(const std::string& path, bool maximized) {
  return ServiceInPlace<DesktopShell>()->OpenDocument(path, maximized);
}
bool OpenUrl(const std::string& url) { return ServiceInPlace<DesktopShell>()->OpenUrl(url); }

}  // namespace platform
