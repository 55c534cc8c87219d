#!/usr/bin/env python3
"""Plays every normal, challenge and trail stage headless with the automatic player, once with a
fresh save and once with a strong one (equipment, talents and facility levels raised), and writes
the table of results to tools/content/BALANCE.md.

    python3 tools/content/balance.py                 # play everything (JOBS games at a time), write the table
    python3 tools/content/balance.py --check         # exit 1 when the table is out of date (CI)
    python3 tools/content/balance.py --only normal:1 # play some battles, print their rows

A full run takes minutes, too slow for CI, so --check is cheap: the table keeps a fingerprint of
the content it was played on (the configuration document and the stage layouts) and --check
compares it, then plays stage 1 with the fresh save again and compares its row. Rerun the tool
after changing the battle's rules or its content (the battle issues change the numbers).
Each battle played prints its wall time (how fast the headless game played it) on stderr."""
import argparse
import concurrent.futures
import hashlib
import os
import re
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
TABLE = os.path.join(ROOT, "tools", "content", "BALANCE.md")
sys.path.insert(0, os.path.join(ROOT, "tools", "content", "tables"))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
import stages  # noqa: E402

FIXED = ["--headless", "--offline", "--frame-time", "0.02", "--seed", "1", "--clock", "1767268800",
         "--device-id", "balance-device", "--threads", "1", "--frames", "2000000", "--auto", "--battle-limit", "2400"]
RESULT = re.compile(r"^result: (win|fail|stalled), waves (\d+)/(\d+), wall (\d+)/(\d+), gold earned (\d+), battle time ([\d.]+) s$",
                    re.M)
KINDS_MADE = re.compile(r"^skill kinds made:(.*)$", re.M)
THEMES = len(stages.TRAIL_TEMPLATES)
DIFFICULTIES = len(stages.TRAIL_DIFFICULTY)


def battles():
    """Every battle of the table: (mode, stage, label)."""
    out = [("normal", n, str(n)) for n in range(1, stages.NORMAL_STAGES + 1)]
    out += [("challenge", n, str(n)) for n in range(1, len(stages.CHALLENGE_TEMPLATES) + 1)]
    out += [("trail", (t - 1) * DIFFICULTIES + d, "theme %d, difficulty %d" % (t, d))
            for t in range(1, THEMES + 1) for d in range(1, DIFFICULTIES + 1)]
    return out


def fingerprint():
    digest = hashlib.sha256()
    folder = os.path.join(ROOT, "assets", "config")
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            with open(os.path.join(folder, name), "rb") as f:
                digest.update(name.encode() + b"\0" + f.read())
    return digest.hexdigest()[:16]


def play(game, mode, stage, save):
    with tempfile.TemporaryDirectory() as data:
        started = time.monotonic()
        run = subprocess.run([game] + FIXED + ["--data-dir", data, "--mode", mode, "--stage", str(stage), "--save", save],
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, timeout=1800,
                             env=dict(os.environ, TZ="UTC"))
        wall = time.monotonic() - started
    # The machine's time, not the game's: how fast the headless game plays it (not in the table,
    # which must read the same on every machine).
    print("balance: %s stage %d (%s save) played in %.2f s wall time" % (mode, stage, save, wall), file=sys.stderr)
    found = RESULT.search(run.stdout)
    if run.returncode != 0 or not found:
        # A battle that never ends (or stops early) is a finding of the table, not its end.
        print("balance: %s stage %d (%s save) ended without a result (exit code %d)" % (mode, stage, save, run.returncode),
              file=sys.stderr)
        return None
    won, wave, waves, wall, wall_max, gold, seconds = found.groups()
    kinds = KINDS_MADE.search(run.stdout)
    return {"won": won == "win", "outcome": won, "wave": int(wave), "waves": int(waves), "wall": int(wall), "wall_max": int(wall_max),
            "gold": int(gold), "seconds": float(seconds), "kinds": set(kinds.group(1).split()) if kinds else set()}


