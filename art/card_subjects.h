// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What each card picture shows: the character the art generator draws it from
// and the words a screen reader says for it. Level L's picture N
// ("images/LevelL/PicN.bmp") is kCardSubjects[L - 1][N - 1].

#include <array>
#include <string_view>

namespace art {

struct CardSubject {
  std::string_view glyph;  // UTF-8
  std::string_view name;
};

inline constexpr int kPictureLevels = 4;
inline constexpr int kPicturesPerLevel = 18;

using LevelSubjects = std::array<CardSubject, kPicturesPerLevel>;

inline constexpr std::array<LevelSubjects, kPictureLevels> kCardSubjects = {{
    {{{"\U0001F388", "balloon"},
      {"\U0001F433", "whale"},
      {"\U0001F33B", "sunflower"},
      {"\U0001F680", "rocket"},
      {"\U0001F335", "cactus"},
      {"\U0001F369", "doughnut"},
      {"\U0001F418", "elephant"},
      {"\U0001F3E0", "house"},
      {"\U0001F3B8", "guitar"},
      {"\u26BD", "football"},
      {"\U0001F308", "rainbow"},
      {"\U0001F98B", "butterfly"},
      {"\U0001F366", "ice cream"},
      {"\U0001F422", "turtle"},
      {"\U0001F682", "steam engine"},
      {"\U0001F344", "mushroom"},
      {"\U0001F427", "penguin"},
      {"\u2B50", "star"}}},
    {{{"\U0001F34E", "red apple"},
      {"\U0001F345", "tomato"},
      {"\U0001F352", "cherries"},
      {"\U0001F34C", "banana"},
      {"\U0001F34B", "lemon"},
      {"\U0001F33D", "ear of corn"},
      {"\U0001F34F", "green apple"},
      {"\U0001F350", "pear"},
      {"\U0001F95D", "kiwi fruit"},
      {"\U0001F34A", "orange"},
      {"\U0001F955", "carrot"},
      {"\U0001F351", "peach"},
      {"\U0001F347", "grapes"},
      {"\U0001F346", "aubergine"},
      {"\U0001FAD0", "blueberries"},
      {"\U0001F353", "strawberry"},
      {"\U0001F349", "watermelon"},
      {"\U0001F966", "broccoli"}}},
    {{{"\U0001F436", "dog"},
      {"\U0001F43A", "wolf"},
      {"\U0001F98A", "fox"},
      {"\U0001F431", "cat"},
      {"\U0001F42F", "tiger"},
      {"\U0001F981", "lion"},
      {"\U0001F42D", "mouse"},
      {"\U0001F439", "hamster"},
      {"\U0001F430", "rabbit"},
      {"\U0001F43B", "bear"},
      {"\U0001F428", "koala"},
      {"\U0001F43C", "panda"},
      {"\U0001F42E", "cow"},
      {"\U0001F437", "pig"},
      {"\U0001F438", "frog"},
      {"\U0001F435", "monkey"},
      {"\U0001F984", "unicorn"},
      {"\U0001F434", "horse"}}},
    {{{"\U0001F600", "grinning face"},
      {"\U0001F601", "beaming face with smiling eyes"},
      {"\U0001F605", "grinning face with sweat"},
      {"\U0001F642", "slightly smiling face"},
      {"\U0001F60A", "smiling face with smiling eyes"},
      {"\U0001F607", "smiling face with halo"},
      {"\U0001F609", "winking face"},
      {"\U0001F61C", "winking face with tongue"},
      {"\U0001F61B", "face with tongue"},
      {"\U0001F60B", "face savouring food"},
      {"\U0001F92A", "zany face"},
      {"\U0001F618", "face blowing a kiss"},
      {"\U0001F60D", "smiling face with heart eyes"},
      {"\U0001F970", "smiling face with hearts"},
      {"\U0001F929", "star-struck face"},
      {"\U0001F60E", "smiling face with sunglasses"},
      {"\U0001F913", "nerd face"},
      {"\U0001F602", "face with tears of joy"}}},
}};

// The subject of level `level`'s picture `number`; empty when there is none.
constexpr std::string_view CardSubjectName(int level, int number) {
  if (level < 1 || level > kPictureLevels || number < 1 || number > kPicturesPerLevel) return {};
  return kCardSubjects[level - 1][number - 1].name;
}

}  // namespace art
