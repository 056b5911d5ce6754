#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes a pseudo language's catalogue from the texts of a real one.

Every text of the programs, as a catalogue lists it (context, source, comment,
whether it counts), comes out marked and longer, so that the tests see at once
a text that never went through the catalogues and a box too small for a
language with longer words:

  en_XA  accented letters, each word about 40 % longer, between ⟦ and ⟧:
         "Start a game" -> "⟦Šţàŕţ· à· ĝàɱé··⟧"
  ar_XB  the same words written from the right (each word inside a right-to-left
         override), between ⟪ and ⟫, and the catalogue lays the windows out
         from the right.

Placeholders (%1, %n, %L1), accelerators ("&C" keeps its letter), tags
("<b>") and entities ("&amp;") pass unchanged. Counting texts get as many
forms as the language has.

Usage: pseudo_catalogue.py LANGUAGE SOURCE.ts OUTPUT.ts
"""

import math
import re
import sys
import xml.etree.ElementTree as ElementTree

ACCENTED = dict(zip(
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "àƀçðéƒĝĥíĵķļɱñöþǫŕšţûṽŵẋýžÀɃÇÐÉƑĜĤÍĴĶĻṀÑÖÞǪŔŠŢÛṼŴẊÝŽ"))

PAD = "·"
RLO = "\u202e"
PDF = "\u202c"
RLM = "\u200f"

LANGUAGES = {
    # code: (opening mark, closing mark, plural forms, accented, written from the right)
    "en_XA": ("⟦", "⟧", 2, True, False),
    "ar_XB": ("⟪", "⟫", 6, False, True),
}

# What passes unchanged: placeholders, tags, entities, an accelerator with its letter, a doubled "&".
KEPT = re.compile(r"%L?(?:\d+|n)|<[^<>]*>|&[A-Za-z]+;|&#\d+;|&&|&\w")
WORD = re.compile(r"[^\W\d_]+")


def pseudo_words(text, accented, from_right):
    def word(match):
        letters = match.group(0)
        if accented:
            letters = "".join(ACCENTED.get(c, c) for c in letters)
        letters += PAD * math.ceil(len(match.group(0)) * 0.4)
        return RLO + letters + PDF if from_right else letters

    return WORD.sub(word, text)


def pseudo(text, language):
    opening, closing, _, accented, from_right = LANGUAGES[language]
    out = []
    end = 0
    for kept in KEPT.finditer(text):
        out.append(pseudo_words(text[end:kept.start()], accented, from_right))
        out.append(kept.group(0))
        end = kept.end()
    out.append(pseudo_words(text[end:], accented, from_right))
    body = opening + "".join(out) + closing
    # A mark that is written from the right first, so that the paragraph reads from the right.
    return RLM + body + RLM if from_right else body


def main():
    language, source, output = sys.argv[1:4]
    forms = LANGUAGES[language][2]
    tree = ElementTree.parse(source)
    root = tree.getroot()
    root.set("language", language)
    root.attrib.pop("sourcelanguage", None)
    for message in root.iter("message"):
        text = message.findtext("source")
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        for child in list(translation):
            translation.remove(child)
        if message.get("numerus") == "yes":
            translation.text = None
            for _ in range(forms):
                ElementTree.SubElement(translation, "numerusform").text = pseudo(text, language)
        else:
            translation.text = pseudo(text, language)
    if LANGUAGES[language][4]:
        # The toolkit lays every window out from the right for a catalogue that says so.
        context = ElementTree.SubElement(root, "context")
        ElementTree.SubElement(context, "name").text = "QGuiApplication"
        message = ElementTree.SubElement(context, "message")
        ElementTree.SubElement(message, "source").text = "QT_LAYOUT_DIRECTION"
        ElementTree.SubElement(message, "translation").text = "RTL"
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
