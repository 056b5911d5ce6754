// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/translation.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <QXmlStreamReader>

#include "platform/system_error.h"

using namespace platform;

// Exercises language picking, catalogue loading, plural forms, placeholders, error texts and path
// display through one process-wide state: the language UseLanguage last put in use. Most tests
// switch language first and then compare what the translation functions return. A slot ending in
// _data builds a table, and the slot of the same name runs once for each row, fetching its columns
// by name; the two metatype declarations let strings and string lists be such columns. Plural
// texts are compared with the catalogues' own .ts sources, so rewording a translation needs no
// change here.
Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<std::string>)

namespace {

// A text that counts, as a catalogue's source holds it.
struct CountingText {
  QByteArray context;
  QByteArray source;
  QByteArray comment;
  // In the order the source lists them, so a plural form's number is its index here.
  QStringList forms;
};

// Reads the source in one forward pass, where each element fills in the last text pushed. A file
// that does not open gives an empty list, which the caller must treat as a failure.
std::vector<CountingText> CountingTexts(const std::string& language) {
  QFile file(QStringLiteral(BRINDLE_CATALOGUE_FOLDER "/brindle_") + QString::fromStdString(language) +
             QStringLiteral(".ts"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  std::vector<CountingText> texts;
  QByteArray context;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"name") {
      // A context's name stands before its messages, so it is kept for all that follow until the
      // next name.
      context = xml.readElementText().toUtf8();
    } else if (xml.name() == u"message") {
      if (xml.attributes().value(QLatin1String("numerus")) == u"yes") texts.push_back({context, {}, {}, {}});
    } else if (xml.name() == u"source" && !texts.empty() && texts.back().source.isEmpty()) {
      // A message that does not count pushes nothing, so its source arrives while the last
      // counting text already has one. The check for an empty source keeps it from overwriting
      // that text.
      texts.back().source = xml.readElementText().toUtf8();
    } else if (xml.name() == u"comment" && !texts.empty() && texts.back().forms.isEmpty()) {
      // A comment stands before the translation, so a text that already has forms is finished and
      // this comment belongs to a later message that does not count.
      texts.back().comment = xml.readElementText().toUtf8();
    } else if (xml.name() == u"numerusform") {
      texts.back().forms.push_back(xml.readElementText());
    }
  }
  return texts;
}

// A plural form with its count put in, as the toolkit puts it.
std::string WithCount(QString form, int n) {
  // %Ln is written with the default locale, which UseLanguage sets, so the language must be in use
  // before this is called. In Arabic it gives Arabic digits, where a plain %n gives 0 to 9.
  form.replace(QStringLiteral("%Ln"), QStringLiteral("%L1").arg(n));
  return form.replace(QStringLiteral("%n"), QString::number(n)).toStdString();
}

}  // namespace

class TranslationTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this after every test function and every table row, even a failed one, so no
  // test starts in the language, locale or layout direction of the one before.
  void cleanup() { UseLanguage("en"); }

  void picksTheCarriedLanguageADesktopAsksFor_data() {
    QTest::addColumn<std::string>("chosen");
    QTest::addColumn<std::vector<std::string>>("desktop");
    QTest::addColumn<std::string>("expected");
    using List = std::vector<std::string>;
    // "de-AT" becomes "de_AT", which is not carried, but its base "de" is: the first entry already
    // decides.
    QTest::newRow("another country's German")
        << std::string() << List{"de-AT", "de-Latn-AT", "de"} << std::string("de");
    QTest::newRow("Brazilian Portuguese") << std::string() << List{"pt-BR"} << std::string("pt_BR");
    // The encoding is cut off at the dot, and "pt_PT" then matches "pt_BR" because both have the
    // base "pt".
    QTest::newRow("Portugal's Portuguese") << std::string() << List{"pt_PT.UTF-8"} << std::string("pt_BR");
    QTest::newRow("traditional Chinese") << std::string() << List{"zh-TW", "zh-Hant-TW"} << std::string("zh_CN");
    // "sr@latin" is cut to "sr", which nothing carried matches, so the search moves on to "fr_CA"
    // and its base "fr".
    QTest::newRow("a locale with its modifier")
        << std::string() << List{"sr@latin", "fr_CA.UTF-8"} << std::string("fr");
    QTest::newRow("the C locale") << std::string() << List{"C"} << std::string("en");
    QTest::newRow("an unknown language") << std::string() << List{"xx"} << std::string("en");
    QTest::newRow("none at all") << std::string() << List{} << std::string("en");
    // The desktop's order decides, not the order of the carried list, where "de" stands before
    // "it".
    QTest::newRow("the first the programs carry") << std::string() << List{"xx", "ja", "it", "de"} << std::string("it");
    QTest::newRow("the player's own choice") << std::string("ru") << List{"de"} << std::string("ru");
    QTest::newRow("a stored choice not carried") << std::string("xx") << List{"de"} << std::string("de");
  }
  void picksTheCarriedLanguageADesktopAsksFor() {
    QFETCH(std::string, chosen);
    QFETCH(std::vector<std::string>, desktop);
    QFETCH(std::string, expected);
    QCOMPARE(PickLanguage(chosen, desktop), expected);
  }

  void everyCarriedLanguageNamesItselfAndLoads() {
    for (const Language& language : CarriedLanguages()) {
      UseLanguage(language.code);
      QCOMPARE(LanguageInUse(), std::string(language.code));
      QVERIFY(!std::string(language.name).empty());
      QCOMPARE(RightToLeft(), std::string(language.code) == "ar");
      QCOMPARE(QGuiApplication::layoutDirection(), RightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
      // Its own catalogue is the one in use.
      QCOMPARE(SystemErrorText(ENOSPC) != "the disk is full", std::string(language.code) != "en");
    }
    // The loop leaves another language in use, so this shows that an unknown code falls back to
    // English and does not keep the last one.
    UseLanguage("xx");
    QCOMPARE(LanguageInUse(), std::string("en"));
  }

  // The tests' pseudo languages: reached from their folder alone, never listed for players.
  void pseudoLanguagesSpeakOnlyWhereTheTestsPutTheirCatalogues() {
    // Kept because the variable is unset further down, to try the same codes without their
    // catalogues.
    const QByteArray folder = qgetenv("BRINDLE_PSEUDO_CATALOGUES");
    QVERIFY2(!folder.isEmpty(), "the tests' environment names the pseudo catalogues");
    for (const Language& language : CarriedLanguages()) QVERIFY(!std::string(language.code).ends_with("_X"));
    QCOMPARE(PickLanguage("", {"en-XA", "de"}), std::string("en_XA"));
    UseLanguage("en_XA");
    QCOMPARE(LanguageInUse(), std::string("en_XA"));
    QVERIFY(!RightToLeft());
    QCOMPARE(QString::fromStdString(Tr("About", "&Close")), QString("⟦&Cļöšé··⟧"));
    UseLanguage("ar_XB");
    // Direction goes by the base of the code, so "ar_XB" counts as Arabic.
    QVERIFY(RightToLeft());
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    QVERIFY(QString::fromStdString(TrN("Banners", "Time is up. %n lives left.", nullptr, 5)).contains(QString("⟪")));

    // The variable is read again at each lookup, so unsetting it takes effect at once.
    qunsetenv("BRINDLE_PSEUDO_CATALOGUES");
    // Neither pseudo code can be spoken now; "ar_XB" still falls back to its base, the carried
    // "ar".
    QCOMPARE(PickLanguage("en_XA", {"ar-XB"}), std::string("ar"));
    UseLanguage("en_XA");
    QCOMPARE(LanguageInUse(), std::string("en"));
    qputenv("BRINDLE_PSEUDO_CATALOGUES", folder);
  }

  void argumentsGoWhereTheSentencePutsThem() {
    // The digit picks the argument, not the place in the text: %2 takes the second, "b", though it
    // comes first.
    QCOMPARE(Arg("%2 before %1", {"a", "b"}), std::string("b before a"));
    // What an argument brings is never read as a placeholder, and a missing one stays visible.
    QCOMPARE(Arg("%1 and %2", {"%2", "x"}), std::string("%2 and x"));
    QCOMPARE(Arg("%1 of %3", {"one"}), std::string("one of %3"));
    QCOMPARE(Arg("100%", {"x"}), std::string("100%"));
  }

  void numbersAreWrittenAsTheLanguageWritesThem() {
    UseLanguage("en");
    // The locale is set to omit group separators, or this would read "1,200".
    QCOMPARE(Number(1200), std::string("1200"));
    UseLanguage("ar");
    QCOMPARE(Number(12), std::string("\u0661\u0662"));
  }

  // Russian has three forms (one, few, many), Arabic six (zero, one, two, few, many, other): the
  // compiled catalogue gives each count the form its source lists at that place, for every text
  // that counts, whatever the words.
  void aCountTakesItsLanguagesPluralForm_data() {
    QTest::addColumn<std::string>("language");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("form");
    // Russian 21 takes the form of 1, but 11 and 111 do not. Arabic goes by the last two digits:
    // 103 counts as 3, while 100 and 102 take the last form.
    const struct {
      const char* language;
      int n;
      int form;
    } cases[] = {
        {"ru", 1, 0},  {"ru", 21, 0},  {"ru", 2, 1},  {"ru", 22, 1},  {"ru", 5, 2},   {"ru", 25, 2},
        {"ru", 11, 2}, {"ru", 111, 2}, {"ar", 0, 0},  {"ar", 1, 1},   {"ar", 2, 2},   {"ar", 3, 3},
        {"ar", 10, 3}, {"ar", 11, 4},  {"ar", 99, 4}, {"ar", 100, 5}, {"ar", 102, 5}, {"ar", 103, 3},
    };
    for (const auto& c : cases) {
      QTest::addRow("%s %d", c.language, c.n) << std::string(c.language) << c.n << c.form;
    }
  }
  void aCountTakesItsLanguagesPluralForm() {
    QFETCH(std::string, language);
    QFETCH(int, n);
    QFETCH(int, form);
    const std::vector<CountingText> texts = CountingTexts(language);
    // Without this, an unreadable source would leave the loop nothing to check and the row would
    // pass.
    QVERIFY(!texts.empty());
    UseLanguage(language);
    for (const CountingText& text : texts) {
      // Guards the index below, and names the text whose translation lacks the form.
      QVERIFY2(form < text.forms.size(), text.source.constData());
      // The comment is part of the key a text is looked up by, so a text without one must be asked
      // for with null.
      const char* comment = text.comment.isEmpty() ? nullptr : text.comment.constData();
      QCOMPARE(TrN(text.context.constData(), text.source.constData(), comment, n), WithCount(text.forms[form], n));
    }
  }

  void aSystemErrorReadsInTheLanguageInUse_data() {
    QTest::addColumn<std::string>("language");
    QTest::addColumn<int>("code");
    QTest::addColumn<std::string>("expected");
    QTest::newRow("en ENOSPC") << std::string("en") << ENOSPC << std::string("the disk is full");
    QTest::newRow("en ENOENT") << std::string("en") << ENOENT << std::string("there is no such file or folder");
    QTest::newRow("en EACCES") << std::string("en") << EACCES << std::string("access is not allowed");
    QTest::newRow("en EPERM") << std::string("en") << EPERM << std::string("the operation is not allowed");
    QTest::newRow("de ENOSPC") << std::string("de") << ENOSPC << std::string("der Datenträger ist voll");
    QTest::newRow("de EROFS") << std::string("de") << EROFS << std::string("der Datenträger ist schreibgeschützt");
    QTest::newRow("ar ENOSPC") << std::string("ar") << ENOSPC << std::string("القرص ممتلئ");
    QTest::newRow("ar ENOTEMPTY") << std::string("ar") << ENOTEMPTY << std::string("المجلد ليس فارغًا");
  }
  void aSystemErrorReadsInTheLanguageInUse() {
    QFETCH(std::string, language);
    QFETCH(int, code);
    QFETCH(std::string, expected);
    UseLanguage(language);
    QCOMPARE(SystemErrorText(code), expected);
  }

  void anErrorTheCataloguesDoNotHoldIsTheCLibrarys() {
    UseLanguage("de");
    QCOMPARE(SystemErrorText(EPROTO), Isolated(std::strerror(EPROTO)));
    // The words around an unknown code differ between C libraries, so only the number is looked
    // for.
    QVERIFY(SystemErrorText(4242).find("4242") != std::string::npos);
  }

  void aPathKeepsItsOwnDirection() { QCOMPARE(Isolated("/home/ana/"), std::string("\u2068/home/ana/\u2069")); }

  void aPathIsShownWithOneSlashBetweenItsFolders() {
    // Leading slashes shrink to one as well, a single trailing slash stays, and an empty path
    // gives just the two isolating marks.
    const struct {
      const char* stored;
      const char* shown;
    } cases[] = {
        {"/home/ana//Brindle 2/", "/home/ana/Brindle 2/"},
        {"/home/ana//Brindle 2/UninstallBR2.manifest", "/home/ana/Brindle 2/UninstallBR2.manifest"},
        {"//srv///x", "/srv/x"},
        {"/", "/"},
        {"Brindle 2", "Brindle 2"},
        {"", ""},
    };
    for (const auto& c : cases) QCOMPARE(IsolatedPath(c.stored), Isolated(c.shown));
  }
};

// Makes the application object before any test runs; translators and the layout direction need it.
QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
