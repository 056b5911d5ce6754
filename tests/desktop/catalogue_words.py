# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""The words a player reads or hears in one language, straight from the
programs' catalogues (translations/brindle_<code>.ts), for cases that act on
what the programs say in that language:

    words = Words("de")
    words.text("Board", "no time limit")                        # "kein Zeitlimit"
    words.pattern("Board", "Pair of %1. Score %2", re.escape(words.pair_name("Rakete")), "20")
    words.pattern("LevelBanner", "Level %1.%2. Score %3, %n lives. Space starts, Q quits.", "1", "1", "0", n=3)

English is the source language: its texts are the sources themselves, and its
catalogue holds only the plural forms.
"""

import os
import re
import xml.etree.ElementTree as ElementTree

from desktop_kit import HERE

CATALOGUES = os.path.join(HERE, "..", "..", "translations")
PLACEHOLDER = re.compile(r"%L?n|%[1-9]")
# Which of a text's plural forms a count takes, as the toolkit chooses it.
PLURAL_RULES = {"en": lambda n: 0 if n == 1 else 1, "de": lambda n: 0 if n == 1 else 1}
# The comment that marks a card subject's name after "Pair of" in the catalogues.
PAIR_COMMENT = 'after "Pair of"'


def _messages(path):
    """(context, source, comment) -> forms, in the catalogue's order."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            found[(name, message.findtext("source"), message.findtext("comment") or "")] = forms
    return found


class Words:
    def __init__(self, language, folder=CATALOGUES):
        self.language = language
        self.messages = _messages(os.path.join(folder, "brindle_%s.ts" % language))
        # Every catalogue but the English one holds every text; the English texts are its sources.
        keys = self.messages if language != "en" else _messages(os.path.join(folder, "brindle_de.ts"))
        # Each card subject's name in the catalogue comes just before its name after "Pair of".
        cards = [key for key in keys if key[0] == "Cards"]
        self.subjects = {}
        for name, pair in zip(cards[::2], cards[1::2]):
            if name[2] == PAIR_COMMENT or pair[2] != PAIR_COMMENT:
                raise ValueError("the card subjects of brindle_%s.ts do not come in twos: %r, %r"
                                 % (language, name[1], pair[1]))
            self.subjects[self.text(*name)] = self.text(*pair)

    def text(self, context, source, comment=None, n=None):
        """A text in this language; for a text that counts, the form the count `n` takes (with %n as is).
        The comment tells apart texts spelled alike in one context, and may be left out for any other."""
        found = [forms for (c, s, m), forms in self.messages.items()
                 if (c, s) == (context, source) and comment in (None, m)]
        if len(found) > 1:
            raise KeyError("brindle_%s.ts has %r (%s) more than once: which comment?"
                           % (self.language, source, context))
        if not found:
            if self.language == "en":
                return source
            raise KeyError("brindle_%s.ts has no %r (%s)" % (self.language, source, context))
        forms = found[0]
        if n is None:
            return forms[0]
        if self.language not in PLURAL_RULES:
            raise KeyError("no plural rule for %s here" % self.language)
        return forms[PLURAL_RULES[self.language](n)]

    def pattern(self, context, source, *values, comment=None, n=None):
        """A regular expression for a text in this language: %1, %2... stand for `values` (patterns
        themselves: escape plain words), %n for the count `n`, and any space (a no-break one too) for any spaces."""
        text = self.text(context, source, comment, n)
        parts, at = [], 0
        for found in PLACEHOLDER.finditer(text):
            parts.append(re.escape(text[at:found.start()]))
            parts.append(str(n) if found.group().endswith("n") else values[int(found.group()[-1]) - 1])
            at = found.end()
        parts.append(re.escape(text[at:]))
        return re.sub("(\\\\ |\\\\\n|\\\\\t|\u00a0)+", r"\\s+", "".join(parts))

    def subject_pattern(self):
        """A card subject's name, any of them; the longest first, so that none is taken for a part of another."""
        return "(?:%s)" % "|".join(re.escape(s) for s in sorted(self.subjects, key=len, reverse=True))

    def pair_name(self, subject):
        """A card subject's name after "Pair of"."""
        return self.subjects[subject]
