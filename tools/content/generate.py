#!/usr/bin/env python3
"""Builds the game's configuration document, stage layouts and English texts from the source
tables in tables/. Output is deterministic: sheets sorted by key, one row per line.

  generate.py              writes assets/config/config.json, assets/config/map{n}.json, the
                           board's template tables assets/Families/board.json and hud.json, and adds
                           the texts to assets/lang/en.json (other keys of that file are kept in
                           their place; a text of the tables replaces its key's value in place,
                           new keys go to the end, sorted)
  generate.py --check      writes nothing; exits 1 when a committed file is not what the tables
                           make or en.json lacks one of their texts (run generate.py and commit)
  generate.py --out DIR    writes under DIR instead of the project folder
"""
import argparse
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

from tables import board, cards, equipment, money, progress, props, shop, skills, skins, stages, stores, units  # noqa: E402
from text import TEXTS  # noqa: E402

AREAS = [stages, units, skills, props, cards, equipment, skins, stores, shop, progress, money]


def build():
    document = {}
    for area in AREAS:
        for key, rows in area.sheets().items():
            if key in document:
                raise ValueError("sheet %r is written by two tables" % key)
            document[key] = rows
    return document


def dump_rows(document):
    """One sheet per key, one row per line: small diffs when a designer changes a number."""
    lines = ["{"]
    keys = sorted(document)
    for i, key in enumerate(keys):
        rows = document[key]
        lines.append("  %s: [" % json.dumps(key))
        for j, row in enumerate(rows):
            lines.append("    " + json.dumps(row, ensure_ascii=False) + ("," if j + 1 < len(rows) else ""))
        lines.append("  ]" + ("," if i + 1 < len(keys) else ""))
    lines.append("}")
    return "\n".join(lines) + "\n"


def dump_layout(layout):
    cells = layout["data"]
    body = ",\n".join("    " + json.dumps(c) for c in cells)
    return '{\n  "data": [\n' + body + "\n  ]\n}\n"


def dump_family(table):
    """A family table of object templates, one row per line."""
    head = {k: v for k, v in table.items() if k != "rows"}
    lines = ["{"] + ["  %s: %s," % (json.dumps(k), json.dumps(v)) for k, v in head.items()] + ['  "rows": [']
    rows = table["rows"]
    for i, row in enumerate(rows):
        lines.append("    " + json.dumps(row) + ("," if i + 1 < len(rows) else ""))
    lines += ["  ]", "}"]
    return "\n".join(lines) + "\n"


TEXTS_FILE = os.path.join("assets", "lang", "en.json")


def merged_texts(existing):
    """Other helpers' keys keep their place, so merges of the shared file stay small."""
    merged = dict(existing)
    for key, text in TEXTS.items():
        merged[key] = text
    for key in sorted(k for k in TEXTS if k not in existing):
        merged.pop(key)
        merged[key] = TEXTS[key]
    return json.dumps(merged, ensure_ascii=False, indent=2) + "\n"


def outputs():
    files = {os.path.join("assets", "config", "config.json"): dump_rows(build())}
    for number, layout in stages.layouts().items():
        files[os.path.join("assets", "config", "map%d.json" % number)] = dump_layout(layout)
    for name, table in board.families().items():
        files[os.path.join("assets", "Families", "%s.json" % name)] = dump_family(table)
    return files


def read_texts(path):
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true")
    parser.add_argument("--out", default=ROOT)
    args = parser.parse_args()
    files = outputs()
    texts = read_texts(os.path.join(ROOT if args.check else args.out, TEXTS_FILE))
    stale = []
    if args.check:
        missing = sorted(k for k, v in TEXTS.items() if texts.get(k) != v)
        if missing:
            stale.append("%s (%d texts missing or changed, first %s)" % (TEXTS_FILE, len(missing), missing[0]))
    else:
        files[TEXTS_FILE] = merged_texts(texts)
    for rel, text in sorted(files.items()):
        if args.check:
            path = os.path.join(ROOT, rel)
            current = open(path, encoding="utf-8").read() if os.path.exists(path) else None
            if current != text:
                stale.append(rel)
            continue
        path = os.path.join(args.out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    if stale:
        for rel in stale:
            print("out of date: %s (run tools/content/generate.py)" % rel, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
