#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""What check_catalogues.py finds wrong in small catalogues: each case one fault, or none."""

import os
import sys
import tempfile
import unittest
from xml.sax.saxutils import escape

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import check_catalogues  # noqa: E402

# The code's texts: one that counts, one with placeholders, one with an accelerator.
LIVES = ("Board", "%n lives")
FOLDER = ("Installer", 'The folder "%1" cannot be made: %2.')
OPTIONS = ("Menu", "&Options")

RUSSIAN = {
    LIVES: ["%n жизнь", "%n жизни", "%n жизней"],
    FOLDER: "Не удаётся создать папку «%1»: %2.",
    OPTIONS: "&Параметры",
}
ARABIC = {
    LIVES: ["لا حياة", "حياة واحدة", "حياتان", "%n حيوات", "%n حياة", "%n حياة"],
    FOLDER: "تعذر إنشاء المجلد «%1»: %2.",
    OPTIONS: "&خيارات",
}


def catalogue(language, texts, unfinished=()):
    """A catalogue's XML, as lupdate writes it: `texts` maps (context, source) to a text or a list of forms."""
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>", '<TS version="2.1" language="%s">' % language]
    for (context, source), text in texts.items():
        kind = ' type="unfinished"' if (context, source) in unfinished else ""
        lines += ["<context>", "<name>%s</name>" % context]
        if isinstance(text, list):
            forms = "".join("<numerusform>%s</numerusform>" % escape(form) for form in text)
            lines.append('<message numerus="yes"><source>%s</source><translation%s>%s</translation></message>'
                         % (escape(source), kind, forms))
        else:
            lines.append("<message><source>%s</source><translation%s>%s</translation></message>"
                         % (escape(source), kind, escape(text)))
        lines.append("</context>")
    lines.append("</TS>")
    return "\n".join(lines)


def changed(texts, key, text):
    copy = dict(texts)
    if text is None:
        del copy[key]
    else:
        copy[key] = text
    return copy


# name, language, the catalogue's texts, its unfinished texts, what the check says (one line each, in part).
CASES = [
    ("Russian, complete", "ru", RUSSIAN, (), []),
    ("Arabic, complete", "ar", ARABIC, (), []),
    ("English holds the counting texts alone", "en", {LIVES: ["%n life", "%n lives"]}, (), []),
    ("Russian without its third form", "ru", changed(RUSSIAN, LIVES, RUSSIAN[LIVES][:2]), (),
     ["gives '%n lives' (Board) 2 forms, not 3"]),
    ("Arabic without its sixth form", "ar", changed(ARABIC, LIVES, ARABIC[LIVES][:5]), (),
     ["gives '%n lives' (Board) 5 forms, not 6"]),
    ("Arabic counted as English", "ar", changed(ARABIC, LIVES, ["حياة واحدة", "%n حياة"]), (),
     ["gives '%n lives' (Board) 2 forms, not 6"]),
    ("an entry marked unfinished", "ru", RUSSIAN, (OPTIONS,), ["leaves '&Options' (Menu) unfinished"]),
    ("an empty plural form", "ar", changed(ARABIC, LIVES, ARABIC[LIVES][:4] + ["", "%n حياة"]), (),
     ["leaves '%n lives' (Board) unfinished"]),
    ("a lost placeholder", "ru", changed(RUSSIAN, FOLDER, "Не удаётся создать папку «%1»."), (),
     ["changes the placeholders of 'The folder \"%1\" cannot be made: %2.' (Installer)"]),
    ("a placeholder renumbered", "ar", changed(ARABIC, FOLDER, "تعذر إنشاء المجلد «%1»: %3."), (),
     ["changes the placeholders of"]),
    ("a lost accelerator", "ru", changed(RUSSIAN, OPTIONS, "Параметры"), (),
     ["changes the accelerator of '&Options' (Menu)"]),
    ("an ampersand written out is no accelerator", "ar", changed(ARABIC, OPTIONS, "&&خيارات"), (),
     ["changes the accelerator of '&Options' (Menu)"]),
    ("the count left out of the last form", "ru", changed(RUSSIAN, LIVES, ["одна жизнь", "%n жизни", "много жизней"]),
     (), ["leaves the count out of the last form of '%n lives' (Board)"]),
    ("a text of the code missing", "ru", changed(RUSSIAN, OPTIONS, None), (), ["lacks '&Options' (Menu)"]),
    ("a text the code no longer has", "ar", changed(ARABIC, ("Menu", "&Quit"), "&خروج"), (),
     ["holds '&Quit' (Menu), which the code no longer has"]),
]


class CheckCataloguesTest(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.folder = scratch.name
        # The code's texts as lupdate lists them: nothing translated yet.
        code = {key: ([""] if key == LIVES else "") for key in RUSSIAN}
        self.expected, _ = check_catalogues.messages(self.write("code.ts", catalogue("en", code, code.keys())))

    def write(self, name, text):
        path = os.path.join(self.folder, name)
        with open(path, "w", encoding="utf-8") as out:
            out.write(text)
        return path

    def test_each_fault_is_found_and_nothing_else(self):
        for name, language, texts, unfinished, wanted in CASES:
            with self.subTest(name):
                path = self.write("brindle_%s.ts" % language, catalogue(language, texts, unfinished))
                found = check_catalogues.problems(language, path, self.expected)
                self.assertEqual(len(found), len(wanted), found)
                for line, part in zip(found, wanted):
                    self.assertIn(part, line)

    def test_a_catalogue_must_declare_its_own_language(self):
        path = self.write("brindle_ru.ts", catalogue("uk", RUSSIAN))
        self.assertEqual(check_catalogues.problems("ru", path, self.expected), ["declares the language 'uk'"])


if __name__ == "__main__":
    unittest.main()
