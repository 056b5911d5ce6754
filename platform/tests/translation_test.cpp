// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/translation.h"

#include <string>
#include <vector>

#include <QGuiApplication>
#include <QTest>

using namespace platform;

Q_DECLARE_METATYPE(std::string)
Q_DECLARE_METATYPE(std::vector<std::string>)

class TranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { UseLanguage("en"); }

  void picksTheCarriedLanguageADesktopAsksFor_data() {
    QTest::addColumn<std::string>("chosen");
    QTest::addColumn<std::vector<std::string>>("desktop");
    QTest::addColumn<std::string>("expected");
    using List = std::vector<std::string>;
    QTest::newRow("another country's German")
        << std::string() << List{"de-AT", "de-Latn-AT", "de"} << std::string("de");
    QTest::newRow("Brazilian Portuguese") << std::string() << List{"pt-BR"} << std::string("pt_BR");
    QTest::newRow("Portugal's Portuguese") << std::string() << List{"pt_PT.UTF-8"} << std::string("pt_BR");
    QTest::newRow("traditional Chinese") << std::string() << List{"zh-TW", "zh-Hant-TW"} << std::string("zh_CN");
    QTest::newRow("a locale with its modifier")
        << std::string() << List{"sr@latin", "fr_CA.UTF-8"} << std::string("fr");
    QTest::newRow("the C locale") << std::string() << List{"C"} << std::string("en");
    QTest::newRow("an unknown language") << std::string() << List{"xx"} << std::string("en");
    QTest::newRow("none at all") << std::string() << List{} << std::string("en");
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
    }
    UseLanguage("xx");
    QCOMPARE(LanguageInUse(), std::string("en"));
  }

  void argumentsGoWhereTheSentencePutsThem() {
    QCOMPARE(Arg("%2 before %1", {"a", "b"}), std::string("b before a"));
    // What an argument brings is never read as a placeholder, and a missing one stays visible.
    QCOMPARE(Arg("%1 and %2", {"%2", "x"}), std::string("%2 and x"));
    QCOMPARE(Arg("%1 of %3", {"one"}), std::string("one of %3"));
    QCOMPARE(Arg("100%", {"x"}), std::string("100%"));
  }

  void numbersAreWrittenAsTheLanguageWritesThem() {
    UseLanguage("en");
    QCOMPARE(Number(1200), std::string("1200"));
    UseLanguage("ar");
    QCOMPARE(Number(12), std::string("\u0661\u0662"));
  }

  void aPathKeepsItsOwnDirection() { QCOMPARE(Isolated("/home/ana/"), std::string("\u2068/home/ana/\u2069")); }
};

QTEST_MAIN(TranslationTest)
#include "translation_test.moc"
