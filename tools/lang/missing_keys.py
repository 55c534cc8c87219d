#!/usr/bin/env python3
"""The gaps of the language files against en.json, as JSON the translators can fill.

For each language (every code of the game, or the ones named) it prints the en.json keys its file
lacks, with the English text to translate, and the keys it has that en.json does not:

    {"fr": {"missing": {"UITipScript30": "Not enough gold."}, "extra": ["OldKey"]}, ...}

A language without gaps is left out. Fill a "missing" object with the translations and merge it
into assets/lang/<code>.json (keys in en.json's order):

    python3 tools/lang/missing_keys.py [--lang-dir DIR] [--check] [CODE ...]
    python3 tools/lang/missing_keys.py --merge FILLED.json

--check exits 1 when any gap is left (for CI); an unreadable file is an error (exit 2).
"""

import argparse
import collections
import json
import os
import sys

# In the game's loading order.
CODES = ["en", "fr", "ja", "zh", "tw", "ko", "id", "de", "es", "it", "pt", "ru"]
DEFAULT_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "lang")


def read(path):
    """The file's key → text object; None when there is no file."""
    if not os.path.exists(path):
        return None
    with open(path, encoding="utf-8") as f:
        data = json.load(f, object_pairs_hook=collections.OrderedDict)
    if not isinstance(data, dict) or not all(isinstance(v, str) for v in data.values()):
        raise ValueError("%s is not an object of texts" % path)
    return data


def gaps(lang_dir, codes):
    english = read(os.path.join(lang_dir, "en.json"))
    if english is None:
        raise ValueError("no en.json in %s" % lang_dir)
    out = collections.OrderedDict()
    for code in codes:
        texts = read(os.path.join(lang_dir, code + ".json")) or {}
        missing = collections.OrderedDict((k, v) for k, v in english.items() if k not in texts)
        extra = [k for k in texts if k not in english]
        if missing or extra:
            out[code] = collections.OrderedDict([("missing", missing), ("extra", extra)])
    return out


def write(path, texts):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(texts, f, ensure_ascii=False, indent=2)
        f.write("\n")


def merge(lang_dir, filled):
    """Adds each language's filled "missing" texts and drops its "extra" keys, in en.json's order."""
    english = read(os.path.join(lang_dir, "en.json"))
    for code, entry in filled.items():
        if code not in CODES or code == "en":
            raise ValueError("%r is not a language to translate" % code)
        path = os.path.join(lang_dir, code + ".json")
        texts = read(path) or {}
        texts.update(entry.get("missing", {}))
        write(path, collections.OrderedDict((k, texts[k]) for k in english if k in texts))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("codes", nargs="*", metavar="CODE", help="languages to report (all but en)")
    parser.add_argument("--lang-dir", default=DEFAULT_DIR, help="folder of the language files")
    parser.add_argument("--check", action="store_true", help="exit 1 when a gap is left")
    parser.add_argument("--merge", metavar="FILLED", help="merge a filled report into the files")
    args = parser.parse_args(argv)
    unknown = [c for c in args.codes if c not in CODES]
    if unknown:
        parser.error("unknown language code: %s" % ", ".join(unknown))
    try:
        if args.merge:
            with open(args.merge, encoding="utf-8") as f:
                merge(args.lang_dir, json.load(f, object_pairs_hook=collections.OrderedDict))
            return 0
        report = gaps(args.lang_dir, args.codes or CODES[1:])
    except (OSError, ValueError) as e:
        print(e, file=sys.stderr)
        return 2
    json.dump(report, sys.stdout, ensure_ascii=False, indent=2)
    sys.stdout.write("\n")
    return 1 if args.check and report else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
