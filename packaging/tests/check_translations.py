#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The packaged files speak every language of po/LINGUAS, and only those the programs speak.

- The merged menu entry has each translatable key (Name, GenericName, Comment, Keywords) in every
  language; a text msgfmt left out (missing, fuzzy, or written for an older English text) shows here.
- The merged AppStream file has the name, the summary, every paragraph of the description and every
  screenshot's caption in every language.
- Each language has its manual page, and that page keeps the English page's sections, entries,
  file paths and variable names, so that it cannot fall behind an English page that gains one.

Usage: check_translations.py --languages "en;de;..." PACKAGING_SOURCE_DIR DESKTOP_FILE METAINFO_FILE
"""

import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

DESKTOP_KEYS = ("Name", "GenericName", "Comment", "Keywords")
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def linguas(path):
    with open(path, encoding="utf-8") as f:
        return [word for line in f if not line.startswith("#") for word in line.split()]


def desktop_problems(path, languages):
    entry = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if "=" in line and not line.startswith("#"):
                key, value = line.rstrip("\n").split("=", 1)
                entry[key] = value
    problems = []
    for key in DESKTOP_KEYS:
        if key not in entry:
            continue
        for language in languages:
            value = entry.get("%s[%s]" % (key, language), "")
            if not value:
                problems.append("the menu entry has no %s[%s]" % (key, language))
            elif key == "Keywords" and not value.endswith(";"):
                problems.append("Keywords[%s] does not end with a semicolon" % language)
    return problems


def metainfo_problems(path, languages):
    component = ET.parse(path).getroot()
    problems = []

    def each_language(parent, tag, what):
        untranslated = [e for e in parent.findall(tag) if XML_LANG not in e.attrib]
        for language in languages:
            found = [e for e in parent.findall(tag) if e.get(XML_LANG) == language and (e.text or "").strip()]
            if len(found) != len(untranslated):
                problems.append("%s: %d in English, %d in %s" % (what, len(untranslated), len(found), language))

    each_language(component, "name", "the name")
    each_language(component, "summary", "the summary")
    each_language(component.find("description"), "p", "the description's paragraphs")
    for number, screenshot in enumerate(component.iter("screenshot"), 1):
        each_language(screenshot, "caption", "screenshot %d's caption" % number)
    return problems


def man_outline(path):
    """What a translation keeps of a manual page: its macros' order and its literal names."""
    with open(path, encoding="utf-8") as f:
        text = re.sub(r"\\f[BIRP]", " ", f.read())
    macros = re.findall(r"^\.(SH|SS|TP|PP|TH)\b", text, re.MULTILINE)
    literals = set(re.findall(r"@\w+@|[\w$~.@-]*/[\w$~.@/-]*|\b[A-Z][A-Z0-9]*_[A-Z0-9_]+\b|\bLANG(?:UAGE)?\b",
                              text))
    return macros, literals


def man_problems(source_dir, languages):
    english_macros, english_literals = man_outline(os.path.join(source_dir, "Brindle2.6.in"))
    problems = []
    for language in languages:
        page = os.path.join(source_dir, "man", "Brindle2.%s.6.in" % language)
        if not os.path.exists(page):
            problems.append("no manual page in %s (%s)" % (language, page))
            continue
        macros, literals = man_outline(page)
        if macros != english_macros:
            problems.append("the manual page in %s has the sections and entries %s, the English one %s"
                            % (language, " ".join(macros), " ".join(english_macros)))
        if literals != english_literals:
            problems.append("the manual page in %s lacks %s and adds %s"
                            % (language, sorted(english_literals - literals) or "nothing",
                               sorted(literals - english_literals) or "nothing"))
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--languages", required=True, help="the programs' languages, as a CMake list or separated by spaces")
    parser.add_argument("source_dir")
    parser.add_argument("desktop")
    parser.add_argument("metainfo")
    args = parser.parse_args()

    languages = linguas(os.path.join(args.source_dir, "po", "LINGUAS"))
    problems = []
    programs = [language for language in re.split(r"[;\s]+", args.languages) if language not in ("", "en")]
    if sorted(languages) != sorted(programs):
        problems.append("po/LINGUAS lists %s, the programs speak %s" % (" ".join(languages), " ".join(programs)))
    problems += desktop_problems(args.desktop, languages)
    problems += metainfo_problems(args.metainfo, languages)
    problems += man_problems(args.source_dir, languages)
    for problem in problems:
        print("FAIL " + problem)
    if not problems:
        print("ok   the menu entry, the AppStream file and the manual page in %s" % " ".join(languages))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
