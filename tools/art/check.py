#!/usr/bin/env python3
"""Lists every sprite key the game asks for without art and every sound it plays without a file,
and exits 1 when there is any, so that none ships.

  check.py [--game build/keepline]

The keys come from what ships (inventory.py) and, with --game, from runs of the game itself
through the home screens, stage 1 played to its end by the automatic player and the boss stage 5
likewise, which report the keys that fell back to placeholder art or silence
(`--missing-assets`): those catch keys the code builds from parts, and those only a fight asks for.
"""
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import inventory  # noqa: E402
import tables  # noqa: E402

# Runs that reach the screens and the battle: the home hub, the edit phase of stage 1, and
# stages 1 and 5 (its last wave brings a boss) played through every wave to the result (the
# frame counts only bound a run that would not end).
RUNS = [
    ["--frames", "300", "--frame-time", "0.0167"],
    ["--frames", "240", "--frame-time", "0.0167", "--stage", "1"],
    ["--frames", "40000", "--frame-time", "0.0167", "--stage", "1", "--auto"],
    ["--frames", "100000", "--frame-time", "0.0167", "--stage", "5", "--auto"],
]


def play(game, run):
    with tempfile.TemporaryDirectory() as data:
        cmd = [game, "--headless", "--offline", "--seed", "7", "--data-dir", data, "--missing-assets"] + run
        out = subprocess.run(cmd, capture_output=True, text=True, timeout=240)
    # A run that fails, or a fight that never ends, has not met what it was meant to.
    ended = out.returncode == 0 and ("--auto" not in run or "\nresult: " in "\n" + out.stdout)
    return run, out.stdout, ended


def game_misses(game):
    """The keys the runs fell back on, and the runs that did not play through."""
    found, failed = {}, []
    with ThreadPoolExecutor(len(RUNS)) as pool:
        outputs = list(pool.map(lambda run: play(game, run), RUNS))
    for run, stdout, ended in outputs:
        if not ended:
            failed.append("the game run did not play through: " + " ".join(run))
        for line in stdout.splitlines():
            for kind in ("missing sprite: ", "missing sound: "):
                if line.startswith(kind):
                    found.setdefault((kind.split()[1].rstrip(":"), line[len(kind):]), "the game: " + " ".join(run))
    return found, failed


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
        found, failed = game_misses(game)
        problems += failed
        for (kind, key), where in sorted(found.items()):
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
