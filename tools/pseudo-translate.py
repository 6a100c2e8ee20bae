#!/usr/bin/env python3
"""Makes a pseudo-translation of a Qt .ts file, for finding the texts that
never go through a translation and the places too small for a longer one.

  pseudo-translate.py IN.ts OUT.ts [--language LANG] [--longer PERCENT]

Every text (every plural form too) is wrapped in ⟦ ⟧, its letters accented
and it is made PERCENT longer (default 40) by doubling vowels, as a longer
language would run. What a translation must keep stays as it is: %1 … %99,
%L1, %n and %Ln, HTML tags and entities, an & mnemonic with its letter, and
the spaces and line breaks at either end. The result is marked finished, so
that lrelease takes it. Then, for instance:

  lrelease OUT.ts -qm pseudo.qm && kestro-text-check --qm pseudo.qm --untranslated
"""
import argparse
import math
import re
import sys
import xml.etree.ElementTree as ET

OPEN, CLOSE = "\u27e6", "\u27e7"
ACCENTED = dict(zip(
    "aeiouyAEIOUYcnszgCNSZGwW",
    "áéíóúýÁÉÍÓÚÝçñšžğÇÑŠŽĞŵŴ"))
VOWELS = set("aeiouyAEIOUY")
# What stays as it is: tags, entities, placeholders, a mnemonic and its letter.
KEPT = re.compile(r"<[^>]*>|&(?:[A-Za-z]+|#\d+|#x[0-9A-Fa-f]+);|%L?\d{1,2}|%L?n|&&|&\w")
# Tags and spaces at either end stay outside the marks: rich text must still
# start with its tag, and a trailing space or line break keeps its place.
ENDS = re.compile(r"^((?:\s|<[^>]*>)*)(.*?)((?:\s|<[^>]*>)*)$", re.S)


def lengthened(piece, extra):
    """The plain-text piece with `extra` more vowels, spread over its own."""
    vowels = [i for i, c in enumerate(piece) if c in VOWELS]
    if not vowels:
        return piece, extra
    more = [0] * len(piece)
    for k in range(extra):
        more[vowels[k * len(vowels) // extra if extra <= len(vowels) else k % len(vowels)]] += 1
    return "".join(c * (1 + more[i]) for i, c in enumerate(piece)), 0


def pseudo(text, longer):
    if not text:
        return text
    lead, body, trail = ENDS.match(text).groups()
    if not body:
        return text
    pieces = KEPT.split(body)
    kept = KEPT.findall(body)
    letters = sum(1 for p in pieces for c in p if c.isalpha())
    # The marks count towards the length, as they take room on screen.
    total = max(0, math.ceil(letters * longer / 100) - 2)
    extra = total
    out = []
    for i, piece in enumerate(pieces):
        share = min(extra, math.ceil(total * sum(c.isalpha() for c in piece) / max(letters, 1)))
        piece, left = lengthened(piece, share)
        extra -= share - left
        out.append("".join(ACCENTED.get(c, c) for c in piece))
        if i < len(kept):
            out.append(kept[i])
    if extra > 0:
        out.append("~" * extra)
    return lead + OPEN + "".join(out) + CLOSE + trail


def translate(tree, language, longer):
    root = tree.getroot()
    if language:
        root.set("language", language)
    count = 0
    for message in root.iter("message"):
        source = message.findtext("source") or ""
        translation = message.find("translation")
        if translation is None:
            translation = ET.SubElement(message, "translation")
        if translation.get("type") in ("vanished", "obsolete"):
            continue
        translation.attrib.pop("type", None)
        forms = translation.findall("numerusform")
        if message.get("numerus") == "yes":
            for form in forms or [ET.SubElement(translation, "numerusform")]:
                form.text = pseudo(source, longer)
        else:
            translation.text = pseudo(source, longer)
        count += 1
    return count


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("input")
    parser.add_argument("output")
    parser.add_argument("--language", help="the language the result claims, e.g. en")
    parser.add_argument("--longer", type=int, default=40, help="percent longer (default 40)")
    args = parser.parse_args()
    tree = ET.parse(args.input)
    count = translate(tree, args.language, args.longer)
    with open(args.output, "w", encoding="utf-8") as out:
        out.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="unicode")
        out.write("\n")
    print(f"pseudo-translate: {count} texts", file=sys.stderr)


if __name__ == "__main__":
    main()
