#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Brindle authors
# SPDX-License-Identifier: GPL-3.0-or-later

"""Checks the programs' catalogues: each holds every text of the code and no
other, none is left unfinished, each translation keeps its source's
placeholders and accelerator, and a text that counts has as many forms as its
language has plural forms. English, the source language, holds the plural
forms alone.

Usage: check_catalogues.py --lupdate LUPDATE FOLDER [LUPDATE OPTIONS...] -- SOURCES...
"""

import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# The plural forms of each language, as the toolkit counts them.
PLURAL_FORMS = {"en": 2, "de": 2, "es": 2, "fr": 2, "it": 2, "pl": 3, "pt_BR": 2, "ru": 3, "ar": 6, "zh_CN": 1}
PLACEHOLDER = re.compile(r"%L?n|%[1-9]")


def messages(path):
    """(context, source, comment) -> (numerus, kind, forms) for each message of a catalogue; its language."""
    root = ElementTree.parse(path).getroot()
    found = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            translation = message.find("translation")
            numerus = message.get("numerus") == "yes"
            forms = [f.text or "" for f in translation.iter("numerusform")] if numerus else [translation.text or ""]
            found[key] = (numerus, translation.get("type"), forms)
    return found, root.get("language")


def accelerators(text):
    return len(re.findall(r"&(?!&)\S", text.replace("&&", "")))


def problems(language, catalogue, expected):
    """What is wrong with one language's catalogue, against the texts `expected` of the code."""
    wrong = []
    found, declared = messages(catalogue)
    if declared != language:
        wrong.append("declares the language %r" % declared)
    wanted = {key for key, (numerus, _, _) in expected.items() if numerus or language != "en"}
    for key in sorted(wanted - set(found)):
        wrong.append("lacks %r (%s)" % (key[1], key[0]))
    for key in sorted(set(found) - wanted):
        wrong.append("holds %r (%s), which the code no longer has" % (key[1], key[0]))
    for key in sorted(wanted & set(found)):
        numerus, kind, forms = found[key]
        context, source, _ = key
        where = "%r (%s)" % (source, context)
        if kind in ("unfinished", "vanished", "obsolete") or not all(f.strip() for f in forms):
            wrong.append("leaves %s unfinished" % where)
            continue
        if numerus and len(forms) != PLURAL_FORMS[language]:
            wrong.append("gives %s %d forms, not %d" % (where, len(forms), PLURAL_FORMS[language]))
        numbered = sorted(set(p for p in PLACEHOLDER.findall(source) if p[-1] != "n"))
        for form in forms:
            if sorted(set(p for p in PLACEHOLDER.findall(form) if p[-1] != "n")) != numbered:
                wrong.append("changes the placeholders of %s: %r" % (where, form))
            if accelerators(form) != accelerators(source):
                wrong.append("changes the accelerator of %s: %r" % (where, form))
        # The count may be left out of a form that names one number only ("one life"), not of the last.
        if numerus and not PLACEHOLDER.search(forms[-1]):
            wrong.append("leaves the count out of the last form of %s: %r" % (where, forms[-1]))
    return wrong


def main(argv):
    if len(argv) < 4 or argv[0] != "--lupdate" or "--" not in argv:
        sys.exit(__doc__)
    lupdate, folder = argv[1], argv[2]
    options, sources = argv[3:argv.index("--")], argv[argv.index("--") + 1:]
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "code.ts")
        subprocess.run([lupdate] + options + sources + ["-ts", fresh], check=True, capture_output=True)
        expected, _ = messages(fresh)
    failed = 0
    for language in PLURAL_FORMS:
        catalogue = os.path.join(folder, "brindle_%s.ts" % language)
        wrong = problems(language, catalogue, expected) if os.path.exists(catalogue) else ["is missing"]
        for line in wrong:
            print("%s: %s" % (os.path.basename(catalogue), line))
        failed += bool(wrong)
        print("%s %s" % ("FAIL" if wrong else "ok  ", language))
    print("%d passed, %d failed" % (len(PLURAL_FORMS) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
