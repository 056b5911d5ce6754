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
#include "wordpatches.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>

namespace {

const int iconSizes[] = {16, 32, 48, 64, 128, 256};
// Besides the plain art, drawn again at these scales ("ID@2x", "Pic1@2x").
const int artScales[] = {2, 3};
// The card pictures stop at 2x: their subject is a glyph of about 100 pixels,
// so a 3x drawing is mostly that glyph enlarged, at twice the size of the 2x
// files, and the game shows the 2x drawing just as well on a 300 % screen.
const int cardScales[] = {2};
// The pictures with words or numbers in them: drawn again in every language. At scale 1
// they are carried compressed, like the finer drawings, so that one in
// another language costs the game no more memory than the English one.
const int wordedArt[] = {129, 145, 157, 158, 159, 160, 161, 181, 182, 187, 310, 321, 323};

bool isWorded(int id) { return std::find(std::begin(wordedArt), std::end(wordedArt), id) != std::end(wordedArt); }

struct Options {
  QString artDir;
  QString dataDir;
  QString helpSource;
  QString catalogueDir;
  QStringList languages;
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
      {"font-cyrillic", "Noto Sans Bold font file.", "file"},
      {"font-arabic-display", "Noto Kufi Arabic Bold font file.", "file"},
      {"font-arabic-rounded", "Noto Sans Arabic Bold font file.", "file"},
      {"font-cjk", "Noto Sans CJK Bold font collection.", "file"},
      {"catalogues", "Folder of the compiled catalogues brindle_<language>.qm.", "dir"},
      {"languages", "The languages to draw the words in, comma separated; English first.", "codes"},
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
          value("catalogues"),
          value("languages").split(QLatin1Char(','), Qt::SkipEmptyParts),
          {value("font-black"), value("font-bold"), value("font-rounded"), value("font-emoji"), value("font-serif"),
           value("font-cyrillic"), value("font-arabic-display"), value("font-arabic-rounded"), value("font-cjk")},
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

  std::map<int, BitmapSet> english;  // by scale
  english[1] = drawFixedArt(fonts, options.contacts);
  const BitmapSet& bitmaps = english[1];
  QStringList gameAliases;
  for (const auto& [id, image] : bitmaps) {
    // The bitmap for people and tools; its pixels, ready to show, for the programs.
    writeBmp(art + QString("/bitmaps/%1.bmp").arg(id), image);
    const QString alias = isWorded(id) ? QString("pixels/%1.png").arg(id) : QString("pixels/%1.rgb32").arg(id);
    if (isWorded(id))
      writePng(art + "/" + alias, image.convertToFormat(QImage::Format_RGB32));
    else
      writeFile(art + "/" + alias, platform::EncodeResourcePixels(image));
    gameAliases << alias;
  }
  // Sharper drawings for scaled screens, compressed: raw, they would swell the
  // programs by tens of megabytes.
  for (int scale : artScales) {
    const RenderScale rendering(scale);
    english[scale] = drawFixedArt(fonts, options.contacts);
    for (const auto& [id, image] : english[scale]) {
      const QString alias = QString("pixels/%1@%2x.png").arg(id).arg(scale);
      writePng(art + "/" + alias, image.convertToFormat(QImage::Format_RGB32));
      gameAliases << alias;
    }
  }

  // The words in every other language: the places where a picture differs
  // from the English one, at every scale ("words/de/129@2x/212_280.png" is the
  // piece of the German 129 at 2x whose top left corner is at (212, 280)).
  std::map<QString, BitmapSet> translatedArt;  // at scale 1, for the help pages
  QDir(art + "/words").removeRecursively();
  for (const QString& language : options.languages) {
    if (language == QLatin1String("en")) continue;
    const ArtLanguage lettering(language, options.catalogueDir);
    for (const auto& [scale, originals] : english) {
      const RenderScale rendering(scale);
      const BitmapSet drawn = drawFixedArt(fonts, options.contacts);
      for (const auto& [id, image] : drawn) {
        const std::vector<Patch> patches = findPatches(originals.at(id), image, 4 * scale);
        if (!isWorded(id)) {
          if (!patches.empty())
            throw std::runtime_error("bitmap " + std::to_string(id) + " has words but is not drawn per language");
          continue;
        }
        for (const Patch& patch : patches) {
          const QString alias =
              QString("words/%1/%2@%3x/%4_%5.png").arg(language).arg(id).arg(scale).arg(patch.at.x()).arg(patch.at.y());
          writePng(art + "/" + alias, patch.image);
          gameAliases << alias;
        }
      }
      if (scale == 1) translatedArt[language] = drawn;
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
  for (const auto& [language, drawn] : translatedArt)
    writeWordedHelpPictures(data + "/help/images/" + language + "/", fonts, drawn, cards);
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
