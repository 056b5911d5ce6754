// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

// brindle_artgen: draws every bitmap, icon, card picture and sound of the
// game, its help page and the Qt resource files that embed the fixed art.

#include "cards.h"
#include "contactsheet.h"
#include "fixedart.h"
#include "helppage.h"
#include "icons.h"

#include "paintkit.h"
#include "platform/resource_pixels.h"
#include "sounds.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

const int iconSizes[] = {16, 32, 48, 64, 128, 256};
// Besides the plain art, drawn again at these scales ("ID@2x", "Pic1@2x").
const int artScales[] = {2, 3};
// The card pictures stop at 2x: their subject is a glyph of about 100 pixels,
// so a 3x drawing is mostly that glyph enlarged, at twice the size of the 2x
// files, and the game shows the 2x drawing just as well on a 300 % screen.
const int cardScales[] = {2};

struct Options {
  QString artDir;
  QString dataDir;
  QString helpSource;
  artgen::FontFiles fonts;
  artgen::Contacts contacts;
};

Options parseOptions(const QGuiApplication& app) {
  QCommandLineParser parser;
  parser.setApplicationDescription("Draws the art, card pictures, sounds and help page of Brindle 2.");
  parser.addHelpOption();
  const QList<QCommandLineOption> options = {
      {"art-dir", "Folder for bitmaps/, icons/, the .qrc files and the contact sheet.", "dir"},
      {"data-dir", "The medium's Data folder.", "dir"},
      {"help-source", "Folder holding main.htm and style.css.", "dir"},
      {"font-black", "League Spartan Black font file.", "file"},
      {"font-bold", "League Spartan Bold font file.", "file"},
      {"font-rounded", "Comfortaa Bold font file.", "file"},
      {"font-emoji", "Noto Color Emoji font file.", "file"},
      {"font-serif", "DejaVu Serif Bold font file.", "file"},
      {"email", "The author's e-mail address shown in the About picture.", "address"},
      {"web", "The author's web page shown in the About picture.", "url"},
  };
  parser.addOptions(options);
  parser.process(app);
  for (const QCommandLineOption& option : options) {
    if (parser.value(option).isEmpty()) throw std::runtime_error("missing --" + option.names().first().toStdString());
  }
  auto value = [&](const char* name) { return parser.value(QString::fromLatin1(name)); };
  return {value("art-dir"),
          value("data-dir"),
          value("help-source"),
          {value("font-black"), value("font-bold"), value("font-rounded"), value("font-emoji"), value("font-serif")},
          {value("email"), value("web")}};
}

QByteArray resourceFile(const QStringList& aliases) {
  QByteArray out = "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n  <qresource prefix=\"/\">\n";
  for (const QString& alias : aliases) out += QString("    <file alias=\"%1\">%1</file>\n").arg(alias).toUtf8();
  out += "  </qresource>\n</RCC>\n";
  return out;
}

// Our own reader must see what we wrote, or the game would show no icon.
void checkIcon(const QString& path) {
  QImageReader reader(path, "ico");
  if (!reader.canRead() || reader.imageCount() < 2)
    throw std::runtime_error("Qt cannot read the icon file " + path.toStdString());
}

void run(const Options& options) {
  using namespace artgen;
  const Fonts fonts(options.fonts);
  const QString& art = options.artDir;
  const QString& data = options.dataDir;

  const BitmapSet bitmaps = drawFixedArt(fonts, options.contacts);
  QStringList gameAliases;
  for (const auto& [id, image] : bitmaps) {
    // The bitmap for people and tools; its pixels, ready to show, for the programs.
    writeBmp(art + QString("/bitmaps/%1.bmp").arg(id), image);
    const QString alias = QString("pixels/%1.rgb32").arg(id);
    writeFile(art + "/" + alias, platform::EncodeResourcePixels(image));
    gameAliases << alias;
  }
  // Sharper drawings for scaled screens, compressed: raw, they would swell the
  // programs by tens of megabytes.
  for (int scale : artScales) {
    const RenderScale rendering(scale);
    for (const auto& [id, image] : drawFixedArt(fonts, options.contacts)) {
      const QString alias = QString("pixels/%1@%2x.png").arg(id).arg(scale);
      writePng(art + "/" + alias, image.convertToFormat(QImage::Format_RGB32));
      gameAliases << alias;
    }
  }

  IconSet gameIcons;
  IconSet installerIcons;
  QStringList installerAliases;
  for (int size : iconSizes) {
    gameIcons[size] = drawGameIcon(fonts, size);
    installerIcons[size] = drawInstallerIcon(fonts, size);
    writePng(art + QString("/icons/brindle-%1.png").arg(size), gameIcons[size]);
    writePng(art + QString("/icons/install-%1.png").arg(size), installerIcons[size]);
    gameAliases << QString("icons/brindle-%1.png").arg(size);
    installerAliases << QString("icons/install-%1.png").arg(size);
  }
  auto icoImages = [](const IconSet& icons) {
    return std::vector<QImage>{icons.at(16), icons.at(32), icons.at(48), icons.at(256)};
  };
  const QByteArray gameIco = encodeIco(icoImages(gameIcons));
  writeFile(art + "/icons/brindle.ico", gameIco);
  writeFile(data + "/Brindle.ico", gameIco);
  // Not every desktop menu reads .ico: the menu entry's icon is this rendering.
  writePng(data + "/Brindle.png", gameIcons[64]);
  writeFile(art + "/icons/install.ico", encodeIco(icoImages(installerIcons)));
  checkIcon(art + "/icons/brindle.ico");
  checkIcon(art + "/icons/install.ico");
  gameAliases << "icons/brindle.ico";
  installerAliases << "icons/install.ico";

  auto writeCards = [&](const std::array<CardLevel, 4>& levels, const QString& suffix) {
    for (std::size_t level = 0; level < levels.size(); ++level) {
      for (std::size_t i = 0; i < 18; ++i)
        writeBmp(data + QString("/images/Level%1/Pic%2%3.bmp").arg(level + 1).arg(i + 1).arg(suffix),
                 levels[level].pictures[i]);
    }
  };
  const auto cards = drawCards(fonts);
  writeCards(cards, "");
  for (int scale : cardScales) {
    const RenderScale rendering(scale);
    writeCards(drawCards(fonts), QString("@%1x").arg(scale));
  }

  for (const Sound& sound : synthesiseSounds())
    writeFile(data + "/Sounds/" + sound.name, encodeWav(sound.samples, soundRate));

  writeHelp(data + "/help", options.helpSource, fonts, bitmaps, cards, gameIcons.at(64));
  writePng(art + "/contact-sheet.png", drawContactSheet(fonts, bitmaps, cards, gameIcons, installerIcons));

  writeFile(art + "/game_art.qrc", resourceFile(gameAliases));
  writeFile(art + "/installer_art.qrc", resourceFile(installerAliases));
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  QGuiApplication::setApplicationName("brindle_artgen");
  try {
    run(parseOptions(app));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "brindle_artgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
