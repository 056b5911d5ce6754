// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What each card picture shows: the character the art generator draws it from
// and the words a screen reader says for it, in English as the catalogues take
// them. Level L's picture N ("images/LevelL/PicN.bmp") is
// kCardSubjects[L - 1][N - 1].

#include <array>
#include <string_view>

// The marks lupdate reads, for a file that includes this before any of the
// toolkit's headers, or none; spelled exactly as the toolkit spells them, so
// that either definition may come first.
// clang-format off
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif
#ifndef QT_TRANSLATE_NOOP3
// This fallback drops the scope and leaves a braced pair, so QT_TRANSLATE_NOOP3("Cards", "mice",
// "after \"Pair of\"") becomes {"mice", "after \"Pair of\""}. That pair initialises a
// CommentedText member by member, which is why the struct must keep the text first and the comment
// second. Swapping the two members would still compile, since both are const char*, but would put
// the comment where the text belongs.
#define QT_TRANSLATE_NOOP3(scope, x, comment) {x, comment}
#endif
// clang-format on

namespace art {

// A text for the catalogues with the comment that keeps it apart from another spelled alike.
struct CommentedText {
  // The English text itself, not a translation: it is the key to look up in the catalogue when the
  // program runs. It points at a string literal, so it lasts as long as the program and nobody
  // frees it.
  const char* source;
  // Goes into the lookup together with the source. "cherries" stands twice under "Cards", once as
  // a name without a comment and once as a pair name with one. Looking up the pair name without
  // this comment would find the name's entry, and so perhaps the wrong case.
  const char* comment;
};

// Both names are translated under the context "Cards".
struct CardSubject {
  // The view's size counts bytes, not characters: the rocket, U+1F680, takes four bytes and the
  // football, U+26BD, takes three. The card generator passes both data and size to
  // QString::fromUtf8, so it does not lean on a terminating zero. An empty glyph would leave it
  // with no ink to crop, and it throws an exception then.
  std::string_view glyph;  // UTF-8
  // QT_TRANSLATE_NOOP only marks the literal for lupdate and yields it unchanged, so this stays
  // English until a caller looks it up under "Cards". It isn't always a singular: "grapes" and
  // "blueberries" are names too, so don't build the plural from it.
  const char* name;        // "rocket", as in "Card 6, rocket"
  // "rockets", as in "Pair of rockets": a text of its own even where the English is the
  // name's ("cherries"), since a language may put what follows "Pair of" in another case.
  CommentedText pairName;
};

// Sets the number of rows in the table, the size of the generator's list of themes and the upper
// bound in FindCardSubject. The array that drawCards returns spells its 4 out, and its loop runs
// over the themes, so the two must change together. Raising this without adding a row here still
// compiles and leaves the new level with empty glyphs and null texts.
inline constexpr int kPictureLevels = 4;
// Each level must list exactly this many subjects. A nineteenth entry would not compile, but a
// missing one would: the array fills the gap at the end with an empty glyph and null texts, so
// count the entries after removing one. The generator's loop over a level's pictures takes its
// limit from here too.
inline constexpr int kPicturesPerLevel = 18;

using LevelSubjects = std::array<CardSubject, kPicturesPerLevel>;

// Position is the only link between a subject and its picture number, so inserting or moving an
// entry renumbers those after it, and pictures already drawn no longer match their words until
// they are generated again. Level 3's picture 7, for example, is [2][6], the mouse, whose pair
// name is "mice". The context, text and comment are written out as literals in every entry because
// lupdate reads the source text and can't follow a constant. The doubled braces are std::array's
// own plus those of the plain array inside it.
inline constexpr std::array<LevelSubjects, kPictureLevels> kCardSubjects = {{
    {{{"\U0001F388", QT_TRANSLATE_NOOP("Cards", "balloon"),
       QT_TRANSLATE_NOOP3("Cards", "balloons", "after \"Pair of\"")},
      {"\U0001F433", QT_TRANSLATE_NOOP("Cards", "whale"), QT_TRANSLATE_NOOP3("Cards", "whales", "after \"Pair of\"")},
      {"\U0001F33B", QT_TRANSLATE_NOOP("Cards", "sunflower"),
       QT_TRANSLATE_NOOP3("Cards", "sunflowers", "after \"Pair of\"")},
      {"\U0001F680", QT_TRANSLATE_NOOP("Cards", "rocket"), QT_TRANSLATE_NOOP3("Cards", "rockets", "after \"Pair of\"")},
      {"\U0001F335", QT_TRANSLATE_NOOP("Cards", "cactus"),
       QT_TRANSLATE_NOOP3("Cards", "cactuses", "after \"Pair of\"")},
      {"\U0001F369", QT_TRANSLATE_NOOP("Cards", "doughnut"),
       QT_TRANSLATE_NOOP3("Cards", "doughnuts", "after \"Pair of\"")},
      {"\U0001F418", QT_TRANSLATE_NOOP("Cards", "elephant"),
       QT_TRANSLATE_NOOP3("Cards", "elephants", "after \"Pair of\"")},
      {"\U0001F3E0", QT_TRANSLATE_NOOP("Cards", "house"), QT_TRANSLATE_NOOP3("Cards", "houses", "after \"Pair of\"")},
      {"\U0001F3B8", QT_TRANSLATE_NOOP("Cards", "guitar"), QT_TRANSLATE_NOOP3("Cards", "guitars", "after \"Pair of\"")},
      {"\u26BD", QT_TRANSLATE_NOOP("Cards", "football"), QT_TRANSLATE_NOOP3("Cards", "footballs", "after \"Pair of\"")},
      {"\U0001F308", QT_TRANSLATE_NOOP("Cards", "rainbow"),
       QT_TRANSLATE_NOOP3("Cards", "rainbows", "after \"Pair of\"")},
      {"\U0001F98B", QT_TRANSLATE_NOOP("Cards", "butterfly"),
       QT_TRANSLATE_NOOP3("Cards", "butterflies", "after \"Pair of\"")},
      {"\U0001F366", QT_TRANSLATE_NOOP("Cards", "ice cream"),
       QT_TRANSLATE_NOOP3("Cards", "ice creams", "after \"Pair of\"")},
      {"\U0001F422", QT_TRANSLATE_NOOP("Cards", "turtle"), QT_TRANSLATE_NOOP3("Cards", "turtles", "after \"Pair of\"")},
      {"\U0001F682", QT_TRANSLATE_NOOP("Cards", "steam engine"),
       QT_TRANSLATE_NOOP3("Cards", "steam engines", "after \"Pair of\"")},
      {"\U0001F344", QT_TRANSLATE_NOOP("Cards", "mushroom"),
       QT_TRANSLATE_NOOP3("Cards", "mushrooms", "after \"Pair of\"")},
      {"\U0001F427", QT_TRANSLATE_NOOP("Cards", "penguin"),
       QT_TRANSLATE_NOOP3("Cards", "penguins", "after \"Pair of\"")},
      {"\u2B50", QT_TRANSLATE_NOOP("Cards", "star"), QT_TRANSLATE_NOOP3("Cards", "stars", "after \"Pair of\"")}}},
    {{{"\U0001F34E", QT_TRANSLATE_NOOP("Cards", "red apple"),
       QT_TRANSLATE_NOOP3("Cards", "red apples", "after \"Pair of\"")},
      {"\U0001F345", QT_TRANSLATE_NOOP("Cards", "tomato"),
       QT_TRANSLATE_NOOP3("Cards", "tomatoes", "after \"Pair of\"")},
      {"\U0001F352", QT_TRANSLATE_NOOP("Cards", "cherries"),
       QT_TRANSLATE_NOOP3("Cards", "cherries", "after \"Pair of\"")},
      {"\U0001F34C", QT_TRANSLATE_NOOP("Cards", "banana"), QT_TRANSLATE_NOOP3("Cards", "bananas", "after \"Pair of\"")},
      {"\U0001F34B", QT_TRANSLATE_NOOP("Cards", "lemon"), QT_TRANSLATE_NOOP3("Cards", "lemons", "after \"Pair of\"")},
      {"\U0001F33D", QT_TRANSLATE_NOOP("Cards", "ear of corn"),
       QT_TRANSLATE_NOOP3("Cards", "ears of corn", "after \"Pair of\"")},
      {"\U0001F34F", QT_TRANSLATE_NOOP("Cards", "green apple"),
       QT_TRANSLATE_NOOP3("Cards", "green apples", "after \"Pair of\"")},
      {"\U0001F350", QT_TRANSLATE_NOOP("Cards", "pear"), QT_TRANSLATE_NOOP3("Cards", "pears", "after \"Pair of\"")},
      {"\U0001F95D", QT_TRANSLATE_NOOP("Cards", "kiwi fruit"),
       QT_TRANSLATE_NOOP3("Cards", "kiwi fruits", "after \"Pair of\"")},
      {"\U0001F34A", QT_TRANSLATE_NOOP("Cards", "orange"), QT_TRANSLATE_NOOP3("Cards", "oranges", "after \"Pair of\"")},
      {"\U0001F955", QT_TRANSLATE_NOOP("Cards", "carrot"), QT_TRANSLATE_NOOP3("Cards", "carrots", "after \"Pair of\"")},
      {"\U0001F351", QT_TRANSLATE_NOOP("Cards", "peach"), QT_TRANSLATE_NOOP3("Cards", "peaches", "after \"Pair of\"")},
      {"\U0001F347", QT_TRANSLATE_NOOP("Cards", "grapes"), QT_TRANSLATE_NOOP3("Cards", "grapes", "after \"Pair of\"")},
      {"\U0001F346", QT_TRANSLATE_NOOP("Cards", "aubergine"),
       QT_TRANSLATE_NOOP3("Cards", "aubergines", "after \"Pair of\"")},
      {"\U0001FAD0", QT_TRANSLATE_NOOP("Cards", "blueberries"),
       QT_TRANSLATE_NOOP3("Cards", "blueberries", "after \"Pair of\"")},
      {"\U0001F353", QT_TRANSLATE_NOOP("Cards", "strawberry"),
       QT_TRANSLATE_NOOP3("Cards", "strawberries", "after \"Pair of\"")},
      {"\U0001F349", QT_TRANSLATE_NOOP("Cards", "watermelon"),
       QT_TRANSLATE_NOOP3("Cards", "watermelons", "after \"Pair of\"")},
      {"\U0001F966", QT_TRANSLATE_NOOP("Cards", "broccoli"),
       QT_TRANSLATE_NOOP3("Cards", "broccoli", "after \"Pair of\"")}}},
    {{{"\U0001F436", QT_TRANSLATE_NOOP("Cards", "dog"), QT_TRANSLATE_NOOP3("Cards", "dogs", "after \"Pair of\"")},
      {"\U0001F43A", QT_TRANSLATE_NOOP("Cards", "wolf"), QT_TRANSLATE_NOOP3("Cards", "wolves", "after \"Pair of\"")},
      {"\U0001F98A", QT_TRANSLATE_NOOP("Cards", "fox"), QT_TRANSLATE_NOOP3("Cards", "foxes", "after \"Pair of\"")},
      {"\U0001F431", QT_TRANSLATE_NOOP("Cards", "cat"), QT_TRANSLATE_NOOP3("Cards", "cats", "after \"Pair of\"")},
      {"\U0001F42F", QT_TRANSLATE_NOOP("Cards", "tiger"), QT_TRANSLATE_NOOP3("Cards", "tigers", "after \"Pair of\"")},
      {"\U0001F981", QT_TRANSLATE_NOOP("Cards", "lion"), QT_TRANSLATE_NOOP3("Cards", "lions", "after \"Pair of\"")},
      {"\U0001F42D", QT_TRANSLATE_NOOP("Cards", "mouse"), QT_TRANSLATE_NOOP3("Cards", "mice", "after \"Pair of\"")},
      {"\U0001F439", QT_TRANSLATE_NOOP("Cards", "hamster"),
       QT_TRANSLATE_NOOP3("Cards", "hamsters", "after \"Pair of\"")},
      {"\U0001F430", QT_TRANSLATE_NOOP("Cards", "rabbit"), QT_TRANSLATE_NOOP3("Cards", "rabbits", "after \"Pair of\"")},
      {"\U0001F43B", QT_TRANSLATE_NOOP("Cards", "bear"), QT_TRANSLATE_NOOP3("Cards", "bears", "after \"Pair of\"")},
      {"\U0001F428", QT_TRANSLATE_NOOP("Cards", "koala"), QT_TRANSLATE_NOOP3("Cards", "koalas", "after \"Pair of\"")},
      {"\U0001F43C", QT_TRANSLATE_NOOP("Cards", "panda"), QT_TRANSLATE_NOOP3("Cards", "pandas", "after \"Pair of\"")},
      {"\U0001F42E", QT_TRANSLATE_NOOP("Cards", "cow"), QT_TRANSLATE_NOOP3("Cards", "cows", "after \"Pair of\"")},
      {"\U0001F437", QT_TRANSLATE_NOOP("Cards", "pig"), QT_TRANSLATE_NOOP3("Cards", "pigs", "after \"Pair of\"")},
      {"\U0001F438", QT_TRANSLATE_NOOP("Cards", "frog"), QT_TRANSLATE_NOOP3("Cards", "frogs", "after \"Pair of\"")},
      {"\U0001F435", QT_TRANSLATE_NOOP("Cards", "monkey"), QT_TRANSLATE_NOOP3("Cards", "monkeys", "after \"Pair of\"")},
      {"\U0001F984", QT_TRANSLATE_NOOP("Cards", "unicorn"),
       QT_TRANSLATE_NOOP3("Cards", "unicorns", "after \"Pair of\"")},
      {"\U0001F434", QT_TRANSLATE_NOOP("Cards", "horse"), QT_TRANSLATE_NOOP3("Cards", "horses", "after \"Pair of\"")}}},
    {{{"\U0001F600", QT_TRANSLATE_NOOP("Cards", "grinning face"),
       QT_TRANSLATE_NOOP3("Cards", "grinning faces", "after \"Pair of\"")},
      {"\U0001F601", QT_TRANSLATE_NOOP("Cards", "beaming face with smiling eyes"),
       QT_TRANSLATE_NOOP3("Cards", "beaming faces with smiling eyes", "after \"Pair of\"")},
      {"\U0001F605", QT_TRANSLATE_NOOP("Cards", "grinning face with sweat"),
       QT_TRANSLATE_NOOP3("Cards", "grinning faces with sweat", "after \"Pair of\"")},
      {"\U0001F642", QT_TRANSLATE_NOOP("Cards", "slightly smiling face"),
       QT_TRANSLATE_NOOP3("Cards", "slightly smiling faces", "after \"Pair of\"")},
      {"\U0001F60A", QT_TRANSLATE_NOOP("Cards", "smiling face with smiling eyes"),
       QT_TRANSLATE_NOOP3("Cards", "smiling faces with smiling eyes", "after \"Pair of\"")},
      {"\U0001F607", QT_TRANSLATE_NOOP("Cards", "smiling face with halo"),
       QT_TRANSLATE_NOOP3("Cards", "smiling faces with halos", "after \"Pair of\"")},
      {"\U0001F609", QT_TRANSLATE_NOOP("Cards", "winking face"),
       QT_TRANSLATE_NOOP3("Cards", "winking faces", "after \"Pair of\"")},
      {"\U0001F61C", QT_TRANSLATE_NOOP("Cards", "winking face with tongue"),
       QT_TRANSLATE_NOOP3("Cards", "winking faces with tongue", "after \"Pair of\"")},
      {"\U0001F61B", QT_TRANSLATE_NOOP("Cards", "face with tongue"),
       QT_TRANSLATE_NOOP3("Cards", "faces with tongue", "after \"Pair of\"")},
      {"\U0001F60B", QT_TRANSLATE_NOOP("Cards", "face savouring food"),
       QT_TRANSLATE_NOOP3("Cards", "faces savouring food", "after \"Pair of\"")},
      {"\U0001F92A", QT_TRANSLATE_NOOP("Cards", "zany face"),
       QT_TRANSLATE_NOOP3("Cards", "zany faces", "after \"Pair of\"")},
      {"\U0001F618", QT_TRANSLATE_NOOP("Cards", "face blowing a kiss"),
       QT_TRANSLATE_NOOP3("Cards", "faces blowing a kiss", "after \"Pair of\"")},
      {"\U0001F60D", QT_TRANSLATE_NOOP("Cards", "smiling face with heart eyes"),
       QT_TRANSLATE_NOOP3("Cards", "smiling faces with heart eyes", "after \"Pair of\"")},
      {"\U0001F970", QT_TRANSLATE_NOOP("Cards", "smiling face with hearts"),
       QT_TRANSLATE_NOOP3("Cards", "smiling faces with hearts", "after \"Pair of\"")},
      {"\U0001F929", QT_TRANSLATE_NOOP("Cards", "star-struck face"),
       QT_TRANSLATE_NOOP3("Cards", "star-struck faces", "after \"Pair of\"")},
      {"\U0001F60E", QT_TRANSLATE_NOOP("Cards", "smiling face with sunglasses"),
       QT_TRANSLATE_NOOP3("Cards", "smiling faces with sunglasses", "after \"Pair of\"")},
      {"\U0001F913", QT_TRANSLATE_NOOP("Cards", "nerd face"),
       QT_TRANSLATE_NOOP3("Cards", "nerd faces", "after \"Pair of\"")},
      {"\U0001F602", QT_TRANSLATE_NOOP("Cards", "face with tears of joy"),
       QT_TRANSLATE_NOOP3("Cards", "faces with tears of joy", "after \"Pair of\"")}}},
}};

// The subject of level `level`'s picture `number`; null when there is none.
constexpr const CardSubject* FindCardSubject(int level, int number) {
  // Both numbers count from 1, and the test has to come before the subtraction and indexing
  // because operator[] on std::array checks nothing. Level 4 with picture 18 passes and becomes
  // [3][17]; level 0, or level 2 with picture 19, gives null. Callers have to test for null before
  // using the result, as a bad number raises no other sign.
  if (level < 1 || level > kPictureLevels || number < 1 || number > kPicturesPerLevel) return nullptr;
  // Points into the table itself and copies nothing. The table is an inline constant, one object
  // for the whole program, so the pointer stays valid and must not be deleted. Level 2 with
  // picture 3 gives [1][2], where the name and the pair name are both "cherries" and only the
  // comment tells them apart.
  return &kCardSubjects[level - 1][number - 1];
}

}  // namespace art