def built_kinds():
    """The skill kinds the battle's skill factory builds (battle/skills/SkillKinds.h)."""
    with open(os.path.join(ROOT, "battle", "skills", "SkillKinds.h"), encoding="utf-8") as f:
        return set(re.findall(r"^\s*X\((\w+)\)", f.read(), re.M))


def kinds_line(results):
    """The skill kinds that no battle of the table made."""
    made = set().union(*(r["kinds"] for r in results if r))
    missing = sorted(built_kinds() - made)
    return "\nSkill kinds made in no battle of the table: %s.\n" % (", ".join(missing) if missing else "none")


def row(mode, label, save, r):
    if r is None:
        return "| %s | %s | %s | no result | | | | |" % (mode, label, save)
    reached = r["waves"] if r["won"] else r["wave"]
    return "| %s | %s | %s | %s | %d/%d | %d%% | %d | %d:%02d |" % (
        mode, label, save, r["outcome"], reached, r["waves"], 100 * r["wall"] // max(1, r["wall_max"]),
        r["gold"], int(r["seconds"]) // 60, int(r["seconds"]) % 60)


HEADER = """# Balance

Written by `python3 tools/content/balance.py` (do not edit): the automatic player
(`keepline --auto`, README "The automatic player and replays") plays every stage headless with
seed 1, once with a fresh save and once with a strong save (talents at their top, every facility
at level 8, the equipment raised). Waves reached counts the wave the battle ended in; wall left
is the share of the wall's hit points at the end; battle time is game time (minutes:seconds).
A battle still running after 40 minutes of game time is given up as "stalled". The line below
the table names the skill kinds of the battle's skill factory that no battle made.
`--check` (the ctest `Content.BalanceIsUpToDate`) compares the content fingerprint below and
replays normal stage 1 with the fresh save.

Content fingerprint: `%s`

| mode | stage | save | result | waves reached | wall left | gold earned | battle time |
|---|---|---|---|---|---|---|---|
"""


def table(game, jobs):
    work = [(mode, stage, label, save) for mode, stage, label in battles() for save in ("fresh", "strong")]
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        results = list(pool.map(lambda w: play(game, w[0], w[1], w[3]), work))
    lines = [row(mode, label, save, r) for (mode, stage, label, save), r in zip(work, results)]
    return HEADER % fingerprint() + "\n".join(lines) + "\n" + kinds_line(results)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", default=os.path.join(ROOT, "build", "keepline"), help="the game binary (build/keepline)")
    parser.add_argument("--jobs", type=int, default=int(os.environ.get("JOBS", "4")), help="games at a time (JOBS, 4)")
    parser.add_argument("--check", action="store_true", help="exit 1 when BALANCE.md is out of date")
    parser.add_argument("--only", nargs="*", metavar="MODE:STAGE", help="play these battles and print their rows")
    args = parser.parse_args()
    if args.only:
        for item in args.only:
            mode, stage = item.split(":")
            for save in ("fresh", "strong"):
                print(row(mode, stage, save, play(args.game, mode, int(stage), save)))
        return 0
    if args.check:
        try:
            with open(TABLE, encoding="utf-8") as f:
                text = f.read()
        except OSError:
            print("balance: no %s; run python3 tools/content/balance.py" % TABLE)
            return 1
        if "Content fingerprint: `%s`" % fingerprint() not in text:
            print("balance: the content changed since BALANCE.md was played; run python3 tools/content/balance.py")
            return 1
        first = row("normal", "1", "fresh", play(args.game, "normal", 1, "fresh"))
        if first + "\n" not in text:
            print("balance: normal stage 1 now plays as\n%s\n(the battle's rules changed); run python3 tools/content/balance.py"
                  % first)
            return 1
        return 0
    text = table(args.game, args.jobs)
    with open(TABLE, "w", encoding="utf-8") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
