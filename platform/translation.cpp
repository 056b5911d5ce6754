// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/translation.h"

#include <algorithm>
#include <array>
#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace platform {

namespace {

constexpr std::array<Language, 10> kLanguages{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"it", "Italiano"},
    {"pl", "Polski"},
    {"pt_BR", "Português (Brasil)"},
    {"ru", "Русский"},
    {"ar", "العربية"},
    {"zh_CN", "中文 (简体)"},
}};

bool Carried(const std::string& code) {
  return std::ranges::any_of(kLanguages, [&](const Language& l) { return code == l.code; });
}

std::string BaseOf(const std::string& code) { return code.substr(0, code.find('_')); }

// A pseudo language's catalogue ("en_XA", "ar_XB"), made by the build for the tests: found only in
// the folder BRINDLE_PSEUDO_CATALOGUES names, never offered to players. Empty when there is none.
QString PseudoCatalogue(const std::string& code) {
  const QString folder = qEnvironmentVariable("BRINDLE_PSEUDO_CATALOGUES");
  if (folder.isEmpty() || code.find_first_of("/.") != std::string::npos) return {};
  const QString path = folder + QStringLiteral("/brindle_") + QString::fromStdString(code) + QStringLiteral(".qm");
  return QFileInfo(path).isFile() ? path : QString();
}

// A language the programs can speak: a carried one, or a pseudo language within reach.
bool Speakable(const std::string& code) { return Carried(code) || !PseudoCatalogue(code).isEmpty(); }

// "de-AT", "de_AT.UTF-8" and "de_AT@euro" all name "de_AT".
std::string Normalised(std::string name) {
  name = name.substr(0, name.find_first_of(".@"));
  std::ranges::replace(name, '-', '_');
  return name;
}

struct Catalogues {
  std::unique_ptr<QTranslator> own;
  std::unique_ptr<QTranslator> toolkit;
  std::string code = "en";
};

Catalogues& InUse() {
  static Catalogues catalogues;
  return catalogues;
}

void Remove(std::unique_ptr<QTranslator>& translator) {
  if (translator) QCoreApplication::removeTranslator(translator.get());
  translator.reset();
}

// The toolkit's own catalogue: the system's, else the one an installation carries beside the game
// and the uninstaller, or the medium beside the installer.
std::unique_ptr<QTranslator> ToolkitCatalogue(const std::string& code) {
  auto translator = std::make_unique<QTranslator>();
  const QString name = QStringLiteral("qtbase_") + QString::fromStdString(code);
  const QString program = QCoreApplication::applicationDirPath();
  const QStringList folders{QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                            program + QStringLiteral("/translations"), program + QStringLiteral("/Data/translations")};
  for (const QString& folder : folders) {
    if (translator->load(name, folder)) return translator;
  }
  return nullptr;
}

}  // namespace

std::span<const Language> CarriedLanguages() { return kLanguages; }

std::string PickLanguage(const std::string& chosen, const std::vector<std::string>& desktop) {
  if (Speakable(chosen)) return chosen;
  for (const std::string& wanted : desktop) {
    const std::string name = Normalised(wanted);
    if (name == "C" || name == "POSIX") return "en";
    if (Speakable(name)) return name;
    // A language carried for another country, or without one: "de_AT" takes "de", "pt" and "pt_PT" "pt_BR".
    const std::string base = BaseOf(name);
    for (const Language& language : kLanguages) {
      if (BaseOf(language.code) == base) return language.code;
    }
  }
  return "en";
}

std::vector<std::string> DesktopLanguages() {
  std::vector<std::string> languages;
  for (const QString& name : QLocale::system().uiLanguages()) languages.push_back(name.toStdString());
  return languages;
}

void UseLanguage(const std::string& code) {
  Catalogues& catalogues = InUse();
  Remove(catalogues.own);
  Remove(catalogues.toolkit);
  catalogues.code = Speakable(code) ? code : "en";
  const bool pseudo = !Carried(catalogues.code);
  auto own = std::make_unique<QTranslator>();
  if (own->load(pseudo ? PseudoCatalogue(catalogues.code)
                       : QStringLiteral(":/i18n/brindle_") + QString::fromStdString(catalogues.code))) {
    QCoreApplication::installTranslator(own.get());
    catalogues.own = std::move(own);
  }
  // A pseudo language has none: the toolkit's words stay unmarked, so the tests see them.
  if (catalogues.code != "en" && !pseudo) {
    catalogues.toolkit = ToolkitCatalogue(catalogues.code);
    if (catalogues.toolkit) QCoreApplication::installTranslator(catalogues.toolkit.get());
  }
  // Scores and counts read as whole numbers, as the boxes show them: no group separators.
  QLocale locale(QString::fromStdString(catalogues.code));
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  QLocale::setDefault(locale);
  QGuiApplication::setLayoutDirection(RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
}

const std::string& LanguageInUse() { return InUse().code; }

bool RightToLeft() { return BaseOf(InUse().code) == "ar"; }

std::string Tr(const char* context, const char* source, const char* comment) {
  return QCoreApplication::translate(context, source, comment).toStdString();
}

std::string TrN(const char* context, const char* source, const char* comment, int n) {
  return QCoreApplication::translate(context, source, comment, n).toStdString();
}

std::string Arg(const std::string& text, std::initializer_list<std::string> args) {
  const QString result = QString::fromStdString(text);
  // One pass over the text: what an argument brings in is never read as a placeholder.
  QString out;
  for (qsizetype i = 0; i < result.size(); ++i) {
    if (result[i] == u'%' && i + 1 < result.size() && result[i + 1].isDigit() && result[i + 1] != u'0') {
      const auto index = static_cast<std::size_t>(result[i + 1].digitValue() - 1);
      if (index < args.size()) {
        out += QString::fromStdString(*(args.begin() + index));
        ++i;
        continue;
      }
    }
    out += result[i];
  }
  return out.toStdString();
}

std::vector<std::pair<std::string, std::string>> InEveryLanguage(const char* context, const char* source) {
  std::vector<std::pair<std::string, std::string>> texts;
  for (const Language& language : kLanguages) {
    QTranslator catalogue;
    if (!catalogue.load(QStringLiteral(":/i18n/brindle_") + QString::fromUtf8(language.code))) continue;
    const QString text = catalogue.translate(context, source);
    if (!text.isEmpty() && text != QString::fromUtf8(source)) texts.emplace_back(language.code, text.toStdString());
  }
  return texts;
}

std::string Number(long long n) { return QLocale().toString(n).toStdString(); }

std::string Isolated(const std::string& text) {
  // FIRST STRONG ISOLATE ... POP DIRECTIONAL ISOLATE
  return "\u2068" + text + "\u2069";
}

std::string IsolatedPath(const std::string& path) {
  std::string written;
  for (const char c : path) {
    if (c != '/' || written.empty() || written.back() != '/') written += c;
  }
  return Isolated(written);
}

}  // namespace platform
