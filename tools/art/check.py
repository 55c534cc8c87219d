#!/usr/bin/env python3
"""Lists every sprite key the game asks for without art and every sound it plays without a file,
and exits 1 when there is any, so that none ships.

  check.py [--game build/keepline]

The keys come from what ships (inventory.py) and, with --game, from runs of the game itself
through the home screens and a stage, which report the keys that fell back to placeholder art
or silence (`--missing-assets`): those catch keys the code builds from parts.
"""
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import inventory  # noqa: E402
import tables  # noqa: E402

# Runs that reach the screens and the battle: the home hub, and stage 1 into its first wave.
RUNS = [
    ["--frames", "300", "--frame-time", "0.0167"],
    ["--frames", "240", "--frame-time", "0.0167", "--stage", "1"],
]


def game_misses(game):
    found = {}
    for run in RUNS:
        with tempfile.TemporaryDirectory() as data:
            cmd = [game, "--headless", "--offline", "--seed", "7", "--data-dir", data, "--missing-assets"] + run
            out = subprocess.run(cmd, capture_output=True, text=True, timeout=240)
        for line in out.stdout.splitlines():
            for kind in ("missing sprite: ", "missing sound: "):
                if line.startswith(kind):
                    found.setdefault((kind.split()[1].rstrip(":"), line[len(kind):]), "the game: " + " ".join(run))
    return found


def main(argv):
    game = None
    if "--game" in argv:
        game = argv[argv.index("--game") + 1]
    problems = []
    for key, where in sorted(inventory.sprite_keys().items()):
        path = inventory.file_for_sprite(key)
        if not path or not os.path.isfile(path):
            problems.append("sprite without art: %s (asked by %s)" % (key, where))
    for key, where in sorted(inventory.sound_names(tables.EFFECTS, tables.MUSIC).items()):
        if not inventory.file_for_sound(key):
            problems.append("sound without a file: %s (played by %s)" % (key, where))
    if game:
        for (kind, key), where in sorted(game_misses(game).items()):
            what = "sprite without art" if kind == "sprite" else "sound without a file"
            problems.append("%s: %s (asked by %s)" % (what, key, where))
    for p in problems:
        print(p)
    if problems:
        print("%d keys without art or sound: add rows to tools/art/tables.py and run ./run art" % len(problems))
        return 1
    print("every sprite key has art and every sound a file")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
