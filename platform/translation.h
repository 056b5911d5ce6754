// SPDX-FileCopyrightText: 2026 The Brindle authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A language the programs carry: its catalogue's code ("de", "pt_BR") and its
// name as its own readers write it.
struct Language {
  const char* code;
  const char* name;
};

// Every language the programs carry, English first.
std::span<const Language> CarriedLanguages();

// The carried language to play in: `chosen` when the programs carry it, else
// the first of `desktop` (most wanted first, as "de_AT", "pt-BR" or "C") that
// they carry, or whose base language they carry, else English.
//
// The tests' pseudo languages ("en_XA", "ar_XB") count as carried here and in
// UseLanguage when the folder BRINDLE_PSEUDO_CATALOGUES names holds their
// catalogues; CarriedLanguages never lists them.
std::string PickLanguage(const std::string& chosen, const std::vector<std::string>& desktop);

// The desktop's languages, most wanted first, as the toolkit reads them from
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
std::vector<std::string> DesktopLanguages();

// Puts `code`'s catalogues, the programs' own and the toolkit's for its
// buttons, in place of those in use, and lays out every window from the right
// for a language written from the right. English needs no catalogue of the
// toolkit's.
void UseLanguage(const std::string& code);

// The code of the language in use: "en" until UseLanguage.
const std::string& LanguageInUse();

// Whether the language in use is written from the right.
bool RightToLeft();

// `source` in the language in use, as the catalogues hold it under `context`.
// `comment` tells a translator what a short text is for.
std::string Tr(const char* context, const char* source, const char* comment = nullptr);

// A text that counts: the language's form for `n` ("1 life", "5 lives"), with
// %n replaced by `n` as the language writes numbers.
std::string TrN(const char* context, const char* source, const char* comment, int n);

// `text` with %1, %2, ... replaced by `args` in order: a translator may put
// them in any order the sentence needs.
std::string Arg(const std::string& text, std::initializer_list<std::string> args);

// `source` in each carried language whose catalogue translates it, as (code,
// text) pairs, whatever the language in use: what a desktop entry's localised
// keys ("Comment[de]") hold.
std::vector<std::pair<std::string, std::string>> InEveryLanguage(const char* context, const char* source);

// A number as the language in use writes it.
std::string Number(long long n);

// A path or name inside a sentence, kept apart from the sentence's direction
// so that it reads as it is in a right-to-left sentence too.
std::string Isolated(const std::string& text);

// A path inside a sentence as a person writes it: one '/' wherever it holds
// several, as the installation folder's stored form does ("/home/ann//Brindle 2/"),
// and Isolated.
std::string IsolatedPath(const std::string& path);

}  // namespace platform
